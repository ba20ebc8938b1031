/*
 * Splits goal codes into number-and-text parts, groups goals into sorted rubrics and forms the
 * names shown above them. The grouping leaves the order within a rubric to `codevolgorde`. Nothing
 * is kept between calls: the result depends on the arguments alone.
 */
#include "Kern/Jaarplannen/Doelrubriek.h"

#include <QMap>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

QList<Doelrubriek::Codedeel> codedelen(const QString& code) {
    QList<Doelrubriek::Codedeel> delen;
    for (const QString& stuk : code.split(u'.', Qt::SkipEmptyParts)) {
        // Every character with a numeric value belongs to the run, also one that is no decimal
        // digit ("²"); the run then does not read as a number and counts as 0, as on an overflow.
        std::optional<qint64> getal = 0;
        qsizetype n = 0;
        while (n < stuk.size()) {
            const bool paar =
                stuk.at(n).isHighSurrogate() && n + 1 < stuk.size() && stuk.at(n + 1).isLowSurrogate();
            const char32_t teken =
                paar ? QChar::surrogateToUcs4(stuk.at(n), stuk.at(n + 1)) : stuk.at(n).unicode();
            if (!QChar::isNumber(teken))
                break;
            // The limit is tested before multiplying, so the product cannot overflow. Once reset,
            // `getal` stays empty for the rest of the run while `n` moves on, so `rest` still
            // begins after the whole run. "12b" goes 0, 1, 12 and leaves "b".
            const qint64 cijfer = qint64(teken) - qint64(U'0');
            if (cijfer < 0 || cijfer > 9 ||
                (getal && *getal > (std::numeric_limits<qint64>::max() - cijfer) / 10))
                getal.reset();
            else if (getal)
                getal = *getal * 10 + cijfer;
            n += paar ? 2 : 1;
        }
        delen.append({getal.value_or(0), stuk.mid(n)});
    }
    return delen;
}

QList<Doelrubriek> Doelrubriek::indeling(const QList<Onderwijsdoel>& doelen) {
    // QMap walks its keys in ascending order, which is what orders the rubrics; a hash would not.
    QMap<qint64, QList<Onderwijsdoel>> perRubriek;
    for (const Onderwijsdoel& doel : doelen)
        perRubriek[doel.rubriek].append(doel);
    QList<Doelrubriek> rubrieken;
    rubrieken.reserve(perRubriek.size());
    for (auto it = perRubriek.begin(); it != perRubriek.end(); ++it) {
        std::stable_sort(it->begin(), it->end(), codevolgorde);
        rubrieken.append({it.key(), *it});
    }
    return rubrieken;
}

QString rubrieknaam(qint64 rubriek, const QStringList& namen) {
    if (rubriek < 0 || rubriek >= namen.size())
        return u"Andere"_s;
    const QString& naam = namen.at(qsizetype(rubriek));
    // A first letter of two code units is raised whole. An empty name stays empty, since `left`
    // and `mid` accept positions past the end.
    const qsizetype eerste = naam.size() > 1 && naam.at(0).isHighSurrogate() ? 2 : 1;
    return naam.left(eerste).toUpper() + naam.mid(eerste);
}

bool eersteIsSpecifiek(const QList<Onderwijsdoel>& doelen) {
    return !doelen.isEmpty() && doelen.first().soort == Onderwijsdoel::Soort::specifiek;
}
