#include "Kern/Bibliotheek/Codewoord.h"

#include <QRandomGenerator>
#include <QTextBoundaryFinder>

#include <unicode/uchar.h>

using namespace Qt::StringLiterals;

namespace {

// The full 128-bit product of the random word and the alphabet size.
__extension__ typedef unsigned __int128 Breed;

// Unicode properties, not Qt's general categories: "Ⅻ" is Alphabetic, "½" has a numeric type.
bool isLetterOfCijfer(char32_t teken) {
    const auto c = static_cast<UChar32>(teken);
    return u_hasBinaryProperty(c, UCHAR_ALPHABETIC) ||
           u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

qsizetype aantalTekens(const QString& tekst) {
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, tekst);
    qsizetype aantal = 0;
    while (grenzen.toNextBoundary() > 0)
        ++aantal;
    return aantal;
}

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
        if (isLetterOfCijfer(eerste))
            uit += teken;
        begin = einde;
    }
    return uit;
}

QString Codewoord::toon(const QString& tekst) {
    const QString code = normaliseer(tekst);
    if (aantalTekens(code) != 8)
        return tekst;
    // Split after the fourth grapheme, so a letter keeps its combining marks.
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, code);
    for (int i = 0; i < 4; ++i)
        grenzen.toNextBoundary();
    const qsizetype midden = grenzen.position();
    return code.left(midden) + u'-' + code.mid(midden);
}
