// The daily mail of one day: its rows and their order, the choices each row starts with, the
// toggles, the titles and texts, and the messages that go back to the lessons.
#include "Opstelling.h"

#include "Kern/Lessen/Dagmail.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Kern/Ouderportaal/Mailkop.h"
#include "Kern/Ouderportaal/Ouderkeuze.h"

#include <QSignalSpy>

#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Monday 13 October 2025 in Brussels.
const QDateTime maandag = dagInBrussel(2025, 10, 13, 9);

// For a group lesson the enrolment id is "groep-" followed by the id of the hour, as in
// "groep-G1".
Les lesOp(const QString& id, const QString& inschrijvingId, const QString& bericht = {}) {
    Les l = les(id, inschrijvingId);
    // The lesson is at 14:00 while maandag is at 9:00, so lessons must be matched by calendar day
    // and not by moment.
    l.datum = dagInBrussel(2025, 10, 13, 14);
    l.mailbericht = bericht;
    return l;
}

Inschrijving lid(const QString& id, const QString& leerlingId, const QString& uur) {
    Inschrijving i = inschrijving(id, leerlingId);
    i.lesuurIds = {uur};
    return i;
}

Leerling metAdressen(const QString& id, const QString& voornaam, const QList<Contactgegeven>& contact) {
    Leerling l = leerling(id, u"A1"_s, voornaam);
    l.contact = contact;
    return l;
}

// With voorMail off the contact stays on the pupil's card but does not start out ticked.
Contactgegeven mail(const QString& adres, bool voorMail = true) {
    Contactgegeven c = contactgegeven(adres, Contactgegeven::Soort::email, adres);
    c.voorMail = voorMail;
    return c;
}

QStringList regelIds(const Dagmail& d) {
    QStringList ids;
    for (const Dagmail::Regel& r : d.regels())
        ids.append(r.id());
    return ids;
}

// An academy with a pupils' hour at 14:00 (I1, I2) and a group hour at 15:00 (I4, I5) on Monday, and
// I3 whose hour is on Tuesday.
struct Dag {
    // Must stay above a: members are initialised in the order they are declared, and a refers to
    // what o.maak() returns.
    Opstelling o;
    Administratie& a = o.maak();

    Dag() {
        a.zetAcademies({academie(u"A1"_s)});
        // The start is in minutes after midnight: 900 is 15:00, after the pupils' hour.
        Lesuur groep = lesuur(u"G1"_s, u"A1"_s, 2025, Weekdag::maandag, 900);
        groep.vak = u"Notenleer"_s;
        a.zetLesuren({lesuur(u"U1"_s, u"A1"_s), groep, lesuur(u"U2"_s, u"A1"_s, 2025, Weekdag::dinsdag)});
        // The contacts differ on purpose: Ann has a second address that is left out of mail, Bert
        // and Dina have one address each, and Cas and Eva have none.
        a.zetLeerlingen(
            {metAdressen(u"L1"_s, u"Ann"_s, {mail(u"ann@x.be"_s), mail(u"Papa@x.be"_s, false)}),
             metAdressen(u"L2"_s, u"Bert"_s, {mail(u"bert@x.be"_s)}), metAdressen(u"L3"_s, u"Cas"_s, {}),
             metAdressen(u"L4"_s, u"Dina"_s, {mail(u"dina@x.be"_s)}), metAdressen(u"L5"_s, u"Eva"_s, {})});
        a.zetInschrijvingen({lid(u"I1"_s, u"L1"_s, u"U1"_s), lid(u"I2"_s, u"L2"_s, u"U1"_s),
                             lid(u"I3"_s, u"L3"_s, u"U2"_s), lid(u"I4"_s, u"L4"_s, u"G1"_s),
                             lid(u"I5"_s, u"L5"_s, u"G1"_s)});
    }
};

} // namespace

// Each test fills a fresh Dag, stores its lessons and only then builds the Dagmail, because the
// rows and their starting choices are made from what the store holds at that moment.
class DagmailTest : public QObject {
    Q_OBJECT

private slots:
    // Only lessons of that day never mailed, with something to say; in the day's timetable order,
    // a lesson outside it last in store order.
    void regelsVanEenDag() {
        Dag d;
        // The hour of I3 is on Tuesday, so this Monday lesson has no place in the day's timetable.
        // It is stored first to show that it still moves to the end.
        Les buiten = lesOp(u"buiten"_s, u"I3"_s, u"Tekst"_s);
        Les groep = lesOp(u"groep"_s, u"groep-G1"_s);
        // The group lesson has no message of its own; the note for one pupil is enough to give it
        // a row.
        groep.notities = {{u"I4"_s, u"Mooi gespeeld"_s}};
        Les eerste = lesOp(u"eerste"_s, u"I2"_s, u"Goed"_s);
        Les tweede = lesOp(u"tweede"_s, u"I1"_s);
        // Homework without a message also counts as something to say.
        tweede.opdrachten = u"Toonladder"_s;
        Les gemaild = lesOp(u"gemaild"_s, u"I1"_s, u"Al weg"_s);
        // One mail record, even an empty one, is enough to leave the lesson out, although it has
        // text.
        gemaild.mails = {Les::Verstuurd{}};
        Les blanco = lesOp(u"blanco"_s, u"I1"_s, u" \n "_s);
        // Notes count for group lessons only: on a pupil's own lesson a note alone gives no row.
        Les alleenNotitie = lesOp(u"notitie"_s, u"I1"_s);
        alleenNotitie.notities = {{u"I1"_s, u"Alleen een notitie"_s}};
        Les groepZonderInhoud = lesOp(u"groepLeeg"_s, u"groep-G1"_s);
        groepZonderInhoud.notities = {{u"I4"_s, u"  "_s}};
        // Neither hour G9 nor enrolment I9 is in the store. A row needs one of the two to hang on,
        // so both lessons drop out despite their text.
        Les uurWeg = lesOp(u"uurWeg"_s, u"groep-G9"_s, u"Tekst"_s);
        Les zonderLid = lesOp(u"zonderLid"_s, u"I9"_s, u"Tekst"_s);
        Les andereDag = lesOp(u"andereDag"_s, u"I1"_s, u"Tekst"_s);
        // Hour 0 of the 14th is the first moment that no longer belongs to Monday, which tests the
        // upper edge of the day.
        andereDag.datum = dagInBrussel(2025, 10, 14, 0);
        d.a.zetLessen({buiten, groep, eerste, tweede, gemaild, blanco, alleenNotitie, groepZonderInhoud,
                       uurWeg, zonderLid, andereDag});

        // The order of pupils within an hour is asked from the store instead of written out here,
        // so the test checks that the mail follows the timetable, whatever that order is.
        QStringList leden;
        for (const Inschrijving& i : d.a.inschrijvingenVanLesuur(u"U1"_s))
            leden.append(i.id);
        QStringList verwacht;
        for (const QString& lidId : leden)
            verwacht.append(lidId == u"I1"_s ? u"tweede"_s : u"eerste"_s);
        verwacht << u"groep"_s << u"buiten"_s;

        const Dagmail dagmail(d.a, maandag);
        QCOMPARE(regelIds(dagmail), verwacht);
        // The two pupils' rows come first, so the group row is at index 2. It carries the hour and
        // no enrolment, where a pupil's row carries an enrolment.
        const Dagmail::Regel& groepsregel = dagmail.regels().at(2);
        QVERIFY(groepsregel.isGroep());
        QCOMPARE(groepsregel.groep->id, u"G1"_s);
        QVERIFY(!groepsregel.inschrijving);
        QCOMPARE(dagmail.regels().first().inschrijving->id, leden.first());
        // The overview of lesson days must agree with the rows: a day is marked exactly when there
        // is something to mail, so both are asked about the same store.
        QVERIFY(Lesdagen::heeftDagmailregels(d.a, maandag, belgischeKalender()));
        QVERIFY(Dagmail(d.a, dagInBrussel(2025, 10, 15)).regels().isEmpty());
    }

    // An enrolment in two hours of the day takes the first one's place.
    void eersteUurVanEenLidTelt() {
        Dag d;
        // 600 minutes is 10:00, four hours before U1.
        Lesuur vroeg = lesuur(u"U0"_s, u"A1"_s, 2025, Weekdag::maandag, 600);
        d.a.zetLesuren(d.a.lesuren() + QList<Lesuur>{vroeg});
        Inschrijving tweeUren = lid(u"I2"_s, u"L2"_s, u"U1"_s);
        // U1 is named first on purpose: the start time of the hours has to decide and not their
        // order in this list. Otherwise I2 would stay in U1 next to I1.
        tweeUren.lesuurIds = {u"U1"_s, u"U0"_s};
        QList<Inschrijving> leden = d.a.inschrijvingen();
        // Index 1 is I2 in the order in which Dag stores the enrolments.
        leden[1] = tweeUren;
        d.a.zetInschrijvingen(leden);
        d.a.zetLessen({lesOp(u"een"_s, u"I1"_s, u"x"_s), lesOp(u"twee"_s, u"I2"_s, u"x"_s)});
        QCOMPARE(regelIds(Dagmail(d.a, maandag)), (QStringList{u"twee"_s, u"een"_s}));
    }

    void standaardkeuzes() {
        Dag d;
        Les pupil = lesOp(u"pupil"_s, u"I1"_s, u"  Goed gewerkt\n"_s);
        pupil.opdrachten = u"Toonladder"_s;
        Les zonderOpdracht = lesOp(u"kaal"_s, u"I2"_s, u"Tekst"_s);
        Les groep = lesOp(u"groep"_s, u"groep-G1"_s);
        // Eva's note is only white space, so it must count as no note at all.
        groep.notities = {{u"I4"_s, u"Mooi"_s}, {u"I5"_s, u" \n"_s}};
        d.a.zetLessen({pupil, zonderOpdracht, groep});
        // Bert's family follows the lessons in the portal.
        d.a.zetOuderkeuzes(
            {Ouderkeuze::maak(std::nullopt, u" BERT@x.be "_s, std::nullopt, true, std::nullopt)});

        const Dagmail m(d.a, maandag);
        // Homework starts ticked when the lesson has it.
        QCOMPARE(m.gekozen().value(u"pupil"_s), (QSet<QString>{u"opdrachten"_s}));
        // A lesson with nothing to tick still gets an entry, with an empty set. value() alone
        // could not tell that apart from a missing entry, hence the separate check.
        QVERIFY(m.gekozen().contains(u"kaal"_s));
        QVERIFY(m.gekozen().value(u"kaal"_s).isEmpty());
        // The map keeps the message exactly as stored, spaces and line end included. Trimming
        // happens only when berichttekst is asked for it, further down.
        QCOMPARE(m.bericht().value(u"pupil"_s), u"  Goed gewerkt\n"_s);
        QCOMPARE(m.naar().value(u"pupil"_s),
                 (QSet<QString>{u"ann@x.be"_s})); // not the contact left out of mail
        QVERIFY(m.naar().value(u"kaal"_s).isEmpty());
        QVERIFY(!m.notitieMee().contains(u"pupil"_s));
        // A group row is ticked by enrolment id, where a pupil's row is ticked by address.
        QCOMPARE(m.naar().value(u"groep"_s), (QSet<QString>{u"I4"_s})); // Eva has no address
        QCOMPARE(m.notitieMee().value(u"groep"_s), (QSet<QString>{u"I4"_s}));
        QVERIFY(m.overgeslagen().isEmpty() && m.verstuurd().isEmpty() && m.fouten().isEmpty());
        QVERIFY(!m.bezigMet() && !m.uitslag());
        QCOMPARE(m.voortgang(), (Dagmail::Voortgang{0, 0}));

        QCOMPARE(m.berichttekst(m.regels().first()), u"Goed gewerkt"_s);
        QCOMPARE(m.titel(m.regels().at(0)), u"Ann Peeters"_s);
        // The count covers the whole group, so Eva is in it although no mail can reach her.
        QCOMPARE(m.ondertitel(m.regels().at(2)), u"Groepsles · 2 leerlingen, in bcc"_s);
        QCOMPARE(m.titel(m.regels().at(2)), naamVanGroepsuur(m.regels().at(2).groep));
        // A copy of the row is bent out of shape: a pupil who cannot be found gives a dash as
        // title, and a row with neither enrolment nor group gives an empty subtitle.
        Dagmail::Regel zonderPupil = m.regels().first();
        zonderPupil.inschrijving->leerlingId = u"L9"_s;
        QCOMPARE(m.titel(zonderPupil), u"—"_s);
        zonderPupil.inschrijving.reset();
        QCOMPARE(m.ondertitel(zonderPupil), QString());
    }

    // Each toggle changes one entry and tells its own map's observers; turning off what is not
    // there changes nothing, turning off the last leaves an empty set.
    void keuzesAanEnUit() {
        Dag d;
        d.a.zetLessen({lesOp(u"pupil"_s, u"I1"_s, u"Tekst"_s)});
        Dagmail m(d.a, maandag);
        // Taken by value, so the row stays usable whatever the setters below do to the model.
        const Dagmail::Regel regel = m.regels().first();
        QSignalSpy gekozen(&m, &Dagmail::gekozenGewijzigd);
        QSignalSpy naar(&m, &Dagmail::naarGewijzigd);
        QSignalSpy notities(&m, &Dagmail::notitieMeeGewijzigd);
        QSignalSpy overgeslagen(&m, &Dagmail::overgeslagenGewijzigd);

        m.zetNotitieGaatMee(u"I1"_s, regel, false); // no entry: nothing
        QVERIFY(!m.notitieMee().contains(regel.id()));
        QCOMPARE(notities.count(), 0);
        m.zetNotitieGaatMee(u"I1"_s, regel, true);
        QVERIFY(m.notitieGaatMee(u"I1"_s, regel));
        QCOMPARE(notities.count(), 1);

        // The lesson has no recording with this id: the toggle stores what it is given and does
        // not check it against the lesson.
        m.zetStukGaatMee(u"opname"_s, regel, true);
        QVERIFY(m.stukGaatMee(u"opname"_s, regel));
        m.zetStukGaatMee(u"opname"_s, regel, true); // equal: stored without a signal
        m.zetStukGaatMee(u"opname"_s, regel, false);
        QVERIFY(m.gekozen().contains(regel.id()));
        QVERIFY(m.gekozen().value(regel.id()).isEmpty());
        // Of the three calls only the first and the last changed the set, so there are two
        // signals.
        QCOMPARE(gekozen.count(), 2);

        // Ann's address starts ticked, so this is a real change. The count of gekozen stays at 2,
        // which shows that the maps do not signal for each other.
        m.zetOntvangerGaatMee(u"ann@x.be"_s, regel, false);
        QVERIFY(!m.ontvangerGaatMee(u"ann@x.be"_s, regel));
        QCOMPARE(naar.count(), 1);
        QCOMPARE(gekozen.count(), 2);

        m.zetGaatMee(regel, false);
        QVERIFY(!m.gaatMee(regel));
        // Skipping a row that is already skipped stays silent, so the count below is 1 after two
        // calls.
        m.zetGaatMee(regel, false);
        QCOMPARE(overgeslagen.count(), 1);
        m.zetGaatMee(regel, true);
        QVERIFY(m.gaatMee(regel));

        // Progress always tells; an equal result does not.
        QSignalSpy voortgang(&m, &Dagmail::voortgangGewijzigd);
        QSignalSpy uitslag(&m, &Dagmail::uitslagGewijzigd);
        // These are the values it already has, and the signal still comes.
        m.zetVoortgang({0, 0});
        m.zetUitslag(Dagmail::Uitslag{1, 0, 0});
        m.zetUitslag(Dagmail::Uitslag{1, 0, 0});
        // Clearing is a change too: the first result and this call make two signals, the repeated
        // result none.
        m.wisUitslag();
        QCOMPARE(voortgang.count(), 1);
        QCOMPARE(uitslag.count(), 2);
    }

    void uitslagtekst_data() {
        // The numbers are mails handed over, failed and waiting, and the waiting ones are part of
        // the first. So 3, 1, 1 reads as 3 - 1 = 2 sent, 1 waiting and 1 failed.
        QTest::addColumn<Dagmail::Uitslag>("uitslag");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("alles weg") << Dagmail::Uitslag{3, 0, 0} << u"3 mails verstuurd"_s;
        QTest::newRow("alles wacht") << Dagmail::Uitslag{2, 0, 2}
                                     << u"2 mails klaargezet — ze vertrekken zodra er internet is"_s;
        QTest::newRow("een wacht") << Dagmail::Uitslag{1, 0, 1}
                                   << u"1 mail klaargezet — ze vertrekken zodra er internet is"_s;
        QTest::newRow("deels") << Dagmail::Uitslag{3, 1, 0} << u"3 mails verstuurd, 1 niet gelukt"_s;
        // Only some wait: the queued ones are not counted as sent.
        QTest::newRow("deels klaargezet, een mislukt")
            << Dagmail::Uitslag{3, 1, 1} << u"2 mails verstuurd, 1 klaargezet, 1 niet gelukt"_s;
        QTest::newRow("een weg, twee klaargezet")
            << Dagmail::Uitslag{3, 0, 2} << u"1 mail verstuurd, 2 klaargezet"_s;
        // With nothing sent but something failed, the part about sent mails is left out. When all
        // numbers are zero, further down, it does appear, as "0 mails verstuurd".
        QTest::newRow("niets gelukt") << Dagmail::Uitslag{0, 2, 0} << u"2 niet gelukt"_s;
        QTest::newRow("een mislukt") << Dagmail::Uitslag{0, 1, 0} << u"1 niet gelukt"_s;
        // With a reason, waiting mails are said to be in the outbox and not to leave once there is
        // internet. The verb then follows the number: "1 mail staat", "2 mails staan".
        const QString reden = u"versturen kan pas met een cloudaccount"_s;
        QTest::newRow("alles in het postvak")
            << Dagmail::Uitslag{2, 0, 2, reden}
            << u"2 mails staan in het postvak: versturen kan pas met een cloudaccount."_s;
        QTest::newRow("een in het postvak")
            << Dagmail::Uitslag{1, 0, 1, reden}
            << u"1 mail staat in het postvak: versturen kan pas met een cloudaccount."_s;
        QTest::newRow("in het postvak, een mislukt")
            << Dagmail::Uitslag{2, 1, 2, reden}
            << u"2 mails staan in het postvak: versturen kan pas met een cloudaccount. 1 niet gelukt."_s;
        // Only part is waiting here, so the usual summary comes first and the reason follows in a
        // sentence of its own: 3 - 1 = 2 sent, 1 waiting.
        QTest::newRow("deels in het postvak")
            << Dagmail::Uitslag{3, 0, 1, reden}
            << u"2 mails verstuurd, 1 klaargezet. De klaargezette mail staat in het postvak: versturen kan "
               u"pas met een cloudaccount."_s;
        QTest::newRow("leeg") << Dagmail::Uitslag{0, 0, 0} << u"0 mails verstuurd"_s;
        QTest::newRow("een") << Dagmail::Uitslag{1, 2, 0} << u"1 mail verstuurd, 2 niet gelukt"_s;
    }
    void uitslagtekst() {
        QFETCH(Dagmail::Uitslag, uitslag);
        QFETCH(QString, tekst);
        QCOMPARE(uitslag.tekst(), tekst);
    }

    void voortgangstekst() {
        Dag d;
        Dagmail m(d.a, maandag);
        // The text names the mail being worked on, one more than the number done, and stops at the
        // total: 0 of 3 reads "1 van 3", and 3 of 3 does not become "4 van 3".
        m.zetVoortgang({0, 3});
        QCOMPARE(m.voortgangstekst(), u"Mails versturen — 1 van 3"_s);
        m.zetVoortgang({3, 3});
        QCOMPARE(m.voortgangstekst(), u"Mails versturen — 3 van 3"_s);
    }

    // A pupil's lines follow the contacts; the addresses keep the ticked ones in that order, each
    // once ignoring case, and drop a ticked address the pupil no longer has.
    void ontvangersEnAdressen() {
        Dag d;
        Contactgegeven mama = mail(u"ann@x.be"_s);
        mama.label = u"Mama"_s;
        QList<Leerling> leerlingen = d.a.leerlingen();
        // The list mixes the awkward cases: a contact left out of mail, the same address in other
        // capitals, a family that follows online, and a blank entry that must not get a line.
        leerlingen[0].contact = {mama, mail(u"Papa@x.be"_s, false), mail(u"ANN@X.be"_s), mail(u"oma@x.be"_s),
                                 mail(u"  "_s)};
        d.a.zetLeerlingen(leerlingen);
        d.a.zetOuderkeuzes({Ouderkeuze::maak(std::nullopt, u"oma@x.be"_s, std::nullopt, true, std::nullopt)});
        d.a.zetLessen({lesOp(u"pupil"_s, u"I1"_s, u"Tekst"_s)});
        Dagmail m(d.a, maandag);
        const Dagmail::Regel regel = m.regels().first();

        // A contact without a label shows "E-mailadres" in its place, and following the lessons
        // online is added behind it. Papa and oma do have lines, so they can be ticked by hand.
        QList<Dagmail::Ontvanger> verwacht{
            {u"ann@x.be"_s, u"ann@x.be"_s, u"Mama"_s, true, {}},
            {u"Papa@x.be"_s, u"Papa@x.be"_s, u"E-mailadres"_s, true, {}},
            {u"ANN@X.be"_s, u"ANN@X.be"_s, u"E-mailadres"_s, true, {}},
            {u"oma@x.be"_s, u"oma@x.be"_s, u"E-mailadres · volgt de lessen online"_s, true, {}}};
        QCOMPARE(m.ontvangers(regel), verwacht);
        // The ticks keep both spellings of Ann's address, because a set of strings respects case.
        // Only adressen folds them into one, and the first spelling stays.
        QCOMPARE(m.naar().value(regel.id()), (QSet<QString>{u"ann@x.be"_s, u"ANN@X.be"_s}));
        QCOMPARE(m.adressen(regel), QStringList{u"ann@x.be"_s});

        m.zetOntvangerGaatMee(u"Papa@x.be"_s, regel, true);
        m.zetOntvangerGaatMee(u"oma@x.be"_s, regel, true);
        // No contact of Ann has this address. The tick is accepted, but adressen goes through the
        // contacts and so never meets it.
        m.zetOntvangerGaatMee(u"weg@x.be"_s, regel, true);
        QCOMPARE(m.adressen(regel), (QStringList{u"ann@x.be"_s, u"Papa@x.be"_s, u"oma@x.be"_s}));
        // An address with a line break in it stays, trimmed, for the warning to name.
        leerlingen[0].contact.append(mail(u"kwaad@x.be\r\nBcc: c@d.be\n"_s));
        // The model is not rebuilt after this: adressen has to look up the pupil's contacts in the
        // store at the moment of the call.
        d.a.zetLeerlingen(leerlingen);
        m.zetOntvangerGaatMee(u"kwaad@x.be\r\nBcc: c@d.be\n"_s, regel, true);
        QCOMPARE(m.adressen(regel),
                 (QStringList{u"ann@x.be"_s, u"Papa@x.be"_s, u"oma@x.be"_s, u"kwaad@x.be\r\nBcc: c@d.be"_s}));

        // A group's lines: name, addresses or the lack of them, and the note.
        Les groep = lesOp(u"groep"_s, u"groep-G1"_s);
        groep.notities = {{u"I4"_s, u" Mooi \n"_s}};
        d.a.zetLessen({groep});
        const Dagmail g(d.a, maandag);
        const QList<Dagmail::Ontvanger> lijnen = g.ontvangers(g.regels().first());
        QCOMPARE(lijnen.size(), 2);
        // The lines are found by enrolment id, so the test does not depend on the order of the
        // pupils within the group.
        const auto dina =
            std::find_if(lijnen.cbegin(), lijnen.cend(), [](const auto& o) { return o.id == u"I4"_s; });
        const auto eva =
            std::find_if(lijnen.cbegin(), lijnen.cend(), [](const auto& o) { return o.id == u"I5"_s; });
        QCOMPARE(*dina, (Dagmail::Ontvanger{u"I4"_s, u"Dina Peeters"_s, u"dina@x.be"_s, true, u"Mooi"_s}));
        // Without an address the line stays visible but is marked as unable to receive, with the
        // reason where the address would be.
        QCOMPARE(*eva, (Dagmail::Ontvanger{
                           u"I5"_s, u"Eva Peeters"_s, u"Geen e-mailadres op de fiche"_s, false, {}}));
        QCOMPARE(g.adressen(g.regels().first()), QStringList{u"dina@x.be"_s});
    }

    // The warning's steps in order, for a pupil's row and a group row.
    void waarschuwing_data() {
        QTest::addColumn<QString>("inschrijving");
        // Each row carries an action that runs on the finished model, so a case can untick, type
        // or change the store after the starting choices are made.
        QTest::addColumn<std::function<void(Dagmail&, const Dagmail::Regel&)>>("wijzig");
        QTest::addColumn<QString>("waarschuwing");
        using Wijzig = std::function<void(Dagmail&, const Dagmail::Regel&)>;
        const Wijzig niets = [](Dagmail&, const Dagmail::Regel&) {};
        const auto zonderBericht = [](Dagmail& m, const Dagmail::Regel& r) {
            QMap<QString, QString> bericht = m.bericht();
            // A blank entry differs from no entry: it hides the lesson's own message, so nothing
            // is left to send. A missing entry would fall back on the lesson's text.
            bericht[r.id()] = u" \n "_s;
            m.zetBericht(bericht);
        };
        QTest::newRow("geen adres") << u"I3"_s << niets
                                    << u"Op de fiche staat geen e-mailadres: deze les vertrekt niet."_s;
        QTest::newRow("niets aangevinkt") << u"I1"_s << Wijzig([](Dagmail& m, const Dagmail::Regel& r) {
            m.zetOntvangerGaatMee(u"ann@x.be"_s, r, false);
        }) << u"Vink minstens één adres aan."_s;
        QTest::newRow("kan") << u"I1"_s << niets << QString();
        QTest::newRow("wit bericht") << u"I1"_s << Wijzig(zonderBericht) << u"Vink aan wat er meegaat."_s;
        QTest::newRow("groep niemand aangevinkt")
            << u"groep-G1"_s
            << Wijzig([](Dagmail& m, const Dagmail::Regel& r) { m.zetOntvangerGaatMee(u"I4"_s, r, false); })
            << u"Vink minstens één leerling aan."_s;
        // The group lesson has no message, so Dina's note is its whole content; the row below
        // takes that note away and gets the warning.
        QTest::newRow("groep met notitie") << u"groep-G1"_s << niets << QString();
        QTest::newRow("groep notitie niet mee")
            << u"groep-G1"_s
            << Wijzig([](Dagmail& m, const Dagmail::Regel& r) { m.zetNotitieGaatMee(u"I4"_s, r, false); })
            << u"Vink aan wat er meegaat."_s;
        // A ticked entry that is not one address is refused before the outbox would refuse it.
        const auto verkeerd = [](const QString& leerlingId, const QString& waarde) {
            return Wijzig([leerlingId, waarde](Dagmail& m, const Dagmail::Regel& r) {
                QList<Leerling> leerlingen = m.administratie()->leerlingen();
                for (Leerling& l : leerlingen)
                    if (l.id == leerlingId)
                        l.contact.append(mail(waarde));
                // The list is a copy, so the added contact only counts once it is put back.
                m.administratie()->zetLeerlingen(leerlingen);
                // In a pupil's row a new address has to be ticked. In a group row the pupil is
                // ticked, and Dina already is, so her new address comes along by itself.
                if (leerlingId == u"L1"_s)
                    m.zetOntvangerGaatMee(waarde, r, true);
            });
        };
        const QList<std::pair<const char*, QString>> vormen{{"regeleinde", u"a@x.be\r\nBcc: y@z.be"_s},
                                                            {"spatie", u"a@x.be y@z.be"_s},
                                                            {"komma", u"a@x.be, y@z.be"_s},
                                                            {"namen", u"Mama <a@x.be>, <y@z.be>"_s},
                                                            {"haken", u"<a@x.be>"_s},
                                                            {"regelscheiding", u"a@x.be\u2028y@z.be"_s}};
        for (const auto& [naam, vorm] : vormen) {
            // The expected sentence holds the value as Mailkop::onderwerp returns it, not the raw
            // contact, which may contain a line break.
            const QString zin =
                u"\u201C"_s + Mailkop::onderwerp(vorm) + u"\u201D is geen geldig e-mailadres."_s;
            // Every form is tried on both kinds of row, because their addresses are gathered in
            // different ways.
            QTest::addRow("leerling, %s", naam) << u"I1"_s << verkeerd(u"L1"_s, vorm) << zin;
            QTest::addRow("groep, %s", naam) << u"groep-G1"_s << verkeerd(u"L4"_s, vorm) << zin;
        }
    }
    void waarschuwing() {
        QFETCH(QString, inschrijving);
        QFETCH(std::function<void(Dagmail&, const Dagmail::Regel&)>, wijzig);
        QFETCH(QString, waarschuwing);
        Dag d;
        // The group lesson gets no message, so that only the note can give it content; with a text
        // the case of the note left out would raise no warning.
        Les l = lesOp(u"les"_s, inschrijving, inschrijving.startsWith(u"groep"_s) ? QString() : u"Tekst"_s);
        l.notities = {{u"I4"_s, u"Mooi"_s}};
        d.a.zetLessen({l});
        Dagmail m(d.a, maandag);
        // Guards the first() below: on an empty list it would be undefined behaviour.
        QCOMPARE(m.regels().size(), 1);
        const Dagmail::Regel regel = m.regels().first();
        wijzig(m, regel);
        QCOMPARE(m.waarschuwing(regel).value_or(QString()), waarschuwing);
        // The warning and the list to send must agree: a row with a warning is held back and a row
        // without one goes out.
        QCOMPARE(m.teVersturen().size(), waarschuwing.isEmpty() ? 1 : 0);
    }

    void knoptekst() {
        Dag d;
        d.a.zetLessen({lesOp(u"een"_s, u"I1"_s, u"Tekst"_s), lesOp(u"twee"_s, u"I2"_s, u"Tekst"_s)});
        Dagmail m(d.a, maandag);
        QCOMPARE(m.knoptekst(), u"Verstuur 2 mails"_s);
        m.zetGaatMee(m.regels().first(), false);
        QCOMPARE(m.knoptekst(), u"Verstuur 1 mail"_s);
        m.zetGaatMee(m.regels().last(), false);
        // With every row skipped the button counts to zero. It does not say that all is sent,
        // since nothing has gone out yet.
        QCOMPARE(m.knoptekst(), u"Verstuur 0 mails"_s);
        m.zetGaatMee(m.regels().first(), true);
        m.zetGaatMee(m.regels().last(), true);
        // Sent mails are kept per lesson id, with the addresses they went to. Once both rows are
        // in it, the count gives way to a closing text.
        m.zetVerstuurd({{u"een"_s, {u"ann@x.be"_s}}, {u"twee"_s, {u"bert@x.be"_s}}});
        QCOMPARE(m.knoptekst(), u"Alles verstuurd"_s);
        // One of the two mails still waiting is enough to change the text from sent to put ready.
        m.zetWachtOpInternet({u"twee"_s});
        QCOMPARE(m.knoptekst(), u"Alles klaargezet"_s);
    }

    // The preview writes a placeholder for each ticked piece with a file and the row's message,
    // or the lesson's when the row has none.
    void voorbeeld() {
        Dag d;
        Les l = lesOp(u"les"_s, u"I1"_s, u"Van het lesblad"_s);
        Les::Opname opname;
        opname.id = u"O1"_s;
        opname.naam = u"Etude"_s;
        l.opnames = {opname};
        d.a.zetLessen({l});
        Dagmail m(d.a, maandag);
        const Dagmail::Regel regel = m.regels().first();
        const QString plaats = u"(de link komt erbij bij het versturen)"_s;

        Mailvoorbeeld v = m.voorbeeld(regel);
        QCOMPARE(v.titel, u"Ann Peeters"_s);
        QCOMPARE(v.naar, QStringList{u"ann@x.be"_s});
        QVERIFY(!v.bcc);
        // A recording does not start ticked, unlike homework, so the first preview has no
        // placeholder for a link.
        QVERIFY(!v.tekst.contains(plaats));
        QVERIFY(v.tekst.contains(u"Van het lesblad"_s));
        m.zetStukGaatMee(u"O1"_s, regel, true);
        // Empties the whole map, so the row has no entry any more, which is not the same as an
        // entry with empty text.
        m.zetBericht({});
        v = m.voorbeeld(regel);
        QVERIFY(v.tekst.contains(plaats));
        QVERIFY(v.tekst.contains(u"Van het lesblad"_s)); // no entry: the lesson's message
        m.zetBericht({{regel.id(), u"Getypt"_s}});
        QVERIFY(m.voorbeeld(regel).tekst.contains(u"Getypt"_s));
    }

    // Only a message typed here goes back: one changed meanwhile on the lesson stays, a sent row
    // and a lesson deleted elsewhere are not written.
    void berichtenTerug() {
        Dag d;
        d.a.zetLessen({lesOp(u"getypt"_s, u"I1"_s, u"Oud"_s), lesOp(u"elders"_s, u"I2"_s, u"Oud"_s),
                       lesOp(u"weg"_s, u"I3"_s, u"Oud"_s), lesOp(u"verstuurd"_s, u"I4"_s, u"Oud"_s)});
        // Built before the store changes below, so it still knows the messages as they were at the
        // start and can tell typed text from text changed elsewhere.
        Dagmail m(d.a, maandag);
        QMap<QString, QString> bericht = m.bericht();
        bericht[u"getypt"_s] = u"Nieuw"_s;
        bericht[u"weg"_s] = u"Nieuw"_s;
        bericht[u"verstuurd"_s] = u"Nieuw"_s;
        m.zetBericht(bericht);
        // Marks the row as sent, so its new text must stay behind although it was typed here.
        m.zetVerstuurd({{u"verstuurd"_s, {u"dina@x.be"_s}}});

        QList<Les> lessen = d.a.lessen();
        // Index 1 is "elders". Its row still holds "Oud", the text it began with, so writing that
        // back would wipe out the newer message.
        lessen[1].mailbericht = u"Op het lesblad"_s;
        // Index 2 is "weg", deleted after a message was typed for it. Everything behind it moves
        // up, so "verstuurd" is at index 2 in the checks.
        lessen.removeAt(2);
        d.a.zetLessen(lessen);
        d.o.g->log.clear();
        m.bewaarBerichten();

        QCOMPARE(d.a.lessen().at(0).mailbericht, u"Nieuw"_s);
        QCOMPARE(d.a.lessen().at(1).mailbericht, u"Op het lesblad"_s);
        QCOMPARE(d.a.lessen().at(2).mailbericht, u"Oud"_s);
        // Still three: a message for a deleted lesson must not bring that lesson back.
        QCOMPARE(d.a.lessen().size(), 3);
        // Behind the rows of I1 and I2 both remaining rows have "Nieuw" typed, and neither reached
        // the store. So the text can only come from the model itself.
        QCOMPARE(m.bijgewerkteLes(m.regels().at(2)).mailbericht, u"Nieuw"_s); // the row's own copy
        QCOMPARE(d.a.lessen().size(), 3);
    }
};

QTEST_GUILESS_MAIN(DagmailTest)
#include "DagmailTest.moc"
