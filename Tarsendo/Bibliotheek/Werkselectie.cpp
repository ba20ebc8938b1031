/*
 * Reduces a selection to one text in which order and repeats no longer count: keys b, a, b give
 * "a,b".
 */
#include "Tarsendo/Bibliotheek/Werkselectie.h"

#include "Kern/Basis/Sorteren.h"

#include <QStringList>

QString Werkselectie::identiteit() const {
    QStringList gesorteerd;
    for (const Kastwerk& werk : werken)
        gesorteerd.append(werk.sleutel());
    gesorteerd.removeDuplicates();
    Sorteren::stabiel(
        gesorteerd, [](const QString& a, const QString& b) { return Sorteren::codepuntvolgorde(a, b) < 0; });
    return gesorteerd.join(u',');
}
