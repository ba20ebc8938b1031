/*
 * Gathers a recital's programme and rehearsals for printing, turns them into a flat list of blocks
 * and divides such blocks over pages. The division knows only heights, links and cut positions,
 * all indexed by block, so the lists passed in must follow the order of `blokken`. `paginas` is
 * `verdeel` without cuts, reduced to block indexes.
 */
#include "Kern/Activiteiten/Toonmomentafdruk.h"

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Activiteiten/Toondeelnemer.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Lessen/Afdrukkeuze.h"

#include <algorithm>

using namespace Qt::StringLiterals;

Toonmomentafdruk Toonmomentafdruk::van(const Activiteit& toonmoment, const Administratie& administratie,
                                       const Kalender& kalender) {
    Programmatekst tekst = Programmatekst::van(toonmoment, administratie, kalender);
    Toonmomentafdruk uit;
    uit.titel = std::move(tekst.titel);
    uit.gegevens = std::move(tekst.gegevens);
    uit.schooljaar = toonmoment.schooljaar.label();
    uit.deelnemers = std::move(tekst.deelnemers);
    for (const Activiteit& repetitie : Activiteitgegevens::pianorepetitiesVan(administratie, toonmoment.id))
        uit.repetities.append(Repetitiedag::van(repetitie, administratie, kalender));
    return uit;
}

QList<Toonmomentafdruk::Blok> Toonmomentafdruk::blokken() const {
    const qsizetype n = deelnemers.size();
    std::optional<QString> telling;
    // An empty programme gets no count; the grey line below says it instead.
    if (n >= 1)
        telling = Toondeelnemer::aantaltekst(n);
    // The section headings are linked to the block after them, so that none is left alone at the
    // foot of a page. Both always have a follower: a participant or the grey line, and at least
    // one rehearsal.
    QList<Blok> uit{{Toonmomentkop{titel, schooljaar, gegevens}, false},
                    {Afdrukkop{u"Programma"_s, std::nullopt, telling}, true}};
    for (const Programmatekst::Deelnemer& deelnemer : deelnemers)
        uit.append({Deelnemerafdruk{deelnemer}, false});
    if (deelnemers.isEmpty())
        uit.append({Afdrukgrijs{u"Nog niemand doet mee."_s}, false});
    if (!repetities.isEmpty()) {
        uit.append({Afdrukkop{u"Pianorepetities"_s, std::nullopt, std::nullopt}, true});
        for (const Repetitiedag& dag : repetities)
            uit.append({Repetitieafdruk{dag}, false});
    }
    return uit;
}

QString Toonmomentafdruk::voettekst() const {
    return titel + Weergave::deelscheiding.toString() + schooljaar;
}

QString Toonmomentafdruk::bestandsnaam() const {
    return Afdrukkeuze::alsBestandsnaam(titel + u' ' + schooljaar) + u".pdf"_s;
}

QList<QList<qsizetype>> Toonmomentafdruk::paginas(const QList<qreal>& hoogtes,
                                                  const QList<bool>& bijVolgende) {
    QList<QList<qsizetype>> uit;
    // Without cut positions each part is a whole block, so every index appears exactly once.
    for (const QList<Deel>& pagina : verdeel(hoogtes, bijVolgende, {})) {
        QList<qsizetype> indexen;
        for (const Deel& deel : pagina)
            indexen.append(deel.blok);
        uit.append(indexen);
    }
    return uit;
}

QList<QList<Toonmomentafdruk::Deel>> Toonmomentafdruk::verdeel(const QList<qreal>& hoogtes,
                                                               const QList<bool>& bijVolgende,
                                                               const QList<QList<qreal>>& snedes) {
    const qsizetype n = hoogtes.size();
    // A list shorter than `hoogtes` is allowed: blocks beyond its end count as not linked, and in
    // `knipbaar` as having no cuts.
    const auto gebonden = [&bijVolgende](qsizetype i) { return i < bijVolgende.size() && bijVolgende[i]; };
    const auto knipbaar = [&](qsizetype i) {
        return hoogtes[i] > bladhoogte && i < snedes.size() && !snedes[i].isEmpty();
    };
    // Starts with one empty page, so that `uit.last()` is valid from the first block on.
    QList<QList<Deel>> uit{{}};
    qreal gebruikt = 0;
    const auto nieuwePagina = [&] {
        uit.append(QList<Deel>());
        gebruikt = 0;
    };
    const auto zet = [&](qsizetype i, qreal van, qreal tot) {
        // The gap counts only between blocks, so this must run before the append, while an empty
        // page is still seen as empty.
        gebruikt += tot - van + (uit.last().isEmpty() ? 0 : tussenruimte);
        uit.last().append({i, van, tot});
    };

    for (qsizetype i = 0; i < n; ++i) {
        if (!knipbaar(i)) {
            // The height needed for this block plus everything linked behind it. With 600 used, a
            // heading of 30 linked to a block of 90 needs 30 + 8 + 90 = 128; 600 + 8 + 128 = 736
            // exceeds 732, so the heading moves to a new page although it would fit by itself. A
            // block that can be cut ends the sum with its first piece, since the rest may go on
            // later pages.
            qreal nodig = hoogtes[i];
            for (qsizetype j = i; gebonden(j) && j + 1 < n; ++j) {
                if (knipbaar(j + 1)) {
                    nodig += tussenruimte + snedes[j + 1].first();
                    break;
                }
                nodig += tussenruimte + hoogtes[j + 1];
            }
            if (!uit.last().isEmpty() && gebruikt + tussenruimte + nodig > bladhoogte)
                nieuwePagina();
            zet(i, 0, hoogtes[i]);
            continue;
        }
        // Piece by piece, each as long as the room on its page allows.
        const QList<qreal>& mogelijk = snedes[i];
        qreal van = 0;
        // For a height of 1000, cuts at 300, 600 and 900 and 400 already used, the room is 732 -
        // 400 - 8 = 324, so the first piece ends at 300. The remaining 700 fits the next page
        // whole. As the cuts ascend, the last one that fits is the longest piece.
        while (van < hoogtes[i]) {
            const qreal ruimte = bladhoogte - gebruikt - (uit.last().isEmpty() ? 0 : tussenruimte);
            qreal tot = van;
            if (hoogtes[i] - van <= ruimte)
                tot = hoogtes[i];
            else
                for (const qreal snede : mogelijk)
                    if (snede > van && snede - van <= ruimte)
                        tot = snede;
            // Nothing fits here. On a page in use the same piece is tried again on a new one; that
            // page is empty, so this happens at most once per piece.
            if (tot == van) {
                if (!uit.last().isEmpty()) {
                    nieuwePagina();
                    continue;
                }
                // Not even one piece fits a whole page: it stays whole up to the next cut.
                const auto volgende = std::ranges::upper_bound(mogelijk, van);
                // Both candidates lie beyond `van`, so every round makes progress and the loop
                // ends; the minimum keeps a cut below the block's foot from running past it.
                tot = volgende == mogelijk.end() ? hoogtes[i] : std::min(*volgende, hoogtes[i]);
            }
            zet(i, van, tot);
            van = tot;
            if (van < hoogtes[i])
                nieuwePagina();
        }
    }
    return uit;
}
