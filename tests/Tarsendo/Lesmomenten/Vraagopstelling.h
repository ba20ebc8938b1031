// A store with one academy, three weekly hours and a pupil for every state a lesson-moment request can
// be in, on a request service that notes what it is handed.
#pragma once

#include "../../Kern/Opstelling.h"

#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/Lesmomentvraagdienst.h"
#include "Kern/Basis/NepWekker.h"

#include <QUrl>

using namespace Qt::StringLiterals;

// Supplies a filled store for tests around lesson-moment requests. Vraagopstelling builds an
// Administratie on this fake service and fills it with pupils, hours and requests, using the small
// builders in between for addresses, requests and offers. What the store sends ends up in
// gekregen, and the reply it gets is whatever the test put in antwoord beforehand. The service is
// shared between the store and the fixture, so a test can read and steer it while the store uses
// it.
class Nepvraagdienst : public Lesmomentvraagdienst {
public:
    // One inner list per call, so the outer size counts the sendings and the inner size the
    // requests in each.
    QList<QList<Lesmomentvraag>> gekregen;
    Verzendantwoord antwoord = Verzendantwoord::vertrokken();

    std::optional<QUrl> vraaglink(const QString& id) const override {
        return QUrl(u"https://palvaro.be/m/"_s + id);
    }
    // Never suspends: a QCoro task starts running at the call, so gekregen is filled before the
    // caller awaits anything. Progress is reported once, as complete, and also when antwoord holds
    // a failure.
    QCoro::Task<Verzendantwoord> stuurLesmomentvragen(QList<Lesmomentvraag> vragen,
                                                      Verzendantwoord::Voortgang voortgang) override {
        gekregen.append(vragen);
        if (voortgang)
            voortgang(vragen.size(), vragen.size());
        const Verzendantwoord uit = antwoord;
        co_return uit;
    }
    // Follows the prepared antwoord and not an earlier sending, so it can be true before anything
    // was sent.
    bool laatsteWacht() const override { return antwoord.wacht; }
};

inline Contactgegeven mailadres(const QString& id, const QString& adres, bool voorMail = true,
                                const QString& label = {}) {
    Contactgegeven c = contactgegeven(id, Contactgegeven::Soort::email, adres, false, label);
    c.voorMail = voorMail;
    return c;
}

// Academy, school year and first name are fixed: each request says "Dirk", whoever leerlingId
// points at. Set voornaam afterwards if a test reads it.
inline Lesmomentvraag vraagVan(const QString& id, const QString& leerlingId, const QDateTime& gevraagdOp,
                               QStringList inschrijvingIds = {}) {
    Lesmomentvraag v;
    v.id = id;
    v.leerlingId = leerlingId;
    v.academieId = u"A1"_s;
    v.schooljaar = Schooljaar{2025};
    v.voornaam = u"Dirk"_s;
    v.gevraagdOp = gevraagdOp;
    // Worked out once from gevraagdOp; a test that moves gevraagdOp later has to move this too.
    v.vervaltOp = gevraagdOp.addSecs(Lesmomentvraag::standaardTermijn);
    v.inschrijvingIds = std::move(inschrijvingIds);
    return v;
}

// The begin is in minutes of the day and the length is always 50, so an offer at 960 runs from
// 16:00 to 16:50.
inline Lesmomentvraag::Aanbod aanbodVan(const QString& lesuurId, Weekdag dag, qint64 begin) {
    Lesmomentvraag::Aanbod a;
    a.lesuurId = lesuurId;
    a.weekdag = dag;
    a.beginMinuut = begin;
    a.duurMinuten = 50;
    return a;
}

struct Vraagopstelling {
    // The order of these members matters. The store below is built from o, wekker and dienst, so
    // they must be declared before it; they are then also destroyed after it.
    Opstelling o;
    NepWekker wekker;
    std::shared_ptr<Nepvraagdienst> dienst = std::make_shared<Nepvraagdienst>();
    Administratie a{std::make_shared<Nepbewaarplaats>(o.g),
                    record<Leerkracht>([](Leerkracht& l) {
                        l.id = u"U1"_s;
                        l.naam = u"Sofie Claes"_s;
                        l.email = u"sofie@leerkracht.be"_s;
                    }),
                    std::make_shared<GeenBestandsopslag>(),
                    std::make_shared<GeenDeeldienst>(),
                    std::make_shared<GeenDelingsdienst>(),
                    dienst,
                    std::make_shared<GeenAgendadienst>(),
                    &o.doelen,
                    o.klok,
                    o.voorkeuren,
                    wekker};

    // On 15 October 2025 at academy A1, 2025–2026: Ann (two addresses, one for mail, nothing asked),
    // Bert (asked 10 October, reminded), Cas (asked 1 September, no answer), Dirk (answered, tue 16:00
    // preferred and the thursday hour that is gone since), Eva (taken over), Fien (no address), Gust
    // (withdrawn) and Hanne (lesson moments chosen, never asked). Emma is at A2.
    Vraagopstelling() {
        a.zetSchooljaar(Schooljaar{2025});
        Academie noord = academie(u"A1"_s, u"Academie Noord"_s);
        a.zetAcademies({noord, academie(u"A2"_s, u"Academie Zuid"_s)});
        const QStringList namen = {u"Ann"_s, u"Bert"_s, u"Cas"_s,  u"Dirk"_s,
                                   u"Eva"_s, u"Fien"_s, u"Gust"_s, u"Hanne"_s};
        QList<Leerling> leerlingen;
        QList<Inschrijving> inschrijvingen;
        for (qsizetype i = 0; i < namen.size(); ++i) {
            // Numbers run alike for a pupil and the enrolment: Dirk, at index 3, is P4 with I4.
            // The requests below rely on this, so a new name belongs at the end of the list.
            const QString id = u"P"_s + QString::number(i + 1);
            Leerling l = leerling(id, u"A1"_s, namen.at(i), u"Aerts"_s);
            if (i == 0)
                l.contact = {mailadres(u"C1a"_s, u"ann@x.be"_s, true, u"Mama"_s),
                             mailadres(u"C1b"_s, u"papa.ann@x.be"_s, false, u"Papa"_s)};
            else if (i != 5)
                l.contact = {mailadres(u"C"_s + QString::number(i + 1), namen.at(i).toLower() + u"@x.be"_s)};
            leerlingen.append(l);
            Inschrijving ins = inschrijving(u"I"_s + QString::number(i + 1), id);
            if (i == 7)
                ins.lesmomenten = {lesmomentkeuze(u"U1"_s)};
            inschrijvingen.append(ins);
        }
        leerlingen.append(leerling(u"Q1"_s, u"A2"_s, u"Emma"_s, u"Zeeman"_s));
        inschrijvingen.append(inschrijving(u"J1"_s, u"Q1"_s));
        a.zetLeerlingen(leerlingen);
        a.zetInschrijvingen(inschrijvingen);
        // Minutes 960 and 1010 are 16:00 and 16:50, so U2 starts 50 minutes after U1. V1 belongs
        // to A2 and must stay out of what A1 offers.
        a.zetLesuren({lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::dinsdag, 960),
                      lesuur(u"U2"_s, u"A1"_s, 2025, Weekdag::dinsdag, 1010),
                      lesuur(u"U3"_s, u"A1"_s, 2025, Weekdag::woensdag, 840),
                      lesuur(u"V1"_s, u"A2"_s, 2025, Weekdag::maandag, 900)});

        Lesmomentvraag bert = vraagVan(u"V-bert"_s, u"P2"_s, dagInBrussel(2025, 10, 10), {u"I2"_s});
        bert.herinnerdOp = dagInBrussel(2025, 10, 14);
        Lesmomentvraag cas = vraagVan(u"V-cas"_s, u"P3"_s, dagInBrussel(2025, 9, 1), {u"I3"_s});
        Lesmomentvraag dirk = vraagVan(u"V-dirk"_s, u"P4"_s, dagInBrussel(2025, 10, 1), {u"I4"_s});
        // X9 is not among the hours set above: the offer holds its own day and time, so the
        // request still knows Thursday 18:00.
        dirk.aanbod = {aanbodVan(u"U1"_s, Weekdag::dinsdag, 960), aanbodVan(u"U2"_s, Weekdag::dinsdag, 1010),
                       aanbodVan(u"X9"_s, Weekdag::donderdag, 1080)};
        // Awkward on purpose for whoever reads the answer: U1 occurs twice, first with true and
        // then with false, X9 no longer exists, and the remark has blanks and a line end around
        // it.
        dirk.antwoord = Lesmomentvraag::Antwoord{{{u"U1"_s, true}, {u"X9"_s, false}, {u"U1"_s, false}},
                                                 u"  Liefst na school.\n"_s,
                                                 dagInBrussel(2025, 10, 3, 18)};
        Lesmomentvraag eva = vraagVan(u"V-eva"_s, u"P5"_s, dagInBrussel(2025, 9, 20), {u"I5"_s});
        eva.antwoord = Lesmomentvraag::Antwoord{{{u"U3"_s, false}}, {}, dagInBrussel(2025, 9, 22)};
        eva.overgenomenOp = dagInBrussel(2025, 9, 23);
        Lesmomentvraag gust = vraagVan(u"V-gust"_s, u"P7"_s, dagInBrussel(2025, 10, 5), {u"I7"_s});
        gust.ingetrokken = true;
        // Ann, Fien and Hanne have no request in this list, so looking one up for them finds
        // nothing.
        a.zetLesmomentvragen({bert, cas, dirk, eva, gust});
    }
};
