/*
 * Turns the teacher's library settings into a CBOR map and back, and lets callers handle the three
 * managed lists through one Lijst value. Raw value, title and singular are looked up per list,
 * while both lijst overloads hand out the member itself. lees fills missing keys with the same
 * standard lists that a newly constructed object starts with. The map keys are spelled apart from
 * the raw values: the map says "categorieen" where ruweWaarde gives "categorieën".
 */
#include "Kern/Bibliotheek/Bibliotheekinstellingen.h"

#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Opslagvorm/Leesregels.h"

#include <QCborArray>

using namespace Qt::StringLiterals;

QStringList Bibliotheekinstellingen::standaardCategorieen() {
    return {u"Methodes"_s, u"Werken"_s, u"Verzameling"_s, u"Samenspel"_s, u"Etudeboek"_s};
}

QStringList Bibliotheekinstellingen::standaardTags() {
    return {u"Beperkte tessituur"_s,
            u"Uitgebreide tessituur"_s,
            u"Klasconcert"_s,
            u"Examen"_s,
            u"Technische proef"_s,
            u"Toonmoment"_s,
            u"Pop"_s,
            u"Jazzy"_s,
            u"Klassiek"_s,
            u"Levendig"_s,
            u"Ritmisch uitdagend"_s,
            u"Moeilijke maatsoort"_s,
            u"Melodisch uitdagend"_s,
            u"Moeilijke toonaard"_s,
            u"Lipbindingen"_s,
            u"Met pianobegeleiding"_s,
            u"Zonder pianobegeleiding"_s,
            u"Dubbele of triple staccato"_s};
}

QStringList Bibliotheekinstellingen::standaardInstrumenten() {
    return {u"Trompet"_s, u"Hoorn"_s, u"Klarinet"_s, u"Viool"_s, u"Piano"_s, u"Hobo"_s, u"Slagwerk"_s};
}

QList<Bibliotheekinstellingen::Lijst> Bibliotheekinstellingen::alleLijsten() {
    return {Lijst::categorieen, Lijst::tags, Lijst::instrumenten};
}

QString Bibliotheekinstellingen::ruweWaarde(Lijst lijst) {
    switch (lijst) {
    case Lijst::categorieen:
        return u"categorie\u00EBn"_s;
    case Lijst::tags:
        return u"tags"_s;
    case Lijst::instrumenten:
        return u"instrumenten"_s;
    }
    return QString();
}

std::optional<Bibliotheekinstellingen::Lijst> Bibliotheekinstellingen::uitRuweWaarde(const QString& tekst) {
    // Searches through ruweWaarde instead of a second table, so the two directions cannot drift
    // apart. A list left out of alleLijsten would never be found here.
    for (Lijst lijst : alleLijsten()) {
        if (tekst == ruweWaarde(lijst))
            return lijst;
    }
    return std::nullopt;
}

QString Bibliotheekinstellingen::titel(Lijst lijst) {
    switch (lijst) {
    case Lijst::categorieen:
        return u"Categorie\u00EBn"_s;
    case Lijst::tags:
        return u"Trefwoorden"_s;
    case Lijst::instrumenten:
        return u"Instrumenten"_s;
    }
    return QString();
}

QString Bibliotheekinstellingen::enkelvoud(Lijst lijst) {
    switch (lijst) {
    case Lijst::categorieen:
        return u"categorie"_s;
    case Lijst::tags:
        return u"trefwoord"_s;
    case Lijst::instrumenten:
        return u"instrument"_s;
    }
    return QString();
}

const QStringList& Bibliotheekinstellingen::lijst(Lijst lijst) const {
    switch (lijst) {
    case Lijst::categorieen:
        return categorieen;
    case Lijst::tags:
        return tags;
    case Lijst::instrumenten:
        // Leaves the switch for the return below, which also catches a value outside the enum: a
        // reference has to bind to a real member, so there is no empty result as in titel.
        break;
    }
    return instrumenten;
}

QStringList& Bibliotheekinstellingen::lijst(Lijst welke) {
    // std::as_const selects the const overload; without it this method would call itself without
    // end. Casting the const away is allowed because *this is not const here. The caller gets the
    // member itself, so a change through the reference changes the settings.
    return const_cast<QStringList&>(std::as_const(*this).lijst(welke));
}

std::optional<QString> Bibliotheekinstellingen::bestaandeNaam(const QString& naam, Lijst welke) const {
    // Folded once, before the loop. The result keeps the spelling of the list:
    // "met-pianobegeleiding" finds the standard tag "Met pianobegeleiding".
    const QString gezocht = zoekvorm(naam);
    for (const QString& ingang : lijst(welke)) {
        if (zoekvorm(ingang) == gezocht)
            return ingang;
    }
    return std::nullopt;
}

QCborMap Bibliotheekinstellingen::naarDocument() const {
    QCborMap doelen;
    // QMap runs through its keys in sorted order, so equal maps are written in the same order.
    for (auto it = onderwijsdoelen.constBegin(); it != onderwijsdoelen.constEnd(); ++it)
        doelen.insert(it.key(), it.value());
    QCborMap map;
    map.insert(u"categorieen"_s, QCborArray::fromStringList(categorieen));
    map.insert(u"tags"_s, QCborArray::fromStringList(tags));
    map.insert(u"instrumenten"_s, QCborArray::fromStringList(instrumenten));
    map.insert(u"verborgenGeleend"_s, QCborArray::fromStringList(verborgenGeleend));
    map.insert(u"onderwijsdoelen"_s, doelen);
    return map;
}

Bibliotheekinstellingen Bibliotheekinstellingen::lees(const Documentlezer& lezer) {
    Bibliotheekinstellingen b;
    b.categorieen = lezer.teksten(u"categorieen"_s).value_or(standaardCategorieen());
    b.tags = lezer.teksten(u"tags"_s).value_or(standaardTags());
    b.instrumenten = lezer.teksten(u"instrumenten"_s).value_or(standaardInstrumenten());
    b.verborgenGeleend = lezer.teksten(u"verborgenGeleend"_s).value_or(QStringList());
    b.onderwijsdoelen =
        Leesregels::waarhedenkaart(lezer, u"onderwijsdoelen"_s).value_or(QMap<QString, bool>());
    return b;
}
