/*
 * Computes the look of an hour block from plain numbers and flags, without any state, so the same
 * input gives the same answer.
 */
#include "Uurblokvorm.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

QString Uurblokvorm::Namen::restregel() const {
    return rest > 0 ? u"+ "_s + QString::number(rest) : QString();
}

Uurblokvorm::Namen Uurblokvorm::namen(double halfuur, qint64 aantal, bool groepsuur, bool zweeft) {
    if (zweeft || aantal <= 0)
        return {std::max<qint64>(aantal, 0), 0};
    // With 30-point slots this is (60 - 34) / 13, so 2 lines.
    auto n = qint64(std::floor((2 * halfuur - 34) / 13));
    if (n < 2)
        n = 1;
    // Comes after the minimum of one, so a low group hour may have no line for names at all.
    if (groepsuur)
        n -= 1;
    if (n >= aantal)
        return {aantal, 0};
    // The "+ n" line takes up one of the lines. With 2 lines and 3 pupils, one is named and the
    // rest is 2.
    const qint64 genoemd = std::max<qint64>(n - 1, 0);
    return {genoemd, aantal - genoemd};
}

double Uurblokvorm::minimumHoogte(qint64 aantal, bool groepsuur) {
    // Three pupils need 42 + 58 = 100 points, or 126 in a group hour.
    return 14.0 * double(aantal) + 58 + (groepsuur ? 26 : 0);
}

double Uurblokvorm::hoogte(double duurHoogte, qint64 aantal, bool groepsuur, bool zweeft) {
    return zweeft ? std::max(duurHoogte, minimumHoogte(aantal, groepsuur)) : duurHoogte;
}

int Uurblokvorm::vakregels(bool zweeft) {
    return zweeft ? 2 : 1;
}

int Uurblokvorm::plaatsregels(bool zweeft) {
    return zweeft ? 3 : 1;
}

double Uurblokvorm::tintdekking(bool wordtGemikt, bool zweeft) {
    if (wordtGemikt)
        return 0.26;
    return zweeft ? 0.12 : 0.07;
}

Uurblokvorm::Rand Uurblokvorm::rand(bool wordtGemikt, bool wordtBewerkt, bool zweeft) {
    using K = Rand::Kleur;
    if (wordtGemikt)
        return {K::tint, 0.9, 1.5};
    if (wordtBewerkt)
        return {K::accent, 1, 1.5};
    if (zweeft)
        return {K::tint, 0.45, 1};
    return {K::lijn, 1, 1};
}

Uurblokvorm::Schaduw Uurblokvorm::schaduw(bool zweeft) {
    return zweeft ? Schaduw{0.16, 8, 3} : Schaduw{};
}
