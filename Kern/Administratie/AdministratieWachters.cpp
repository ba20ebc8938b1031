/*
 * Keeps the lists in memory in step with the streams of the store. A start method makes a token
 * per stream, records it in a member and hands stream, token and actions to volg, or to
 * volgLeerlingen for the pupils; these loop until the stream ends or the token is cancelled. The
 * token must be recorded before the stream starts, since a stream that ends at once runs its end
 * action during the start call. End actions empty the member or set roosterGevallen, and
 * herstartWachters reads those to decide what to start again.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Lijstregels.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Vrijgeven.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

// Passes each value of the stream to lever and runs bijEinde only when the stream ends by itself,
// not after a cancel or a change of year. Stream, token and functions are taken by value because
// the coroutine outlives the call that started it. Without a jaar the watcher carries on across a
// change of school year.
template <typename T>
QCoro::Task<>
Administratie::volg(Asyncstroom<T> stroom, Wachttaak taak, std::function<void(Administratie&, T)> lever,
                    std::function<void(Administratie&)> bijEinde, std::optional<Schooljaar> jaar) {
    // The administration can be destroyed while the coroutine waits; the QPointer then turns null,
    // so after a wait members are reached only through zelf.
    QPointer<Administratie> zelf(this);
    taak.bijAnnuleren([stroom] { stroom.stop(); });
    while (true) {
        QCoro::Task<std::optional<T>> volgende = stroom.volgende();
        std::optional<T> waarde = co_await volgende;
        // Checked before the value is looked at, so a cancelled watcher delivers nothing more, not
        // even a value that was already on its way, and runs no end action. The test on zelf has
        // to precede the read of m_afgebroken.
        if (taak.isGeannuleerd() || !zelf || zelf->m_afgebroken)
            co_return;
        if (!waarde)
            break;
        // A watcher of a year no longer shown ends without writing; its successor is on its way.
        if (jaar && zelf->m_schooljaar != *jaar) {
            // Leaves before markeerGeeindigd and bijEinde: a change of year is not a dropped
            // stream and must not set roosterGevallen. The year is compared only when a value
            // arrives.
            stroom.stop();
            co_return;
        }
        lever(*zelf, std::move(*waarde));
    }
    // Nothing is awaited between the last check and here, so zelf still points to a living object.
    taak.markeerGeeindigd();
    if (bijEinde)
        bijEinde(*zelf);
}

// Gives the new records in their own order, followed by the old records of other years. With A and
// C delivered for the shown year, and A and B of that year plus D of another in memory, the result
// is A, C, D: B is dropped because the delivery is complete for its year.
template <typename T>
QList<T> Administratie::voegSamenPerSchooljaar(const QList<T>& nieuw, const QList<T>& oud,
                                               const Schooljaar& jaar) {
    // Mostly the store holds the shown year alone: then there is nothing to keep and no index to build.
    if (std::all_of(oud.cbegin(), oud.cend(), [&jaar](const T& record) { return record.schooljaar == jaar; }))
        return nieuw;
    // An id in the new list wins: a record that moved from another year into the shown one would
    // otherwise appear twice.
    QSet<QString> ids;
    for (const T& record : nieuw)
        ids.insert(record.id);
    QList<T> samen = nieuw;
    for (const T& record : oud)
        if (record.schooljaar != jaar && !ids.contains(record.id))
            samen.append(record);
    return samen;
}

// Inactive pupils missing from the delivery are kept, active ones missing from it fall away. With
// P delivered, and Q active and R inactive in memory, the result is P and R.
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

// Has its own loop because it waits for the archive between two values, which the plain function
// volg takes as lever cannot do. It has no year check either, so it goes on when another school
// year is shown.
QCoro::Task<> Administratie::volgLeerlingen(Asyncstroom<QList<Leerling>> stroom, Wachttaak taak) {
    QPointer<Administratie> zelf(this);
    taak.bijAnnuleren([stroom] { stroom.stop(); });
    while (true) {
        QCoro::Task<std::optional<QList<Leerling>>> volgende = stroom.volgende();
        std::optional<QList<Leerling>> waarde = co_await volgende;
        if (taak.isGeannuleerd() || !zelf || zelf->m_afgebroken)
            co_return;
        if (!waarde)
            break;
        QSet<QString> ids;
        for (const Leerling& l : std::as_const(*waarde))
            ids.insert(l.id);
        // Has to be worked out before the pupils are stored: the merge drops active pupils missing
        // from the delivery, and afterwards nobody would be left to notice as departed.
        const bool vertrokken =
            std::any_of(zelf->m_leerlingen.cbegin(), zelf->m_leerlingen.cend(),
                        [&](const Leerling& l) { return l.actief && !ids.contains(l.id); });
        // Stored also when equal: the setter advances the library version either way. The same pupils
        // in another order (a bulk save appended them) keep the order memory has.
        QList<Leerling> samen = voegLeerlingenSamen(*waarde, zelf->m_leerlingen);
        if (Lijstregels::zelfdeRecords(samen, zelf->m_leerlingen))
            samen = zelf->m_leerlingen;
        zelf->zetLeerlingen(std::move(samen));
        if (vertrokken) {
            // No next value is asked for until the archive is up to date. This wait too can
            // outlast the token or the object, hence the same three checks again.
            QCoro::Task<> bijwerken = zelf->werkArchiefBij();
            co_await bijwerken;
            if (taak.isGeannuleerd() || !zelf || zelf->m_afgebroken)
                co_return;
        }
    }
    taak.markeerGeeindigd();
    // Does by hand what the end action gevallen does for the other roster watchers.
    zelf->roosterGevallen = true;
}

void Administratie::startLessenwachter() {
    if (m_lessenwachter)
        m_lessenwachter->annuleer();
    Wachttaak taak;
    zetLessenwachter(taak);
    // The year is fixed at the start and used twice: to merge the lessons and to let volg end the
    // watcher once another year is shown.
    const Schooljaar jaar = m_schooljaar;
    // Lessons of other school years (from a pupil's history) stay; those of the year are replaced.
    volg<QList<Les>>(
        m_bewaarplaats->volgLessen(), taak,
        [jaar](Administratie& a, QList<Les> lessen) {
            // QList shares its data between copies, so this copy keeps the old lessons alive
            // through zetLessen. Without it the setter could drop the last reference and free the
            // whole list on this thread.
            QList<Les> vorige = a.m_lessen;
            a.zetLessen(voegSamenPerSchooljaar(lessen, a.m_lessen, jaar));
            // A year of lessons: what no list holds any more is freed off this thread.
            geefVrijOpAchtergrond(std::move(vorige));
            geefVrijOpAchtergrond(std::move(lessen));
        },
        [](Administratie& a) { a.roosterGevallen = true; }, jaar);
}

void Administratie::startRoosterwachters() {
    for (const Wachttaak& oud : std::as_const(m_roosterwachters))
        oud.annuleer();
    // Cleared before the streams start, so one that ends at once sets it again and the next
    // herstartWachters tries anew.
    roosterGevallen = false;
    // One token for each of the nine fixed streams below, by index; the watchers for other school
    // years are appended later.
    QList<Wachttaak> taken(9);
    zetRoosterwachters(taken);
    const auto gevallen = [](Administratie& a) { a.roosterGevallen = true; };
    const Schooljaar jaar = m_schooljaar;
    Bewaarplaats& b = *m_bewaarplaats;
    // Academies, pupils and library settings pass no year, so their watchers survive a change of
    // school year; the others end with it.
    volg<QList<Academie>>(
        b.volgAcademies(), taken[0],
        [](Administratie& a, QList<Academie> v) { a.zetAcademies(std::move(v)); }, gevallen);
    volgLeerlingen(b.volgLeerlingen(), taken[1]);
    volg<QList<Inschrijving>>(
        b.volgInschrijvingen(), taken[2],
        [jaar](Administratie& a, QList<Inschrijving> v) {
            // Enrolments of other years stay, because the watchers at the end of this method bring
            // them into the same list.
            QList<Inschrijving> nieuw = voegSamenPerSchooljaar(v, a.m_inschrijvingen, jaar);
            if (!Lijstregels::zelfdeRecords(nieuw, a.m_inschrijvingen))
                a.zetInschrijvingen(std::move(nieuw));
        },
        gevallen, jaar);
    // Lesson hours, and the lesson time requests after them, are replaced as a whole: no records
    // of other years are merged in.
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
            // Compared with plain inequality, so a different order counts as a change here, unlike
            // with zelfdeRecords.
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
            // Set before the setter runs, so whatever reacts to the new lists already finds them
            // marked as known.
            a.m_bibliotheeklijstenBekend = true;
            a.zetBibliotheeklijsten(std::move(*v));
        },
        gevallen);

    // The shown year is skipped because the third token already follows it. If the shown year is
    // not in this list, each year in the list gets a watcher.
    for (const Schooljaar& ander : huidigEnVolgendSchooljaar()) {
        if (ander == jaar)
            continue;
        Wachttaak taak;
        // Added to the member so that the next startRoosterwachters cancels it along with the nine
        // others.
        wijzigRoosterwachters([&](QList<Wachttaak>& lijst) { lijst.append(taak); });
        // The stream is that of the other year, but volg gets the shown year: the watcher has to
        // end when the shown year changes.
        volg<QList<Inschrijving>>(
            b.voorSchooljaar(ander)->volgInschrijvingen(), taak,
            [ander, jaar](Administratie& a, QList<Inschrijving> n) { a.neemAnderJaarOver(ander, jaar, n); },
            gevallen, jaar);
    }
}

// Swaps the enrolments of one other year for the delivered ones and leaves the remaining years
// alone. With A of the shown year and B of the other in memory, a delivery of C for the other year
// gives A and C. An empty delivery removes all enrolments of that year.
void Administratie::neemAnderJaarOver(const Schooljaar& ander, const Schooljaar& getoond,
                                      const QList<Inschrijving>& nieuw) {
    QList<Inschrijving> kandidaat;
    for (const Inschrijving& i : std::as_const(m_inschrijvingen))
        if (i.schooljaar != ander)
            kandidaat.append(i);
    // Delivered records of a different year are ignored, so they cannot double the ones kept
    // above.
    for (const Inschrijving& i : nieuw)
        if (i.schooljaar == ander)
            kandidaat.append(i);
    // The same records in another order write nothing.
    if (!Lijstregels::zelfdeRecords(kandidaat, m_inschrijvingen))
        zetInschrijvingen(std::move(kandidaat));
    // Counted again over the whole list, not just the delivery, since more than one other year may
    // be followed. A pupil with two enrolments counts once in the set.
    const QList<Schooljaar> jaren = huidigEnVolgendSchooljaar();
    QSet<QString> ids;
    for (const Inschrijving& i : std::as_const(m_inschrijvingen))
        if (i.schooljaar != getoond && jaren.contains(i.schooljaar))
            ids.insert(i.leerlingId);
    if (ids != m_ingeschrevenInEenAnderJaar)
        zetIngeschrevenInEenAnderJaar(std::move(ids));
}

void Administratie::startBibliothecaris() {
    if (m_bibliothecaris)
        m_bibliothecaris->annuleer();
    Wachttaak taak;
    zetBibliothecaris(taak);
    volg<QList<Werk>>(
        m_bewaarplaats->volgWerken(), taak,
        [](Administratie& a, QList<Werk> v) {
            if (!Lijstregels::zelfdeRecords(v, a.m_werken))
                a.zetWerken(std::move(v));
        },
        [taak](Administratie& a) {
            // Emptied only while the member still holds this token, so a successor stays
            // registered. An empty member is what makes startWachters start a new watcher.
            if (a.m_bibliothecaris == taak)
                a.zetBibliothecaris(std::nullopt);
        });
}

void Administratie::startDelingswachters() {
    for (const Wachttaak& oud : std::as_const(m_delingswachters))
        oud.annuleer();
    const QList<Wachttaak> taken(2);
    zetDelingswachters(taken);
    // When either stream ends both are cancelled and the list emptied, so startWachters starts the
    // two together again.
    const auto einde = [](Administratie& a) { a.stopDelingswachters(); };
    // The colleagues reading along, by account: one who is no longer among them may have left her
    // record behind, and so may one who stopped while this teacher was away.
    auto lezers = std::make_shared<std::optional<QSet<QString>>>();
    volg<QList<Deling>>(
        m_bewaarplaats->volgDelingen(true), taken[0],
        [lezers](Administratie& a, QList<Deling> v) {
            v = a.metEindigende(std::move(v), a.m_gedeeldDoorMij);
            Volgordes::sorteerGedeeldDoorMij(v);
            QSet<QString> nu;
            for (const Deling& d : std::as_const(v))
                if (d.isGebruikt())
                    nu.insert(*d.ontvangerId);
            // The first delivery always leads to a clean-up. After that subtract leaves the
            // accounts that disappeared: from A and B to B and C leaves A, so there is work; from
            // A to A and B leaves nothing. It alters the old set, which is overwritten right
            // after.
            const bool opruimen = !*lezers || !(*lezers)->subtract(nu).isEmpty();
            *lezers = std::move(nu);
            a.zetGedeeldDoorMij(std::move(v));
            if (opruimen)
                a.ruimMeelezersOp();
        },
        einde);
    volg<QList<Deling>>(
        m_bewaarplaats->volgDelingen(false), taken[1],
        [](Administratie& a, QList<Deling> v) {
            v = a.metEindigende(std::move(v), a.m_gedeeldMetMij);
            // Sorted before the comparison, because the list in memory was stored in that order
            // too.
            Volgordes::sorteerGedeeldMetMij(v);
            if (v == a.m_gedeeldMetMij)
                return;
            a.zetGedeeldMetMij(std::move(v));
            a.volgGeleendeBibliotheken();
        },
        einde);
}

void Administratie::stopDelingswachters() {
    for (const Wachttaak& taak : std::as_const(m_delingswachters))
        taak.annuleer();
    zetDelingswachters({});
}

// Brings the watchers per owner in line with the shares in use. With watchers for A and B and
// shares from B and C, A is cancelled and its works are dropped, B runs on undisturbed and C is
// started.
void Administratie::volgGeleendeBibliotheken() {
    QSet<QString> leners;
    for (const Deling& d : std::as_const(m_gedeeldMetMij))
        if (d.isGebruikt())
            leners.insert(d.eigenaarId);
    // A separate list of keys, since the loop removes entries from the container they come from.
    const QStringList bekend = m_leenwachters.keys();
    for (const QString& id : bekend) {
        if (leners.contains(id))
            continue;
        m_leenwachters.value(id).annuleer();
        wijzigLeenwachters([&](WachtersPerEigenaar& w) { w.remove(id); });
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
                // Private works are left out and the rest are stored through zonderOpnames, so
                // m_geleend receives neither private works nor the unstripped records.
                QList<Werk> zichtbaar;
                for (const Werk& w : std::as_const(werken))
                    if (!w.prive)
                        zichtbaar.append(w.zonderOpnames());
                // The test with contains is needed because value gives an empty list for an
                // unknown owner: without it a first delivery with no visible works would look
                // unchanged and get no entry.
                if (a.m_geleend.contains(id) && a.m_geleend.value(id) == zichtbaar)
                    return;
                WerkenPerEigenaar geleend = a.m_geleend;
                geleend.insert(id, std::move(zichtbaar));
                a.zetGeleend(std::move(geleend));
            },
            [id, taak](Administratie& a) {
                // Only the watcher is forgotten when the stream ends by itself; the borrowed works
                // stay in memory.
                if (a.m_leenwachters.value(id) == taak)
                    a.wijzigLeenwachters([&](WachtersPerEigenaar& w) { w.remove(id); });
            });
    }
}

// Does not cancel an earlier watcher, so call it only when there is none, as startWachters does.
// The same goes for the starters of the own calendars, templates and goals.
void Administratie::startAgendawachter() {
    Wachttaak taak;
    zetAgendawachter(taak);
    // The first calendars of this run are refreshed on their own, once.
    auto gevraagd = std::make_shared<bool>(false);
    volg<QList<Agenda>>(
        m_bewaarplaats->volgAgendas(), taak,
        [gevraagd](Administratie& a, QList<Agenda> v) {
            // Decided before v is moved away. An empty delivery does not use up the single
            // request: after an empty list and then two calendars, the request goes out with the
            // second delivery.
            const bool vraag = !*gevraagd && !v.isEmpty();
            a.zetAgendas(std::move(v));
            if (vraag) {
                *gevraagd = true;
                a.werkAgendasBijIndienNodig();
            }
        },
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
            Volgordes::sorteerEigenagendas(v);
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
        [](Administratie& a, QList<Jaarplansjabloon> v) {
            Volgordes::sorteerJaarplansjablonen(v);
            a.zetJaarplansjablonen(std::move(v));
        },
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

// Each end action empties only its own member, so one of the two can be left running.
// startWachters then cancels that one and starts both again.
void Administratie::startMateriaalwachters() {
    Wachttaak stukken;
    Wachttaak mappen;
    zetMateriaalwachter(stukken);
    zetMateriaalmappenwachter(mappen);
    volg<QList<Materiaalstuk>>(
        m_bewaarplaats->volgMateriaal(), stukken,
        [](Administratie& a, QList<Materiaalstuk> v) {
            Administratie::sorteerMateriaal(v);
            a.zetMateriaal(std::move(v));
        },
        [stukken](Administratie& a) {
            if (a.m_materiaalwachter == stukken)
                a.zetMateriaalwachter(std::nullopt);
        });
    volg<QList<Materiaalmap>>(
        m_bewaarplaats->volgMateriaalmappen(), mappen,
        [](Administratie& a, QList<Materiaalmap> v) {
            Administratie::sorteerMateriaalmappen(v);
            a.zetMateriaalmappen(std::move(v));
        },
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
    ouderportaalwachters = taken;
    // One of the three ending stops all three, so the next start pass starts them together.
    const auto einde = [](Administratie& a) { a.stopOuderportaalwachters(); };
    volg<Ouderportaalinstelling>(
        m_bewaarplaats->volgOuderportaalinstelling(), taken[0],
        [](Administratie& a, Ouderportaalinstelling v) { a.ontvangOuderportaalinstelling(v); }, einde);
    // The local list keeps its three entries even when stopOuderportaalwachters has cleared the
    // member, so this index stays valid.
    volg<QList<Ouderkeuze>>(
        m_bewaarplaats->volgOuderkeuzes(), taken[1],
        [](Administratie& a, QList<Ouderkeuze> v) { a.ontvangOuderkeuzes(std::move(v)); }, einde);
    volg<QList<Ouderbericht>>(
        m_bewaarplaats->volgOuderberichten(), taken[2],
        [](Administratie& a, QList<Ouderbericht> v) { a.ontvangOuderberichten(std::move(v)); }, einde);
}

void Administratie::stopOuderportaalwachters() {
    for (const Wachttaak& taak : std::as_const(ouderportaalwachters))
        taak.annuleer();
    ouderportaalwachters.clear();
}

// Can be called repeatedly: it starts only the watchers that are missing. The library joins in
// only on request, and the roster and lessons are left to herstartWachters.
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

// Does nothing before the data is loaded. Lessons and roster share one flag, so a drop in any of
// their streams restarts them all, after cancelling those still running.
void Administratie::herstartWachters() {
    if (!geladen())
        return;
    startWachters(true);
    if (roosterGevallen) {
        startLessenwachter();
        startRoosterwachters();
    }
}
