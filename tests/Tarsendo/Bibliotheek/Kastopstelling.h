// A library of three own works and three of a colleague's (one of them a duplicate of an own work),
// with pupils, enrolments, a group hour and repertoire items around them, and the screen's model.
#pragma once

#include "../../Kern/Opstelling.h"

#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"

using namespace Qt::StringLiterals;

// Builds library records as plain values and feeds them to one store, over which the screen's
// model then runs. The helpers fill in little more than the fields passed; everything else keeps
// its default. Ids tie the records together: an item names a work and an enrolment, an enrolment a
// pupil, a pupil an academy. The constructor creates the model last, so it starts on a filled
// library, and a test can still change the store afterwards through the same reference.
inline Werk kastwerk(const QString& id, const QString& titel, const QString& componist) {
    Werk w;
    w.id = id;
    w.titel = titel;
    w.componist = componist;
    return w;
}

// The path is a fixed folder plus the id, so F1 gives "leerkrachten/U2/werken/F1". Own works get
// that same folder, so the path does not tell whose file it is.
inline Werk::Bestand kastbestand(const QString& id, const QString& naam, Werk::Bestand::Soort soort) {
    Werk::Bestand b;
    b.id = id;
    b.naam = naam;
    b.soort = soort;
    b.opslagPad = u"leerkrachten/U2/werken/"_s + id;
    return b;
}

// The default year equals the school year the fixture selects; an enrolment that must fall outside
// it passes its own, as I7 does with 2024.
inline Inschrijving kastinschrijving(const QString& id, const QString& leerlingId, const QString& instrument,
                                     qint64 jaar = 2025) {
    Inschrijving i;
    i.id = id;
    i.leerlingId = leerlingId;
    i.instrument = instrument;
    i.schooljaar = Schooljaar{jaar};
    return i;
}

inline Leerling kastleerling(const QString& id, const QString& voornaam, const QString& familienaam,
                             bool actief = true) {
    Leerling l;
    l.id = id;
    l.academieId = u"A1"_s;
    l.voornaam = voornaam;
    l.familienaam = familienaam;
    l.actief = actief;
    return l;
}

// The year is fixed at 2025 and not taken from the enrolment, so an item on I7 would carry another
// year than I7 itself.
inline RepertoireItem kastitem(const QString& id, const QString& werkId, const QString& inschrijvingId) {
    RepertoireItem r;
    r.id = id;
    r.werkId = werkId;
    r.inschrijvingId = inschrijvingId;
    r.schooljaar = Schooljaar{2025};
    return r;
}

struct Kastopstelling : Opstelling {
    Administratie& a = maak();
    std::unique_ptr<Bibliotheekmodel> m;

    Kastopstelling() {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s)});
        Werk sonate = kastwerk(u"E1"_s, u"Sonate"_s, u"Mozart"_s);
        sonate.opsomming = {u"Allegro"_s, u"Adagio"_s};
        sonate.bestanden = {kastbestand(u"F1"_s, u"sonate.pdf"_s, Werk::Bestand::Soort::solo),
                            kastbestand(u"F2"_s, u"sonate.mp3"_s, Werk::Bestand::Soort::opname)};
        Werk etude = kastwerk(u"E2"_s, u"Etude"_s, u"Czerny"_s);
        etude.prive = true;
        Werk menuet = kastwerk(u"E3"_s, u"Menuet"_s, u"Bach"_s);
        menuet.favoriet = true;
        a.zetWerken({sonate, etude, menuet});
        Werk czardas = kastwerk(u"G1"_s, u"Czardas"_s, u"Monti"_s);
        czardas.bestanden = {kastbestand(u"F3"_s, u"czardas.pdf"_s, Werk::Bestand::Soort::solo)};
        Deling d;
        d.id = u"D1"_s;
        d.eigenaarId = u"U2"_s;
        d.eigenaarNaam = u"Bart"_s;
        d.ontvangerId = u"L1"_s;
        // G3 repeats the title and composer of the own E3 under another id, so the pair is a
        // duplicate by content and not by id.
        a.zetGeleend({{u"U2"_s,
                       {czardas, kastwerk(u"G2"_s, u"Meditation"_s, u"Massenet"_s),
                        kastwerk(u"G3"_s, u"Menuet"_s, u"Bach"_s)}}});
        a.zetGedeeldMetMij({d});

        a.zetLeerlingen({kastleerling(u"L1"_s, u"Zoë"_s, u"Peeters"_s),
                         kastleerling(u"L2"_s, u"Bram"_s, u"Claes"_s),
                         kastleerling(u"L3"_s, u"Cas"_s, u"Slaapt"_s, false), kastleerling(u"L4"_s, {}, {}),
                         kastleerling(u"L5"_s, u"Ans"_s, u"Aerts"_s)});
        // Bram (L2) thus has two enrolments this year: I3 on his own and I6, the one tied to a
        // lesson hour.
        Inschrijving groep = kastinschrijving(u"I6"_s, u"L2"_s, u"Groepsmusiceren"_s);
        groep.lesuurIds = {u"H1"_s};
        // The edge cases: L1 has two instruments this year and Piano again in 2024, L3 is
        // inactive, L4 has no name, and L5's I9 has no instrument.
        a.zetInschrijvingen(
            {kastinschrijving(u"I1"_s, u"L1"_s, u"Piano"_s), kastinschrijving(u"I2"_s, u"L1"_s, u"Viool"_s),
             kastinschrijving(u"I3"_s, u"L2"_s, u"Gitaar"_s), kastinschrijving(u"I4"_s, u"L3"_s, u"Piano"_s),
             kastinschrijving(u"I5"_s, u"L4"_s, u"Piano"_s),
             kastinschrijving(u"I7"_s, u"L1"_s, u"Piano"_s, 2024), groep,
             kastinschrijving(u"I8"_s, u"L5"_s, u"Piano"_s), kastinschrijving(u"I9"_s, u"L5"_s, {})});
        Lesuur h1;
        h1.id = u"H1"_s;
        h1.academieId = u"A1"_s;
        h1.schooljaar = Schooljaar{2025};
        h1.vak = u"Groepsmusiceren"_s;
        // The copy keeps the academy and year of H1 but loses its subject, and no enrolment refers
        // to it.
        Lesuur h2 = h1;
        h2.id = u"H2"_s;
        h2.vak.reset();
        a.zetLesuren({h1, h2});
        // E1 is with one pupil twice, through I1 and I2; E3 is with nobody.
        a.zetRepertoire({kastitem(u"R1"_s, u"E1"_s, u"I1"_s), kastitem(u"R2"_s, u"E1"_s, u"I2"_s),
                         kastitem(u"R3"_s, u"E2"_s, u"I3"_s)});
        m = std::make_unique<Bibliotheekmodel>(
            a, true, false, [] {}, &voorkeuren);
    }

    // Bart lends a "Wals" under the id of the own "Menuet" (E3): two rows, one work id.
    void metGelijkeId() {
        // Works on a copy of the whole map, so G1 to G3 stay lent when the map is set again.
        QMap<QString, QList<Werk>> geleend = a.geleend();
        Werk wals = kastwerk(u"E3"_s, u"Wals"_s, u"Chopin"_s);
        wals.bestanden = {kastbestand(u"F4"_s, u"wals.pdf"_s, Werk::Bestand::Soort::solo)};
        geleend[u"U2"_s].append(wals);
        a.zetGeleend(geleend);
    }

    QString melding() const { return a.korteMelding() ? a.korteMelding()->tekst : QString(); }
    bool bezig() const { return a.korteMelding() && a.korteMelding()->bezig; }
};
