/*
 * Trims both ends of a text through one shared template; the public trims differ only in the test
 * they pass it.
 */
#include "Kern/Basis/Bijsnijden.h"

#include <QChar>

namespace Bijsnijden {

bool isWitruimte(char32_t teken) {
    // The tab's Unicode category is control, not space separator, so it needs its own test.
    return teken == U'\t' || QChar::category(teken) == QChar::Separator_Space;
}

bool isRegeleinde(char32_t teken) {
    switch (teken) {
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

namespace {

template <typename Weg>
QString bijgesneden(QStringView tekst, Weg weg) {
    // Every character these trims remove lies in the Basic Multilingual Plane.
    qsizetype begin = 0;
    qsizetype einde = tekst.size();
    while (begin < einde && weg(tekst[begin].unicode()))
        ++begin;
    // Stopping at `begin` keeps the length from going negative: two spaces give `begin` = `einde`
    // = 2, an empty result.
    while (einde > begin && weg(tekst[einde - 1].unicode()))
        --einde;
    return tekst.sliced(begin, einde - begin).toString();
}

} // namespace

QString witruimte(QStringView tekst) {
    return bijgesneden(tekst, [](char32_t t) { return isWitruimte(t); });
}

QString witruimteEnRegeleinden(QStringView tekst) {
    return bijgesneden(tekst, [](char32_t t) { return isWitruimte(t) || isRegeleinde(t); });
}

QString tekens(QStringView tekst, QStringView welke) {
    // An empty `welke` matches nothing, so the text comes back whole.
    return bijgesneden(tekst, [welke](char32_t t) { return welke.contains(QChar(t)); });
}

} // namespace Bijsnijden
