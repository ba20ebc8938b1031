/*
 * Keeps the columns as an ordered list and converts it to and from JSON. The table's column
 * definitions decide which ids exist and supply the minimum and ideal widths. The reader and the
 * setters each apply the same two rules, the name column stays visible and a width is at least the
 * minimum, so a new way to change a column has to apply them too. Lookups go through plaats, and
 * an id that is not in the list is ignored or read as hidden with width 0.
 */
#include "Tarsendo/Leerlingen/Kolomindeling.h"

#include "Tarsendo/Leerlingen/LeerlingentabelModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString naamId = u"naam"_s;

// Null for an id the table does not define: lees refuses such a text, minimum answers 0.
const LeerlingentabelModel::Kolomdefinitie* definitie(const QString& id) {
    for (const auto& d : LeerlingentabelModel::kolommen())
        if (d.id == id)
            return &d;
    return nullptr;
}

} // namespace

Kolomindeling Kolomindeling::standaard() {
    Kolomindeling indeling;
    for (const auto& d : LeerlingentabelModel::kolommen())
        indeling.m_kolommen.append({d.id, true, d.ideaal});
    return indeling;
}

int Kolomindeling::minimum(const QString& id) {
    const auto* d = definitie(id);
    return d ? d->minimum : 0;
}

std::optional<Kolomindeling> Kolomindeling::lees(const QString& tekst) {
    QJsonParseError fout;
    const QJsonDocument document = QJsonDocument::fromJson(tekst.toUtf8(), &fout);
    // Both tests are needed: a bare JSON array parses without error but is not an object.
    if (fout.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue lijst = document.object().value(u"kolommen"_s);
    if (!lijst.isArray())
        return std::nullopt;
    Kolomindeling indeling;
    QSet<QString> gezien;
    for (const QJsonValue& waarde : lijst.toArray()) {
        // One bad entry rejects the whole text; a half-read layout is never returned.
        if (!waarde.isObject())
            return std::nullopt;
        const QJsonObject object = waarde.toObject();
        const QJsonValue id = object.value(u"id"_s);
        const QJsonValue zichtbaar = object.value(u"zichtbaar"_s);
        const QJsonValue breedte = object.value(u"breedte"_s);
        if (!id.isString() || !zichtbaar.isBool() || !breedte.isDouble())
            return std::nullopt;
        const QString naam = id.toString();
        const double b = breedte.toDouble();
        // Too wide is refused, but too narrow is not: that is raised to the minimum below.
        if (!definitie(naam) || gezien.contains(naam) || !std::isfinite(b) || b > 100000)
            return std::nullopt;
        gezien.insert(naam);
        // With a minimum of 80, a width of 60.4 becomes 80 and 189.6 becomes 190. A name column
        // stored as hidden comes back visible.
        indeling.m_kolommen.append(
            {naam, naam == naamId || zichtbaar.toBool(), std::max(minimum(naam), int(std::lround(b)))});
    }
    // A column that came after the text was written: at the end, as by default.
    for (const Kolom& k : standaard().m_kolommen)
        if (!gezien.contains(k.id))
            indeling.m_kolommen.append(k);
    return indeling;
}

QString Kolomindeling::tekst() const {
    QJsonArray lijst;
    for (const Kolom& k : m_kolommen)
        lijst.append(QJsonObject{{u"id"_s, k.id}, {u"zichtbaar"_s, k.zichtbaar}, {u"breedte"_s, k.breedte}});
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{u"kolommen"_s, lijst}}).toJson(QJsonDocument::Compact));
}

QStringList Kolomindeling::volgorde() const {
    QStringList ids;
    for (const Kolom& k : m_kolommen)
        ids.append(k.id);
    return ids;
}

qsizetype Kolomindeling::plaats(const QString& id) const {
    for (qsizetype i = 0; i < m_kolommen.size(); ++i)
        if (m_kolommen[i].id == id)
            return i;
    return -1;
}

bool Kolomindeling::zichtbaar(const QString& id) const {
    const qsizetype i = plaats(id);
    return i >= 0 && m_kolommen[i].zichtbaar;
}

int Kolomindeling::breedte(const QString& id) const {
    const qsizetype i = plaats(id);
    return i >= 0 ? m_kolommen[i].breedte : 0;
}

void Kolomindeling::zetZichtbaar(const QString& id, bool zichtbaar) {
    const qsizetype i = plaats(id);
    // For the name column the argument makes no difference: the result is true even when false is
    // asked.
    if (i >= 0)
        m_kolommen[i].zichtbaar = id == naamId || zichtbaar;
}

void Kolomindeling::zetBreedte(const QString& id, int breedte) {
    const qsizetype i = plaats(id);
    if (i >= 0)
        m_kolommen[i].breedte = std::max(minimum(id), breedte);
}

// With columns naam, a, b, c and the request c, x, c, a, the first loop takes c, skips the unknown
// x and the second c, and takes a. The second loop adds what was not asked for, in its old order:
// c, a, naam, b.
void Kolomindeling::zetVolgorde(const QStringList& volgorde) {
    // Built apart, because plaats still looks up positions in the old list while this one grows.
    QList<Kolom> nieuw;
    for (const QString& id : volgorde) {
        const qsizetype i = plaats(id);
        if (i >= 0 &&
            std::none_of(nieuw.cbegin(), nieuw.cend(), [&id](const Kolom& k) { return k.id == id; }))
            nieuw.append(m_kolommen[i]);
    }
    for (const Kolom& k : std::as_const(m_kolommen))
        if (!volgorde.contains(k.id))
            nieuw.append(k);
    m_kolommen = std::move(nieuw);
}
