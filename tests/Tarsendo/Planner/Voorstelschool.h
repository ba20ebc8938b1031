// A small school for the proposal step of the planner.
#pragma once

#include "../../Kern/Opstelling.h"

#include "Kern/Administratie/Administratie.h"

// Academy A1 ("Noord", shown as "NO") in the loaded school year 2025, with two days of two hours: Monday
// M1 14:00 and M2 14:50, Tuesday D1 16:00 and D2 16:50; D2 has one place, the others two. Academy A2
// has one hour of its own, B1. The pupils of A1, by name:
// - e1 Ann Aerts, 1.1, can come on M1, preferred;
// - e2 Bram Bos, 2.1, can come on M2, preferred, and D1;
// - e3 Cas Claes, 3.2, can come on D1, preferred;
// - e4 Dirk Dams, 4.1, can come on D2, and was moved to M2 by the teacher (pinned);
// - e5 Eva Engels, 2.2, no lesson moments, in D2 already (which is full with her);
// - e6 Fien Fox, no study year, no lesson moments, no hour;
// - e7 Gus Goossens, 3.1, in D1 already, can come on M2, preferred.
// Every pupil fits: a run places e1 in M1, e2 in M2 beside e4, and e3 in D1 beside e7.
struct Voorstelschool {
    Opstelling o;
    Administratie& a;

    Voorstelschool() : a(o.maak()) {
        a.zetSchooljaar(Schooljaar{2025});
        Academie noord = academie(u"A1"_s, u"Noord"_s);
        a.zetAcademies({noord, academie(u"A2"_s, u"Zuid"_s)});
        Lesuur d2 = lesuur(u"D2"_s, u"A1"_s, 2025, Weekdag::dinsdag, 1010);
        d2.maxLeerlingen = 1;
        const auto twee = [](Lesuur uur) {
            uur.maxLeerlingen = 2;
            return uur;
        };
        a.zetLesuren({twee(lesuur(u"M2"_s, u"A1"_s, 2025, Weekdag::maandag, 890)), d2,
                      twee(lesuur(u"M1"_s, u"A1"_s, 2025, Weekdag::maandag, 840)),
                      twee(lesuur(u"D1"_s, u"A1"_s, 2025, Weekdag::dinsdag, 960)),
                      lesuur(u"B1"_s, u"A2"_s, 2025, Weekdag::woensdag, 840)});
        a.zetLeerlingen({leerling(u"P1"_s, u"A1"_s, u"Ann"_s, u"Aerts"_s),
                         leerling(u"P2"_s, u"A1"_s, u"Bram"_s, u"Bos"_s),
                         leerling(u"P3"_s, u"A1"_s, u"Cas"_s, u"Claes"_s),
                         leerling(u"P4"_s, u"A1"_s, u"Dirk"_s, u"Dams"_s),
                         leerling(u"P5"_s, u"A1"_s, u"Eva"_s, u"Engels"_s),
                         leerling(u"P6"_s, u"A1"_s, u"Fien"_s, u"Fox"_s),
                         leerling(u"P7"_s, u"A1"_s, u"Gus"_s, u"Goossens"_s),
                         leerling(u"P8"_s, u"A1"_s, u"Hanne"_s, u"Hermans"_s),
                         leerling(u"P9"_s, u"A1"_s, u"Ivo"_s, u"Imans"_s)});
        // Stored out of name order, so that the board's order shows.
        a.zetInschrijvingen({
            metGraad(plaatsing(u"e7"_s, u"P7"_s, {u"M2"_s}, {u"D1"_s}), 3, 1, {u"M2"_s}),
            metGraad(plaatsing(u"e1"_s, u"P1"_s, {u"M1"_s}), 1, 1, {u"M1"_s}),
            metGraad(plaatsing(u"e2"_s, u"P2"_s, {u"M2"_s, u"D1"_s}), 2, 1, {u"M2"_s}),
            metGraad(plaatsing(u"e3"_s, u"P3"_s, {u"D1"_s}), 3, 2, {u"D1"_s}),
            metGraad(plaatsing(u"e4"_s, u"P4"_s, {u"D2"_s}, {}, Lesuurvoorstel{u"M2"_s, true}), 4, 1),
            metGraad(plaatsing(u"e5"_s, u"P5"_s, {}, {u"D2"_s}), 2, 2),
            plaatsing(u"e6"_s, u"P6"_s),
        });
        a.zetGekozenAcademie(u"A1"_s);
        a.zetGeladen(true);
    }

    // Hanne (e8) and Ivo (e9), 3.3, who can come only on the full D2: no run places them.
    void voegVolleToe(int aantal) {
        const QStringList wie{u"P8"_s, u"P9"_s};
        a.wijzigInschrijvingen([&](QList<Inschrijving>& lijst) {
            for (int i = 0; i < aantal; ++i)
                lijst.append(
                    metGraad(plaatsing(u"e"_s + QString::number(8 + i), wie.at(i), {u"D2"_s}), 3, 3));
        });
    }

    Inschrijving in(const QString& id) const { return a.inschrijvingMetId(id).value(); }
    std::optional<Lesuurvoorstel> voorstel(const QString& id) const { return in(id).voorstel; }
    Lesuur uur(const QString& id) const { return a.lesuurMetId(id).value(); }
    // The enrolments written since the log was last cleared, in order.
    QStringList bewaard() const {
        QStringList uit;
        for (const QString& actie : o.schrijfacties())
            if (actie.startsWith(u"bewaarInschrijving "_s))
                uit.append(actie.mid(19));
        return uit;
    }
    void vergeet() { o.g->log.clear(); }

    // The study year, and which of the chosen hours are preferred.
    static Inschrijving metGraad(Inschrijving i, qint64 graad, qint64 jaar,
                                 const QStringList& voorkeur = {}) {
        i.leerjaar = Leerjaar{graad, jaar};
        for (Lesmomentkeuze& keuze : i.lesmomenten)
            keuze.voorkeur = voorkeur.contains(keuze.lesuurId);
        return i;
    }
};
