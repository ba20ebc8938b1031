/*
 * Holds a teacher's school records as lists in memory and keeps them in step with a store. Loading
 * takes a snapshot, from the cache first if there is one, and then starts watchers whose streams
 * replace or merge the lists through the setters. Most edits change memory at once and write to
 * the store in the background, with a refusal reported by a signal; removing an academy or erasing
 * a school year waits for the store first. Coroutines hold a QPointer to the object and test it
 * after an await, because the object may be destroyed while they are suspended. The shown school
 * year decides which records a delivery may replace.
 */
#include "Kern/Administratie.h"

#include "Kern/Bijsnijden.h"
#include "Kern/Kalender.h"
#include "Kern/Klok.h"
#include "Kern/LeesbareFout.h"
#include "Kern/Naamvolgorde.h"
#include "Kern/Seed.h"
#include "Kern/Uuid.h"
#include "Kern/Voorkeuren.h"
#include "Kern/Weekdag.h"
#include "Kern/Weergave.h"
#include "Kern/Zoekvorm.h"

#include <QDebug>
#include <QTimeZone>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

template <typename T>
bool bevatId(const QSet<QString>& ids, const T& record) {
    return ids.contains(record.id);
}

} // namespace

Administratie::Administratie(std::shared_ptr<Bewaarplaats> bewaarplaats, std::optional<Leerkracht> gebruiker,
                             std::shared_ptr<Bestandsopslag> bestanden, Doelenbron* doelenbron,
                             const Klok& klok, Voorkeuren& voorkeuren, QObject* ouder)
    : QObject(ouder)
    , m_gebruiker(std::move(gebruiker))
    , m_bewaarplaats(std::move(bewaarplaats))
    , m_bestanden(std::move(bestanden))
    , m_doelenbron(doelenbron)
    , m_klok(klok)
    , m_voorkeuren(voorkeuren) {
    // Set in the body because lopendSchooljaar reads m_klok, which must be initialised first. The
    // member is assigned directly, without a setter.
    m_schooljaar = lopendSchooljaar(m_klok.nu());
}

Administratie::~Administratie() {
    // Watchers resume when their stream stops; they see the cancellation and leave the store alone.
    m_afgebroken = true;
    // alleWachters returns a separate list, so an action that runs during cancelling and alters a
    // member list cannot disturb this loop. The flag above has to be set before it, since a
    // resumed coroutine tests it.
    for (const Wachttaak& taak : alleWachters())
        taak.annuleer();
}

// Gathers the running watchers from the optional members, the three lists and the map of loan
// watchers. The destructor relies on this to reach them, so a new watcher member must be added
// here too, or its stream would not be stopped when the object goes away.
QList<Wachttaak> Administratie::alleWachters() const {
    QList<Wachttaak> taken;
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

// Tells from the signal which list was just written and updates what is derived from it. Six lists
// feed the library, and a write to one of them raises the version by one. A write to the goal
// adjustments rebuilds the state of the goal source, if there is one.
void Administratie::naSchrijven(Sein sein) {
    if (sein == &Administratie::leerlingenGewijzigd || sein == &Administratie::inschrijvingenGewijzigd ||
        sein == &Administratie::werkenGewijzigd || sein == &Administratie::bibliotheeklijstenGewijzigd ||
        sein == &Administratie::geleendGewijzigd || sein == &Administratie::repertoireGewijzigd) {
        ++m_bibliotheekversie;
        emit bibliotheekversieGewijzigd();
    } else if (sein == &Administratie::doelaanpassingenGewijzigd && m_doelenbron) {
        // The state is built anew from the official goals plus the complete list of adjustments,
        // so an adjustment that has disappeared from the list no longer has an effect.
        m_doelenbron->zetStand(bouwDoelenstand(m_doelenbron->officieleDoelen(), m_doelaanpassingen));
    }
}

void Administratie::zetNevenrooster(std::optional<Roosterjaar> rooster) {
    m_nevenrooster = std::move(rooster);
    emit nevenroosterGewijzigd();
}

void Administratie::zetBewaarplaats(std::shared_ptr<Bewaarplaats> bewaarplaats) {
    m_bewaarplaats = std::move(bewaarplaats);
    emit bewaarplaatsGewijzigd();
}

// Turns a caught exception into text by throwing it again and sorting by type. Handlers are tried
// in order, so LeesbareFout with its own message has to stay before the general std::exception.
// The pointer must not be null, because rethrowing a null exception_ptr is undefined.
QString Administratie::beschrijving(std::exception_ptr fout) {
    try {
        std::rethrow_exception(fout);
    } catch (const LeesbareFout& leesbaar) {
        return leesbaar.melding();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return u"Onbekende fout"_s;
    }
}

// The year is determined by the Belgian calendar and not by the time zone of the device, so a
// moment around the change of school year gives the same answer everywhere.
Schooljaar Administratie::lopendSchooljaar(const QDateTime& moment) const {
    return Schooljaar{Schooljaar::startJaarVoor(moment, belgischeKalender())};
}

// Background writes ------------------------------------------------------------------------------

void Administratie::opAchtergrond(std::function<QCoro::Task<>(Bewaarplaats&)> schrijven, QString wat) {
    // The returned task is dropped on purpose of the call: a QCoro task starts at once and runs on
    // after its handle is gone. The caller therefore does not wait and learns of a failure only
    // through wijzigingGeweigerd.
    schrijfWeg(m_bewaarplaats, std::move(schrijven), std::move(wat));
}

// The store, the function and the description are taken by value, so they live in the coroutine
// frame for as long as the write takes, even if zetBewaarplaats meanwhile puts another store in
// place. A failure is not retried, and the change in memory is not rolled back here.
QCoro::Task<> Administratie::schrijfWeg(std::shared_ptr<Bewaarplaats> bewaarplaats,
                                        std::function<QCoro::Task<>(Bewaarplaats&)> schrijven, QString wat) {
    QPointer<Administratie> zelf(this);
    std::exception_ptr fout;
    try {
        co_await schrijven(*bewaarplaats);
    } catch (...) {
        // The exception is only kept here and handled below, outside the handler.
        fout = std::current_exception();
    }
    if (!fout)
        co_return;
    const QString reden = beschrijving(fout);
    qWarning().noquote() << u"Niet bewaard: %1: %2"_s.arg(wat, reden);
    // The object may have been destroyed, or be in its destructor, by the time the write fails. In
    // both cases the failure is still logged above but no signal is emitted.
    if (zelf && !zelf->m_afgebroken)
        emit zelf->wijzigingGeweigerd(wat, reden);
}

// Watchers ---------------------------------------------------------------------------------------

template <typename T>
QCoro::Task<>
Administratie::volg(Asyncstroom<T> stroom, Wachttaak taak, std::function<void(Administratie&, T)> lever,
                    std::function<void(Administratie&)> bijEinde, std::optional<Schooljaar> jaar) {
    // The common loop of nearly every watcher: wait for a value, check whether it is still wanted,
    // hand it to lever. There are three ways out. Cancelling and a change of school year return
    // silently; only a stream that ends by itself reaches the code after the loop, which marks the
    // task as ended and runs bijEinde.
    QPointer<Administratie> zelf(this);
    // Cancelling stops the stream, which lets the await below resume. The lambda holds its own
    // copy of the stream, so it does not depend on this coroutine's variables.
    taak.bijAnnuleren([stroom] { stroom.stop(); });
    while (true) {
        std::optional<T> waarde = co_await stroom.volgende();
        // The order matters. The task is a local copy and can be asked at any time, but
        // m_afgebroken may only be read once zelf has been found to be non-null. A value that
        // arrives together with a cancellation is thrown away.
        if (taak.isGeannuleerd() || !zelf || zelf->m_afgebroken)
            co_return;
        if (!waarde)
            break;
        // A watcher of a year no longer shown ends without writing; its successor is on its way.
        if (jaar && zelf->m_schooljaar != *jaar) {
            // The stream is stopped by hand because nobody cancelled the task. bijEinde is skipped
            // here, so a change of year is not mistaken for a stream that broke down.
            stroom.stop();
            co_return;
        }
        lever(*zelf, std::move(*waarde));
    }
    taak.markeerGeeindigd();
    if (bijEinde)
        bijEinde(*zelf);
}

// Merges a delivery for one year with what is in memory. The new records come first and win by id;
// an old record survives only if it belongs to another year and its id is not in the delivery.
// With year 2024, new {A, B} and old {A, C of 2024, D of 2022} the result is A, B, D: C was
// removed in the store, D came from a pupil's history.
template <typename T>
QList<T> Administratie::voegSamenPerSchooljaar(const QList<T>& nieuw, const QList<T>& oud,
                                               const Schooljaar& jaar) {
    QSet<QString> ids;
    for (const T& record : nieuw)
        ids.insert(record.id);
    QList<T> samen = nieuw;
    for (const T& record : oud)
        if (record.schooljaar != jaar && !ids.contains(record.id))
            samen.append(record);
    return samen;
}

// The same idea for pupils, with active in place of the school year. An inactive pupil already in
// memory stays, since the archive is read separately; an active one that the delivery lacks is
// dropped. New {A}, old {A, B active, C inactive} gives A, C.
QList<Leerling> Administratie::voegLeerlingenSamen(const QList<Leerling>& nieuw, const QList<Leerling>& oud) {
    QSet<QString> ids;
    for (const Leerling& l : nieuw)
        ids.insert(l.id);
    QList<Leerling> samen = nieuw;
    for (const Leerling& l : oud)
        if (!l.actief && !ids.contains(l.id))
            samen.append(l);
    return samen;
}

// A loop of its own instead of volg, because a delivery may have to be followed by an awaited
// update of the archive before the next one is taken. It carries no school year, so a change of
// year does not end it; it runs until it is cancelled or its stream ends.
QCoro::Task<> Administratie::volgLeerlingen(Asyncstroom<QList<Leerling>> stroom, Wachttaak taak) {
    QPointer<Administratie> zelf(this);
    taak.bijAnnuleren([stroom] { stroom.stop(); });
    while (true) {
        std::optional<QList<Leerling>> waarde = co_await stroom.volgende();
        if (taak.isGeannuleerd() || !zelf || zelf->m_afgebroken)
            co_return;
        if (!waarde)
            break;
        QSet<QString> ids;
        for (const Leerling& l : std::as_const(*waarde))
            ids.insert(l.id);
        // Determined before the list is replaced, since it compares the pupils in memory with the
        // ids delivered. An active pupil missing from the delivery may have moved to the archive,
        // so the archive figures need refreshing.
        const bool vertrokken =
            std::any_of(zelf->m_leerlingen.cbegin(), zelf->m_leerlingen.cend(),
                        [&](const Leerling& l) { return l.actief && !ids.contains(l.id); });
        // Stored also when equal: the setter advances the library version either way.
        zelf->zetLeerlingen(voegLeerlingenSamen(*waarde, zelf->m_leerlingen));
        if (vertrokken) {
            QCoro::Task<> bijwerken = zelf->werkArchiefBij();
            co_await bijwerken;
            // Updating the archive suspends this coroutine again, so the three conditions have to
            // be tested a second time before the loop goes on using zelf.
            if (taak.isGeannuleerd() || !zelf || zelf->m_afgebroken)
                co_return;
        }
    }
    taak.markeerGeeindigd();
    // Only noted here. herstartWachters sees the flag and then starts the lesson and timetable
    // watchers again.
    zelf->roosterGevallen = true;
}

// Replaces the lesson watcher; the old one is cancelled first so that two streams do not write the
// same list. Unlike the agenda watcher, the member is not cleared when the stream ends: the end is
// recorded in roosterGevallen instead.
void Administratie::startLessenwachter() {
    if (m_lessenwachter)
        m_lessenwachter->annuleer();
    Wachttaak taak;
    zetLessenwachter(taak);
    // Captured by value, so the merge and the check in volg keep using the year for which the
    // stream was opened, even when m_schooljaar has changed since.
    const Schooljaar jaar = m_schooljaar;
    // Lessons of other school years (from a pupil's history) stay; those of the year are replaced.
    volg<QList<Les>>(
        m_bewaarplaats->volgLessen(), taak,
        [jaar](Administratie& a, QList<Les> lessen) {
            a.zetLessen(voegSamenPerSchooljaar(lessen, a.m_lessen, jaar));
        },
        [](Administratie& a) { a.roosterGevallen = true; }, jaar);
}

// Replaces the whole set of timetable watchers: nine fixed ones, plus one for the enrolments of
// each of the current and next school years that is not on screen. If one of the streams falls
// away, the flag leads to a restart of them together.
void Administratie::startRoosterwachters() {
    for (const Wachttaak& oud : std::as_const(m_roosterwachters))
        oud.annuleer();
    // Cleared before the streams below are opened, so that one of them ending at once can set it
    // again.
    roosterGevallen = false;
    // Nine separate watchers, used below as taken[0] to taken[8]. The size has to match the
    // highest index. The list is registered before the first stream starts, so the destructor and
    // a next restart can reach them.
    QList<Wachttaak> taken(9);
    zetRoosterwachters(taken);
    const auto gevallen = [](Administratie& a) { a.roosterGevallen = true; };
    // Passed to the watchers whose records belong to a school year, which then stop by themselves
    // after a switch. Academies, pupils and library settings are not bound to a year and get none.
    const Schooljaar jaar = m_schooljaar;
    Bewaarplaats& b = *m_bewaarplaats;
    volg<QList<Academie>>(
        b.volgAcademies(), taken[0],
        [](Administratie& a, QList<Academie> v) { a.zetAcademies(std::move(v)); }, gevallen);
    volgLeerlingen(b.volgLeerlingen(), taken[1]);
    // Enrolments, repertoire and activities are merged per year, because memory may also hold
    // records of other years. Lesson hours and lesson time questions are replaced as a whole.
    volg<QList<Inschrijving>>(
        b.volgInschrijvingen(), taken[2],
        [jaar](Administratie& a, QList<Inschrijving> v) {
            a.zetInschrijvingen(voegSamenPerSchooljaar(v, a.m_inschrijvingen, jaar));
        },
        gevallen, jaar);
    volg<QList<Lesuur>>(
        b.volgLesuren(), taken[3], [](Administratie& a, QList<Lesuur> v) { a.zetLesuren(std::move(v)); },
        gevallen, jaar);
    volg<QList<Lesmomentvraag>>(
        b.volgLesmomentvragen(), taken[4],
        [](Administratie& a, QList<Lesmomentvraag> v) { a.zetLesmomentvragen(std::move(v)); }, gevallen,
        jaar);
    volg<QList<RepertoireItem>>(
        b.volgRepertoire(), taken[5],
        [jaar](Administratie& a, QList<RepertoireItem> v) {
            a.zetRepertoire(voegSamenPerSchooljaar(v, a.m_repertoire, jaar));
        },
        gevallen, jaar);
    volg<QList<Activiteit>>(
        b.volgActiviteiten(), taken[6],
        [jaar](Administratie& a, QList<Activiteit> v) {
            a.zetActiviteiten(voegSamenPerSchooljaar(v, a.m_activiteiten, jaar));
        },
        gevallen, jaar);
    volg<QList<Toonprogramma>>(
        b.volgToonprogrammas(), taken[7],
        [](Administratie& a, QList<Toonprogramma> v) {
            // Compared first, so an identical delivery does not go through the setter.
            if (v != a.m_toonprogrammas)
                a.zetToonprogrammas(std::move(v));
        },
        gevallen, jaar);
    // A missing or unreadable settings document leaves the lists as they are.
    volg<std::optional<Bibliotheekinstellingen>>(
        b.volgBibliotheekinstellingen(), taken[8],
        [](Administratie& a, std::optional<Bibliotheekinstellingen> v) {
            if (!v)
                return;
            // Marks that the lists come from a settings document that was really read, not from
            // standard values.
            a.m_bibliotheeklijstenBekend = true;
            a.zetBibliotheeklijsten(std::move(*v));
        },
        gevallen);

    // The years follow the clock, not the screen. If 2024 is running and shown, only 2025 gets an
    // extra watcher; if 2022 is shown, both 2024 and 2025 get one.
    for (const Schooljaar& ander : huidigEnVolgendSchooljaar()) {
        if (ander == jaar)
            continue;
        Wachttaak taak;
        wijzigRoosterwachters([&](QList<Wachttaak>& lijst) { lijst.append(taak); });
        // Two years play a part: ander is the year whose enrolments come in, jaar is the year on
        // screen. The latter goes to volg as the guard, so these watchers also end when the user
        // switches.
        volg<QList<Inschrijving>>(
            b.voorSchooljaar(ander)->volgInschrijvingen(), taak,
            [ander, jaar](Administratie& a, QList<Inschrijving> n) { a.neemAnderJaarOver(ander, jaar, n); },
            gevallen, jaar);
    }
}

// Replaces the enrolments of one other year and then recalculates who is enrolled in a year other
// than the one on screen. The candidate list keeps everything outside ander and adds the delivered
// records, of which those with a different year are ignored.
void Administratie::neemAnderJaarOver(const Schooljaar& ander, const Schooljaar& getoond,
                                      const QList<Inschrijving>& nieuw) {
    QList<Inschrijving> kandidaat;
    for (const Inschrijving& i : std::as_const(m_inschrijvingen))
        if (i.schooljaar != ander)
            kandidaat.append(i);
    for (const Inschrijving& i : nieuw)
        if (i.schooljaar == ander)
            kandidaat.append(i);
    // The same records in another order write nothing.
    const auto bevatAlle = [](const QList<Inschrijving>& a, const QList<Inschrijving>& b) {
        return std::all_of(a.cbegin(), a.cend(), [&](const Inschrijving& i) { return b.contains(i); });
    };
    // Two-way containment: a removed record is missing from the candidate, a new or changed one is
    // missing from memory. One direction alone would overlook either removals or additions.
    if (!bevatAlle(kandidaat, m_inschrijvingen) || !bevatAlle(m_inschrijvingen, kandidaat))
        zetInschrijvingen(std::move(kandidaat));
    // Rebuilt from memory over both years instead of from this delivery alone. Otherwise a
    // delivery for 2025 would drop the pupils who are known only through 2024.
    const QList<Schooljaar> jaren = huidigEnVolgendSchooljaar();
    QSet<QString> ids;
    for (const Inschrijving& i : std::as_const(m_inschrijvingen))
        if (i.schooljaar != getoond && jaren.contains(i.schooljaar))
            ids.insert(i.leerlingId);
    if (ids != m_ingeschrevenInEenAnderJaar)
        zetIngeschrevenInEenAnderJaar(std::move(ids));
}

// Starts the watcher for the works, replacing a running one. startWachters calls it only when the
// member is empty.
void Administratie::startBibliothecaris() {
    if (m_bibliothecaris)
        m_bibliothecaris->annuleer();
    Wachttaak taak;
    // Registered before the stream starts. If the stream ended at once and the task were stored
    // afterwards, an ended watcher would stay in the member and startWachters would take it for a
    // running one.
    zetBibliothecaris(taak);
    volg<QList<Werk>>(
        m_bewaarplaats->volgWerken(), taak,
        [](Administratie& a, QList<Werk> v) {
            if (v != a.m_werken)
                a.zetWerken(std::move(v));
        },
        [taak](Administratie& a) {
            // Clears the member only if it still holds this very watcher, so that a successor put
            // in place in the meantime is not wiped out. An empty member makes the next
            // startWachters open a new stream. The single-stream watchers further down use the
            // same check.
            if (a.m_bibliothecaris == taak)
                a.zetBibliothecaris(std::nullopt);
        });
}

// The two directions of sharing, by me and with me, live and fall together: if one stream ends,
// stopDelingswachters cancels both and empties the list, and the next startWachters opens both
// again.
void Administratie::startDelingswachters() {
    for (const Wachttaak& oud : std::as_const(m_delingswachters))
        oud.annuleer();
    const QList<Wachttaak> taken(2);
    zetDelingswachters(taken);
    const auto einde = [](Administratie& a) { a.stopDelingswachters(); };
    volg<QList<Deling>>(
        m_bewaarplaats->volgDelingen(true), taken[0],
        [](Administratie& a, QList<Deling> v) {
            // Newest share first; shares with the same moment keep the order of delivery.
            std::stable_sort(v.begin(), v.end(),
                             [](const Deling& x, const Deling& y) { return x.gemaaktOp > y.gemaaktOp; });
            a.zetGedeeldDoorMij(std::move(v));
        },
        einde);
    volg<QList<Deling>>(
        m_bewaarplaats->volgDelingen(false), taken[1],
        [](Administratie& a, QList<Deling> v) {
            std::stable_sort(v.begin(), v.end(), [](const Deling& x, const Deling& y) {
                return Naamvolgorde::vergelijk(x.eigenaarNaam, y.eigenaarNaam) < 0;
            });
            // An unchanged list leaves the loan watchers alone. The comparison comes after
            // sorting, because the stored list is sorted as well and a different order of delivery
            // would otherwise look like a change.
            if (v == a.m_gedeeldMetMij)
                return;
            // Must happen before the call below, which derives the owners from m_gedeeldMetMij.
            a.zetGedeeldMetMij(std::move(v));
            a.werkLeenwachtersBij();
        },
        einde);
}

// Stops following the shares but leaves the loan watchers and the borrowed works as they are;
// those change only when a new list of shares comes in.
void Administratie::stopDelingswachters() {
    for (const Wachttaak& taak : std::as_const(m_delingswachters))
        taak.annuleer();
    zetDelingswachters({});
}

// Brings the loan watchers into line with the owners of the shares in use. With watchers for A and
// B and shares now from B and C, A is cancelled and its works disappear, B runs on undisturbed and
// C gets a new watcher. An owner with several shares still gets one watcher, because the owners
// are collected in a set.
void Administratie::werkLeenwachtersBij() {
    QSet<QString> leners;
    for (const Deling& d : std::as_const(m_gedeeldMetMij))
        if (d.isGebruikt())
            leners.insert(d.eigenaarId);
    // A copy of the keys, since the loop removes entries from the map.
    const QStringList bekend = m_leenwachters.keys();
    for (const QString& id : bekend) {
        if (leners.contains(id))
            continue;
        m_leenwachters.value(id).annuleer();
        wijzigLeenwachters([&](WachtersPerEigenaar& w) { w.remove(id); });
        // Borrowed works are changed in a copy and put back through the setter, so that the
        // library learns of it.
        WerkenPerEigenaar geleend = m_geleend;
        geleend.remove(id);
        zetGeleend(std::move(geleend));
    }
    for (const QString& id : std::as_const(leners)) {
        if (m_leenwachters.contains(id))
            continue;
        Wachttaak taak;
        wijzigLeenwachters([&](WachtersPerEigenaar& w) { w.insert(id, taak); });
        volg<QList<Werk>>(
            m_bewaarplaats->volgWerkenVan(id), taak,
            [id](Administratie& a, QList<Werk> werken) {
                // What reaches memory is filtered: private works are left out, and of the others a
                // version without recordings is stored.
                QList<Werk> zichtbaar;
                for (const Werk& w : std::as_const(werken))
                    if (!w.prive)
                        zichtbaar.append(w.zonderOpnames());
                // The contains test is needed because value() returns an empty list for an unknown
                // owner. Without it, an owner with no visible works would seem unchanged and would
                // not get an entry.
                if (a.m_geleend.contains(id) && a.m_geleend.value(id) == zichtbaar)
                    return;
                WerkenPerEigenaar geleend = a.m_geleend;
                geleend.insert(id, std::move(zichtbaar));
                a.zetGeleend(std::move(geleend));
            },
            [id, taak](Administratie& a) {
                // When the stream ends by itself only the watcher is removed; the works already
                // borrowed stay visible. With the entry gone, a later werkLeenwachtersBij starts
                // this owner again if the share is still in use.
                if (a.m_leenwachters.value(id) == taak)
                    a.wijzigLeenwachters([&](WachtersPerEigenaar& w) { w.remove(id); });
            });
    }
}

// Does not cancel a predecessor, so it may only be called when no agenda watcher is set, as
// startWachters ensures. The watchers for own agendas, templates, goals and material have the same
// precondition: overwriting a running task would put it out of reach of alleWachters.
void Administratie::startAgendawachter() {
    Wachttaak taak;
    zetAgendawachter(taak);
    volg<QList<Agenda>>(
        m_bewaarplaats->volgAgendas(), taak,
        [](Administratie& a, QList<Agenda> v) { a.zetAgendas(std::move(v)); },
        [taak](Administratie& a) {
            if (a.m_agendawachter == taak)
                a.zetAgendawachter(std::nullopt);
        });
}

void Administratie::startEigenagendawachter() {
    Wachttaak taak;
    zetEigenagendawachter(taak);
    volg<QList<Eigenagenda>>(
        m_bewaarplaats->volgEigenagendas(), taak,
        [](Administratie& a, QList<Eigenagenda> v) {
            std::stable_sort(v.begin(), v.end(), [](const Eigenagenda& x, const Eigenagenda& y) {
                return Naamvolgorde::vergelijk(x.naam, y.naam) < 0;
            });
            a.zetEigenagendas(std::move(v));
        },
        [taak](Administratie& a) {
            if (a.m_eigenagendawachter == taak)
                a.zetEigenagendawachter(std::nullopt);
        });
}

void Administratie::startSjabloonwachter() {
    Wachttaak taak;
    zetSjabloonwachter(taak);
    volg<QList<Jaarplansjabloon>>(
        m_bewaarplaats->volgJaarplansjablonen(), taak,
        [](Administratie& a, QList<Jaarplansjabloon> v) { a.zetJaarplansjablonen(std::move(v)); },
        [taak](Administratie& a) {
            if (a.m_sjabloonwachter == taak)
                a.zetSjabloonwachter(std::nullopt);
        });
}

void Administratie::startDoelenwachter() {
    Wachttaak taak;
    zetDoelenwachter(taak);
    volg<QList<Doelaanpassing>>(
        m_bewaarplaats->volgDoelaanpassingen(), taak,
        [](Administratie& a, QList<Doelaanpassing> v) { a.zetDoelaanpassingen(std::move(v)); },
        [taak](Administratie& a) {
            if (a.m_doelenwachter == taak)
                a.zetDoelenwachter(std::nullopt);
        });
}

// Both members are filled before the first stream opens. Each stream clears its own member when it
// ends, so afterwards one can be empty while the other still runs.
void Administratie::startMateriaalwachters() {
    Wachttaak stukken;
    Wachttaak mappen;
    zetMateriaalwachter(stukken);
    zetMateriaalmappenwachter(mappen);
    volg<QList<Materiaalstuk>>(
        m_bewaarplaats->volgMateriaal(), stukken,
        [](Administratie& a, QList<Materiaalstuk> v) { a.zetMateriaal(std::move(v)); },
        [stukken](Administratie& a) {
            if (a.m_materiaalwachter == stukken)
                a.zetMateriaalwachter(std::nullopt);
        });
    volg<QList<Materiaalmap>>(
        m_bewaarplaats->volgMateriaalmappen(), mappen,
        [](Administratie& a, QList<Materiaalmap> v) { a.zetMateriaalmappen(std::move(v)); },
        [mappen](Administratie& a) {
            if (a.m_materiaalmappenwachter == mappen)
                a.zetMateriaalmappenwachter(std::nullopt);
        });
}

void Administratie::startOuderportaalwachters() {
    for (const Wachttaak& oud : std::as_const(ouderportaalwachters))
        oud.annuleer();
    // Started from a copy: a stream that ends at once runs the end action before the next start.
    const QList<Wachttaak> taken(3);
    // Set before the streams start, so that the end action finds the full list and can cancel all
    // three.
    ouderportaalwachters = taken;
    // One of the three ending stops all three, so the next start pass starts them together.
    const auto einde = [](Administratie& a) {
        for (const Wachttaak& taak : std::as_const(a.ouderportaalwachters))
            taak.annuleer();
        a.ouderportaalwachters.clear();
    };
    volg<Ouderportaalinstelling>(
        m_bewaarplaats->volgOuderportaalinstelling(), taken[0],
        [](Administratie& a, Ouderportaalinstelling v) {
            // One settings record is split over two properties, each with its own setter.
            a.zetOuderberichtPerMail(v.berichtPerMail);
            a.zetOuderportaalPartituren(v.partiturenDelen);
        },
        einde);
    volg<QList<Ouderkeuze>>(
        m_bewaarplaats->volgOuderkeuzes(), taken[1],
        [](Administratie& a, QList<Ouderkeuze> v) { a.zetOuderkeuzes(std::move(v)); }, einde);
    volg<QList<Ouderbericht>>(
        m_bewaarplaats->volgOuderberichten(), taken[2],
        [](Administratie& a, QList<Ouderbericht> v) { a.zetOuderberichten(std::move(v)); }, einde);
}

// Starts what is not running and leaves the rest alone, so it can be called repeatedly. With
// ookBibliotheek false the watcher for the works is passed over. The lesson and timetable watchers
// are not included; laad and herstartWachters start those.
void Administratie::startWachters(bool ookBibliotheek) {
    if (ookBibliotheek && !bibliothecaris())
        startBibliothecaris();
    if (delingswachters().isEmpty())
        startDelingswachters();
    if (!agendawachter())
        startAgendawachter();
    if (!eigenagendawachter())
        startEigenagendawachter();
    if (!sjabloonwachter())
        startSjabloonwachter();
    // If one of the two has ended, the other may still be running. startMateriaalwachters
    // overwrites both members, so the survivor is cancelled first; otherwise it would keep
    // delivering next to its replacement.
    if (!materiaalwachter() || !materiaalmappenwachter()) {
        if (m_materiaalwachter)
            m_materiaalwachter->annuleer();
        if (m_materiaalmappenwachter)
            m_materiaalmappenwachter->annuleer();
        startMateriaalwachters();
    }
    if (!doelenwachter())
        startDoelenwachter();
    if (ouderportaalwachters.isEmpty())
        startOuderportaalwachters();
}

// Revives watchers whose stream has ended. Before loading has finished it does nothing, since laad
// itself starts the watchers at the right moment. The lesson and timetable watchers are renewed
// only if one of them has fallen away.
void Administratie::herstartWachters() {
    if (!geladen())
        return;
    startWachters(true);
    if (roosterGevallen) {
        startLessenwachter();
        startRoosterwachters();
    }
}

// History, archive and other years ----------------------------------------------------------------

QList<Schooljaar> Administratie::huidigEnVolgendSchooljaar() const {
    // Based on the clock, independent of the year on screen: in school year 2024 this gives 2024
    // and 2025, also while 2022 is shown.
    const Schooljaar lopend = lopendSchooljaar(m_klok.nu());
    return {lopend, Schooljaar{lopend.startJaar + 1}};
}

// Keeps the set of pupils enrolled elsewhere up to date without waiting for a watcher. It only
// concerns the current and the next year, and not the one on screen: with 2024 running and shown,
// an enrolment for 2025 counts and one for 2022 does not.
void Administratie::noteerInschrijvingInAnderJaar(const Inschrijving& inschrijving) {
    if (inschrijving.schooljaar == m_schooljaar ||
        !huidigEnVolgendSchooljaar().contains(inschrijving.schooljaar))
        return;
    if (!m_ingeschrevenInEenAnderJaar.contains(inschrijving.leerlingId))
        wijzigIngeschrevenInEenAnderJaar([&](QSet<QString>& ids) { ids.insert(inschrijving.leerlingId); });
}

void Administratie::vergeetInschrijvingInAnderJaar(const Inschrijving& inschrijving) {
    if (inschrijving.schooljaar == m_schooljaar ||
        !m_ingeschrevenInEenAnderJaar.contains(inschrijving.leerlingId))
        return;
    const QList<Schooljaar> jaren = huidigEnVolgendSchooljaar();
    // The pupil stays in the set as long as another enrolment in a relevant year remains. The
    // enrolment itself is skipped by id, so the result is the same whether or not it has already
    // been removed from the list.
    for (const Inschrijving& ander : std::as_const(m_inschrijvingen))
        if (ander.leerlingId == inschrijving.leerlingId && ander.id != inschrijving.id &&
            ander.schooljaar != m_schooljaar && jaren.contains(ander.schooljaar))
            return;
    wijzigIngeschrevenInEenAnderJaar([&](QSet<QString>& ids) { ids.remove(inschrijving.leerlingId); });
}

bool Administratie::geschiedenisIsGeladen(const QString& leerlingId) const {
    return m_geschiedenisGeladen.contains(leerlingId);
}

// Adds a pupil's earlier enrolments, lessons and repertoire to the lists, once per pupil. The id
// is taken by value because a reference could be dangling after the await. After a failure the
// pupil is not marked as loaded, so a later request tries again.
QCoro::Task<> Administratie::laadGeschiedenis(QString leerlingId) {
    if (m_geschiedenisGeladen.contains(leerlingId))
        co_return;
    QPointer<Administratie> zelf(this);
    // Own shared ownership of the store, so that it outlives the await even if m_bewaarplaats is
    // replaced meanwhile.
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    Geschiedenis geschiedenis;
    try {
        QCoro::Task<Geschiedenis> taak = bewaarplaats->haalGeschiedenis(leerlingId);
        geschiedenis = co_await taak;
    } catch (...) {
        if (zelf)
            zelf->zetLaadfout(
                laadfouttekst(std::current_exception(),
                              u"De vorige schooljaren van deze leerling konden niet geladen worden"_s));
        co_return;
    }
    if (!zelf)
        co_return;
    // Each record is looked up in the array as it is now: what is there already keeps its version.
    for (const Inschrijving& i : std::as_const(geschiedenis.inschrijvingen))
        if (std::none_of(m_inschrijvingen.cbegin(), m_inschrijvingen.cend(),
                         [&](const auto& o) { return o.id == i.id; }))
            wijzigInschrijvingen([&](QList<Inschrijving>& lijst) { lijst.append(i); });
    for (const Les& l : std::as_const(geschiedenis.lessen))
        if (std::none_of(m_lessen.cbegin(), m_lessen.cend(), [&](const auto& o) { return o.id == l.id; }))
            wijzigLessen([&](QList<Les>& lijst) { lijst.append(l); });
    for (const RepertoireItem& r : std::as_const(geschiedenis.repertoire))
        if (std::none_of(m_repertoire.cbegin(), m_repertoire.cend(),
                         [&](const auto& o) { return o.id == r.id; }))
            wijzigRepertoire([&](QList<RepertoireItem>& lijst) { lijst.append(r); });
    // Marked only after the three lists have been completed. A pupil without any history is marked
    // too and is not read again.
    wijzigGeschiedenisGeladen([&](QSet<QString>& ids) { ids.insert(leerlingId); });
}

// Adds the archived pupils to the pupil list, once, until the flag is cleared. A pupil already in
// memory keeps the version that is there. A failure shows no message and leaves the flag false.
QCoro::Task<> Administratie::laadArchief() {
    if (m_archiefGeladen)
        co_return;
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    QList<Leerling> gearchiveerd;
    try {
        QCoro::Task<QList<Leerling>> taak = bewaarplaats->haalLeerlingenOpStatus();
        gearchiveerd = co_await taak;
    } catch (...) {
        co_return; // read again at the next request
    }
    if (!zelf)
        co_return;
    for (const Leerling& l : std::as_const(gearchiveerd))
        if (std::none_of(m_leerlingen.cbegin(), m_leerlingen.cend(),
                         [&](const auto& o) { return o.id == l.id; }))
            wijzigLeerlingen([&](QList<Leerling>& lijst) { lijst.append(l); });
    zetArchiefGeladen(true);
}

// Counts the archived pupils again, also remembers the number in the preferences, and reads the
// archive again if it had been loaded. If the count fails, the reload still takes place.
QCoro::Task<> Administratie::werkArchiefBij() {
    QPointer<Administratie> zelf(this);
    // Remembered before the flag is cleared. Clearing is necessary because laadArchief returns at
    // once while the flag is set; the old value tells whether someone had asked for the archive at
    // all.
    const bool wasGeladen = m_archiefGeladen;
    zetArchiefGeladen(false);
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    try {
        QCoro::Task<qint64> taak = bewaarplaats->telLeerlingen();
        const qint64 aantal = co_await taak;
        if (!zelf)
            co_return;
        if (aantal != m_aantalGearchiveerd)
            zetAantalGearchiveerd(aantal);
        schrijfArchieftelling(aantal);
    } catch (...) {
        // The old count stays.
    }
    if (!zelf || !wasGeladen)
        co_return;
    QCoro::Task<> archief = laadArchief();
    co_await archief;
}

// Applies the templates to the plan one after the other, in list order, and adds what each one
// reports to the total passed in. The plan is changed in place.
qint64 Administratie::pasSjablonenToe(qint64 totaal, const QList<Jaarplansjabloon>& sjablonen,
                                      Jaarplan& plan) {
    for (const Jaarplansjabloon& sjabloon : sjablonen)
        totaal += neemSjabloonOver(plan, sjabloon);
    return totaal;
}

// Like beschrijving, but for failures where the user must also be told what went wrong. A readable
// error speaks for itself and replaces the sentence in wat completely.
QString Administratie::laadfouttekst(std::exception_ptr fout, const QString& wat) {
    try {
        std::rethrow_exception(fout);
    } catch (const LeesbareFout& leesbaar) {
        return leesbaar.melding();
    } catch (const std::exception& e) {
        // The detail of an error without a Dutch message of its own follows a sentence that says what failed.
        const QString detail = QString::fromUtf8(e.what()).trimmed();
        // With wat "Laden mislukt" and detail "timeout" the result is "Laden mislukt: timeout"; a
        // blank detail gives "Laden mislukt." without a loose colon.
        return detail.isEmpty() ? wat + u'.' : wat + u": "_s + detail;
    } catch (...) {
        return wat + u'.';
    }
}

// Loading ----------------------------------------------------------------------------------------

QCoro::Task<Administratie::Momentopname> Administratie::laadMomentopname(std::shared_ptr<Bewaarplaats> b) {
    // All eight reads start at once; they are taken back in this order.
    auto academies = b->haalAcademies();
    auto leerlingen = b->haalLeerlingen();
    auto inschrijvingen = b->haalInschrijvingen();
    auto lesuren = b->haalLesuren();
    auto lessen = b->haalLessen();
    auto activiteiten = b->haalActiviteiten();
    auto repertoire = b->haalRepertoire();
    auto instellingen = b->haalBibliotheekinstellingen();
    Momentopname opname;
    std::exception_ptr fout;
    // The seven lists are all required: the first read that fails ends the block, and the error is
    // thrown again further down, so a caller does not get a partly filled snapshot.
    try {
        opname.academies = co_await std::move(academies);
        opname.leerlingen = co_await std::move(leerlingen);
        opname.inschrijvingen = co_await std::move(inschrijvingen);
        opname.lesuren = co_await std::move(lesuren);
        opname.lessen = co_await std::move(lessen);
        opname.activiteiten = co_await std::move(activiteiten);
        opname.repertoire = co_await std::move(repertoire);
    } catch (...) {
        fout = std::current_exception();
    }
    // The settings read is awaited also after a failure, so that nothing is left running.
    try {
        std::optional<Bibliotheekinstellingen> gelezen = co_await std::move(instellingen);
        // No settings document is a valid outcome and gives the standard lists. A failed read is
        // something else: it does not fail the snapshot, but the flag below tells that the lists
        // in it mean nothing.
        opname.bibliotheeklijsten = gelezen.value_or(Bibliotheekinstellingen());
    } catch (...) {
        opname.bibliotheeklijstenGelezen = false;
    }
    if (fout)
        std::rethrow_exception(fout);
    co_return opname;
}

// Writes only the lists that differ, because a setter reports a change even if the value is the
// same. A list that does differ is replaced entirely, without the merging the watchers do, so
// records of other years or from the archive are dropped from it.
void Administratie::neemMomentopnameOver(const Momentopname& opname) {
    if (academies() != opname.academies)
        zetAcademies(opname.academies);
    if (leerlingen() != opname.leerlingen)
        zetLeerlingen(opname.leerlingen);
    if (inschrijvingen() != opname.inschrijvingen)
        zetInschrijvingen(opname.inschrijvingen);
    if (lesuren() != opname.lesuren)
        zetLesuren(opname.lesuren);
    if (lessen() != opname.lessen)
        zetLessen(opname.lessen);
    if (activiteiten() != opname.activiteiten)
        zetActiviteiten(opname.activiteiten);
    if (repertoire() != opname.repertoire)
        zetRepertoire(opname.repertoire);
    // Standard lists that stand in for unreadable settings never replace what is known.
    if (opname.bibliotheeklijstenGelezen) {
        m_bibliotheeklijstenBekend = true;
        if (bibliotheeklijsten() != opname.bibliotheeklijsten)
            zetBibliotheeklijsten(opname.bibliotheeklijsten);
    }
}

// One key per user, so that teachers who share a device do not see each other's count.
static QString archiefsleutel(const std::optional<Leerkracht>& gebruiker) {
    return u"archief."_s + (gebruiker ? gebruiker->id : QString());
}

std::optional<qint64> Administratie::leesArchieftelling() const {
    return m_voorkeuren.geheel(archiefsleutel(m_gebruiker));
}

// Without a number the key is removed, after which leesArchieftelling has nothing to return.
void Administratie::schrijfArchieftelling(std::optional<qint64> aantal) {
    if (aantal)
        m_voorkeuren.zet(archiefsleutel(m_gebruiker), QCborValue(*aantal));
    else
        m_voorkeuren.verwijder(archiefsleutel(m_gebruiker));
}

// Collects the pupils enrolled in the current or next year, apart from the one on screen. The
// store is a parameter so that laad can ask the same question of the cache and of the live store.
QCoro::Task<QSet<QString>>
Administratie::leerlingenInAndereJaren(std::shared_ptr<Bewaarplaats> bewaarplaats) {
    QPointer<Administratie> zelf(this);
    QList<Schooljaar> jaren;
    // The years are fixed before the first await, since m_schooljaar may change or disappear with
    // the object while waiting. The loop after it works on local data only.
    for (const Schooljaar& jaar : huidigEnVolgendSchooljaar())
        if (jaar != m_schooljaar)
            jaren.append(jaar);
    QSet<QString> ids;
    for (const Schooljaar& jaar : std::as_const(jaren)) {
        try {
            const std::shared_ptr<Bewaarplaats> vanJaar = bewaarplaats->voorSchooljaar(jaar);
            QCoro::Task<QList<Inschrijving>> taak = vanJaar->haalInschrijvingen();
            const QList<Inschrijving> gevonden = co_await taak;
            // A record whose own year differs from the one requested is not counted.
            for (const Inschrijving& inschrijving : gevonden)
                if (inschrijving.schooljaar == jaar)
                    ids.insert(inschrijving.leerlingId);
        } catch (...) {
            // A year that cannot be read counts as having no enrolments.
        }
        if (!zelf)
            co_return ids;
    }
    co_return ids;
}

// Loads in two rounds. On the first load the cache fills the lists and releases the screen early;
// then the store is read and takes over. Only after that do the lesson and timetable watchers
// start. Each await is followed by a check of zelf, because everything after it touches members.
QCoro::Task<> Administratie::laad() {
    QPointer<Administratie> zelf(this);
    startWachters(true);

    if (!geladen()) {
        if (const std::shared_ptr<Bewaarplaats> cache = m_bewaarplaats->uitCache()) {
            std::optional<Momentopname> opname;
            try {
                opname = co_await laadMomentopname(cache);
            } catch (...) {
            }
            if (!zelf)
                co_return;
            // A snapshot without academies counts as an empty cache; the screen then waits for the
            // store instead of showing an empty administration.
            if (opname && !opname->academies.isEmpty()) {
                neemMomentopnameOver(*opname);
                // The count comes from the preferences here, so it can be shown before the store
                // has answered the count further down.
                if (const auto onthouden = leesArchieftelling();
                    onthouden && *onthouden != aantalGearchiveerd())
                    zetAantalGearchiveerd(*onthouden);
                QSet<QString> anderJaar = co_await leerlingenInAndereJaren(cache);
                if (!zelf)
                    co_return;
                zetIngeschrevenInEenAnderJaar(std::move(anderJaar));
                // From here on the interface counts as loaded while the store is still being read.
                // A later laad therefore skips the cache round, so older cached data does not
                // replace newer lists.
                zetGeladen(true);
            }
        }
    }

    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    std::optional<Momentopname> opname;
    QString fout;
    try {
        opname = co_await laadMomentopname(bewaarplaats);
    } catch (...) {
        fout = laadfouttekst(std::current_exception(), u"Je gegevens konden niet geladen worden"_s);
    }
    if (!zelf)
        co_return;
    // Loading also counts as finished when it failed, so that the screen does not wait forever.
    // Lists already filled from the cache remain, together with the message.
    if (!opname) {
        zetLaadfout(fout);
        zetGeladen(true);
        meldGebruik();
        co_return;
    }

    neemMomentopnameOver(*opname);
    try {
        // A failed count does not spoil the load: the number already known stays in place.
        const qint64 gearchiveerd = co_await bewaarplaats->telLeerlingen();
        if (!zelf)
            co_return;
        if (gearchiveerd != aantalGearchiveerd())
            zetAantalGearchiveerd(gearchiveerd);
        schrijfArchieftelling(gearchiveerd);
    } catch (...) {
    }
    if (!zelf)
        co_return;
    // Taking over the snapshot may have replaced the pupil list including the archived pupils
    // added to it. With the flag cleared, laadArchief adds them again when asked.
    zetArchiefGeladen(false);
    QSet<QString> anderJaar = co_await leerlingenInAndereJaren(bewaarplaats);
    if (!zelf)
        co_return;
    if (anderJaar != ingeschrevenInEenAnderJaar())
        zetIngeschrevenInEenAnderJaar(std::move(anderJaar));
    // Started only after the snapshot has been taken over. If the streams began earlier, the
    // snapshot could overwrite a newer delivery.
    startLessenwachter();
    startRoosterwachters();

    // A separate list, because bewaarInschrijving changes the enrolments during the loop. The loop
    // repairs pupil names copied into enrolments of the shown year that no longer match; a missing
    // name counts as different and is filled in as well.
    const QList<Inschrijving> voorNamen = inschrijvingen();
    for (const Inschrijving& inschrijving : voorNamen) {
        if (inschrijving.schooljaar != schooljaar())
            continue;
        const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId);
        if (leerling && inschrijving.leerlingnaam != leerling->volledigeNaam())
            bewaarInschrijving(inschrijving);
    }
    zetLaadfout(std::nullopt);
    zetGeladen(true);
    meldGebruik();
}

Gebruik Administratie::gebruikscijfers() const {
    return Gebruik::bereken(m_klok.nu(), m_werken, m_leerlingen.size(), m_academies.size(), m_lesuren.size());
}

// Days and months are counted in Belgian time, whatever zone the device is set to.
static QDateTime inBrussel(const QDateTime& moment) {
    return moment.toTimeZone(QTimeZone("Europe/Brussels"));
}

// Reports device and usage figures. The first call on a Belgian calendar day sends both. Later
// that day the device goes out only if its name or version changed, and the figures only if
// verschiltVan says so; if neither did, nothing is sent.
void Administratie::meldGebruik() {
    const QDateTime nu = m_klok.nu();
    Toestel toestel = Toestel::ditToestel(m_voorkeuren, nu);
    Gebruik cijfers = gebruikscijfers();
    const QDateTime vandaag = inBrussel(nu).date().startOfDay(QTimeZone("Europe/Brussels"));
    bool toestelSturen = true;
    bool cijfersSturen = true;
    // Later on the same day only what changed goes out again.
    if (gemeldGebruik && gemeldGebruik->dag == vandaag) {
        toestelSturen =
            toestel.naam != gemeldGebruik->toestel.naam || toestel.versie != gemeldGebruik->toestel.versie;
        cijfersSturen = cijfers.verschiltVan(gemeldGebruik->cijfers);
        if (!toestelSturen && !cijfersSturen)
            return;
    }
    // Noted before sending. Since nothing waits for the outcome, a report that fails is not
    // repeated the same day unless something changes.
    gemeldGebruik = GemeldGebruik{vandaag, toestel, cijfers};
    meldGebruikAan(m_bewaarplaats, toestelSturen ? std::optional<Toestel>(toestel) : std::nullopt,
                   cijfersSturen ? std::optional<Gebruik>(cijfers) : std::nullopt);
}

QCoro::Task<> Administratie::meldGebruikAan(std::shared_ptr<Bewaarplaats> bewaarplaats,
                                            std::optional<Toestel> toestel, std::optional<Gebruik> cijfers) {
    // Nothing waits for these reports and every failure is ignored.
    if (toestel) {
        try {
            QCoro::Task<> taak = bewaarplaats->bewaarToestel(*toestel);
            co_await taak;
        } catch (...) {
        }
    }
    if (cijfers) {
        try {
            QCoro::Task<> taak = bewaarplaats->bewaarGebruik(*cijfers);
            co_await taak;
        } catch (...) {
        }
    }
}

// Counts the traffic of an opened file of one's own; a borrowed file is skipped. If the size is
// unknown the opening is still reported, with 0 bytes.
void Administratie::telOpening(const Werk::Bestand& bestand, bool geleend) {
    if (geleend)
        return;
    const QDate dag = inBrussel(m_klok.nu()).date();
    // Year and month with leading zeros, for example 2025-03. The Belgian day decides: an opening
    // on 31 January at 23:30 UTC is already 1 February in Brussels and counts for 02.
    const QString maand = QString::asprintf("%04d-%02d", dag.year(), dag.month());
    telVerkeerAan(m_bewaarplaats, bestand.bytes.value_or(0), maand);
}

QCoro::Task<> Administratie::telVerkeerAan(std::shared_ptr<Bewaarplaats> bewaarplaats, qint64 bytes,
                                           QString maand) {
    try {
        QCoro::Task<> taak = bewaarplaats->telVerkeer(bytes, maand);
        co_await taak;
    } catch (...) {
    }
}

// School years -----------------------------------------------------------------------------------

QCoro::Task<> Administratie::kiesSchooljaar(Schooljaar jaar) {
    if (jaar == schooljaar())
        co_return;
    // The store has to change before laad runs, because laad reads from m_bewaarplaats. The new
    // store is derived from the old one for the chosen year.
    zetBewaarplaats(m_bewaarplaats->voorSchooljaar(jaar));
    // From this moment watchers that were opened for the old year stop at their next value instead
    // of writing into the lists of the new one.
    zetSchooljaar(jaar);
    // The snapshot of the new year replaces the lists, including history that was added to them.
    // Emptying the set makes laadGeschiedenis fetch that history again.
    zetGeschiedenisGeladen({});
    // These questions are not part of the snapshot, so without this those of the previous year
    // would stay visible until the new watcher delivers.
    zetLesmomentvragen({});
    co_await laad();
}

// Gives the number of enrolments per school year, newest first, for choosing a year. The counts of
// the store are combined with what is in memory. If the store cannot count, the answer rests on
// memory alone and nothing is cached.
QCoro::Task<QList<std::pair<Schooljaar, qint64>>>
Administratie::inschrijvingenPerSchooljaar(QDateTime datum) {
    QPointer<Administratie> zelf(this);
    const Schooljaar lopend = lopendSchooljaar(datum);
    QMap<Schooljaar, qint64> tellingen;
    const QDateTime nu = m_klok.nu();
    // The stored counts are reused for less than 600 seconds, and only while the same school year
    // is running. Saving an enrolment, removing an academy or erasing a year clears them earlier.
    if (geteldeSchooljaren && geteldeSchooljaren->lopend == lopend &&
        geteldeSchooljaren->op > nu.addSecs(-600)) {
        tellingen = geteldeSchooljaren->tellingen;
    } else {
        const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
        try {
            // From twenty years back up to and including next year: with 2024 running, 2004 to
            // 2025.
            tellingen = co_await bewaarplaats->telInschrijvingen(Schooljaar{lopend.startJaar - 20},
                                                                 Schooljaar{lopend.startJaar + 1});
            if (!zelf)
                co_return {};
            // Cached before memory is mixed in, so that the figures kept are purely those of the
            // store.
            geteldeSchooljaren = Telling{nu, lopend, tellingen};
        } catch (...) {
            tellingen.clear();
        }
        if (!zelf)
            co_return {};
    }
    QMap<Schooljaar, qint64> inGeheugen;
    for (const Inschrijving& inschrijving : inschrijvingen())
        ++inGeheugen[inschrijving.schooljaar];
    // The higher number wins. A year with 12 in the store and 14 in memory shows 14, as a new
    // enrolment may still be on its way; a year of which memory holds only a few records keeps the
    // count of the store.
    for (auto it = inGeheugen.cbegin(); it != inGeheugen.cend(); ++it)
        tellingen[it.key()] = std::max(tellingen.value(it.key(), 0), it.value());
    for (const Schooljaar& jaar : {lopend, Schooljaar{lopend.startJaar + 1}, schooljaar()})
        if (!tellingen.contains(jaar))
            tellingen.insert(jaar, 0);
    QList<std::pair<Schooljaar, qint64>> paren;
    // Past years without enrolments are left out, except the one on screen. The running year and
    // later ones stay even with 0, so that they can be chosen.
    for (auto it = tellingen.cbegin(); it != tellingen.cend(); ++it)
        if (it.value() >= 1 || !(it.key() < lopend) || it.key() == schooljaar())
            paren.append({it.key(), it.value()});
    sorteerTellingenPerSchooljaar(paren);
    co_return paren;
}

bool Administratie::toontAnderSchooljaar() const {
    return schooljaar() != lopendSchooljaar(m_klok.nu());
}

bool Administratie::kanSchooljaarWissen(const Schooljaar& jaar, const QDateTime& datum) const {
    return jaar < lopendSchooljaar(datum);
}

// Erases a past school year, first in the store and only then in memory. The check on the running
// year is made here again, so the method does not depend on the caller having asked
// kanSchooljaarWissen.
QCoro::Task<> Administratie::wisSchooljaar(Schooljaar jaar) {
    QPointer<Administratie> zelf(this);
    if (!(jaar < lopendSchooljaar(m_klok.nu())))
        co_return;
    // Cleared before the attempt, because after a failure halfway the old counts may no longer be
    // right either.
    geteldeSchooljaren.reset();
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    QString fout;
    try {
        co_await bewaarplaats->wisSchooljaar(jaar);
    } catch (...) {
        fout = beschrijving(std::current_exception());
    }
    if (!zelf)
        co_return;
    if (!fout.isNull()) {
        zetLaadfout(u"Het schooljaar kon niet gewist worden: "_s + fout);
        co_return;
    }
    // One test for four lists of different types; each of those records has a schooljaar.
    const auto vanJaar = [&jaar](const auto& record) { return record.schooljaar == jaar; };
    wijzigInschrijvingen([&](auto& lijst) { lijst.removeIf(vanJaar); });
    wijzigLesuren([&](auto& lijst) { lijst.removeIf(vanJaar); });
    wijzigLessen([&](auto& lijst) { lijst.removeIf(vanJaar); });
    wijzigRepertoire([&](auto& lijst) { lijst.removeIf(vanJaar); });
    // The year on screen no longer exists, so the running year is opened, which also loads
    // everything again.
    if (jaar == schooljaar())
        co_await kiesSchooljaar(lopendSchooljaar(m_klok.nu()));
}

// An enrolment on a date -------------------------------------------------------------------------

std::optional<Lesuur> Administratie::lesuurVanInschrijvingOpDatum(const Inschrijving& inschrijving,
                                                                  const QDateTime& datum,
                                                                  const Kalender& kalender) const {
    // Finds the lesson hour of an enrolment on a date, with one-off hours first. Given a weekly
    // hour on Monday and a one-off hour on Monday 10 March, the 10th gives the one-off hour and
    // the 17th the weekly one. With two weekly hours on the same day the earliest is returned,
    // since lesurenVanInschrijving sorts them.
    const QDate dag = kalender.dag(datum);
    for (const Lesuur& lesuur : lesuren())
        if (lesuur.eenmaligOp && kalender.dag(*lesuur.eenmaligOp) == dag &&
            lesuur.deelnemers.contains(inschrijving.id))
            return lesuur;
    const Weekdag weekdag = Weekdagen::vanDatum(datum, kalender);
    for (const Lesuur& lesuur : lesurenVanInschrijving(inschrijving))
        if (lesuur.weekdag == weekdag)
            return lesuur;
    return std::nullopt;
}

QString Administratie::lesdagtitel(const Inschrijving& inschrijving, const QDateTime& datum) const {
    return lesdagtitel(inschrijving, datum, Kalender::vanHetSysteem());
}

QString Administratie::lesdagtitel(const Inschrijving& inschrijving, const QDateTime& datum,
                                   const Kalender& kalender) const {
    // Weekday and month names follow the language of the calendar passed in. For 10 March 2025 in
    // Dutch this becomes "Maandag 10 maart", followed by the time slot if there is a lesson hour
    // that day.
    const QString datumtekst =
        Weergave::metHoofdletter(kalender.locale().toString(kalender.dag(datum), u"dddd d MMMM"_s));
    const std::optional<Lesuur> lesuur = lesuurVanInschrijvingOpDatum(inschrijving, datum, kalender);
    if (!lesuur)
        return datumtekst;
    return Weergave::inEenRegel({datumtekst, lesuur->tijdvak()});
}

QString Administratie::instrumentEnLeerjaar(const Inschrijving& inschrijving) {
    QStringList delen;
    if (!inschrijving.instrument.isEmpty())
        delen.append(inschrijving.instrument);
    if (const std::optional<QString> leerjaar = inschrijving.leerjaartekst();
        leerjaar && !leerjaar->isEmpty())
        delen.append(*leerjaar);
    return Weergave::inEenRegel(delen);
}

// Activities that are not over yet, counted in whole Belgian days, in order of start. One running
// from 10 to 12 March is still listed on the evening of the 12th and no longer on the 13th.
// Activities whose date is still to follow are left out.
QList<Activiteit> Administratie::komendeActiviteiten(const QDateTime& datum) const {
    const Kalender kalender = belgischeKalender();
    const QDateTime vanaf = kalender.beginVanDag(datum);
    QList<Activiteit> komend;
    for (const Activiteit& activiteit : activiteiten()) {
        if (activiteit.datumVolgt)
            continue;
        // An end that is not later than the start is ignored; the start then counts as the last
        // day.
        const QDateTime laatste =
            activiteit.einde && *activiteit.einde > activiteit.datum ? *activiteit.einde : activiteit.datum;
        if (!(kalender.beginVanDag(laatste) < vanaf))
            komend.append(activiteit);
    }
    std::stable_sort(komend.begin(), komend.end(),
                     [](const Activiteit& a, const Activiteit& b) { return a.datum < b.datum; });
    return komend;
}

// Lookups ----------------------------------------------------------------------------------------

std::optional<Academie> Administratie::academieMetId(const std::optional<QString>& id) const {
    // The lookups by id return a copy. Changing the result does nothing to the list; the changed
    // record has to go back through the matching bewaar method.
    if (!id)
        return std::nullopt;
    for (const Academie& academie : academies())
        if (academie.id == *id)
            return academie;
    return std::nullopt;
}

std::optional<Leerling> Administratie::leerlingMetId(const QString& id) const {
    for (const Leerling& leerling : leerlingen())
        if (leerling.id == id)
            return leerling;
    return std::nullopt;
}

std::optional<Inschrijving> Administratie::inschrijvingMetId(const QString& id) const {
    for (const Inschrijving& inschrijving : inschrijvingen())
        if (inschrijving.id == id)
            return inschrijving;
    return std::nullopt;
}

std::optional<Lesuur> Administratie::lesuurMetId(const std::optional<QString>& id) const {
    if (!id)
        return std::nullopt;
    for (const Lesuur& lesuur : lesuren())
        if (lesuur.id == *id)
            return lesuur;
    // Lesson hours of the secondary timetable are found as well, but only if the id does not occur
    // in the main list.
    if (const auto& rooster = nevenrooster())
        for (const Lesuur& lesuur : rooster->lesuren)
            if (lesuur.id == *id)
                return lesuur;
    return std::nullopt;
}

void Administratie::sorteerInstrumenten(QList<Academie::Instrument>& instrumenten) {
    std::stable_sort(instrumenten.begin(), instrumenten.end(),
                     [](const Academie::Instrument& a, const Academie::Instrument& b) {
                         return Naamvolgorde::vergelijk(a.naam, b.naam) < 0;
                     });
}

void Administratie::sorteerGraden(QList<Academie::GraadDefinitie>& graden) {
    std::stable_sort(graden.begin(), graden.end(),
                     [](const Academie::GraadDefinitie& a, const Academie::GraadDefinitie& b) {
                         return a.graad < b.graad;
                     });
}

void Administratie::sorteerTellingenPerSchooljaar(QList<std::pair<Schooljaar, qint64>>& tellingen) {
    // The comparison is turned around, so the most recent year comes first.
    std::stable_sort(tellingen.begin(), tellingen.end(),
                     [](const auto& a, const auto& b) { return b.first < a.first; });
}

void Administratie::sorteerInschrijvingenOpSchooljaar(QList<Inschrijving>& inschrijvingen) {
    std::stable_sort(
        inschrijvingen.begin(), inschrijvingen.end(),
        [](const Inschrijving& a, const Inschrijving& b) { return b.schooljaar < a.schooljaar; });
}

void Administratie::sorteerLesuren(QList<Lesuur>& lesuren) {
    std::stable_sort(lesuren.begin(), lesuren.end(), [](const Lesuur& a, const Lesuur& b) {
        // Weekday first, then the start in minutes since midnight: on the same day 09:00 (540)
        // comes before 14:30 (870).
        return std::pair(Weekdagen::nummer(a.weekdag), a.beginMinuut) <
               std::pair(Weekdagen::nummer(b.weekdag), b.beginMinuut);
    });
}

// Academies --------------------------------------------------------------------------------------

QCoro::Task<std::optional<Academie>> Administratie::maakAcademie(QString naam) {
    // Unlike bewaarAcademie this waits for the store, and the academy enters memory only after a
    // successful write. The caller gets the new record, or nullopt if it failed.
    QPointer<Administratie> zelf(this);
    Academie academie;
    try {
        academie = Seed::nieuweAcademie(naam, nieuweUuid());
    } catch (...) {
        co_return std::nullopt;
    }
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    std::exception_ptr fout;
    try {
        co_await bewaarplaats->bewaarAcademie(academie);
    } catch (...) {
        fout = std::current_exception();
    }
    if (!zelf)
        co_return std::nullopt;
    if (fout) {
        // The exception is thrown again only to learn its type: a readable message is shown as it
        // is, any other text gets an introductory sentence.
        bool leesbaar = false;
        try {
            std::rethrow_exception(fout);
        } catch (const LeesbareFout&) {
            leesbaar = true;
        } catch (...) {
        }
        const QString tekst = beschrijving(fout);
        zetLaadfout(leesbaar ? tekst : u"De academie kon niet aangemaakt worden: "_s + tekst);
        co_return std::nullopt;
    }
    wijzigAcademies([&](QList<Academie>& lijst) { lijst.append(academie); });
    co_return academie;
}

// The pattern for saving a record: replace it by id or append it in memory, then write in the
// background. The lambda captures a copy, because the caller's reference may be gone before the
// write is done.
void Administratie::bewaarAcademie(const Academie& academie) {
    wijzigAcademies([&](QList<Academie>& lijst) {
        const auto plek =
            std::find_if(lijst.begin(), lijst.end(), [&](const Academie& a) { return a.id == academie.id; });
        if (plek != lijst.end())
            *plek = academie;
        else
            lijst.append(academie);
    });
    opAchtergrond([academie](Bewaarplaats& b) { return b.bewaarAcademie(academie); },
                  u"Academie "_s + Weergave::aangehaald(academie.naam));
}

void Administratie::hernoemAcademie(const QString& id, const QString& naam) {
    // Trimmed before comparing, so a name that differs only in surrounding white space does not
    // cause a write.
    const QString nieuw = Bijsnijden::witruimteEnRegeleinden(naam);
    if (nieuw.isEmpty())
        return;
    std::optional<Academie> academie = academieMetId(id);
    if (!academie || academie->naam == nieuw)
        return;
    academie->naam = nieuw;
    bewaarAcademie(*academie);
}

// Builds the warning shown before an academy is removed, from the pupils and hours in memory. One
// pupil and three hours give "1 leerling, 3 lesmomenten" in the sentence; a kind with zero is left
// out.
QString Administratie::watHangtAanAcademie(const QString& id) const {
    const auto p = std::count_if(leerlingen().cbegin(), leerlingen().cend(),
                                 [&](const Leerling& l) { return l.academieId == id; });
    const auto u = std::count_if(lesuren().cbegin(), lesuren().cend(),
                                 [&](const Lesuur& l) { return l.academieId == id; });
    QStringList delen;
    if (p >= 1)
        delen.append(p == 1 ? u"1 leerling"_s : QString::number(p) + u" leerlingen"_s);
    if (u >= 1)
        delen.append(u == 1 ? u"1 lesmoment"_s : QString::number(u) + u" lesmomenten"_s);
    if (delen.isEmpty())
        return u"Er hangt niets aan."_s;
    return u"Daarmee verdwijnen ook "_s + delen.join(u", "_s) +
           u" \u2014 met hun lessen en hun geschiedenis."_s;
}

// The store goes first: if it refuses, the exception passes to the caller and no list has changed.
// After that the same removal is carried out in memory.
QCoro::Task<> Administratie::verwijderAcademie(QString id) {
    QPointer<Administratie> zelf(this);
    if (!academieMetId(id))
        co_return;
    geteldeSchooljaren.reset();
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    co_await bewaarplaats->verwijderAcademie(id); // a failure reaches the caller, memory untouched
    if (!zelf)
        co_return;

    // The ids are collected before anything is removed. An enrolment does not point to its academy
    // but to a pupil, so once the pupils were gone it could no longer be traced.
    QSet<QString> leerlingIds;
    for (const Leerling& leerling : leerlingen())
        if (leerling.academieId == id)
            leerlingIds.insert(leerling.id);
    QSet<QString> inschrijvingIds;
    for (const Inschrijving& inschrijving : inschrijvingen())
        if (leerlingIds.contains(inschrijving.leerlingId))
            inschrijvingIds.insert(inschrijving.id);
    // The group lessons of the academy's hours go too: nothing else would ever remove them.
    QSet<QString> groepsIds;
    for (const Lesuur& lesuur : lesuren())
        if (lesuur.academieId == id)
            groepsIds.insert(Les::groepsinschrijvingId(lesuur.id));

    wijzigLessen([&](QList<Les>& lijst) {
        lijst.removeIf([&](const Les& les) {
            return inschrijvingIds.contains(les.inschrijvingId) || groepsIds.contains(les.inschrijvingId);
        });
    });
    wijzigRepertoire([&](QList<RepertoireItem>& lijst) {
        lijst.removeIf(
            [&](const RepertoireItem& item) { return inschrijvingIds.contains(item.inschrijvingId); });
    });
    wijzigInschrijvingen([&](QList<Inschrijving>& lijst) {
        lijst.removeIf([&](const Inschrijving& i) { return bevatId(inschrijvingIds, i); });
    });
    wijzigLeerlingen([&](QList<Leerling>& lijst) {
        lijst.removeIf([&](const Leerling& l) { return bevatId(leerlingIds, l); });
    });
    wijzigLesuren(
        [&](QList<Lesuur>& lijst) { lijst.removeIf([&](const Lesuur& l) { return l.academieId == id; }); });
    wijzigAcademies(
        [&](QList<Academie>& lijst) { lijst.removeIf([&](const Academie& a) { return a.id == id; }); });
    // Runs after the removal, so the first academy in the list is one that still exists. If none
    // is left, the choice becomes empty.
    if (gekozenAcademie() == id)
        zetGekozenAcademie(academies().isEmpty() ? std::nullopt
                                                 : std::optional<QString>(academies().first().id));

    qint64 gearchiveerd = 0;
    try {
        gearchiveerd = co_await bewaarplaats->telLeerlingen();
    } catch (...) {
        gearchiveerd = 0;
    }
    if (zelf && gearchiveerd != zelf->aantalGearchiveerd())
        zelf->zetAantalGearchiveerd(gearchiveerd);
}

// Subjects and grades ----------------------------------------------------------------------------

QList<Academie::Instrument> Administratie::instrumentenVanAcademie(const std::optional<QString>& id) const {
    const std::optional<Academie> academie = academieMetId(id);
    if (!academie)
        return {};
    QList<Academie::Instrument> instrumenten = academie->instrumenten;
    sorteerInstrumenten(instrumenten);
    return instrumenten;
}

QStringList Administratie::groepsvakkenVanAcademie(const std::optional<QString>& id) const {
    QStringList namen;
    for (const Academie::Instrument& instrument : instrumentenVanAcademie(id))
        if (instrument.vakgroep == Academie::Instrument::groepsvakken)
            namen.append(instrument.naam);
    return namen;
}

qint64 Administratie::aantalLeerlingenMetVak(const QString& naam, const QString& academieId) const {
    QSet<QString> leerlingIds;
    for (const Leerling& leerling : leerlingen())
        if (leerling.academieId == academieId)
            leerlingIds.insert(leerling.id);
    // Counts enrolments, which are tied to the academy through their pupil, and only those of the
    // year on screen.
    return std::count_if(inschrijvingen().cbegin(), inschrijvingen().cend(), [&](const Inschrijving& i) {
        return leerlingIds.contains(i.leerlingId) && i.instrument == naam && i.schooljaar == schooljaar();
    });
}

// Adds a subject, changes its group or renames it. With an old name the data that mentions it has
// to follow, because enrolments and lesson hours refer to a subject by name and not by an id.
void Administratie::bewaarVak(const QString& naam, const QString& vakgroep, const QString& academieId,
                              const std::optional<QString>& oudeNaam) {
    std::optional<Academie> academie = academieMetId(academieId);
    if (!academie)
        return;
    QList<Academie::Instrument> instrumenten = academie->instrumenten;
    const auto metNaam = [&](const QString& gezocht) {
        return std::find_if(instrumenten.begin(), instrumenten.end(),
                            [&](const Academie::Instrument& i) { return i.naam == gezocht; });
    };
    // The old name is tried first, then the new one; only if neither is found is the subject
    // appended. This way a rename keeps its place in the list instead of creating a second
    // subject.
    auto plek = oudeNaam ? metNaam(*oudeNaam) : instrumenten.end();
    if (plek == instrumenten.end())
        plek = metNaam(naam);
    if (plek != instrumenten.end())
        *plek = Academie::Instrument{naam, vakgroep};
    else
        instrumenten.append(Academie::Instrument{naam, vakgroep});
    academie->instrumenten = instrumenten;
    bewaarAcademie(*academie);

    if (oudeNaam && *oudeNaam != naam)
        hernoemVakInGegevens(*oudeNaam, naam, academieId);
    // Only a group subject may be attached to a lesson hour. If the subject is in another group,
    // the hours that carry it lose it and are then treated by their maximum number of pupils. This
    // comes after the rename, so hours that had the old name are found under the new one.
    if (vakgroep != Academie::Instrument::groepsvakken) {
        // A separate list to loop over, since bewaarLesuur changes the original.
        const QList<Lesuur> uren = lesuren();
        for (Lesuur lesuur : uren) {
            if (lesuur.academieId == academieId && lesuur.vak == naam) {
                lesuur.vak.reset();
                bewaarLesuur(lesuur);
            }
        }
    }
}

// Renames in all enrolments and hours held in memory, whatever their school year. Each changed
// record is saved by itself, so one refused write does not undo the others.
void Administratie::hernoemVakInGegevens(const QString& oudeNaam, const QString& nieuweNaam,
                                         const QString& academieId) {
    QSet<QString> leerlingIds;
    for (const Leerling& leerling : leerlingen())
        if (leerling.academieId == academieId)
            leerlingIds.insert(leerling.id);
    const QList<Inschrijving> alle = inschrijvingen();
    for (Inschrijving inschrijving : alle) {
        if (leerlingIds.contains(inschrijving.leerlingId) && inschrijving.instrument == oudeNaam) {
            inschrijving.instrument = nieuweNaam;
            bewaarInschrijving(inschrijving);
        }
    }
    const QList<Lesuur> uren = lesuren();
    for (Lesuur lesuur : uren) {
        if (lesuur.academieId == academieId && lesuur.vak == oudeNaam) {
            lesuur.vak = nieuweNaam;
            bewaarLesuur(lesuur);
        }
    }
}

void Administratie::voegVakkenToe(const QList<Academie::Instrument>& vakken, const QString& academieId) {
    const QList<Academie> alle = academies();
    for (Academie academie : alle) {
        if (academie.id != academieId)
            continue;
        // Names are compared in their search form, and each accepted name joins the set. Two new
        // subjects with the same form thus add only the first, and one that the academy already
        // has is passed over.
        QSet<QString> sleutels;
        for (const Academie::Instrument& instrument : std::as_const(academie.instrumenten))
            sleutels.insert(zoekvorm(instrument.naam));
        QList<Academie::Instrument> gehouden;
        for (const Academie::Instrument& vak : vakken) {
            const QString sleutel = zoekvorm(vak.naam);
            if (sleutels.contains(sleutel))
                continue;
            sleutels.insert(sleutel);
            gehouden.append(vak);
        }
        // Without anything new the academy is not saved.
        if (gehouden.isEmpty())
            continue;
        academie.instrumenten += gehouden;
        bewaarAcademie(academie);
    }
}

void Administratie::verwijderVak(const QString& naam, const QString& academieId) {
    std::optional<Academie> academie = academieMetId(academieId);
    if (!academie)
        return;
    // Only the subject list of the academy changes; enrolments and hours keep the name they have.
    academie->instrumenten.removeIf([&](const Academie::Instrument& i) { return i.naam == naam; });
    bewaarAcademie(*academie);
}

// Adds grade 5 unless the academy already has one, so calling it twice has no further effect. Each
// target group of the academy gets the years 5.1 and 5.2.
void Administratie::voegSpecialisatiegraadToe(const QString& academieId) {
    std::optional<Academie> academie = academieMetId(academieId);
    if (!academie || academie->definitieVanGraad(5))
        return;
    Academie::GraadDefinitie graad;
    graad.graad = 5;
    graad.naam = u"Specialisatiegraad"_s;
    for (const Academie::Doelgroep& doelgroep : std::as_const(academie->doelgroepen))
        graad.leerjaren.insert(doelgroep.code, {Leerjaar{5, 1}, Leerjaar{5, 2}});
    academie->graden.append(graad);
    sorteerGraden(academie->graden);
    bewaarAcademie(*academie);
}

// Directions and curriculum goals ----------------------------------------------------------------

std::optional<QString> Administratie::richtingsnaam(const std::optional<QString>& code,
                                                    const std::optional<QString>& academieId) const {
    if (!code)
        return std::nullopt;
    // A known academy is the only one searched; without one the code is looked up in all academies
    // and the first match wins. The code can therefore stay without a name if the academy is known
    // but does not have it.
    QList<Academie> gezocht;
    if (const std::optional<Academie> academie = academieMetId(academieId))
        gezocht.append(*academie);
    else
        gezocht = academies();
    for (const Academie& academie : std::as_const(gezocht))
        for (const Academie::GraadDefinitie& graad : academie.graden)
            for (const Academie::Richting& richting : graad.richtingen)
                if (richting.code == *code)
                    return richting.naam;
    return std::nullopt;
}

QList<Onderwijsdoel> Administratie::onderwijsdoelen(const std::optional<Leerjaar>& leerjaar,
                                                    const std::optional<QString>& richting) const {
    if (!leerjaar || !m_doelenbron)
        return {};
    return m_doelenbron->doelenVoorGraad(leerjaar->graad, richting);
}

std::optional<QString> Administratie::richtingsnaamVanInschrijving(const Inschrijving& inschrijving) const {
    if (!inschrijving.richting || inschrijving.richting->isEmpty())
        return std::nullopt;
    const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId);
    const std::optional<QString> academieId =
        leerling ? std::optional<QString>(leerling->academieId) : std::nullopt;
    // A code that is not found stands in for the name, so the result is empty only if the
    // enrolment has no direction.
    return richtingsnaam(inschrijving.richting, academieId).value_or(*inschrijving.richting);
}

QList<Onderwijsdoel> Administratie::onderwijsdoelenVoorInschrijving(const Inschrijving& inschrijving) const {
    const std::optional<QString> richting = richtingsnaamVanInschrijving(inschrijving);
    if (!inschrijving.leerjaar || !m_doelenbron)
        return {};
    return m_doelenbron->doelenVoorGraad(inschrijving.leerjaar->graad, richting);
}

// Tells whether an enrolment still needs a direction before its goals can be chosen. If the grade
// has no goals split by direction, nothing can be missing.
bool Administratie::richtingOntbreekt(const Inschrijving& inschrijving) const {
    if (!inschrijving.leerjaar || !m_doelenbron)
        return false;
    if (m_doelenbron->richtingenVanGraad(inschrijving.leerjaar->graad).isEmpty())
        return false;
    const std::optional<QString> naam = richtingsnaamVanInschrijving(inschrijving);
    if (!naam)
        return true;
    // It is enough that the folded, lower-case name contains one of the two stems: "Vertolkend
    // musicus" matches on "vertolk". A direction that contains neither counts as missing, even
    // though it is filled in.
    const QString vorm = gevouwen(*naam).toLower();
    return !(vorm.contains(u"vertolk"_s) || vorm.contains(u"creer"_s));
}

// Single records ---------------------------------------------------------------------------------

void Administratie::bewaarLeerling(const Leerling& leerling) {
    // Memory has to be updated before the loop over the enrolments, because bewaarInschrijving
    // fetches the name through leerlingMetId and would otherwise write the old one.
    wijzigLeerlingen([&](QList<Leerling>& lijst) {
        const auto plek =
            std::find_if(lijst.begin(), lijst.end(), [&](const Leerling& l) { return l.id == leerling.id; });
        if (plek != lijst.end())
            *plek = leerling;
        else
            lijst.append(leerling);
    });
    const QString naam = leerling.volledigeNaam();
    // Enrolments carry a copy of the pupil's name. Those where it differs are saved again, from a
    // separate list because saving changes the original.
    const QList<Inschrijving> alle = inschrijvingen();
    for (const Inschrijving& inschrijving : alle)
        if (inschrijving.leerlingId == leerling.id && inschrijving.leerlingnaam != naam)
            bewaarInschrijving(inschrijving);
    opAchtergrond([leerling](Bewaarplaats& b) { return b.bewaarLeerling(leerling); },
                  u"Leerling "_s + Weergave::aangehaald(leerling.weergavenaam()));
}

// Creates an enrolment, at most one per pupil and school year as far as memory knows. It returns
// nullopt if the pupil or the academy is unknown or the pupil is already enrolled that year.
std::optional<Inschrijving> Administratie::schrijfLeerlingIn(const QString& leerlingId,
                                                             const Schooljaar& jaar) {
    const std::optional<Leerling> leerling = leerlingMetId(leerlingId);
    if (!leerling || !academieMetId(leerling->academieId))
        return std::nullopt;
    for (const Inschrijving& inschrijving : inschrijvingen())
        if (inschrijving.leerlingId == leerlingId && inschrijving.schooljaar == jaar)
            return std::nullopt;
    Inschrijving inschrijving;
    inschrijving.id = nieuweUuid();
    inschrijving.leerlingId = leerlingId;
    inschrijving.schooljaar = jaar;
    inschrijving.instrument = leerling->instrument.value_or(QString());
    inschrijving = metLeerlingnaam(inschrijving);
    bewaarInschrijving(inschrijving);
    return inschrijving;
}

// Fills in the current name of the pupil. If the pupil is not in memory, the name already in the
// record stays.
Inschrijving Administratie::metLeerlingnaam(Inschrijving inschrijving) const {
    if (const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId)) {
        const QString naam = leerling->volledigeNaam();
        if (inschrijving.leerlingnaam != naam)
            inschrijving.leerlingnaam = naam;
    }
    return inschrijving;
}

void Administratie::bewaarInschrijving(const Inschrijving& gegeven) {
    // The name given by the caller does not count: each save passes through here, so callers can
    // trigger a repair just by saving the record again.
    const Inschrijving inschrijving = metLeerlingnaam(gegeven);
    wijzigInschrijvingen([&](QList<Inschrijving>& lijst) {
        const auto plek = std::find_if(lijst.begin(), lijst.end(),
                                       [&](const Inschrijving& i) { return i.id == inschrijving.id; });
        if (plek != lijst.end())
            *plek = inschrijving;
        else
            lijst.append(inschrijving);
    });
    // The number per school year may have changed, so the next request counts again in the store.
    geteldeSchooljaren.reset();
    opAchtergrond([inschrijving](Bewaarplaats& b) { return b.bewaarInschrijving(inschrijving); },
                  u"Inschrijving "_s +
                      Weergave::aangehaald(inschrijving.leerlingnaam.value_or(inschrijving.id)));
}

// Saves a lesson hour in the list it belongs to. An hour of the secondary timetable's year goes
// there, unless that year is also on screen, in which case the main list is the one in use. The
// write to the store is the same for both.
void Administratie::bewaarLesuur(const Lesuur& lesuur) {
    const auto vervang = [&](QList<Lesuur>& lijst) {
        const auto plek =
            std::find_if(lijst.begin(), lijst.end(), [&](const Lesuur& l) { return l.id == lesuur.id; });
        if (plek != lijst.end())
            *plek = lesuur;
        else
            lijst.append(lesuur);
    };
    if (m_nevenrooster && lesuur.schooljaar == m_nevenrooster->schooljaar &&
        lesuur.schooljaar != schooljaar()) {
        // The timetable is changed as a copy and put back through the setter, which emits the
        // signal.
        Roosterjaar rooster = *m_nevenrooster;
        vervang(rooster.lesuren);
        zetNevenrooster(std::move(rooster));
    } else {
        wijzigLesuren(vervang);
    }
    opAchtergrond([lesuur](Bewaarplaats& b) { return b.bewaarLesuur(lesuur); },
                  u"Lesmoment "_s + Weergave::aangehaald(lesuur.omschrijving()));
}

void Administratie::bewaarLes(const Les& les) {
    const auto plek =
        std::find_if(lessen().cbegin(), lessen().cend(), [&](const Les& l) { return l.id == les.id; });
    const bool aanwezig = plek != lessen().cend();
    // A lesson with nothing worth keeping is not stored. If it was known it is removed from memory
    // and from the store; if not, nothing happens, so merely opening an empty lesson leaves no
    // trace.
    if (!les.isBewaarwaardig()) {
        if (!aanwezig)
            return;
        wijzigLessen(
            [&](QList<Les>& lijst) { lijst.removeIf([&](const Les& l) { return l.id == les.id; }); });
        opAchtergrond([id = les.id](Bewaarplaats& b) { return b.verwijderLes(id); },
                      u"Les "_s + Weergave::aangehaald(les.id));
        return;
    }
    wijzigLessen([&](QList<Les>& lijst) {
        const auto doel =
            std::find_if(lijst.begin(), lijst.end(), [&](const Les& l) { return l.id == les.id; });
        if (doel != lijst.end())
            *doel = les;
        else
            lijst.append(les);
    });
    opAchtergrond([les](Bewaarplaats& b) { return b.bewaarLes(les); },
                  u"Les "_s + Weergave::aangehaald(les.id));
}

QList<Lesuur> Administratie::lesurenVanInschrijving(const Inschrijving& inschrijving) const {
    QList<Lesuur> uren;
    // An id without a lesson hour in memory is skipped, so the result can be shorter than the list
    // of ids.
    for (const QString& id : inschrijving.lesuurIds)
        if (const std::optional<Lesuur> lesuur = lesuurMetId(id))
            uren.append(*lesuur);
    sorteerLesuren(uren);
    return uren;
}

// There are two ways to belong to an hour: a one-off hour lists its participants itself, while for
// a weekly hour the enrolment holds the id of the hour and must be of the same school year. An
// unknown id is treated as a weekly hour of the year on screen.
QList<Inschrijving> Administratie::inschrijvingenVanLesuur(const QString& lesuurId) const {
    const std::optional<Lesuur> lesuur = lesuurMetId(lesuurId);
    QList<Inschrijving> gevonden;
    if (lesuur && lesuur->eenmaligOp) {
        for (const Inschrijving& inschrijving : inschrijvingen())
            if (lesuur->deelnemers.contains(inschrijving.id))
                gevonden.append(inschrijving);
    } else {
        const Schooljaar jaar = lesuur ? lesuur->schooljaar : schooljaar();
        QList<Inschrijving> bron = inschrijvingen();
        // For an hour in the year of the secondary timetable the enrolments come from there, as
        // long as that year is not the one on screen.
        if (m_nevenrooster && m_nevenrooster->schooljaar == jaar && jaar != schooljaar())
            bron = m_nevenrooster->inschrijvingen;
        for (const Inschrijving& inschrijving : std::as_const(bron))
            if (inschrijving.schooljaar == jaar && inschrijving.lesuurIds.contains(lesuurId))
                gevonden.append(inschrijving);
    }
    // In the order of the pupils' names.
    std::stable_sort(gevonden.begin(), gevonden.end(), [this](const Inschrijving& a, const Inschrijving& b) {
        // Enrolments whose pupil is not in memory come last and keep their mutual order. Two
        // unknown pupils compare as equal, which the sort needs for a consistent ordering.
        const std::optional<Leerling> la = leerlingMetId(a.leerlingId);
        const std::optional<Leerling> lb = leerlingMetId(b.leerlingId);
        if (la && lb)
            return Leerling::komtVoor(*la, *lb);
        return la.has_value() && !lb.has_value();
    });
    return gevonden;
}

// An hour with a subject has no limit and is not full. Otherwise reaching the maximum is enough: 4
// pupils with a maximum of 4 is full, and so is 5.
bool Administratie::lesuurZitVol(const Lesuur& lesuur) const {
    if (lesuur.vak)
        return false;
    return inschrijvingenVanLesuur(lesuur.id).size() >= lesuur.maxLeerlingen;
}

// Shows for instance "3/4" for an ordinary hour and just "3" for one with a subject, where the
// maximum does not apply.
QString Administratie::bezettingVanLesuur(const Lesuur& lesuur) const {
    const QString aantal = QString::number(inschrijvingenVanLesuur(lesuur.id).size());
    if (lesuur.vak)
        return aantal;
    return aantal + u'/' + QString::number(lesuur.maxLeerlingen);
}
