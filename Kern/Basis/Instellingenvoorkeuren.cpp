#include "Kern/Basis/Instellingenvoorkeuren.h"

#include <QCborMap>
#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

bool leesCbor(QIODevice& apparaat, QSettings::SettingsMap& waarden) {
    const QByteArray inhoud = apparaat.readAll();
    if (inhoud.isEmpty())
        return true;
    QCborParserError fout;
    const QCborValue gelezen = QCborValue::fromCbor(inhoud, &fout);
    if (fout.error != QCborError::NoError || !gelezen.isMap())
        return false;
    const QCborMap kaart = gelezen.toMap();
    for (auto it = kaart.cbegin(); it != kaart.cend(); ++it) {
        if (it.key().isString())
            waarden.insert(it.key().toString(), QVariant::fromValue(it.value()));
    }
    return true;
}

bool schrijfCbor(QIODevice& apparaat, const QSettings::SettingsMap& waarden) {
    QCborMap kaart;
    for (auto it = waarden.cbegin(); it != waarden.cend(); ++it) {
        const QVariant& w = it.value();
        kaart.insert(it.key(), w.metaType() == QMetaType::fromType<QCborValue>()
                                   ? w.value<QCborValue>()
                                   : QCborValue::fromVariant(w));
    }
    return apparaat.write(kaart.toCborValue().toCbor()) >= 0;
}

QSettings::Format cborFormaat() {
    static const QSettings::Format formaat = QSettings::registerFormat(u"cbor"_s, leesCbor, schrijfCbor);
    return formaat;
}

} // namespace

Instellingenvoorkeuren::Instellingenvoorkeuren(const QString& bestand, QObject* ouder)
    : Voorkeuren(ouder), m_instellingen(bestand, cborFormaat()) {}

QString Instellingenvoorkeuren::standaardbestand() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(u"voorkeuren.cbor"_s);
}

QCborValue Instellingenvoorkeuren::waarde(const QString& sleutel) const {
    const QVariant w = m_instellingen.value(sleutel);
    if (!w.isValid())
        return QCborValue();
    if (w.metaType() == QMetaType::fromType<QCborValue>())
        return w.value<QCborValue>();
    return QCborValue::fromVariant(w);
}

void Instellingenvoorkeuren::schrijf(const QString& sleutel, const QCborValue& waarde) {
    m_instellingen.setValue(sleutel, QVariant::fromValue(waarde));
}
