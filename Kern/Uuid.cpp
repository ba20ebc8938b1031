/*
 * Makes a random UUID as upper-case text without braces.
 */
#include "Kern/Uuid.h"

#include <QUuid>

QString nieuweUuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}
