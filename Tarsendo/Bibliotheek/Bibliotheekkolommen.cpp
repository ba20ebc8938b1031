/*
 * Keeps a fixed table of column definitions and, per layout, an ordered list in which a column's
 * position is its place in the table. A layout starts from standaard or from stored text through
 * lees, and both give each defined column exactly once; the setters keep it that way. Reading a
 * column's visibility or width combines the stored choice with its definition. tekst writes the
 * layout back as JSON, and uit and bewaarIn connect that text to the preferences.
 */
#include "Tarsendo/Bibliotheek/Bibliotheekkolommen.h"

#include "Kern/Basis/Voorkeuren.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace {

using Z = Bibliotheekkolommen::Zichtbaarheid;

// These names are what the stored text contains, so a changed spelling makes every layout saved
// with the old one unreadable.
QString naam(Z zichtbaarheid) {
    switch (zichtbaarheid) {
    case Z::automatisch:
        return u"automatisch"_s;
    case Z::zichtbaar:
        return u"zichtbaar"_s;
    case Z::verborgen:
        break;
    }
    return u"verborgen"_s;
}

// Searches through naam, so reading and writing cannot drift apart. The match is exact, capitals
// included.
std::optional<Z> uitNaam(const QString& tekst) {
    for (const Z z : {Z::automatisch, Z::zichtbaar, Z::verborgen})
        if (naam(z) == tekst)
            return z;
    return std::nullopt;
}

} // namespace

// The fields are title, id, sort field, minimum width, ideal width and hidden by default. The sort
// field differs from the id where rows sort by another field than the column's own, as "graad"
// does by "graadOrde". The list is built once and never changed, so pointers into it stay valid.
const QList<Bibliotheekkolommen::Definitie>& Bibliotheekkolommen::definities() {
    static const QList<Definitie> lijst = {
        {u"Titel"_s, u"titel"_s, u"titel"_s, 120, 230, false},
        {u"Componist"_s, u"componist"_s, u"componist"_s, 80, 150, false},
        {u"Arrangeur"_s, u"arrangeur"_s, u"arrangeur"_s, 70, 120, true},
        {u"Graad"_s, u"graad"_s, u"graadOrde"_s, 58, 95, false},
        {u"Kastnummer"_s, u"nummer"_s, u"nummerOrde"_s, 50, 75, true},
        {u"Van"_s, u"van"_s, u"van"_s, 58, 100, true},
        {u"Categorie"_s, u"categorie"_s, u"categorie"_s, 68, 110, true},
        {u"Tags"_s, u"tags"_s, u"tags"_s, 70, 160, true},
        {u"Opsomming"_s, u"opsomming"_s, u"opsomming"_s, 70, 150, false},
        {u"Favoriet"_s, u"favoriet"_s, u"favorietOrde"_s, 46, 70, false},
        {u"Instrumenten"_s, u"instrumenten"_s, u"instrumenten"_s, 75, 140, true},
        {u"Bestanden"_s, u"partituren"_s, u"partituren"_s, 75, 130, false},
        {u"Op repertoire"_s, u"repertoire"_s, u"bijWie"_s, 66, 100, true},
        {QString(), meerId, QString(), meerBreedte, meerBreedte, false},
    };
    return lijst;
}

// Derived from the definitions, so a default is changed in one place only; at present seven
// columns are in it.
const QSet<QString>& Bibliotheekkolommen::standaardVerborgenKolommen() {
    static const QSet<QString> verborgen = [] {
        QSet<QString> set;
        for (const Definitie& d : definities())
            if (d.standaardVerborgen)
                set.insert(d.id);
        return set;
    }();
    return verborgen;
}

// Fourteen definitions less the title and the menu column give twelve toggles.
const QList<Bibliotheekkolommen::Schakelaar>& Bibliotheekkolommen::schakelaars() {
    static const QList<Schakelaar> lijst = [] {
        QList<Schakelaar> uit;
        for (const Definitie& d : definities())
            if (d.id != titelId && d.id != meerId)
                uit.append({d.id, d.titel});
        return uit;
    }();
    return lijst;
}

const Bibliotheekkolommen::Definitie* Bibliotheekkolommen::definitie(const QString& id) {
    for (const Definitie& d : definities())
        if (d.id == id)
            return &d;
    return nullptr;
}

// No widths are filled in, so these columns follow the ideal width of their definition.
Bibliotheekkolommen Bibliotheekkolommen::standaard() {
    Bibliotheekkolommen kolommen;
    for (const Definitie& d : definities())
        kolommen.m_kolommen.append({d.id, Z::automatisch, std::nullopt});
    return kolommen;
}

// All or nothing: one bad entry rejects the whole text, and no half-read layout reaches the table.
std::optional<Bibliotheekkolommen> Bibliotheekkolommen::lees(const QString& tekst) {
    QJsonParseError fout;
    const QJsonDocument document = QJsonDocument::fromJson(tekst.toUtf8(), &fout);
    if (fout.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue lijst = document.object().value(u"kolommen"_s);
    if (!lijst.isArray())
        return std::nullopt;
    // By stored place, then by position in the text.
    std::multimap<double, Kolom> opPlaats;
    QSet<QString> gezien;
    for (const QJsonValue& waarde : lijst.toArray()) {
        if (!waarde.isObject())
            return std::nullopt;
        const QJsonObject object = waarde.toObject();
        const QJsonValue id = object.value(u"id"_s);
        const QJsonValue zichtbaarheid = object.value(u"zichtbaarheid"_s);
        const QJsonValue volgorde = object.value(u"volgorde"_s);
        const QJsonValue breedte = object.value(u"breedte"_s);
        // The types are checked first because the conversions below quietly give 0 or an empty
        // text for a wrong type. A missing width is fine, but a width of null is refused.
        if (!id.isString() || !zichtbaarheid.isString() || !volgorde.isDouble() ||
            !(breedte.isUndefined() || breedte.isDouble()))
            return std::nullopt;
        const std::optional<Z> z = uitNaam(zichtbaarheid.toString());
        const Definitie* d = definitie(id.toString());
        // The place must be finite because it becomes a key of the sorted map, and a NaN has no
        // order there.
        if (!z || !d || gezien.contains(d->id) || !std::isfinite(volgorde.toDouble()))
            return std::nullopt;
        gezien.insert(d->id);
        Kolom kolom{d->id, *z, std::nullopt};
        if (breedte.isDouble()) {
            const double b = breedte.toDouble();
            // The range is checked before rounding, so the result always fits an int. For "titel",
            // 250.4 becomes 250, while 90.6 rounds to 91 and is raised to the minimum of 120.
            if (!std::isfinite(b) || b < 0 || b > 100000)
                return std::nullopt;
            kolom.breedte = std::max(d->minimum, int(std::lround(b)));
        }
        // A width stored for the menu column must still be valid, but is then dropped.
        if (d->id == meerId)
            kolom.breedte.reset();
        // Equal places are allowed and keep the order of the text: entries with places 2, 0, 2
        // come out as second, first, third.
        opPlaats.emplace(volgorde.toDouble(), kolom);
    }
    Bibliotheekkolommen kolommen;
    for (const auto& [plaats, kolom] : opPlaats)
        kolommen.m_kolommen.append(kolom);
    for (const Definitie& d : definities())
        if (!gezien.contains(d.id))
            kolommen.m_kolommen.append({d.id, Z::automatisch, std::nullopt});
    return kolommen;
}

// The place written is the position in the list, so gaps and doubles in a text read earlier
// vanish: places 5 and 9 are written as 0 and 1.
QString Bibliotheekkolommen::tekst() const {
    QJsonArray lijst;
    for (qsizetype i = 0; i < m_kolommen.size(); ++i) {
        const Kolom& kolom = m_kolommen.at(i);
        QJsonObject object{
            {u"id"_s, kolom.id}, {u"zichtbaarheid"_s, naam(kolom.zichtbaarheid)}, {u"volgorde"_s, qint64(i)}};
        if (kolom.breedte)
            object.insert(u"breedte"_s, *kolom.breedte);
        lijst.append(object);
    }
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{u"kolommen"_s, lijst}}).toJson(QJsonDocument::Compact));
}

Bibliotheekkolommen Bibliotheekkolommen::uit(const Voorkeuren& voorkeuren) {
    if (const std::optional<QString> tekst = voorkeuren.tekst(voorkeursleutel))
        if (std::optional<Bibliotheekkolommen> gelezen = lees(*tekst))
            return *gelezen;
    return standaard();
}

void Bibliotheekkolommen::bewaarIn(Voorkeuren& voorkeuren) const {
    voorkeuren.zet(voorkeursleutel, tekst());
}

QStringList Bibliotheekkolommen::volgorde() const {
    QStringList ids;
    for (const Kolom& kolom : m_kolommen)
        ids.append(kolom.id);
    return ids;
}

qsizetype Bibliotheekkolommen::plaats(const QString& id) const {
    for (qsizetype i = 0; i < m_kolommen.size(); ++i)
        if (m_kolommen.at(i).id == id)
            return i;
    return -1;
}

// An unknown id reads as automatic, and so counts as visible in zichtbaar, being in no default
// list.
Bibliotheekkolommen::Zichtbaarheid Bibliotheekkolommen::zichtbaarheid(const QString& id) const {
    const qsizetype i = plaats(id);
    return i < 0 ? Z::automatisch : m_kolommen.at(i).zichtbaarheid;
}

bool Bibliotheekkolommen::zichtbaar(const QString& id) const {
    if (id == titelId || id == meerId)
        return true;
    switch (zichtbaarheid(id)) {
    case Z::zichtbaar:
        return true;
    case Z::verborgen:
        return false;
    case Z::automatisch:
        break;
    }
    return !standaardVerborgenKolommen().contains(id);
}

// A width set by the teacher goes before the ideal one; an unknown id gives 0.
int Bibliotheekkolommen::breedte(const QString& id) const {
    const Definitie* d = definitie(id);
    if (!d)
        return 0;
    if (id == meerId)
        return meerBreedte;
    const qsizetype i = plaats(id);
    return i >= 0 && m_kolommen.at(i).breedte ? *m_kolommen.at(i).breedte : d->ideaal;
}

// Replaces automatic by an explicit choice, after which the column no longer follows its default.
void Bibliotheekkolommen::zetSchakelaar(const QString& id, bool aan) {
    const qsizetype i = plaats(id);
    if (i < 0 || id == titelId || id == meerId)
        return;
    m_kolommen[i].zichtbaarheid = aan ? Z::zichtbaar : Z::verborgen;
}

void Bibliotheekkolommen::zetBreedte(const QString& id, int breedte) {
    const qsizetype i = plaats(id);
    if (i < 0 || id == meerId)
        return;
    // A column with a place always has a definition, so the pointer needs no check. Setting
    // "graad" to 40 stores its minimum, 58.
    m_kolommen[i].breedte = std::max(definitie(id)->minimum, breedte);
}

// With columns a, b, c, d, the request c, x, a, c gives c, a, b, d: x is unknown, the second c is
// skipped, and b and d follow in their old order.
void Bibliotheekkolommen::zetVolgorde(const QStringList& volgorde) {
    QList<Kolom> nieuw;
    QSet<QString> gezet;
    for (const QString& id : volgorde) {
        const qsizetype i = plaats(id);
        if (i < 0 || gezet.contains(id))
            continue;
        gezet.insert(id);
        nieuw.append(m_kolommen.at(i));
    }
    for (const Kolom& kolom : m_kolommen)
        if (!gezet.contains(kolom.id))
            nieuw.append(kolom);
    m_kolommen = std::move(nieuw);
}
