#include "Kern/Basis/Tijdwaarde.h"

#include <QTimeZone>

#include <cmath>

namespace {

// Years 1 to 9999 only: the ones whose ISO 8601 text every reader takes back, so that whatever is
// read can be written and read again.
bool teSchrijven(const QDateTime& moment) {
    if (!moment.isValid())
        return false;
    const int jaar = moment.toUTC().date().year();
    return jaar >= 1 && jaar <= 9999;
}

std::optional<QDateTime> geldig(const QDateTime& moment) {
    if (!teSchrijven(moment))
        return std::nullopt;
    return moment.toUTC();
}

std::optional<QDateTime> uitEpoch(const QCborValue& seconden) {
    // Only what QDateTime can hold: about 292 million years either way of 1970 in milliseconds.
    constexpr double grens = 9.0e12;
    if (seconden.isInteger()) {
        const qint64 s = seconden.toInteger();
        if (s > grens || s < -grens)
            return std::nullopt;
        return geldig(QDateTime::fromMSecsSinceEpoch(s * 1000, QTimeZone::utc()));
    }
    if (seconden.isDouble()) {
        const double s = seconden.toDouble();
        if (!std::isfinite(s) || s > grens || s < -grens)
            return std::nullopt;
        return geldig(
            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(s * 1000.0)), QTimeZone::utc()));
    }
    return std::nullopt;
}

} // namespace

QCborValue Tijdwaarde::schrijf(const QDateTime& moment) {
    // A moment without a readable date-time form is written as null, which reads back as a missing
    // key, where a malformed time would make the whole record unreadable.
    if (!teSchrijven(moment))
        return QCborValue(QCborValue::Null);
    return QCborValue(moment.toUTC());
}

std::optional<QDateTime> Tijdwaarde::lees(const QCborValue& waarde) {
    if (waarde.isDateTime())
        return geldig(waarde.toDateTime());
    if (!waarde.isTag())
        return std::nullopt;
    const QCborValue binnen = waarde.taggedValue();
    if (waarde.tag() == QCborKnownTags::DateTimeString && binnen.isString())
        return leesTekst(binnen.toString());
    if (waarde.tag() == QCborKnownTags::UnixTime_t)
        return uitEpoch(binnen);
    return std::nullopt;
}

std::optional<QDateTime> Tijdwaarde::leesTekst(const QString& tekst) {
    return geldig(QDateTime::fromString(tekst, Qt::ISODateWithMs));
}
