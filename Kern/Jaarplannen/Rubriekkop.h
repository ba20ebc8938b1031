#pragma once

#include <QString>

// The head of one rubric in the printed goals: its name and how many of its goals are covered.
struct Rubriekkop {
    QString naam;
    qint64 gedekt = 0;
    qint64 totaal = 0;
    bool specifiek = false; // the rubric of the specific end terms: the line about higher education

    static inline const QString specifiekeUitleg =
        QStringLiteral("Specifieke eindterm: enkel voor wie wil doorstromen naar het hoger onderwijs.");

    // "3/7".
    QString teller() const { return QString::number(gedekt) + u'/' + QString::number(totaal); }

    bool operator==(const Rubriekkop&) const = default;
};
