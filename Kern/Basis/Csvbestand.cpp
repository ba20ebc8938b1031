/*
 * Converts CSV text to UTF-8 bytes and back.
 */
#include "Kern/Basis/Csvbestand.h"

#include <QStringDecoder>

Uitvoerbestand Csvbestand::alsUitvoerbestand() const {
    return {tekst.toUtf8(), Uitvoerbestand::csv};
}

Csvbestand Csvbestand::uitBytes(const QByteArray& data) {
    // ConvertInitialBom keeps a leading byte-order mark as U+FEFF in `tekst`, so written bytes
    // read back equal.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString tekst = utf8.decode(data);
    if (utf8.hasError())
        return {};
    return {std::move(tekst)};
}
