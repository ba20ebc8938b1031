/*
 * Maps the device kinds to stored keys and display names; reading a key back walks `alle`, so a
 * kind left out there would never be recognised.
 */
#include "Kern/Account/Omgeving.h"

using namespace Qt::StringLiterals;

QList<Omgeving> Omgevingen::alle() {
    return {Omgeving::ipad, Omgeving::mac};
}

QString Omgevingen::ruweWaarde(Omgeving omgeving) {
    return omgeving == Omgeving::ipad ? u"ipad"_s : u"mac"_s;
}

std::optional<Omgeving> Omgevingen::uitRuweWaarde(const QString& tekst) {
    for (Omgeving omgeving : alle()) {
        if (tekst == ruweWaarde(omgeving))
            return omgeving;
    }
    return std::nullopt;
}

QString Omgevingen::naam(Omgeving omgeving) {
    return omgeving == Omgeving::ipad ? u"iPad"_s : u"Mac"_s;
}
