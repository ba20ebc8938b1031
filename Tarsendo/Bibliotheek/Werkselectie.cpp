#include "Tarsendo/Bibliotheek/Werkselectie.h"

#include "Kern/Basis/Sorteren.h"

QString Werkselectie::identiteit() const {
    QStringList gesorteerd = ids;
    gesorteerd.removeDuplicates();
    Sorteren::stabiel(
        gesorteerd, [](const QString& a, const QString& b) { return Sorteren::codepuntvolgorde(a, b) < 0; });
    return gesorteerd.join(u',');
}
