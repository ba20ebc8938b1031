#include "Kern/Basis/Naamvolgorde.h"

#include <QCollator>
#include <QLocale>

namespace {

QCollator maakCollator(Qt::CaseSensitivity hoofdletters) {
    QCollator collator{QLocale(QLocale::Dutch, QLocale::Belgium)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(hoofdletters);
    return collator;
}

// A collator is not safe to share between threads: one per thread.
const QCollator& zonderHoofdletters() {
    thread_local const QCollator collator = maakCollator(Qt::CaseInsensitive);
    return collator;
}

} // namespace

int Naamvolgorde::vergelijk(QStringView a, QStringView b) {
    thread_local const QCollator metHoofdletters = maakCollator(Qt::CaseSensitive);

    if (const int c = zonderHoofdletters().compare(a, b); c != 0)
        return c < 0 ? -1 : 1;
    if (const int c = metHoofdletters.compare(a, b); c != 0)
        return c < 0 ? -1 : 1;
    // Equal for the collator (another composition of the same text): code units decide.
    return a.compare(b);
}

QCollatorSortKey Naamvolgorde::sleutel(const QString& tekst) {
    return zonderHoofdletters().sortKey(tekst);
}
