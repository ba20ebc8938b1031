// One academy's week for the sheets and screens that change lessons, on a store whose mail service is
// the test's own fake.
#pragma once

#include "../../Kern/Deelwinkel.h"
#include "../../Kern/Wijzigingsdienst.h"

#include <optional>

// Mondays: the group hour G (Koor, 10:00, Cas) and U (14:00, Ann with an address and Bert without);
// Tuesdays: V (15:00, Dirk with an address).
struct Wijzigingsschool : Deelwinkel<Wijzigingsdienst> {
    Wijzigingsschool() {
        a.zetSchooljaar(Schooljaar{2025});
        Academie school = academie(u"A"_s);
        school.instrumenten = {{u"Koor"_s, Academie::Instrument::groepsvakken}};
        a.zetAcademies({school});
        a.zetLeerlingen({metAdres(leerling(u"P1"_s, u"A"_s, u"Ann"_s, u"Claes"_s), u"ann@x.be"_s),
                         leerling(u"P2"_s, u"A"_s, u"Bert"_s, u"Aerts"_s),
                         metAdres(leerling(u"P3"_s, u"A"_s, u"Cas"_s, u"Boon"_s), u"cas@x.be"_s),
                         metAdres(leerling(u"P4"_s, u"A"_s, u"Dirk"_s, u"Smet"_s), u"dirk@x.be"_s)});
        Lesuur groep = lesuur(u"G"_s, u"A"_s, 2025, Weekdag::maandag, 600);
        groep.vak = u"Koor"_s;
        a.zetLesuren({lesuur(u"U"_s, u"A"_s, 2025, Weekdag::maandag, 840), groep,
                      lesuur(u"V"_s, u"A"_s, 2025, Weekdag::dinsdag, 900)});
        a.zetInschrijvingen({lid(u"I1"_s, u"P1"_s, u"U"_s), lid(u"I2"_s, u"P2"_s, u"U"_s),
                             lid(u"I3"_s, u"P3"_s, u"G"_s, u"Koor"_s), lid(u"I4"_s, u"P4"_s, u"V"_s)});
    }

    static Leerling metAdres(Leerling l, const QString& adres) {
        l.contact = {contactgegeven(u"c"_s + l.id, Contactgegeven::Soort::email, adres)};
        return l;
    }
    static Inschrijving lid(const QString& id, const QString& leerlingId, const QString& uur,
                            const QString& vak = u"Piano"_s) {
        Inschrijving i = inschrijving(id, leerlingId, 2025, vak);
        i.lesuurIds = {uur};
        return i;
    }
    // The start of a Brussels day, as the store keeps a lesson's day.
    static QDateTime begin(const QDate& dag) { return belgischeKalender().beginVanDag(dag); }
    static Lesmoment moment(const QString& uur, const QDate& dag, std::optional<QString> wie = std::nullopt) {
        return {uur, begin(dag), std::move(wie)};
    }
};
