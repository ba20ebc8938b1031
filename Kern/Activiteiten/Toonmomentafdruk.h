#pragma once

#include "Kern/Activiteiten/Afdrukgrijs.h"
#include "Kern/Activiteiten/Afdrukkop.h"
#include "Kern/Activiteiten/Deelnemerafdruk.h"
#include "Kern/Activiteiten/Programmatekst.h"
#include "Kern/Activiteiten/Repetitieafdruk.h"
#include "Kern/Activiteiten/Repetitiedag.h"
#include "Kern/Activiteiten/Toonmomentkop.h"
#include "Kern/Basis/Kalender.h"

#include <QList>
#include <QString>

#include <variant>

class Administratie;
struct Activiteit;

// A recital as it is printed: head, programme and piano rehearsals, as blocks that the block printer
// lays out on A4 pages. Built per print, never stored.
struct Toonmomentafdruk {
    // One unit of a printed page; blocks are never split across pages, except one taller than a page.
    struct Blok {
        using Inhoud = std::variant<Toonmomentkop, Afdrukkop, Afdrukgrijs, Deelnemerafdruk, Repetitieafdruk>;

        Inhoud inhoud;
        bool bijVolgende = false; // the next block goes on the same page

        bool operator==(const Blok&) const = default;
    };

    // A block or a cut of one on a page: the part of the block from `van` to `tot`, in points from its top.
    struct Deel {
        qsizetype blok = 0;
        qreal van = 0;
        qreal tot = 0;

        bool operator==(const Deel&) const = default;
    };

    // In points: the height a page has for blocks, and the space between two blocks.
    static constexpr qreal bladhoogte = 732;
    static constexpr qreal tussenruimte = 8;

    QString titel;
    QString gegevens;
    QString schooljaar; // "2025–2026"
    QList<Programmatekst::Deelnemer> deelnemers;
    QList<Repetitiedag> repetities;

    static Toonmomentafdruk van(const Activiteit& toonmoment, const Administratie& administratie,
                                const Kalender& kalender = Kalender::vanHetSysteem());

    // In print order.
    QList<Blok> blokken() const;
    // "{titel} · {schooljaar}", at the left of every page.
    QString voettekst() const;
    // "{titel} {schooljaar}.pdf", safe as a file name.
    QString bestandsnaam() const;

    // The block indexes per page. A block that must stay with the next one brings the whole chain of
    // linked blocks into its test; an empty page takes any block. No blocks give one empty page.
    static QList<QList<qsizetype>> paginas(const QList<qreal>& hoogtes, const QList<bool>& bijVolgende);
    // The same, except for a block taller than a page that has cut positions (from its top, ascending,
    // where one piece may end and the next begin): it is cut there, so that nothing runs over the
    // foot. Its first piece fills what is left of the page; a chain that ends in it needs only its
    // first piece.
    static QList<QList<Deel>> verdeel(const QList<qreal>& hoogtes, const QList<bool>& bijVolgende,
                                      const QList<QList<qreal>>& snedes);

    bool operator==(const Toonmomentafdruk&) const = default;
};
