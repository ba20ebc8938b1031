/*
 * Turns weekdays into names, numbers and stored values and back. Days are stored as numbers, but
 * reading also takes names, and what cannot be read as a day becomes Monday.
 */
#include "Kern/Basis/Weekdag.h"

#include "Kern/Basis/Getallen.h"
#include "Kern/Basis/Kalender.h"

using namespace Qt::StringLiterals;

QList<Weekdag> Weekdagen::alle() {
    return {Weekdag::maandag, Weekdag::dinsdag,  Weekdag::woensdag, Weekdag::donderdag,
            Weekdag::vrijdag, Weekdag::zaterdag, Weekdag::zondag};
}

QString Weekdagen::naam(Weekdag dag) {
    switch (dag) {
    case Weekdag::maandag:
        return u"maandag"_s;
    case Weekdag::dinsdag:
        return u"dinsdag"_s;
    case Weekdag::woensdag:
        return u"woensdag"_s;
    case Weekdag::donderdag:
        return u"donderdag"_s;
    case Weekdag::vrijdag:
        return u"vrijdag"_s;
    case Weekdag::zaterdag:
        return u"zaterdag"_s;
    case Weekdag::zondag:
        return u"zondag"_s;
    }
    // Reached only by a value that is none of the seven days, which a cast can produce.
    return u"maandag"_s;
}

QString Weekdagen::afkorting(Weekdag dag) {
    // The first two letters differ for all seven days: ma, di, wo, do, vr, za, zo.
    return naam(dag).first(2);
}

int Weekdagen::nummer(Weekdag dag) {
    return static_cast<int>(dag);
}

std::optional<Weekdag> Weekdagen::uitNummer(qint64 nummer) {
    // Checked before the cast, so that 0 or 8 never becomes a `Weekdag`.
    if (nummer < 1 || nummer > 7)
        return std::nullopt;
    return static_cast<Weekdag>(nummer);
}

Weekdag Weekdagen::vanDatum(const QDateTime& moment, const Kalender& kalender) {
    // Kalender::weekdag counts from Monday (1) to Sunday (7), as our numbers do.
    return uitNummer(kalender.weekdag(moment)).value_or(Weekdag::maandag);
}

QCborValue Weekdagen::naarWaarde(Weekdag dag) {
    return QCborValue(qint64(nummer(dag)));
}

Weekdag Weekdagen::uitWaarde(const QCborValue& waarde) {
    std::optional<qint64> getal;
    if (waarde.isInteger())
        getal = waarde.toInteger();
    else if (waarde.isDouble())
        getal = Getallen::alsGeheel(waarde.toDouble());
    // A number outside 1 to 7 ends here as Monday: 3 gives woensdag, 9 gives maandag.
    if (getal)
        return uitNummer(*getal).value_or(Weekdag::maandag);
    if (waarde.isString()) {
        // The names are in lower case, so "Woensdag" matches too, but "wo" does not and falls
        // through to Monday.
        const QString tekst = waarde.toString().toLower();
        for (const Weekdag dag : alle()) {
            if (tekst == naam(dag))
                return dag;
        }
    }
    return Weekdag::maandag;
}
