#pragma once

#include "Kern/Basis/Weekdag.h"
#include "Kern/Leerlingen/Lesmomentkeuze.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

// Back-to-back choices of one weekday merged into one span of time, for display. Never stored.
struct Lesmomentblok {
    Weekdag weekdag = Weekdag::maandag;
    qint64 beginMinuut = 0;
    qint64 eindMinuut = 0;
    bool voorkeur = false;
    QStringList lesuurIds; // in time order; never empty

    // The ids joined with "+".
    QString id() const { return lesuurIds.join(u'+'); }
    // "di 16:00–17:30".
    QString tekst() const;

    // Sorted by weekday and begin (stable); a choice joins the last block when it has the same
    // weekday, begins where that block ends and has the same preference.
    static QList<Lesmomentblok> vanKeuzes(const QList<Lesmomentkeuze>& keuzes);
    // The spans of time a set of offered hours covers (none of them preferred).
    static QList<Lesmomentblok> vanLesuren(const QList<Lesuur>& lesuren);

    bool operator==(const Lesmomentblok&) const = default;
};

inline size_t qHash(const Lesmomentblok& blok, size_t seed = 0) {
    return qHashMulti(seed, Weekdagen::nummer(blok.weekdag), blok.beginMinuut, blok.eindMinuut, blok.voorkeur,
                      blok.lesuurIds);
}
