#include "Tarsendo/Lesmail/Lesmailblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Lessen/Verzendwoorden.h"
#include "Tarsendo/Bibliotheek/Werkkiezer.h"
#include "Tarsendo/Lesmail/Mailvoorbeeldknop.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Materiaal/Materiaalkiezer.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QVBoxLayout* lijst() {
    auto* lagen = new QVBoxLayout;
    lagen->setContentsMargins(-11, 0, -11, 0);
    lagen->setSpacing(0);
    return lagen;
}

QCheckBox* vinkje(bool aan, const QString& toegankelijk) {
    auto* vink = new QCheckBox;
    vink->setChecked(aan);
    vink->setAccessibleName(toegankelijk);
    return vink;
}

} // namespace

Lesmailblad::Lesmailblad(Administratie& administratie, Inschrijving inschrijving, Lesbladstaat& staat,
                         Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"lesmailblad"_s);
    setWindowTitle(naam);
    Platform::vasteBladmaat(this, 680, hoogte(Platform::beschikbareBladhoogte()));
    Palet::legPapier(this);
    m_model = new LesmailbladModel(
        administratie, std::move(inschrijving), staat, std::move(tekeningbeeld), std::move(bewaarBericht),
        [this] { accept(); }, [](const QUrl& adres) { return QDesktopServices::openUrl(adres); },
        Klok::systeem(), this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(Sluitkruis::metKop(new Bladkop(naam, m_model->ondertitel()), [this] { reject(); }));

    QScrollArea* schuif = rolvlak(Qt::ScrollBarAlwaysOn);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

    // What goes along.
    Blokkaart* stukken = Blokkaart::metKolom(6);
    stukken->setObjectName(u"watGaatErMee"_s);
    stukken->kolom()->addWidget(new Kaartkop(u"Wat gaat er mee"_s, u"paperclip"_s));
    m_stukken = new QVBoxLayout;
    m_stukken->setContentsMargins(0, 0, 0, 0);
    m_stukken->setSpacing(6);
    stukken->kolom()->addLayout(m_stukken);
    kolom->addWidget(stukken);

    // To whom.
    Blokkaart* naar = Blokkaart::metKolom(6);
    naar->setObjectName(u"naar"_s);
    naar->kolom()->addWidget(new Kaartkop(u"Naar"_s, u"envelope"_s));
    m_naar = new QVBoxLayout;
    m_naar->setContentsMargins(0, 0, 0, 0);
    m_naar->setSpacing(6);
    naar->kolom()->addLayout(m_naar);
    m_extra = new QLineEdit;
    m_extra->setObjectName(u"extraAdres"_s);
    m_extra->setPlaceholderText(u"naam@voorbeeld.be — optioneel"_s);
    naar->kolom()->addWidget(new Formregel(u"Nog een adres"_s, m_extra));
    m_afzender = tekstlabel({}, Letters::caption(), Palet::tertiair(), true);
    m_afzender->setObjectName(u"afzender"_s);
    naar->kolom()->addWidget(m_afzender);
    kolom->addWidget(naar);

    // A word with it.
    Blokkaart* woordje = Blokkaart::metKolom(6);
    woordje->setObjectName(u"woordje"_s);
    woordje->kolom()->addWidget(new Kaartkop(u"Een woordje erbij"_s, u"text.alignleft"_s));
    m_bericht = new QPlainTextEdit;
    m_bericht->setObjectName(u"bericht"_s);
    m_bericht->setPlaceholderText(u"Bijvoorbeeld: goed gewerkt vandaag — optioneel"_s);
    m_bericht->setFont(Letters::body());
    const int regel = m_bericht->fontMetrics().lineSpacing();
    m_bericht->setMinimumHeight(2 * regel + 12);
    m_bericht->setMaximumHeight(5 * regel + 12);
    woordje->kolom()->addWidget(m_bericht);
    kolom->addWidget(woordje);

    // How it leaves.
    Blokkaart* deur = Blokkaart::metKolom(10);
    deur->setObjectName(u"deur"_s);
    m_deurkop = new QWidget;
    auto* deurkoprij = new QHBoxLayout(m_deurkop);
    deurkoprij->setContentsMargins(0, 0, 0, 0);
    LesmailbladModel* model = m_model;
    auto* volledig = new Mailvoorbeeldknop([model] { return model->voorbeeld(); });
    deurkoprij->addWidget(volledig);
    deur->kolom()->addWidget(new Kaartkop(u"Zo gaat ze de deur uit"_s, u"paperplane"_s, m_deurkop));
    m_deur = new QVBoxLayout;
    m_deur->setContentsMargins(0, 0, 0, 0);
    m_deur->setSpacing(8);
    deur->kolom()->addLayout(m_deur);
    kolom->addWidget(deur);

    // Sent earlier.
    auto* eerdere = Blokkaart::metKolom(6);
    m_eerderekaart = eerdere;
    eerdere->setObjectName(u"eerdere"_s);
    eerdere->kolom()->addWidget(
        new Kaartkop(u"Eerder uit deze les verstuurd"_s, u"clock.arrow.circlepath"_s));
    m_eerdere = lijst();
    eerdere->kolom()->addLayout(m_eerdere);
    kolom->addWidget(eerdere);

    m_fout = tekstlabel({}, Letters::callout(), Palet::rood(), true);
    m_fout->setObjectName(u"fout"_s);
    kolom->addWidget(m_fout);
    kolom->addStretch(1);
    schuif->setWidget(inhoud);
    lagen->addWidget(schuif, 1);

    connect(m_extra, &QLineEdit::textChanged, model, &LesmailbladModel::zetExtraAdres);
    connect(m_bericht, &QPlainTextEdit::textChanged, model,
            [this, model] { model->zetBericht(m_bericht->toPlainText()); });
    connect(model, &LesmailbladModel::gewijzigd, this, &Lesmailblad::planBijwerken);
    model->neemBerichtOver();
    m_bericht->setPlainText(model->bericht());
    werkBij();
}

Lesmailblad* Lesmailblad::open(Administratie& administratie, Inschrijving inschrijving, Lesbladstaat& staat,
                               Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, QWidget* ouder) {
    auto* blad = new Lesmailblad(administratie, std::move(inschrijving), staat, std::move(tekeningbeeld),
                                 std::move(bewaarBericht), ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->show();
    return blad;
}

int Lesmailblad::hoogte(std::optional<int> beschikbaar) {
    return bladhoogte(beschikbaar.value_or(680), 460, 760);
}

void Lesmailblad::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    if (m_begonnen)
        return;
    m_begonnen = true;
    m_model->beginKeuze();
}

// A tick changes the model from inside the checkbox's own signal: the rows follow afterwards.
void Lesmailblad::planBijwerken() {
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(this, &Lesmailblad::werkBij, Qt::QueuedConnection);
}

void Lesmailblad::werkBij() {
    m_gepland = false;
    bouwStukken();
    bouwNaar();
    bouwDeur();
    bouwEerdere();
    if (m_extra->text() != m_model->extraAdres())
        m_extra->setText(m_model->extraAdres());
    zetTekst(m_afzender, m_model->afzenderuitleg(), alineagrens);
    const std::optional<QString>& fout = m_model->fout();
    m_fout->setVisible(fout.has_value());
    zetTekst(m_fout, fout.value_or(QString()), alineagrens);
}

void Lesmailblad::bouwStukken() {
    Lagen::leeg(m_stukken);
    LesmailbladModel* model = m_model;
    const QList<Lesmailstuk> stukken = model->stukken();
    if (stukken.isEmpty()) {
        QLabel* leeg = tekstlabel(LesmailbladModel::geenStukken, Letters::callout(), Palet::tertiair(), true);
        leeg->setObjectName(u"geenStukken"_s);
        leeg->setContentsMargins(0, 4, 0, 4);
        m_stukken->addWidget(leeg);
    } else {
        QVBoxLayout* rijen = lijst();
        bool eerste = true;
        for (const Lesmailstuk& stuk : stukken) {
            QCheckBox* vink = vinkje(model->gekozen().contains(stuk.id), stuk.titel + u" meesturen"_s);
            vink->setObjectName(u"stuk-"_s + stuk.id);
            const QString id = stuk.id;
            connect(vink, &QCheckBox::toggled, model, [model, id](bool aan) { model->zetGekozen(id, aan); });
            rijen->addWidget(new Tabelrij(stuk.titel, stuk.omschrijving, std::nullopt, eerste, vink));
            eerste = false;
        }
        m_stukken->addLayout(rijen);
    }
    auto* knoppen = new QHBoxLayout;
    knoppen->setContentsMargins(0, 2, 0, 0);
    knoppen->setSpacing(16);
    auto* partituur = new Pilknop(u"Partituur toevoegen…"_s, u"plus"_s, {});
    partituur->setObjectName(u"partituurToevoegen"_s);
    connect(partituur, &QAbstractButton::clicked, this, &Lesmailblad::kiesPartituur);
    auto* materiaal = new Pilknop(u"Materiaal toevoegen…"_s, u"folder"_s, {});
    materiaal->setObjectName(u"materiaalToevoegen"_s);
    materiaal->setEnabled(!model->haaltMateriaal());
    materiaal->setToolTip(
        u"Een tekening, scan of pdf uit je eigen materiaal: ze komt bij de les en gaat mee"_s);
    connect(materiaal, &QAbstractButton::clicked, this, &Lesmailblad::kiesMateriaal);
    knoppen->addWidget(partituur);
    knoppen->addWidget(materiaal);
    knoppen->addStretch(1);
    m_stukken->addLayout(knoppen);
    if (!stukken.isEmpty())
        m_stukken->addWidget(
            tekstlabel(LesmailbladModel::linkuitleg, Letters::caption(), Palet::tertiair(), true));
}

void Lesmailblad::bouwNaar() {
    Lagen::leeg(m_naar);
    LesmailbladModel* model = m_model;
    const QList<Contactgegeven> contacten = model->mailcontacten();
    if (contacten.isEmpty()) {
        QLabel* leeg = tekstlabel(LesmailbladModel::geenAdres, Letters::callout(), Palet::tertiair(), true);
        leeg->setObjectName(u"geenAdres"_s);
        leeg->setContentsMargins(0, 4, 0, 4);
        m_naar->addWidget(leeg);
    } else {
        QVBoxLayout* rijen = lijst();
        bool eerste = true;
        for (const Contactgegeven& contact : contacten) {
            QCheckBox* vink = vinkje(model->adressen().contains(contact.waarde),
                                     u"Mailen naar "_s + contact.weergavetekst());
            vink->setObjectName(u"adres-"_s + contact.id);
            const QString waarde = contact.waarde;
            connect(vink, &QCheckBox::toggled, model,
                    [model, waarde](bool aan) { model->zetAdres(waarde, aan); });
            const QString onder = model->contactonderschrift(contact);
            rijen->addWidget(new Tabelrij(contact.waarde,
                                          onder.isEmpty() ? std::nullopt : std::optional(onder), std::nullopt,
                                          eerste, vink));
            eerste = false;
        }
        m_naar->addLayout(rijen);
    }
    if (const std::optional<QString> uitleg = model->geenLesmailUitleg()) {
        auto* melding = new QWidget;
        melding->setObjectName(u"geenLesmailsGewenst"_s);
        melding->setAutoFillBackground(true);
        QPalette palet = melding->palette();
        QColor vlak = Palet::rood();
        vlak.setAlphaF(0.07f);
        palet.setColor(QPalette::Window, vlak);
        melding->setPalette(palet);
        auto* kolom = new QVBoxLayout(melding);
        kolom->setContentsMargins(12, 9, 12, 9);
        kolom->setSpacing(2);
        kolom->addWidget(tekstlabel(LesmailbladModel::geenLesmailsGewenst, Letters::callout(QFont::DemiBold),
                                    Palet::rood()));
        kolom->addWidget(tekstlabel(*uitleg, Letters::callout(), Palet::primair(), true));
        m_naar->addWidget(melding);
    }
}

void Lesmailblad::bouwDeur() {
    Lagen::leeg(m_deur);
    LesmailbladModel* model = m_model;
    m_deurkop->setVisible(model->toontVoorbeeldknop());
    if (!model->linksKlaar()) {
        auto* rij = new QHBoxLayout;
        rij->setSpacing(10);
        auto* klaar = new Pilknop(u"Zet de mail klaar"_s, u"link"_s, {true, false, true});
        klaar->setObjectName(u"zetKlaar"_s);
        klaar->setEnabled(model->kanKlaarzetten());
        connect(klaar, &QAbstractButton::clicked, model, [model] { model->zetKlaar(); });
        rij->addWidget(klaar);
        if (model->bezig())
            rij->addWidget(tekstlabel(u"Bezig…"_s, Letters::caption(), Palet::secundair()));
        rij->addStretch(1);
        m_deur->addLayout(rij);
        QLabel* uitleg = tekstlabel(model->klaarzettekst(), Letters::caption(), Palet::tertiair(), true);
        uitleg->setObjectName(u"klaarzettekst"_s);
        m_deur->addWidget(uitleg);
        return;
    }
    const Lesmail mail = model->lesmail();
    const bool inhoud = mail.heeftInhoud();
    auto* vak = new QWidget;
    vak->setObjectName(u"voorbeeld"_s);
    vak->setAutoFillBackground(true);
    QPalette palet = vak->palette();
    palet.setColor(QPalette::Window, Palet::tweedevlak());
    vak->setPalette(palet);
    auto* vakkolom = new QVBoxLayout(vak);
    vakkolom->setContentsMargins(12, 10, 12, 10);
    vakkolom->setSpacing(6);
    vakkolom->addWidget(
        tekstlabel(mail.onderwerp(), Letters::callout(QFont::Medium), Palet::primair(), true));
    vakkolom->addWidget(new Balklijn);
    const QString tekst = mail.tekst();
    QLabel* tekstvak = tekstlabel(tekst.isEmpty() ? u"Er staat nog niets in."_s : tekst,
                                  Letters::vasteBreedte(Letters::Stijl::caption),
                                  inhoud ? Palet::primair() : Palet::tertiair(), true);
    tekstvak->setObjectName(u"mailtekst"_s);
    tekstvak->setTextInteractionFlags(Qt::TextSelectableByMouse);
    vakkolom->addWidget(tekstvak);
    m_deur->addWidget(vak);

    auto* rij = new QHBoxLayout;
    rij->setSpacing(10);
    auto* verstuur = new Pilknop(u"Verstuur"_s, u"paperplane"_s, {true, false, true});
    verstuur->setObjectName(u"verstuur"_s);
    verstuur->setToolTip(Verzendwoorden::verstuurhulp(
        u"met de afzender van je academie"_s,
        model->administratie() ? model->administratie()->wachtreden() : std::nullopt));
    verstuur->setEnabled(model->kanVersturen());
    connect(verstuur, &QAbstractButton::clicked, model, &LesmailbladModel::verstuur);
    rij->addWidget(verstuur);
    if (model->mailtoLink()) {
        auto* open = new Pilknop(u"Open in je mailprogramma"_s, {}, {true, false, false});
        open->setObjectName(u"openInMailprogramma"_s);
        open->setToolTip(u"Opent je eigen mailprogramma met deze mail erin"_s);
        connect(open, &QAbstractButton::clicked, model, &LesmailbladModel::openInMailprogramma);
        rij->addWidget(open);
    }
    if (model->bezig())
        rij->addWidget(tekstlabel(u"Bezig…"_s, Letters::caption(), Palet::secundair()));
    rij->addStretch(1);
    auto* delen = new Pilknop(u"Delen…"_s, {}, {true, false, false});
    delen->setObjectName(u"delen"_s);
    delen->setEnabled(inhoud);
    connect(delen, &QAbstractButton::clicked, this, &Lesmailblad::deel);
    rij->addWidget(delen);
    auto* kopieer =
        new Pilknop(model->gekopieerd() ? u"Gekopieerd"_s : u"Kopieer"_s, {}, {true, false, false});
    kopieer->setObjectName(u"kopieer"_s);
    kopieer->setEnabled(inhoud);
    connect(kopieer, &QAbstractButton::clicked, model,
            [model] { QGuiApplication::clipboard()->setText(model->kopieer()); });
    rij->addWidget(kopieer);
    m_deur->addLayout(rij);
    if (const QString regel = model->regeltekst(); !regel.isEmpty()) {
        QLabel* label = tekstlabel(regel, Letters::caption(),
                                   model->adresfout() ? Palet::oranje() : Palet::tertiair(), true);
        label->setObjectName(u"regeltekst"_s);
        m_deur->addWidget(label);
    }
}

void Lesmailblad::bouwEerdere() {
    Lagen::leeg(m_eerdere);
    LesmailbladModel* model = m_model;
    const QList<Deellink> links = model->eerdereVerstuurd();
    m_eerderekaart->setVisible(!links.isEmpty());
    const QDateTime nu = QDateTime::currentDateTime();
    bool eerste = true;
    for (const Deellink& link : links) {
        QWidget* rechts = nullptr;
        if (model->kanIntrekken(link)) {
            auto* intrekken = new Pilknop(u"Intrekken"_s, {}, {true, true, false});
            intrekken->setObjectName(u"intrekken-"_s + link.id);
            intrekken->setEnabled(!model->bezig());
            connect(intrekken, &QAbstractButton::clicked, model, [model, link] { model->trekIn(link); });
            rechts = intrekken;
        }
        const bool geldig = link.isGeldig(nu);
        m_eerdere->addWidget(
            new Tabelrij(link.titel, model->eerdereOndertitel(link),
                         Status{link.geldigheidstekst(nu), geldig ? Palet::groen() : Palet::secundair()},
                         eerste, rechts, Qt::AlignTop));
        eerste = false;
    }
}

void Lesmailblad::kiesPartituur() {
    Administratie* administratie = m_model->administratie();
    if (!administratie)
        return;
    const std::optional<Leerling> leerling = m_model->leerling();
    QPointer<LesmailbladModel> model = m_model;
    Werkkiezer::open(this, *administratie, leerling ? std::optional<QString>(leerling->id) : std::nullopt,
                     u"Welke partituur gaat mee?"_s, true, [model](const Werkkiezermodel::Keuze& keuze) {
                         if (model)
                             model->voegPartituurToe(keuze.werk);
                     });
}

void Lesmailblad::kiesMateriaal() {
    Administratie* administratie = m_model->administratie();
    if (!administratie)
        return;
    QPointer<LesmailbladModel> model = m_model;
    Materiaalkiezer::open(this, *administratie, u"Welk materiaal gaat mee?"_s,
                          [model](const Materiaalstuk& stuk) {
                              if (model)
                                  model->voegMateriaalToe(stuk);
                          });
}

// No share sheet here: the text goes on the clipboard or into a file of its own.
void Lesmailblad::deel() {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    LesmailbladModel* model = m_model;
    menu->addAction(u"Kopieer de tekst"_s, model,
                    [model] { QGuiApplication::clipboard()->setText(model->kopieer()); });
    menu->addAction(u"Bewaar als tekstbestand…"_s, this, [this, model] {
        const Lesmail mail = model->lesmail();
        const QString pad =
            QFileDialog::getSaveFileName(this, u"Bewaar de mail"_s, u"Lesmail.txt"_s, u"Tekst (*.txt)"_s);
        if (pad.isEmpty())
            return;
        QSaveFile bestand(pad);
        if (!bestand.open(QIODevice::WriteOnly) ||
            bestand.write((mail.onderwerp() + u"\n\n"_s + mail.tekst()).toUtf8()) < 0 || !bestand.commit())
            model->meld(u"De mail kon niet bewaard worden."_s);
    });
    menu->popup(QCursor::pos());
}
