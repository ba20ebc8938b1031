// A store with one week of lesson hours to drop pupils on.
#pragma once

#include "../../Kern/Opstelling.h"

// Academy A (Wilgenveld) lists Koor as a group subject; B is Beukendaal; X is not in the store.
// Ann Peeters has Piano on Tuesday 14:00; Mia Maes has Piano and Viool, both without an hour; Gert
// Goossens has only Koor; Nora Nys has no enrolment this year; a pupil without a name has a subject
// without a name on Thursday 14:00; Rik Roels is at Beukendaal.
struct Roosteropstelling {
    Opstelling o;
    Administratie& a = o.maak();

    static Lesuur uur(const QString& id, Weekdag dag, qint64 begin, qint64 plaatsen = 4,
                      const QString& academieId = u"A"_s, qint64 jaar = 2025) {
        Lesuur u = lesuur(id, academieId, jaar, dag, begin);
        u.maxLeerlingen = plaatsen;
        return u;
    }
    static Lesuur groepsuur(const QString& id, const QString& vak, Weekdag dag) {
        Lesuur u = uur(id, dag, 840);
        u.vak = vak;
        return u;
    }
    static Inschrijving inUren(Inschrijving i, const QStringList& uren) {
        i.lesuurIds = uren;
        return i;
    }

    Roosteropstelling() {
        Academie school = academie(u"A"_s, u"Wilgenveld"_s);
        school.instrumenten = {{u"Koor"_s, Academie::Instrument::groepsvakken},
                               {u"Orkest"_s, Academie::Instrument::groepsvakken}};
        a.zetAcademies({school, academie(u"B"_s, u"Beukendaal"_s)});
        a.zetLeerlingen(
            {leerling(u"P"_s, u"A"_s, u"Ann"_s, u"Peeters"_s), leerling(u"M"_s, u"A"_s, u"Mia"_s, u"Maes"_s),
             leerling(u"G"_s, u"A"_s, u"Gert"_s, u"Goossens"_s),
             leerling(u"N"_s, u"A"_s, u"Nora"_s, u"Nys"_s), leerling(u"Z"_s, u"A"_s, u""_s, u""_s),
             leerling(u"R"_s, u"B"_s, u"Rik"_s, u"Roels"_s)});
        a.zetLesuren({uur(u"ma"_s, Weekdag::maandag, 840), uur(u"ma-2"_s, Weekdag::maandag, 1000),
                      uur(u"di"_s, Weekdag::dinsdag, 840), uur(u"di-laat"_s, Weekdag::dinsdag, 1000),
                      uur(u"wo"_s, Weekdag::woensdag, 840, 0), uur(u"do"_s, Weekdag::donderdag, 840),
                      uur(u"do-laat"_s, Weekdag::donderdag, 1000),
                      uur(u"vorig"_s, Weekdag::vrijdag, 840, 4, u"A"_s, 2024),
                      uur(u"van-X"_s, Weekdag::vrijdag, 1000, 4, u"X"_s),
                      groepsuur(u"koor"_s, u"Koor"_s, Weekdag::zaterdag),
                      groepsuur(u"orkest"_s, u"Orkest"_s, Weekdag::zondag)});
        a.zetInschrijvingen(
            {inUren(inschrijving(u"I"_s, u"P"_s, 2025, u"Piano"_s), {u"di"_s}),
             inschrijving(u"M1"_s, u"M"_s, 2025, u"Piano"_s), inschrijving(u"M2"_s, u"M"_s, 2025, u"Viool"_s),
             inschrijving(u"K"_s, u"G"_s, 2025, u"Koor"_s), inschrijving(u"N0"_s, u"N"_s, 2024),
             inUren(inschrijving(u"Z1"_s, u"Z"_s, 2025, u""_s), {u"do"_s}),
             inschrijving(u"R1"_s, u"R"_s, 2025, u"Piano"_s)});
    }
};
