#pragma once

#include "Kern/Activiteiten/Afdrukgrijs.h"
#include "Kern/Activiteiten/Afdrukkop.h"
#include "Kern/Activiteiten/Afdrukregel.h"
#include "Kern/Jaarplannen/Dekkingafdruk.h"
#include "Kern/Jaarplannen/Doelafdruk.h"
#include "Kern/Jaarplannen/Itemafdruk.h"
#include "Kern/Jaarplannen/Jaarplankop.h"
#include "Kern/Jaarplannen/Jaarplanpunt.h"
#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Kern/Jaarplannen/Rubriekkop.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

class Administratie;
class Doelenbron;
struct Jaarplansjabloon;

// A year plan or a template as it is printed for an inspector: every text and list of the
// printout, copied out of the store so that it can be printed after the store changed. Its blocks
// are laid out on A4 pages by the block printer, paged as `Toonmomentafdruk::verdeel` does.
struct Jaarplanafdruk {
    // One unit of a printed page; only a block taller than a page is cut, between its lines.
    struct Blok {
        using Inhoud = std::variant<Jaarplankop, Afdrukkop, Afdrukgrijs, Afdrukregel, Itemafdruk,
                                    Dekkingafdruk, Rubriekkop, Doelafdruk>;

        Inhoud inhoud;
        bool bijVolgende = false; // the next block goes on the same page

        bool operator==(const Blok&) const = default;
    };

    // A work or an attachment with the goals linked to it, under the title its goal rows show.
    struct Werkdoelen {
        QString titel; // "♪ " or "📎 " and the name
        QStringList doelen;

        bool operator==(const Werkdoelen&) const = default;
    };

    QString leerling; // the pupil, the group lesson or the template's name
    QString gegevens;
    QString schooljaar; // "2025–2026"; empty for a template
    QList<Jaarplanpunt> items;
    QStringList repertoire;
    QString notitie;
    QStringList bijlagen;
    QList<Werkdoelen> werkdoelen;
    QString soort; // "Jaarplan" or "Sjabloon"
    QList<Onderwijsdoel> doelen;
    QString doelenbron; // "muziek · 3de graad · vertolkend"

    // The plan of the enrolment; for a group lesson, the enrolment made for the hour with the hour.
    static Jaarplanafdruk voorJaarplan(const Administratie& administratie, const Inschrijving& inschrijving,
                                       const std::optional<Lesuur>& groep = std::nullopt);
    static Jaarplanafdruk voorSjabloon(const Administratie& administratie, const Jaarplansjabloon& sjabloon);

    // "Jaarplan Anna Peeters 2025–2026", without extension; no "/", "\" or control characters.
    QString bestandsnaam() const;
    // "soort · leerling · schooljaar", empty parts left out: the left of every page's footer.
    QString voettekst() const;
    // What the sheet says when no PDF could be made: "Het jaarplan kon niet als pdf gemaakt worden.",
    // for a template "Het sjabloon …".
    QString mislukt() const;
    // Every goal id linked by an item, a work or an attachment.
    QSet<QString> gedekteDoelen() const;

    // In print order. The items' goals are looked up in `bron`, with the teacher's wording; ids that
    // name no goal any more are left out.
    QList<Blok> blokken(const Doelenbron& bron) const;

    bool operator==(const Jaarplanafdruk&) const = default;
};
