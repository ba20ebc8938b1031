/*
 * Moves an unreadable file to a free name beside it.
 */
#include "Wolk/Beschadigdbestand.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

std::optional<QString> Beschadigdbestand::zetApart(const QString& pad) {
    const QString stempel = QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmss"_s);
    QString apart = pad + u".beschadigd-"_s + stempel;
    // The stamp counts whole seconds: a second call for the same path within one second ends in
    // "-2", a third in "-3".
    for (int n = 2; QFileInfo::exists(apart); ++n) {
        apart = pad + u".beschadigd-"_s + stempel + u"-"_s + QString::number(n);
    }
    if (!QFile::rename(pad, apart)) {
        return std::nullopt;
    }
    return apart;
}
