/*
 * Works out what the month calendar shows from four values fixed at construction: activities,
 * anchor, present moment and calendar. Nothing changes afterwards; moving a month yields a new
 * anchor for the caller, who builds a new model with it.
 */
#include "Tarsendo/Agenda/ActiviteitenmaandModel.h"

#include "Kern/Activiteiten/Kalenderdagen.h"
#include "Kern/Basis/Weergave.h"

using namespace Qt::StringLiterals;

ActiviteitenmaandModel::ActiviteitenmaandModel(QList<Activiteit> activiteiten, QDateTime anker, QDateTime nu,
                                               Kalender week)
    : m_activiteiten(std::move(activiteiten))
    , m_anker(std::move(anker))
    , m_nu(std::move(nu))
    , m_week(std::move(week)) {}

// The anchor may be any moment in the month. Each call builds the rows afresh, with copies of the
// activities.
QList<QList<ActiviteitenmaandModel::Maanddag>> ActiviteitenmaandModel::rijen() const {
    const QDate maand = m_week.dag(m_anker);
    const QDate vandaag = m_week.dag(m_nu);
    QList<QList<Maanddag>> uit;
    for (const QList<QDateTime>& rij : Kalenderdagen::maandraster(m_anker, m_week)) {
        QList<Maanddag> dagen;
        for (const QDateTime& dag : rij) {
            const QDate d = m_week.dag(dag);
            // The year counts too, so the same month of another year does not pass as this one.
            dagen.append({dag, d.year() == maand.year() && d.month() == maand.month(), d == vandaag,
                          Kalenderdagen::activiteitenVanDag(dag, m_activiteiten, m_week)});
        }
        uit.append(dagen);
    }
    return uit;
}

QString ActiviteitenmaandModel::titel() const {
    return Kalenderdagen::metHoofdletters(m_week.locale().toString(m_week.dag(m_anker), u"MMMM yyyy"_s));
}

// True when the anchor lies in the current month, on whichever day.
bool ActiviteitenmaandModel::toontVandaag() const {
    const QDate a = m_week.dag(m_anker);
    const QDate n = m_week.dag(m_nu);
    return a.year() == n.year() && a.month() == n.month();
}

QDateTime ActiviteitenmaandModel::vorige() const {
    return Kalenderdagen::verschuifMaanden(-1, m_anker, m_week).value_or(m_anker);
}

QDateTime ActiviteitenmaandModel::volgende() const {
    return Kalenderdagen::verschuifMaanden(1, m_anker, m_week).value_or(m_anker);
}

// Pairs with `overlooptekst`, and both must use the same limit: 3 gives 3 and no text, 5 gives 3
// and "+2".
qsizetype ActiviteitenmaandModel::zichtbaar(qsizetype aantal) {
    return aantal > zichtbaarGrens ? zichtbaarGrens : aantal;
}

std::optional<QString> ActiviteitenmaandModel::overlooptekst(qsizetype aantal) {
    if (aantal <= zichtbaarGrens)
        return std::nullopt;
    return u"+"_s + QString::number(aantal - zichtbaarGrens);
}

QString ActiviteitenmaandModel::dagkop(const QDateTime& dag, const Kalender& week) {
    return Weergave::metHoofdletter(week.locale().toString(week.dag(dag), u"dddd d MMMM"_s));
}
