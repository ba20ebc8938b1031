/*
 * `QUuid` writes lower-case digits, so they are raised here.
 */
#include "Kern/Basis/Uuid.h"

#include <QUuid>

QString nieuweUuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}
