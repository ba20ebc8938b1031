/*
 * Builds the sample data from one table of pupil rows plus a few fixed hours and branches. `paren`
 * turns each row into a pupil and an enrolment; `leerlingen` and `inschrijvingen` each take one
 * half, so entry n of one list belongs to entry n of the other. The parts refer to each other by
 * id only: a row names an academy and an hour that `academies` and `lesuren` must supply. The
 * academies are made again at each call, while the other lists are built once.
 */
#include "Kern/Academies/Voorbeeld.h"

#include "Kern/Academies/Seed.h"
#include "Kern/Basis/Kernbundel.h"
#include "Kern/Basis/Uuid.h"

using namespace Qt::StringLiterals;

// Time zone and locale are fixed, so the sample dates do not shift with the settings of the
// machine.
Kalender Voorbeeld::kalender() {
    return Kalender(QTimeZone::utc(), QLocale(QLocale::Dutch, QLocale::Belgium));
}

const QList<Voorbeeld::Rij>& Voorbeeld::rijen() {
    // Empty braces leave an optional unset: rows in 2.x have neither direction nor option, those
    // in 3.x an option only, those in 4.1 both. Surnames must stay distinct, since ids are made
    // from them. The three hours get four, three and two pupils, so the first is exactly at its
    // maximum of four.
    static const QList<Rij> tabel = {
        {u"Jana"_s,
         u"Torrelle"_s,
         u"Trompet"_s,
         u"2.2"_s,
         u"jongere"_s,
         {},
         {},
         eersteAcademieId,
         u"voorbeeld-uur-1"_s},
        {u"Wout"_s,
         u"Ramaekers"_s,
         u"Trompet"_s,
         u"3.1"_s,
         u"jongere"_s,
         {},
         u"podium"_s,
         eersteAcademieId,
         u"voorbeeld-uur-1"_s},
        {u"Lode"_s,
         u"Bugelmans"_s,
         u"Bugel"_s,
         u"3.2"_s,
         u"jongere"_s,
         {},
         u"podium-plus"_s,
         eersteAcademieId,
         u"voorbeeld-uur-1"_s},
        {u"Fien"_s,
         u"De Brake"_s,
         u"Trompet"_s,
         u"2.2"_s,
         u"jongere"_s,
         {},
         {},
         eersteAcademieId,
         u"voorbeeld-uur-1"_s},
        {u"Nora"_s,
         u"Vlietinck"_s,
         u"Bugel"_s,
         u"3.3"_s,
         u"jongere"_s,
         {},
         u"jongtalent"_s,
         eersteAcademieId,
         u"voorbeeld-uur-2"_s},
        {u"Tibo"_s, u"Marrecourt"_s, u"Trompet"_s, u"4.1"_s, u"jongere"_s, u"vertolkend"_s, u"podium-plus"_s,
         eersteAcademieId, u"voorbeeld-uur-2"_s},
        {u"Griet"_s, u"Ostyn"_s, u"Hoorn"_s, u"4.1"_s, u"volwassene"_s, u"creerend"_s, u"liefhebber"_s,
         eersteAcademieId, u"voorbeeld-uur-2"_s},
        {u"Senne"_s,
         u"Lievrouw"_s,
         u"Trombone"_s,
         u"2.1"_s,
         u"jongere"_s,
         {},
         {},
         tweedeAcademieId,
         u"voorbeeld-uur-3"_s},
        {u"Jef"_s,
         u"Roelstraete"_s,
         u"Tuba"_s,
         u"3.1"_s,
         u"volwassene"_s,
         {},
         u"liefhebber"_s,
         tweedeAcademieId,
         u"voorbeeld-uur-3"_s},
    };
    return tabel;
}

QList<Academie> Voorbeeld::academies() {
    return academies(Kernbundel::gedeeld());
}

QList<Academie> Voorbeeld::academies(const Kernbundel& bundel) {
    Academie eerste;
    try {
        eerste = Seed::sjabloon(bundel);
    } catch (const std::exception&) {
        // Without a readable template there are no sample academies; the rest still stands.
        return {};
    }
    for (const QString& koper : {u"Bugel"_s, u"Hoorn"_s, u"Trombone"_s, u"Tuba"_s})
        eerste.instrumenten.append(Academie::Instrument{koper, u"Koper"_s});
    // Copied after the brass subjects are added, so both academies offer them; the branches are
    // set afterwards, for each academy separately.
    Academie tweede = eerste;
    eerste.vestigingen = QList<Academie::Vestiging>{{eersteVestigingId, u"Wilgenveld"_s, u"Muziekplein 1"_s}};
    // Only the second academy gets a new id and name. The first keeps those of the template, so
    // the template has to carry `eersteAcademieId` for the rows and hours to find it.
    tweede.id = tweedeAcademieId;
    tweede.naam = u"Academie Beukendaal"_s;
    tweede.vestigingen =
        QList<Academie::Vestiging>{{tweedeVestigingId, u"Beukendaal"_s, u"Dorpsstraat 12"_s}};
    return {eerste, tweede};
}

const QList<Lesuur>& Voorbeeld::lesuren() {
    static const QList<Lesuur> uren = [] {
        // Start and length are both in minutes: the two hours in room A12 run 840–900 and
        // 1020–1080 on the same weekday, so they do not overlap.
        auto uur = [](const QString& id, const QString& academieId, Weekdag dag, qint64 begin,
                      const QString& vestiging, const QString& lokaal) {
            Lesuur u;
            u.id = id;
            u.academieId = academieId;
            // The enrolments in `paren` use the same year; change both together.
            u.schooljaar = Schooljaar{2026};
            u.weekdag = dag;
            u.beginMinuut = begin;
            u.duurMinuten = 60;
            u.vestiging = vestiging;
            u.lokaal = lokaal;
            u.maxLeerlingen = 4;
            return u;
        };
        return QList<Lesuur>{
            uur(u"voorbeeld-uur-1"_s, eersteAcademieId, Weekdag::woensdag, 840, eersteVestigingId, u"A12"_s),
            uur(u"voorbeeld-uur-2"_s, eersteAcademieId, Weekdag::woensdag, 1020, eersteVestigingId, u"A12"_s),
            uur(u"voorbeeld-uur-3"_s, tweedeAcademieId, Weekdag::donderdag, 960, tweedeVestigingId, u"3"_s),
        };
    }();
    return uren;
}

namespace {

struct Paar {
    Leerling leerling;
    Inschrijving inschrijving;
};

// Draws a new id at each call, so calling it outside the one-time building in `paren` would give
// the same contact a different id every time.
Contactgegeven contact(Contactgegeven::Soort soort, const QString& label, const QString& waarde) {
    Contactgegeven c;
    c.id = nieuweUuid();
    c.soort = soort;
    c.label = label;
    c.waarde = waarde;
    return c;
}

// A date the calendar cannot form becomes an invalid QDateTime instead of an error, so a mistyped
// day would pass unnoticed here.
QDateTime dag(int jaar, int maand, int dagVanMaand) {
    return Voorbeeld::kalender().datum(jaar, maand, dagVanMaand).value_or(QDateTime());
}

const QList<Paar>& paren() {
    static const QList<Paar> lijst = [] {
        QList<Paar> uit;
        for (const Voorbeeld::Rij& rij : Voorbeeld::rijen()) {
            const QString basis = rij.familienaam.toLower();
            Leerling l;
            l.id = u"voorbeeld-"_s + basis;
            l.academieId = rij.academieId;
            l.voornaam = rij.voornaam;
            l.familienaam = rij.familienaam;
            l.instrument = rij.instrument;
            l.contact.append(contact(Contactgegeven::Soort::email, u"Leerling"_s,
                                     rij.voornaam.toLower() + u'@' + Voorbeeld::maildomein));
            // A young pupil ends up with three contacts, the own address plus a parent's address
            // and phone number; an adult has only the first.
            if (rij.doelgroep == u"jongere") {
                l.contact.append(contact(Contactgegeven::Soort::email, u"Mama"_s,
                                         u"ouders."_s + basis + u'@' + Voorbeeld::maildomein));
                l.contact.append(contact(Contactgegeven::Soort::telefoon, u"Mama"_s, Voorbeeld::gsmnummer));
            }
            // Tied to a surname in the table: renaming that row drops both characteristics without
            // any error. One of them has a second date, the other leaves it open.
            if (rij.familienaam == u"Bugelmans") {
                l.kenmerken.append(Kenmerk{nieuweUuid(), u"beugel"_s, u"Blokjes op de tanden"_s,
                                           u"mondstand"_s, std::nullopt, dag(2026, 9, 4), dag(2027, 3, 1),
                                           false});
                l.kenmerken.append(Kenmerk{nieuweUuid(), u"leerstoornis"_s, u"Meer tijd bij bladlezen"_s,
                                           u"zorg"_s, std::nullopt, dag(2022, 9, 1), std::nullopt, true});
            }

            Inschrijving i;
            i.id = u"voorbeeld-insch-"_s + basis;
            i.leerlingId = l.id;
            i.schooljaar = Schooljaar{2026};
            i.leerjaar = Leerjaar::uitTekst(rij.leerjaar);
            i.doelgroep = rij.doelgroep;
            i.richting = rij.richting;
            i.optie = rij.optie;
            i.instrument = rij.instrument;
            // This id must occur in `lesuren`; nothing here checks it.
            i.lesuurIds = {rij.lesuurId};
            uit.append(Paar{l, i});
        }
        return uit;
    }();
    return lijst;
}

} // namespace

const QList<Leerling>& Voorbeeld::leerlingen() {
    static const QList<Leerling> lijst = [] {
        QList<Leerling> uit;
        for (const Paar& p : paren())
            uit.append(p.leerling);
        return uit;
    }();
    return lijst;
}

// Reads the same cached pairs as `leerlingen`, so the pupil ids agree whichever of the two lists
// is asked for first.
const QList<Inschrijving>& Voorbeeld::inschrijvingen() {
    static const QList<Inschrijving> lijst = [] {
        QList<Inschrijving> uit;
        for (const Paar& p : paren())
            uit.append(p.inschrijving);
        return uit;
    }();
    return lijst;
}
