/*
 * Holds a working copy of one activity's moments and carries out the sheet's edits on it. The
 * constructor copies and sorts the moments and picks the range for the block maker; after that the
 * setters, the block maker and the removals change `m_uren` or the range and emit `gewijzigd`, so
 * that a view can read the state again. Edits that change nothing stay silent. Only `bewaar`
 * writes to the Administratie: it lets `opgebouwd` put the working moments into the activity as
 * stored at that time, and refuses when that activity is gone.
 */
#include "Tarsendo/Toonmomenten/SpeelmomentenbladModel.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Uuid.h"
#include "Tarsendo/Toonmomenten/Uurdeelnemers.h"

using namespace Qt::StringLiterals;

const QString SpeelmomentenbladModel::leeghint =
    u"Maak hierboven de blokken in één keer, of voeg ze een voor een toe. Zet er dan de deelnemers in."_s;
const QString SpeelmomentenbladModel::bestaatNietMeer = u"Dit toonmoment bestaat niet meer."_s;

namespace {

const QString uitlegNaBewaar = u"Pas na Bewaar is het voorgoed."_s;

} // namespace

SpeelmomentenbladModel::SpeelmomentenbladModel(Administratie& administratie, Activiteit toonmoment,
                                               Kalender kalender, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_toonmoment(std::move(toonmoment))
    , m_kalender(std::move(kalender)) {
    m_uren = m_toonmoment.uren;
    Activiteit::sorteerUrenOpBegin(m_uren);
    m_van = m_toonmoment.datum;
    // A whole-day activity has no useful clock time, so the range starts at 14:00 on its calendar
    // day. When the calendar gives no valid time for that, `m_van` stays at the activity's own
    // `datum`.
    if (m_toonmoment.heleDag) {
        const QDateTime middag = m_kalender.tijdstip(m_kalender.dag(m_toonmoment.datum), QTime(14, 0));
        if (middag.isValid())
            m_van = middag;
    }
    // Without a usable end the range is 7200 seconds, so 14:00 gives 16:00. A stored end before
    // the begin is raised to the begin, which makes the range empty and `kanBlokkenMaken` false.
    if (m_toonmoment.heleDag || !m_toonmoment.einde)
        m_tot = m_van.addSecs(7200);
    else
        m_tot = qMax(*m_toonmoment.einde, m_van);
}

QString SpeelmomentenbladModel::ondertitel() const {
    return m_toonmoment.weergavetitel() + u" · "_s +
           (m_toonmoment.datumVolgt ? u"Datum volgt"_s : m_toonmoment.datumtekst(m_kalender));
}

void SpeelmomentenbladModel::zetVan(const QDateTime& van) {
    if (van == m_van)
        return;
    m_van = van;
    emit gewijzigd();
}

void SpeelmomentenbladModel::zetTot(const QDateTime& tot) {
    if (tot == m_tot)
        return;
    m_tot = tot;
    emit gewijzigd();
}

void SpeelmomentenbladModel::zetDuur(int minuten) {
    // Accepts just the lengths that `duurkeuzes` offers; the list stands in both places and has to
    // stay equal. It also keeps `m_duur` above zero, which the loop in `maakBlokken` needs to move
    // forward.
    if (minuten == m_duur || !QList{10, 15, 20, 30, 45, 60}.contains(minuten))
        return;
    m_duur = minuten;
    emit gewijzigd();
}

QList<Keuze> SpeelmomentenbladModel::duurkeuzes() {
    QList<Keuze> keuzes;
    for (int minuten : {10, 15, 20, 30, 45, 60})
        keuzes.append({QString::number(minuten) + u" minuten"_s, minuten});
    return keuzes;
}

bool SpeelmomentenbladModel::kanBlokkenMaken() const {
    return m_tot > m_van;
}

// Adds a day by calendar instead of 24 hours, so a day with a clock change still ends at the next
// day's start. When that start is invalid it returns `m_tot`, which leaves the chosen range uncut.
QDateTime SpeelmomentenbladModel::dageinde() const {
    const QDateTime einde = m_kalender.beginVanDag(m_kalender.dag(m_toonmoment.datum).addDays(1));
    return einde.isValid() ? einde : m_tot;
}

void SpeelmomentenbladModel::maakBlokken() {
    if (!m_uren.isEmpty() || !kanBlokkenMaken())
        return;
    // A range from 22:00 to 01:00 stops at the start of the next day. The inner qMax covers a
    // begin that already lies past that day: the bound then equals `m_van` and the loop makes no
    // blocks.
    const QDateTime tot = qMin(m_tot, qMax(dageinde(), m_van));
    QList<Repetitieuur> blokken;
    // Each block begins where the one before ended. From 14:00 to 15:15 with 30 minutes this gives
    // 14:00-14:30, 14:30-15:00 and a last block of 15 minutes, 15:00-15:15.
    for (QDateTime begin = m_van; begin < tot;) {
        const QDateTime einde = qMin(begin.addSecs(qint64(m_duur) * 60), tot);
        blokken.append(Repetitieuur{nieuweUuid(), begin, einde, {}});
        begin = einde;
    }
    m_uren = blokken;
    emit gewijzigd();
}

void SpeelmomentenbladModel::voegSpeelmomentToe() {
    QDateTime begin = m_van;
    qint64 lengte = qint64(m_duur) * 60;
    // Continues after the last entry in the list, which need not be the latest in time, as edited
    // times are not sorted again here. After 15:00-15:45 comes 15:45-16:30. If that entry ends
    // before it begins, its length is negative and the new moment gets 60 seconds.
    if (!m_uren.isEmpty()) {
        begin = m_uren.last().einde;
        lengte = m_uren.last().begin.secsTo(m_uren.last().einde);
    }
    m_uren.append(Repetitieuur{nieuweUuid(), begin, begin.addSecs(qMax<qint64>(60, lengte)), {}});
    emit gewijzigd();
}

// The pointer leads into `m_uren` itself, so callers can edit through it, but it holds only until
// the list gains or loses an entry. An unknown id gives null, which the callers test for.
Repetitieuur* SpeelmomentenbladModel::uur(const QString& uurId) {
    for (Repetitieuur& uur : m_uren)
        if (uur.id == uurId)
            return &uur;
    return nullptr;
}

void SpeelmomentenbladModel::zetBegin(const QString& uurId, const QDateTime& begin) {
    if (Repetitieuur* u = uur(uurId); u && u->begin != begin) {
        u->begin = begin;
        emit gewijzigd();
    }
}

void SpeelmomentenbladModel::zetEinde(const QString& uurId, const QDateTime& einde) {
    if (Repetitieuur* u = uur(uurId); u && u->einde != einde) {
        u->einde = einde;
        emit gewijzigd();
    }
}

void SpeelmomentenbladModel::plaatsIn(const QString& uurId, const QString& deelnemerId) {
    // Guards against the same id twice within this moment; other moments are not looked at, so a
    // participant may stand in several.
    if (Repetitieuur* u = uur(uurId); u && !u->inschrijvingIds.contains(deelnemerId)) {
        u->inschrijvingIds.append(deelnemerId);
        emit gewijzigd();
    }
}

void SpeelmomentenbladModel::haalUitUur(const QString& uurId, const QString& deelnemerId) {
    if (Repetitieuur* u = uur(uurId); u && u->inschrijvingIds.removeAll(deelnemerId) > 0)
        emit gewijzigd();
}

std::optional<Verwijdering> SpeelmomentenbladModel::haalWeg(const QString& uurId) {
    const Repetitieuur* u = uur(uurId);
    if (!u)
        return std::nullopt;
    // Captures a copy of the id and not the pointer `u`, because it may run after the question is
    // answered, when the list can have changed. It uses `this`, so the model has to outlive the
    // returned question.
    auto weg = [this, uurId] {
        m_uren.removeIf([&](const Repetitieuur& uur) { return uur.id == uurId; });
        emit gewijzigd();
    };
    const qsizetype n = u->inschrijvingIds.size();
    // The empty result thus has two meanings, an unknown id or a moment already removed; in both
    // the caller has nothing to ask.
    if (n == 0) {
        weg();
        return std::nullopt;
    }
    return Verwijdering::maak(u"dit speelmoment"_s, weg, u"weghalen"_s, u"Haal weg"_s,
                              u"Er staan "_s + Uurdeelnemers::aantal(n, u"deelnemer"_s, u"deelnemers"_s) +
                                  u" in. "_s + uitlegNaBewaar);
}

// The call itself changes nothing: the list is cleared when the returned question's action runs.
Verwijdering SpeelmomentenbladModel::wisAlles() {
    return Verwijdering::maak(
        u"alle speelmomenten"_s,
        [this] {
            m_uren.clear();
            emit gewijzigd();
        },
        u"wissen"_s, u"Wis"_s, u"Wie erin staat, staat dan in geen speelmoment meer. "_s + uitlegNaBewaar);
}

// Reads the participants from the store at each call but compares them with the working moments,
// so unsaved placements count.
QStringList SpeelmomentenbladModel::ongeplaatst() const {
    QStringList kandidaten;
    for (const Toonprogramma& programma :
         Activiteitgegevens::deelnemersprogrammas(m_administratie, m_toonmoment.id))
        kandidaten.append(programma.inschrijvingId);
    return Uurdeelnemers::ongeplaatst(kandidaten, m_uren);
}

QString SpeelmomentenbladModel::naam(const QString& deelnemerId) const {
    return Uurdeelnemers::kiesnaam(m_administratie, deelnemerId);
}

QString SpeelmomentenbladModel::aantaltekst(const Repetitieuur& uur) {
    return Uurdeelnemers::aantal(uur.inschrijvingIds.size(), u"deelnemer"_s, u"deelnemers"_s);
}

std::optional<QString> SpeelmomentenbladModel::nietGeplaatstTekst() const {
    const QStringList over = ongeplaatst();
    if (m_uren.isEmpty() || over.isEmpty())
        return std::nullopt;
    return u"Nog in geen speelmoment: "_s + Uurdeelnemers::namen(over, m_administratie);
}

QString SpeelmomentenbladModel::menuleegtekst() {
    return u"Iedereen staat al in een speelmoment"_s;
}

std::optional<Activiteit> SpeelmomentenbladModel::opgebouwd() const {
    for (const Activiteit& activiteit : m_administratie.activiteiten())
        if (activiteit.id == m_toonmoment.id) {
            Activiteit toonmoment = activiteit;
            // The working moments have to be put in first, because `urenOpDag` is called on this
            // copy and reads its moments. The day comes from the stored activity, so a date
            // changed since the sheet opened is followed, as are its other stored fields.
            toonmoment.uren = m_uren;
            toonmoment.uren = toonmoment.urenOpDag(m_kalender.dag(toonmoment.datum), m_kalender);
            return toonmoment;
        }
    return std::nullopt;
}

bool SpeelmomentenbladModel::bewaar() {
    const std::optional<Activiteit> toonmoment = opgebouwd();
    if (!toonmoment) {
        // Set before the signal, so that a listener reading `melding` finds the text.
        m_melding = bestaatNietMeer;
        emit gewijzigd();
        return false;
    }
    m_administratie.bewaarActiviteit(*toonmoment);
    return true;
}
