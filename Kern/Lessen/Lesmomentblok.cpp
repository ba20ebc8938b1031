/*
 * Merges lesson choices that follow each other without a gap into blocks, and writes a block as a
 * weekday with its times. Offered hours take the same path: they are first turned into choices,
 * then merged by the same code.
 */
#include "Kern/Lessen/Lesmomentblok.h"

#include "Kern/Lessen/Lesuur.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString Lesmomentblok::tekst() const {
    return Weekdagen::afkorting(weekdag) + u' ' + tijdVanMinuten(beginMinuut) + u'\u2013' +
           tijdVanMinuten(eindMinuut);
}

QList<Lesmomentblok> Lesmomentblok::vanKeuzes(const QList<Lesmomentkeuze>& keuzes) {
    QList<Lesmomentkeuze> gesorteerd = keuzes;
    // The loop below compares a choice only with the last block, so neighbours must already stand
    // side by side. Choices with the same day and begin keep the order they were given in.
    std::stable_sort(gesorteerd.begin(), gesorteerd.end(), [](const auto& a, const auto& b) {
        return std::pair(a.weekdag, a.beginMinuut) < std::pair(b.weekdag, b.beginMinuut);
    });
    QList<Lesmomentblok> blokken;
    for (const Lesmomentkeuze& keuze : gesorteerd) {
        const qint64 einde = keuze.beginMinuut + keuze.duurMinuten;
        if (!blokken.isEmpty()) {
            Lesmomentblok& laatste = blokken.last();
            // Tuesday 960 + 30 and 990 + 60 minutes become one block from 960 to 1050,
            // 16:00–17:30. A gap, an overlap or another preference starts a new block.
            if (laatste.weekdag == keuze.weekdag && laatste.eindMinuut == keuze.beginMinuut &&
                laatste.voorkeur == keuze.voorkeur) {
                laatste.lesuurIds.append(keuze.lesuurId);
                laatste.eindMinuut = einde;
                continue;
            }
        }
        blokken.append(
            Lesmomentblok{keuze.weekdag, keuze.beginMinuut, einde, keuze.voorkeur, {keuze.lesuurId}});
    }
    return blokken;
}

QList<Lesmomentblok> Lesmomentblok::vanLesuren(const QList<Lesuur>& lesuren) {
    QList<Lesmomentkeuze> keuzes;
    keuzes.reserve(lesuren.size());
    // The same preference for all means that only day and time can split the blocks.
    for (const Lesuur& lesuur : lesuren)
        keuzes.append(Lesmomentkeuze::vanLesuur(lesuur, false));
    return vanKeuzes(keuzes);
}
