/*
 * Answers what the pupil's sheet shows by asking the store at each call, with the enrolment and
 * the lesson's date as the key. The enrolment is kept as a copy, refreshed when the store reports
 * a change; `gewijzigd` tells the view to read everything again. The earlier lesson's assignments
 * are the one thing written from here, through the state's `wijzig`.
 */
#include "Tarsendo/Lessen/Lesbladmodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"

using namespace Qt::StringLiterals;

// `klok` is kept by reference and must outlive the model; the enrolment and the calendar are taken
// over by value.
Lesbladmodel::Lesbladmodel(Lesbladstaat& staat, Inschrijving inschrijving, const Klok& klok,
                           Kalender kalender, QObject* ouder)
    : Lesbladbasismodel(staat, u"les"_s, std::move(kalender), ouder)
    , m_inschrijving(std::move(inschrijving))
    , m_klok(klok) {
    Administratie& administratie = staat.administratie();
    // The enrolment is shown as the store holds it now: its hours and grade may change meanwhile.
    connect(&administratie, &Administratie::inschrijvingenGewijzigd, this, [this] {
        if (!heeftStaat())
            return;
        // An enrolment the store no longer holds leaves the last copy in place, so the sheet keeps
        // something to show; the signal goes out either way.
        if (std::optional<Inschrijving> nu = this->administratie().inschrijvingMetId(m_inschrijving.id))
            m_inschrijving = std::move(*nu);
        emit gewijzigd();
    });
    // The hours and the parents' choices on the portal change the date line and the bar.
    for (auto sein : {&Administratie::lesurenGewijzigd, &Administratie::ouderkeuzesGewijzigd})
        connect(&administratie, sein, this, &Lesbladmodel::gewijzigd);
}

Lesbladmodel::Lesbladmodel(Lesbladstaat& staat, Inschrijving inschrijving, QObject* ouder)
    : Lesbladmodel(staat, std::move(inschrijving), Klok::systeem(), Kalender::vanHetSysteem(), ouder) {}

// Pupil header.

std::optional<Leerling> Lesbladmodel::leerling() const {
    return administratie().leerlingMetId(m_inschrijving.leerlingId);
}

QString Lesbladmodel::naam() const {
    const std::optional<Leerling> l = leerling();
    return l ? l->volledigeNaam() : u"\u2014"_s;
}

QString Lesbladmodel::datumregel() const {
    return Lesdagen::lesdagtitel(administratie(), m_inschrijving, datum(), kalender());
}

QString Lesbladmodel::instrumentEnLeerjaar() const {
    return Lesdagen::instrumentEnLeerjaar(m_inschrijving);
}

bool Lesbladmodel::jarig() const {
    const std::optional<Leerling> l = leerling();
    return l && l->isJarigOp(datum(), kalender());
}

QString Lesbladmodel::jarigtekst() const {
    const std::optional<Leerling> l = leerling();
    if (!l || !l->isJarigOp(datum(), kalender()))
        return {};
    // The clock goes along because the wording differs for a birthday that is today and one on
    // another lesson day.
    return l->verjaardagstekst(datum(), kalender(), m_klok);
}

QStringList Lesbladmodel::kenmerken() const {
    QStringList namen;
    if (const std::optional<Leerling> l = leerling())
        for (const Kenmerk& kenmerk : l->kenmerkenOp(datum()))
            namen.append(kenmerk.naam);
    return namen;
}

// Navigation.

std::optional<QDateTime> Lesbladmodel::vorigeLesdatum() const {
    return administratie().vorigeLesdatumVanInschrijving(m_inschrijving, datum(), kalender());
}

std::optional<QDateTime> Lesbladmodel::volgendeLesdatum() const {
    return administratie().volgendeLesdatumVanInschrijving(m_inschrijving, datum(), kalender());
}

QString Lesbladmodel::vorigeLeshulp() const {
    return leshulp(vorigeLesdatum(), u"Het schooljaar begint hier"_s);
}

QString Lesbladmodel::volgendeLeshulp() const {
    return leshulp(volgendeLesdatum(), u"Het schooljaar houdt hier op"_s);
}

// Reminder and previous assignments.

std::optional<Les> Lesbladmodel::vorigeLes() const {
    return administratie().vorigeLesVanInschrijving(m_inschrijving.id, datum(), kalender());
}

std::optional<Les> Lesbladmodel::vorigeLesMetOpdrachten() const {
    return administratie().vorigeLesMetOpdrachten(m_inschrijving.id, datum(), kalender());
}

// The earlier lesson with assignments need not be the one whose reminder the banner shows: if last
// week's lesson had a reminder but no assignments, the button stands in the banner and takes those
// of an older lesson.
bool Lesbladmodel::opdrachtenknopInBanner() const {
    return toontHerinnering() && vorigeLesMetOpdrachten().has_value();
}

bool Lesbladmodel::opdrachtenknopBijVeld() const {
    return !toontHerinnering() && vorigeLesMetOpdrachten().has_value();
}

QString Lesbladmodel::opdrachtenknopKort() const {
    const std::optional<Les> vorige = vorigeLesMetOpdrachten();
    return vorige ? u"Van "_s + datumtekst(vorige->datum, u"d MMM") : QString();
}

// Tried out on a copy, so what taking over does stays defined in `Les` alone; just the assignments
// are compared. Without an earlier lesson there is nothing to take, which counts as done.
bool Lesbladmodel::alOvergenomen() const {
    const std::optional<Les> vorige = vorigeLesMetOpdrachten();
    if (!vorige)
        return true;
    Les kopie = les();
    kopie.neemOpdrachtenOver(*vorige);
    return kopie.opdrachten == les().opdrachten;
}

void Lesbladmodel::neemOpdrachtenOver() {
    const std::optional<Les> vorige = vorigeLesMetOpdrachten();
    // The check avoids an edit that would leave the assignments as they are. The lambda carries
    // its own copy of the earlier lesson.
    if (vorige && !alOvergenomen())
        staat().wijzig([vorige = *vorige](Les& les) { les.neemOpdrachtenOver(vorige); });
}

QString Lesbladmodel::opdrachtenaanzet() const {
    const std::optional<Leerling> l = leerling();
    const QString wie = l && !l->voornaam.isEmpty() ? l->voornaam : u"de leerling"_s;
    return u"Wat oefent "_s + wie + u" tegen volgende week?"_s;
}

// Action bar.

bool Lesbladmodel::volgtOnline() const {
    // The optional goes on as it is, so the store is also asked when the enrolment has no known
    // pupil.
    return administratie().wilNiemandLesmail(leerling());
}
