#include "Kern/Bibliotheek/Codewoord.h"

#include <QRandomGenerator>
#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace {

// The full 128-bit product of the random word and the alphabet size.
__extension__ typedef unsigned __int128 Breed;

} // namespace

const QString& Codewoord::alfabet() {
    static const QString tekens = u"ABCDEFGHJKMNPQRSTUVWXYZ23456789"_s;
    return tekens;
}

QString Codewoord::maak(qsizetype lengte) {
    const QString& tekens = alfabet();
    const auto aantal = static_cast<quint64>(tekens.size());
    // Words whose low half of the product falls below 2^64 mod 31 are drawn again: no bias.
    const quint64 drempel = (0 - aantal) % aantal;
    QString code;
    code.reserve(lengte);
    while (code.size() < lengte) {
        const quint64 woord = QRandomGenerator::system()->generate64();
        const Breed product = static_cast<Breed>(woord) * aantal;
        if (static_cast<quint64>(product) < drempel)
            continue;
        code.append(tekens[static_cast<qsizetype>(product >> 64)]);
    }
    return code;
}

QString Codewoord::normaliseer(const QString& tekst) {
    const QString hoofdletters = tekst.toUpper();
    QString uit;
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, hoofdletters);
    qsizetype begin = 0;
    while (grenzen.toNextBoundary() >= 0) {
        const qsizetype einde = grenzen.position();
        const QString teken = hoofdletters.mid(begin, einde - begin);
        const char32_t eerste = teken.toUcs4().value(0);
        if (QChar::isLetter(eerste) || QChar::isNumber(eerste))
            uit += teken;
        begin = einde;
    }
    return uit;
}

QString Codewoord::toon(const QString& tekst) {
    const QString code = normaliseer(tekst);
    if (code.size() != 8)
        return tekst;
    return code.left(4) + u'-' + code.right(4);
}
