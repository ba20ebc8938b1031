/*
 * Scores each goal against the words of a text and returns the best ones. `voorstellen` cuts the
 * text into words, finds which concepts it brings up, and lets `score` add direct word matches and
 * concept weights per goal. Texts and goals both pass through `woorden`, so they are folded and
 * filtered alike before any comparison. The only lasting data are the constant tables of concepts
 * and stop words.
 */
#include "Kern/Jaarplannen/Doelvoorstel.h"

#include "Kern/Basis/Zoekvorm.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Doelvoorstel {

namespace {

// Lengths and prefixes in characters: a letter beyond the basic plane is one, not two.
qsizetype lengte(QStringView woord) {
    return woord.size() -
           std::count_if(woord.begin(), woord.end(), [](QChar c) { return c.isLowSurrogate(); });
}

QStringView eerste(QStringView woord, qsizetype tekens) {
    qsizetype i = 0;
    for (; i < woord.size() && tekens > 0; ++i) {
        if (!woord.at(i).isLowSurrogate())
            --tekens;
    }
    // The loop above stops right after the high half of a pair; its low half must come along or
    // the prefix would end in half a character.
    while (i < woord.size() && woord.at(i).isLowSurrogate())
        ++i;
    return woord.first(i);
}

// A trigger or goal word of fewer than 5 characters must begin a word, a longer one may stand anywhere.
bool gevonden(const QString& woord, const auto& in) {
    // "adem" has 4 characters, so it finds "ademhaling" but not "academie", which merely contains
    // it.
    const bool kort = lengte(woord) < 5;
    return std::any_of(in.begin(), in.end(),
                       [&](const QString& w) { return kort ? w.startsWith(woord) : w.contains(woord); });
}

// `omlijst` has a blank before its first word too, so a phrase that opens the text is found.
// "eigen werk" also finds "eigen werkstuk".
bool inHetSpel(const Begrip& begrip, const QSet<QString>& tekstwoorden, const QString& omlijst) {
    return std::any_of(begrip.aanleiding.begin(), begrip.aanleiding.end(), [&](const QString& aanleiding) {
        // A phrase must begin at a word but may end inside one.
        if (aanleiding.contains(u' '))
            return omlijst.contains(u' ' + aanleiding);
        return gevonden(aanleiding, tekstwoorden);
    });
}

bool passen(const QString& a, const QString& b) {
    if (a == b)
        return true;
    const bool aKort = lengte(a) <= lengte(b);
    const QString& kort = aKort ? a : b;
    const QString& lang = aKort ? b : a;
    const qsizetype n = lengte(kort);
    // "improviseren" and "improvisatie" match on their shared first six characters, "improv".
    // "lied" and "liedje" do not match: a word under 5 characters has to be equal.
    return (n >= 5 && lang.contains(kort)) || (n >= 6 && lang.startsWith(eerste(kort, 6)));
}

// For the text "toonladders oefenen", the goal "Leerlingen oefenen technische vaardigheden" scores
// 9: 3 for "oefenen", 3 for the technique concept and 3 for the study concept. A concept adds its
// weight once, however many of its goal words occur.
qint64 score(const Onderwijsdoel& doel, const QSet<QString>& tekstwoorden,
             const QList<const Begrip*>& inSpel) {
    QStringList doelwoorden = woorden(doel.tekst, false);
    doelwoorden.removeIf([](const QString& w) { return doelstopwoorden().contains(w); });
    doelwoorden.removeDuplicates();
    qint64 punten = 0;
    for (const QString& w : std::as_const(doelwoorden)) {
        if (std::any_of(tekstwoorden.begin(), tekstwoorden.end(),
                        [&](const QString& t) { return passen(w, t); }))
            punten += 3;
    }
    for (const Begrip* begrip : inSpel) {
        if (std::any_of(begrip->doel.begin(), begrip->doel.end(),
                        [&](const QString& d) { return gevonden(d, doelwoorden); }))
            punten += begrip->gewicht;
    }
    return punten;
}

} // namespace

QStringList woorden(const QString& tekst, bool alle) {
    QStringList uit;
    const QString vorm = gevouwen(tekst);
    const auto neem = [&](qsizetype van, qsizetype tot) {
        // Two separators in a row enclose an empty run, which is no word.
        if (van == tot)
            return;
        const QString woord = vorm.sliced(van, tot - van);
        if (alle || (lengte(woord) > 2 && !stopwoorden().contains(woord)))
            uit.append(woord);
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < vorm.size();) {
        const bool paar =
            vorm.at(i).isHighSurrogate() && i + 1 < vorm.size() && vorm.at(i + 1).isLowSurrogate();
        const char32_t teken =
            paar ? QChar::surrogateToUcs4(vorm.at(i), vorm.at(i + 1)) : vorm.at(i).unicode();
        const qsizetype volgende = i + (paar ? 2 : 1);
        if (!QChar::isLetter(teken)) {
            neem(start, i);
            start = volgende;
        }
        i = volgende;
    }
    // A word that runs to the end has no separator after it to close it.
    neem(start, vorm.size());
    return uit;
}

QList<Onderwijsdoel> voorstellen(const QString& tekst, const QList<Onderwijsdoel>& doelen,
                                 const QSet<QString>& gedekt, qsizetype aantal) {
    const QStringList inhoud = woorden(tekst, false);
    const QSet<QString> tekstwoorden(inhoud.begin(), inhoud.end());
    // A text of only short or stop words, such as "de les", proposes nothing, even if it would
    // hold a phrase.
    if (tekstwoorden.isEmpty())
        return {};
    // Rebuilt from the words, so a phrase is found across commas and runs of blanks.
    const QString omlijst = u' ' + woorden(tekst, true).join(u' ') + u' ';
    QList<const Begrip*> inSpel;
    for (const Begrip& begrip : begrippen()) {
        if (inHetSpel(begrip, tekstwoorden, omlijst))
            inSpel.append(&begrip);
    }

    struct Kandidaat {
        const Onderwijsdoel* doel;
        qint64 punten;
        bool isGedekt;
    };
    QList<Kandidaat> kandidaten;
    for (const Onderwijsdoel& doel : doelen) {
        const qint64 punten = score(doel, tekstwoorden, inSpel);
        // The lowest concept weight is 2 and a word match gives 3, so one hit of either kind is
        // enough.
        if (punten >= 2)
            kandidaten.append({&doel, punten, gedekt.contains(doel.id)});
    }
    std::stable_sort(kandidaten.begin(), kandidaten.end(), [](const Kandidaat& a, const Kandidaat& b) {
        if (a.punten != b.punten)
            return a.punten > b.punten;
        if (a.isGedekt != b.isGedekt)
            return !a.isGedekt;
        if (a.doel->rubriek != b.doel->rubriek)
            return a.doel->rubriek < b.doel->rubriek;
        return codevolgorde(*a.doel, *b.doel);
    });

    QList<Onderwijsdoel> uit;
    // A negative `aantal` counts as 0.
    for (qsizetype i = 0; i < std::min(kandidaten.size(), std::max<qsizetype>(aantal, 0)); ++i)
        uit.append(*kandidaten.at(i).doel);
    return uit;
}

} // namespace Doelvoorstel
