#pragma once

#include "Kern/Activiteiten/Afdrukgrijs.h"
#include "Kern/Activiteiten/Afdrukkop.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Lessamenvatting.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

// The texts of a lesson summary that the screen and its printout share, and the printout itself as
// blocks for the block printer. Dates are written in the given calendar (Brussels unless a test says
// otherwise), so that a lesson at midnight never prints as the day before.
struct Samenvattingafdruk {
    // The head of the first page: the name, the period and the count sentence, above a grey rule.
    struct Kop {
        QString naam;
        QString periode; // "Samenvatting van de lessen · " + the period
        QString lessenzin;

        bool operator==(const Kop&) const = default;
    };

    struct Notitie {
        QString tekst;
        QString bijschrift;

        bool operator==(const Notitie&) const = default;
    };

    struct Stuk {
        QString titel;
        std::optional<QString> onderschrift;
        QString statusregel;

        bool operator==(const Stuk&) const = default;
    };

    struct Blok {
        using Inhoud = std::variant<Kop, Afdrukgrijs, Afdrukkop, Notitie, Stuk>;

        Inhoud inhoud;
        bool bijVolgende = false; // the next block goes on the same page

        bool operator==(const Blok&) const = default;
    };

    // One of the four note sections, shown only when it has notes.
    struct Sectie {
        QString titel;
        QString symbool;
        QList<Lessamenvatting::Notitie> notities;

        bool operator==(const Sectie&) const = default;
    };

    static inline const QString leegOpAfdruk = QStringLiteral("Niets genoteerd in deze periode.");
    // The card and the printed heading of the pieces.
    static inline const QString repertoiretitel = QStringLiteral("Repertoire");

    // "12 lessen in deze periode, waarvan 2 niet doorgingen."
    static QString lessenzin(const Lessamenvatting& samenvatting);
    // "1 september 2025 – 14 maart 2026"
    static QString periodetekst(const Lessamenvatting& samenvatting,
                                const Kalender& kalender = belgischeKalender());
    // The four sections in their fixed order, also those without notes.
    static QList<Sectie> alleSecties(const Lessamenvatting& samenvatting);
    // The sections with notes, in their fixed order.
    static QList<Sectie> secties(const Lessamenvatting& samenvatting);
    // "3 okt." or "3 okt. – 7 nov. · 4 lessen", with " · " and the subject when there is one.
    static QString bijschrift(const Lessamenvatting::Notitie& notitie,
                              const Kalender& kalender = belgischeKalender());
    // Composer and subject, those present; nothing when both are absent.
    static std::optional<QString> onderschrift(const Lessamenvatting::Stuk& stuk);
    // The status, with " op " and the day it was finished.
    static QString statusregel(const Lessamenvatting::Stuk& stuk,
                               const Kalender& kalender = belgischeKalender());
    // The empty-state line of the screen: with lessons, it names the cards that hold nothing.
    static QString leegOpScherm(const Lessamenvatting& samenvatting);

    // In print order; a heading is kept with its first note or piece.
    static QList<Blok> afdrukblokken(const Lessamenvatting& samenvatting,
                                     const Kalender& kalender = belgischeKalender());
    // "Samenvatting · " + the name, at the left of every page.
    static QString voettekst(const Lessamenvatting& samenvatting);
    // "Samenvatting " + the name + ".pdf", safe as a file name.
    static QString bestandsnaam(const Lessamenvatting& samenvatting);
};
