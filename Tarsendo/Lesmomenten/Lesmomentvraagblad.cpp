/*
 * A window-modal sheet that mails pupils the question which lesson moments suit them. The
 * constructor builds the fixed cards once. From then on the fields and buttons write to the model,
 * whose change signal plans one queued werkBij() that reads the outcome back into labels, rows and
 * buttons. Parts that are costly or disturbing to rebuild first compare a key, or the list of
 * pupils, with what they last showed. The model is started at the first show and told to stop in
 * done(), which accepting and rejecting both pass through.
 */
#include "Tarsendo/Lesmomenten/Lesmomentvraagblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Kalender.h"
#include "Tarsendo/Leerlingen/Lesmomentbladen.h"
#include "Tarsendo/Lesmail/Mailvoorbeeldknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Keuzerijlijst.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Lagen.h"
#include "Tarsendo/Onderdelen/Lesmomentbadge.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Planner/Roosteroverneming.h"
#include "Tarsendo/Venster/Platform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QVBoxLayout* kolomlagen(int tussenruimte) {
    auto* lagen = new QVBoxLayout;
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(tussenruimte);
    return lagen;
}

QColor kleurVan(LesmomentvraagbladModel::Statuslabel::Kleur kleur) {
    using K = LesmomentvraagbladModel::Statuslabel::Kleur;
    // There is no default branch, so a compiler can warn when a colour is added to the enum and
    // forgotten here. The grey return after the switch serves secundair and any value outside the
    // enum.
    switch (kleur) {
    case K::blauw:
        return Palet::systeemaccent();
    case K::oranje:
        return Palet::oranje();
    case K::groen:
        return Palet::groen();
    case K::secundair:
        break;
    }
    return Palet::secundair();
}

// A symbol before a wrapping text, both in the text's colour.
QWidget* symboolregel(const QString& symbool, const QString& tekst, const QFont& letters,
                      const QColor& kleur) {
    auto* regel = new QWidget;
    auto* lagen = new QHBoxLayout(regel);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(6);
    auto* teken = new QLabel;
    // The symbol takes its size from the ascent of the text's font, so the two keep their
    // proportion in whatever letters the caller passes.
    const int maat = QFontMetrics(letters).ascent();
    teken->setPixmap(Iconen::beeld(symbool, kleur, maat, regel->devicePixelRatioF()));
    // Held at the top, so the symbol stays beside the first line when the text wraps over several.
    lagen->addWidget(teken, 0, Qt::AlignTop);
    QLabel* label = tekstlabel(tekst, letters, kleur, true);
    label->setObjectName(u"tekst"_s);
    lagen->addWidget(label, 1);
    return regel;
}

} // namespace

Lesmomentvraagblad::Lesmomentvraagblad(Administratie& administratie, std::optional<QSet<QString>> alleen,
                                       std::optional<Schooljaar> startjaar, QWidget* ouder)
    : QDialog(ouder) {
    setObjectName(u"lesmomentvraagblad"_s);
    setWindowTitle(LesmomentvraagbladModel::naam);
    setWindowModality(Qt::WindowModal);
    // Made before any card, since the heading, the date field and the buttons below read it or
    // connect to it. The callback lets it close the sheet as accepted without knowing the dialog.
    m_model = new LesmomentvraagbladModel(
        administratie, std::move(alleen), startjaar, [this] { accept(); }, this);
    const int hoogste = dak(Platform::beschikbareBladhoogte());
    setFixedWidth(680);
    Platform::vastHoogtebereik(this, 520, hoogste);
    // Opens at the full height that dak() allows, while the width stays fixed at 680.
    resize(680, hoogste);
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    m_kop = new Bladkop(LesmomentvraagbladModel::naam, m_model->ondertitel());
    lagen->addWidget(Sluitkruis::metKop(m_kop, [this] { reject(); }));

    QScrollArea* schuif = rolvlak(Qt::ScrollBarAlwaysOn);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

    // Each call adds its card to the column at once, so the order of the calls below is the order
    // on the sheet. `rechts` is an optional widget handed to the card's heading.
    auto kaart = [kolom](const QString& naam, const QString& titel, const QString& symbool,
                         QWidget* rechts = nullptr) {
        Blokkaart* k = Blokkaart::metKolom(8);
        k->setObjectName(naam);
        k->kolom()->addWidget(new Kaartkop(titel, symbool, rechts));
        kolom->addWidget(k);
        return k;
    };

    Blokkaart* school = kaart(u"school"_s, u"School en schooljaar"_s, u"building.2"_s);
    // A column of its own inside the card: bouwSchool() empties it without touching the heading
    // above. m_aanbod is set up in the same way.
    m_school = kolomlagen(0);
    school->kolom()->addLayout(m_school);

    // Made without kaart() because it has no heading. bouwMelding() fills it, and hides it when
    // there is nothing to report.
    Blokkaart* melding = Blokkaart::metKolom(8);
    melding->setObjectName(u"melding"_s);
    m_meldingkaart = melding;
    m_melding = melding->kolom();
    kolom->addWidget(melding);

    Blokkaart* aanbod = kaart(u"aanbod"_s, u"Waaruit de leerling kiest"_s, u"calendar"_s);
    m_aanbodkaart = aanbod;
    m_aanbod = kolomlagen(8);
    aanbod->kolom()->addLayout(m_aanbod);

    Blokkaart* termijn = kaart(u"termijn"_s, u"Antwoorden kan tot en met"_s, u"hourglass"_s);
    m_termijnkaart = termijn;
    const Kalender kalender = belgischeKalender();
    // The field works with a moment and the model with a day. The start of the day in the Belgian
    // calendar goes in and dag() of that same calendar brings it back, so the round trip keeps the
    // day.
    m_uiterste = new Datumveld(kalender.beginVanDag(m_model->uiterste()), false);
    m_uiterste->setObjectName(u"uiterste"_s);
    auto* veld = new QWidget;
    auto* veldrij = new QHBoxLayout(veld);
    veldrij->setContentsMargins(0, 0, 0, 0);
    veldrij->addWidget(m_uiterste);
    veldrij->addStretch(1);
    termijn->kolom()->addWidget(new Formregel(u"Uiterste dag"_s, veld, false, true));
    termijn->kolom()->addWidget(
        tekstlabel(m_model->herinneringstekst(), Letters::caption(), Palet::tertiair(), true));

    Blokkaart* woord = kaart(u"woordje"_s, u"Een woordje erbij"_s, u"text.alignleft"_s);
    m_woordkaart = woord;
    m_bericht = new QPlainTextEdit;
    m_bericht->setObjectName(u"bericht"_s);
    m_bericht->setPlaceholderText(
        u"Wanneer de lessen beginnen, of iets wat de leerling moet weten — optioneel"_s);
    m_bericht->setFont(Letters::body());
    // Tab moves on to the next field and puts no tab in the message, so the sheet can be walked
    // through with the keyboard.
    m_bericht->setTabChangesFocus(true);
    const int regel = m_bericht->fontMetrics().lineSpacing();
    // Room for two to six lines plus 12: with a line spacing of 16 the field is between 44 and 108
    // high.
    m_bericht->setMinimumHeight(2 * regel + 12);
    m_bericht->setMaximumHeight(6 * regel + 12);
    woord->kolom()->addWidget(m_bericht);
    woord->kolom()->addWidget(tekstlabel(u"Komt onder de link, in elke mail hetzelfde."_s, Letters::caption(),
                                         Palet::tertiair(), true));

    auto* naarknoppen = new QWidget;
    auto* naarrij = new QHBoxLayout(naarknoppen);
    naarrij->setContentsMargins(0, 0, 0, 0);
    naarrij->setSpacing(8);
    // A local copy, so the lambdas below can capture the model by itself and not through the
    // sheet.
    LesmomentvraagbladModel* model = m_model;
    auto* standaard = new Pilknop(u"Wie nog niets heeft"_s, {}, {.gevuld = true});
    standaard->setObjectName(u"wieNogNietsHeeft"_s);
    standaard->setToolTip(
        u"Vinkt aan wie nog geen lesmomenten heeft en nog niet gevraagd is, met de adressen "
        u"die op de fiche bij “mailen” aanstaan"_s);
    connect(standaard, &QAbstractButton::clicked, model, &LesmomentvraagbladModel::kiesStandaard);
    auto* uit = new Pilknop(u"Alles uit"_s, {}, {.gevuld = true});
    uit->setObjectName(u"allesUit"_s);
    connect(uit, &QAbstractButton::clicked, model, &LesmomentvraagbladModel::allesUit);
    naarrij->addWidget(standaard);
    naarrij->addWidget(uit);
    Blokkaart* naar = kaart(u"naarWie"_s, u"Naar wie"_s, u"person.2"_s, naarknoppen);
    m_naarkaart = naar;
    // Creates the widgets empty; bouwNaar() fills them on each refresh. bouwDeurkaart() and
    // bouwDeur() divide the work likewise.
    bouwNaarkaart(naar->kolom());

    // Kept as a member so that bouwDeur() can hide the button in the heading while there is no
    // example mail.
    m_deurkop = new QWidget;
    auto* deurkoprij = new QHBoxLayout(m_deurkop);
    deurkoprij->setContentsMargins(0, 0, 0, 0);
    // Handed a function and not a finished mail, so the example can be asked for after the model
    // has changed.
    deurkoprij->addWidget(new Mailvoorbeeldknop([model] { return model->mailvoorbeeld(); }));
    Blokkaart* deur = kaart(u"deur"_s, u"Zo gaat ze de deur uit"_s, u"envelope"_s, m_deurkop);
    m_deurkaart = deur;
    bouwDeurkaart(deur->kolom());

    m_fout = tekstlabel({}, Letters::callout(), Palet::rood(), true);
    m_fout->setObjectName(u"fout"_s);
    kolom->addWidget(m_fout);
    // Takes up the height left over, so the cards stay at the top when some of them are hidden.
    kolom->addStretch(1);
    schuif->setWidget(inhoud);
    lagen->addWidget(schuif, 1);

    // Return sends when it can; in the message it starts a new line.
    for (int toets : {Qt::Key_Return, Qt::Key_Enter}) {
        // Return and the Enter of the number pad are different keys in Qt, hence one shortcut for
        // each.
        auto* sneltoets = new QShortcut(QKeySequence(toets), this);
        sneltoets->setContext(Qt::WidgetWithChildrenShortcut);
        connect(sneltoets, &QShortcut::activated, this, [this] {
            // A key taken by a shortcut does not reach the text field, so here the line break is
            // put in by hand.
            if (m_bericht->hasFocus()) {
                m_bericht->insertPlainText(u"\n"_s);
                return;
            }
            // While the form is hidden bouwDeur() does not run, and the button may still be
            // enabled from an earlier pass; the visibility test stops Return from sending then.
            // Going through click() gives the key the same queued route as the mouse.
            if (m_verstuur->isEnabled() && m_verstuur->isVisibleTo(this))
                m_verstuur->click();
        });
    }

    connect(m_uiterste, &Datumveld::waardeGewijzigd, model,
            [model](const QDateTime& waarde) { model->zetUiterste(belgischeKalender().dag(waarde)); });
    connect(m_bericht, &QPlainTextEdit::textChanged, model,
            [this, model] { model->zetBericht(m_bericht->toPlainText()); });
    connect(model, &LesmomentvraagbladModel::gewijzigd, this, &Lesmomentvraagblad::planBijwerken);
    // The first fill runs directly and is not queued, so the sheet has its contents before it is
    // shown.
    werkBij();
}

int Lesmomentvraagblad::dak(std::optional<int> beschikbaar) {
    // Without a known screen height the cap is 700. Otherwise it is held within bounds: 1000
    // available gives 820, 600 stays 600 and 300 gives 360.
    return std::clamp(beschikbaar.value_or(700), 360, 820);
}

void Lesmomentvraagblad::showEvent(QShowEvent* gebeurtenis) {
    QDialog::showEvent(gebeurtenis);
    // A dialog gets a show event each time it reappears, but the model is to be started once.
    if (m_getoond)
        return;
    m_getoond = true;
    m_model->toon();
}

void Lesmomentvraagblad::done(int uitkomst) {
    // The answer sheet goes first, because the handler on its finished signal still writes to the
    // model. QDialog::done() comes last, as it hides the sheet and reports the result.
    if (m_antwoordblad)
        m_antwoordblad->close();
    m_model->gaWeg();
    QDialog::done(uitkomst);
}

// A tick changes the model from inside the checkbox's own signal: the rows follow afterwards.
void Lesmomentvraagblad::planBijwerken() {
    // Joins a burst of changes into one pass: the flag stays up until werkBij() starts, so ten
    // signals in a row queue a single refresh.
    if (m_gepland)
        return;
    m_gepland = true;
    QMetaObject::invokeMethod(this, &Lesmomentvraagblad::werkBij, Qt::QueuedConnection);
}

void Lesmomentvraagblad::werkBij() {
    // Lowered before the work begins, so a change made during the refresh plans a new pass and is
    // not lost.
    m_gepland = false;
    const LesmomentvraagbladModel& m = *m_model;
    zetTekst(m_kop->ondertitel(), m.ondertitel());
    bouwSchool();
    bouwMelding();
    const bool formulier = m.toontFormulier();
    for (QWidget* kaart : {m_aanbodkaart, m_termijnkaart, m_woordkaart, m_naarkaart, m_deurkaart})
        kaart->setVisible(formulier);
    // Hidden cards are not kept up to date; they are filled in the same pass that shows them
    // again.
    if (formulier) {
        bouwAanbod();
        bouwNaar();
        bouwDeur();
    }
    const std::optional<QString>& fout = m.fout();
    m_fout->setVisible(fout.has_value());
    zetTekst(m_fout, fout.value_or(QString()), alineagrens);

    // The model holds the request to look at, and the sheet for it opens here. The second test
    // keeps further refreshes from opening another one on top while it is up.
    if (m.nakijken() && !m_antwoordblad) {
        QDialog* blad = Lesmomentbladen::antwoordblad(*m.administratie(), *m.nakijken(), this);
        m_antwoordblad = blad;
        QPointer<LesmomentvraagbladModel> model(m_model);
        connect(blad, &QDialog::finished, this, [this, blad, model] {
            // Both ends are reset: an empty m_antwoordblad lets the next request open a sheet, and
            // the emptied request in the model keeps the next refresh from opening this one again.
            // The comparison leaves the pointer alone if it already refers to another sheet.
            if (m_antwoordblad == blad)
                m_antwoordblad = nullptr;
            if (model)
                model->zetNakijken(std::nullopt);
        });
    }
}

void Lesmomentvraagblad::bouwSchool() {
    const LesmomentvraagbladModel& m = *m_model;
    const QList<Keuze> academies = m.academiekeuzes();
    const QList<Keuze> jaren = m.jaarkeuzes();
    // Built anew only when what it shows changed, so a menu being opened stays.
    QString vorm = m.academieId() + u'\t' + QString::number(m.schooljaar().startJaar) + u'\t' +
                   QString::number(m.laadtJaar()) + QString::number(m.bezig());
    // Names and values of the choices are part of the key too, so a renamed academy also leads to
    // a rebuild.
    for (const QList<Keuze>* keuzes : {&academies, &jaren})
        for (const Keuze& k : *keuzes)
            vorm += u'\t' + k.naam + u'=' + k.waarde.toString();
    // For academy "a1" and start year 2025, loading but not busy, the key begins with "a1", a tab,
    // "2025", a tab and "10". It contains tabs whatever the values are, so an emptied m_schoolvorm
    // cannot match and forces a rebuild.
    if (vorm == m_schoolvorm)
        return;
    m_schoolvorm = vorm;
    // The fields made below last until the next rebuild, so no member points to them.
    Lagen::leeg(m_school);

    LesmomentvraagbladModel* model = m_model;
    if (!academies.isEmpty()) {
        auto* academie = new Kiesveld(u"Academie"_s, academies, m.academieId(), false, false, true);
        academie->setObjectName(u"academie"_s);
        connect(academie, &Kiesveld::gekozen, model,
                [model](const QVariant& waarde) { model->zetAcademieId(waarde.toString()); });
        m_school->addWidget(academie);
    }
    auto* jaarveld = new QWidget;
    auto* jaarrij = new QHBoxLayout(jaarveld);
    jaarrij->setContentsMargins(0, 0, 0, 0);
    jaarrij->setSpacing(8);
    auto* segmenten = new Pilsegmenten(QVariant::fromValue(m.schooljaar().startJaar), jaren);
    segmenten->setObjectName(u"schooljaar"_s);
    segmenten->setToolTip(u"Voor welk schooljaar je de leerlingen de lesmomenten vraagt"_s);
    // Locked while a year is loading or the model is busy, so a second switch cannot be started
    // from here in the meantime. Both flags are in the key, so the lock follows them.
    segmenten->setEnabled(!m.laadtJaar() && !m.bezig());
    connect(segmenten, &Pilsegmenten::selectieGekozen, this, [this, model](const QVariant& waarde) {
        // Shown again from the model, also when it keeps the year.
        m_schoolvorm.clear();
        // The switch waits until the segments have finished their own signal. It is posted ahead
        // of the refresh planned below, so a refresh planned here reads the year the model has
        // settled on.
        QMetaObject::invokeMethod(
            model, [model, jaar = waarde.toLongLong()] { model->wisselJaar(Schooljaar{jaar}); },
            Qt::QueuedConnection);
        planBijwerken();
    });
    jaarrij->addWidget(segmenten);
    if (m.laadtJaar()) {
        auto* wiel = new Draaiwiel;
        wiel->setObjectName(u"laadtJaar"_s);
        jaarrij->addWidget(wiel);
    }
    jaarrij->addStretch(1);
    m_school->addWidget(new Formregel(u"Schooljaar"_s, jaarveld, false, academies.isEmpty()));
}

void Lesmomentvraagblad::bouwMelding() {
    const LesmomentvraagbladModel& m = *m_model;
    QString vorm;
    // Two things can be reported: no academy chosen, or an academy without hours. An empty key
    // means neither applies.
    if (m.academieId().isEmpty())
        vorm = u"geen academie"_s;
    else if (m.roosteruren().isEmpty())
        vorm = u"geen uren\t"_s + m.academieId() + u'\t' + m.geenUrenTekst();
    // Comes before the comparison on purpose: if the key is empty on the first pass and equals a
    // still empty m_meldingvorm, the method returns early, and the card must be hidden all the
    // same.
    m_meldingkaart->setVisible(!vorm.isEmpty());
    // The take-over card keeps its own state (a check or a copy running): it is built when it first shows.
    if (vorm == m_meldingvorm)
        return;
    m_meldingvorm = vorm;
    Lagen::leeg(m_melding);
    if (vorm.isEmpty())
        return;
    if (m.academieId().isEmpty()) {
        QLabel* tekst =
            tekstlabel(LesmomentvraagbladModel::geenAcademie, Letters::callout(), Palet::tertiair(), true);
        tekst->setObjectName(u"geenAcademie"_s);
        m_melding->addWidget(tekst);
        return;
    }
    // Guarded, so a callback that arrives after the model has gone does nothing.
    QPointer<LesmomentvraagbladModel> model(m_model);
    auto* overneming = new Roosteroverneming(
        *m.administratie(), m.schooljaar(), m.geenUrenTekst(), std::nullopt, [] {},
        [model] {
            if (model)
                model->kiesStandaard();
        });
    overneming->setObjectName(u"geenUren"_s);
    m_melding->addWidget(overneming);
}

void Lesmomentvraagblad::bouwAanbod() {
    const LesmomentvraagbladModel& m = *m_model;
    const QStringList blokken = m.aanbodblokken();
    const QString tekst = m.aanbodtekst();
    const std::optional<QString> groep = m.groepsvakregel();
    // Built anew only when what it shows changed: not for a tick.
    const QString vorm = blokken.join(u'\n') + u'\t' + tekst + u'\t' + groep.value_or(u"-"_s);
    // A missing group line enters the key as "-", which sets it apart from a line that is present
    // but empty.
    if (vorm == m_aanbodvorm)
        return;
    m_aanbodvorm = vorm;
    Lagen::leeg(m_aanbod);
    auto* badges = new QWidget;
    badges->setObjectName(u"badges"_s);
    auto* stroom = new Stroom(5, badges);
    for (const QString& blok : blokken)
        stroom->addWidget(new Lesmomentbadge(blok, Lesmomentbadge::Stand::kan));
    m_aanbod->addWidget(badges);
    QLabel* uitleg = tekstlabel(tekst, Letters::caption(), Palet::tertiair(), true);
    uitleg->setObjectName(u"aanbodtekst"_s);
    m_aanbod->addWidget(uitleg);
    if (groep) {
        QWidget* regel = symboolregel(u"person.3"_s, *groep, Letters::caption(), Palet::secundair());
        regel->setObjectName(u"groepsvakken"_s);
        m_aanbod->addWidget(regel);
    }
}

void Lesmomentvraagblad::bouwNaarkaart(QVBoxLayout* kolom) {
    LesmomentvraagbladModel* model = m_model;
    m_alleenregel = new QWidget;
    auto* regel = new QHBoxLayout(m_alleenregel);
    regel->setContentsMargins(0, 0, 0, 0);
    regel->setSpacing(8);
    m_alleentekst = tekstlabel({}, Letters::callout(), Palet::secundair());
    m_alleentekst->setObjectName(u"alleen"_s);
    regel->addWidget(m_alleentekst, 0, Qt::AlignBaseline);
    auto* iedereen = new QPushButton(u"Toon iedereen"_s);
    iedereen->setObjectName(u"toonIedereen"_s);
    iedereen->setFlat(true);
    iedereen->setFont(Letters::callout());
    iedereen->setCursor(Qt::PointingHandCursor);
    connect(iedereen, &QAbstractButton::clicked, model, [model] {
        // The button sits in the row that may disappear once everyone is shown, so the model
        // changes after the click has been dealt with.
        QMetaObject::invokeMethod(model, &LesmomentvraagbladModel::toonIedereen, Qt::QueuedConnection);
    });
    regel->addWidget(iedereen, 0, Qt::AlignBaseline);
    regel->addStretch(1);
    kolom->addWidget(m_alleenregel);

    m_leeglijst = tekstlabel({}, Letters::callout(), Palet::tertiair(), true);
    m_leeglijst->setObjectName(u"leeg"_s);
    m_leeglijst->setContentsMargins(0, 4, 0, 4);
    kolom->addWidget(m_leeglijst);

    // One row per pupil, however many the academy has; the list scrolls within the column.
    m_lijst = new Keuzerijlijst(Keuzerijlijst::Soort::tabel);
    m_lijst->setObjectName(u"ontvangers"_s);
    m_lijst->setFocusPolicy(Qt::StrongFocus);
    m_lijst->zetHoogstens(lijsthoogte);
    Palet::legVlak(m_lijst->viewport(), Palet::kaartvlak());
    // Ticks are kept per contact and not per pupil, so the pupil's id in the first argument goes
    // unused.
    connect(
        m_lijst, &Keuzerijlijst::omgezet, model,
        [model](const QString&, const QString& contactId, bool aan) { model->zetGekozen(contactId, aan); });
    // The signal brings just the pupil's id, so the request is looked up in the model at the
    // moment of the click. A pupil without a request is passed over.
    connect(m_lijst, &Keuzerijlijst::knopGeklikt, model, [model](const QString& leerlingId) {
        for (const Lesmomentvraagdeelnemer& deelnemer : model->deelnemers())
            if (deelnemer.id == leerlingId && deelnemer.vraag)
                model->zetNakijken(*deelnemer.vraag);
    });
    // Widened into the card's margin, as the rows of a simple list are.
    auto* rand = new QHBoxLayout;
    rand->setContentsMargins(-11, 0, -11, 0);
    rand->addWidget(m_lijst);
    kolom->addLayout(rand);

    m_samenvatting = tekstlabel({}, Letters::vasteBreedte(Letters::Stijl::caption), Palet::tertiair(), true);
    m_samenvatting->setObjectName(u"samenvatting"_s);
    kolom->addWidget(m_samenvatting);
}

Keuzerij Lesmomentvraagblad::rij(const Lesmomentvraagdeelnemer& deelnemer) const {
    const LesmomentvraagbladModel& m = *m_model;
    Keuzerij rij;
    rij.id = deelnemer.id;
    rij.naam = deelnemer.naam;
    rij.onder = m.ondertitel(deelnemer);
    if (const std::optional<LesmomentvraagbladModel::Statuslabel> label = m.statuslabel(deelnemer)) {
        rij.pil = label->tekst;
        rij.pilkleur = kleurVan(label->kleur);
    }
    using R = LesmomentvraagbladModel::Rechts;
    // The right side of a row holds one thing at a time: a button, a note, ticks or nothing. The
    // model decides which, and the other fields keep their empty defaults.
    switch (m.rechts(deelnemer)) {
    case R::nakijken:
        rij.knop = u"Nakijken…"_s;
        break;
    case R::niets:
        break;
    case R::geenAdres:
        rij.noot = u"geen e-mailadres"_s;
        break;
    case R::adressen:
        // One tick per address: a pupil with two addresses gets two, each on or off according to
        // whether its contact id is among the chosen ones.
        for (const Contactgegeven& contact : deelnemer.adressen)
            rij.vinkjes.append(
                Keuzerij::Vinkje::van(contact.id, contact.weergavetekst(), m.gekozen().contains(contact.id),
                                      deelnemer.naam + u", vragen aan "_s + contact.weergavetekst()));
        break;
    }
    return rij;
}

void Lesmomentvraagblad::bouwNaar() {
    const LesmomentvraagbladModel& m = *m_model;
    const std::optional<QString> alleen = m.alleenregel();
    m_alleenregel->setVisible(alleen.has_value());
    if (alleen)
        zetTekst(m_alleentekst, *alleen);
    const QList<Lesmomentvraagdeelnemer> deelnemers = m.deelnemers();
    m_leeglijst->setVisible(deelnemers.isEmpty());
    m_lijst->setVisible(!deelnemers.isEmpty());
    m_samenvatting->setVisible(!deelnemers.isEmpty());
    if (deelnemers.isEmpty()) {
        zetTekst(m_leeglijst, m.leeglijsttekst(), alineagrens);
        // The remembered pupils are cleared along with the rows, so when pupils return the
        // comparison below sees a difference and makes their rows.
        m_rijenVan.clear();
        m_rijen.clear();
        m_lijst->zet({});
        return;
    }
    // Ticks live in the model's set of chosen contacts and not in this list, so ticking one of 200
    // pupils leaves it equal and takes the cheap branch, which just sets `aan` again.
    if (deelnemers != m_rijenVan) {
        // Other pupils or another state of their requests: their rows are made anew.
        m_rijenVan = deelnemers;
        m_rijen.clear();
        m_rijen.reserve(deelnemers.size());
        for (const Lesmomentvraagdeelnemer& deelnemer : deelnemers)
            m_rijen.append(rij(deelnemer));
    } else {
        // Only ticks changed.
        for (Keuzerij& r : m_rijen)
            for (Keuzerij::Vinkje& vinkje : r.vinkjes)
                vinkje.aan = m.gekozen().contains(vinkje.id);
    }
    m_lijst->zet(m_rijen);
    zetTekst(m_samenvatting, m.samenvatting(), alineagrens);
}

void Lesmomentvraagblad::bouwDeurkaart(QVBoxLayout* kolom) {
    LesmomentvraagbladModel* model = m_model;
    m_voorbeeld = new QWidget;
    m_voorbeeld->setObjectName(u"voorbeeld"_s);
    // A plain QWidget does not paint a background by itself; with this on, it fills itself with
    // the Window colour set below.
    m_voorbeeld->setAutoFillBackground(true);
    QPalette palet = m_voorbeeld->palette();
    palet.setColor(QPalette::Window, Palet::tweedevlak());
    m_voorbeeld->setPalette(palet);
    auto* vakkolom = new QVBoxLayout(m_voorbeeld);
    vakkolom->setContentsMargins(12, 10, 12, 10);
    vakkolom->setSpacing(6);
    m_onderwerp = tekstlabel({}, Letters::callout(QFont::Medium), Palet::primair(), true);
    m_onderwerp->setObjectName(u"onderwerp"_s);
    vakkolom->addWidget(m_onderwerp);
    vakkolom->addWidget(new Balklijn);
    m_mailtekst = tekstlabel({}, Letters::vasteBreedte(Letters::Stijl::caption), Palet::primair(), true);
    m_mailtekst->setObjectName(u"mailtekst"_s);
    // Lets the reader select and copy from the example, which a label does not allow by default.
    m_mailtekst->setTextInteractionFlags(Qt::TextSelectableByMouse);
    vakkolom->addWidget(m_mailtekst);
    kolom->addWidget(m_voorbeeld);
    m_mailnoot = tekstlabel({}, Letters::caption(), Palet::tertiair(), true);
    m_mailnoot->setObjectName(u"mailnoot"_s);
    kolom->addWidget(m_mailnoot);

    // Kept from one change to the next, and only set anew: a tick changes their texts, not them.
    auto* rij = new QHBoxLayout;
    rij->setSpacing(10);
    // Starts without text; bouwDeur() gives it the model's title on the first refresh that shows
    // the form.
    m_verstuur = new Pilknop(QString(), u"paperplane"_s, {.gevuld = true, .sterkeRand = true});
    m_verstuur->setObjectName(u"verstuur"_s);
    // Not from inside the click: sending closes the sheet.
    connect(m_verstuur, &QAbstractButton::clicked, model, [model] {
        QMetaObject::invokeMethod(model, &LesmomentvraagbladModel::verstuur, Qt::QueuedConnection);
    });
    rij->addWidget(m_verstuur);
    m_bezig = new Draaiwiel;
    rij->addWidget(m_bezig);
    rij->addStretch(1);
    kolom->addLayout(rij);
    m_datumfout = tekstlabel({}, Letters::caption(), Palet::oranje(), true);
    m_datumfout->setObjectName(u"datumfout"_s);
    kolom->addWidget(m_datumfout);
    m_adresfout = tekstlabel({}, Letters::caption(), Palet::oranje(), true);
    m_adresfout->setObjectName(u"adresfout"_s);
    kolom->addWidget(m_adresfout);
    m_afzender = tekstlabel({}, Letters::caption(), Palet::tertiair(), true);
    m_afzender->setObjectName(u"afzender"_s);
    kolom->addWidget(m_afzender);
}

void Lesmomentvraagblad::bouwDeur() {
    const LesmomentvraagbladModel& m = *m_model;
    // Without an example mail the heading's button, the preview and its note disappear together,
    // while the send button and the lines under it are still brought up to date.
    const std::optional<Lesmomentvraagmail> mail = m.voorbeeldmail();
    m_deurkop->setVisible(mail.has_value());
    m_voorbeeld->setVisible(mail.has_value());
    m_mailnoot->setVisible(mail.has_value());
    if (mail) {
        zetTekst(m_onderwerp, mail->onderwerp(), alineagrens);
        zetTekst(m_mailtekst, mail->tekst(), alineagrens);
        zetTekst(m_mailnoot, m.mailnoot(), alineagrens);
    }
    // Set on a real change, so a tick that leaves the title as it is causes no new layout.
    // updateGeometry() tells the row that the button may need another width.
    if (m_verstuur->text() != m.knoptitel()) {
        m_verstuur->setText(m.knoptitel());
        m_verstuur->updateGeometry();
    }
    // This governs Return as well, since the shortcut in the constructor tests isEnabled().
    m_verstuur->setEnabled(m.kanVersturen());
    m_bezig->setVisible(m.bezig());
    // An empty text counts as none, so no blank line is left between the others. The label is set
    // even when hidden, which clears a message that no longer applies.
    const auto regel = [](QLabel* label, const std::optional<QString>& tekst) {
        label->setVisible(tekst.has_value() && !tekst->isEmpty());
        zetTekst(label, tekst.value_or(QString()), alineagrens);
    };
    regel(m_datumfout, m.datumfout());
    regel(m_adresfout, m.adresfout());
    regel(m_afzender, m.afzenderregel());
}
