#pragma once

#include <QCollatorSortKey>
#include <QString>
#include <QStringView>

// The order in which file managers list names, in the nl_BE locale: letters compared first without
// regard to case or width, runs of digits by their value ("les 9" before "Les 10"); names that
// differ only in such details still get one fixed order. Usable as a sort predicate.
class Naamvolgorde {
public:
    // Negative, zero or positive as a comes before, equals or comes after b.
    static int vergelijk(QStringView a, QStringView b);

    bool operator()(QStringView a, QStringView b) const { return vergelijk(a, b) < 0; }

    // The first step of `vergelijk` alone (case-insensitive, digit runs by value) as a key made once:
    // comparing keys is much cheaper than comparing texts when a long list is sorted. Texts that
    // differ only in case get equal keys.
    static QCollatorSortKey sleutel(const QString& tekst);
};
