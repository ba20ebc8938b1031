/*
 * Keeps the state of a new weekly lesson moment, derives from it whether it can be created, and
 * asks the Administratie to store it. Times are held as dates on one fixed day and turned into
 * minutes of the day for any arithmetic. Setters ignore an equal value and otherwise send
 * gewijzigd once, after all dependent fields are settled. maakAan() checks the form, hands it to
 * the store and either reports the new id or works out a text for the refusal.
 */
#include "Tarsendo/Lesmomenten/NieuwLesmomentModel.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Lessen/Lesdagen.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const QString NieuwLesmomentModel::hint =
    u"Staat je groepsvak of je vestiging er niet bij? Vakken en vestigingen "
    u"voeg je toe onder Instellingen › Academies."_s;

// Counts from midnight in the given calendar: minute 840 becomes 14:00, and minute 1455 becomes
// 00:15 on 2 January.
QDateTime NieuwLesmomentModel::datumVanMinuut(qint64 minuut, const Kalender& kalender) {
    const QDateTime dag = kalender.beginVanDag(QDate(2000, 1, 1));
    // Past midnight it runs on into 2 January, as a calendar adds components.
    return dag.isValid() ? dag.addSecs(minuut * 60) : QDateTime::currentDateTime();
}

// The date is moved to the calendar's time zone first, so a value from another zone gives the
// right clock time. The day itself is dropped: 00:15 on 2 January gives 15, not 1455. An invalid
// time gives 0, the same as midnight.
qint64 NieuwLesmomentModel::minuutVanDatum(const QDateTime& datum, const Kalender& kalender) {
    const QTime tijd = datum.toTimeZone(kalender.tijdzone()).time();
    return tijd.isValid() ? tijd.hour() * 60 + tijd.minute() : 0;
}

std::optional<QDateTime> NieuwLesmomentModel::datumVanMinuut(const std::optional<qint64>& minuut,
                                                             const Kalender& kalender) {
    if (!minuut)
        return std::nullopt;
    return datumVanMinuut(*minuut, kalender);
}

std::optional<qint64> NieuwLesmomentModel::minuutVanDatum(const std::optional<QDateTime>& datum,
                                                          const Kalender& kalender) {
    if (!datum)
        return std::nullopt;
    return minuutVanDatum(*datum, kalender);
}

QString NieuwLesmomentModel::beginacademie(const Administratie& administratie) {
    const QList<Academie>& academies = administratie.academies();
    const std::optional<QString> gekozen = administratie.gekozenAcademie();
    // The chosen id is looked up as well, because it can name an academy that the store does not
    // have.
    if (gekozen && administratie.academieMetId(*gekozen))
        return *gekozen;
    return academies.isEmpty() ? QString() : academies.constFirst().id;
}

std::optional<QString> NieuwLesmomentModel::eersteVestiging(const Administratie& administratie,
                                                            const QString& academieId) {
    const QList<Academie::Vestiging> vestigingen =
        Academiegegevens::vestigingenVanAcademie(administratie, academieId);
    return vestigingen.isEmpty() ? std::nullopt : std::optional(vestigingen.constFirst().id);
}

QList<Keuze> NieuwLesmomentModel::academiekeuzes(const Administratie& administratie) {
    QList<Keuze> keuzes;
    for (const Academie& a : administratie.academies())
        keuzes.append({a.naam, a.id});
    return keuzes;
}

QList<Keuze> NieuwLesmomentModel::vestigingkeuzes(const Administratie& administratie,
                                                  const QString& academieId) {
    QList<Keuze> keuzes;
    for (const Academie::Vestiging& v : Academiegegevens::vestigingenVanAcademie(administratie, academieId))
        keuzes.append({v.naam, v.id});
    return keuzes;
}

std::optional<QString> NieuwLesmomentModel::kaalLokaal(const QString& lokaal) {
    // Only spaces and tabs go: a line break typed into the room stays its own business.
    qsizetype begin = 0;
    qsizetype einde = lokaal.size();
    const auto wit = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (begin < einde && wit(lokaal.at(begin)))
        ++begin;
    // Stops at `begin`, so a text of only blanks ends with both ends equal. Three spaces give 3
    // and 3, and the result is none.
    while (einde > begin && wit(lokaal.at(einde - 1)))
        --einde;
    if (begin == einde)
        return std::nullopt;
    return lokaal.mid(begin, einde - begin);
}

NieuwLesmomentModel::NieuwLesmomentModel(Administratie& administratie, Klaar klaar, Kalender kalender,
                                         QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_klaar(std::move(klaar))
    , m_kalender(std::move(kalender)) {
    if (!m_administratie.academieMetId(m_academieId))
        m_academieId = beginacademie(m_administratie);
    m_vestigingId = eersteVestiging(m_administratie, m_academieId);
    // Passed on as this model's own change, so a view reads the lists again. The chosen ids are
    // left as they are.
    connect(&m_administratie, &Administratie::academiesGewijzigd, this, &NieuwLesmomentModel::gewijzigd);
}

void NieuwLesmomentModel::zetAcademieId(const QString& id) {
    if (id == m_academieId)
        return;
    m_academieId = id;
    // Branch and subject belong to an academy, so both are replaced before the signal; a listener
    // never sees the new academy with the old branch.
    m_vestigingId = eersteVestiging(m_administratie, id);
    m_vak.clear();
    emit gewijzigd();
}

void NieuwLesmomentModel::zetVestigingId(std::optional<QString> id) {
    if (id == m_vestigingId)
        return;
    m_vestigingId = std::move(id);
    emit gewijzigd();
}

void NieuwLesmomentModel::zetWeekdag(Weekdag dag) {
    if (dag == m_weekdag)
        return;
    m_weekdag = dag;
    emit gewijzigd();
}

void NieuwLesmomentModel::zetBegintijd(std::optional<QDateTime> tijd) {
    if (tijd == m_begintijd)
        return;
    // The old begin is kept because the length has to be measured from it, not from the new one.
    const std::optional<QDateTime> oud = std::exchange(m_begintijd, std::move(tijd));
    if (!m_begintijd) {
        zetEinde(std::nullopt);
    } else {
        // Moving 14:00-14:45 to 16:00 keeps 45 minutes and ends at 16:45. An end before the old
        // begin gives a negative length, which becomes 15. A first begin of 10:00 gets 60 minutes
        // and ends at 11:00.
        const qint64 lengte =
            oud && m_eindtijd
                ? std::max<qint64>(minuutVanDatum(*m_eindtijd, m_kalender) - minuutVanDatum(*oud, m_kalender),
                                   15)
                : 60;
        zetEinde(datumVanMinuut(minuutVanDatum(*m_begintijd, m_kalender) + lengte, m_kalender));
    }
    emit gewijzigd();
}

void NieuwLesmomentModel::zetEindtijd(std::optional<QDateTime> tijd) {
    if (zetEinde(std::move(tijd)))
        emit gewijzigd();
}

// Sends no signal itself but tells whether the end changed, so zetBegintijd() can set both times
// and still signal once. The warning goes only when the end really differs.
bool NieuwLesmomentModel::zetEinde(std::optional<QDateTime> tijd) {
    if (tijd == m_eindtijd)
        return false;
    m_eindtijd = std::move(tijd);
    m_botsing.reset();
    return true;
}

void NieuwLesmomentModel::zetLokaal(const QString& tekst) {
    if (tekst == m_lokaal)
        return;
    // Kept exactly as typed, since the sheet writes this value back into the field; trimming here
    // would eat a space in the middle of typing. maakAan() trims it for the store.
    m_lokaal = tekst;
    emit gewijzigd();
}

void NieuwLesmomentModel::zetVak(const QString& vak) {
    if (vak == m_vak)
        return;
    m_vak = vak;
    emit gewijzigd();
}

QDateTime NieuwLesmomentModel::beginBijBegin() const {
    return datumVanMinuut(840, m_kalender);
}

QDateTime NieuwLesmomentModel::beginBijEinde() const {
    return m_begintijd ? datumVanMinuut(minuutVanDatum(*m_begintijd, m_kalender) + 60, m_kalender)
                       : datumVanMinuut(900, m_kalender);
}

// Compares minutes of the day, so a moment cannot run past midnight: a begin of 23:30 is 1410, an
// end of 00:30 is 30, and the answer is none.
std::optional<qint64> NieuwLesmomentModel::duur() const {
    if (!m_begintijd)
        return std::nullopt;
    const qint64 begin = minuutVanDatum(*m_begintijd, m_kalender);
    const qint64 einde = m_eindtijd ? minuutVanDatum(*m_eindtijd, m_kalender) : begin + 60;
    return begin < einde ? std::optional(einde - begin) : std::nullopt;
}

// Room and subject are not needed, nor is an end, for which duur() assumes 60 minutes. The academy
// is looked up again each time, as it may have gone from the store since it was chosen.
bool NieuwLesmomentModel::kanAanmaken() const {
    return m_administratie.academieMetId(m_academieId) && m_vestigingId && m_begintijd && duur();
}

QList<Keuze> NieuwLesmomentModel::vakkeuzes() const {
    return groepsvakKeuzes(m_administratie, m_academieId, std::nullopt);
}

QList<Keuze> NieuwLesmomentModel::groepsvakKeuzes(const Administratie& administratie,
                                                  const QString& academieId,
                                                  const std::optional<QString>& huidig) {
    // The individual lesson has an empty string as its value, which is how m_vak stands for "no
    // group subject".
    QList<Keuze> keuzes{{u"Individuele les"_s, QString()}};
    const QStringList vakken = Academiegegevens::groepsvakkenVanAcademie(administratie, academieId);
    for (const QString& vak : vakken)
        keuzes.append({vak, vak});
    // An hour whose subject the academy no longer lists still shows it.
    if (huidig && !huidig->isEmpty() && !vakken.contains(*huidig))
        keuzes.append({*huidig, *huidig});
    return keuzes;
}

bool NieuwLesmomentModel::maakAan() {
    // Once a moment has been made, a second press creates nothing and sends no signal.
    if (m_gemaakt || !kanAanmaken())
        return false;
    const qint64 begin = minuutVanDatum(*m_begintijd, m_kalender);
    // May be dereferenced without a test, because kanAanmaken() has just required a value.
    const qint64 lengte = *duur();
    const std::optional<QString> vak = m_vak.isEmpty() ? std::nullopt : std::optional(m_vak);
    const std::optional<Lesuur> lesuur = m_administratie.maakLesuur(
        m_academieId, m_weekdag, begin, lengte, m_vestigingId, kaalLokaal(m_lokaal), 4, vak);
    if (lesuur) {
        // Set before the callback runs, so a callback that leads back here cannot create a second
        // moment.
        m_gemaakt = true;
        if (m_klaar)
            m_klaar(lesuur->id);
        return true;
    }
    // A subject taken off the academy while the sheet was open is refused for that, not for a clash.
    if (vak && !Academiegegevens::groepsvakkenVanAcademie(m_administratie, m_academieId).contains(*vak)) {
        m_botsing = *vak + u" is geen groepsvak van deze school."_s;
    } else if (const std::optional<Lesuur> h =
                   Lesdagen::botsendLesuur(m_administratie, m_weekdag, begin, lengte)) {
        // Names the place and begin of the lesson hour that is in the way, so the user can see
        // which one it is.
        m_botsing = u"Je staat dan al in "_s + m_administratie.academieEnVestiging(*h) + u" om "_s +
                    h->begintijd() + u". Kies een ander tijdstip."_s;
    } else {
        // Covers a refusal for which neither check above finds a cause.
        m_botsing = u"Er bestaat al een lesmoment op dit uur. Kies een ander tijdstip."_s;
    }
    // Sent after the text is set, so a listener that responds at once reads the new warning.
    emit gewijzigd();
    return false;
}
