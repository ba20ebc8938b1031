#pragma once

#include "Tarsendo/Hoofdscherm/Zijbalkcijfers.h"
#include "Tarsendo/Hoofdscherm/Zijbalkkeuze.h"

#include <QList>
#include <QString>

#include <optional>

// What the sidebar shows, worked out from its numbers and the chosen area: the titled sections
// with their rows, the attention entries and the help text of the sharing row. No widgets here.
namespace Zijbalkinhoud {

struct Rij {
    QString titel;
    QString symbool;
    std::optional<Zijbalkkeuze> keuze; // none: the sharing row
    std::optional<qint64> aantal;
    bool gekozen = false;
    bool opvallend = false;
    std::optional<QString> hulp;

    bool operator==(const Rij&) const = default;
};

struct Sectie {
    QString titel;
    QList<Rij> rijen;

    bool operator==(const Sectie&) const = default;
};

struct Aandachtspunt {
    Zijbalkkeuze keuze;
    QString titel;
    QString symbool;
    qint64 aantal = 0;
};

QList<Aandachtspunt> aandacht(const Zijbalkcijfers& cijfers);
QList<Sectie> secties(const Zijbalkcijfers& cijfers, std::optional<Zijbalkkeuze> keuze);
QString deeltekst(qint64 collegas, qint64 bibliotheken);

// The two lesson-moment views read as one row.
std::optional<Zijbalkkeuze> rijkeuze(std::optional<Zijbalkkeuze> keuze);
// What the window's area becomes when a row writes `nieuw`: the lesson-moment row keeps either
// view and otherwise returns to the one the window remembers.
std::optional<Zijbalkkeuze> naRijkeuze(std::optional<Zijbalkkeuze> keuze, std::optional<Zijbalkkeuze> nieuw,
                                       Zijbalkkeuze lesmomentweergave);

} // namespace Zijbalkinhoud
