// One pupil (L1, Ann Peeters) of academy A1 with enrolment I1 (Piano, 2025) on a store with a
// recording repository; A1 knows children and adults, grades 2 (no directions), 3 (Klassiek, Jazz)
// and 4 (Pop), the subjects Piano, Samenspel (group) and Viool, and one option from 3.1 for children.
#pragma once

#include "../../Kern/Opstelling.h"

struct Kaartopstelling {
    Opstelling o;
    Administratie& a;

    Kaartopstelling() : a(o.maak()) {
        using namespace Qt::StringLiterals;
        a.zetSchooljaar(Schooljaar{2025});
        Academie een = academie(u"A1"_s, u"Wilgenveld"_s);
        een.doelgroepen = {{u"kind"_s, u"Kinderen"_s}, {u"volwassen"_s, u"Volwassenen"_s}};
        een.graden = {
            graad(2, {{2, 1}, {2, 2}}, {{2, 1}}, {}),
            graad(3, {{3, 1}, {3, 2}}, {{3, 1}}, {{u"klassiek"_s, u"Klassiek"_s}, {u"jazz"_s, u"Jazz"_s}}),
            graad(4, {{4, 1}}, {}, {{u"pop"_s, u"Pop"_s}})};
        een.instrumenten = {{u"Viool"_s, u"Strijkers"_s},
                            {u"Samenspel"_s, Academie::Instrument::groepsvakken},
                            {u"Piano"_s, u"Klavier"_s}};
        een.opties = {{u"sol"_s, u"Solfège"_s, {u"kind"_s}, {3, 1}}};
        a.zetAcademies({een, academie(u"A2"_s, u"Beukendaal"_s)});
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s), leerling(u"L2"_s, u"A1"_s, u"Bert"_s, u"Baert"_s)});
        a.zetInschrijvingen({inschrijving(u"I1"_s, u"L1"_s)});
    }

    static Academie::GraadDefinitie graad(qint64 nummer, QList<Leerjaar> kind, QList<Leerjaar> volwassen,
                                          QList<Academie::Richting> richtingen) {
        using namespace Qt::StringLiterals;
        Academie::GraadDefinitie g;
        g.graad = nummer;
        g.leerjaren.insert(u"kind"_s, kind);
        if (!volwassen.isEmpty())
            g.leerjaren.insert(u"volwassen"_s, volwassen);
        g.richtingen = std::move(richtingen);
        return g;
    }

    Inschrijving ik() const { return *a.inschrijvingMetId(QStringLiteral("I1")); }
    void wijzig(const std::function<void(Inschrijving&)>& vul) {
        QList<Inschrijving> alle = a.inschrijvingen();
        for (Inschrijving& i : alle)
            if (i.id == QStringLiteral("I1"))
                vul(i);
        a.zetInschrijvingen(alle);
    }
    void voegLesuurToe(const Lesuur& uur) {
        QList<Lesuur> uren = a.lesuren();
        uren.append(uur);
        a.zetLesuren(uren);
    }
    // A weekly hour of A1 in 2025 with room for four.
    static Lesuur uur(const QString& id, Weekdag dag, qint64 begin = 840, qint64 jaar = 2025,
                      const QString& academieId = QStringLiteral("A1")) {
        Lesuur u = lesuur(id, academieId, jaar, dag, begin);
        u.maxLeerlingen = 4;
        return u;
    }
};
