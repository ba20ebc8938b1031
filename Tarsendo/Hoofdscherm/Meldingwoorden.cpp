/*
 * Composes the Dutch wording of the notices and picks their symbols, from nothing but the
 * arguments. vooruit alone decides between ahead and back, and both the sentence and the symbol
 * follow it, so they agree for the same moment.
 */
#include "Tarsendo/Hoofdscherm/Meldingwoorden.h"

#include "Kern/Basis/Kalender.h"

using namespace Qt::StringLiterals;

namespace Meldingwoorden {

bool vooruit(const HoofdSchermModel::Tijdmelding& tijd, const QDateTime& nu) {
    // Whole moments are compared, not dates: a later hour of the same day counts as ahead, the
    // very same moment as back.
    if (tijd.soort == HoofdSchermModel::Tijdmelding::Soort::dag)
        return tijd.dag > nu;
    return tijd.huidig.startJaar < tijd.jaar.startJaar;
}

QString tijdbericht(const HoofdSchermModel::Tijdmelding& tijd, const QDateTime& nu) {
    QString wanneer;
    if (tijd.soort == HoofdSchermModel::Tijdmelding::Soort::dag) {
        const Kalender kalender = belgischeKalender();
        wanneer = kalender.locale().toString(kalender.dag(tijd.dag), u"dddd d MMMM"_s);
    } else {
        wanneer = tijd.jaar.label();
    }
    return u"Je kijkt "_s + (vooruit(tijd, nu) ? u"vooruit"_s : u"terug"_s) + u" \u2014 "_s + wanneer;
}

QString tijdknop(const HoofdSchermModel::Tijdmelding& tijd) {
    if (tijd.soort == HoofdSchermModel::Tijdmelding::Soort::dag)
        return u"Naar vandaag"_s;
    return u"Naar "_s + tijd.huidig.label();
}

QString tijdsymbool(const HoofdSchermModel::Tijdmelding& tijd, const QDateTime& nu) {
    return vooruit(tijd, nu) ? vooruitSymbool : terugSymbool;
}

QString volgendJaarHulp(const Schooljaar& huidig, const QString& wat) {
    // With a startJaar of 2025 the tip names the year that starts in 2026.
    return u"Toon "_s + wat + u" van "_s + Schooljaar{huidig.startJaar + 1}.label();
}

} // namespace Meldingwoorden
