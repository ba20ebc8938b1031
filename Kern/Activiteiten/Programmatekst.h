#pragma once

#include "Kern/Basis/Kalender.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

class Administratie;
struct Activiteit;

// A recital's programme as finished text, to paste into a mail or to print: the title, a line of
// details and per participant the name, a subject line and the pieces. A snapshot, never stored.
struct Programmatekst {
    struct Deelnemer {
        QString naam;
        QString vak;         // subject and play-moment time, may be empty
        QStringList stukken; // one line per piece, without numbers

        bool operator==(const Deelnemer&) const = default;
    };

    QString titel;
    QString gegevens; // "Toonmoment · {date} · {place}", the absent parts left out
    QList<Deelnemer> deelnemers;

    // Participants by name, then by their play moment in time order (none last). The date and
    // the times are read in `kalender`: the teacher's own, not the Brussels one.
    static Programmatekst van(const Activiteit& toonmoment, const Administratie& administratie,
                              const Kalender& kalender = Kalender::vanHetSysteem());

    // Blocks separated by an empty line, no newline at the end.
    QString tekst() const;
    // Record texts escaped; no newline at the end.
    QString html() const;
    // The same lines as rich text for word processors: RTF in plain ASCII, every other character as
    // a Unicode escape.
    QByteArray rtf() const;

    bool operator==(const Programmatekst&) const = default;
};

inline size_t qHash(const Programmatekst::Deelnemer& deelnemer, size_t seed = 0) {
    return qHashMulti(seed, deelnemer.naam, deelnemer.vak, deelnemer.stukken);
}

inline size_t qHash(const Programmatekst& tekst, size_t seed = 0) {
    return qHashMulti(seed, tekst.titel, tekst.gegevens, tekst.deelnemers);
}
