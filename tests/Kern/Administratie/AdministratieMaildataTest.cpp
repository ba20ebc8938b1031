// What the store hands the mail composers: lesson mails, sender sentences, moment texts and the
// timetable mail's recipients, on one small academy.
#include "Opstelling.h"

#include "Kern/Basis/Productsite.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fills in only the name and the address, exactly as given, so the rows further down can hand
// blanks and surrounding spaces to the code under test.
Academie::Afzender afzender(const QString& naam, const QString& email) {
    Academie::Afzender a;
    a.naam = naam;
    a.email = email;
    return a;
}

// Academy A1 with the branch "Hoofdschool"; Lotte is on the portal, Jonas is not. Both take the group
// hour G "notenleer"; a third member's pupil is gone. Lotte also has piano on Tuesday in room 12.
struct Academiemail {
    // Has to stay above `a`: members are initialised in declaration order, and `a` is bound to
    // what `o.maak` returns.
    Opstelling o;
    Administratie& a = o.maak(record<Leerkracht>([](Leerkracht& l) {
        l.id = u"T"_s;
        l.naam = u"Els Wouters"_s;
        l.email = u"els@voorbeeld.be"_s;
    }));

    Academiemail() {
        // A1 has the one branch V1. A2 exists so that the timetable's recipients have another
        // academy to be kept apart from.
        Academie noord = academie(u"A1"_s, u"Academie Noord"_s);
        noord.vestigingen = QList{Academie::Vestiging{u"V1"_s, u"Hoofdschool"_s, std::nullopt}};
        a.zetAcademies({noord, academie(u"A2"_s, u"Academie Zuid"_s)});

        Leerling lotte = leerling(u"P1"_s, u"A1"_s, u"Lotte"_s, u"Aerts"_s);
        // The phone number is there to be passed over: the address lists expected below hold c1
        // alone.
        lotte.contact = {contactgegeven(u"c1"_s, Contactgegeven::Soort::email, u"mama@x.be"_s, true),
                         contactgegeven(u"c2"_s, Contactgegeven::Soort::telefoon, u"0470"_s)};
        Leerling jonas = leerling(u"P2"_s, u"A1"_s, u"Jonas"_s, u"Bosmans"_s);
        // The spaces around the address are deliberate. The group hour's address list is expected
        // to return them untrimmed.
        jonas.contact = {contactgegeven(u"c3"_s, Contactgegeven::Soort::email, u" papa@x.be "_s)};
        Leerling oud = leerling(u"P3"_s, u"A1"_s, u"Oud"_s, u"Claes"_s);
        oud.actief = false;
        Leerling zuid = leerling(u"P4"_s, u"A2"_s, u"Zuid"_s, u"Dirkx"_s);
        // An ordinary active pupil of A1. Only the year of enrolment I7, 2024, keeps this one out
        // of the timetable mail.
        Leerling vorigJaar = leerling(u"P5"_s, u"A1"_s, u"Vorig"_s, u"Engels"_s);
        Leerling naamloos = leerling(u"P6"_s, u"A1"_s, u""_s, u""_s);
        a.zetLeerlingen({lotte, jonas, oud, zuid, vorigJaar, naamloos});

        // Hours start at a number of minutes after midnight: 14 * 60 = 840 is 14:00, and the texts
        // below expect the end at 14:50.
        Lesuur groep = lesuur(u"G"_s, u"A1"_s, 2025, Weekdag::woensdag, 14 * 60);
        // The leading space and small letter let the tests see the subject tidied up: the name
        // expected for this hour is "Notenleer".
        groep.vak = u" notenleer"_s;
        Lesuur piano = lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::dinsdag, 16 * 60);
        piano.vestiging = u"V1"_s;
        piano.lokaal = u"12"_s;
        Lesuur maandag = lesuur(u"U2"_s, u"A1"_s, 2025, Weekdag::maandag, 9 * 60);
        // Stored as Wednesday, Tuesday, Monday, so a result in weekday order cannot come from the
        // order of storing.
        a.zetLesuren({groep, piano, maandag});

        Inschrijving lottePiano = inschrijving(u"I1"_s, u"P1"_s, 2025, u"Piano"_s);
        // Tuesday's U1 precedes Monday's U2, and "weg" is the id of no hour. Reading them back has
        // to give U2, U1.
        lottePiano.lesuurIds = {u"U1"_s, u"weg"_s, u"U2"_s};
        Inschrijving lotteNoten = inschrijving(u"I2"_s, u"P1"_s, 2025, u"Notenleer"_s);
        lotteNoten.lesuurIds = {u"G"_s};
        Inschrijving jonasNoten = inschrijving(u"I3"_s, u"P2"_s, 2025, u"Notenleer"_s);
        jonasNoten.lesuurIds = {u"G"_s};
        // P9 is not among the pupils, which makes this a member of G whose pupil cannot be found.
        Inschrijving zonderLeerling = inschrijving(u"I4"_s, u"P9"_s, 2025, u"Notenleer"_s);
        zonderLeerling.lesuurIds = {u"G"_s};
        a.zetInschrijvingen(
            {lottePiano, lotteNoten, jonasNoten, zonderLeerling, inschrijving(u"I5"_s, u"P3"_s),
             inschrijving(u"I6"_s, u"P4"_s), inschrijving(u"I7"_s, u"P5"_s, 2024),
             inschrijving(u"I8"_s, u"P6"_s, 2025, u""_s), inschrijving(u"I9"_s, u"P2"_s, 2025, u"Gitaar"_s)});
    }
};

// The argument is either an enrolment id such as "I1" or, for a group lesson, "groep-" followed by
// the hour's id, such as "groep-G".
Les lesOp14Oktober(const QString& inschrijvingId) {
    Les l = les(u"L1"_s, inschrijvingId);
    l.datum = dagInBrussel(2025, 10, 14);
    l.opdrachten = u"Toonladder G"_s;
    // A note for P1 is present so that the lesson mail's empty note means it was left out, not
    // that there was none.
    l.notities = {{u"P1"_s, u"Goed"_s}};
    return l;
}

} // namespace

// Qt Test runs a slot once per row of the `_data` slot with its name. Each test builds its own
// Academiemail, so signing the teacher out or clearing the hours in one does not reach the next.
class AdministratieMaildataTest : public QObject {
    Q_OBJECT

private slots:
    void lesmailVanInschrijving() {
        Academiemail m;
        const Les l = lesOp14Oktober(u"I1"_s);
        // The last argument asks for the assignments. The enrolment is dereferenced unchecked, so
        // its id must be one the fixture stores.
        const Lesmail lotte = m.a.lesmailVanInschrijving(l, *m.a.inschrijvingMetId(u"I1"_s), true);
        QCOMPARE(lotte.voornaam, u"Lotte"_s);
        QCOMPARE(lotte.vak, u"Piano"_s);
        QCOMPARE(lotte.datum, l.datum);
        QCOMPARE(lotte.opdrachten, u"Toonladder G"_s);
        // The store leaves message, note and links empty, even though the lesson carries a note
        // for this very pupil.
        QVERIFY(lotte.bericht.isEmpty() && lotte.notitie.isEmpty() && lotte.links.isEmpty());
        QCOMPARE(lotte.vervaltOp, std::nullopt);
        QCOMPARE(lotte.ondertekening, u"Els Wouters"_s);
        QCOMPARE(lotte.portaal, std::optional(Productsite::adres() + u"/ouders"_s));
        QCOMPARE(lotte.onderwerp(), u"Piano van 14 oktober \u2014 Lotte"_s);

        // No portal address, no assignments asked for.
        const Lesmail jonas = m.a.lesmailVanInschrijving(l, *m.a.inschrijvingMetId(u"I9"_s), false);
        QCOMPARE(jonas.voornaam, u"Jonas"_s);
        QVERIFY(jonas.opdrachten.isEmpty());
        QCOMPARE(jonas.portaal, std::nullopt);

        // A pupil the store lacks, and nobody signed in.
        m.a.zetGebruiker(std::nullopt);
        const Lesmail niemand = m.a.lesmailVanInschrijving(l, *m.a.inschrijvingMetId(u"I4"_s), true);
        QVERIFY(niemand.voornaam.isEmpty());
        QVERIFY(niemand.ondertekening.isEmpty());
        QCOMPARE(niemand.portaal, std::nullopt);
    }

    void groepslesmail() {
        Academiemail m;
        // Lotte alone is on the portal: enough for the group's mail.
        const Lesmail groep = m.a.groepslesmail(lesOp14Oktober(u"groep-G"_s), true);
        // A group's mail goes to several pupils, so it has no first name to address.
        QVERIFY(groep.voornaam.isEmpty());
        QCOMPARE(groep.vak, u"Notenleer"_s);
        QCOMPARE(groep.opdrachten, u"Toonladder G"_s);
        QCOMPARE(groep.ondertekening, u"Els Wouters"_s);
        QCOMPARE(groep.portaal, std::optional(Productsite::adres() + u"/ouders"_s));
        QVERIFY(m.a.groepslesmail(lesOp14Oktober(u"groep-G"_s), false).opdrachten.isEmpty());

        // The members are found by the hour's id also when the hour is gone.
        m.a.zetLesuren({});
        const Lesmail zonderUur = m.a.groepslesmail(lesOp14Oktober(u"groep-G"_s), true);
        QCOMPARE(zonderUur.vak, u"Groepsles"_s);
        QVERIFY(zonderUur.portaal);

        // I2 is a real enrolment of Lotte, but without the "groep-" prefix it leads to no group
        // hour. The subject falls back to the general name, and her place on the portal does not
        // count.
        const Lesmail geenGroep = m.a.groepslesmail(lesOp14Oktober(u"I2"_s), true);
        QCOMPARE(geenGroep.vak, u"Groepsles"_s);
        QVERIFY(geenGroep.voornaam.isEmpty());
        QCOMPARE(geenGroep.portaal, std::nullopt);
    }

    void mailadressenVanGroepsuur() {
        Academiemail m;
        const QList<Leerlinggegevens::Groepsadres> leden =
            Leerlinggegevens::mailadressenVanGroepsuur(m.a, u"G"_s);
        QCOMPARE(leden.size(), 3);
        QStringList gezien;
        for (const Leerlinggegevens::Groepsadres& lid : leden)
            gezien.append(lid.inschrijving.id + u'=' + (lid.leerling ? lid.leerling->id : u"-"_s) + u':' +
                          lid.adressen.join(u'|'));
        // In member order; the addresses as stored; a member without a pupil stays, without addresses.
        QCOMPARE(gezien, (QStringList{u"I4=-:"_s, u"I2=P1:mama@x.be"_s, u"I3=P2: papa@x.be "_s}));
    }

    void afzenderuitleg_data() {
        QTest::addColumn<std::optional<Academie::Afzender>>("afzender");
        QTest::addColumn<bool>("aangemeld"); // with the address "els@voorbeeld.be", or "" for blanks
        // More than an id, as the test reads it: P1 is the pupil as stored and P9 gives that pupil
        // an academy the store lacks. Empty means no pupil when nobody is signed in, but P1 with a
        // blank teacher address when someone is.
        QTest::addColumn<QString>("leerlingId");
        QTest::addColumn<QString>("begin");

        const auto geldig = afzender(u" Academie Noord\t"_s, u" info@noord.be "_s);
        QTest::newRow("naam en adres") << std::optional(geldig) << true << u"P1"_s
                                       << u"Met Verstuur komt de mail van Academie Noord, en antwoorden gaan "
                                          u"naar info@noord.be"_s;
        // A name of blanks counts as no name, yet the address beside it is still used for the
        // replies.
        QTest::newRow("naam van alleen spaties")
            << std::optional(afzender(u" \t "_s, u"info@noord.be"_s)) << true << u"P1"_s
            << u"Met Verstuur gaan antwoorden naar info@noord.be"_s;
        // Without an "@" the whole sender counts as not set, its usable name included, and replies
        // go to the teacher's own address.
        QTest::newRow("adres zonder apenstaartje")
            << std::optional(afzender(u"Noord"_s, u"info.noord.be"_s)) << true << u"P1"_s
            << u"Geen afzender ingesteld voor Academie Noord: met Verstuur gaan antwoorden naar "
               u"els@voorbeeld.be"_s;
        QTest::newRow("geen afzender, niemand aangemeld")
            << std::optional<Academie::Afzender>() << false << u"P1"_s
            << u"Geen afzender ingesteld voor Academie Noord: met Verstuur gaan antwoorden naar je account"_s;
        // With no academy found there is no name to put in "Geen afzender ingesteld voor", so that
        // part is dropped and only the reply address remains.
        QTest::newRow("leerling van een onbekende academie")
            << std::optional(geldig) << true << u"P9"_s
            << u"Met Verstuur gaan antwoorden naar els@voorbeeld.be"_s;
        QTest::newRow("geen afzender, aangemeld zonder adres")
            << std::optional<Academie::Afzender>() << true << u""_s
            << u"Geen afzender ingesteld voor Academie Noord: met Verstuur gaan antwoorden naar je account"_s;
        QTest::newRow("geen leerling, niemand aangemeld")
            << std::optional(geldig) << false << QString()
            << u"Met Verstuur gaan antwoorden naar je account"_s;
    }
    void afzenderuitleg() {
        QFETCH(std::optional<Academie::Afzender>, afzender);
        QFETCH(bool, aangemeld);
        QFETCH(QString, leerlingId);
        QFETCH(QString, begin);
        Academiemail m;
        Academie noord = *m.a.academieMetId(u"A1"_s);
        noord.afzender = afzender;
        // Replaces the whole list, so the academy has to be changed first and stored afterwards;
        // `noord` is a copy.
        m.a.zetAcademies({noord});
        if (!aangemeld)
            m.a.zetGebruiker(std::nullopt);
        // Runs only when signed in, which is what makes dereferencing the user valid. Setting the
        // id to P1 afterwards matters: left empty, it would make the code below drop the pupil as
        // well.
        if (leerlingId.isEmpty() && aangemeld) {
            Leerkracht zonderAdres = *m.a.gebruiker();
            zonderAdres.email = u" "_s;
            m.a.zetGebruiker(zonderAdres);
            leerlingId = u"P1"_s;
        }
        std::optional<Leerling> leerling = m.a.leerlingMetId(u"P1"_s);
        if (leerlingId == u"P9"_s)
            leerling->academieId = u"weg"_s;
        else if (leerlingId.isEmpty())
            leerling.reset();
        // The rows differ only in their opening; the closing sentence about the teacher's own mail
        // account is expected in every case.
        QCOMPARE(m.a.afzenderuitleg(leerling),
                 begin + u". Langs je mailprogramma of Delen vertrekt ze van je eigen mailaccount."_s);
    }

    void momenttekst_data() {
        QTest::addColumn<std::optional<QString>>("vestiging");
        QTest::addColumn<std::optional<QString>>("lokaal");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("vestiging en lokaal")
            << std::optional<QString>(u"V1"_s) << std::optional<QString>(u"12"_s)
            << u"dinsdag 16:00\u201316:50 \u00B7 Hoofdschool, lokaal 12"_s;
        QTest::newRow("alleen lokaal") << std::optional<QString>() << std::optional<QString>(u"12"_s)
                                       << u"dinsdag 16:00\u201316:50 \u00B7 lokaal 12"_s;
        // V9 is no branch of A1 and vanishes from the text, whereas a room that is set but empty
        // still prints "lokaal" with its trailing space. Only an absent room leaves the word out.
        QTest::newRow("leeg lokaal telt") << std::optional<QString>(u"V9"_s) << std::optional<QString>(u""_s)
                                          << u"dinsdag 16:00\u201316:50 \u00B7 lokaal "_s;
        QTest::newRow("niets") << std::optional<QString>() << std::optional<QString>()
                               << u"dinsdag 16:00\u201316:50"_s;
    }
    void momenttekst() {
        QFETCH(std::optional<QString>, vestiging);
        QFETCH(std::optional<QString>, lokaal);
        QFETCH(QString, verwacht);
        Academiemail m;
        // A changed copy that is not stored again: the text has to follow the hour passed in, with
        // the store used for the branch's name.
        Lesuur uur = *m.a.lesuurMetId(u"U1"_s);
        uur.vestiging = vestiging;
        uur.lokaal = lokaal;
        QCOMPARE(m.a.momenttekst(uur), verwacht);
        uur.academieId = u"onbekend"_s; // the branch needs the academy
        uur.vestiging = u"V1"_s;
        QVERIFY(!m.a.momenttekst(uur).contains(u"Hoofdschool"_s));
    }

    void lesurenVanInschrijving() {
        Academiemail m;
        // Sorted by weekday; a deleted hour is dropped.
        QCOMPARE(ids(m.a.lesurenVanInschrijving(*m.a.inschrijvingMetId(u"I1"_s))),
                 (QStringList{u"U2"_s, u"U1"_s}));
        QCOMPARE(m.a.groepsuurnaam(m.a.lesuurMetId(u"G"_s)), u"Notenleer"_s);
        // An hour that no longer exists still gets a name, the same one the group mail falls back
        // to.
        QCOMPARE(m.a.groepsuurnaam(std::nullopt), u"Groepsles"_s);
    }

    void roosterdeelnemers() {
        Academiemail m;
        // The expected order goes by the full name as shown, first name in front: "Jonas Bosmans"
        // precedes "Lotte Aerts" although Aerts comes before Bosmans. P6 comes last, as its
        // substitute "Naamloze leerling" would; an empty name would have sorted first.
        const QList<Roosterdeelnemer> deelnemers = m.a.roosterdeelnemers(u"A1"_s);
        // In name order; not the inactive pupil, not the other academy's, not the one of last year only.
        QCOMPARE(ids(deelnemers), (QStringList{u"P2"_s, u"P1"_s, u"P6"_s}));
        const Roosterdeelnemer& lotte = deelnemers.at(1);
        QCOMPARE(lotte.naam, u"Lotte Aerts"_s);
        using Les = Roosterdeelnemer::Les;
        // Ordered by subject first and by weekday within it: Wednesday's Notenleer precedes both
        // Piano hours, and Monday's Piano precedes Tuesday's. The deleted hour "weg" gives no
        // line.
        QCOMPARE(lotte.lessen,
                 (QList<Les>{{u"Notenleer"_s, u"woensdag 14:00\u201314:50"_s},
                             {u"Piano"_s, u"maandag 09:00\u201309:50"_s},
                             {u"Piano"_s, u"dinsdag 16:00\u201316:50 \u00B7 Hoofdschool, lokaal 12"_s}}));
        QCOMPARE(lotte.adressen.size(), 1);
        QCOMPARE(lotte.adressen.first().id, u"c1"_s);
        // An enrolment without hours is one line without a moment.
        QCOMPARE(deelnemers.at(0).lessen,
                 (QList<Les>{{u"Gitaar"_s, std::nullopt}, {u"Notenleer"_s, u"woensdag 14:00\u201314:50"_s}}));
        QCOMPARE(deelnemers.at(2).naam, u"Naamloze leerling"_s);
        // An empty subject is shown as "les", so that the line is not blank.
        QCOMPARE(deelnemers.at(2).lessen, (QList<Les>{{u"les"_s, std::nullopt}}));

        const Roostermail mail = m.a.roostermail(u"A1"_s, deelnemers);
        QCOMPARE(mail.academie, u"Academie Noord"_s);
        QCOMPARE(mail.schooljaar, m.a.schooljaar());
        QVERIFY(mail.bericht.isEmpty());
        QCOMPARE(mail.deelnemers, deelnemers);
        QCOMPARE(mail.ondertekening, u"Els Wouters"_s);
        m.a.zetGebruiker(std::nullopt);
        // An academy the store does not know and an empty list of recipients still give a mail,
        // with empty texts.
        const Roostermail onbekend = m.a.roostermail(u"A9"_s, {});
        QVERIFY(onbekend.academie.isEmpty() && onbekend.ondertekening.isEmpty());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file itself.
QTEST_GUILESS_MAIN(AdministratieMaildataTest)
#include "AdministratieMaildataTest.moc"
