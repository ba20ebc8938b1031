/*
 * Switches the store between school years, counts and wipes years, and enrols pupils for a coming
 * one. Records of a year other than the one in view are read through
 * `m_bewaarplaats->voorSchooljaar`, with `leesRoosterjaar` merging what is read with what memory
 * already holds. `m_jaarInGeheugen` tells which year the lists hold while a switch is under way,
 * and `m_roosterstand` lets a late timetable read notice that it has been overtaken. After a wait,
 * the coroutines that still need the administration check through a `QPointer` that it exists.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QCoro::Task<> Administratie::kiesSchooljaar(Schooljaar jaar) {
    if (jaar == schooljaar())
        co_return;
    // Remembers the year the lists were filled for, and only at the first switch. Going from A to
    // B and on to C while this is still set keeps A, which is what the lists still hold.
    if (!m_jaarInGeheugen)
        m_jaarInGeheugen = schooljaar();
    // Storage and year are both changed before `laad`, so that the load runs for the new year.
    zetBewaarplaats(m_bewaarplaats->voorSchooljaar(jaar));
    zetSchooljaar(jaar);
    zetGeschiedenisGeladen({});
    zetLesmomentvragen({});
    co_await laad();
}

// Enrolment counts per school year for choosing a year. The stored count is reused for ten minutes
// as long as the running year is the same; what memory holds is laid over it at every call.
QCoro::Task<QList<std::pair<Schooljaar, qint64>>>
Administratie::inschrijvingenPerSchooljaar(QDateTime datum) {
    QPointer<Administratie> zelf(this);
    const Schooljaar lopend = lopendSchooljaar(datum);
    QMap<Schooljaar, qint64> tellingen;
    const QDateTime nu = m_klok.nu();
    // A count made at 10:00 serves until just before 10:10; at 10:10 storage is asked again.
    if (geteldeSchooljaren && geteldeSchooljaren->lopend == lopend &&
        geteldeSchooljaren->op > nu.addSecs(-600)) {
        tellingen = geteldeSchooljaren->tellingen;
    } else {
        // This copy keeps the storage alive during the wait, even if the administration switches
        // to another one.
        const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
        try {
            // With a running year that starts in 2030, this asks for 2010 up to and including
            // 2031.
            tellingen = co_await bewaarplaats->telInschrijvingen(Schooljaar{lopend.startJaar - 20},
                                                                 Schooljaar{lopend.startJaar + 1});
            if (!zelf)
                co_return {};
            geteldeSchooljaren = Telling{nu, lopend, tellingen};
        } catch (...) {
            // A failed count is not kept, so the next call tries again; this call goes on with
            // memory alone.
            tellingen.clear();
        }
        if (!zelf)
            co_return {};
    }
    QMap<Schooljaar, qint64> inGeheugen;
    for (const Inschrijving& inschrijving : inschrijvingen())
        ++inGeheugen[inschrijving.schooljaar];
    // The higher number wins, because either side may lag behind: 12 counted and 14 in memory
    // gives 14, while a year of which memory holds only part keeps its stored count.
    for (auto it = inGeheugen.cbegin(); it != inGeheugen.cend(); ++it)
        tellingen[it.key()] = std::max(tellingen.value(it.key(), 0), it.value());
    for (const Schooljaar& jaar : {lopend, Schooljaar{lopend.startJaar + 1}, schooljaar()})
        if (!tellingen.contains(jaar))
            tellingen.insert(jaar, 0);
    QList<std::pair<Schooljaar, qint64>> paren;
    // Past years with zero enrolments are dropped, unless such a year is in view. The running year
    // and later ones stay, even at zero.
    for (auto it = tellingen.cbegin(); it != tellingen.cend(); ++it)
        if (it.value() >= 1 || !(it.key() < lopend) || it.key() == schooljaar())
            paren.append({it.key(), it.value()});
    Volgordes::sorteerTellingenPerSchooljaar(paren);
    co_return paren;
}

bool Administratie::toontAnderSchooljaar() const {
    return schooljaar() != lopendSchooljaar(m_klok.nu());
}

bool Administratie::kanSchooljaarWissen(const Schooljaar& jaar, const QDateTime& datum) const {
    return jaar < lopendSchooljaar(datum);
}

// Wipes a past year in storage first and in memory only once that has succeeded, so a failure
// leaves the lists intact and shows up as a load error. The running year and later ones are
// refused here as well, whatever the caller checked.
QCoro::Task<> Administratie::wisSchooljaar(Schooljaar jaar) {
    QPointer<Administratie> zelf(this);
    if (!(jaar < lopendSchooljaar(m_klok.nu())))
        co_return;
    // Dropped before the wipe, so that a count made earlier cannot bring the wiped year back into
    // the list.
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
    const auto vanJaar = [&jaar](const auto& record) { return record.schooljaar == jaar; };
    wijzigInschrijvingen([&](auto& lijst) { lijst.removeIf(vanJaar); });
    wijzigLesuren([&](auto& lijst) { lijst.removeIf(vanJaar); });
    wijzigLessen([&](auto& lijst) { lijst.removeIf(vanJaar); });
    wijzigRepertoire([&](auto& lijst) { lijst.removeIf(vanJaar); });
    // Activities belong to a year as well; the wiped year's must not linger in memory.
    wijzigActiviteiten([&](auto& lijst) { lijst.removeIf(vanJaar); });
    // The year in view has just been emptied, so the store moves on to the running year and loads
    // it.
    if (jaar == schooljaar())
        co_await kiesSchooljaar(lopendSchooljaar(m_klok.nu()));
}

// Saves all next year's enrolments of the pupil but returns only the first; empty means that none
// was made.
std::optional<Inschrijving>
Administratie::inschrijvingVoorVolgendJaar(const QString& leerlingId,
                                           const std::optional<Schooljaar>& gegeven) {
    const QList<Inschrijving> nieuw = volgendJaarsInschrijvingen(leerlingId, gegeven.value_or(schooljaar()));
    bewaarInschrijvingen(nieuw);
    if (nieuw.isEmpty())
        return std::nullopt;
    return nieuw.first();
}

// Builds the enrolments without saving them; that is up to the caller. Empty unless the pupil
// moves up (`gaatMee`) and the academy is known, as `volgendLeerjaar` needs it. Every call hands
// out new ids. Hours, choices and proposals are not copied, since they belong to the old year.
QList<Inschrijving> Administratie::volgendJaarsInschrijvingen(const QString& leerlingId,
                                                              const Schooljaar& jaar) const {
    if (Leerlinggegevens::overgangVanLeerling(*this, leerlingId, jaar).geval != Overgang::Geval::gaatMee)
        return {};
    const std::optional<Leerling> leerling = leerlingMetId(leerlingId);
    const std::optional<Academie> academie = leerling ? academieMetId(leerling->academieId) : std::nullopt;
    if (!academie)
        return {};
    QList<Inschrijving> nieuw;
    for (const Inschrijving& oud :
         Leerlinggegevens::inschrijvingenVanLeerlingInSchooljaar(*this, leerlingId, jaar)) {
        Inschrijving i;
        i.id = nieuweUuid();
        i.leerlingId = oud.leerlingId;
        i.schooljaar = Schooljaar{jaar.startJaar + 1};
        i.leerjaar = volgendLeerjaar(oud, *academie);
        i.doelgroep = oud.doelgroep;
        i.richting = oud.richting;
        i.optie = oud.optie;
        i.instrument = oud.instrument;
        i.leerlingnaam = oud.leerlingnaam;
        nieuw.append(i);
    }
    return nieuw;
}

// Returns the number of pupils, not of enrolments: a pupil with two instruments adds two
// enrolments but counts once. A repeated id is skipped.
qint64 Administratie::schrijfInVoorVolgendJaar(const QStringList& leerlingIds) {
    // Each pupil once, all new enrolments saved together.
    qint64 aantal = 0;
    QList<Inschrijving> nieuw;
    QSet<QString> gezien;
    for (const QString& id : leerlingIds) {
        if (gezien.contains(id))
            continue;
        gezien.insert(id);
        const QList<Inschrijving> vanLeerling = volgendJaarsInschrijvingen(id, schooljaar());
        if (!vanLeerling.isEmpty())
            ++aantal;
        nieuw.append(vanLeerling);
    }
    bewaarInschrijvingen(nieuw);
    return aantal;
}

// An empty optional means that reading failed, an empty list that the year has no enrolments.
// Callers need that difference to avoid enrolling somebody twice.
QCoro::Task<std::optional<QList<Inschrijving>>>
Administratie::laadInschrijvingenVanSchooljaar(Schooljaar jaar) {
    // Right after a change of year the lists still hold the year before: the new one is read.
    if (jaar == schooljaar() && (!m_jaarInGeheugen || *m_jaarInGeheugen == jaar)) {
        QList<Inschrijving> eigen;
        for (const Inschrijving& i : inschrijvingen())
            if (i.schooljaar == jaar)
                eigen.append(i);
        co_return eigen;
    }
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats->voorSchooljaar(jaar);
    try {
        QCoro::Task<QList<Inschrijving>> taak = bewaarplaats->haalInschrijvingen();
        QList<Inschrijving> gelezen = co_await taak;
        gelezen.removeIf([&jaar](const Inschrijving& i) { return i.schooljaar != jaar; });
        co_return gelezen;
    } catch (...) {
        co_return std::nullopt;
    }
}

// Drops the flag that tells whether the hours were read, so a failed read looks like a year
// without hours. Where that matters, use `leesRoosterjaar`.
QCoro::Task<Roosterjaar> Administratie::haalRoosterjaar(Schooljaar jaar) {
    QCoro::Task<std::pair<Roosterjaar, bool>> lezing = leesRoosterjaar(jaar);
    std::pair<Roosterjaar, bool> gelezen = co_await lezing;
    co_return std::move(gelezen.first);
}

// The flag covers the hours only. If the enrolments cannot be read, the result holds just those
// already in memory and the flag can still be true. For the year in view nothing is read at all.
QCoro::Task<std::pair<Roosterjaar, bool>> Administratie::leesRoosterjaar(Schooljaar jaar) {
    QList<Inschrijving> bekend;
    for (const Inschrijving& i : std::as_const(m_inschrijvingen))
        if (i.schooljaar == jaar)
            bekend.append(i);
    if (jaar == m_schooljaar)
        co_return std::pair{Roosterjaar{jaar, m_lesuren, bekend}, true};

    // Taken before the first wait: a sign-out meanwhile must not make the second read go elsewhere.
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats->voorSchooljaar(jaar);
    bool urenGelezen = true;
    QList<Lesuur> gelezenUren;
    try {
        QCoro::Task<QList<Lesuur>> taak = bewaarplaats->haalLesuren();
        gelezenUren = co_await taak;
    } catch (...) {
        urenGelezen = false;
    }
    QList<Inschrijving> gelezen;
    try {
        QCoro::Task<QList<Inschrijving>> taak = bewaarplaats->haalInschrijvingen();
        gelezen = co_await taak;
    } catch (...) {
    }

    Roosterjaar rooster{jaar, {}, {}};
    for (const Lesuur& u : std::as_const(gelezenUren))
        if (u.schooljaar == jaar)
            rooster.lesuren.append(u);
    // The version in memory wins over the one read, as it may hold newer changes. With 1 and 2 in
    // memory and 2 and 3 read, the result is 3, 1, 2.
    QSet<QString> bekendeIds;
    for (const Inschrijving& i : std::as_const(bekend))
        bekendeIds.insert(i.id);
    for (const Inschrijving& i : std::as_const(gelezen))
        if (i.schooljaar == jaar && !bekendeIds.contains(i.id))
            rooster.inschrijvingen.append(i);
    rooster.inschrijvingen.append(bekend);
    co_return std::pair{std::move(rooster), urenGelezen};
}

// Keeps the timetable of a second year beside the store's. No year, or the store's own year,
// clears it; a year that is already kept is not read again.
QCoro::Task<> Administratie::laadRoosterjaar(std::optional<Schooljaar> jaar) {
    if (!jaar || *jaar == m_schooljaar) {
        zetNevenrooster(std::nullopt);
        co_return;
    }
    if (m_nevenrooster && m_nevenrooster->schooljaar == *jaar)
        co_return;
    QPointer<Administratie> zelf(this);
    // Each read takes its own number. If one starts as 5 and another as 6, the first finds 6 on
    // its return and drops its result, whichever finishes first.
    const quint64 stand = ++m_roosterstand;
    QCoro::Task<Roosterjaar> taak = haalRoosterjaar(*jaar);
    Roosterjaar rooster = co_await taak;
    // The store's year may have become this one during the read; it is never kept twice. A timetable
    // set, cleared or asked for since then wins over this read.
    if (!zelf || rooster.schooljaar == zelf->m_schooljaar || zelf->m_roosterstand != stand)
        co_return;
    zelf->zetNevenrooster(std::move(rooster));
}

// Returns how many were enrolled and how many were not, which together make the number of ids
// given. Five pupils of whom two already had an enrolment, the rest succeeding, give 3 and 2. If
// the existing enrolments cannot be read, nobody is enrolled.
QCoro::Task<std::pair<qint64, qint64>> Administratie::schrijfInVoorSchooljaar(QStringList leerlingIds,
                                                                              Schooljaar jaar) {
    QPointer<Administratie> zelf(this);
    const qint64 gegeven = leerlingIds.size();
    QCoro::Task<std::optional<QList<Inschrijving>>> lezing = laadInschrijvingenVanSchooljaar(jaar);
    const std::optional<QList<Inschrijving>> bestaand = co_await lezing;
    if (!zelf)
        co_return std::pair<qint64, qint64>{0, gegeven};
    if (!bestaand) {
        zelf->zetLaadfout(u"De inschrijvingen van "_s + jaar.label() +
                          u" konden niet gelezen worden. Er is niemand ingeschreven; probeer het opnieuw."_s);
        co_return std::pair<qint64, qint64>{0, gegeven};
    }
    QSet<QString> alIngeschreven;
    for (const Inschrijving& i : *bestaand)
        alIngeschreven.insert(i.leerlingId);
    const Schooljaar vandaag = zelf->lopendSchooljaar(zelf->m_klok.nu());
    qint64 ingeschreven = 0;
    const Schrijfronde ronde(*zelf);
    for (const QString& id : std::as_const(leerlingIds)) {
        if (alIngeschreven.contains(id))
            continue;
        zelf->haalLeerlingUitArchief(id);
        if (jaar != vandaag && zelf->inschrijvingVoorVolgendJaar(id, vandaag)) {
            ++ingeschreven;
            continue;
        }
        if (zelf->schrijfLeerlingIn(id, jaar))
            ++ingeschreven;
    }
    co_return std::pair<qint64, qint64>{ingeschreven, gegeven - ingeschreven};
}

// Makes an archived pupil active again and lowers the archive count, which never drops below zero
// here. An unknown or already active pupil changes nothing.
void Administratie::haalLeerlingUitArchief(const QString& leerlingId) {
    std::optional<Leerling> leerling = leerlingMetId(leerlingId);
    if (!leerling || leerling->actief)
        return;
    leerling->actief = true;
    bewaarLeerling(*leerling);
    if (aantalGearchiveerd() > 0)
        zetAantalGearchiveerd(aantalGearchiveerd() - 1);
}

// The first 31 August, 03:00 Brussels time, that lies strictly after `nu`. At 02:59 that day it is
// still the same day; at exactly 03:00 it is next year's, so a run at that moment does not get its
// own time back.
QDateTime Administratie::volgendeOpruiming(const QDateTime& nu) {
    const QTimeZone brussel("Europe/Brussels");
    const QDateTime hier = nu.toTimeZone(brussel);
    QDateTime moment(QDate(hier.date().year(), 8, 31), QTime(3, 0), brussel);
    if (hier >= moment)
        moment = QDateTime(QDate(hier.date().year() + 1, 8, 31), QTime(3, 0), brussel);
    return moment;
}
