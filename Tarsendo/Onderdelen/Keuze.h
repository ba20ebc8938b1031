#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// One choice of a picker, filter or segmented control: the text shown and the value chosen.
// A choice is identified by its value, so the values of one list are distinct.
struct Keuze {
    QString naam;
    QVariant waarde;

    bool operator==(const Keuze&) const = default;
};

// The name of the first choice that carries the value.
std::optional<QString> naamVan(const QList<Keuze>& keuzes, const QVariant& waarde);
// The name, or "—" when no choice carries the value.
QString naamOfStreep(const QList<Keuze>& keuzes, const QVariant& waarde);
