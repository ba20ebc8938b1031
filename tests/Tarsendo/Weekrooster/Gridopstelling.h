// A store with a week of lesson hours at academies with zero, one and two branches, for the grid.
#pragma once

#include "../../Kern/Opstelling.h"

#include "Tarsendo/Weekrooster/WeekroosterModel.h"

// A (Wilgenveld) has the branches Noord (a2) and Centrum (a1), stored in that order, and the group
// subject Koor; B (Beukendaal) has one branch Dorp (b1) and no group subject; C has no branch.
// Shown this year: ma0 (A, Noord, Monday 10:00), ma1 and ma1b (A Centrum and B, both Monday
// 14:00, in that store order), di (A without branch, Tuesday 15:00) and koor (A Centrum, Friday 17:00).
// Never shown: oud (last year) and los (one-off). Ann and Mia are in ma1, Gert in ma0.
struct Gridopstelling {
    Opstelling o;
    Administratie& a = o.maak();
    Kalender kalender = belgischeKalender();
    WeekroosterModel scherm{a, o.klok, kalender};

    static Academie::Vestiging vestiging(const QString& id, const QString& naam) {
        Academie::Vestiging v;
        v.id = id;
        v.naam = naam;
        return v;
    }
    static Lesuur uur(const QString& id, const QString& academieId, Weekdag dag, qint64 begin,
                      std::optional<QString> plaats, qint64 jaar = 2025) {
        Lesuur u = lesuur(id, academieId, jaar, dag, begin);
        u.vestiging = std::move(plaats);
        return u;
    }
    static Inschrijving in(const QString& id, const QString& leerlingId, const QStringList& uren) {
        Inschrijving i = inschrijving(id, leerlingId);
        i.lesuurIds = uren;
        return i;
    }

    Gridopstelling() {
        Academie wilgenveld = academie(u"A"_s, u"Wilgenveld"_s);
        wilgenveld.vestigingen = QList{vestiging(u"a2"_s, u"Noord"_s), vestiging(u"a1"_s, u"Centrum"_s)};
        wilgenveld.instrumenten = {{u"Piano"_s, u"Klavier"_s},
                                   {u"Koor"_s, Academie::Instrument::groepsvakken}};
        Academie beukendaal = academie(u"B"_s, u"Beukendaal"_s);
        beukendaal.vestigingen = QList{vestiging(u"b1"_s, u"Dorp"_s)};
        a.zetAcademies({wilgenveld, beukendaal, academie(u"C"_s, u"Cederhof"_s)});
        Lesuur koor = uur(u"koor"_s, u"A"_s, Weekdag::vrijdag, 1020, u"a1"_s);
        koor.vak = u"Koor"_s;
        Lesuur los = uur(u"los"_s, u"A"_s, Weekdag::donderdag, 600, u"a1"_s);
        los.eenmaligOp = dagInBrussel(2025, 10, 16);
        a.zetLesuren({uur(u"ma1"_s, u"A"_s, Weekdag::maandag, 840, u"a1"_s),
                      uur(u"ma0"_s, u"A"_s, Weekdag::maandag, 600, u"a2"_s),
                      uur(u"ma1b"_s, u"B"_s, Weekdag::maandag, 840, u"b1"_s),
                      uur(u"di"_s, u"A"_s, Weekdag::dinsdag, 900, std::nullopt),
                      uur(u"oud"_s, u"A"_s, Weekdag::woensdag, 600, u"a1"_s, 2024), los, koor});
        a.zetLeerlingen({leerling(u"P"_s, u"A"_s, u"Ann"_s, u"Peeters"_s),
                         leerling(u"M"_s, u"A"_s, u"Mia"_s, u"Maes"_s),
                         leerling(u"G"_s, u"A"_s, u"Gert"_s, u"Goossens"_s)});
        a.zetInschrijvingen({in(u"IP"_s, u"P"_s, {u"ma1"_s}), in(u"IM"_s, u"M"_s, {u"ma1"_s}),
                             in(u"IG"_s, u"G"_s, {u"ma0"_s})});
    }
};
