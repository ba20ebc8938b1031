/*
 * Lays out the sheet that mails a timetable and keeps it in step with its model. The constructor
 * makes the widgets once; after that they are only filled, shown or hidden. A click or tick goes
 * to the model, the model emits gewijzigd, and the refresh that follows reads the answers back, so
 * no widget decides anything by itself. The refresh runs from the academy picker to the pupils and
 * then to the preview with its buttons, and stops after the picker while no academy is chosen.
 * Pupil rows are kept between refreshes and made again only when the pupils differ.
 */
#include "Tarsendo/Lesmail/Roostermailblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Lessen/Verzendwoorden.h"
#include "Tarsendo/Lesmail/Mailvoorbeeldvak.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The layout has no parent yet: the caller must hand it to a widget, which then owns it.
QVBoxLayout* kolomlagen(int tussenruimte) {
    auto* lagen = new QVBoxLayout;
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(tussenruimte);
    return lagen;
}

// Given to the model as its way to the clipboard, so that the model itself needs no QtGui.
void naarKlembord(const QString& tekst) {
    QClipboard* klembord = QGuiApplication::clipboard();
    klembord->clear();
    klembord->setText(tekst);
}

} // namespace

// The widget pointers have no initial value in the class, so each must be assigned here before
// werkBij reads it. That is why the first fill is the very last step, after the cards and the
// connections.
Roostermailblad::Roostermailblad(Administratie& administratie, QWidget* ouder)
    : Gezinnenmailblad(u"roostermailblad"_s, RoostermailbladModel::titel, breedte, vloer, ouder) {
    // The model comes before the widgets, because the heading and the connections below already
    // use it. It is a child of the sheet and goes with it; its closing callback accepts the
    // dialog.
    m_model = new RoostermailbladModel(
        administratie, [this] { accept(); }, naarKlembord, this);

    // A local copy of the pointer, so the lambdas below can capture the model without capturing
    // the sheet.
    RoostermailbladModel* model = m_model;
    // The added space keeps the subtitle from being empty when the heading is made; werkBij later
    // puts in the text without it.
    m_kop = new Bladkop(RoostermailbladModel::titel, m_model->ondertitel() + u' ');
    QVBoxLayout* kolom = bouwKop(m_kop);

    // Which academy, only when there is a choice.
    Blokkaart* academies = Blokkaart::metKolom(6);
    m_academiesectie = academies;
    academies->setObjectName(u"academiesectie"_s);
    academies->kolom()->addWidget(new Kaartkop(u"Van welke academie"_s, u"building.2"_s));
    m_academie = new QComboBox;
    m_academie->setObjectName(u"academie"_s);
    academies->kolom()->addWidget(new Formregel(u"Academie"_s, m_academie, false, true));
    academies->kolom()->addWidget(tekstlabel(
        u"Het rooster gaat per school de deur uit: de afzender hangt eraan, en een ouder van de ene "
        u"school heeft het rooster van de andere niet nodig."_s,
        Letters::caption(), Palet::tertiair(), true));
    kolom->addWidget(academies);

    auto* geen = tekstlabel(RoostermailbladModel::geenAcademie, Letters::body(), Palet::tertiair(), true);
    geen->setObjectName(u"geenAcademie"_s);
    m_geenAcademie = new Blokkaart(geen);
    kolom->addWidget(m_geenAcademie);

    // Everything that makes sense only with an academy hangs under this one widget, so a single
    // setVisible swaps it for the notice above.
    m_inhoud = new QWidget;
    auto* inhoudkolom = kolomlagen(14);
    m_inhoud->setLayout(inhoudkolom);

    // A word on top.
    inhoudkolom->addWidget(woordje(u"Wanneer de lessen beginnen, waar je moet zijn de eerste week, wat je "
                                   u"meebrengt — optioneel"_s,
                                   u"Komt bovenaan de mail, boven het rooster."_s, false,
                                   [model](const QString& bericht) { model->zetBericht(bericht); }));

    // To whom.
    Blokkaart* naar = Blokkaart::metKolom(8);
    naar->setObjectName(u"naarWie"_s);
    auto* knoppen = new QWidget;
    auto* knoprij = new QHBoxLayout(knoppen);
    knoprij->setContentsMargins(0, 0, 0, 0);
    knoprij->setSpacing(6);
    // Captures by reference, which holds because it is called only inside this constructor. It
    // returns the button so that a caller can add to it, as the third one does with its tooltip.
    const auto knop = [&](const QString& tekst, const QString& naam, void (RoostermailbladModel::*doe)()) {
        auto* k = new Pilknop(tekst, {}, {true, false, false});
        k->setObjectName(naam);
        connect(k, &QAbstractButton::clicked, model, doe);
        knoprij->addWidget(k);
        return k;
    };
    knop(u"Alles aan"_s, u"allesAan"_s, &RoostermailbladModel::allesAan);
    knop(u"Alles uit"_s, u"allesUit"_s, &RoostermailbladModel::allesUit);
    knop(u"Terug naar de fiches"_s, u"terugNaarDeFiches"_s, &RoostermailbladModel::terugNaarDeFiches)
        ->setToolTip(u"Zet weer aan wat er op de fiche van elke leerling bij “mailen” aanstaat"_s);
    naar->kolom()->addWidget(new Kaartkop(u"Naar wie"_s, u"person.2"_s, knoppen));
    m_geenLeerlingen = leegregel(RoostermailbladModel::geenLeerlingen, u"geenLeerlingen"_s);
    naar->kolom()->addWidget(m_geenLeerlingen);
    // One row per pupil, however many the academy has; the list scrolls within the column.
    m_lijst = new Keuzerijlijst(Keuzerijlijst::Soort::tabel);
    m_lijst->setObjectName(u"ontvangers"_s);
    m_lijst->setFocusPolicy(Qt::StrongFocus);
    m_lijst->zetHoogstens(lijsthoogte);
    Palet::legVlak(m_lijst->viewport(), Palet::kaartvlak());
    // Ticks are kept per contact and not per pupil, so the first argument is left unused and the
    // contact id is enough.
    connect(
        m_lijst, &Keuzerijlijst::omgezet, model,
        [model](const QString&, const QString& contactId, bool aan) { model->zetGekozen(contactId, aan); });
    // Widened into the card's margin, as the rows of a simple list are.
    auto* rand = new QHBoxLayout;
    rand->setContentsMargins(-11, 0, -11, 0);
    rand->addWidget(m_lijst);
    naar->kolom()->addLayout(rand);
    m_telregel = tekstlabel({}, Letters::vasteBreedte(Letters::Stijl::caption), Palet::tertiair(), true);
    m_telregel->setObjectName(u"telregel"_s);
    naar->kolom()->addWidget(m_telregel);
    naar->kolom()->addWidget(
        symboolregel(u"eye"_s,
                     u"Iedereen staat in bcc, dus niemand ziet de adressen van de anderen. Het rooster in de "
                     u"mail draagt wél "
                     u"namen en uren: iedereen leest dus wanneer de anderen les hebben."_s,
                     Letters::vasteBreedte(Letters::Stijl::caption), Palet::secundair()));
    inhoudkolom->addWidget(naar);

    // How it leaves.
    Blokkaart* deur = Blokkaart::metKolom(10);
    deur->setObjectName(u"deur"_s);
    deur->kolom()->addWidget(new Kaartkop(u"Zo gaat ze de deur uit"_s, u"envelope"_s));
    bouwDeurkaart(deur->kolom());
    inhoudkolom->addWidget(deur);

    kolom->addWidget(m_inhoud);
    kolom->addStretch(1);

    // The signal activated comes only from a choice by the user, not from setCurrentIndex, so a
    // refill of the box cannot switch the academy. The id is read from the item's data, since the
    // visible name is shortened.
    connect(m_academie, &QComboBox::activated, model,
            [this, model](int plaats) { model->zetAcademieId(m_academie->itemData(plaats).toString()); });
    connect(model, &RoostermailbladModel::gewijzigd, this, &Roostermailblad::planBijwerken);
    werkBij();
}

void Roostermailblad::begin() {
    m_model->begin();
}

// Runs after every change and must give the same result when repeated. Without an academy it
// returns early: the cards below are hidden then, and their old contents do not matter until an
// academy is chosen.
void Roostermailblad::werkBij() {
    if (QLabel* onder = m_kop->ondertitel())
        zetTekst(onder, m_model->ondertitel());
    bouwAcademies();
    const bool zonder = m_model->academieId().isEmpty();
    m_geenAcademie->setVisible(zonder);
    m_inhoud->setVisible(!zonder);
    if (zonder)
        return;
    zetBericht(m_model->bericht());
    bouwNaar();
    bouwDeur();
}

void Roostermailblad::bouwAcademies() {
    m_academiesectie->setVisible(m_model->toontAcademiekeuze());
    // Clearing and filling move the current index: the first item added to an empty box becomes
    // current. The blocker keeps those steps silent. With academies A and B and B chosen, the
    // index goes from -1 to 0 while filling and to 1 at the end.
    const QSignalBlocker stil(m_academie);
    m_academie->clear();
    for (const Academie& academie : m_model->administratie().academies())
        m_academie->addItem(ingekort(academie.naam), academie.id);
    // An id that is not in the list gives -1, which leaves the box without a choice.
    m_academie->setCurrentIndex(m_academie->findData(m_model->academieId()));
}

// Works in two stages. The rows are built from the pupils only when these differ from the last
// ones, and the ticks are then laid over the rows every time. After one tick among 300 pupils the
// comparison finds them equal, so no row is built again and only the aan flags are renewed.
void Roostermailblad::bouwNaar() {
    RoostermailbladModel* model = m_model;
    const QList<Roosterdeelnemer> deelnemers = model->deelnemers();
    m_geenLeerlingen->setVisible(deelnemers.isEmpty());
    m_lijst->setVisible(!deelnemers.isEmpty());
    m_telregel->setVisible(!deelnemers.isEmpty());
    if (deelnemers != m_rijenVan) {
        // Other pupils, or what the store holds of them changed: their rows are made anew.
        m_rijenVan = deelnemers;
        m_rijen.clear();
        m_rijen.reserve(deelnemers.size());
        for (const Roosterdeelnemer& deelnemer : deelnemers) {
            Keuzerij rij;
            rij.id = deelnemer.id;
            rij.naam = deelnemer.naam;
            rij.onder = deelnemer.momenttekst();
            if (!deelnemer.heeftLesmoment()) {
                rij.pil = u"nog geen lesmoment"_s;
                rij.pilkleur = Palet::oranje();
            }
            // Each box starts unticked here; the loop after this block sets its real state, for
            // new and kept rows alike.
            for (const Contactgegeven& contact : deelnemer.adressen)
                rij.vinkjes.append(
                    Keuzerij::Vinkje::van(contact.id, contact.weergavetekst(), false,
                                          deelnemer.naam + u", mailen naar "_s + contact.weergavetekst()));
            if (!deelnemer.heeftAdres())
                rij.noot = u"geen e-mailadres"_s;
            m_rijen.append(std::move(rij));
        }
    }
    // Goes through every row and not just the one clicked, because “Alles aan”, “Alles uit” and
    // “Terug naar de fiches” can change many ticks at once.
    for (Keuzerij& rij : m_rijen)
        for (Keuzerij::Vinkje& vinkje : rij.vinkjes)
            vinkje.aan = model->isGekozen(vinkje.id);
    m_lijst->zet(m_rijen);
    if (!deelnemers.isEmpty())
        zetTekst(m_telregel, model->telregel(), alineagrens);
}

// Called once, from the constructor. Texts that depend on the choices start out empty here and are
// filled by bouwDeur, which needs all these widgets to exist.
void Roostermailblad::bouwDeurkaart(QVBoxLayout* kolom) {
    RoostermailbladModel* model = m_model;
    m_voorbeeld = new Mailvoorbeeldvak(Mailvoorbeeldvak::Hoeken::recht, true);
    kolom->addWidget(m_voorbeeld);
    // Kept from one change to the next, and only set anew: a tick changes their texts, not them.
    auto* rij = new QHBoxLayout;
    rij->setSpacing(10);
    // A reason to wait changes both the wording of the button and its tooltip. It is read here,
    // when the card is made; bouwDeur only turns the button on or off.
    const std::optional<QString> wachtreden = model->administratie().wachtreden();
    m_verstuur = new Pilknop(Verzendwoorden::verstuurknop(wachtreden), u"paperplane"_s, {true, false, true});
    m_verstuur->setObjectName(u"verstuur"_s);
    m_verstuur->setToolTip(wachtreden
                               ? Verzendwoorden::verstuurhulp(u"met alle adressen in bcc"_s, wachtreden)
                               : u"Verstuurt één mail met alle adressen in bcc"_s);
    connect(m_verstuur, &QAbstractButton::clicked, model, [model] { model->verstuur(); });
    rij->addWidget(m_verstuur);
    // The stretch pushes the two copy buttons to the far side, away from the button that sends.
    rij->addStretch(1);
    rij->addSpacing(12);
    m_kopieerTekst = new Pilknop(QString(), {}, {true, false, false});
    m_kopieerTekst->setObjectName(u"kopieerTekst"_s);
    connect(m_kopieerTekst, &QAbstractButton::clicked, model, &RoostermailbladModel::kopieerTekst);
    rij->addWidget(m_kopieerTekst);
    m_kopieerAdressen = new Pilknop(QString(), {}, {true, false, false});
    m_kopieerAdressen->setObjectName(u"kopieerAdressen"_s);
    m_kopieerAdressen->setToolTip(u"Om ze zelf in het bcc-veld van je mailprogramma te plakken"_s);
    connect(m_kopieerAdressen, &QAbstractButton::clicked, model, &RoostermailbladModel::kopieerAdressen);
    rij->addWidget(m_kopieerAdressen);
    kolom->addLayout(rij);
    m_vinkAan = tekstlabel(RoostermailbladModel::vinkAan, Letters::vasteBreedte(Letters::Stijl::caption),
                           Palet::tertiair(), true);
    m_vinkAan->setObjectName(u"vinkAan"_s);
    kolom->addWidget(m_vinkAan);
    m_adresfout = tekstlabel({}, Letters::caption(), Palet::oranje(), true);
    m_adresfout->setObjectName(u"adresfout"_s);
    kolom->addWidget(m_adresfout);
    m_afzender = tekstlabel({}, Letters::caption(), Palet::tertiair(), true);
    m_afzender->setObjectName(u"afzender"_s);
    kolom->addWidget(m_afzender);
}

// Asks the model for the mail once and puts the outcome into the kept widgets. Whether the
// timetable has lines decides the preview: either the mail's text, or the notice that nobody is in
// it yet, in grey.
void Roostermailblad::bouwDeur() {
    RoostermailbladModel* model = m_model;
    const Roostermail mail = model->mail();
    const bool regels = mail.heeftRegels();
    m_voorbeeld->zetVol(regels);
    zetTekst(m_voorbeeld->onderwerp(), mail.onderwerp());
    // The whole timetable: a long one must not be cut off. Set only when it changed: a long text is
    // laid out anew at every setting.
    const QString tekst = regels ? mail.tekst() : RoostermailbladModel::niemandInRooster;
    // The comparison is with what the label holds, so the text must go in without a limit: a
    // shortened one would differ from the mail at every refresh and be laid out again each time.
    if (m_voorbeeld->tekst()->text() != tekst)
        zetTekst(m_voorbeeld->tekst(), tekst, std::numeric_limits<qsizetype>::max());
    m_verstuur->setEnabled(model->kanVersturen());
    using Kopie = RoostermailbladModel::Kopie;
    // The mark is an optional, and an empty one equals neither value, so before any copy both
    // buttons show their ordinary words. After copying the text only this one reads “Gekopieerd”.
    m_kopieerTekst->setText(model->gekopieerd() == Kopie::tekst ? u"Gekopieerd"_s : u"Kopieer de tekst"_s);
    m_kopieerTekst->setEnabled(model->kanTekstKopieren());
    m_kopieerAdressen->setText(model->gekopieerd() == Kopie::adressen ? u"Gekopieerd"_s
                                                                      : u"Kopieer de adressen"_s);
    m_kopieerAdressen->setEnabled(model->kanAdressenKopieren());
    // At most one of the two notices shows. With no address chosen the hint to tick one appears
    // and the model is not asked for a refusal; with at least one address the hint goes and a
    // refusal may take its place.
    const bool geenAdres = model->gekozenAdressen().isEmpty();
    m_vinkAan->setVisible(geenAdres);
    const std::optional<QString> fout = geenAdres ? std::nullopt : model->adresfout();
    m_adresfout->setVisible(fout.has_value());
    zetTekst(m_adresfout, fout.value_or(QString()), alineagrens);
    zetTekst(m_afzender, model->afzenderregel(), alineagrens);
}
