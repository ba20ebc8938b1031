/*
 * Sets up a small school for the tests of year plan templates and gives them short ways to read
 * and change it. The constructor puts the file store in place, has the base make the
 * administration and then fills that with records. Tests afterwards read through a, and change a
 * plan or template by editing a copy and setting it again, so a change reaches open models and
 * sheets by the administration's own setters. The store stays within reach to hold transfers or
 * inspect files.
 */
#pragma once

#include "../../Kern/Opstelling.h"
#include "../Bijlagen/Sluisopslag.h"

#include "Kern/Jaarplannen/Jaarplansjabloon.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

// The id follows from the text, so "Toonladders" gives "p-Toonladders" in a template and a plan
// alike; within one list, texts should differ to keep ids unique.
inline Jaarplanpunt sjabloonpunt(const QString& tekst, QStringList doelen = {},
                                 std::optional<QString> werkId = std::nullopt) {
    Jaarplanpunt p;
    p.id = u"p-"_s + tekst;
    p.tekst = tekst;
    p.doelen = std::move(doelen);
    p.werkId = std::move(werkId);
    return p;
}

// Teacher L1 with Ann Peeters learning trumpet in 2.3 (enrolment "I", year 2025), a group hour "G" with
// her in it, the works W1 and W2, and three own templates: "Trompet 2.3" (S1: two items, W1 with a goal
// link, one attachment whose file is stored), "Trompet" (S2, subject only) and "Piano 1.1" (S3).
struct Sjabloonopstelling : Opstelling {
    std::shared_ptr<Sluisopslag> opslag = std::make_shared<Sluisopslag>(g); // `traag` holds transfers
    // Not owned: it points at the administration that maak returns by reference.
    Administratie* a = nullptr;

    Sjabloonopstelling() {
        // Comes before maak, so that the administration is made with this store in place.
        bestanden = opslag;
        a = &maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        a->zetAcademies({academie(u"A"_s)});
        a->zetLeerlingen({leerling(u"P"_s, u"A"_s)});
        Inschrijving i = inschrijving(u"I"_s, u"P"_s, 2025, u"Trompet"_s);
        i.leerjaar = Leerjaar{2, 3};
        a->zetInschrijvingen({i});
        a->zetWerken({record<Werk>([](Werk& r) {
                          r.id = u"W1"_s;
                          r.titel = u"Etude"_s;
                      }),
                      record<Werk>([](Werk& r) {
                          r.id = u"W2"_s;
                          r.titel = u"Rondo"_s;
                      })});

        Jaarplansjabloon s1;
        s1.id = u"S1"_s;
        s1.naam = u"Trompet 2.3"_s;
        s1.vak = u"Trompet"_s;
        s1.leerjaar = Leerjaar{2, 3};
        s1.punten = {sjabloonpunt(u"Toonladders"_s, {u"d1"_s}), sjabloonpunt(u"Ademhaling"_s)};
        s1.werken = {u"W1"_s};
        s1.werkdoelen = {{u"W1"_s, {u"d2"_s}}};
        s1.bijlagen = {bijlage(u"b1"_s, u"Uitleg.pdf"_s)};
        // The path is built from teacher, template and attachment id. Without this entry b1 would
        // have no file and its copy would fail.
        opslag->bestanden.insert(u"leerkrachten/L1/jaarplannen/sjabloon-S1/b1.pdf"_s, "pdf");
        Jaarplansjabloon s2;
        s2.id = u"S2"_s;
        s2.naam = u"Trompet"_s;
        // Lower case on purpose of matching: S2 must fit an enrolment for "Trompet" all the same.
        s2.vak = u"trompet"_s;
        s2.punten = {sjabloonpunt(u"Samenspel"_s)};
        Jaarplansjabloon s3;
        s3.id = u"S3"_s;
        s3.naam = u"Piano 1.1"_s;
        s3.vak = u"Piano"_s;
        // No grade is set, 1.1 is only in the name; the subject alone keeps S3 from fitting
        // trumpet.
        s3.punten = {sjabloonpunt(u"Akkoorden"_s)};
        a->zetJaarplansjablonen({s1, s2, s3});
    }

    static Les::Bijlage bijlage(const QString& id, const QString& naam) {
        Les::Bijlage b;
        b.id = id;
        b.naam = naam;
        b.soort = u"application/pdf"_s;
        return b;
    }

    // Returns a copy, so a test can compare the plan before and after an action.
    Jaarplan plan() const { return a->inschrijvingMetId(u"I"_s)->jaarplan; }
    void zetPlan(const Jaarplan& plan) {
        Inschrijving i = *a->inschrijvingMetId(u"I"_s);
        i.jaarplan = plan;
        a->zetInschrijvingen({i});
    }
    // An unknown id changes nothing, though the list is still set again. The change may also alter
    // the id itself.
    void wijzigSjabloon(const QString& id, const std::function<void(Jaarplansjabloon&)>& wijziging) {
        QList<Jaarplansjabloon> lijst = a->jaarplansjablonen();
        for (Jaarplansjabloon& s : lijst)
            if (s.id == id)
                wijziging(s);
        a->zetJaarplansjablonen(lijst);
    }
};
