#include "Tarsendo/Importeren/Werkeninlezen.h"

#include "Kern/Import/Werkimport.h"
#include "Tarsendo/Bibliotheek/Sleepveld.h"
#include "Tarsendo/Importeren/WerkeninlezenModel.h"
#include "Tarsendo/Onderdelen/Bestandsval.h"
#include "Tarsendo/Onderdelen/Bestandsvenster.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Hoogstens.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kaartsectie.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Teltegel.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Stap = WerkeninlezenModel::Stap;

QFont lijstletters() {
    return Letters::vasteBreedte(Letters::Stijl::caption);
}

// A warning of the column step: the triangle and the text, in orange.
QWidget* meldingregel(const QString& tekst) {
    auto* regel = new QWidget;
    auto* rij = new QHBoxLayout(regel);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(6);
    auto* beeld = new QLabel;
    beeld->setPixmap(Iconen::beeld(u"exclamationmark.triangle"_s, Palet::oranje(),
                                   QFontMetrics(Letters::callout()).ascent()));
    rij->addWidget(beeld, 0, Qt::AlignTop);
    QLabel* label = tekstlabel(tekst, Letters::callout(), Palet::oranje(), true);
    label->setObjectName(u"melding"_s);
    rij->addWidget(label, 1);
    return regel;
}

// A symbol before a wrapping text, both in one colour.
QWidget* symboolregel(const QString& symbool, const QString& tekst, const QFont& letters, const QColor& kleur,
                      const QColor& symboolkleur) {
    auto* regel = new QWidget;
    auto* rij = new QHBoxLayout(regel);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(6);
    auto* beeld = new QLabel;
    beeld->setPixmap(Iconen::beeld(symbool, symboolkleur, QFontMetrics(letters).ascent()));
    rij->addWidget(beeld, 0, Qt::AlignTop);
    QLabel* label = tekstlabel(QString(), letters, kleur, true);
    zetTekst(label, tekst, alineagrens);
    rij->addWidget(label, 1);
    return regel;
}

// One row of a section: a divider above all but the first, then title, subtitle and warnings.
QWidget* werkvoorbeeldrij(const WerkeninlezenModel::Werkvoorbeeld& v) {
    auto* rij = new QWidget;
    rij->setObjectName(u"werkvoorbeeld"_s);
    auto* kolom = new QVBoxLayout(rij);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    if (!v.eerste)
        kolom->addWidget(new Balklijn);
    auto* binnen = new QVBoxLayout;
    binnen->setContentsMargins(0, 7, 0, 7);
    binnen->setSpacing(2);
    QLabel* titel = tekstlabel(QString(), Letters::body(), Palet::primair(), true);
    zetTekst(titel, v.titel);
    binnen->addWidget(titel);
    if (!v.ondertitel.isEmpty()) {
        QLabel* onder = tekstlabel(QString(), Letters::caption(), Palet::secundair(), true);
        zetTekst(onder, v.ondertitel, alineagrens);
        binnen->addWidget(onder);
    }
    for (const QString& opmerking : v.opmerkingen)
        binnen->addWidget(symboolregel(u"exclamationmark.triangle"_s, opmerking, Letters::caption(),
                                       Palet::oranje(), Palet::oranje()));
    kolom->addLayout(binnen);
    return rij;
}

QString sectiesymbool(WerkeninlezenModel::Sectie sectie) {
    switch (sectie) {
    case WerkeninlezenModel::Sectie::bijwerken:
        return u"arrow.triangle.2.circlepath"_s;
    case WerkeninlezenModel::Sectie::nieuw:
        return u"plus"_s;
    case WerkeninlezenModel::Sectie::dubbels:
        return u"square.on.square"_s;
    case WerkeninlezenModel::Sectie::ongeldig:
        return u"xmark.circle"_s;
    }
    return {};
}

void leegLayout(QLayout* lagen) {
    while (QLayoutItem* oud = lagen->takeAt(0)) {
        delete oud->widget();
        delete oud;
    }
}

} // namespace

Werkeninlezen::Werkeninlezen(Administratie& administratie, QWidget* ouder)
    : QDialog(ouder), m_model(new WerkeninlezenModel(administratie, this)) {
    setObjectName(u"werkeninlezen"_s);
    setWindowTitle(u"Bibliotheek importeren"_s);
    setWindowModality(Qt::WindowModal);
    setAcceptDrops(true);
    Palet::legPapier(this);
    Platform::vasteBladmaat(this, 580, bladhoogte(Platform::beschikbareBladhoogte(), 420, 760));
    bouw();
    connect(m_model, &WerkeninlezenModel::gewijzigd, this, &Werkeninlezen::werkBij);
    connect(m_model, &WerkeninlezenModel::tekstGewijzigd, this, &Werkeninlezen::werkTekstBij);
    werkBij();
    werkTekstBij();
}

void Werkeninlezen::bouw() {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(new Bladkop(u"Bibliotheek importeren"_s));
    // Each step scrolls on its own, so it starts at its top and is as tall as its own cards.
    m_stappen = new QStackedWidget;
    m_stappen->setObjectName(u"stappen"_s);
    const auto voegToe = [this](QWidget* stap) {
        QScrollArea* rol = rolvlak(Qt::ScrollBarAsNeeded);
        rol->setObjectName(u"rol:"_s + stap->objectName());
        rol->setWidgetResizable(true);
        rol->setWidget(stap);
        m_stappen->addWidget(rol);
    };
    voegToe(maakBron());
    voegToe(maakKolommen());
    voegToe(maakVoorbeeld());
    voegToe(maakGedaan());
    lagen->addWidget(m_stappen, 1);

    m_annuleer = new Bladknop(u"Annuleer"_s);
    m_annuleer->setObjectName(u"annuleer"_s);
    connect(m_annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    m_terug = new Bladknop(u"Terug"_s);
    m_terug->setObjectName(u"terug"_s);
    connect(m_terug, &QAbstractButton::clicked, m_model, &WerkeninlezenModel::terug);
    m_toewijzen = new Bladknop(u"Kolommen toewijzen"_s, true);
    m_toewijzen->setObjectName(u"toewijzen"_s);
    connect(m_toewijzen, &QAbstractButton::clicked, m_model, &WerkeninlezenModel::verwerkTekst);
    m_naarVoorbeeld = new Bladknop(u"Voorbeeld bekijken"_s, true);
    m_naarVoorbeeld->setObjectName(u"naarVoorbeeld"_s);
    connect(m_naarVoorbeeld, &QAbstractButton::clicked, m_model, &WerkeninlezenModel::naarVoorbeeld);
    m_inlezen = new Bladknop(QString(), true);
    m_inlezen->setObjectName(u"inlezen"_s);
    connect(m_inlezen, &QAbstractButton::clicked, m_model, &WerkeninlezenModel::leesIn);
    m_klaar = new Bladknop(u"Klaar"_s, true);
    m_klaar->setObjectName(u"klaar"_s);
    connect(m_klaar, &QAbstractButton::clicked, this, &QDialog::accept);
    lagen->addWidget(new Bladvoet({m_annuleer, m_terug}, {m_toewijzen, m_naarVoorbeeld, m_inlezen, m_klaar}));
}

QWidget* Werkeninlezen::maakBron() {
    auto* stap = new QWidget;
    stap->setObjectName(u"stap:bron"_s);
    auto* kolom = new QVBoxLayout(stap);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

    QLabel* voorbeeld = tekstlabel(Werkimport::voorbeeld(), lijstletters(), Palet::primair(), true);
    voorbeeld->setObjectName(u"voorbeeld"_s);
    voorbeeld->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kolom->addWidget(
        new Kaartsectie(u"Zo ziet zo'n lijst eruit"_s, u"doc.text"_s, voorbeeld,
                        Kaartsectie::voettekst(
                            u"E\u00E9n regel per werk. Titel en componist moeten erin staan; alle andere "
                            u"kolommen mogen ontbreken, anders heten en in een andere volgorde staan."_s)),
        0, Qt::AlignTop);

    auto* bestand = new QWidget;
    auto* bestandkolom = new QVBoxLayout(bestand);
    bestandkolom->setContentsMargins(0, 0, 0, 0);
    bestandkolom->setSpacing(10);
    m_sleepveld = new Sleepveld({u"Sleep hier een CSV-bestand op"_s, u"of klik om er een te kiezen"_s,
                                 u"Kies een CSV-bestand, of sleep er een hierheen"_s, 16});
    connect(m_sleepveld, &Sleepveld::gekozen, this, &Werkeninlezen::kiesBestand);
    connect(m_sleepveld, &Sleepveld::erbovenGewijzigd, m_model, &WerkeninlezenModel::zetSleeptErover);
    connect(m_sleepveld, &Sleepveld::neergezet, m_model,
            [model = m_model](const QList<QUrl>& adressen) { model->leesBestand(adressen.constFirst()); });
    bestandkolom->addWidget(m_sleepveld);
    auto* knoppen = new QHBoxLayout;
    knoppen->setSpacing(6);
    auto* sjabloon = new Pilknop(u"Bewaar een sjabloon\u2026"_s, u"doc.badge.plus"_s, {true, false, false});
    sjabloon->setObjectName(u"sjabloon"_s);
    connect(sjabloon, &QAbstractButton::clicked, m_model, &WerkeninlezenModel::bewaarSjabloon);
    m_exporteer =
        new Pilknop(u"Exporteer de bibliotheek\u2026"_s, u"square.and.arrow.up"_s, {true, false, false});
    m_exporteer->setObjectName(u"exporteer"_s);
    connect(m_exporteer, &QAbstractButton::clicked, m_model, &WerkeninlezenModel::exporteerBibliotheek);
    knoppen->addWidget(sjabloon);
    knoppen->addWidget(m_exporteer);
    knoppen->addStretch(1);
    bestandkolom->addLayout(knoppen);
    QLabel* uitleg = tekstlabel(QString(), Letters::callout(), Palet::secundair(), true);
    uitleg->setTextFormat(Qt::RichText);
    uitleg->setText(u"Het sjabloon heeft dezelfde kolommen als je bibliotheek, zodat je ze naast elkaar kunt "
                    u"leggen. Wil je bestaande werken b\u00EDjwerken in plaats van er nieuwe aan te maken, "
                    u"exporteer ze dan: die kolommen dragen een Id.<br><br>Bewaar het blad als <b>CSV "
                    u"UTF-8</b> \u2014 in Excel: Bestand \u25B8 Opslaan als \u25B8 CSV UTF-8 (door komma's "
                    u"gescheiden). Puntkomma's, komma's en tabs mogen alle drie; een cel tussen "
                    u"aanhalingstekens blijft heel."_s);
    kolom->addWidget(new Kaartsectie(u"Bestand"_s, u"arrow.down.document"_s, bestand, uitleg), 0,
                     Qt::AlignTop);

    auto* velden = new QWidget;
    auto* veldenkolom = new QVBoxLayout(velden);
    veldenkolom->setContentsMargins(0, 0, 0, 0);
    veldenkolom->setSpacing(6);
    m_veldenknop = new QToolButton;
    m_veldenknop->setObjectName(u"toonVelden"_s);
    m_veldenknop->setText(u"Welke kolommen kan het bestand hebben?"_s);
    m_veldenknop->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_veldenknop->setAutoRaise(true);
    m_veldenknop->setCheckable(true);
    m_veldenknop->setFont(Letters::callout());
    QPalette veldenkleuren = m_veldenknop->palette();
    veldenkleuren.setColor(QPalette::ButtonText, Palet::primair());
    m_veldenknop->setPalette(veldenkleuren);
    connect(m_veldenknop, &QToolButton::toggled, m_model, &WerkeninlezenModel::zetToonVelden);
    veldenkolom->addWidget(m_veldenknop);
    m_velden = new QWidget;
    m_velden->hide();
    auto* lijst = new QVBoxLayout(m_velden);
    lijst->setContentsMargins(0, 0, 0, 0);
    lijst->setSpacing(7);
    for (const Leerlingimport::Kolomveld& k : Werkimport::kolommen()) {
        auto* rij = new QHBoxLayout;
        rij->setSpacing(6);
        rij->addWidget(tekstlabel(k.sleutel, Letters::callout(QFont::Medium), Palet::primair()));
        if (k.verplicht)
            rij->addWidget(new Statuspil(u"verplicht"_s, Palet::oranje()));
        rij->addStretch(1);
        auto* blok = new QVBoxLayout;
        blok->setSpacing(1);
        blok->addLayout(rij);
        blok->addWidget(
            tekstlabel(Werkimport::uitleg(k.sleutel), Letters::caption(), Palet::secundair(), true));
        lijst->addLayout(blok);
    }
    veldenkolom->addWidget(m_velden);
    kolom->addWidget(new Kaartsectie(
        std::nullopt, u"tablecells"_s, velden,
        Kaartsectie::voettekst(u"Kolommen mogen in elke volgorde staan en anders heten \u2014 Werk, "
                               u"Auteur, Niveau \u2014 je legt ze in de volgende stap zelf vast. "
                               u"Wat je weglaat blijft bij een bestaand werk staan zoals het "
                               u"stond."_s)));

    m_editor = new QPlainTextEdit;
    m_editor->setObjectName(u"plakvak"_s);
    m_editor->setFont(lijstletters());
    m_editor->setMinimumHeight(130);
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setStyleSheet(u"QPlainTextEdit { border: 1px solid %1; border-radius: 7px; padding: 6px 4px; "
                            u"background: transparent; }"_s.arg(Palet::randlijn().name()));
    connect(m_editor, &QPlainTextEdit::textChanged, m_model,
            [this] { m_model->zetTekst(m_editor->toPlainText()); });
    auto* voet = new QWidget;
    auto* voetkolom = new QVBoxLayout(voet);
    voetkolom->setContentsMargins(0, 0, 0, 0);
    voetkolom->setSpacing(2);
    m_telling = tekstlabel(QString(), Letters::callout(), Palet::secundair());
    m_telling->setObjectName(u"telling"_s);
    m_bestandsregel = tekstlabel(QString(), Letters::callout(), Palet::secundair());
    m_bestandsregel->setObjectName(u"bestandsregel"_s);
    voetkolom->addWidget(m_telling);
    voetkolom->addWidget(m_bestandsregel);
    kolom->addWidget(new Kaartsectie(u"Of plak de lijst"_s, u"doc.on.clipboard"_s, m_editor, voet), 0,
                     Qt::AlignTop);
    kolom->addStretch(1);
    return stap;
}

QWidget* Werkeninlezen::maakKolommen() {
    auto* stap = new QWidget;
    stap->setObjectName(u"stap:kolommen"_s);
    auto* kolom = new QVBoxLayout(stap);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

    auto* bestand = new QWidget;
    auto* bestandkolom = new QVBoxLayout(bestand);
    bestandkolom->setContentsMargins(0, 0, 0, 0);
    bestandkolom->setSpacing(0);
    m_kopregel = new QCheckBox(u"De eerste rij bevat kolomtitels"_s);
    m_kopregel->setObjectName(u"kopregel"_s);
    connect(m_kopregel, &QCheckBox::toggled, m_model, &WerkeninlezenModel::zetKopregel);
    bestandkolom->addWidget(new Formregel(u"Kopregel"_s, m_kopregel, false, true));
    m_gevonden = tekstlabel(QString(), Letters::body(), Palet::primair());
    m_gevonden->setObjectName(u"gevonden"_s);
    bestandkolom->addWidget(new Formregel(u"Gevonden"_s, m_gevonden));
    kolom->addWidget(
        new Kaartsectie(u"Bestand"_s, u"doc.text"_s, bestand,
                        Kaartsectie::voettekst(
                            u"Geef aan welke kolom uit je bestand bij welk veld hoort. We hebben dat al "
                            u"proberen invullen op basis van de kopregel \u2014 kijk het na en pas aan waar "
                            u"nodig."_s)),
        0, Qt::AlignTop);

    auto* rijen = new QWidget;
    auto* rijenkolom = new QVBoxLayout(rijen);
    rijenkolom->setContentsMargins(0, 0, 0, 0);
    rijenkolom->setSpacing(0);
    const QList<Leerlingimport::Kolomveld>& kolommen = Werkimport::kolommen();
    for (qsizetype veld = 0; veld < kolommen.size(); ++veld) {
        const Leerlingimport::Kolomveld& k = kolommen[veld];
        if (veld > 0)
            rijenkolom->addWidget(new Balklijn);
        auto* rij = new QHBoxLayout;
        rij->setContentsMargins(0, 6, 0, 6);
        rij->setSpacing(12);
        auto* naamblok = new QWidget;
        naamblok->setFixedWidth(170);
        auto* naamrij = new QHBoxLayout(naamblok);
        naamrij->setContentsMargins(0, 0, 0, 0);
        naamrij->setSpacing(6);
        QLabel* naam = tekstlabel(k.sleutel, Letters::body(), Palet::primair());
        naam->setObjectName(u"naam:"_s + k.sleutel);
        naamrij->addWidget(naam);
        if (!k.verplicht)
            naamrij->addWidget(tekstlabel(u"optioneel"_s, Letters::caption(), Palet::tertiair()));
        naamrij->addStretch(1);
        m_namen.append(naam);
        rij->addWidget(naamblok);

        auto* menuknop = new QToolButton;
        menuknop->setObjectName(u"kolom:"_s + k.sleutel);
        menuknop->setAutoRaise(true);
        menuknop->setToolButtonStyle(Qt::ToolButtonTextOnly);
        menuknop->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(menuknop);
        menuknop->setMenu(menu);
        // The choices follow the rows read, so the menu is filled as it opens.
        connect(menu, &QMenu::aboutToShow, this, [this, menu, veld, verplicht = k.verplicht] {
            menu->clear();
            auto* groep = new QActionGroup(menu);
            const qsizetype gekozen = m_model->gekozenKolom(veld);
            for (qsizetype c = -1; c < m_model->aantalKolommen(); ++c) {
                QAction* keuze = menu->addAction(c < 0 ? WerkeninlezenModel::geenKolom(verplicht)
                                                       : menutekst(m_model->kolomkeuzenaam(c)));
                keuze->setCheckable(true);
                keuze->setChecked(c == gekozen);
                groep->addAction(keuze);
                connect(keuze, &QAction::triggered, m_model,
                        [model = m_model, c, veld] { model->kiesKolom(c, veld); });
            }
        });
        m_menus.append(menuknop);
        rij->addWidget(hoogstens(menuknop), 1);
        rijenkolom->addLayout(rij);
    }
    kolom->addWidget(
        new Kaartsectie(
            u"Kolommen"_s, u"tablecells"_s, rijen,
            Kaartsectie::voettekst(
                u"Titel en componist moeten ingevuld zijn: samen herkennen ze een werk dat je al "
                u"hebt. E\u00E9n kolom hoort bij \u00E9\u00E9n veld: kies je er een die al gebruikt "
                u"is, dan laat het vorige veld los."_s)),
        0, Qt::AlignTop);

    m_meldingkaart = Blokkaart::metKolom(6);
    m_meldingkaart->setObjectName(u"meldingen"_s);
    m_meldingen = m_meldingkaart->kolom();
    kolom->addWidget(m_meldingkaart, 0, Qt::AlignTop);
    kolom->addStretch(1);
    return stap;
}

QWidget* Werkeninlezen::maakVoorbeeld() {
    auto* stap = new QWidget;
    stap->setObjectName(u"stap:voorbeeld"_s);
    auto* kolom = new QVBoxLayout(stap);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

    QLabel* niets =
        tekstlabel(u"Er viel niets uit deze lijst te lezen."_s, Letters::body(), Palet::secundair(), true);
    m_leeg = new Kaartsectie(std::nullopt, QString(), niets);
    m_leeg->setObjectName(u"leeg"_s);
    kolom->addWidget(m_leeg, 0, Qt::AlignTop);

    // The sheet is 580 wide, so the adaptive grid of tiles at least 116 wide holds all four in a row.
    auto* rooster = new QWidget;
    auto* raster = new QGridLayout(rooster);
    raster->setContentsMargins(0, 2, 0, 2);
    raster->setSpacing(8);
    const QList<std::pair<WerkeninlezenModel::Sectie, QColor>> soorten{
        {WerkeninlezenModel::Sectie::bijwerken, Palet::systeemaccent()},
        {WerkeninlezenModel::Sectie::nieuw, Palet::groen()},
        {WerkeninlezenModel::Sectie::dubbels, Palet::oranje()},
        {WerkeninlezenModel::Sectie::ongeldig, Palet::rood()}};
    for (const auto& [sectie, kleur] : soorten) {
        auto* tegel = new Teltegel(kleur);
        tegel->setObjectName(u"tegel:"_s + QString::number(int(sectie)));
        connect(tegel, &QAbstractButton::clicked, m_model,
                [model = m_model, sectie] { model->kiesSectie(sectie); });
        raster->addWidget(tegel, 0, int(m_tegels.size()));
        raster->setColumnStretch(int(m_tegels.size()), 1);
        m_tegels.append(tegel);
    }
    m_overzicht = new Kaartsectie(
        u"Voorbeeld"_s, u"eye"_s, rooster,
        Kaartsectie::voettekst(u"Klik op een cijfer om te zien over welke rijen het gaat."_s));
    m_overzicht->setObjectName(u"overzicht"_s);
    kolom->addWidget(m_overzicht, 0, Qt::AlignTop);

    auto* id = new QWidget;
    auto* idkolom = new QVBoxLayout(id);
    idkolom->setContentsMargins(0, 0, 0, 0);
    idkolom->setSpacing(8);
    idkolom->addWidget(tekstlabel(
        u"Dit bestand heeft een Id-kolom, dus die rijen werken bestaande werken bij in plaats van er nieuwe "
        u"aan te maken. Wat je uit het bestand weglaat blijft gewoon staan \u2014 er wordt nooit iets "
        u"verwijderd."_s,
        Letters::callout(), Palet::secundair(), true));
    m_zonderId = new QCheckBox;
    m_zonderId->setObjectName(u"zonderId"_s);
    connect(m_zonderId, &QCheckBox::toggled, m_model, &WerkeninlezenModel::zetMaakZonderId);
    idkolom->addWidget(m_zonderId);
    m_idkaart = new Kaartsectie(u"Id-kolom"_s, u"number"_s, id);
    m_idkaart->setObjectName(u"idkaart"_s);
    kolom->addWidget(m_idkaart, 0, Qt::AlignTop);

    auto* namen = new QWidget;
    m_naamregels = new QVBoxLayout(namen);
    m_naamregels->setContentsMargins(0, 0, 0, 0);
    m_naamregels->setSpacing(4);
    m_namenkaart = new Kaartsectie(
        u"Nieuw in je lijstjes"_s, u"plus.circle"_s, namen,
        Kaartsectie::voettekst(
            u"Deze namen staan nog niet bij je categorie\u00EBn, trefwoorden of instrumenten. "
            u"Ze komen er bij het inlezen bij \u2014 kijk ze na op tikfouten."_s));
    m_namenkaart->setObjectName(u"namenkaart"_s);
    kolom->addWidget(m_namenkaart, 0, Qt::AlignTop);

    m_nietsTeDoen =
        symboolregel(u"exclamationmark.triangle"_s, u"Er is niets te doen. Ga terug en pas je lijst aan."_s,
                     Letters::callout(), Palet::oranje(), Palet::oranje());
    m_nietsTeDoen->setObjectName(u"nietsTeDoen"_s);
    kolom->addWidget(m_nietsTeDoen, 0, Qt::AlignTop);

    m_sectieplek = new QVBoxLayout;
    m_sectieplek->setContentsMargins(0, 0, 0, 0);
    kolom->addLayout(m_sectieplek);
    kolom->addStretch(1);
    return stap;
}

QWidget* Werkeninlezen::maakGedaan() {
    auto* stap = new QWidget;
    stap->setObjectName(u"stap:gedaan"_s);
    auto* kolom = new QVBoxLayout(stap);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);
    auto* inhoud = new QWidget;
    m_gedaanplek = new QVBoxLayout(inhoud);
    m_gedaanplek->setContentsMargins(0, 0, 0, 0);
    m_gedaanplek->setSpacing(6);
    auto* kaart = new Kaartsectie(u"Ingelezen"_s, u"checkmark.circle"_s, inhoud);
    kaart->setObjectName(u"ingelezen"_s);
    kolom->addWidget(kaart, 0, Qt::AlignTop);
    kolom->addStretch(1);
    return stap;
}

void Werkeninlezen::werkVoorbeeldBij() {
    const bool leeg = m_model->resultaat() == Werkimport::Resultaat::leeg();
    m_leeg->setVisible(leeg);
    m_overzicht->setVisible(!leeg);
    const QList<WerkeninlezenModel::Tegel> tegels = m_model->tegels();
    for (qsizetype i = 0; i < m_tegels.size() && i < tegels.size(); ++i) {
        const WerkeninlezenModel::Tegel& t = tegels[i];
        m_tegels[i]->zet(t.aantal, t.titel, t.ondertitel);
        m_tegels[i]->setEnabled(t.actief);
        m_tegels[i]->zetGekozen(m_model->sectie() == t.sectie);
    }

    m_idkaart->setVisible(m_model->resultaat().heeftIdKolom);
    const std::optional<QString> vraag = m_model->zonderIdVraag();
    m_zonderId->setVisible(vraag.has_value());
    m_zonderId->setText(vraag.value_or(QString()));
    {
        const QSignalBlocker stil(m_zonderId);
        m_zonderId->setChecked(m_model->maakZonderId());
    }

    const QList<WerkeninlezenModel::Naamregel> namen = m_model->naamregels();
    if (namen != m_getoondeNamen) {
        leegLayout(m_naamregels);
        for (const WerkeninlezenModel::Naamregel& regel : namen) {
            QWidget* r = symboolregel(u"plus.circle"_s, regel.regel, Letters::callout(), Palet::secundair(),
                                      Palet::secundair());
            r->setObjectName(u"naamregel:"_s + regel.id);
            m_naamregels->addWidget(r);
            r->show(); // at once, not after the next turn of the event loop
        }
        m_getoondeNamen = namen;
    }
    m_namenkaart->setVisible(!namen.isEmpty());
    m_nietsTeDoen->setVisible(m_model->nietsTeDoen());

    const std::optional<WerkeninlezenModel::Sectiekaart> kaart = m_model->sectiekaart();
    if (kaart != m_getoondeSectie || m_model->sectie() != m_getoondeSectienaam) {
        delete m_sectiekaart;
        m_sectiekaart = nullptr;
        if (kaart) {
            auto* rijen = new QWidget;
            auto* kolom = new QVBoxLayout(rijen);
            kolom->setContentsMargins(0, 0, 0, 0);
            kolom->setSpacing(0);
            for (const WerkeninlezenModel::Werkvoorbeeld& rij : kaart->rijen)
                kolom->addWidget(werkvoorbeeldrij(rij));
            if (kaart->rest) {
                QLabel* rest = tekstlabel(*kaart->rest, Letters::caption(), Palet::secundair());
                rest->setObjectName(u"rest"_s);
                kolom->addWidget(rest);
            }
            m_sectiekaart = new Kaartsectie(kaart->kop, sectiesymbool(*m_model->sectie()), rijen);
            m_sectiekaart->setObjectName(u"sectiekaart"_s);
            m_sectieplek->addWidget(m_sectiekaart);
            m_sectiekaart->show();
        }
        m_getoondeSectie = kaart;
        m_getoondeSectienaam = m_model->sectie();
    }

    m_inlezen->setText(m_model->knoptekst());
    m_inlezen->setEnabled(m_model->kanInlezen());
}

void Werkeninlezen::werkGedaanBij() {
    leegLayout(m_gedaanplek);
    QList<QWidget*> regels;
    for (const QString& regel : m_model->gedaanregels())
        regels.append(
            symboolregel(u"checkmark.circle"_s, regel, Letters::body(), Palet::groen(), Palet::groen()));
    for (const QString& regel : m_model->gedaanvoetregels())
        regels.append(tekstlabel(regel, Letters::caption(), Palet::secundair(), true));
    for (QWidget* regel : regels) {
        m_gedaanplek->addWidget(regel);
        regel->show();
    }
}

void Werkeninlezen::werkBij() {
    const Stap stap = m_model->stap();
    if (m_stappen->currentIndex() != int(stap)) {
        m_stappen->setCurrentIndex(int(stap));
        if (auto* rol = qobject_cast<QScrollArea*>(m_stappen->currentWidget()))
            rol->ensureVisible(0, 0);
    }
    m_annuleer->setVisible(stap == Stap::bron);
    m_terug->setVisible(stap == Stap::kolommen || stap == Stap::voorbeeld);
    m_toewijzen->setVisible(stap == Stap::bron);
    m_toewijzen->setEnabled(m_model->kanKolommenToewijzen());
    m_naarVoorbeeld->setVisible(stap == Stap::kolommen);
    m_naarVoorbeeld->setEnabled(m_model->kanNaarVoorbeeld());
    m_inlezen->setVisible(stap == Stap::voorbeeld);
    m_klaar->setVisible(stap == Stap::gedaan);
    m_exporteer->setEnabled(m_model->kanExporteren());
    m_veldenknop->setChecked(m_model->toonVelden());
    m_veldenknop->setArrowType(m_model->toonVelden() ? Qt::DownArrow : Qt::RightArrow);
    m_velden->setVisible(m_model->toonVelden());
    if (stap == Stap::kolommen)
        werkKolommenBij();
    if (stap == Stap::voorbeeld)
        werkVoorbeeldBij();
    if (stap == Stap::gedaan)
        werkGedaanBij();
    if (m_model->fout())
        toonAlert();
    if (m_model->bewaren())
        vraagWaarBewaren();
    if (m_model->bestandKiezen())
        kiesBestand();
}

void Werkeninlezen::werkKolommenBij() {
    {
        const QSignalBlocker stil(m_kopregel);
        m_kopregel->setChecked(m_model->kopregel());
    }
    m_gevonden->setText(m_model->gevonden());
    const QList<Leerlingimport::Kolomveld>& kolommen = Werkimport::kolommen();
    for (qsizetype veld = 0; veld < kolommen.size(); ++veld) {
        QPalette p = m_namen[veld]->palette();
        p.setColor(QPalette::WindowText, m_model->ontbreekt(veld) ? Palet::rood() : Palet::primair());
        m_namen[veld]->setPalette(p);
        m_menus[veld]->setText(menutekst(m_model->keuzetekst(veld, kolommen[veld].verplicht)));
    }
    while (QLayoutItem* oud = m_meldingen->takeAt(0)) {
        delete oud->widget();
        delete oud;
    }
    const QStringList meldingen = m_model->meldingen();
    for (const QString& melding : meldingen) {
        QWidget* regel = meldingregel(melding);
        m_meldingen->addWidget(regel);
        regel->show(); // at once, not after the next turn of the event loop
    }
    m_meldingkaart->setVisible(!meldingen.isEmpty());
}

void Werkeninlezen::werkTekstBij() {
    if (m_editor->toPlainText() != m_model->tekst()) {
        const QSignalBlocker stil(m_editor);
        m_editor->setPlainText(m_model->tekst());
    }
    m_telling->setText(m_model->regeltelling());
    const std::optional<QString> bestand = m_model->bestandsregel();
    m_bestandsregel->setVisible(bestand.has_value());
    zetTekst(m_bestandsregel, bestand.value_or(QString()));
    m_toewijzen->setEnabled(m_model->kanKolommenToewijzen());
}

void Werkeninlezen::toonAlert() {
    if (m_alert)
        return;
    m_alert = new QMessageBox(QMessageBox::Warning, u"Dat lukte niet"_s, *m_model->fout(),
                              QMessageBox::NoButton, this);
    m_alert->setObjectName(u"alert"_s);
    m_alert->setAttribute(Qt::WA_DeleteOnClose);
    m_alert->setTextFormat(Qt::PlainText);
    m_alert->addButton(u"Ok\u00E9"_s, QMessageBox::RejectRole);
    QPointer<WerkeninlezenModel> model(m_model);
    connect(m_alert, &QMessageBox::finished, this, [model] {
        if (model)
            model->zetFout(std::nullopt);
    });
    m_alert->open();
}

void Werkeninlezen::kiesBestand() {
    m_model->zetBestandKiezen(false);
    if (m_kiezer)
        return;
    m_kiezer = new QFileDialog(this, u"Kies een lijst"_s);
    m_kiezer->setObjectName(u"bestandskiezer"_s);
    m_kiezer->setAttribute(Qt::WA_DeleteOnClose);
    m_kiezer->setOption(QFileDialog::DontUseNativeDialog, true);
    m_kiezer->setFileMode(QFileDialog::ExistingFile);
    m_kiezer->setNameFilters(
        {u"Lijsten en rekenbladen (*.csv *.tsv *.tab *.txt *.xlsx *.xls *.ods *.numbers)"_s,
         u"Alle bestanden (*)"_s});
    m_kiezer->setDirectory(Bestandsvenster::beginmap(QStandardPaths::DocumentsLocation));
    QPointer<WerkeninlezenModel> model(m_model);
    connect(m_kiezer, &QFileDialog::urlSelected, this, [model](const QUrl& adres) {
        if (model)
            model->leesBestand(adres);
    });
    m_kiezer->open();
}

void Werkeninlezen::vraagWaarBewaren() {
    if (m_bewaarvraag)
        return;
    m_bewaarvraag = Bestandsvenster::bewaarvraag(
        this, u"Bewaren"_s, m_model->bestandsnaamVoorstel() + u".csv"_s, u"CSV"_s, u"csv"_s);
    m_bewaarvraag->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<Werkeninlezen> blad(this);
    connect(m_bewaarvraag, &QFileDialog::fileSelected, this, [blad](const QString& pad) {
        if (blad)
            blad->bewaarNaar(pad);
    });
    connect(m_bewaarvraag, &QFileDialog::finished, this, [blad] {
        if (blad)
            blad->m_model->zetBewaren(false);
    });
    m_bewaarvraag->open();
}

void Werkeninlezen::bewaarNaar(const QString& pad) {
    if (!m_model->teBewaren())
        return;
    QString reden;
    if (!m_model->teBewaren()->alsUitvoerbestand().schrijf(pad, &reden))
        m_model->zetFout(u"Het bestand kon niet bewaard worden: "_s + reden);
}

void Werkeninlezen::keyPressEvent(QKeyEvent* gebeurtenis) {
    // Return goes on with the step's button, also from a control that does not take it; the editor
    // keeps Return for its line breaks.
    if (gebeurtenis->modifiers() == Qt::NoModifier || gebeurtenis->modifiers() == Qt::KeypadModifier)
        if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
            for (Bladknop* knop : {m_toewijzen, m_naarVoorbeeld, m_inlezen, m_klaar})
                if (knop->isVisible() && knop->isEnabled()) {
                    knop->click();
                    return;
                }
            return;
        }
    QDialog::keyPressEvent(gebeurtenis);
}

void Werkeninlezen::dragEnterEvent(QDragEnterEvent* gebeurtenis) {
    if (m_model->stap() == Stap::bron && !Bestandsval::lokaleBestanden(gebeurtenis->mimeData()).isEmpty())
        gebeurtenis->acceptProposedAction();
}

void Werkeninlezen::dropEvent(QDropEvent* gebeurtenis) {
    const QList<QUrl> adressen = Bestandsval::lokaleBestanden(gebeurtenis->mimeData());
    if (m_model->stap() != Stap::bron || adressen.isEmpty())
        return;
    if (m_model->leesBestand(adressen.constFirst()))
        gebeurtenis->acceptProposedAction();
}
