/*
 * Converts the two switches to and from a CBOR map, tolerating bad values.
 */
#include "Kern/Ouderportaal/Ouderportaalinstelling.h"

using namespace Qt::StringLiterals;

QCborMap Ouderportaalinstelling::naarDocument() const {
    return QCborMap{
        {u"aan"_s, true}, {u"berichtPerMail"_s, berichtPerMail}, {u"partiturenDelen"_s, partiturenDelen}};
}

Ouderportaalinstelling Ouderportaalinstelling::lees(const Documentlezer& lezer) {
    const QCborValue perMail = lezer.waarde(u"berichtPerMail"_s);
    const QCborValue delen = lezer.waarde(u"partiturenDelen"_s);
    // Mail stays on unless false is stored; sharing needs a stored true.
    return Ouderportaalinstelling{perMail.isBool() ? perMail.toBool() : true,
                                  delen.isBool() && delen.toBool()};
}
