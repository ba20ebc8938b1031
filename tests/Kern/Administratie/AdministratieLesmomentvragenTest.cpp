// Asking families when a pupil can come: who can be asked, the hours on offer, the requests made and
// sent, and answers taken over or withdrawn.
#include "Opstelling.h"
#include "Wachten.h"

#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Kern/Lessen/Lesmomentvragen.h"

#include <QSignalSpy>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// Links under the product site; a send answers what the test sets, after the store's watcher may have
// delivered something meanwhile.
class Nepvraagdienst : public Lesmomentvraagdienst {
public:
    // One entry for each call that reaches the service, added before the answer is known, so a
    // send that fails is counted as well.
    QList<QList<Lesmomentvraag>> gekregen;
    Verzendantwoord antwoord = Verzendantwoord::vertrokken();
    // Empty by default and therefore tested before it is called: calling an empty std::function
    // throws.
    std::function<void()> tijdensSturen;

    // Gives a link for any id, so a test can predict the link in a mail from the request's id
    // alone.
    std::optional<QUrl> vraaglink(const QString& id) const override {
        return QUrl(u"https://palvaro.be/m/"_s + id);
    }
    // The batch comes in by value, so it lives in the coroutine's own frame. Nothing here is
    // awaited, and the progress argument is ignored.
    QCoro::Task<Verzendantwoord> stuurLesmomentvragen(QList<Lesmomentvraag> vragen,
                                                      Verzendantwoord::Voortgang) override {
        gekregen.append(vragen);
        if (tijdensSturen)
            tijdensSturen();
        // Read after the hook has run, so a hook could still change the answer of the send it
        // interrupts.
        const Verzendantwoord uit = antwoord;
        co_return uit;
    }
    bool laatsteWacht() const override { return false; }
};

// Notes the two keys a request is written back with.
class Vraagbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    // Set by a test to make the next write-backs throw; the log line is written either way.
    bool bijwerkenFaalt = false;

    // A line reads like "werkLesmomentvraagBij R3 - ingetrokken": the id, the moment of taking
    // over or "-", then the withdrawn mark or "-". It is logged before the possible throw, so that
    // a refused write can still be found in the log.
    QCoro::Task<> werkLesmomentvraagBij(Lesmomentvraag vraag) override {
        g->log.append(u"werkLesmomentvraagBij %1 %2 %3"_s.arg(
            vraag.id, vraag.overgenomenOp ? vraag.overgenomenOp->toString(Qt::ISODate) : u"-"_s,
            vraag.ingetrokken ? u"ingetrokken"_s : u"-"_s));
        if (bijwerkenFaalt)
            throw Nepfout("geweigerd");
        // Without this keyword the body would not be a coroutine and would have to return a task
        // itself.
        co_return;
    }
};

// With `voorMail` false the address still belongs to the pupil, but it is not among those proposed
// for mailing.
Contactgegeven mail(const QString& id, const QString& adres, bool voorMail = true) {
    Contactgegeven c = contactgegeven(id, Contactgegeven::Soort::email, adres);
    c.voorMail = voorMail;
    return c;
}

// `gevraagdOpDag` is a day in September 2025 whatever `jaar` says. A request of school year 2024
// can therefore carry a later date than those of 2025, which shows that the year is looked at and
// not just the date.
Lesmomentvraag vraag(const QString& id, const QString& leerlingId, int gevraagdOpDag, qint64 jaar = 2025) {
    Lesmomentvraag v;
    v.id = id;
    v.leerlingId = leerlingId;
    v.schooljaar = Schooljaar{jaar};
    v.gevraagdOp = dagInBrussel(2025, 9, gevraagdOpDag);
    v.vervaltOp = v.gevraagdOp.addSecs(Lesmomentvraag::standaardTermijn);
    return v;
}

// Works on its own copy, so the request passed in stays unanswered. The answer is dated 14 October
// 2025, the date that returns in the text added to a pupil's note.
Lesmomentvraag beantwoord(Lesmomentvraag v, QList<Lesmomentvraag::Antwoord::Keuze> keuzes = {},
                          const QString& opmerking = {}) {
    v.antwoord = Lesmomentvraag::Antwoord{std::move(keuzes), opmerking, dagInBrussel(2025, 10, 14)};
    return v;
}

// The school year is fixed at 2025. Without a location the hour keeps an empty optional, which is
// something else than a location the academy does not list.
Lesuur uur(const QString& id, const QString& academieId, Weekdag dag, qint64 begin,
           std::optional<QString> vestiging = std::nullopt) {
    Lesuur u = lesuur(id, academieId, 2025, dag, begin);
    u.vestiging = std::move(vestiging);
    return u;
}

// Members are built in the order they are declared and destroyed in reverse. The store `a`
// therefore has to stay last: it is given the log, clock, preferences and waker above it, and must
// be gone before they are.
struct Winkel {
    Opstelling o;
    NepWekker wekker;
    // Kept here as well as in the store, so that a test can switch failures on after the store was
    // built.
    std::shared_ptr<Vraagbewaarplaats> bewaarplaats = std::make_shared<Vraagbewaarplaats>(o.g);
    std::shared_ptr<Nepvraagdienst> dienst = std::make_shared<Nepvraagdienst>();
    Administratie a{bewaarplaats,
                    record<Leerkracht>([](Leerkracht& l) {
                        l.id = u"U1"_s;
                        l.naam = u"An Peeters"_s;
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

    // Two academies. At A1: Lena (three subjects and a group subject twice), a nameless pupil without
    // an address, Noor who already has lesson moments, Omar with an answered request; Bram only plays
    // in a group, Zoë is archived, Lars was enrolled last year. Emma is at A2.
    Winkel() {
        // The year that counts as current in all tests here; entries of 2024 below are there to be
        // left out.
        a.zetSchooljaar(Schooljaar{2025});
        Academie noord = academie(u"A1"_s, u"Academie Noord"_s);
        // The academy's list decides before the name does. "Groepsmusiceren jazz" stands under
        // Muziek and so counts as an individual subject, while "Samenspel" stands under the group
        // subjects.
        noord.instrumenten = {{u"Groepsmusiceren jazz"_s, u"Muziek"_s},
                              {u"Samenspel"_s, Academie::Instrument::groepsvakken}};
        // No hour below lies in V2, so having two locations on the list is not what makes the
        // offer name them.
        noord.vestigingen = QList<Academie::Vestiging>{{u"V1"_s, u"Centrum"_s, std::nullopt},
                                                       {u"V2"_s, u"Zuid"_s, std::nullopt}};
        Academie zuid = academie(u"A2"_s, u"Academie Zuid"_s);
        zuid.vestigingen = QList<Academie::Vestiging>{{u"VZ"_s, u"Kerkstraat"_s, std::nullopt}};
        a.zetAcademies({noord, zuid});

        Leerling lena = leerling(u"P1"_s, u"A1"_s, u"Lena"_s, u"Claes"_s);
        // Four contacts for four outcomes: c1 is usable once trimmed, c2 is blank and drops out,
        // c3 is a telephone number and drops out, c4 is an address that is kept but not ticked for
        // mail.
        lena.contact = {mail(u"c1"_s, u" lena@thuis.be "_s), mail(u"c2"_s, u" \t"_s),
                        contactgegeven(u"c3"_s, Contactgegeven::Soort::telefoon, u"0470"_s),
                        mail(u"c4"_s, u"oma@thuis.be"_s, false)};
        // The white space around the note is deliberate: it has to be gone once a remark is added
        // below it.
        lena.notitie = u"  Speelt ook gitaar.\n"_s;
        Leerling naamloos = leerling(u"P4"_s, u"A1"_s, QString(), QString());
        Leerling noor = leerling(u"P7"_s, u"A1"_s, u"Noor"_s, u"Aerts"_s);
        noor.contact = {mail(u"c5"_s, u"noor@thuis.be"_s)};
        Leerling omar = leerling(u"P8"_s, u"A1"_s, u"Omar"_s, u"Bakri"_s);
        omar.contact = {mail(u"c6"_s, u"omar@thuis.be"_s)};
        Leerling bram = leerling(u"P2"_s, u"A1"_s, u"Bram"_s);
        Leerling zoe = leerling(u"P3"_s, u"A1"_s, u"Zoë"_s);
        zoe.actief = false;
        Leerling lars = leerling(u"P6"_s, u"A1"_s, u"Lars"_s);
        Leerling emma = leerling(u"P5"_s, u"A2"_s, u"Emma"_s);
        emma.contact = {mail(u"c7"_s, u"emma@thuis.be"_s)};
        // Stored out of order on purpose, so that the expected P1, P4, P7, P8 cannot be the order
        // of storing.
        a.zetLeerlingen({omar, zoe, lena, bram, naamloos, noor, lars, emma});

        Inschrijving metMomenten = inschrijving(u"I70"_s, u"P7"_s);
        // One chosen hour is enough for Noor to count as a pupil with lesson moments, and so not
        // to be ticked by default.
        metMomenten.lesmomenten = {lesmomentkeuze(u"H1"_s)};
        // Lena's subjects are stored as Viool, piano 10, Piano 9 to test the sorting, and her
        // Cello belongs to 2024. Bram's group subject is not on the academy's list and is written
        // with accents, yet it has to be recognised as a group from its name.
        a.zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s, 2025, u"Viool"_s),
                             inschrijving(u"I2"_s, u"P1"_s, 2025, u"piano 10"_s),
                             inschrijving(u"I3"_s, u"P1"_s, 2025, u"Piano 9"_s),
                             inschrijving(u"I4"_s, u"P1"_s, 2025, u"Samenspel"_s),
                             inschrijving(u"I5"_s, u"P1"_s, 2025, u"Samenspel"_s),
                             inschrijving(u"I0"_s, u"P1"_s, 2024, u"Cello"_s),
                             inschrijving(u"I40"_s, u"P4"_s, 2025, QString()),
                             inschrijving(u"I41"_s, u"P4"_s, 2025, u"Groepsmusiceren jazz"_s), metMomenten,
                             inschrijving(u"I80"_s, u"P8"_s),
                             inschrijving(u"I20"_s, u"P2"_s, 2025, u"Gróépsmusiceren - beginners"_s),
                             inschrijving(u"I30"_s, u"P3"_s), inschrijving(u"I60"_s, u"P6"_s, 2024),
                             inschrijving(u"I50"_s, u"P5"_s)});

        // An hour with a `vak` is a group hour: it counts for the group subjects and is kept out
        // of the offer. Orkest is the same hour made one-off, which still counts; G3 fails on the
        // year and G4 on the academy.
        Lesuur koor = uur(u"G1"_s, u"A1"_s, Weekdag::woensdag, 840);
        koor.vak = u"Koor"_s;
        Lesuur orkest = koor;
        orkest.id = u"G2"_s;
        orkest.vak = u"Orkest"_s;
        orkest.eenmaligOp = dagInBrussel(2025, 11, 5);
        Lesuur oud = lesuur(u"G3"_s, u"A1"_s, 2024);
        oud.vak = u"Oud koor"_s;
        Lesuur zuidkoor = uur(u"G4"_s, u"A2"_s, Weekdag::woensdag, 840);
        zuidkoor.vak = u"Zuidkoor"_s;
        // One-off without a subject, so only its date keeps it out of the offer.
        Lesuur eenmalig = uur(u"E1"_s, u"A1"_s, Weekdag::maandag, 600);
        eenmalig.eenmaligOp = dagInBrussel(2025, 11, 3);
        // Stored out of order again; the offer has to come out by weekday and then by begin. H3
        // lies in V9, which the academy does not list, and H0 belongs to 2024.
        a.zetLesuren({uur(u"H2"_s, u"A1"_s, Weekdag::dinsdag, 1020, u"V1"_s),
                      uur(u"H1"_s, u"A1"_s, Weekdag::maandag, 960, u"V1"_s),
                      uur(u"H3"_s, u"A1"_s, Weekdag::maandag, 900, u"V9"_s), koor, orkest, oud, zuidkoor,
                      eenmalig, lesuur(u"H0"_s, u"A1"_s, 2024),
                      uur(u"Z1"_s, u"A2"_s, Weekdag::donderdag, 960, u"VZ"_s),
                      uur(u"Z2"_s, u"A2"_s, Weekdag::maandag, 960, u"VZ"_s)});

        // Lena: an older open request, a newer withdrawn one, and an open one of last year.
        Lesmomentvraag ingetrokken = vraag(u"R2"_s, u"P1"_s, 20);
        ingetrokken.ingetrokken = true;
        // The tests reach these by position: 0 is R0, 1 is R1, 2 is R2 and 3 is R3. A request
        // added in front or between would shift what they change and check.
        a.zetLesmomentvragen({vraag(u"R0"_s, u"P1"_s, 25, 2024), vraag(u"R1"_s, u"P1"_s, 1), ingetrokken,
                              beantwoord(vraag(u"R3"_s, u"P8"_s, 1))});
    }

    // Looks at academy A1 only. An unknown id gives an empty participant instead of a failure
    // here, so a typing error shows up later, in the comparison of the test.
    Lesmomentvraagdeelnemer deelnemer(const QString& id) const {
        for (const Lesmomentvraagdeelnemer& d : Lesmomentvragen::lesmomentvraagdeelnemers(a, u"A1"_s))
            if (d.id == id)
                return d;
        return {};
    }
};

// Keeps empty subject names, where the participant's own `vakken()` leaves them out; the nameless
// pupil shows the difference.
QStringList vakken(const QList<Inschrijving>& inschrijvingen) {
    QStringList uit;
    for (const Inschrijving& i : inschrijvingen)
        uit.append(i.instrument);
    return uit;
}

} // namespace

// Every test that needs a store builds its own `Winkel`, so no test depends on what another one
// changed. Qt Test runs a slot once for each row of the `_data` slot with the same name.
class AdministratieLesmomentvragenTest : public QObject {
    Q_OBJECT

private slots:
    void deelnemers() {
        Winkel w;
        const QList<Lesmomentvraagdeelnemer> lijst = Lesmomentvragen::lesmomentvraagdeelnemers(w.a, u"A1"_s);
        // Missing are Bram, who has just a group subject, Zoë, who is archived, Lars, who has no
        // enrolment this year, and Emma, who is at the other academy.
        QCOMPARE(ids(lijst), (QStringList{u"P1"_s, u"P4"_s, u"P7"_s, u"P8"_s}));

        const Lesmomentvraagdeelnemer& lena = lijst.at(0);
        QCOMPARE(lena.naam, u"Lena Claes"_s);
        // Numbers are compared as numbers and case is ignored: 9 comes before 10, where a plain
        // text comparison would put "Piano 9" last or split it from "piano 10".
        QCOMPARE(vakken(lena.inschrijvingen), (QStringList{u"Piano 9"_s, u"piano 10"_s, u"Viool"_s}));
        QCOMPARE(lena.vakken(), vakken(lena.inschrijvingen));
        // The blank address and the telephone number are gone. c4 remains choosable here, but is
        // missing from the addresses for mail on the next line.
        QCOMPARE(ids(lena.adressen), (QStringList{u"c1"_s, u"c4"_s}));
        QCOMPARE(ids(lena.adressenVoorMail()), QStringList{u"c1"_s});
        // One entry for each group enrolment, so the double stays; the academy's list of group
        // subjects further down names Samenspel once.
        QCOMPARE(lena.groepsvakken, (QStringList{u"Samenspel"_s, u"Samenspel"_s}));
        QCOMPARE(lena.vraag->id, u"R1"_s); // the newest not withdrawn, of this year

        // The academy lists the jazz group under another subject group: individual.
        const Lesmomentvraagdeelnemer& naamloos = lijst.at(1);
        QCOMPARE(naamloos.naam, u"Naamloze leerling"_s);
        // The placeholder is for `naam` alone; the first name stays empty, so a mail can choose
        // its own wording.
        QCOMPARE(naamloos.voornaam, QString());
        // An enrolment without a subject still counts as an individual one and sorts first. It is
        // only left out of the names in `vakken()`.
        QCOMPARE(vakken(naamloos.inschrijvingen), (QStringList{QString(), u"Groepsmusiceren jazz"_s}));
        QCOMPARE(naamloos.vakken(), QStringList{u"Groepsmusiceren jazz"_s});
        QVERIFY(!naamloos.heeftAdres() && !naamloos.vraag);
        QVERIFY(lijst.at(2).heeftLesmomenten());

        QCOMPARE(ids(Lesmomentvragen::lesmomentvraagdeelnemers(w.a, u"A2"_s)), QStringList{u"P5"_s});
        // An unknown academy gives an empty list, not an error.
        QVERIFY(Lesmomentvragen::lesmomentvraagdeelnemers(w.a, u"A9"_s).isEmpty());

        // Group subjects: the year's hours of the academy, weekly and one-off, and its pupils' groups.
        QCOMPARE(Lesmomentvragen::groepsvakkenMetVastUur(w.a, u"A1"_s),
                 (QStringList{u"Koor"_s, u"Orkest"_s, u"Samenspel"_s}));
        QCOMPARE(Lesmomentvragen::groepsvakkenMetVastUur(w.a, u"A2"_s), QStringList{u"Zuidkoor"_s});
    }

    void huidigeVraag() {
        Winkel w;
        // Position 1 is R1. R2 was withdrawn already, so now Lena has no open request left this
        // year.
        w.a.wijzigLesmomentvragen([](QList<Lesmomentvraag>& l) { l[1].ingetrokken = true; });
        QCOMPARE(Lesdagen::lesmomentvraagVanLeerling(w.a, u"P1"_s)->id, u"R2"_s); // both withdrawn: newest
        QCOMPARE(Lesdagen::lesmomentvraagVanLeerling(w.a, u"P4"_s), std::nullopt);
        // Just last year's request remains. The fallback to a withdrawn request does not reach
        // into another school year.
        w.a.zetLesmomentvragen({vraag(u"R0"_s, u"P1"_s, 25, 2024)});
        QCOMPARE(Lesdagen::lesmomentvraagVanLeerling(w.a, u"P1"_s), std::nullopt);
    }

    void standaardGekozen_data() {
        QTest::addColumn<QString>("leerling");
        QTest::addColumn<std::optional<Lesmomentvraag>>("huidig");
        QTest::addColumn<bool>("gekozen");
        const QDateTime nu = dagInBrussel(2025, 10, 15);
        Lesmomentvraag open = vraag(u"V"_s, u"P1"_s, 1);
        // One second past the moment of asking: the closest case that is still open.
        open.vervaltOp = nu.addSecs(1);
        // The variants are copies of `open` made after its term was set, so each differs from it
        // in one respect.
        Lesmomentvraag gisteren = open;
        gisteren.vervaltOp = nu.addDays(-1);
        Lesmomentvraag ingetrokken = open;
        ingetrokken.ingetrokken = true;
        Lesmomentvraag overgenomen = open;
        overgenomen.overgenomenOp = nu;
        QTest::newRow("geen vraag") << u"P1"_s << std::optional<Lesmomentvraag>() << true;
        QTest::newRow("open") << u"P1"_s << std::optional(open) << false;
        QTest::newRow("gisteren vervallen") << u"P1"_s << std::optional(gisteren) << true;
        // An answer outweighs the term: the family did reply, so asking again is not proposed even
        // though the request ran out a day ago.
        QTest::newRow("vervallen maar beantwoord") << u"P1"_s << std::optional(beantwoord(gisteren)) << false;
        QTest::newRow("ingetrokken") << u"P1"_s << std::optional(ingetrokken) << true;
        QTest::newRow("overgenomen") << u"P1"_s << std::optional(overgenomen) << false;
        // This pupil and the next have no request at all; what keeps them unticked is the missing
        // address and the lesson moments they already have.
        QTest::newRow("zonder adres") << u"P4"_s << std::optional<Lesmomentvraag>() << false;
        QTest::newRow("met lesmomenten") << u"P7"_s << std::optional<Lesmomentvraag>() << false;
    }

    void standaardGekozen() {
        QFETCH(QString, leerling);
        QFETCH(std::optional<Lesmomentvraag>, huidig);
        Winkel w;
        Lesmomentvraagdeelnemer d = w.deelnemer(leerling);
        // Replaces what the store found, so the row alone decides which request is current; Lena's
        // R1 would otherwise take part in every row.
        d.vraag = huidig;
        QTEST(d.standaardGekozen(dagInBrussel(2025, 10, 15)), "gekozen");
    }

    // Locations are named only where the offered hours lie in two or more; one-off, group and other
    // years' hours are never offered.
    void aanbod() {
        Winkel w;
        using A = Lesmomentvraag::Aanbod;
        // H1 and H2 lie in V1 and H3 in V9, which makes two locations, so the known one is named.
        // V9 has no name to give and stays empty. Order: Monday 900, Monday 960, then Tuesday.
        QCOMPARE(Lesmomentvragen::lesmomentaanbod(w.a, u"A1"_s),
                 (QList<A>{{u"H3"_s, Weekdag::maandag, 900, 50, std::nullopt},
                           {u"H1"_s, Weekdag::maandag, 960, 50, u"Centrum"_s},
                           {u"H2"_s, Weekdag::dinsdag, 1020, 50, u"Centrum"_s}}));
        // Both hours lie in VZ, so naming it would tell the family nothing and the location is
        // left out.
        QCOMPARE(Lesmomentvragen::lesmomentaanbod(w.a, u"A2"_s),
                 (QList<A>{{u"Z2"_s, Weekdag::maandag, 960, 50, std::nullopt},
                           {u"Z1"_s, Weekdag::donderdag, 960, 50, std::nullopt}}));
    }

    void maakVraag() {
        Winkel w;
        const Lesmomentvraagdeelnemer lena = w.deelnemer(u"P1"_s);
        const QDateTime termijn = dagInBrussel(2025, 10, 28);
        // Four addresses go in and two come out: blanks disappear and the rest is trimmed, but two
        // equal addresses are not merged.
        const std::optional<Lesmomentvraag> v = Lesmomentvragen::maakLesmomentvraag(
            w.a, lena, u"A1"_s, {u" lena@thuis.be\r\n"_s, u"\t"_s, u"\n"_s, u"lena@thuis.be"_s}, termijn,
            u"Tot dan."_s, w.o.klok.nu());
        QVERIFY(v);
        // Length 36 means the form with hyphens and without braces. Since the id becomes the end
        // of the link, its exact spelling matters; the next two checks fix the upper case and that
        // it parses as a UUID.
        QCOMPARE(v->id.size(), 36);
        QCOMPARE(v->id, v->id.toUpper());
        QVERIFY(!QUuid::fromString(v->id).isNull());
        QCOMPARE(v->leerkrachtId, u"U1"_s);
        // Runs parallel to `vakken`: I3 is Piano 9, I2 is piano 10 and I1 is Viool. The group
        // enrolments I4 and I5 are not part of the request.
        QCOMPARE(v->inschrijvingIds, (QStringList{u"I3"_s, u"I2"_s, u"I1"_s}));
        QCOMPARE(v->vakken, (QStringList{u"Piano 9"_s, u"piano 10"_s, u"Viool"_s}));
        QCOMPARE(v->school, u"Academie Noord"_s);
        QCOMPARE(v->leerkracht, u"An Peeters"_s);
        QCOMPARE(v->aanbod, Lesmomentvragen::lesmomentaanbod(w.a, u"A1"_s));
        // No address keeps a line end: it would go into the mail's header.
        QCOMPARE(v->adressen, (QStringList{u"lena@thuis.be"_s, u"lena@thuis.be"_s}));
        QCOMPARE(v->onderwerp, u"Wanneer kan Lena les volgen in 2025–2026?"_s);
        // The link stands on a line of its own between blank lines.
        QVERIFY(v->tekst.contains(u"\n\nhttps://palvaro.be/m/"_s + v->id + u"\n\n"_s));
        // In running text the subjects are written in lower case, while `vakken` above keeps them
        // as they were stored.
        QVERIFY(v->tekst.contains(u"(piano 9, piano 10 en viool)"_s));
        QVERIFY(v->tekst.endsWith(u"Tot dan.\n\nVriendelijke groeten,\nAn Peeters"_s));
        QCOMPARE(v->gevraagdOp, w.o.klok.nu());
        QCOMPARE(v->vervaltOp, termijn);
        QCOMPARE(v->stand(w.o.klok.nu()), Lesmomentvraag::Stand::gevraagd);
        // The request carries the very text that the mail function gives for the same link and
        // term, so a preview made with it matches what is sent.
        QCOMPARE(v->tekst, Lesmomentvragen::lesmomentvraagmail(w.a, lena, u"A1"_s,
                                                               QUrl(u"https://palvaro.be/m/"_s + v->id),
                                                               termijn, u"Tot dan."_s)
                               .tekst());
        // Every request its own id.
        QVERIFY(
            Lesmomentvragen::maakLesmomentvraag(w.a, lena, u"A1"_s, {u"x@y.be"_s}, termijn, {}, w.o.klok.nu())
                ->id != v->id);

        // A pupil with only spaces for a name: "je kind" in the mail, the name kept as stored.
        Lesmomentvraagdeelnemer spaties = lena;
        // Changed on a copy, so `lena` keeps its name for the cases below.
        spaties.voornaam = u"  "_s;
        const auto zonderNaam = Lesmomentvragen::maakLesmomentvraag(w.a, spaties, u"A1"_s, {u"x@y.be"_s},
                                                                    termijn, {}, w.o.klok.nu());
        QCOMPARE(zonderNaam->voornaam, u"  "_s);
        QCOMPARE(zonderNaam->onderwerp, u"Wanneer kan je kind les volgen in 2025–2026?"_s);

        // Nothing to make: only blank addresses, no hours, no enrolment, nobody signed in.
        QCOMPARE(Lesmomentvragen::maakLesmomentvraag(w.a, lena, u"A1"_s, {u" "_s, u"\r\n"_s}, termijn, {},
                                                     w.o.klok.nu()),
                 std::nullopt);
        // The address is good here; an unknown academy has no hours to offer, and a request
        // without hours would leave nothing to choose from.
        QCOMPARE(Lesmomentvragen::maakLesmomentvraag(w.a, lena, u"A9"_s, {u"x@y.be"_s}, termijn, {},
                                                     w.o.klok.nu()),
                 std::nullopt);
        Lesmomentvraagdeelnemer leeg = lena;
        leeg.inschrijvingen.clear();
        QCOMPARE(Lesmomentvragen::maakLesmomentvraag(w.a, leeg, u"A1"_s, {u"x@y.be"_s}, termijn, {},
                                                     w.o.klok.nu()),
                 std::nullopt);
        // Has to come last: with nobody signed in, the cases above would also give nothing, but
        // for the wrong reason.
        w.a.zetGebruiker(std::nullopt);
        QCOMPARE(Lesmomentvragen::maakLesmomentvraag(w.a, lena, u"A1"_s, {u"x@y.be"_s}, termijn, {},
                                                     w.o.klok.nu()),
                 std::nullopt);
        // Making requests, with or without a result, never hands anything to the service.
        QVERIFY(w.dienst->gekregen.isEmpty());
    }

    // After a send that was taken, the pupils' older unanswered requests of the year show as withdrawn
    // and the batch joins; what the watcher delivered during the send stays.
    void sturen() {
        Winkel w;
        // An empty batch counts as sent without the service being called.
        QCOMPARE(wacht(w.a.stuurLesmomentvragen({})), Verzendantwoord::vertrokken());
        QVERIFY(w.dienst->gekregen.isEmpty());

        // A copy of the list from before the sends, to compare with after the failed one.
        const QList<Lesmomentvraag> voor = w.a.lesmomentvragen();
        // N1 and N2 are for the same pupil, N3 is for Omar, who has answered already, and R1
        // reuses the id of a request that is in the store.
        const QList<Lesmomentvraag> batch = {vraag(u"N1"_s, u"P1"_s, 30), vraag(u"N2"_s, u"P1"_s, 30),
                                             vraag(u"N3"_s, u"P8"_s, 30), vraag(u"R1"_s, u"P1"_s, 30)};
        w.dienst->antwoord = Verzendantwoord::mislukt(u"Het postvak is vol."_s);
        // The service's answer comes back unchanged, and on a failure the store stays as it was:
        // nothing is withdrawn for requests that never left.
        QCOMPARE(wacht(w.a.stuurLesmomentvragen(batch)), Verzendantwoord::mislukt(u"Het postvak is vol."_s));
        QCOMPARE(w.a.lesmomentvragen(), voor);

        // Put ready counts as taken, just as sent does, so the store has to be updated.
        w.dienst->antwoord = Verzendantwoord::klaargezet();
        // Set after the failed send, so X arrives once, in the middle of the send that succeeds. A
        // store that wrote back a list it had read beforehand would lose X.
        w.dienst->tijdensSturen = [&w] {
            w.a.wijzigLesmomentvragen([](QList<Lesmomentvraag>& l) { l.append(vraag(u"X"_s, u"P7"_s, 2)); });
        };
        // Made after the failed send and counting from here, so the two signals below belong to
        // this send alone.
        QSignalSpy gewijzigd(&w.a, &Administratie::lesmomentvragenGewijzigd);
        QCOMPARE(wacht(w.a.stuurLesmomentvragen(batch)), Verzendantwoord::klaargezet());
        // The failed batch and this one; the empty batch never arrived.
        QCOMPARE(w.dienst->gekregen.size(), 2);
        QCOMPARE(ids(w.dienst->gekregen.last()), ids(batch));
        QCOMPARE(gewijzigd.size(), 2); // the watcher's, then the store's one change
        const QList<Lesmomentvraag>& na = w.a.lesmomentvragen();
        // What was there keeps its order, X included, and the batch follows. The old R1 is gone
        // from its place and its new copy closes the list, so the id occurs once.
        QCOMPARE(ids(na),
                 (QStringList{u"R0"_s, u"R2"_s, u"R3"_s, u"X"_s, u"N1"_s, u"N2"_s, u"N3"_s, u"R1"_s}));
        QVERIFY(!na.at(0).ingetrokken); // last year's stays open
        QVERIFY(na.at(1).ingetrokken);
        QVERIFY(!na.at(2).ingetrokken && na.at(2).antwoord); // answered: never withdrawn
        QVERIFY(!na.at(7).ingetrokken);                      // sent again: the batch's own copy
        // N1, N2 and R1 were all asked on 30 September; among equal dates the first in the list is
        // taken. It also shows that requests of one batch do not withdraw each other.
        QCOMPARE(Lesdagen::lesmomentvraagVanLeerling(w.a, u"P1"_s)->id, u"N1"_s);
        // The newer unanswered request goes before the answered R3 of 1 September.
        QCOMPARE(Lesdagen::lesmomentvraagVanLeerling(w.a, u"P8"_s)->id, u"N3"_s);
        QVERIFY(w.o.g->log.filter(u"werkLesmomentvraagBij"_s).isEmpty()); // memory only
    }

    // The same hours for every enrolment of the request, the remark under the note, and the request
    // marked taken over.
    void neemOver() {
        Winkel w;
        // H2 is chosen twice with different marks and "weg" is not in the timetable: the first H2
        // has to win and the unknown hour has to disappear.
        Lesmomentvraag v = beantwoord(vraag(u"R1"_s, u"P1"_s, 1),
                                      {{u"H2"_s, true}, {u"H1"_s, false}, {u"H2"_s, false}, {u"weg"_s, true}},
                                      u" \n Liefst niet op maandag.\n"_s);
        // "gewist" matches no enrolment and is passed over, which is why the result below is 2 and
        // not 3.
        v.inschrijvingIds = {u"I1"_s, u"I3"_s, u"gewist"_s};
        w.a.wijzigLesmomentvragen([&](QList<Lesmomentvraag>& l) { l[1] = v; });
        // R1, answered just now, and Omar's R3.
        QCOMPARE(Lesdagen::naTeKijkenLesmomentvragen(w.a).size(), 2);
        const QDateTime op = dagInBrussel(2025, 10, 15);
        // Empties the log so that the first three lines checked below are those of taking over.
        w.o.g->log.clear();

        QCOMPARE(w.a.neemLesmomentvraagOver(v, true, op), 2);
        // Weekday, begin and length are filled in from the timetable, since the answer holds just
        // an id and a mark. The order is that of the answer, not of the week.
        const QList<Lesmomentkeuze> keuzes = {Lesmomentkeuze{u"H2"_s, true, Weekdag::dinsdag, 1020, 50},
                                              Lesmomentkeuze{u"H1"_s, false, Weekdag::maandag, 960, 50}};
        QCOMPARE(w.a.inschrijvingMetId(u"I1"_s)->lesmomenten, keuzes);
        QCOMPARE(w.a.inschrijvingMetId(u"I3"_s)->lesmomenten, keuzes);
        // I2 is an enrolment of the same pupil but was not in this request, so it is left alone.
        QVERIFY(w.a.inschrijvingMetId(u"I2"_s)->lesmomenten.isEmpty());
        // The old note is trimmed, then a blank line and the remark, also trimmed and dated by the
        // answer, not by the day of taking over.
        QCOMPARE(
            w.a.leerlingMetId(u"P1"_s)->notitie,
            u"Speelt ook gitaar.\n\nVan de leerling over de lesmomenten (14 oktober 2025): Liefst niet op "
            u"maandag."_s);
        QCOMPARE(w.a.lesmomentvragen().at(1).overgenomenOp, std::optional(op));
        QCOMPARE(Lesdagen::naTeKijkenLesmomentvragen(w.a).size(), 1);
        // Saving the pupil also saves the copies of its name on its enrolments.
        QTRY_VERIFY(w.o.g->log.filter(u"werkLesmomentvraagBij"_s).size() == 1);
        // The enrolments are written first and then the pupil; the request itself follows at the
        // very end, as the last log line shows.
        QCOMPARE(w.o.g->log.first(3), (QStringList{u"bewaarInschrijving I1"_s, u"bewaarInschrijving I3"_s,
                                                   u"bewaarLeerling P1"_s}));
        QCOMPARE(w.o.g->log.last(), u"werkLesmomentvraagBij R1 "_s + op.toString(Qt::ISODate) + u" -"_s);

        // Switch off: the note stays. A request no longer in the store is still written back; hours
        // that all left the timetable clear the lesson moments.
        w.o.g->log.clear();
        const QList<Lesmomentvraag> voor = w.a.lesmomentvragen();
        // Still answered and for the same enrolments, but with an id the store does not know and a
        // choice that is no longer in the timetable.
        Lesmomentvraag elders = v;
        elders.id = u"ELDERS"_s;
        elders.antwoord->keuzes = {{u"weg"_s, true}};
        // Counts the enrolments that were written, also when what they receive is an empty list.
        QCOMPARE(w.a.neemLesmomentvraagOver(elders, false, op), 2);
        QVERIFY(w.a.inschrijvingMetId(u"I1"_s)->lesmomenten.isEmpty());
        QVERIFY(w.a.leerlingMetId(u"P1"_s)->notitie->startsWith(u"Speelt ook gitaar.\n\nVan de leerling"_s));
        // An unknown request is not added to the store on the way.
        QCOMPARE(w.a.lesmomentvragen(), voor);
        QTRY_VERIFY(
            w.o.g->log.contains(u"werkLesmomentvraagBij ELDERS "_s + op.toString(Qt::ISODate) + u" -"_s));
        // Without a remark to add the pupil is unchanged, so no save of it is started.
        QVERIFY(w.o.g->log.filter(u"bewaarLeerling"_s).isEmpty());
    }

    void opmerkingBijNotitie_data() {
        QTest::addColumn<std::optional<QString>>("notitie");
        QTest::addColumn<QString>("opmerking");
        QTest::addColumn<std::optional<QString>>("nieuw");
        const QString regel = u"Van de leerling over de lesmomenten (14 oktober 2025): Graag vroeg."_s;
        // The first two rows expect the bare remark: a note of spaces counts as no note, so no
        // blank line is put in front.
        QTest::newRow("geen notitie")
            << std::optional<QString>() << u"Graag vroeg."_s << std::optional(regel);
        QTest::newRow("notitie van spaties")
            << std::optional(u"  \n "_s) << u"Graag vroeg.\n"_s << std::optional(regel);
        // A remark of white space adds nothing, not even its introduction with the date.
        QTest::newRow("opmerking van spaties")
            << std::optional(u"Oud."_s) << u" \n\t "_s << std::optional(u"Oud."_s);
    }

    void opmerkingBijNotitie() {
        QFETCH(std::optional<QString>, notitie);
        QFETCH(QString, opmerking);
        Winkel w;
        // Overwrites the note that `Winkel` gave Lena with the one of the row, an absent note
        // included.
        w.a.wijzigLeerlingen([&](QList<Leerling>& l) {
            for (Leerling& leerling : l)
                if (leerling.id == u"P1"_s)
                    leerling.notitie = notitie;
        });
        // This request names no enrolments, so the note is the only thing it can change on the
        // pupil.
        w.a.neemLesmomentvraagOver(beantwoord(vraag(u"R1"_s, u"P1"_s, 1), {}, opmerking), true,
                                   w.o.klok.nu());
        QTEST(w.a.leerlingMetId(u"P1"_s)->notitie, "nieuw");
    }

    // A withdrawn answer keeps its answer but is no longer to review; a refused write shows in
    // `laadfout` while the store keeps the change.
    void trekIn() {
        Winkel w;
        // Position 3 is R3, the answered request. It is copied because the store's own entry is
        // about to change.
        const Lesmomentvraag omar = w.a.lesmomentvragen().at(3);
        QCOMPARE(Lesdagen::naTeKijkenLesmomentvragen(w.a).size(), 1);
        // Set before withdrawing, as the write starts from there.
        w.bewaarplaats->bijwerkenFaalt = true;
        w.a.trekLesmomentvraagIn(omar);
        // Holds right after the call, without waiting for the write.
        QVERIFY(w.a.lesmomentvragen().at(3).ingetrokken);
        QVERIFY(w.a.lesmomentvragen().at(3).antwoord);
        QCOMPARE(w.a.lesmomentvragen().at(3).stand(w.o.klok.nu()), Lesmomentvraag::Stand::ingetrokken);
        QVERIFY(Lesdagen::naTeKijkenLesmomentvragen(w.a).isEmpty());
        // The failure arrives through the event loop, hence the retrying check. The text is a
        // fixed introduction followed by the message of the exception.
        QTRY_COMPARE(w.a.laadfout(),
                     std::optional(u"De vraag aan de leerling kon niet bijgewerkt worden: geweigerd"_s));
        QVERIFY(w.o.g->log.contains(u"werkLesmomentvraagBij R3 - ingetrokken"_s));
        // Checked again now that the failure is known: the withdrawal is not rolled back.
        QVERIFY(w.a.lesmomentvragen().at(3).ingetrokken);
    }
};

// Runs with an event loop but without a window system, which the retrying checks and awaited tasks
// need. The moc include below it is required because the class with Q_OBJECT is defined in this
// source file.
QTEST_GUILESS_MAIN(AdministratieLesmomentvragenTest)
#include "AdministratieLesmomentvragenTest.moc"
