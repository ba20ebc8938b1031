/*
 * Holds the state behind the sheet that moves several lessons of one day together: the source day,
 * the ticked moments, and the target day, begin and end. The lessons on offer are read from the
 * administration each time and only the ticks are stored, by moment id. A change of source day
 * resets ticks and begin, and a change of ticks recalculates the end. verplaats() checks the whole
 * once more, performs the move and then hands the affected lessons to meldEnSluit().
 */
#include "Tarsendo/Lessen/DagverplaatsbladModel.h"

#include "Kern/Administratie/Administratie.h"

#include "Kern/Lessen/Leswijzigingen.h"
#include "Tarsendo/Lesmomenten/NieuwLesmomentModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using Leswijzigingen::Uurwijziging;

const QString DagverplaatsbladModel::titel = u"Lessen verplaatsen"_s;
// inleidingtekst() cuts off the last clause by its exact wording. Rewording it here without
// changing it there would leave the portal mentioned when no page is online.
const QString DagverplaatsbladModel::inleiding =
    u"Alle lessen van die dag staan aangevinkt en schuiven samen op, met dezelfde tussenpozen. Vink uit "
    u"wat blijft. Elke les krijgt een inhaalles; het ouderportaal toont ze bij elkaar."_s;
const QString DagverplaatsbladModel::uitleg =
    u"De ouders krijgen één mail met de nieuwe dag en het nieuwe uur, ook wie geen lesmails wil."_s;
const QString DagverplaatsbladModel::postvakmail =
    u"Eén mail aan de ouders met de nieuwe dag en het nieuwe uur, ook aan wie geen lesmails wil,"_s;
const QString DagverplaatsbladModel::leegtekst = u"Op die dag staan er geen lessen die nog doorgaan."_s;

DagverplaatsbladModel::DagverplaatsbladModel(Administratie& administratie, const QDateTime& dag,
                                             Kalender kalender, std::function<void()> sluit, QObject* ouder)
    : VerplaatsformulierModel(administratie, std::move(kalender), std::move(sluit), ouder) {
    m_van = m_kalender.dag(dag);
    zetTerug();
}

// The order is fixed: standaardBegin() reads the ticks, and the end is worked out from the begin.
void DagverplaatsbladModel::zetTerug() {
    m_gekozen.clear();
    for (const Lesmoment& moment : aangeboden())
        m_gekozen.insert(moment.id());
    m_begin = standaardBegin();
    herberekenEinde();
}

// Takes the latest end in the plan, since the lesson that starts last need not end last. Entries
// at minute 960 for 30 and at 1020 for 45 end at 990 and 1065, so the end becomes 1065. An empty
// plan leaves the previous end in place.
void DagverplaatsbladModel::herberekenEinde() {
    const QList<Administratie::Verschuiving> plan =
        m_administratie.verschuivingsplan(aangevinkt(), m_begin.value_or(standaardBegin()));
    if (plan.isEmpty())
        return;
    qint64 einde = 0;
    for (const Administratie::Verschuiving& v : plan)
        einde = std::max(einde, v.beginMinuut + v.duurMinuten);
    m_einde = einde;
}

void DagverplaatsbladModel::zetVan(const QDate& dag) {
    // An unchanged day returns early, which also preserves the ticks that zetTerug() would
    // otherwise reset.
    if (dag == m_van || !dag.isValid())
        return;
    m_van = dag;
    zetTerug();
    emit gewijzigd();
}

void DagverplaatsbladModel::zetGekozen(const Lesmoment& moment, bool gekozen) {
    if (gekozen == m_gekozen.contains(moment.id()))
        return;
    if (gekozen)
        m_gekozen.insert(moment.id());
    else
        m_gekozen.remove(moment.id());
    // Only the end follows the ticks; a begin that is already set stays as it is.
    herberekenEinde();
    emit gewijzigd();
}

void DagverplaatsbladModel::zetNaar(std::optional<QDate> dag) {
    zet(m_naar, dag);
}

// The argument is ignored: the end follows from the whole plan, not from a single duration.
void DagverplaatsbladModel::eindeVolgt(std::optional<qint64>) {
    herberekenEinde();
}

// Offers a moment only if it is not cancelled and a move would reach at least one lesson.
QList<Lesmoment> DagverplaatsbladModel::aangeboden() const {
    const QDateTime dag = m_kalender.beginVanDag(m_van);
    QList<Lesmoment> uit;
    for (const Lesmoment& moment : m_administratie.lesmomenten(dag, dag, m_kalender))
        if (!m_administratie.afgelastingVan(moment) &&
            !Leswijzigingen::bereikt(m_administratie, {moment}, Uurwijziging::verplaatsing).isEmpty())
            uit.append(moment);
    return uit;
}

// Starts from what is offered now, so a stored id whose moment has since dropped out is not moved.
// The result keeps the order of aangeboden().
QList<Lesmoment> DagverplaatsbladModel::aangevinkt() const {
    QList<Lesmoment> uit;
    for (const Lesmoment& moment : aangeboden())
        if (m_gekozen.contains(moment.id()))
            uit.append(moment);
    return uit;
}

QList<DagverplaatsbladModel::Rij> DagverplaatsbladModel::rijen() const {
    QList<Rij> uit;
    for (const Lesmoment& moment : aangeboden()) {
        Rij rij{moment, {}, {}, m_gekozen.contains(moment.id())};
        // If the hour cannot be found, the row stays with an empty time and no names.
        if (const std::optional<Lesuur> lesuur = m_administratie.lesuurMetId(moment.lesuurId)) {
            rij.tijd = lesuur->begintijd() + u'–' + lesuur->eindtijd();
            // Only who moves along: a pupil moved on their own or reported ill stays as they are.
            rij.mensen = Leswijzigingen::mensen(
                m_administratie, *lesuur, moment.datum,
                Leswijzigingen::eigenWijziging(m_administratie, moment, Uurwijziging::verplaatsing));
        }
        uit.append(rij);
    }
    return uit;
}

// The earliest begin among the ticked hours: 930 and 870 give 870. With nothing ticked it falls
// back to 840.
qint64 DagverplaatsbladModel::standaardBegin() const {
    std::optional<qint64> vroegst;
    for (const Lesmoment& moment : aangevinkt())
        if (const std::optional<Lesuur> lesuur = m_administratie.lesuurMetId(moment.lesuurId))
            vroegst = std::min(vroegst.value_or(lesuur->beginMinuut), lesuur->beginMinuut);
    return vroegst.value_or(840);
}

QString DagverplaatsbladModel::aantaltekst() const {
    const qsizetype aantal = m_gekozen.size();
    if (aantal == 0)
        return u"geen"_s;
    return aantal == 1 ? u"1 les"_s : QString::number(aantal) + u" lessen"_s;
}

// A missing day or begin is not reported as a problem, merely as nothing to check yet. The end
// goes along as 0 with a flag saying that there is none, so that 0 is not taken for a real end.
std::optional<QString> DagverplaatsbladModel::probleem() const {
    const QList<Lesmoment> gekozen = aangevinkt();
    if (gekozen.isEmpty())
        return u"Vink minstens één les aan."_s;
    if (!m_naar || !m_begin)
        return std::nullopt;
    return m_administratie.verplaatsingsfout(gekozen, m_kalender.beginVanDag(*m_naar), *m_begin,
                                             m_einde.value_or(0), !m_einde, m_kalender);
}

bool DagverplaatsbladModel::kanVerplaatsen() const {
    // Day and begin are tested separately because probleem() also returns nullopt when either is
    // missing.
    return m_naar && m_begin && !probleem();
}

std::optional<Ontvangers> DagverplaatsbladModel::bereik() const {
    const QList<Lesmoment> gekozen = aangevinkt();
    // Nothing ticked gives no value at all, which differs from a selection that has no recipients.
    if (gekozen.isEmpty())
        return std::nullopt;
    return m_administratie.ontvangers(
        Leswijzigingen::bereikt(m_administratie, gekozen, Uurwijziging::verplaatsing), std::nullopt);
}

QString DagverplaatsbladModel::verwittigtekst() const {
    return Leswijzigingen::verwittigtekst(uitleg, mailen(), bereik(), postvakmail,
                                          m_administratie.wachtreden());
}

QString DagverplaatsbladModel::inleidingtekst() const {
    // Without a page online there is no portal to show them.
    if (!m_administratie.linkreden())
        return inleiding;
    return QString(inleiding).replace(u"; het ouderportaal toont ze bij elkaar."_s, u"."_s);
}

void DagverplaatsbladModel::verplaats() {
    // Guarantees that m_naar and m_begin have a value before they are dereferenced below.
    if (!kanVerplaatsen())
        return;
    const QList<Lesmoment> gekozen = aangevinkt();
    // Read before the move: who goes along, the lessons that are cancelled towards the new day after it.
    const QList<Lesmoment> mee =
        Leswijzigingen::bereikt(m_administratie, gekozen, Uurwijziging::verplaatsing);
    // A result that counts as true ends the method here: the sheet stays open and nothing is
    // announced.
    if (m_administratie.verplaatsLessen(gekozen, m_kalender.beginVanDag(*m_naar), *m_begin,
                                        m_einde.value_or(0), !m_einde,
                                        NieuwLesmomentModel::kaalLokaal(m_lokaal), m_kalender))
        return;
    meldEnSluit(mee);
}
