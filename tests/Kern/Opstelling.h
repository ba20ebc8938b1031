// A store on a recording repository, a fixed clock and in-memory preferences, with small records.
#pragma once

#include "Nepbewaarplaats.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/GeenBestandsopslag.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Jaarplannen/Doelenbron.h"

#include <QCoro/QCoroTask>

#include <memory>

// 15 October 2025, 12:00 in Brussels: the running school year is 2025.
inline QDateTime dagInBrussel(int jaar, int maand, int dag, int uur = 12) {
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, 0), QTimeZone("Europe/Brussels"));
}

// The sample school in its year 2026–2027: academies, lesson hours, pupils and their enrolments.
inline void zetVoorbeeld(Administratie& a) {
    a.zetSchooljaar(Schooljaar{2026});
    a.zetAcademies(Voorbeeld::academies());
    a.zetLesuren(Voorbeeld::lesuren());
    a.zetLeerlingen(Voorbeeld::leerlingen());
    a.zetInschrijvingen(Voorbeeld::inschrijvingen());
}

struct Opstelling {
    std::shared_ptr<Nepgegevens> g = std::make_shared<Nepgegevens>();
    std::shared_ptr<Nepgegevens> cache; // set before `maak` for a repository with a cache twin
    VasteKlok klok{dagInBrussel(2025, 10, 15)};
    Geheugenvoorkeuren voorkeuren;
    Doelenbron doelen;
    std::shared_ptr<Bestandsopslag> bestanden = std::make_shared<GeenBestandsopslag>();
    std::unique_ptr<Administratie> store;

    Administratie& maak(std::optional<Leerkracht> gebruiker = std::nullopt) {
        store = std::make_unique<Administratie>(std::make_shared<Nepbewaarplaats>(g, cache),
                                                std::move(gebruiker), bestanden, &doelen, klok, voorkeuren);
        return *store;
    }
    // A store of its own on a repository the test made (usually a subclass of Nepbewaarplaats on `g`).
    std::unique_ptr<Administratie> maakOp(std::shared_ptr<Bewaarplaats> bewaarplaats,
                                          std::optional<Leerkracht> gebruiker = std::nullopt) {
        return std::make_unique<Administratie>(std::move(bewaarplaats), std::move(gebruiker),
                                               std::make_shared<GeenBestandsopslag>(), &doelen, klok,
                                               voorkeuren);
    }

    // The writes the repository received, in order.
    QStringList schrijfacties() const {
        QStringList acties;
        for (const QString& regel : std::as_const(g->log))
            if (regel.startsWith(u"bewaar"_s) || regel.startsWith(u"verwijder"_s) ||
                regel.startsWith(u"wis"_s))
                acties.append(regel);
        return acties;
    }
};

// A record with a few of its fields set.
template <typename T, typename F>
T record(F&& vul) {
    T r;
    vul(r);
    return r;
}

// The ids of a list of records, in order.
inline QStringList ids(const auto& lijst) {
    QStringList uit;
    for (const auto& r : lijst)
        uit.append(r.id);
    return uit;
}

inline Academie academie(const QString& id, const QString& naam = u"Academie"_s) {
    Academie a;
    a.id = id;
    a.naam = naam;
    return a;
}

// Academy A1 with grades 3 and 4 for children ("kind"): 3.1–3.3 and 4.1.
inline Academie academieMetGraden() {
    Academie a = academie(u"A1"_s);
    Academie::GraadDefinitie derde;
    derde.graad = 3;
    derde.leerjaren.insert(u"kind"_s, {{3, 1}, {3, 2}, {3, 3}});
    Academie::GraadDefinitie vierde;
    vierde.graad = 4;
    vierde.leerjaren.insert(u"kind"_s, {{4, 1}});
    a.graden = {derde, vierde};
    return a;
}

inline Leerling leerling(const QString& id, const QString& academieId, const QString& voornaam = u"Ann"_s,
                         const QString& familienaam = u"Peeters"_s) {
    Leerling l;
    l.id = id;
    l.academieId = academieId;
    l.voornaam = voornaam;
    l.familienaam = familienaam;
    return l;
}

inline Contactgegeven contactgegeven(const QString& id, Contactgegeven::Soort soort, const QString& waarde,
                                     bool portaal = false, const QString& label = {}) {
    Contactgegeven c;
    c.id = id;
    c.soort = soort;
    c.waarde = waarde;
    c.label = label;
    c.portaal = portaal;
    return c;
}

inline Inschrijving inschrijving(const QString& id, const QString& leerlingId, qint64 jaar = 2025,
                                 const QString& instrument = u"Piano"_s) {
    Inschrijving i;
    i.id = id;
    i.leerlingId = leerlingId;
    i.schooljaar = Schooljaar{jaar};
    i.instrument = instrument;
    return i;
}

inline Lesuur lesuur(const QString& id, const QString& academieId, qint64 jaar = 2025,
                     Weekdag weekdag = Weekdag::maandag, qint64 begin = 840) {
    Lesuur u;
    u.id = id;
    u.academieId = academieId;
    u.schooljaar = Schooljaar{jaar};
    u.weekdag = weekdag;
    u.beginMinuut = begin;
    u.duurMinuten = 50;
    return u;
}

// A pupil's mark on an hour, without the hour's day and times.
inline Lesmomentkeuze lesmomentkeuze(const QString& lesuurId, bool voorkeur = false) {
    Lesmomentkeuze k;
    k.lesuurId = lesuurId;
    k.voorkeur = voorkeur;
    return k;
}

// An enrolment of pupil `leerlingId` with its marked hours, its hours and its proposal.
inline Inschrijving plaatsing(const QString& id, const QString& leerlingId, QStringList momenten = {},
                              QStringList uren = {}, std::optional<Lesuurvoorstel> voorstel = std::nullopt,
                              qint64 jaar = 2025) {
    Inschrijving i = inschrijving(id, leerlingId, jaar);
    for (const QString& m : momenten)
        i.lesmomenten.append(lesmomentkeuze(m));
    i.lesuurIds = std::move(uren);
    i.voorstel = std::move(voorstel);
    return i;
}

inline Les les(const QString& id, const QString& inschrijvingId, qint64 jaar = 2025) {
    Les l;
    l.id = id;
    l.inschrijvingId = inschrijvingId;
    l.schooljaar = Schooljaar{jaar};
    l.datum = dagInBrussel(2025, 10, 13, 0);
    l.lesinhoud = u"Toonladders"_s;
    return l;
}

inline RepertoireItem repertoireItem(const QString& id, const QString& inschrijvingId, qint64 jaar = 2025) {
    RepertoireItem r;
    r.id = id;
    r.inschrijvingId = inschrijvingId;
    r.schooljaar = Schooljaar{jaar};
    r.werkId = u"W"_s;
    return r;
}
