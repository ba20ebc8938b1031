#include "Tarsendo/Lesmail/Groepsmailblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Lessen/Verzendwoorden.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Materiaal/Materiaalkiezer.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"
#include "Tarsendo/Venster/Platform.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QVBoxLayout* lijst() {
    auto* lagen = new QVBoxLayout;
    lagen->setContentsMargins(-11, 0, -11, 0);
    lagen->setSpacing(0);
    return lagen;
}

QCheckBox* vinkje(bool aan, const QString& titel, const QString& toegankelijk) {
    auto* vink = new QCheckBox;
    vink->setChecked(aan);
    vink->setToolTip(titel);
    vink->setAccessibleName(toegankelijk);
    return vink;
}

QWidget* draaiwiel() {
    auto* wiel = new Draaiwiel;
    wiel->setObjectName(u"bezig"_s);
    return wiel;
}

// The finished mail on a soft rounded plane.
class Voorbeeldvak : public QWidget {
public:
    Voorbeeldvak() { setObjectName(u"voorbeeld"_s); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        Vorm::afgerond(schilder, QRectF(rect()), 9, Palet::tweedevlak(), QColor());
    }
};

} // namespace

Groepsmailblad::Groepsmailblad(Administratie& administratie, Lesuur lesuur, Lesbladstaat& staat,
                               Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"groepsmailblad"_s);
    setWindowTitle(naam);
    Platform::vasteBladmaat(this, 560, std::nullopt);
    Platform::vastHoogtebereik(this, 460, dak(Platform::beschikbareBladhoogte()));
    Palet::legPapier(this);
    m_model = new GroepsmailbladModel(
        administratie, std::move(lesuur),
        Groepsmailbinding::vanLesblad(staat, std::move(tekeningbeeld), std::move(bewaarBericht)),
        [this] { accept(); }, [](const QUrl& adres) { return QDesktopServices::openUrl(adres); },
        Klok::systeem(), this);
    GroepsmailbladModel* model = m_model;

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    lagen->addWidget(Sluitkruis::metKop(new Bladkop(naam, model->ondertitel()), [this] { reject(); }));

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

    // To the group.
    Blokkaart* naar = Blokkaart::metKolom(6);
    naar->setObjectName(u"naar"_s);
    m_telling = tekstlabel({}, Letters::callout(), Palet::secundair());
    m_telling->setObjectName(u"telling"_s);
    naar->kolom()->addWidget(new Kaartkop(u"Naar de groep, in bcc"_s, u"person.3"_s, m_telling));
    m_naar = lijst();
    naar->kolom()->addLayout(m_naar);
    m_extra = new QLineEdit;
    m_extra->setObjectName(u"extraAdres"_s);
    m_extra->setPlaceholderText(u"collega@academie.be — optioneel"_s);
    m_extraregel = new Formregel(u"Nog een adres"_s, m_extra, false, model->leden().isEmpty());
    naar->kolom()->addWidget(m_extraregel);
    naar->kolom()->addWidget(
        tekstlabel(GroepsmailbladModel::bccuitleg, Letters::caption(), Palet::tertiair(), true));
    m_afzender = tekstlabel({}, Letters::caption(), Palet::tertiair(), true);
    m_afzender->setObjectName(u"afzender"_s);
    naar->kolom()->addWidget(m_afzender);
    kolom->addWidget(naar);

    // A word with it.
    Blokkaart* woordje = Blokkaart::metKolom(10);
    woordje->setObjectName(u"woordje"_s);
    woordje->kolom()->addWidget(new Kaartkop(u"Een woordje erbij"_s, u"text.alignleft"_s));
    m_bericht = new QPlainTextEdit;
    m_bericht->setObjectName(u"bericht"_s);
    m_bericht->setPlaceholderText(u"Bijvoorbeeld: de partijen voor het concert — optioneel"_s);
    m_bericht->setFont(Letters::body());
    const int regel = m_bericht->fontMetrics().lineSpacing();
    m_bericht->setMinimumHeight(2 * regel + 12);
    m_bericht->setMaximumHeight(5 * regel + 12);
    woordje->kolom()->addWidget(m_bericht);
    kolom->addWidget(woordje);

    // How it leaves.
    Blokkaart* deur = Blokkaart::metKolom(10);
    deur->setObjectName(u"deur"_s);
    deur->kolom()->addWidget(new Kaartkop(u"Zo gaat ze de deur uit"_s, u"paperplane"_s));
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

    connect(m_extra, &QLineEdit::textChanged, model, &GroepsmailbladModel::zetExtraAdres);
    connect(m_bericht, &QPlainTextEdit::textChanged, model,
            [this, model] { model->zetBericht(m_bericht->toPlainText()); });
    connect(model, &GroepsmailbladModel::gewijzigd, this, &Groepsmailblad::planBijwerken);
    model->neemBerichtOver();
    m_bericht->setPlainText(model->bericht());
    werkBij();
}

Groepsmailblad* Groepsmailblad::open(Administratie& administratie, Lesuur lesuur, Lesbladstaat& staat,
                                     Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht,
                                     QWidget* ouder) {
    auto* blad = new Groepsmailblad(administratie, std::move(lesuur), staat, std::move(tekeningbeeld),
                                    std::move(bewaarBericht), ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->show();
    return blad;
}

int Groepsmailblad::dak(std::optional<int> beschikbaar) {
    return std::clamp(beschikbaar.value_or(680), 360, 760);
}

void Groepsmailblad::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    if (m_begonnen)
        return;
    m_begonnen = true;
    m_model->standaardkeuze();
    m_model->laadEerdere();
}

// A tick changes the model from inside the checkbox's own signal: the rows follow afterwards.
void Groepsmailblad::planBijwerken() {
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(this, &Groepsmailblad::werkBij, Qt::QueuedConnection);
}

void Groepsmailblad::werkBij() {
    m_gepland = false;
    bouwStukken();
    bouwNaar();
    bouwDeur();
    bouwEerdere();
    if (m_extra->text() != m_model->extraAdres())
        m_extra->setText(m_model->extraAdres());
    zetTekst(m_telling, m_model->adrestelling());
    zetTekst(m_afzender, m_model->afzendertekst(), alineagrens);
    const std::optional<QString>& fout = m_model->fout();
    m_fout->setVisible(fout.has_value());
    zetTekst(m_fout, fout.value_or(QString()), alineagrens);
}

void Groepsmailblad::bouwStukken() {
    Lagen::leeg(m_stukken);
    GroepsmailbladModel* model = m_model;
    const QList<Lesmailstuk> stukken = model->stukken();
    if (stukken.isEmpty()) {
        QLabel* leeg =
            tekstlabel(GroepsmailbladModel::geenStukken, Letters::callout(), Palet::tertiair(), true);
        leeg->setObjectName(u"geenStukken"_s);
        leeg->setContentsMargins(0, 4, 0, 4);
        m_stukken->addWidget(leeg);
    } else {
        QVBoxLayout* rijen = lijst();
        bool eerste = true;
        for (const Lesmailstuk& stuk : stukken) {
            QCheckBox* vink =
                vinkje(model->gekozen().contains(stuk.id), u"Meesturen"_s, stuk.titel + u" meesturen"_s);
            vink->setObjectName(u"stuk-"_s + stuk.id);
            const QString id = stuk.id;
            connect(vink, &QCheckBox::toggled, model, [model, id](bool aan) { model->zetGekozen(id, aan); });
            rijen->addWidget(new Tabelrij(stuk.titel, stuk.omschrijving, std::nullopt, eerste, vink));
            eerste = false;
        }
        m_stukken->addLayout(rijen);
        m_stukken->addWidget(
            tekstlabel(GroepsmailbladModel::linkuitleg, Letters::caption(), Palet::tertiair(), true));
    }
    auto* knoppen = new QHBoxLayout;
    knoppen->setContentsMargins(0, 2, 0, 0);
    knoppen->setSpacing(8);
    auto* materiaal = new Pilknop(u"Materiaal toevoegen…"_s, u"folder"_s, {});
    materiaal->setObjectName(u"materiaalToevoegen"_s);
    materiaal->setToolTip(GroepsmailbladModel::materiaalhulp);
    materiaal->setEnabled(!model->haaltMateriaal());
    connect(materiaal, &QAbstractButton::clicked, this, &Groepsmailblad::kiesMateriaal);
    knoppen->addWidget(materiaal);
    if (model->haaltMateriaal())
        knoppen->addWidget(draaiwiel());
    knoppen->addStretch(1);
    m_stukken->addLayout(knoppen);
}

void Groepsmailblad::bouwNaar() {
    Lagen::leeg(m_naar);
    GroepsmailbladModel* model = m_model;
    bool eerste = true;
    for (const GroepsmailbladModel::Lid& lid : model->leden()) {
        const bool heeftAdres = !lid.adressen.isEmpty();
        const bool mailen = model->krijgtMail(lid.inschrijvingId);
        QCheckBox* vink = vinkje(mailen, u"Mailen"_s, u"Mailen naar "_s + lid.toegankelijk);
        vink->setObjectName(u"mailen-"_s + lid.inschrijvingId);
        vink->setEnabled(heeftAdres);
        const QString id = lid.inschrijvingId;
        connect(vink, &QCheckBox::toggled, model, [model, id](bool aan) { model->zetMailen(id, aan); });
        m_naar->addWidget(
            new Tabelrij(lid.naam, heeftAdres ? lid.adressen.join(u", "_s) : GroepsmailbladModel::geenAdres,
                         std::nullopt, eerste, vink));
        eerste = false;
        if (!lid.notitie)
            continue;
        QCheckBox* notitie = vinkje(model->notitieGaatMee(id), u"Notitie meesturen"_s,
                                    u"Notitie van "_s + lid.toegankelijk + u" meesturen"_s);
        notitie->setObjectName(u"notitie-"_s + id);
        notitie->setEnabled(heeftAdres && mailen);
        connect(notitie, &QCheckBox::toggled, model,
                [model, id](bool aan) { model->zetNotitieMee(id, aan); });
        auto* rij =
            new Tabelrij(u"Met de notitie, in een eigen mail"_s, *lid.notitie, std::nullopt, false, notitie);
        rij->setContentsMargins(20, 0, 0, 0);
        m_naar->addWidget(rij);
    }
}

void Groepsmailblad::bouwDeur() {
    Lagen::leeg(m_deur);
    GroepsmailbladModel* model = m_model;
    if (!model->isKlaargezet()) {
        auto* rij = new QHBoxLayout;
        rij->setSpacing(10);
        auto* kolom = new QVBoxLayout;
        kolom->setSpacing(6);
        auto* klaar = new Pilknop(u"Zet de mail klaar"_s, u"link"_s, {true, false, true});
        klaar->setObjectName(u"zetKlaar"_s);
        klaar->setEnabled(model->kanKlaarzetten());
        connect(klaar, &QAbstractButton::clicked, model, [model] { model->zetKlaar(); });
        auto* knoprij = new QHBoxLayout;
        knoprij->addWidget(klaar);
        knoprij->addStretch(1);
        kolom->addLayout(knoprij);
        QLabel* uitleg = tekstlabel(model->klaarzettekst(), Letters::caption(), Palet::tertiair(), true);
        uitleg->setObjectName(u"klaarzettekst"_s);
        kolom->addWidget(uitleg);
        rij->addLayout(kolom, 1);
        if (model->bezig())
            rij->addWidget(draaiwiel(), 0, Qt::AlignTop);
        m_deur->addLayout(rij);
        return;
    }
    const Lesmail mail = model->lesmail();
    const bool inhoud = mail.heeftInhoud();
    auto* vak = new Voorbeeldvak;
    auto* vakkolom = new QVBoxLayout(vak);
    vakkolom->setContentsMargins(12, 10, 12, 10);
    vakkolom->setSpacing(6);
    QLabel* onderwerp = tekstlabel(mail.onderwerp(), Letters::callout(QFont::Medium), Palet::primair(), true);
    onderwerp->setObjectName(u"onderwerp"_s);
    vakkolom->addWidget(onderwerp);
    vakkolom->addWidget(new Balklijn);
    QLabel* tekstvak = tekstlabel({}, Letters::vasteBreedte(Letters::Stijl::caption),
                                  inhoud ? Palet::primair() : Palet::tertiair(), true);
    zetTekst(tekstvak, model->voorbeeldtekst(), alineagrens);
    tekstvak->setObjectName(u"mailtekst"_s);
    tekstvak->setTextInteractionFlags(Qt::TextSelectableByMouse);
    vakkolom->addWidget(tekstvak);
    m_deur->addWidget(vak);

    auto* rij = new QHBoxLayout;
    rij->setSpacing(10);
    auto* verstuur = new Pilknop(u"Verstuur"_s, u"paperplane"_s, {true, false, true});
    verstuur->setObjectName(u"verstuur"_s);
    verstuur->setToolTip(Verzendwoorden::verstuurhulp(
        u"met iedereen in bcc"_s,
        model->administratie() ? model->administratie()->wachtreden() : std::nullopt));
    verstuur->setEnabled(model->kanVersturen());
    connect(verstuur, &QAbstractButton::clicked, model, &GroepsmailbladModel::verstuur);
    rij->addWidget(verstuur);
    if (model->mailtoLink()) {
        auto* open = new Pilknop(u"Openen in mailprogramma"_s, {}, {true, false, false});
        open->setObjectName(u"openInMailprogramma"_s);
        open->setToolTip(u"Opent je eigen mailprogramma met deze mail erin, iedereen in bcc"_s);
        connect(open, &QAbstractButton::clicked, model, &GroepsmailbladModel::openInMailprogramma);
        rij->addWidget(open);
    }
    if (model->bezig())
        rij->addWidget(draaiwiel());
    rij->addSpacing(12);
    rij->addStretch(1);
    auto* kopieer =
        new Pilknop(model->gekopieerd() ? u"Gekopieerd"_s : u"Kopieer"_s, {}, {true, false, false});
    kopieer->setObjectName(u"kopieer"_s);
    kopieer->setEnabled(model->kanKopieren());
    connect(kopieer, &QAbstractButton::clicked, model, [model] {
        QClipboard* klembord = QGuiApplication::clipboard();
        klembord->clear();
        klembord->setText(model->kopieer());
    });
    rij->addWidget(kopieer);
    m_deur->addLayout(rij);
    if (const QString regel = model->regeltekst(); !regel.isEmpty()) {
        QLabel* label =
            tekstlabel(regel, Letters::caption(),
                       model->verzending().adresfout() ? Palet::oranje() : Palet::tertiair(), true);
        label->setObjectName(u"regeltekst"_s);
        m_deur->addWidget(label);
    }
}

void Groepsmailblad::bouwEerdere() {
    Lagen::leeg(m_eerdere);
    GroepsmailbladModel* model = m_model;
    const QList<Deellink> links = model->eerdereTeTonen();
    m_eerderekaart->setVisible(!links.isEmpty());
    bool eerste = true;
    for (const Deellink& link : links) {
        QWidget* rechts = nullptr;
        const bool werkt = model->werktNog(link);
        // Enabled also while busy: a withdrawal may run beside a preparation.
        if (werkt) {
            auto* intrekken = new Pilknop(u"Intrekken"_s, {}, {true, true, false});
            intrekken->setObjectName(u"intrekken-"_s + link.id);
            connect(intrekken, &QAbstractButton::clicked, model, [model, link] { model->trekIn(link); });
            rechts = intrekken;
        }
        m_eerdere->addWidget(
            new Tabelrij(link.titel, model->eerdereOndertitel(link),
                         Status{model->geldigheid(link), werkt ? Palet::groen() : Palet::secundair()}, eerste,
                         rechts, Qt::AlignTop));
        eerste = false;
    }
}

void Groepsmailblad::kiesMateriaal() {
    Administratie* administratie = m_model->administratie();
    if (!administratie)
        return;
    QPointer<GroepsmailbladModel> model = m_model;
    model->zetKiestMateriaal(true);
    Materiaalkiezer* kiezer = Materiaalkiezer::open(this, *administratie, GroepsmailbladModel::materiaalvraag,
                                                    [model](const Materiaalstuk& stuk) {
                                                        if (model)
                                                            model->voegMateriaalToe(stuk);
                                                    });
    connect(kiezer, &QDialog::finished, m_model, [model] {
        if (model)
            model->zetKiestMateriaal(false);
    });
}
