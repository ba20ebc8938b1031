// Two academies with pupils whose families share portal addresses, on a store whose mail service is
// the tests' recording fake.
#pragma once

#include "../../Kern/Deelwinkel.h"
#include "../../Kern/Nepdeeldienst.h"

using Portaalwinkel = Deelwinkel<Nepdeeldienst>;

inline const QDateTime portaalEerder = dagInBrussel(2025, 10, 1);
inline const QDateTime portaalLater = dagInBrussel(2025, 10, 8);

inline Contactgegeven portaalcontact(const QString& id, const QString& waarde,
                                     std::optional<QDateTime> uitgenodigd = std::nullopt,
                                     bool portaal = true) {
    Contactgegeven c = contactgegeven(id, Contactgegeven::Soort::email, waarde, portaal);
    c.portaalUitgenodigd = uitgenodigd;
    return c;
}

// Noord (N): Ann {gezin@x.be invited earlier, ann@x.be} and Bo {gezin@x.be invited later, a phone}.
// Zuid (Z): Cas {cas@x.be invited} and a pupil without a name {gezin@x.be}. Never listed: X archived,
// V of an academy the store does not know.
inline void vulPortaalwinkel(Administratie& a) {
    a.zetAcademies({academie(u"N"_s, u"Noord"_s), academie(u"Z"_s, u"Zuid"_s)});
    Leerling ann = leerling(u"ANN"_s, u"N"_s, u"Ann"_s, u"Aerts"_s);
    ann.contact = {portaalcontact(u"A1"_s, u"Gezin@X.be "_s, portaalEerder),
                   portaalcontact(u"A2"_s, u"ann@x.be"_s)};
    Leerling bo = leerling(u"BO"_s, u"N"_s, u"Bo"_s, u"Boon"_s);
    bo.contact = {portaalcontact(u"B1"_s, u"gezin@x.be"_s, portaalLater),
                  contactgegeven(u"B2"_s, Contactgegeven::Soort::telefoon, u"0499"_s, true)};
    Leerling cas = leerling(u"CAS"_s, u"Z"_s, u"Cas"_s, u"Claes"_s);
    cas.contact = {portaalcontact(u"C1"_s, u"cas@x.be"_s, portaalEerder)};
    Leerling naamloos = leerling(u"NL"_s, u"Z"_s, QString(), QString());
    naamloos.contact = {portaalcontact(u"N1"_s, u"gezin@x.be"_s)};
    Leerling x = leerling(u"X"_s, u"N"_s, u"Xavier"_s);
    x.actief = false;
    x.contact = {portaalcontact(u"X1"_s, u"x@x.be"_s)};
    Leerling v = leerling(u"V"_s, u"weg"_s, u"Vera"_s);
    v.contact = {portaalcontact(u"V1"_s, u"v@x.be"_s)};
    a.zetLeerlingen({ann, bo, cas, naamloos, x, v});
}
