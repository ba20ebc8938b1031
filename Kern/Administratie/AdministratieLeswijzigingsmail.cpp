/*
 * Lists the lesson changes to announce, undoes them and mails the people concerned. Cancelled
 * lessons are grouped into one row per occurrence and cancellation, and the row keeps the lesson
 * keys so that it can be undone later. A per-day index, built on first use, answers whether there
 * is any change without making the rows. For the mail, pupils and addresses are first gathered
 * from the moments; the sending then runs as a coroutine that reports through a shared
 * Mailverzending.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Kern/Lessen/Leswijzigingen.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Reden = Les::Afgelasting::Reden;

// Everything comes in by value because the coroutine is suspended while the service answers;
// references to a caller's variables could be gone by then.
QCoro::Task<Mailverzending::Afloop> verstuurWijzigingen(std::shared_ptr<Deeldienst> delen,
                                                        QList<Deeldienst::Moment> momenten, QString bericht,
                                                        bool doorgaan, QString omschrijving, QString naar,
                                                        std::shared_ptr<Mailverzending> verzending) {
    QCoro::Task<Verzendantwoord> taak =
        delen->stuurLeswijzigingen(std::move(momenten), std::move(bericht), doorgaan, std::move(omschrijving),
                                   Mailverzending::melder(verzending));
    // This send's own answer: another send may have changed the service's last state meanwhile.
    const Verzendantwoord antwoord = co_await std::move(taak);
    co_return Mailverzending::Afloop::van(antwoord, naar);
}

} // namespace

// The overview of changes ---------------------------------------------------------------------------

std::optional<Lesuur> Administratie::lesuurVanAfgelasteLes(const Les& les, const QDateTime& dag,
                                                           const Kalender& kalender) const {
    // A group lesson holds its hour in its own key, so no search is needed; the result is empty
    // when that hour no longer exists.
    if (const std::optional<QString> groepsuur = les.groepslesuurId())
        return lesuurMetId(*groepsuur);
    // The school year comes from the lesson's day, not from the year in view, so that lessons of
    // another year find their hour as well.
    const Schooljaar jaar{Schooljaar::startJaarVoor(dag, kalender)};
    const QDate datum = kalender.dag(dag);
    const Weekdag weekdag = Weekdagen::vanDatum(dag, kalender);
    for (const Lesuur& lesuur : lesuren()) {
        if (lesuur.schooljaar != jaar)
            continue;
        // A one-off hour must fall on this very date; a weekly one only needs the same weekday.
        if (lesuur.eenmaligOp ? kalender.dag(*lesuur.eenmaligOp) != datum : lesuur.weekdag != weekdag)
            continue;
        // The timetable alone is not enough, as several hours can share a weekday: the first one
        // that has this enrolment among its members that day is taken.
        const QList<Inschrijving> leden = inschrijvingenVanLesuur(lesuur.id, dag);
        if (std::any_of(leden.cbegin(), leden.cend(),
                        [&](const Inschrijving& i) { return i.id == les.inschrijvingId; }))
            return lesuur;
    }
    return std::nullopt;
}

QList<Leswijzigingregel> Administratie::leswijzigingen(const QDateTime& vanaf,
                                                       const Kalender& kalender) const {
    // Counted from the start of the day, so a change earlier today is still listed.
    const QDateTime eerste = kalender.beginVanDag(vanaf);
    QList<Leswijzigingregel> regels;
    // Holds positions in regels instead of pointers, because appending can move the rows in
    // memory.
    QHash<QString, qsizetype> perSleutel;
    for (const Les& les : lessen()) {
        // An ill pupil is no change to announce.
        if (!les.afgelast || les.afgelast->reden == Reden::leerlingZiek)
            continue;
        const QDateTime dag = kalender.beginVanDag(les.datum);
        if (dag < eerste)
            continue;
        // A lesson whose hour cannot be found is left out, since a row needs the hour for its time
        // and name.
        const std::optional<Lesuur> lesuur = lesuurVanAfgelasteLes(les, dag, kalender);
        if (!lesuur)
            continue;
        const Lesmoment moment{lesuur->id, dag, std::nullopt};
        // Three pupils of one hour with the same cancellation share a row. If one of them was
        // moved to a replacement hour, that id makes the key different and gives a second row.
        const QString sleutel = moment.id() + u'|' + les.afgelast->omschrijving() + u'|' +
                                les.afgelast->naarLesuurId.value_or(QString());
        if (const auto plek = perSleutel.constFind(sleutel); plek != perSleutel.cend()) {
            regels[*plek].sleutels.append(les.inschrijvingId);
            continue;
        }
        perSleutel.insert(sleutel, regels.size());
        regels.append(Leswijzigingregel{moment, *lesuur, *les.afgelast, {les.inschrijvingId}, {}});
    }
    // Names are filled in only now, when each row has all its keys.
    for (Leswijzigingregel& regel : regels) {
        if (regel.lesuur.vak) {
            regel.wie = naamVanGroepsuur(regel.lesuur);
            continue;
        }
        QStringList namen;
        for (const QString& sleutel : std::as_const(regel.sleutels)) {
            // A pupil who cannot be found adds no name, but the key stays in the row, so undoing
            // the row still covers that lesson.
            const std::optional<Inschrijving> inschrijving = inschrijvingMetId(sleutel);
            const std::optional<Leerling> leerling =
                inschrijving ? leerlingMetId(inschrijving->leerlingId) : std::nullopt;
            if (!leerling)
                continue;
            const QString naam = leerling->volledigeNaam();
            namen.append(naam.isEmpty() ? u"Naamloze leerling"_s : naam);
        }
        // Code-point order, so capitals come first and characters beyond the basic plane sort last.
        std::sort(namen.begin(), namen.end(),
                  [](const QString& a, const QString& b) { return a.toUcs4() < b.toUcs4(); });
        regel.wie = namen.join(u", "_s);
    }
    // By day and then by start time; rows that are equal in both keep the order in which their
    // lessons were found.
    std::stable_sort(regels.begin(), regels.end(),
                     [](const Leswijzigingregel& a, const Leswijzigingregel& b) {
                         if (a.moment.datum != b.moment.datum)
                             return a.moment.datum < b.moment.datum;
                         return a.lesuur.beginMinuut < b.lesuur.beginMinuut;
                     });
    return regels;
}

// The index holds positions in lessen(), so it is valid only while that list stays the same; code
// that changes the lessons must also empty m_afgelastePerDag. Days are those in Brussels.
const Administratie::AfgelastePerDag& Administratie::afgelastePerDag() const {
    if (!m_afgelastePerDag) {
        const Kalender brussel = belgischeKalender();
        AfgelastePerDag index;
        for (qsizetype i = 0; i < lessen().size(); ++i) {
            const Les& les = lessen()[i];
            if (les.afgelast && les.afgelast->reden != Reden::leerlingZiek)
                index[brussel.dag(les.datum)].append(i);
        }
        m_afgelastePerDag = std::move(index);
    }
    return *m_afgelastePerDag;
}

bool Administratie::heeftLeswijzigingen() const {
    const Kalender kalender = belgischeKalender();
    const QDateTime eerste = kalender.beginVanDag(m_klok.nu());
    const AfgelastePerDag& index = afgelastePerDag();
    // Starts at today, so past days are not visited, and stops at the first lesson that counts.
    for (auto dag = index.lowerBound(kalender.dag(eerste)); dag != index.cend(); ++dag) {
        for (const qsizetype i : *dag) {
            const Les& les = lessen()[i];
            const QDateTime lesdag = kalender.beginVanDag(les.datum);
            // The hour must be found here too, as in leswijzigingen; otherwise this could say yes
            // while the list is empty.
            if (lesdag >= eerste && lesuurVanAfgelasteLes(les, lesdag, kalender))
                return true;
        }
    }
    return false;
}

// Clears the cancellation for each key in the row, a move included, whereas schrijfAfgelasting
// leaves moves alone.
void Administratie::herstelLeswijziging(const Leswijzigingregel& regel) {
    for (const QString& sleutel : regel.sleutels) {
        Les les = Lesdagen::lesOpDatumOfNieuw(*this, sleutel, regel.moment.datum);
        les.afgelast.reset();
        bewaarLes(les);
    }
}

// Recipients and the mail ------------------------------------------------------------------------------

Administratie::Ontvangers Administratie::ontvangers(const QList<Lesmoment>& momenten,
                                                    std::optional<bool> doorgaan) const {
    // Pupils are kept as a set, so someone with several of the moments counts once. Two children
    // who share an address give one entry in perAdres with two pupils.
    QSet<QString> leerlingen;
    QHash<QString, QSet<QString>> perAdres;
    for (const Lesmoment& moment : momenten) {
        const std::optional<Lesuur> lesuur = lesuurMetId(moment.lesuurId);
        if (!lesuur)
            continue;
        for (const Inschrijving& inschrijving : inschrijvingenVanLesuur(lesuur->id, moment.datum)) {
            if (moment.inschrijvingId && inschrijving.id != *moment.inschrijvingId)
                continue;
            // A group lesson is cancelled under its group key, so asking by enrolment id would
            // miss it.
            const QString sleutel = lesuur->vak ? Les::groepsinschrijvingId(lesuur->id) : inschrijving.id;
            const bool gaatDoor = !afgelastingOpDatum(sleutel, moment.datum);
            // An empty doorgaan takes everyone, true only those whose lesson goes ahead, false
            // only those whose lesson is cancelled.
            if (doorgaan && *doorgaan != gaatDoor)
                continue;
            const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId);
            if (!leerling || !leerling->actief)
                continue;
            // Trimmed and in lower case, so an address written in two ways counts once.
            QSet<QString> adressen;
            for (const Contactgegeven& contact : leerling->mailontvangers())
                if (const QString adres = contact.waarde.trimmed().toLower(); !adres.isEmpty())
                    adressen.insert(adres);
            // Without a usable address the pupil is not counted either, so the number stands for
            // pupils who can be reached.
            if (adressen.isEmpty())
                continue;
            leerlingen.insert(leerling->id);
            for (const QString& adres : std::as_const(adressen))
                perAdres[adres].insert(leerling->id);
        }
    }
    // The number of pupils goes along separately: adding up the pupils per address would count one
    // with two addresses twice.
    return Ontvangers::vanAdressen(perAdres, leerlingen.size());
}

std::shared_ptr<Mailverzending> Administratie::stuurLeswijzigingen(const QList<Lesmoment>& momenten,
                                                                   const QString& bericht,
                                                                   const Ontvangers& ontvangers,
                                                                   bool doorgaan) {
    QList<Deeldienst::Moment> inhoud;
    for (const Lesmoment& moment : momenten) {
        // The date goes out in UTC: a day that starts at midnight in Brussels in summer is written
        // as 22:00 on the date before.
        Deeldienst::Moment stuk{{u"lesuurId"_s, moment.lesuurId},
                                {u"datum"_s, moment.datum.toUTC().toString(Qt::ISODate)}};
        // Left out altogether, not sent empty, when the moment is for the whole hour.
        if (moment.inschrijvingId)
            stuk.insert(u"inschrijvingId"_s, *moment.inschrijvingId);
        inhoud.append(stuk);
    }
    const QString naar = Leswijzigingen::leerlingentekst(ontvangers.leerlingen);
    const QString omschrijving =
        (doorgaan ? u"Les gaat toch door"_s : u"Lessen die niet doorgaan"_s) + u" — aan "_s + naar;
    // The lambda captures copies and not this object, so the send does not lean on the arguments
    // of this call. The message is trimmed once, on capture.
    return startMailverzending(
        leswijzigingenOnderwerp, 1,
        u"Open het opnieuw om het nog eens te proberen; wat je erbij schreef, moet je dan opnieuw intikken."_s,
        [delen = m_delen, inhoud, tekst = bericht.trimmed(), doorgaan, omschrijving,
         naar](std::shared_ptr<Mailverzending> verzending) {
            return verstuurWijzigingen(delen, inhoud, tekst, doorgaan, omschrijving, naar,
                                       std::move(verzending));
        });
}
