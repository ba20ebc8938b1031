// The mail about coming activities to the families: what is offered and ticked, whom it reaches, and
// the job handed to the mail service.
#include "Deelwinkel.h"
#include "Nepdeeldienst.h"

#include "Kern/Lessen/Lesdagen.h"

#include "Metatypen.h"
#include <QTest>

using namespace Qt::StringLiterals;

// Registering the type with Qt's metatype system lets it be stored in a QVariant, which is how
// QTest carries the values of data columns.
Q_DECLARE_METATYPE(Activiteitenmailbereik)

namespace {

using Winkel = Deelwinkel<Nepdeeldienst>;
using Soort = Activiteit::Soort;

// Passed to the test of the ticked activities, and used there to place a moment at 23:59, a minute
// before the Brussels day ends.
const Kalender brussel = belgischeKalender();

// Works on its own copy of the pupil and returns it with one e-mail contact per address, each
// ticked for mail. An address is taken over exactly as written, so rows can pass blanks, capitals
// or text that is no address.
Leerling metAdressen(Leerling l, const QStringList& adressen) {
    for (const QString& adres : adressen) {
        // The contact id is the pupil's id followed by the number of contacts already there, so
        // the two addresses of P0 become P00 and P01 and never share an id.
        Contactgegeven c =
            contactgegeven(l.id + QString::number(l.contact.size()), Contactgegeven::Soort::email, adres);
        c.voorMail = true;
        l.contact.append(c);
    }
    return l;
}

// The id doubles as the title. Unless told otherwise, the activity falls on Monday 20 October
// 2025, five days after the clock of these tests, so it counts as coming; its year is always 2025
// until a test overwrites it.
Activiteit activiteit(const QString& id, Soort soort = Soort::andere,
                      const QDateTime& datum = dagInBrussel(2025, 10, 20)) {
    Activiteit a;
    a.id = id;
    a.soort = soort;
    a.titel = id;
    a.datum = datum;
    a.schooljaar = Schooljaar{2025};
    return a;
}

// A parents' evening the school's calendar no longer has.
Activiteit afgelast() {
    Activiteit a = activiteit(u"afgelast"_s);
    a.bron = u"school"_s;
    a.verdwenen = true;
    return a;
}

// Links a pupil to hours by their ids. The year defaults to the one in view, so only a test that
// passes another year, as O does with 2024, gets an enrolment that does not count.
Inschrijving in(const QString& id, const QString& leerlingId, QStringList uren = {}, qint64 jaar = 2025) {
    Inschrijving i = inschrijving(id, leerlingId, jaar);
    i.lesuurIds = std::move(uren);
    return i;
}

// Academies A and B; the clock on Wednesday 15 October 2025, noon in Brussels.
// A1: academy A, hour U; A2: A, group hour G (koor); B1: academy B; N: A, a group hour of the other
// year's timetable. Never reached: X archived, O enrolled only last year, Z of an unknown academy,
// L without a usable address, M with an address not ticked for mail.
void vul(Administratie& a) {
    a.zetSchooljaar(Schooljaar{2025});
    // There is no academy C, which is what leaves pupil Z, placed in C, outside every count.
    a.zetAcademies({academie(u"A"_s), academie(u"B"_s)});
    Leerling x = metAdressen(leerling(u"X"_s, u"A"_s), {u"x@x.be"_s});
    // X keeps a ticked address and an enrolment of 2025, so the archived flag is the one thing
    // that rules this pupil out.
    x.actief = false;
    Leerling geenMail = metAdressen(leerling(u"M"_s, u"A"_s), {u"m@x.be"_s});
    // metAdressen ticks every address it adds, so the single contact is unticked again here;
    // first() relies on that one contact being there.
    geenMail.contact.first().voorMail = false;
    // Four pupils remain who can be reached: A1, A2, N and B1. As each has an address of their
    // own, they make four families, three of academy A and one of B; the expected counts further
    // down rest on these numbers.
    a.zetLeerlingen({metAdressen(leerling(u"A1"_s, u"A"_s), {u"a1@x.be"_s}),
                     metAdressen(leerling(u"A2"_s, u"A"_s), {u"a2@x.be"_s}),
                     metAdressen(leerling(u"B1"_s, u"B"_s), {u"b1@x.be"_s}),
                     metAdressen(leerling(u"N"_s, u"A"_s), {u"n@x.be"_s}), x,
                     metAdressen(leerling(u"O"_s, u"A"_s), {u"o@x.be"_s}),
                     metAdressen(leerling(u"Z"_s, u"C"_s), {u"z@x.be"_s}),
                     metAdressen(leerling(u"L"_s, u"A"_s), {u"geen adres"_s}), geenMail});
    // Each pupil who must stay out still gets an enrolment, and O's is the only one of another
    // year. That way every exclusion has a single cause, and a count that is too high points at
    // one rule.
    a.zetInschrijvingen({in(u"IA1"_s, u"A1"_s, {u"U"_s}), in(u"IA2"_s, u"A2"_s, {u"G"_s}),
                         in(u"IB1"_s, u"B1"_s), in(u"IN"_s, u"N"_s, {u"NG"_s}), in(u"IX"_s, u"X"_s),
                         in(u"IO"_s, u"O"_s, {}, 2024), in(u"IZ"_s, u"Z"_s), in(u"IL"_s, u"L"_s),
                         in(u"IM"_s, u"M"_s)});
    // Setting vak turns the hour into a group. Its programme is then not kept under the id of an
    // enrolment but under the key "groep-" plus the hour's id, here groep-G.
    Lesuur groep = lesuur(u"G"_s, u"A"_s, 2025, Weekdag::maandag, 600);
    groep.vak = u"koor"_s;
    a.zetLesuren({lesuur(u"U"_s, u"A"_s), groep});
    Lesuur ander = lesuur(u"NG"_s, u"A"_s, 2026);
    ander.vak = u"orkest"_s;
    // NG exists only in this second timetable, for 2026, while N's enrolment of 2025 points to it.
    // Without this line the key groep-NG leads to no pupil and the row for "proef" would count 0.
    a.zetNevenrooster(Roosterjaar{Schooljaar{2026}, {ander}, {}});

    Activiteit vanA = activiteit(u"vanA"_s);
    vanA.academieId = u"A"_s;
    Activiteit metProgramma = activiteit(u"metProgramma"_s);
    metProgramma.metProgramma = true;
    Activiteit repetitie = activiteit(u"repetitie"_s, Soort::pianorepetitie);
    Repetitieuur uur;
    uur.id = u"r1"_s;
    // The slot names enrolment IB1, so the rehearsal reaches B1 alone, although the activity
    // itself has no academy.
    uur.inschrijvingIds = {u"IB1"_s};
    repetitie.uren = {uur};
    Activiteit verborgen = activiteit(u"verborgen"_s);
    verborgen.verborgen = true;
    Activiteit volgendJaar = activiteit(u"volgendJaar"_s);
    volgendJaar.schooljaar = Schooljaar{2026};
    // The order matters: hetAanbod picks verborgen and volgendJaar out of this list by their
    // positions 6 and 7, so a new activity belongs at the end.
    a.zetActiviteiten({activiteit(u"algemeen"_s), vanA, activiteit(u"toonmoment"_s, Soort::toonmoment),
                       activiteit(u"proef"_s, Soort::technischeProef), metProgramma, repetitie, verborgen,
                       volgendJaar, activiteit(u"leeg"_s, Soort::toonmoment), afgelast()});
    // Each programme ties an activity to one enrolment or one group. The one of "leeg" belongs to
    // IX, the enrolment of the archived pupil X, so that activity has a programme and still nobody
    // to write to.
    a.zetToonprogrammas({Toonprogramma::nieuw(u"toonmoment"_s, u"IA1"_s, Schooljaar{2025}),
                         Toonprogramma::nieuw(u"metProgramma"_s, u"groep-G"_s, Schooljaar{2025}),
                         Toonprogramma::nieuw(u"proef"_s, u"groep-NG"_s, Schooljaar{2025}),
                         Toonprogramma::nieuw(u"leeg"_s, u"IX"_s, Schooljaar{2025})});
}

} // namespace

// Every slot builds its own store, so no job, timer or activity passes from one test or data row
// to the next.
class AdministratieActiviteitenmailTest : public QObject {
    Q_OBJECT

private slots:
    void beschikbaar() {
        Winkel w;
        QVERIFY(!Lesdagen::kanActiviteitenMailen(w.a, w.o.klok)); // no academy yet
        vul(w.a);
        QVERIFY(Lesdagen::kanActiviteitenMailen(w.a, w.o.klok));
        // Only the year in view changes here; looking at 2024 while the clock stands in October
        // 2025 is enough to withdraw the mail.
        w.a.zetSchooljaar(Schooljaar{2024});
        QVERIFY(!Lesdagen::kanActiviteitenMailen(w.a, w.o.klok));
    }

    // Families are the pupils linked through shared addresses; addresses count once, whatever their case
    // or the blanks around them, and only real addresses count.
    void gezinnenEnAdressen_data() {
        // The outer list holds the pupils and each inner list the addresses of one pupil; the
        // position in the outer list becomes the pupil's id, P0, P1 and so on.
        QTest::addColumn<QList<QStringList>>("adressen");
        QTest::addColumn<qint64>("aantalAdressen");
        QTest::addColumn<qint64>("gezinnen");
        QTest::newRow("broers met één adres")
            << QList<QStringList>{{u"m@x.be"_s}, {u"m@x.be"_s}} << 1LL << 1LL;
        QTest::newRow("één leerling, twee adressen")
            << QList<QStringList>{{u"m@x.be"_s, u"p@x.be"_s}} << 2LL << 1LL;
        // P0 has x, P1 has x and y, P2 has y. P0 and P2 share nothing directly, yet P1 links them,
        // so the three pupils are one family with two addresses. Comparing pupils only in pairs
        // would get this wrong.
        QTest::newRow("keten over twee adressen")
            << QList<QStringList>{{u"x@x.be"_s}, {u"x@x.be"_s, u"y@x.be"_s}, {u"y@x.be"_s}} << 2LL << 1LL;
        QTest::newRow("hoofdletters en spaties")
            << QList<QStringList>{{u"m@x.be"_s}, {u" M@X.be \n"_s}} << 1LL << 1LL;
        // The shared address m counts once, next to a and b: three addresses, but one family
        // because m joins both pupils.
        QTest::newRow("gedeelde ouder, elk een eigen adres")
            << QList<QStringList>{{u"m@x.be"_s, u"a@x.be"_s}, {u"m@x.be"_s, u"b@x.be"_s}} << 3LL << 1LL;
        QTest::newRow("drie gezinnen")
            << QList<QStringList>{{u"a@x.be"_s}, {u"b@x.be"_s}, {u"c@x.be"_s}} << 3LL << 3LL;
        QTest::newRow("geen apenstaart") << QList<QStringList>{{u"mama"_s}} << 0LL << 0LL;
        // A field with two addresses is neither split nor counted as one; the pupil then has no
        // usable address and the family drops out as well.
        QTest::newRow("twee adressen in één veld") << QList<QStringList>{{u"a@x.be, b@y.be"_s}} << 0LL << 0LL;
    }
    void gezinnenEnAdressen() {
        QFETCH(QList<QStringList>, adressen);
        QFETCH(qint64, aantalAdressen);
        QFETCH(qint64, gezinnen);
        Winkel w;
        w.a.zetSchooljaar(Schooljaar{2025});
        w.a.zetAcademies({academie(u"A"_s)});
        QList<Leerling> leerlingen;
        QList<Inschrijving> inschrijvingen;
        for (qsizetype i = 0; i < adressen.size(); ++i) {
            const QString id = u"P"_s + QString::number(i);
            leerlingen.append(metAdressen(leerling(id, u"A"_s), adressen[i]));
            // An enrolment in the year in view is needed for each pupil, since a pupil without one
            // is not reached whatever the addresses are.
            inschrijvingen.append(in(u"I"_s + id, id));
        }
        w.a.zetLeerlingen(leerlingen);
        w.a.zetInschrijvingen(inschrijvingen);
        w.a.zetActiviteiten({activiteit(u"feest"_s)});
        // The activity has no academy and no academy is chosen either, so every enrolled pupil
        // with a usable address takes part in the count.
        const Activiteitenmailbereik bereik = w.a.activiteitenmailbereik({u"feest"_s}, std::nullopt);
        QCOMPARE(bereik, (Activiteitenmailbereik{aantalAdressen, gezinnen, 0}));
    }

    // Only the second number decides the words. One family is singular and zero takes the plural,
    // while the number of addresses, 2 or 5 here, has no influence.
    void gezinnentekst() {
        QCOMPARE((Activiteitenmailbereik{0, 0, 0}).gezinnentekst(), u"0 gezinnen"_s);
        QCOMPARE((Activiteitenmailbereik{2, 1, 0}).gezinnentekst(), u"1 gezin"_s);
        QCOMPARE((Activiteitenmailbereik{5, 3, 0}).gezinnentekst(), u"3 gezinnen"_s);
    }

    // Whom each kind of activity reaches: everyone of its academies, or only those taking part through
    // a programme or a slot, also as a group (of this or the other year's timetable).
    void bereikPerSoort_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<std::optional<QString>>("academie");
        QTest::addColumn<qint64>("gezinnen");
        // An empty optional stands for no choice of academy, which is something else than choosing
        // one.
        const std::optional<QString> alle;
        QTest::newRow("niets gekozen") << QStringList() << alle << 0LL;
        QTest::newRow("algemeen") << QStringList{u"algemeen"_s} << alle << 4LL;
        QTest::newRow("algemeen, academie B") << QStringList{u"algemeen"_s} << std::optional(u"B"_s) << 1LL;
        QTest::newRow("van academie A") << QStringList{u"vanA"_s} << alle << 3LL;
        // The choice of academy narrows the activity's own academy and does not replace it: nobody
        // belongs to both A and B, so the count is 0.
        QTest::newRow("van A, academie B gekozen") << QStringList{u"vanA"_s} << std::optional(u"B"_s) << 0LL;
        QTest::newRow("toonmoment met eigen programma") << QStringList{u"toonmoment"_s} << alle << 1LL;
        QTest::newRow("toonmoment zonder programma van wie telt") << QStringList{u"leeg"_s} << alle << 0LL;
        QTest::newRow("groepsprogramma") << QStringList{u"metProgramma"_s} << alle << 1LL;
        // The programme's key groep-NG leads through the timetable of 2026 to hour NG, and from
        // there to N.
        QTest::newRow("groep van het andere rooster") << QStringList{u"proef"_s} << alle << 1LL;
        QTest::newRow("repetitie-uur") << QStringList{u"repetitie"_s} << alle << 1LL;
        // Added up apart these give 1 + 1 + 1 + 3 = 6: A1, A2, B1, and then A1, A2 and N for vanA.
        // As A1 and A2 are counted once, four families remain.
        QTest::newRow("samen telt elk gezin één keer")
            << QStringList{u"toonmoment"_s, u"metProgramma"_s, u"repetitie"_s, u"vanA"_s} << alle << 4LL;
        // The id "weg" belongs to no activity and is passed over, just like the three that exist
        // but may not be mailed.
        QTest::newRow("verborgen, verdwenen, ander jaar, onbekend")
            << QStringList{u"verborgen"_s, u"afgelast"_s, u"volgendJaar"_s, u"weg"_s} << alle << 0LL;
    }
    void bereikPerSoort() {
        QFETCH(QStringList, ids);
        QFETCH(std::optional<QString>, academie);
        QFETCH(qint64, gezinnen);
        Winkel w;
        vul(w.a);
        const Activiteitenmailbereik bereik =
            w.a.activiteitenmailbereik(QSet<QString>(ids.cbegin(), ids.cend()), academie);
        // One address per pupil here.
        QCOMPARE(bereik, (Activiteitenmailbereik{gezinnen, gezinnen, 0}));
    }

    void deelnemersleutels() {
        Winkel w;
        vul(w.a);
        // The enrolment's own id is always a key. G and NG add a key because they are groups, one
        // from each timetable; U is an individual hour and "weg" is unknown, so neither adds
        // anything.
        QCOMPARE(w.a.deelnemersleutels({in(u"I"_s, u"A1"_s, {u"U"_s, u"G"_s, u"NG"_s, u"weg"_s})}),
                 (QSet<QString>{u"I"_s, u"groep-G"_s, u"groep-NG"_s}));
    }

    // Offered: what is not over by today, not hidden, not gone from its calendar, with a known date, of
    // the year in view, and for the chosen academy; by date.
    void hetAanbod() {
        Winkel w;
        vul(w.a);
        const QDateTime nu = w.o.klok.nu();
        Activiteit gisteren = activiteit(u"gisteren"_s, Soort::andere, dagInBrussel(2025, 10, 14, 20));
        // Its end, at nine this morning, has already passed at noon but still falls on today. An
        // activity therefore leaves the offer by day, not by hour, and its end counts rather than
        // its start.
        Activiteit meerdaags = activiteit(u"meerdaags"_s, Soort::andere, dagInBrussel(2025, 10, 13, 9));
        meerdaags.einde = dagInBrussel(2025, 10, 15, 9);
        Activiteit vanochtend = activiteit(u"vanochtend"_s, Soort::andere, dagInBrussel(2025, 10, 15, 8));
        Activiteit volgt = activiteit(u"volgt"_s);
        // The date of 20 October is still filled in, so the activity would be offered if this flag
        // were not looked at.
        volgt.datumVolgt = true;
        Activiteit vanB = activiteit(u"vanB"_s, Soort::andere, dagInBrussel(2025, 10, 16));
        vanB.academieId = u"B"_s;
        // Positions 6 and 7 are verborgen and volgendJaar from vul. The list is built in full
        // before the call replaces the old one, so reading from the store inside its own argument
        // works.
        w.a.zetActiviteiten({activiteit(u"algemeen"_s), gisteren, meerdaags, vanochtend, volgt, vanB,
                             w.a.activiteiten()[6], w.a.activiteiten()[7], afgelast()});
        QCOMPARE(ids(w.a.mailbareActiviteiten(std::nullopt, nu)),
                 (QStringList{u"meerdaags"_s, u"vanochtend"_s, u"vanB"_s, u"algemeen"_s}));
        // vanB goes because it belongs to B, while activities without an academy stay in the offer
        // of every academy.
        QCOMPARE(ids(w.a.mailbareActiviteiten(u"A"_s, nu)),
                 (QStringList{u"meerdaags"_s, u"vanochtend"_s, u"algemeen"_s}));
    }

    // Ticked at first: what starts before midnight at the start of the 42nd day from today.
    void voorgekozen() {
        const QDateTime nu = dagInBrussel(2025, 10, 15, 12);
        // 15 October plus 42 days is 26 November. The clock goes back on 26 October, so 42 times
        // 24 hours from midnight would end on 25 November at 23:00 and lose "dag 41" at 23:59; the
        // limit has to be counted in calendar days.
        const QList<Activiteit> aanbod{
            activiteit(u"vandaag"_s, Soort::andere, dagInBrussel(2025, 10, 15, 0)),
            activiteit(u"dag 41"_s, Soort::andere, brussel.tijdstip(QDate(2025, 11, 25), QTime(23, 59))),
            activiteit(u"dag 42"_s, Soort::andere, dagInBrussel(2025, 11, 26, 0))};
        QCOMPARE(Administratie::voorgekozenActiviteiten(aanbod, nu, brussel),
                 (QSet<QString>{u"vandaag"_s, u"dag 41"_s}));
    }

    // The job: the ids as given, the message trimmed, the academy; its outcome from the service's answer,
    // and a job that did not fail leaves the list after six seconds.
    void deMail_data() {
        QTest::addColumn<Verzendantwoord>("antwoord");
        QTest::addColumn<std::optional<QString>>("academie");
        QTest::addColumn<Mailverzending::Afloop>("afloop");
        // The text of this outcome comes from the reach handed to the job, {5, 3, 0}, whose second
        // number gives "3 gezinnen".
        QTest::newRow("verstuurd") << Verzendantwoord::vertrokken() << std::optional(u"A"_s)
                                   << Mailverzending::Afloop::verstuurd(u"3 gezinnen"_s);
        QTest::newRow("klaargezet zonder server") << Verzendantwoord::klaargezet() << std::optional<QString>()
                                                  << Mailverzending::Afloop::klaargezet();
        // The service's own sentence is kept and put behind a fixed opening, so the user reads
        // both what failed and why.
        QTest::newRow("mislukt") << Verzendantwoord::mislukt(u"Stuk."_s) << std::optional<QString>()
                                 << Mailverzending::Afloop::mislukt(u"Versturen lukte niet: Stuk."_s);
    }
    void deMail() {
        QFETCH(Verzendantwoord, antwoord);
        QFETCH(std::optional<QString>, academie);
        QFETCH(Mailverzending::Afloop, afloop);
        Winkel w;
        // The answer must be ready before the job starts, because the job takes it from the
        // service while it runs.
        w.delen->antwoorden = {antwoord};
        // The store is empty, so none of these ids is known to it. They still reach the service
        // unchanged and in this order: the job neither sorts nor filters them.
        const std::shared_ptr<Mailverzending> v = w.a.verstuurActiviteitenmail(
            {u"b"_s, u"a"_s, u"weg"_s}, u" \n Tot dan \n "_s, academie, Activiteitenmailbereik{5, 3, 0});
        QCOMPARE(v->onderwerp(), u"Activiteitenmail"_s);
        // The whole mail is one job of one step, however many families it goes to.
        QCOMPARE(v->totaal(), 1);
        QCOMPARE(v->opnieuw(), u"Open Activiteiten mailen opnieuw om het nog eens te proberen; wat je erbij "
                               u"schreef, moet je dan opnieuw intikken."_s);
        // The outcome comes later through the event loop, so it may be read only once the job is
        // no longer busy.
        QTRY_VERIFY(!v->bezig());
        QCOMPARE(v->afloop(), afloop);
        QCOMPARE(w.delen->opdrachten.size(), 1);
        const Nepdeeldienst::Opdracht& opdracht = w.delen->opdrachten.first();
        QCOMPARE(opdracht.soort, u"activiteitenmail"_s);
        QCOMPARE(opdracht.linkIds, (QStringList{u"b"_s, u"a"_s, u"weg"_s}));
        QCOMPARE(opdracht.tekst, u"Tot dan"_s);
        QCOMPARE(opdracht.academieId, academie);
        QCOMPARE(opdracht.onderwerp, u"Activiteiten — aan 3 gezinnen"_s);
        QVERIFY(w.a.mailverzendingen().contains(v));
        // Moves the fake timer instead of waiting. Just before this the finished job was still
        // listed; afterwards only a failed one is, so that its message can still be read.
        w.wekker.verzet(std::chrono::seconds(6));
        QCOMPARE(w.a.mailverzendingen().contains(v), afloop.geval == Mailverzending::Afloop::Geval::mislukt);
    }

    void eenBerichtVanEnkelWitruimte() {
        Winkel w;
        const auto v = w.a.verstuurActiviteitenmail({u"a"_s}, u" \n\t "_s, std::nullopt, {1, 1, 0});
        QTRY_VERIFY(!v->bezig());
        // After trimming nothing is left. Qt treats a null and an empty QString as equal, so this
        // holds whichever of the two the job passes on.
        QCOMPARE(w.delen->opdrachten.first().tekst, QString());
        QCOMPARE(w.delen->opdrachten.first().onderwerp, u"Activiteiten — aan 1 gezin"_s);
    }
};

// Runs the slots under a QCoreApplication: the event loop that QTRY_VERIFY needs is there, but no
// display is.
QTEST_GUILESS_MAIN(AdministratieActiviteitenmailTest)
#include "AdministratieActiviteitenmailTest.moc"
