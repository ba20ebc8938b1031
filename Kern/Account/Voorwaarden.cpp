/*
 * Compares an accepted version of the terms with the current one and builds the page addresses
 * from the product site's address, each once, on first use.
 */
#include "Kern/Account/Voorwaarden.h"

#include "Kern/Basis/Productsite.h"

using namespace Qt::StringLiterals;

QString Voorwaarden::versie() {
    return u"2026-10-24"_s;
}

bool Voorwaarden::isAanvaard(const std::optional<QString>& opgeslagenVersie) {
    // An empty text needs no test here: it sorts before the current version and fails the
    // comparison below.
    if (!opgeslagenVersie)
        return false;
    // QString compares by UTF-16 code units; for the ASCII dates stored here that is scalar order.
    return QString::compare(*opgeslagenVersie, versie(), Qt::CaseSensitive) >= 0;
}

QString Voorwaarden::voorwaardenadres() {
    static const QString adres = Productsite::adres() + u"/voorwaarden"_s;
    return adres;
}

QString Voorwaarden::verwerkersovereenkomstadres() {
    static const QString adres = Productsite::adres() + u"/verwerkersovereenkomst"_s;
    return adres;
}

QString Voorwaarden::privacyadres() {
    static const QString adres = Productsite::adres() + u"/privacy"_s;
    return adres;
}
