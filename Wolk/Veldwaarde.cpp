/*
 * Builds and recognises write markers as tagged CBOR values, one tag number per operation, so that
 * the tag alone tells a marker from an ordinary field value.
 */
#include "Wolk/Veldwaarde.h"

namespace {
// "WOLK" followed by a number: well outside the registered tags.
constexpr quint64 verwijderTag = 0x574F4C4B01;
constexpr quint64 verhoogTag = 0x574F4C4B02;
constexpr quint64 servertijdTag = 0x574F4C4B03;

bool heeftTag(const QCborValue& waarde, quint64 tag) {
    // isTag comes first, since tag() on an untagged value returns only a default.
    return waarde.isTag() && quint64(waarde.tag()) == tag;
}
} // namespace

namespace Veldwaarde {

QCborValue verwijderVeld() {
    // A CBOR tag must wrap a value; true is mere filler, unlike the amount that verhoog carries.
    return QCborValue(QCborTag(verwijderTag), QCborValue(true));
}
QCborValue verhoog(qint64 met) {
    return QCborValue(QCborTag(verhoogTag), QCborValue(met));
}
QCborValue servertijd() {
    return QCborValue(QCborTag(servertijdTag), QCborValue(true));
}

bool isVerwijderVeld(const QCborValue& waarde) {
    return heeftTag(waarde, verwijderTag);
}
bool isVerhoging(const QCborValue& waarde) {
    return heeftTag(waarde, verhoogTag);
}
bool isServertijd(const QCborValue& waarde) {
    return heeftTag(waarde, servertijdTag);
}
bool isMarkering(const QCborValue& waarde) {
    return isVerwijderVeld(waarde) || isVerhoging(waarde) || isServertijd(waarde);
}

} // namespace Veldwaarde
