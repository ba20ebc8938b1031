/*
 * Stores curriculum goals as CBOR maps and reads them back, and derives what lists of goals show:
 * a short heading, a word for their kind, a selection to count and an order by code. `kopregel`
 * builds on `kerntekst`; `naarDocument` and `lees` share the keys and the kind texts of
 * `ruweWaarde`, so those must stay equal on both sides.
 */
#include "Kern/Jaarplannen/Onderwijsdoel.h"

#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Jaarplannen/Doelrubriek.h"

using namespace Qt::StringLiterals;

QString Onderwijsdoel::ruweWaarde(Soort soort) {
    switch (soort) {
    case Soort::basis:
        return u"basis"_s;
    case Soort::specifiek:
        return u"specifiek"_s;
    case Soort::leerplan:
        return u"leerplan"_s;
    case Soort::eigen:
        return u"eigen"_s;
    }
    return QString();
}

// Searches by comparing with `ruweWaarde`, so the two cannot drift apart, but a new kind must be
// added to this list too. The match is exact.
std::optional<Onderwijsdoel::Soort> Onderwijsdoel::uitRuweWaarde(const QString& tekst) {
    for (Soort soort : {Soort::basis, Soort::specifiek, Soort::leerplan, Soort::eigen}) {
        if (tekst == ruweWaarde(soort))
            return soort;
    }
    return std::nullopt;
}

// Drops the opening words and raises the next letter: "De leerlingen zingen" becomes "Zingen". The
// numbers 14 and 11 are the lengths of the two openings, including the space. Text with another
// opening is returned unchanged.
QString Onderwijsdoel::kerntekst() const {
    QString rest;
    if (tekst.startsWith(u"De leerlingen "_s))
        rest = tekst.mid(14);
    else if (tekst.startsWith(u"Leerlingen "_s))
        rest = tekst.mid(11);
    else
        return tekst;
    // The text may be just the opening words; `rest.at(0)` below needs a character.
    if (rest.isEmpty())
        return rest;
    // The whole first letter, also when it lies outside the basic plane.
    const qsizetype eerste = rest.at(0).isHighSurrogate() && rest.size() > 1 ? 2 : 1;
    return rest.left(eerste).toUpper() + rest.mid(eerste);
}

// Empty lines are skipped, so a text that starts with a line break still gives a heading. If no
// line is left, the core text itself is returned.
QString Onderwijsdoel::kopregel() const {
    const QString kern = kerntekst();
    const QStringList regels = kern.split(u'\n', Qt::SkipEmptyParts);
    return regels.isEmpty() ? kern : regels.first();
}

QCborMap Onderwijsdoel::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"graad"_s, graad);
    if (richting)
        map.insert(u"richting"_s, *richting);
    map.insert(u"soort"_s, ruweWaarde(soort));
    map.insert(u"rubriek"_s, rubriek);
    map.insert(u"code"_s, code);
    map.insert(u"tekst"_s, tekst);
    if (uitleg)
        map.insert(u"uitleg"_s, *uitleg);
    map.insert(u"attitudinaal"_s, attitudinaal);
    return map;
}

Onderwijsdoel Onderwijsdoel::lees(const Documentlezer& lezer) {
    Onderwijsdoel d;
    d.id = lezer.verplichteTekst(u"id"_s);
    d.graad = lezer.verplichtGeheel(u"graad"_s);
    d.richting = lezer.tekst(u"richting"_s);
    if (const std::optional<QString> soort = lezer.tekst(u"soort"_s)) {
        const std::optional<Soort> s = uitRuweWaarde(*soort);
        // A missing kind keeps the default of the type, an unknown one is an error. `lezer.fout`
        // must not return, since `s` is read right after it.
        if (!s)
            lezer.fout(u"onbekende soort van doel"_s, u"soort"_s);
        d.soort = *s;
    }
    d.rubriek = lezer.verplichtGeheel(u"rubriek"_s);
    d.code = lezer.verplichteTekst(u"code"_s);
    d.tekst = lezer.verplichteTekst(u"tekst"_s);
    d.uitleg = lezer.tekst(u"uitleg"_s);
    d.attitudinaal = lezer.waarheid(u"attitudinaal"_s).value_or(false);
    return d;
}

std::optional<QString> genormaliseerdeRichting(const std::optional<QString>& tekst) {
    if (!tekst)
        return std::nullopt;
    // Works on the folded text and looks for a word stem anywhere in it. A text with both stems
    // gives "vertolkend", as that is tested first.
    const QString vorm = gevouwen(*tekst);
    if (vorm.contains(u"vertolk"_s))
        return u"vertolkend"_s;
    if (vorm.contains(u"creer"_s))
        return u"creerend"_s;
    return std::nullopt;
}

QString richtingslabel(const QString& sleutel) {
    if (sleutel == u"creerend"_s)
        return u"Cre\u00EBrend"_s;
    if (sleutel == u"vertolkend"_s)
        return u"Vertolkend"_s;
    return sleutel;
}

// Leaves out the `specifiek` goals unless nothing else is there: three `basis` and two `specifiek`
// give three, two `specifiek` alone give two.
QList<Onderwijsdoel> telbareDoelen(const QList<Onderwijsdoel>& doelen) {
    QList<Onderwijsdoel> uit;
    for (const Onderwijsdoel& doel : doelen) {
        if (doel.soort != Onderwijsdoel::Soort::specifiek)
            uit.append(doel);
    }
    return uit.isEmpty() ? doelen : uit;
}

// The order of the tests decides for a mixed list: one own goal among basic ones already gives
// "leerplandoelen". An empty list and one with only `specifiek` goals end at "eindtermen".
QString soortwoord(const QList<Onderwijsdoel>& doelen) {
    const auto heeft = [&](Onderwijsdoel::Soort soort) {
        return std::any_of(doelen.begin(), doelen.end(), [soort](const auto& d) { return d.soort == soort; });
    };
    if (heeft(Onderwijsdoel::Soort::eigen))
        return u"leerplandoelen"_s;
    if (heeft(Onderwijsdoel::Soort::basis))
        return u"basiscompetenties"_s;
    if (heeft(Onderwijsdoel::Soort::leerplan))
        return u"leerplandoelen"_s;
    return u"eindtermen"_s;
}

// Compares the codes part by part, `getal` before `rest`. When all shared parts are equal, the
// code with fewer parts goes first; equal codes give false both ways, as a sort needs.
bool codevolgorde(const Onderwijsdoel& a, const Onderwijsdoel& b) {
    const QList<Doelrubriek::Codedeel> da = codedelen(a.code);
    const QList<Doelrubriek::Codedeel> db = codedelen(b.code);
    for (qsizetype i = 0; i < std::min(da.size(), db.size()); ++i) {
        if (da[i].getal != db[i].getal)
            return da[i].getal < db[i].getal;
        // By scalar value: UTF-16 units would put a letter beyond the basic plane before U+E000.
        if (da[i].rest != db[i].rest)
            return da[i].rest.toUcs4() < db[i].rest.toUcs4();
    }
    return da.size() < db.size();
}
