/*
 * Makes the value a window opens with, converts it to and from a CBOR map, and derives the key its
 * size is kept under. Reading yields a complete value or nothing.
 */
#include "Tarsendo/Venster/Vensterstart.h"

#include <QHash>

using namespace Qt::StringLiterals;

Vensterstart Vensterstart::maak(Zijbalkkeuze keuze, bool alleenInhoud, bool tabblad) {
    return {keuze, alleenInhoud, tabblad, QUuid::createUuid()};
}

QCborMap Vensterstart::naarDocument() const {
    QCborMap m;
    m.insert(u"keuze"_s, Zijbalkkeuzes::ruweWaarde(keuze));
    m.insert(u"alleenInhoud"_s, alleenInhoud);
    m.insert(u"tabblad"_s, tabblad);
    m.insert(u"id"_s, id.toString(QUuid::WithoutBraces).toUpper());
    return m;
}

std::optional<Vensterstart> Vensterstart::lees(const QCborMap& document) {
    const QCborValue keuze = document.value(u"keuze"_s);
    const QCborValue alleenInhoud = document.value(u"alleenInhoud"_s);
    const QCborValue tabblad = document.value(u"tabblad"_s);
    const QCborValue id = document.value(u"id"_s);
    if (!keuze.isString() || !alleenInhoud.isBool() || !tabblad.isBool() || !id.isString())
        return std::nullopt;
    const auto gekozen = Zijbalkkeuzes::uit(keuze.toString());
    const QUuid uuid(id.toString());
    // Text that is no UUID parses to the null id, so this test refuses malformed text and an
    // all-zero id alike.
    if (!gekozen || uuid.isNull())
        return std::nullopt;
    return Vensterstart{*gekozen, alleenInhoud.toBool(), tabblad.toBool(), uuid};
}

QString Vensterstart::kadersleutel() const {
    // The id and tabblad play no part, so a later window of the same kind finds the same key.
    return u"vensterkader."_s + (alleenInhoud ? Zijbalkkeuzes::ruweWaarde(keuze) : u"hoofdvenster"_s);
}

size_t qHash(const Vensterstart& start, size_t seed) {
    // Covers the four fields the defaulted operator== compares; equal values must hash alike.
    return qHashMulti(seed, Zijbalkkeuzes::ruweWaarde(start.keuze), start.alleenInhoud, start.tabblad,
                      start.id);
}
