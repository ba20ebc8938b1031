/*
 * Two comparisons are made here, by code point and by collator, while `opNaam` passes on to
 * `Naamvolgorde`.
 */
#include "Kern/Basis/Sorteren.h"

#include "Kern/Basis/Naamvolgorde.h"

#include <QCollator>
#include <QLocale>

namespace Sorteren {

int codepuntvolgorde(const QString& a, const QString& b) {
    // Code points, not UTF-16 units: U+1F600 comes after U+FF5E, though its first surrogate, D83D,
    // is smaller.
    const QList<uint> ca = a.normalized(QString::NormalizationForm_C).toUcs4();
    const QList<uint> cb = b.normalized(QString::NormalizationForm_C).toUcs4();
    const auto [pa, pb] = std::mismatch(ca.cbegin(), ca.cend(), cb.cbegin(), cb.cend());
    // A text that is the beginning of the other comes first.
    if (pa == ca.cend())
        return pb == cb.cend() ? 0 : -1;
    if (pb == cb.cend())
        return 1;
    return *pa < *pb ? -1 : 1;
}

int zonderHoofdlettersVergelijk(const QString& a, const QString& b) {
    // Built once per thread, at its first comparison.
    thread_local const QCollator collator = [] {
        QCollator c{QLocale(QLocale::Dutch, QLocale::Belgium)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}

bool opNaam(const QString& a, const QString& b) {
    return Naamvolgorde::vergelijk(a, b) < 0;
}

} // namespace Sorteren
