// A teacher's Monday with one pupil's lesson (Ann, two mail addresses) and a group lesson whose two
// pupils get the mail in bcc; the mail service answers after a short delay, so a run can be watched.
#pragma once

#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Nepdeeldienst.h"
#include "../../Kern/Opstelling.h"

#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Lessen/Dagmail.h"

using namespace Qt::StringLiterals;

// Builds an Administratie on fake services, fills it by hand in the constructor and lets dag() put
// a Dagmail on top of it. Members are initialised in the order they stand here, so o, wekker,
// delen and bestanden must stay above a, which takes them in its initialiser; destruction runs the
// other way, so a goes first.
struct Dagmailopstelling {
    Opstelling o;
    NepWekker wekker;
    // Held here as well as handed to a: both pointers share one fake, so a test can change its
    // behaviour after a exists.
    std::shared_ptr<Nepdeeldienst> delen = std::make_shared<Nepdeeldienst>();
    std::shared_ptr<Nepbestandsopslag> bestanden = std::make_shared<Nepbestandsopslag>(o.g);
    Administratie a{std::make_shared<Nepbewaarplaats>(o.g),
                    record<Leerkracht>([](Leerkracht& l) {
                        l.id = u"T1"_s;
                        l.email = u"juf@x.be"_s;
                    }),
                    bestanden,
                    delen,
                    std::make_shared<GeenDelingsdienst>(),
                    std::make_shared<GeenLesmomentvraagdienst>(),
                    std::make_shared<GeenAgendadienst>(),
                    &o.doelen,
                    o.klok,
                    o.voorkeuren,
                    wekker};

    // The same date as in lesOp, which keeps both lessons on the day that dag() shows; change the
    // two together.
    static QDateTime maandag() { return dagInBrussel(2025, 10, 13, 9); }

    static Contactgegeven adres(const QString& id, const QString& waarde, const QString& label = {}) {
        return contactgegeven(id, Contactgegeven::Soort::email, waarde, false, label);
    }

    static Les lesOp(const QString& id, const QString& inschrijvingId, const QString& opdrachten) {
        Les l = les(id, inschrijvingId);
        l.datum = dagInBrussel(2025, 10, 13, 14);
        l.opdrachten = opdrachten;
        return l;
    }

    // With metNotitie false neither pupil of the group has a note; with true only Dina gets one.
    explicit Dagmailopstelling(bool metNotitie = false) {
        Academie noord = academie(u"A1"_s, u"Academie Noord"_s);
        noord.afzender = Academie::Afzender{u"Academie Noord"_s, u"info@noord.be"_s};
        Lesuur groep = lesuur(u"G1"_s, u"A1"_s, 2025, Weekdag::maandag, 900);
        groep.vak = u"Notenleer"_s;
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({noord});
        a.zetLesuren({lesuur(u"U1"_s, u"A1"_s), groep});
        Leerling ann = leerling(u"P1"_s, u"A1"_s, u"Ann"_s, u"Peeters"_s);
        ann.contact = {adres(u"C1"_s, u"mama.peeters@x.be"_s, u"Mama"_s),
                       adres(u"C2"_s, u"papa.peeters@x.be"_s, u"Papa"_s)};
        Leerling dina = leerling(u"P2"_s, u"A1"_s, u"Dina"_s, u"Claes"_s);
        dina.contact = {adres(u"C3"_s, u"dina@x.be"_s)};
        Leerling eva = leerling(u"P3"_s, u"A1"_s, u"Eva"_s, u"Maes"_s);
        eva.contact = {adres(u"C4"_s, u"eva@x.be"_s)};
        a.zetLeerlingen({ann, dina, eva});
        // Enrolments tie pupils to hours: I1 puts Ann in U1, while I2 and I3 both name G1, which
        // makes Dina and Eva the group.
        Inschrijving i1 = inschrijving(u"I1"_s, u"P1"_s);
        i1.lesuurIds = {u"U1"_s};
        Inschrijving i2 = inschrijving(u"I2"_s, u"P2"_s, 2025, u"Notenleer"_s);
        i2.lesuurIds = {u"G1"_s};
        Inschrijving i3 = inschrijving(u"I3"_s, u"P3"_s, 2025, u"Notenleer"_s);
        i3.lesuurIds = {u"G1"_s};
        a.zetInschrijvingen({i1, i2, i3});
        // A group lesson carries "groep-" plus the id of its hour where Ann's lesson carries an
        // enrolment id, so this text must follow G1.
        Les groepsles = lesOp(u"groep"_s, u"groep-G1"_s, u"Blad 12 en 13 van het werkboek"_s);
        // Notes are keyed by enrolment, so Dina's is under I2 and not under her pupil id P2.
        if (metNotitie)
            groepsles.notities = {{u"I2"_s, u"Mooi gespeeld vandaag!"_s}};
        a.zetLessen({lesOp(u"ann"_s, u"I1"_s, u"Toonladder van G, twee octaven"_s), groepsles});
        a.zetGeladen(true);
        delen->vertraging = 30;
    }

    std::shared_ptr<Dagmail> dag() { return std::make_shared<Dagmail>(a, maandag()); }

    // Takes the first row with this id; an unknown id ends the whole run, so callers get no empty
    // result to check.
    static const Dagmail::Regel& regel(const Dagmail& d, const QString& id) {
        for (const Dagmail::Regel& r : d.regels())
            if (r.id() == id)
                return r;
        // qFatal does not return, which is why no return follows the loop.
        qFatal("no row");
    }
};
