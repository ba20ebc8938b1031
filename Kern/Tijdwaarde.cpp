#include "Kern/Tijdwaarde.h"

#include <QTimeZone>

#include <cmath>

QCborValue Tijdwaarde::schrijf(const QDateTime& moment) {
    // An invalid moment has no date-time form; null reads back as a missing key, where a
    // malformed time would make the whole record unreadable.
    if (!moment.isValid())
        return QCborValue(QCborValue::Null);
    return QCborValue(moment.toUTC());
}

namespace {

std::optional<QDateTime> geldig(const QDateTime& moment) {
    if (!moment.isValid())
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

std::optional<QDateTime> Tijdwaarde::lees(const QCborValue& waarde) {
    if (waarde.isDateTime())
        return geldig(waarde.toDateTime());
    if (!waarde.isTag())
        return std::nullopt;
    const QCborValue binnen = waarde.taggedValue();
    if (waarde.tag() == QCborKnownTags::DateTimeString && binnen.isString())
        return geldig(QDateTime::fromString(binnen.toString(), Qt::ISODateWithMs));
    if (waarde.tag() == QCborKnownTags::UnixTime_t)
        return uitEpoch(binnen);
    return std::nullopt;
}
