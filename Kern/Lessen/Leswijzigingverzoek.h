#pragma once

#include "Kern/Basis/Uuid.h"
#include "Kern/Lessen/Lesmoment.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

// A request to change the lessons of one day: report an absence (of the whole day, or of one lesson
// moment when `alleen` holds), or move the whole day. Each request has an id of its own.
struct Leswijzigingverzoek {
    struct Afwezig {
        QDateTime dag;
        std::optional<Lesmoment> moment;
        bool alleen = false;

        bool operator==(const Afwezig&) const = default;
    };
    struct VerplaatsDag {
        QDateTime dag;

        bool operator==(const VerplaatsDag&) const = default;
    };

    std::variant<Afwezig, VerplaatsDag> geval;
    QString id = nieuweUuid();

    static Leswijzigingverzoek afwezig(QDateTime dag, std::optional<Lesmoment> moment = std::nullopt,
                                       bool alleen = false) {
        return {Afwezig{std::move(dag), std::move(moment), alleen}};
    }
    static Leswijzigingverzoek verplaatsDag(QDateTime dag) { return {VerplaatsDag{std::move(dag)}}; }

    const QDateTime& dag() const {
        return std::visit([](const auto& g) -> const QDateTime& { return g.dag; }, geval);
    }

    bool operator==(const Leswijzigingverzoek&) const = default;
};
