#pragma once

#include <QDateTime>
#include <QDeadlineTimer>
#include <QTimeZone>

#include <libical/ical.h>

#include <optional>

// What the recurrence rules of one feed may still cost together: steps of their walks, and a time by
// which they must be done for the work libical does where no step is counted (a rule whose parts
// match no day searches on for thousands of years inside one call).
struct Leesbudget {
    qint64 stappen = 0;
    QDeadlineTimer tijd;

    bool isOp() const { return stappen <= 0 || tijd.hasExpired(); }
};

// Walks one recurrence rule of an event through a window: from the window's start where libical can
// begin there (a rule without COUNT), else from the event's start. Each step is paid from the feed's
// budget, also the ones libical takes unseen inside one call: a rule that repeats more often than
// daily pays one step for each of its periods it passes, and can pass no more of them than the budget
// holds. Only the starts from the window's start on are handed out.
class Herhalingsloper {
public:
    // `vanaf`: the earliest start that still reaches into the window; `tot`: the window's end. A start
    // without a zone is read in `reserve`.
    Herhalingsloper(icalrecurrencetype regel, const icaltimetype& start, const QDateTime& vanaf,
                    const QDateTime& tot, const QTimeZone& reserve, Leesbudget& budget);
    ~Herhalingsloper();
    Herhalingsloper(const Herhalingsloper&) = delete;
    Herhalingsloper& operator=(const Herhalingsloper&) = delete;

    // Whether libical can walk the rule at all: some rules it reads it cannot (BYYEARDAY beside
    // BYMONTH); such a walk gives nothing.
    bool kanLopen() const { return m_stapper != nullptr; }
    // The next start, in the frame of the event's start; nothing once the rule or the window ends, or
    // when the budget is spent (then `afgebroken()`).
    std::optional<icaltimetype> volgende();
    bool afgebroken() const { return m_afgebroken; }

private:
    icalrecur_iterator* m_stapper = nullptr;
    Leesbudget& m_budget;
    qint64 m_periode = 0;         // seconds of one period of a rule more often than daily, else 0
    qint64 m_vorige = 0;          // the last start, in seconds of the event's own clock
    qint64 m_eerste = 0;          // the first start handed out may lie a day before `vanaf`, no earlier
    bool m_eindeIsBudget = false; // the walk stops where the budget would, before the window's end
    int m_telling = 0;            // the rule's COUNT: an end there is the rule's own
    int m_gegeven = 0;            // starts libical gave, from the event's start when it counts
    bool m_klaar = false;
    bool m_afgebroken = false;
};
