/*
 * Turns a request into a text id that tells absence from a moved day.
 */
#include "Kern/Lessen/Leswijzigingverzoek.h"

#include <charconv>

using namespace Qt::StringLiterals;

QString Leswijzigingverzoek::secondentekst(const QDateTime& dag) {
    const double seconden = double(dag.toMSecsSinceEpoch()) / 1000.0;
    char tekst[64];
    // Fixed notation: a date's seconds never print with an exponent.
    const std::to_chars_result r =
        std::to_chars(tekst, tekst + sizeof tekst, seconden, std::chars_format::fixed);
    QString uit = QString::fromLatin1(tekst, r.ptr - tekst);
    // Whole seconds print without a point, so ".0" is added; 250 milliseconds already give ".25".
    if (!uit.contains(u'.'))
        uit += u".0"_s;
    return uit;
}

QString Leswijzigingverzoek::id() const {
    // Without a single moment the id still ends in "-".
    if (const auto* afwezig = std::get_if<Afwezig>(&geval))
        return u"afwezig-"_s + secondentekst(afwezig->dag) + u'-' +
               (afwezig->alleen ? afwezig->alleen->id() : QString());
    return u"dag-"_s + secondentekst(dag());
}
