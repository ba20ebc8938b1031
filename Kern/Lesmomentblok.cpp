/*
 * Joins a pupil's separate lesson moments into the blocks a reader sees, such as "di 14:00–15:40".
 * `vanKeuzes` sorts a copy of the choices and then extends the last block or starts a new one, so
 * it depends on that sort.
 */
#include "Kern/Lesmomentblok.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString uurtekst(qint64 minuut) {
    // Both parts are padded to two digits: minute 845 gives "14:05".
    return u"%1:%2"_s.arg(minuut / 60, 2, 10, QLatin1Char('0')).arg(minuut % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString Lesmomentblok::afkorting(qint64 weekdag) {
    static const QStringList afkortingen = {u"ma"_s, u"di"_s, u"wo"_s, u"do"_s, u"vr"_s, u"za"_s, u"zo"_s};
    // A number outside 1 to 7 reads as Monday, which also keeps the index inside the list.
    return weekdag >= 1 && weekdag <= 7 ? afkortingen[weekdag - 1] : afkortingen[0];
}

QString Lesmomentblok::tekst() const {
    return afkorting(weekdag) + u' ' + uurtekst(beginMinuut) + u'\u2013' + uurtekst(eindMinuut);
}

QList<Lesmomentblok> Lesmomentblok::vanKeuzes(const QList<Lesmomentkeuze>& keuzes) {
    QList<Lesmomentkeuze> gesorteerd = keuzes;
    // Stable, so choices with the same weekday and begin keep the order they came in.
    std::stable_sort(gesorteerd.begin(), gesorteerd.end(), [](const auto& a, const auto& b) {
        return std::pair(qint64(Weekdagen::nummer(a.weekdag)), a.beginMinuut) <
               std::pair(qint64(Weekdagen::nummer(b.weekdag)), b.beginMinuut);
    });
    QList<Lesmomentblok> blokken;
    for (const Lesmomentkeuze& keuze : gesorteerd) {
        const qint64 einde = keuze.beginMinuut + keuze.duurMinuten;
        if (!blokken.isEmpty()) {
            Lesmomentblok& laatste = blokken.last();
            // Only a choice that starts exactly where the block ends, on the same day and with the
            // same preference, is joined: 840 to 890 and 890 to 940 become 840 to 940. A gap or an
            // overlap starts a new block.
            if (laatste.weekdag == qint64(Weekdagen::nummer(keuze.weekdag)) &&
                laatste.eindMinuut == keuze.beginMinuut && laatste.voorkeur == keuze.voorkeur) {
                laatste.lesuurIds.append(keuze.lesuurId);
                laatste.eindMinuut = einde;
                continue;
            }
        }
        blokken.append(Lesmomentblok{qint64(Weekdagen::nummer(keuze.weekdag)),
                                     keuze.beginMinuut,
                                     einde,
                                     keuze.voorkeur,
                                     {keuze.lesuurId}});
    }
    return blokken;
}
