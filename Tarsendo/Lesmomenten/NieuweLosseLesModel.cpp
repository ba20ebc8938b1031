/*
 * Holds the values of a one-off lesson while it is being filled in and turns them into a lesson in
 * the administration. Setters store a value and emit gewijzigd only when it really changes. The
 * pupils on offer are read from the administration when first asked for and kept in m_aanbod,
 * which a change of academy, search or store empties; the ticks then narrow that offer on each
 * call. maakAan passes the form on and either reports the new lesson through the callback or
 * leaves a warning in m_botsing.
 */
#include "Tarsendo/Lesmomenten/NieuweLosseLesModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Lesmomenten/NieuwLesmomentModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

using N = NieuwLesmomentModel;

const QString NieuweLosseLesModel::uitleg =
    u"Een eenmalige les of een verplaatsing: ze bestaat alleen op deze dag en verandert niets aan je weekrooster."_s;

NieuweLosseLesModel::NieuweLosseLesModel(Administratie& administratie, QDateTime beginDatum, Klaar klaar,
                                         Kalender kalender, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_beginDatum(std::move(beginDatum))
    , m_klaar(std::move(klaar))
    , m_kalender(std::move(kalender)) {
    m_academieId = N::beginacademie(m_administratie);
    // Needs the academy chosen on the line before. Both are set directly, without a signal, as
    // nobody can be connected yet.
    m_vestigingId = N::eersteVestiging(m_administratie, m_academieId);
    m_datum = m_beginDatum;
    // One handler serves four changes of the store. The cached readings are dropped before
    // gewijzigd goes out, because listeners ask for the candidates during that signal and would
    // otherwise get the old ones.
    for (auto signaal : {&Administratie::academiesGewijzigd, &Administratie::leerlingenGewijzigd,
                         &Administratie::inschrijvingenGewijzigd, &Administratie::lesurenGewijzigd})
        connect(&m_administratie, signaal, this, [this] {
            vergeet();
            emit gewijzigd();
        });
}

void NieuweLosseLesModel::vergeet() {
    m_aanbod.reset();
    m_heeftLeerlingen.reset();
}

template <typename T>
void NieuweLosseLesModel::zet(T& veld, T waarde) {
    // An equal value stays silent. That is what stops a loop when the sheet writes a value into a
    // field and the field reports it back.
    if (veld == waarde)
        return;
    veld = std::move(waarde);
    emit gewijzigd();
}

// Branch, ticks and offer all change before the single signal, so a listener never sees the new
// academy with the old one's pupils. m_heeftLeerlingen may stay, as it covers the active pupils of
// all academies; date, times, room and search stay too.
void NieuweLosseLesModel::zetAcademieId(const QString& id) {
    if (id == m_academieId)
        return;
    m_academieId = id;
    m_vestigingId = N::eersteVestiging(m_administratie, id);
    m_gekozen.clear();
    m_aanbod.reset();
    emit gewijzigd();
}

void NieuweLosseLesModel::zetVestigingId(std::optional<QString> id) {
    zet(m_vestigingId, std::move(id));
}

void NieuweLosseLesModel::zetDatum(std::optional<QDateTime> datum) {
    zet(m_datum, std::move(datum));
}

void NieuweLosseLesModel::zetBegintijd(std::optional<QDateTime> tijd) {
    zet(m_begintijd, std::move(tijd));
}

void NieuweLosseLesModel::zetEindtijd(std::optional<QDateTime> tijd) {
    zet(m_eindtijd, std::move(tijd));
}

void NieuweLosseLesModel::zetLokaal(const QString& tekst) {
    zet(m_lokaal, tekst);
}

void NieuweLosseLesModel::kies(const QString& inschrijvingId, bool aan) {
    // Ticking a ticked id or unticking an absent one does nothing, so an id occurs at most once in
    // m_gekozen.
    if (aan == m_gekozen.contains(inschrijvingId))
        return;
    if (aan)
        m_gekozen.append(inschrijvingId);
    else
        m_gekozen.removeAll(inschrijvingId);
    emit gewijzigd();
}

void NieuweLosseLesModel::zetZoek(const QString& tekst) {
    // The offer has to go before zet emits, since listeners read kandidaten inside that signal.
    if (tekst != m_zoek)
        m_aanbod.reset();
    zet(m_zoek, tekst);
}

QDateTime NieuweLosseLesModel::beginBijBegin() const {
    // Minute 840 of the day is 14 × 60, or 14:00.
    return N::datumVanMinuut(840, m_kalender);
}

QDateTime NieuweLosseLesModel::beginBijEinde() const {
    // A begin of 16:10 is minute 970, so the end starts at minute 1030, 17:10. Without a begin it
    // is minute 900, 15:00.
    return m_begintijd ? N::datumVanMinuut(N::minuutVanDatum(*m_begintijd, m_kalender) + 60, m_kalender)
                       : N::datumVanMinuut(900, m_kalender);
}

bool NieuweLosseLesModel::kanAanmaken() const {
    // The academy is looked up again instead of trusting the id, as it may have been removed while
    // the form was open.
    return m_administratie.academieMetId(m_academieId) && m_vestigingId && m_datum && m_begintijd;
}

std::optional<QString> NieuweLosseLesModel::vrijeDag() const {
    if (!m_datum)
        return std::nullopt;
    return Lesdagen::lesvrijeReden(m_administratie, m_academieId, *m_datum, m_kalender);
}

QString NieuweLosseLesModel::vrijeDagtekst() const {
    const std::optional<QString> reden = vrijeDag();
    return reden ? u"Die dag is er "_s + *reden + u". De les komt er toch bij te staan."_s : QString();
}

// Works in two steps: the offer for the academy and the search, read from the store only when the
// cache is empty, and then the narrowing by the ticks, done on every call.
QList<NieuweLosseLesModel::Kandidaat> NieuweLosseLesModel::kandidaten() const {
    // The kind of the first chosen enrolment that still exists narrows the list.
    std::optional<Inschrijving> soort;
    // The assignment in the condition is intended: the loop stops at the first id that still
    // exists. If none does, soort ends empty and nothing is narrowed.
    for (const QString& id : m_gekozen)
        if ((soort = m_administratie.inschrijvingMetId(id)))
            break;
    // Filled only when the first choice is a group subject. Empty can mean an individual choice or
    // no choice at all, so the filter below also looks at soort.
    const std::optional<QString> groepsvak =
        soort && m_administratie.isGroepsvak(*soort) ? std::optional(soort->instrument) : std::nullopt;

    if (!m_aanbod) {
        QList<Aanbod> aanbod;
        for (const Leerling& leerling : Leerlinggegevens::actieveLeerlingen(m_administratie)) {
            if (leerling.academieId != m_academieId)
                continue;
            const QString naam = leerling.weergavenaam();
            if (!m_zoek.isEmpty() && !naam.contains(m_zoek, Qt::CaseInsensitive))
                continue;
            const QList<Inschrijving> inschrijvingen =
                Leerlinggegevens::inschrijvingenVanLeerling(m_administratie, leerling.id);
            for (const Inschrijving& i : inschrijvingen) {
                QStringList uren;
                for (const Lesuur& uur : m_administratie.lesurenVanInschrijving(i))
                    uren.append(Weekdagen::naam(uur.weekdag) + u' ' + uur.begintijd());
                QString detail = uren.isEmpty() ? u"nog geen uur"_s : uren.join(u", "_s);
                // The subject is added only for a pupil with several enrolments, to tell the rows
                // apart: "piano · maandag 14:00" instead of "maandag 14:00".
                if (inschrijvingen.size() > 1 && !i.instrument.isEmpty())
                    detail = i.instrument + u" · "_s + detail;
                aanbod.append({{i, naam, detail}, m_administratie.isGroepsvak(i)});
            }
        }
        m_aanbod = std::move(aanbod);
    }
    QList<Kandidaat> rijen;
    for (const Aanbod& a : std::as_const(*m_aanbod)) {
        const Inschrijving& i = a.kandidaat.inschrijving;
        // With nothing chosen everything passes. After a group subject only enrolments with that
        // same instrument pass; after an individual one, all that are not group subjects. Chosen
        // enrolments pass in any case, so they can still be unticked.
        const bool past =
            !soort || m_gekozen.contains(i.id) || (groepsvak ? i.instrument == *groepsvak : !a.groepsvak);
        if (past)
            rijen.append(a.kandidaat);
    }
    return rijen;
}

QString NieuweLosseLesModel::aantaltekst() const {
    return m_gekozen.isEmpty() ? u"nog niemand"_s : QString::number(m_gekozen.size()) + u" gekozen"_s;
}

QString NieuweLosseLesModel::leegtekst() const {
    if (!m_heeftLeerlingen)
        m_heeftLeerlingen = !Leerlinggegevens::actieveLeerlingen(m_administratie).isEmpty();
    return *m_heeftLeerlingen ? u"Niemand gevonden."_s : u"Nog geen leerlingen."_s;
}

std::optional<qint64> NieuweLosseLesModel::duur() const {
    if (!m_begintijd)
        return std::nullopt;
    const qint64 begin = N::minuutVanDatum(*m_begintijd, m_kalender);
    const qint64 einde = m_eindtijd ? N::minuutVanDatum(*m_eindtijd, m_kalender) : begin + 60;
    // From 14:00 without an end gives 60; an end at 14:10 gives 10 and is raised to 15, and an end
    // before the begin gives a negative number and also becomes 15.
    return std::max<qint64>(einde - begin, 15);
}

bool NieuweLosseLesModel::maakAan() {
    if (m_gemaakt || !kanAanmaken())
        return false;
    const qint64 begin = N::minuutVanDatum(*m_begintijd, m_kalender);
    // duur has a value here, because kanAanmaken has already required a begin.
    const qint64 lengte = *duur();
    QStringList deelnemers;
    // Walks the store's enrolments instead of the ticks, so ids that no longer exist drop out and
    // the participants come in the store's order.
    for (const Inschrijving& i : m_administratie.inschrijvingen())
        if (m_gekozen.contains(i.id) && !deelnemers.contains(i.id))
            deelnemers.append(i.id);
    const std::optional<Lesuur> lesuur =
        m_administratie.maakLosseLes(m_academieId, *m_datum, begin, lengte, m_vestigingId,
                                     N::kaalLokaal(m_lokaal), deelnemers, false, m_kalender);
    if (lesuur) {
        // Set before the callback runs, so a second call from within it creates nothing.
        m_gemaakt = true;
        if (m_klaar)
            m_klaar(*lesuur);
        return true;
    }
    const Weekdag dag = Weekdagen::vanDatum(*m_datum, m_kalender);
    // The store only answers that it made no lesson, so the clashing one is looked up here to name
    // its place and time. When none is found, the general text is used.
    const std::optional<Lesuur> h = Lesdagen::botsendLesuur(m_administratie, dag, begin, lengte, {}, m_datum);
    m_botsing = h ? u"Je staat die dag al in "_s + m_administratie.academieEnVestiging(*h) + u" om "_s +
                        h->begintijd() + u". Kies een ander tijdstip."_s
                  : u"Er staat op dat tijdstip al een les. Kies een ander uur."_s;
    emit gewijzigd();
    return false;
}
