#include "Diensten/Wachtrijtekst.h"

#include "Diensten/Bestandswachtrij.h"
#include "Diensten/Postvak.h"
#include "Diensten/Weigeringen.h"

#include <QStringList>

using namespace Qt::StringLiterals;

Wachtrijtekst::Bronnen Wachtrijtekst::Bronnen::gedeeld() {
    return {Verbinding::gedeeld(), Postvak::gedeeld(), Bestandswachtrij::gedeeld(), Weigeringen::gedeeld()};
}

QString Wachtrijtekst::aantallen(qint64 mails, qint64 bestanden) {
    QStringList delen;
    if (mails == 1)
        delen.append(u"1 mail"_s);
    else if (mails > 1)
        delen.append(u"%1 mails"_s.arg(mails));
    if (bestanden == 1)
        delen.append(u"1 bestand"_s);
    else if (bestanden > 1)
        delen.append(u"%1 bestanden"_s.arg(bestanden));
    return delen.join(u" en "_s);
}

QString Wachtrijtekst::tekst(Verbinding::Stand stand, qint64 mails, qint64 bestanden) {
    const QString lijst = aantallen(mails, bestanden);
    const bool een = mails + bestanden == 1;
    switch (stand) {
    case Verbinding::Stand::online:
        return lijst + (een ? u" gaat"_s : u" gaan"_s) + u" nu naar de server\u2026"_s;
    case Verbinding::Stand::offline:
        if (lijst.isEmpty())
            return u"Geen internet. Je werk wordt hier bewaard en gaat door zodra er weer verbinding is."_s;
        return u"Geen internet. Je werk wordt hier bewaard, en "_s + lijst +
               (een ? u" vertrekt"_s : u" vertrekken"_s) + u" zodra er weer verbinding is."_s;
    case Verbinding::Stand::bijwerken:
        break;
    }
    return u"Weer verbonden. Je wijzigingen gaan naar de server\u2026"_s;
}

QString Wachtrijtekst::huidig(const Bronnen& b) {
    const Verbinding::Stand stand = b.verbinding.stand();
    const int mails = b.postvak.wachtend();
    const int bestanden = b.bestanden.wachtend();
    // Without a mail worker waiting mails do not go to any server: say where they are.
    if (b.postvak.zonderServer() && stand == Verbinding::Stand::online && mails > 0) {
        QString zin = aantallen(mails, 0) + (mails == 1 ? u" wacht"_s : u" wachten"_s) +
                      u" in het postvak: "_s + Postvak::zonderServerreden + u'.';
        if (bestanden > 0)
            zin += u' ' + tekst(stand, 0, bestanden);
        return zin;
    }
    return tekst(stand, mails, bestanden);
}

bool Wachtrijtekst::ietsOnderweg(const Bronnen& b) {
    return b.verbinding.stand() != Verbinding::Stand::online || b.postvak.wachtend() >= 1 ||
           b.bestanden.wachtend() > 0;
}

bool Wachtrijtekst::zichtbaar(const Bronnen& b) {
    return ietsOnderweg(b) || !b.postvak.fouten().isEmpty() || !b.bestanden.fouten().isEmpty() ||
           !b.weigeringen.fouten().isEmpty();
}
