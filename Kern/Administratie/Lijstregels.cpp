/*
 * Filters lists by a text key and compares record lists regardless of order. Most filters go
 * through one helper that takes a key function and the caller's seen-set, which it both reads and
 * extends. Because of that, passing the same set to a second call also drops what the first one
 * kept.
 */
#include "Kern/Administratie/Lijstregels.h"

#include "Kern/Basis/Zoekvorm.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Composes accents, so "é" as one character and "e" plus a combining accent give one key. Case and
// spaces still count.
QString canoniek(const QString& tekst) {
    return tekst.normalized(QString::NormalizationForm_C);
}

// Keeps each element whose key is new and records the key.
template <typename T, typename Sleutel>
QList<T> eersteVanElkeSleutel(const QList<T>& lijst, QSet<QString>& gezien, Sleutel sleutel) {
    QList<T> uit;
    for (const T& element : lijst) {
        const QString k = sleutel(element);
        if (gezien.contains(k))
            continue;
        // Recorded at once, so a later duplicate in the same list is dropped as well and the first
        // one wins.
        gezien.insert(k);
        uit.append(element);
    }
    return uit;
}

} // namespace

// Looser than canoniek: the folding of zoekvorm makes different spellings of a subject share one
// key.
QString Lijstregels::instrumentsleutel(QStringView naam) {
    return zoekvorm(naam);
}

QStringList Lijstregels::zonderDubbels(const QStringList& teksten, QSet<QString>& gezien) {
    return eersteVanElkeSleutel(teksten, gezien, canoniek);
}

// Empty texts are removed before the keys are recorded, so the empty key never enters `gezien`.
QStringList Lijstregels::nietLegeZonderDubbels(const QStringList& teksten, QSet<QString>& gezien) {
    QStringList nietLeeg;
    for (const QString& tekst : teksten)
        if (!tekst.isEmpty())
            nietLeeg.append(tekst);
    return zonderDubbels(nietLeeg, gezien);
}

QList<Academie::Instrument> Lijstregels::nieuweInstrumenten(const QList<Academie::Instrument>& instrumenten,
                                                            QSet<QString>& gezien) {
    return eersteVanElkeSleutel(instrumenten, gezien,
                                [](const Academie::Instrument& i) { return instrumentsleutel(i.naam); });
}

QList<Inschrijving> Lijstregels::eenPerLeerlingEnJaar(const QList<Inschrijving>& inschrijvingen,
                                                      QSet<QString>& gezien) {
    return eersteVanElkeSleutel(inschrijvingen, gezien, [](const Inschrijving& i) {
        // Pupil "a1" in the year starting in 2024 gives "a1|2024"; the same pupil in 2025 gets
        // another key and is kept.
        return canoniek(i.leerlingId) + u'|' + QString::number(i.schooljaar.startJaar);
    });
}

QList<RepertoireItem> Lijstregels::eenPerWerk(const QList<RepertoireItem>& items, QSet<QString>& gezien) {
    return eersteVanElkeSleutel(items, gezien, [](const RepertoireItem& r) { return canoniek(r.werkId); });
}

// The separator keeps pairs apart: without it, "ab" with "c" and "a" with "bc" would both read
// "abc".
QString Lijstregels::overnamesleutel(const QString& eigenaarId, const QString& werkId) {
    return canoniek(eigenaarId) + QChar(0x0001) + canoniek(werkId);
}

// Unlike the other filters this one adds nothing to the set, so a work listed twice in `werken`
// comes out twice.
QList<Werk> Lijstregels::nogNietOvergenomen(const QList<Werk>& werken, const QString& eigenaarId,
                                            const QSet<QString>& gezien) {
    QList<Werk> uit;
    for (const Werk& werk : werken)
        if (!gezien.contains(overnamesleutel(eigenaarId, werk.id)))
            uit.append(werk);
    return uit;
}

QList<Repertoirekeuze> Lijstregels::keuzesZonderDubbels(const QList<Repertoirekeuze>& keuzes,
                                                        QSet<QString>& gezien) {
    return eersteVanElkeSleutel(keuzes, gezien, [](const Repertoirekeuze& k) {
        // A choice without a part gets the same key as one with an empty part, so the first of the
        // two is kept.
        return canoniek(k.werk.id) + u'|' + canoniek(k.deel.value_or(QString()));
    });
}

// Ids are compared in canonical form, but the result keeps the keys as they stand in `werkdoelen`.
// A listed work without goal links gets no entry.
QMap<QString, QStringList> Lijstregels::werkdoelenVan(const QMap<QString, QStringList>& werkdoelen,
                                                      const QStringList& werkIds) {
    QSet<QString> ids;
    for (const QString& id : werkIds)
        ids.insert(canoniek(id));
    QMap<QString, QStringList> uit;
    for (auto it = werkdoelen.cbegin(); it != werkdoelen.cend(); ++it)
        if (ids.contains(canoniek(it.key())))
            uit.insert(it.key(), it.value());
    return uit;
}

namespace {

// The distinct records of `lijst` by id, each once.
template <typename Record>
QHash<QString, QList<const Record*>> perId(const QList<Record>& lijst) {
    // The pointers refer into `lijst`, so that list must outlive the result and stay unchanged.
    QHash<QString, QList<const Record*>> uit;
    uit.reserve(lijst.size());
    for (const Record& record : lijst) {
        QList<const Record*>& zelfde = uit[record.id];
        // Records that share an id but differ in content are both kept; only exact repeats are
        // dropped.
        if (std::none_of(zelfde.cbegin(), zelfde.cend(), [&](const Record* r) { return *r == record; }))
            zelfde.append(&record);
    }
    return uit;
}

} // namespace

template <typename Record>
bool Lijstregels::zelfdeRecords(const QList<Record>& a, const QList<Record>& b) {
    // A snapshot mostly comes in the order of the last: then one pass over the records says it.
    if (a == b)
        return true;
    const QHash<QString, QList<const Record*>> pa = perId(a);
    const QHash<QString, QList<const Record*>> pb = perId(b);
    // With equally many ids on both sides, finding each id of `pa` in `pb` is enough to know the
    // id sets match.
    if (pa.size() != pb.size())
        return false;
    for (auto it = pa.cbegin(); it != pa.cend(); ++it) {
        const auto ander = pb.constFind(it.key());
        // Both sides hold distinct records, so with equal sizes a one-way search suffices. For [x,
        // x, y] against [y, x], each id has one record on both sides and the answer is true.
        if (ander == pb.cend() || ander->size() != it->size())
            return false;
        for (const Record* r : *it)
            if (std::none_of(ander->cbegin(), ander->cend(), [&](const Record* s) { return *s == *r; }))
                return false;
    }
    return true;
}

// The template body lives in this source file, so another record type needs its own line here or
// its callers will not link.
template bool Lijstregels::zelfdeRecords(const QList<Inschrijving>&, const QList<Inschrijving>&);
template bool Lijstregels::zelfdeRecords(const QList<Leerling>&, const QList<Leerling>&);
template bool Lijstregels::zelfdeRecords(const QList<Werk>&, const QList<Werk>&);
