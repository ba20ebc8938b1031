/*
 * Works out what the week view shows from a fixed list, an anchor and a "now" that are set once.
 * Days are compared as calendar dates in m_week, so times of day play no part, and moving the week
 * returns a new anchor instead of changing this one.
 */
#include "Tarsendo/Agenda/ActiviteitenweekModel.h"

#include "Kern/Activiteiten/Kalenderdagen.h"

using namespace Qt::StringLiterals;

ActiviteitenweekModel::ActiviteitenweekModel(QList<Activiteit> activiteiten, QDateTime anker, QDateTime nu,
                                             Kalender week)
    : m_activiteiten(std::move(activiteiten))
    , m_anker(std::move(anker))
    , m_nu(std::move(nu))
    , m_week(std::move(week)) {}

QList<ActiviteitenweekModel::Weekdag> ActiviteitenweekModel::dagen() const {
    const QDate vandaag = m_week.dag(m_nu);
    QList<Weekdag> uit;
    for (const QDateTime& dag : Kalenderdagen::weekdagen(m_anker, m_week)) {
        const QDate d = m_week.dag(dag);
        uit.append({dag, d == vandaag, m_week.locale().toString(d, u"ddd"_s).toUpper(),
                    QString::number(d.day()),
                    Kalenderdagen::activiteitenVanDag(dag, m_activiteiten, m_week)});
    }
    return uit;
}

QString ActiviteitenweekModel::titel() const {
    const QDate maandag = m_week.dag(Kalenderdagen::beginVanDeWeek(m_anker, m_week));
    // The Monday decides, not today: on 1 January 2026 the week of Monday 29 December 2025 is
    // titled with its year.
    const bool ditJaar = maandag.year() == m_week.dag(m_nu).year();
    return u"Week van "_s + m_week.locale().toString(maandag, ditJaar ? u"d MMMM"_s : u"d MMMM yyyy"_s);
}

bool ActiviteitenweekModel::toontVandaag() const {
    const QDate vandaag = m_week.dag(m_nu);
    const QDate maandag = m_week.dag(Kalenderdagen::beginVanDeWeek(m_anker, m_week));
    // The end is exclusive: for Monday the 7th, Sunday the 13th still counts and the 14th does
    // not.
    return vandaag >= maandag && vandaag < maandag.addDays(7);
}

QDateTime ActiviteitenweekModel::vorige() const {
    return Kalenderdagen::verschuifWeken(-1, m_anker, m_week).value_or(m_anker);
}

QDateTime ActiviteitenweekModel::volgende() const {
    return Kalenderdagen::verschuifWeken(1, m_anker, m_week).value_or(m_anker);
}
