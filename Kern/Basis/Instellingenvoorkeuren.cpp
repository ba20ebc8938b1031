#include "Kern/Basis/Instellingenvoorkeuren.h"

#include <QCborMap>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Far above what the preferences ever hold (a few kilobytes): a larger file is no preferences file,
// and read whole it could take all memory before it is judged.
constexpr qint64 grootsteBestand = qint64(16) << 20;

// The whole file as a map, or nothing when it is not one. An empty file is an empty map.
std::optional<QCborMap> leesKaart(const QByteArray& inhoud) {
    if (inhoud.isEmpty())
        return QCborMap();
    QCborParserError fout;
    const QCborValue gelezen = QCborValue::fromCbor(inhoud, &fout);
    if (fout.error != QCborError::NoError || !gelezen.isMap())
        return std::nullopt;
    return gelezen.toMap();
}

// At most the bound and one byte more: a device or a file that grows says nothing true in its size.
std::optional<QByteArray> leesBegrensd(QIODevice& apparaat) {
    QByteArray inhoud = apparaat.read(grootsteBestand + 1);
    if (inhoud.size() > grootsteBestand)
        return std::nullopt;
    return inhoud;
}

bool leesCbor(QIODevice& apparaat, QSettings::SettingsMap& waarden) {
    const std::optional<QByteArray> inhoud = leesBegrensd(apparaat);
    if (!inhoud)
        return false;
    const std::optional<QCborMap> kaart = leesKaart(*inhoud);
    if (!kaart)
        return false;
    for (auto it = kaart->cbegin(); it != kaart->cend(); ++it) {
        // The iterator's value is a reference into the map read here: copy it, or it reads as
        // nothing once this function returns.
        if (it.key().isString())
            waarden.insert(it.key().toString(), QVariant::fromValue(QCborValue(it.value())));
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

// Whether the file is read as it is: no file yet, or a regular one (a link to one too) holding a map
// within the bound. Anything else (a device, a FIFO, a folder, or a link to one) is judged by its
// type alone: opened, it could block the start or pour out more than any memory holds.
bool isLeesbaar(const QString& bestand) {
    const QFileInfo info(bestand);
    if (!info.exists())
        return true;
    if (!info.isFile())
        return false;
    // One this user may not open is not known to be damaged: it stays where it is.
    QFile f(bestand);
    if (!f.open(QIODevice::ReadOnly))
        return true;
    const std::optional<QByteArray> inhoud = leesBegrensd(f);
    return inhoud && leesKaart(*inhoud);
}

// A file that is no preferences map would be overwritten by the first change: it goes aside under a
// name of its own first, so whatever it still holds can be looked at, and the preferences start empty.
// An oversized one is read no further than the bound; one that is no regular file is not opened.
const QString& zetBeschadigdOpzij(const QString& bestand) {
    if (isLeesbaar(bestand))
        return bestand;
    const QString opzij =
        bestand + u".beschadigd-"_s + QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmss-zzz"_s);
    // The name itself moves (a link as a link), never its contents: QFile::rename would copy what a
    // rename refuses.
    if (std::rename(QFile::encodeName(bestand).constData(), QFile::encodeName(opzij).constData()) == 0)
        qWarning().noquote() << "Het voorkeurenbestand" << bestand << "is beschadigd; het staat nu als"
                             << opzij;
    else
        qWarning().noquote() << "Het voorkeurenbestand" << bestand
                             << "is beschadigd en kon niet opzij gezet worden.";
    return bestand;
}

} // namespace

Instellingenvoorkeuren::Instellingenvoorkeuren(const QString& bestand, QObject* ouder)
    : Voorkeuren(ouder), m_instellingen(zetBeschadigdOpzij(bestand), cborFormaat()) {}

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
