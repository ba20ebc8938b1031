#include "Kern/Opslagvorm/Documentlezer.h"

#include "Kern/Basis/Tijdwaarde.h"

#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// The namespace of the ids derived from a place in the stored documents; fixed for good, or the
// derived ids of existing documents would change.
const QUuid naamruimte(u"6B1C2E4A-9F3D-4E57-A8C0-51D7F2B93E06"_s);

QString plekOfBegin(const QString& plek) {
    return plek.isEmpty() ? u"(begin)"_s : plek;
}

} // namespace

Documentlezer::Documentlezer(const QCborValue& waarde, QString plek, const Klok& klok)
    : m_plek(std::move(plek)), m_klok(&klok) {
    if (!waarde.isMap())
        throw Leesfout(m_plek, u"verwacht een map"_s);
    m_map = waarde.toMap();
}

QString Documentlezer::afgeleidId(const QString& onderdeel) const {
    QString naam = plekOfBegin(m_plek);
    if (!onderdeel.isEmpty())
        naam += u'#' + onderdeel;
    return QUuid::createUuidV5(naamruimte, naam).toString(QUuid::WithoutBraces).toUpper();
}

QCborValue Documentlezer::waarde(const QString& sleutel) const {
    const QCborValue w = m_map.value(sleutel);
    return w.isNull() ? QCborValue() : w;
}

QString Documentlezer::plekVan(const QString& sleutel) const {
    return m_plek.isEmpty() ? sleutel : m_plek + u'/' + sleutel;
}

void Documentlezer::fout(const QString& reden, const QString& sleutel) const {
    throw Leesfout(sleutel.isEmpty() ? m_plek : plekVan(sleutel), reden);
}

void Documentlezer::verkeerdType(const QString& sleutel, const QString& verwacht) const {
    fout(u"verwacht "_s + verwacht, sleutel);
}

std::optional<QString> Documentlezer::tekst(const QString& sleutel) const {
    const QCborValue w = waarde(sleutel);
    if (w.isUndefined())
        return std::nullopt;
    if (!w.isString())
        verkeerdType(sleutel, u"een tekst"_s);
    return w.toString();
}

std::optional<qint64> Documentlezer::geheel(const QString& sleutel) const {
    const QCborValue w = waarde(sleutel);
    if (w.isUndefined())
        return std::nullopt;
    if (!w.isInteger())
        verkeerdType(sleutel, u"een geheel getal"_s);
    return w.toInteger();
}

std::optional<double> Documentlezer::getal(const QString& sleutel) const {
    const QCborValue w = waarde(sleutel);
    if (w.isUndefined())
        return std::nullopt;
    if (w.isInteger())
        return static_cast<double>(w.toInteger());
    if (!w.isDouble())
        verkeerdType(sleutel, u"een getal"_s);
    return w.toDouble();
}

std::optional<bool> Documentlezer::waarheid(const QString& sleutel) const {
    const QCborValue w = waarde(sleutel);
    if (w.isUndefined())
        return std::nullopt;
    if (!w.isBool())
        verkeerdType(sleutel, u"waar of onwaar"_s);
    return w.toBool();
}

std::optional<QDateTime> Documentlezer::tijdstip(const QString& sleutel) const {
    const QCborValue w = waarde(sleutel);
    if (w.isUndefined())
        return std::nullopt;
    const std::optional<QDateTime> moment = Tijdwaarde::lees(w);
    if (!moment)
        verkeerdType(sleutel, u"een tijdstip"_s);
    return moment;
}

std::optional<Schooljaar> Documentlezer::schooljaar(const QString& sleutel) const {
    const QCborValue w = waarde(sleutel);
    if (w.isUndefined())
        return std::nullopt;
    if (!w.isInteger())
        verkeerdType(sleutel, u"een schooljaar als geheel getal"_s);
    return Schooljaar{w.toInteger()};
}

std::optional<QCborArray> Documentlezer::rij(const QString& sleutel) const {
    const QCborValue w = waarde(sleutel);
    if (w.isUndefined())
        return std::nullopt;
    if (!w.isArray())
        verkeerdType(sleutel, u"een lijst"_s);
    return w.toArray();
}

std::optional<QStringList> Documentlezer::teksten(const QString& sleutel) const {
    const std::optional<QCborArray> elementen = rij(sleutel);
    if (!elementen)
        return std::nullopt;
    QStringList uit;
    uit.reserve(elementen->size());
    for (const QCborValue& element : *elementen) {
        if (!element.isString())
            verkeerdType(sleutel, u"een lijst van teksten"_s);
        uit.append(element.toString());
    }
    return uit;
}

std::optional<QMap<QString, QString>> Documentlezer::tekstenkaart(const QString& sleutel) const {
    const QCborValue w = waarde(sleutel);
    if (w.isUndefined())
        return std::nullopt;
    if (!w.isMap())
        verkeerdType(sleutel, u"een map van teksten"_s);
    const QCborMap kaart = w.toMap();
    QMap<QString, QString> uit;
    for (auto it = kaart.constBegin(); it != kaart.constEnd(); ++it) {
        if (!it.key().isString() || !it.value().isString())
            verkeerdType(sleutel, u"een map van teksten"_s);
        uit.insert(it.key().toString(), it.value().toString());
    }
    return uit;
}

std::optional<QMap<QString, QStringList>> Documentlezer::lijstenkaart(const QString& sleutel) const {
    const QCborValue w = waarde(sleutel);
    if (w.isUndefined())
        return std::nullopt;
    if (!w.isMap())
        verkeerdType(sleutel, u"een map van lijsten van teksten"_s);
    const QCborMap kaart = w.toMap();
    QMap<QString, QStringList> uit;
    for (auto it = kaart.constBegin(); it != kaart.constEnd(); ++it) {
        if (!it.key().isString() || !it.value().isArray())
            verkeerdType(sleutel, u"een map van lijsten van teksten"_s);
        QStringList lijst;
        for (const QCborValue& element : it.value().toArray()) {
            if (!element.isString())
                verkeerdType(sleutel, u"een map van lijsten van teksten"_s);
            lijst.append(element.toString());
        }
        uit.insert(it.key().toString(), lijst);
    }
    return uit;
}

QString Documentlezer::verplichteTekst(const QString& sleutel) const {
    std::optional<QString> w = tekst(sleutel);
    if (!w)
        fout(u"de sleutel ontbreekt"_s, sleutel);
    return *std::move(w);
}

qint64 Documentlezer::verplichtGeheel(const QString& sleutel) const {
    const std::optional<qint64> w = geheel(sleutel);
    if (!w)
        fout(u"de sleutel ontbreekt"_s, sleutel);
    return *w;
}

bool Documentlezer::verplichteWaarheid(const QString& sleutel) const {
    const std::optional<bool> w = waarheid(sleutel);
    if (!w)
        fout(u"de sleutel ontbreekt"_s, sleutel);
    return *w;
}
