/*
 * Puts the coverage counts into words and into a share for the bar.
 */
#include "Kern/Jaarplannen/Dekkingafdruk.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString Dekkingafdruk::telregel() const {
    return QString::number(gedekt) + u" van "_s + QString::number(geteld) + u' ' + soortwoord +
           u" komen aan bod"_s;
}

qreal Dekkingafdruk::deel() const {
    // 12 of 30 gives 0.4; more covered than counted stays at 1.
    return std::clamp(qreal(gedekt) / qreal(std::max<qint64>(geteld, 1)), qreal(0), qreal(1));
}
