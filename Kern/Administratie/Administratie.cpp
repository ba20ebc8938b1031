/*
 * Sets up and tears down the store, announces changes to its lists, sends writes to the repository
 * in the background and answers lookups by id. Lookups build their index on first use; an index
 * holds positions in a list, so it is valid only until that list changes. An announcement goes
 * through kondig, which passes it on at once outside a round and queues it inside one. Closing the
 * outermost round first closes the repository's bundle and then works through the queue. A
 * background write keeps its own reference to the repository, and a refusal comes back through
 * wijzigingGeweigerd.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Administratie/Schrijfvolg.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Lijsten.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Basis/Wekker.h"

#include <algorithm>

#include <QDebug>
#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

Administratie::Administratie(std::shared_ptr<Bewaarplaats> bewaarplaats, std::optional<Leerkracht> gebruiker,
                             std::shared_ptr<Bestandsopslag> bestanden, std::shared_ptr<Deeldienst> delen,
                             std::shared_ptr<Delingsdienst> delingen,
                             std::shared_ptr<Lesmomentvraagdienst> vragen,
                             std::shared_ptr<Agendadienst> agendadienst, Doelenbron* doelenbron,
                             const Klok& klok, Voorkeuren& voorkeuren, Wekker& wekker, QObject* ouder)
    : QObject(ouder)
    , m_gebruiker(std::move(gebruiker))
    , m_bewaarplaats(std::move(bewaarplaats))
    , m_bestanden(std::move(bestanden))
    , m_delen(std::move(delen))
    , m_delingen(std::move(delingen))
    , m_vragen(std::move(vragen))
    , m_agendadienst(std::move(agendadienst))
    , m_doelenbron(doelenbron)
    , m_kortemeldingen(new Kortemeldingen(wekker, this))
    , m_klok(klok)
    , m_wekker(wekker)
    , m_voorkeuren(voorkeuren) {
    // Written to the member without a signal, since nothing can be connected to this object yet.
    m_schooljaar = lopendSchooljaar(m_klok.nu());
    connect(m_kortemeldingen, &Kortemeldingen::korteMeldingGewijzigd, this,
            &Administratie::korteMeldingGewijzigd);
}

// Delegates with a Geen variant for each of the four services, so their pointers are not null on
// this path either, and with the system's Wekker.
Administratie::Administratie(std::shared_ptr<Bewaarplaats> bewaarplaats, std::optional<Leerkracht> gebruiker,
                             std::shared_ptr<Bestandsopslag> bestanden, Doelenbron* doelenbron,
                             const Klok& klok, Voorkeuren& voorkeuren, QObject* ouder)
    : Administratie(std::move(bewaarplaats), std::move(gebruiker), std::move(bestanden),
                    std::make_shared<GeenDeeldienst>(), std::make_shared<GeenDelingsdienst>(),
                    std::make_shared<GeenLesmomentvraagdienst>(), std::make_shared<GeenAgendadienst>(),
                    doelenbron, klok, voorkeuren, Wekker::systeem(), ouder) {}

Administratie::~Administratie() {
    // Watchers resume when their stream stops; they see the cancellation and leave the store alone.
    m_afgebroken = true;
    // The list is a copy of the handles, so a cancellation that changes the watcher members cannot
    // disturb this loop. The flag is set before it because cancelling may resume a watcher right
    // away.
    for (const Wachttaak& taak : alleWachters())
        taak.annuleer();
}

// The destructor cancels exactly what this returns, so a new watcher member has to be added here
// too. Handles that are not set are skipped.
QList<Wachttaak> Administratie::alleWachters() const {
    QList<Wachttaak> taken;
    // Pointers keep the optionals from being copied into the initializer list; the double
    // dereference below goes through the pointer and then the optional.
    for (const auto* taak :
         {&m_agendawachter, &m_eigenagendawachter, &m_doelenwachter, &m_sjabloonwachter, &m_bibliothecaris,
          &m_lessenwachter, &m_materiaalwachter, &m_materiaalmappenwachter})
        if (*taak)
            taken.append(**taak);
    taken += m_roosterwachters;
    taken += ouderportaalwachters;
    taken += m_delingswachters;
    for (const Wachttaak& taak : m_leenwachters)
        taken.append(taak);
    return taken;
}

// Drops the indexes derived from the list that sein belongs to; the next lookup rebuilds them.
// This has to happen before anyone reads after a write, because an old position may point at
// another record or past the end.
void Administratie::vergeetAfgeleide(Sein sein) {
    if (sein == &Administratie::lessenGewijzigd) {
        m_afgelastePerDag.reset();
        m_lessenPerHouder.reset();
        m_lessenPerMoment.reset();
    } else if (sein == &Administratie::leerlingenGewijzigd) {
        m_leerlingPerId.reset();
    } else if (sein == &Administratie::werkenGewijzigd) {
        m_werkPerId.reset();
    } else if (sein == &Administratie::geleendGewijzigd) {
        m_geleendPerId.reset();
    }
    // Separate from the chain above because a change of pupils needs both: its own index goes
    // there and the members per lesson hour go here.
    if (sein == &Administratie::inschrijvingenGewijzigd || sein == &Administratie::leerlingenGewijzigd ||
        sein == &Administratie::schooljaarGewijzigd) {
        m_ledenPerLesuur.clear();
        if (sein == &Administratie::inschrijvingenGewijzigd) {
            m_inschrijvingenPerLeerling.reset();
            m_inschrijvingPerId.reset();
        }
    }
}

namespace {

// Where each record stands in `lijst`, by the key `sleutel` reads from it.
template <typename T, typename Sleutel>
QHash<QString, QList<qsizetype>> plaatsenPer(const QList<T>& lijst, Sleutel sleutel) {
    // Positions per key stay in ascending order: keys a, b, a give a the positions 0 and 2, and b
    // the position 1.
    QHash<QString, QList<qsizetype>> index;
    for (qsizetype i = 0; i < lijst.size(); ++i)
        index[sleutel(lijst.at(i))].append(i);
    return index;
}

} // namespace

// Gives the owner's key in m_geleend and the position within that owner's list; both are needed to
// reach the work.
std::optional<std::pair<QString, qsizetype>> Administratie::plaatsVanGeleendWerk(const QString& id) const {
    if (!m_geleendPerId) {
        QHash<QString, std::pair<QString, qsizetype>> index;
        // Owners come in key order and the first hit stays, so a work id present under two owners
        // resolves to the one with the lower key.
        for (auto it = m_geleend.cbegin(); it != m_geleend.cend(); ++it)
            for (qsizetype i = 0; i < it->size(); ++i)
                if (!index.contains(it->at(i).id))
                    index.insert(it->at(i).id, {it.key(), i});
        m_geleendPerId = std::move(index);
    }
    const auto plaats = m_geleendPerId->constFind(id);
    if (plaats == m_geleendPerId->cend())
        return std::nullopt;
    return *plaats;
}

QList<qsizetype> Administratie::plaatsenVanInschrijvingen(const QString& leerlingId) const {
    if (!m_inschrijvingenPerLeerling)
        m_inschrijvingenPerLeerling =
            plaatsenPer(m_inschrijvingen, [](const Inschrijving& i) { return i.leerlingId; });
    // An id without enrolments gives an empty list.
    return m_inschrijvingenPerLeerling->value(leerlingId);
}

QList<qsizetype> Administratie::plaatsenVanLessen(const QString& houderId) const {
    if (!m_lessenPerHouder)
        m_lessenPerHouder = plaatsenPer(m_lessen, [](const Les& l) { return l.inschrijvingId; });
    return m_lessenPerHouder->value(houderId);
}

// Positions of the lessons from begin up to but not including einde. They come back in the order
// of m_lessen, not in order of time. An invalid bound gives an empty list.
QList<qsizetype> Administratie::plaatsenVanLessenTussen(const QDateTime& begin,
                                                        const QDateTime& einde) const {
    if (!m_lessenPerMoment) {
        // Pairs of moment and position, sorted by moment so that a range can be found by binary
        // search. Lessons without a valid date are left out and so never match a range.
        QList<std::pair<qint64, qsizetype>> index;
        index.reserve(m_lessen.size());
        for (qsizetype i = 0; i < m_lessen.size(); ++i)
            if (m_lessen.at(i).datum.isValid())
                index.append({m_lessen.at(i).datum.toMSecsSinceEpoch(), i});
        std::ranges::sort(index);
        m_lessenPerMoment = std::move(index);
    }
    QList<qsizetype> plaatsen;
    if (!begin.isValid() || !einde.isValid())
        return plaatsen;
    const qint64 van = begin.toMSecsSinceEpoch();
    const qint64 tot = einde.toMSecsSinceEpoch();
    // Position 0 is the lowest possible, so lessons exactly at van are included. With entries
    // (100, 4), (200, 1) and (300, 0), a range from 100 to 300 collects 4 and 1, and the sort
    // below returns 1 and 4.
    const auto eerste = std::ranges::lower_bound(*m_lessenPerMoment, std::pair<qint64, qsizetype>{van, 0});
    for (auto it = eerste; it != m_lessenPerMoment->cend() && it->first < tot; ++it)
        plaatsen.append(it->second);
    std::ranges::sort(plaatsen);
    return plaatsen;
}

// The lists named here raise the version even when the value written was equal to the old one;
// only the shares made with the teacher need a real change.
void Administratie::telBibliotheekversie(Sein sein, bool gewijzigd) {
    // Once: a write its listeners make in turn is announced as any other.
    if (sein == &Administratie::inschrijvingenGewijzigd && std::exchange(m_alleenJaarplan, false))
        return;
    // The shares decide which borrowed works the library shows, so a withdrawn one must reach it.
    if (sein == &Administratie::leerlingenGewijzigd || sein == &Administratie::inschrijvingenGewijzigd ||
        sein == &Administratie::werkenGewijzigd || sein == &Administratie::bibliotheeklijstenGewijzigd ||
        sein == &Administratie::geleendGewijzigd || sein == &Administratie::repertoireGewijzigd ||
        (sein == &Administratie::gedeeldMetMijGewijzigd && gewijzigd)) {
        // Raised and emitted directly, so the version signal itself never waits in a round's
        // queue.
        ++m_bibliotheekversie;
        emit bibliotheekversieGewijzigd();
    }
}

// Runs for unchanged writes as well. The goal source is held by a QPointer, so the test also
// covers one that has been destroyed.
void Administratie::naSchrijven(Sein sein) {
    if (sein == &Administratie::doelaanpassingenGewijzigd && m_doelenbron)
        m_doelenbron->pasToe(m_doelaanpassingen);
}

void Administratie::kondig(Sein sein, bool gewijzigd) {
    if (m_rondes == 0) {
        kondigNu(sein, gewijzigd);
        return;
    }
    // A signal is queued once, at the place of its first write, and counts as changed if any of
    // its writes changed something: unchanged, changed, unchanged becomes one changed entry.
    for (auto& [uitgesteld, iets] : m_uitgesteld)
        if (uitgesteld == sein) {
            iets = iets || gewijzigd;
            return;
        }
    m_uitgesteld.append({sein, gewijzigd});
}

// The order matters to listeners: the library version has already risen when the list's own signal
// arrives, while the side effects of naSchrijven follow after it.
void Administratie::kondigNu(Sein sein, bool gewijzigd) {
    telBibliotheekversie(sein, gewijzigd);
    if (gewijzigd)
        emit(this->*sein)();
    naSchrijven(sein);
}

// Rounds nest, and only the outermost opens a bundle. Each call needs a matching eindigRonde, or
// announcements stay queued.
void Administratie::beginRonde() {
    if (m_rondes++ > 0)
        return;
    // Remembered so that the bundle is closed on the repository that opened it, even if
    // zetBewaarplaats swaps it during the round.
    m_rondebewaarplaats = m_bewaarplaats;
    if (m_rondebewaarplaats)
        m_rondebewaarplaats->beginBundel();
}

void Administratie::eindigRonde() {
    if (--m_rondes > 0)
        return;
    // The writes leave first: a reader woken by a signal that writes again comes after them.
    if (const std::shared_ptr<Bewaarplaats> bewaarplaats = std::exchange(m_rondebewaarplaats, nullptr))
        bewaarplaats->sluitBundel();
    // The library version rises once for the round, before the first list it counts is announced.
    const QList<std::pair<Sein, bool>> uitgesteld = std::exchange(m_uitgesteld, {});
    // The queue has left its member and the round count is zero, so a write made by a listener is
    // announced at once, and a new round fills a fresh queue without touching this loop.
    bool versieGeteld = false;
    for (const auto& [sein, gewijzigd] : uitgesteld) {
        if (!versieGeteld) {
            // Comparing the version before and after shows whether this signal counted. With
            // lessons, pupils and works queued at version 7, lessons leave it at 7, pupils make it
            // 8 and works are no longer asked.
            const qint64 voor = m_bibliotheekversie;
            telBibliotheekversie(sein, gewijzigd);
            versieGeteld = m_bibliotheekversie != voor;
        }
        if (gewijzigd)
            emit(this->*sein)();
        naSchrijven(sein);
    }
}

void Administratie::zetNevenrooster(std::optional<Roosterjaar> rooster) {
    ++m_roosterstand; // a read still running is older than this
    m_nevenrooster = std::move(rooster);
    // Cleared before the signal, so that listeners do not read members worked out with the
    // previous timetable.
    m_ledenPerLesuur.clear();
    emit nevenroosterGewijzigd();
}

// Writes already under way keep the repository they started with; only later ones use the new one.
void Administratie::zetBewaarplaats(std::shared_ptr<Bewaarplaats> bewaarplaats) {
    m_bewaarplaats = std::move(bewaarplaats);
    emit bewaarplaatsGewijzigd();
}

// Background writes ------------------------------------------------------------------------------

void Administratie::opAchtergrond(std::function<QCoro::Task<>(Bewaarplaats&)> schrijven, QString wat) {
    // Joins the follow before it starts, so that the follow never closes without it.
    Schrijfvolg::Antwoord antwoord = m_schrijfvolg ? m_schrijfvolg->wachtOp() : Schrijfvolg::Antwoord();
    // The task is not awaited: a QCoro task starts at once and runs on after its handle is
    // dropped.
    schrijfWeg(m_bewaarplaats, std::move(schrijven), std::move(wat), std::move(antwoord));
}

QCoro::Task<> Administratie::schrijfWeg(std::shared_ptr<Bewaarplaats> bewaarplaats,
                                        std::function<QCoro::Task<>(Bewaarplaats&)> schrijven, QString wat,
                                        std::function<void(const Bevestiging&)> antwoord) {
    // The store can be destroyed while the write is suspended, so after the wait it is reached
    // only through this pointer.
    QPointer<Administratie> zelf(this);
    std::exception_ptr fout;
    Bevestiging bevestiging = Bevestiging::vanAanvaard();
    try {
        if (antwoord) {
            QCoro::Task<Bevestiging> gevolgd = bewaarplaats->bevestigd(std::move(schrijven));
            bevestiging = co_await std::move(gevolgd);
        } else {
            co_await schrijven(*bewaarplaats);
        }
    } catch (...) {
        // Nobody awaits this task, so an exception that escaped would go unnoticed. It is kept
        // here and reported below.
        fout = std::current_exception();
    }
    if (fout && zelf)
        zelf->meldWeigering(wat, fout);
    // Answered even when the store is gone, because the follow has counted on this write since
    // wachtOp.
    if (antwoord)
        antwoord(fout ? Bevestiging::vanWeigering(beschrijving(fout)) : bevestiging);
}

// Runs wijzig, waits for the joint answer to the background writes it started, and only then
// removes files. Which files go depends on that answer.
QCoro::Task<Bevestiging> Administratie::wisselBestanden(std::function<void()> wijzig, Bestandswissel wissel) {
    const std::shared_ptr<Bestandsopslag> bestanden = m_bestanden;
    const std::shared_ptr<Schrijfvolg> volg = Schrijfvolg::maak();
    {
        // The follow is set only while wijzig runs; the guard puts the previous one back even on
        // an exception, which also makes nested calls work. The block must end before the first
        // co_await, or unrelated writes started during the wait would join this follow.
        const std::shared_ptr<Schrijfvolg> vorige = std::exchange(m_schrijfvolg, volg);
        const auto terug = qScopeGuard([this, vorige] { m_schrijfvolg = vorige; });
        wijzig();
    }
    // Closed only after wijzig has returned, when all its writes have joined.
    volg->sluit();
    QCoro::Task<Bevestiging> wachten = volg->afgewacht();
    const Bevestiging antwoord = co_await std::move(wachten);
    // A failure in this further step is swallowed: the records are already accepted, so the answer
    // stands and the removal of files still goes ahead.
    if (antwoord.alAanvaard() && wissel.naAanvaarding) {
        try {
            QCoro::Task<> verder = wissel.naAanvaarding();
            co_await std::move(verder);
        } catch (...) {
        }
    }
    const QStringList weg = wissel.teWissen(antwoord);
    for (const QString& pad : weg)
        co_await wisBestand(bestanden, pad);
    co_return antwoord;
}

// During destruction a refusal is still logged but no longer signalled. The QPointer in schrijfWeg
// is cleared only in the QObject destructor, so a write can still get here after m_afgebroken is
// set.
void Administratie::meldWeigering(const QString& wat, std::exception_ptr fout) {
    const QString reden = beschrijving(fout);
    qWarning().noquote() << u"Niet bewaard: %1: %2"_s.arg(wat, reden);
    if (!m_afgebroken)
        emit wijzigingGeweigerd(wat, reden);
}

// Lookups ----------------------------------------------------------------------------------------

std::optional<Academie> Administratie::academieMetId(const std::optional<QString>& id) const {
    if (!id)
        return std::nullopt;
    for (const Academie& academie : academies())
        if (academie.id == *id)
            return academie;
    return std::nullopt;
}

// The index gives a position, and the record is copied out of the list, so changing the result
// leaves the store as it was.
std::optional<Leerling> Administratie::leerlingMetId(const QString& id) const {
    if (!m_leerlingPerId)
        m_leerlingPerId = Lijsten::plaatsPerId(m_leerlingen);
    const auto plaats = m_leerlingPerId->constFind(id);
    if (plaats == m_leerlingPerId->cend())
        return std::nullopt;
    return m_leerlingen.at(*plaats);
}

std::optional<Inschrijving> Administratie::inschrijvingMetId(const QString& id) const {
    if (!m_inschrijvingPerId)
        m_inschrijvingPerId = Lijsten::plaatsPerId(m_inschrijvingen);
    const auto plaats = m_inschrijvingPerId->constFind(id);
    if (plaats == m_inschrijvingPerId->cend())
        return std::nullopt;
    return m_inschrijvingen.at(*plaats);
}

std::optional<Lesuur> Administratie::lesuurMetId(const std::optional<QString>& id) const {
    if (!id)
        return std::nullopt;
    for (const Lesuur& lesuur : lesuren())
        if (lesuur.id == *id)
            return lesuur;
    // The year in view goes first; an hour found only in the other timetable is returned too, so
    // the result need not occur in lesuren().
    if (const auto& rooster = nevenrooster())
        for (const Lesuur& lesuur : rooster->lesuren)
            if (lesuur.id == *id)
                return lesuur;
    return std::nullopt;
}
