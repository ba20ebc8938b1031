/*
 * Converts a study year between its text form and its two numbers. Reading trims and splits the
 * text, then parses each piece strictly; stored values pass through the same parser, with failures
 * turned into exceptions.
 */
#include "Kern/Academies/Leerjaar.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/DecodeerFout.h"
#include "Kern/Basis/Leesfout.h"

#include <QList>

using namespace Qt::StringLiterals;

QString Leerjaar::graadtekst(qint64 graad) {
    return graad == 5 ? u"S"_s : QString::number(graad);
}

QString Leerjaar::tekst() const {
    return graadtekst(graad) + u'.' + QString::number(jaar);
}

QString Leerjaar::tekstMetV(bool volwassene) const {
    return volwassene ? tekst() + u'V' : tekst();
}

namespace {

// A decimal integer with an optional sign and nothing else: no white space, no other characters.
// QString::toLongLong would accept surrounding white space.
std::optional<qint64> decimaal(QStringView stuk) {
    bool negatief = false;
    if (!stuk.isEmpty() && (stuk.front() == u'+' || stuk.front() == u'-')) {
        negatief = stuk.front() == u'-';
        stuk = stuk.mid(1);
    }
    if (stuk.isEmpty())
        return std::nullopt;
    // Accumulated as a negative number: its range reaches one further than the positive one.
    qint64 waarde = 0;
    for (const QChar teken : stuk) {
        if (teken < u'0' || teken > u'9')
            return std::nullopt;
        const int cijfer = teken.unicode() - u'0';
        // Tested before the multiplication, since signed overflow is undefined. At
        // -922337203685477580 a next digit 8 still fits and lands exactly on the minimum, while a
        // 9 is refused.
        if (waarde < (std::numeric_limits<qint64>::min() + cijfer) / 10)
            return std::nullopt;
        waarde = waarde * 10 - cijfer;
    }
    if (negatief)
        return waarde;
    // The minimum has no positive counterpart, so without a minus sign it is out of range and must
    // not be negated.
    if (waarde == std::numeric_limits<qint64>::min())
        return std::nullopt;
    return -waarde;
}

} // namespace

std::optional<Leerjaar> Leerjaar::uitTekst(QStringView tekst) {
    const QString bijgesneden = Bijsnijden::witruimte(tekst);
    // The pieces are views into the trimmed text, which must therefore outlive them. Dropping
    // empty pieces lets "3..2" and ".3.2" read as 3.2, while "3" and "3.2.1" fail on the count.
    const QList<QStringView> stukken = QStringView(bijgesneden).split(u'.', Qt::SkipEmptyParts);
    if (stukken.size() != 2)
        return std::nullopt;
    const std::optional<qint64> jaar = decimaal(stukken[1]);
    if (!jaar || *jaar < 1)
        return std::nullopt;
    // "S.1" and "5.1" give the same value, and both are written back as "S.1".
    if (stukken[0].toString().toUpper() == u"S"_s)
        return Leerjaar{5, *jaar};
    const std::optional<qint64> graad = decimaal(stukken[0]);
    if (!graad || *graad <= 0)
        return std::nullopt;
    return Leerjaar{*graad, *jaar};
}

Leerjaar Leerjaar::uitWaarde(const QCborValue& waarde) {
    if (!waarde.isString())
        throw Leesfout(QString(), u"een leerjaar moet een tekst zijn"_s);
    const QString tekst = waarde.toString();
    if (const std::optional<Leerjaar> leerjaar = uitTekst(tekst))
        return *leerjaar;
    throw DecodeerFout::ongeldigLeerjaar(tekst);
}
