#pragma once

#include "Kern/Lessen/Lesmoment.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

// A request to change the lessons of one day: report an absence (of the whole day, or of the one
// lesson moment in `alleen`), or move the whole day. The day may carry a time; the sheets work from
// the day it falls on.
struct Leswijzigingverzoek {
    struct Afwezig {
        QDateTime dag;
        std::optional<Lesmoment> alleen;

        bool operator==(const Afwezig&) const = default;
    };
    struct VerplaatsDag {
        QDateTime dag;

        bool operator==(const VerplaatsDag&) const = default;
    };

    std::variant<Afwezig, VerplaatsDag> geval;

    static Leswijzigingverzoek afwezig(QDateTime dag, std::optional<Lesmoment> alleen = std::nullopt) {
        return {Afwezig{std::move(dag), std::move(alleen)}};
    }
    static Leswijzigingverzoek verplaatsDag(QDateTime dag) { return {VerplaatsDag{std::move(dag)}}; }

    const QDateTime& dag() const {
        return std::visit([](const auto& g) -> const QDateTime& { return g.dag; }, geval);
    }

    // Which sheet shows it: "dag-" and the day's seconds since 1970, or "afwezig-", those seconds, "-"
    // and the id of `alleen`. The seconds in their shortest exact decimal form, at least one decimal:
    // "1760400000.0", "1760400000.25".
    QString id() const;
    // The seconds text of the id.
    static QString secondentekst(const QDateTime& dag);

    bool operator==(const Leswijzigingverzoek&) const = default;
};
