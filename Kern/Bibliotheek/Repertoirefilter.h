#pragma once

#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Bibliotheek/RepertoireStatus.h"
#include "Kern/Bibliotheek/Werk.h"

#include <QSet>
#include <QString>

#include <optional>

// Which items of a repertoire a list shows, by status and by the category of the work. Views keep
// it in the preferences by its text form, and two filters are equal when their text forms are.
struct Repertoirefilter {
    std::optional<RepertoireStatus> status; // none: every status
    QSet<QString> verborgen;                // search forms of the hidden categories
    bool zonderVerborgen = false;           // items without a category are hidden

    // Shows everything.
    static Repertoirefilter alles() { return {}; }

    // Lines joined by a line feed, none after the last: the status ("" for none), "1" or "" for
    // `zonderVerborgen`, then the hidden keys in code-point order.
    QString tekst() const;
    // Never fails: an unknown first line is no status, a second line other than "1" leaves the flag
    // off, and every further non-empty line is a hidden key.
    static Repertoirefilter uitTekst(const QString& tekst);

    // The status decides first; then a work's non-empty category; an item without one is shown
    // unless `zonderVerborgen`.
    bool toont(const RepertoireItem& item, const std::optional<Werk>& werk) const;

    bool operator==(const Repertoirefilter& ander) const { return tekst() == ander.tekst(); }
};

size_t qHash(const Repertoirefilter& filter, size_t seed = 0);
