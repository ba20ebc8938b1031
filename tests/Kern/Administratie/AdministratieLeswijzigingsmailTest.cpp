// The overview of lesson changes, who a change mail reaches, and the change mail through the outbox.
#include "Deelwinkel.h"
#include "Wijzigingsdienst.h"

#include "Metatypen.h"
#include <QTest>

using namespace Qt::StringLiterals;

// Lets the type travel through the columns of a test table. It specialises a Qt template, so it
// has to stand outside the unnamed namespace and before the tests that use it.
Q_DECLARE_METATYPE(Administratie::Ontvangers)

namespace {

using Reden = Les::Afgelasting::Reden;
using Afgelasting = Les::Afgelasting;

const Kalender brussel = belgischeKalender();

// The year is fixed at 2025. Winter time starts on 26 October, so midnight of the 20th is 22:00
// UTC the day before, and midnight of the 27th is 23:00 UTC.
QDateTime dag(int maand, int d) {
    return brussel.beginVanDag(QDate(2025, maand, d));
}

using Winkel = Deelwinkel<Wijzigingsdienst>;

// Replaces all contact details with this one address, so the counts of recipients below can be
// worked out by hand. With voorMail false the address exists but takes no lesson mail.
Leerling metAdres(Leerling l, const QString& adres, bool voorMail = true) {
    Contactgegeven c = contactgegeven(u"c"_s + l.id, Contactgegeven::Soort::email, adres);
    c.voorMail = voorMail;
    l.contact = {c};
    return l;
}

// Academy A; hour U on Monday 14:00 with I1–I4 (pupils P1–P4), group hour G on Monday 10:00.
// P1 and P2 are sisters with one parent address; P2 has no name; P4 is archived.
void vul(Administratie& a) {
    a.zetSchooljaar(Schooljaar{2025});
    a.zetAcademies({academie(u"A"_s)});
    Leerling archief = metAdres(leerling(u"P4"_s, u"A"_s, u"Dirk"_s), u"d@x.be"_s);
    archief.actief = false;
    // The second address differs from the first in capitals and outer spaces. The expected counts
    // treat them as one, which is what makes P1 and P2 one family.
    a.zetLeerlingen({metAdres(leerling(u"P1"_s, u"A"_s, u"Ann"_s, u"Claes"_s), u"mama@x.be"_s),
                     metAdres(leerling(u"P2"_s, u"A"_s, QString(), QString()), u" Mama@X.be "_s),
                     metAdres(leerling(u"P3"_s, u"A"_s, u"Cas"_s), u"cas@x.be"_s), archief,
                     metAdres(leerling(u"P5"_s, u"A"_s, u"Eva"_s), u"eva@x.be"_s, false)});
    QList<Inschrijving> lijst;
    for (const QString& id : {u"I1"_s, u"I2"_s, u"I3"_s, u"I4"_s, u"I5"_s}) {
        Inschrijving i = inschrijving(id, u"P"_s + id.mid(1));
        i.lesuurIds = {u"U"_s};
        lijst.append(i);
    }
    // A second enrolment of P3. A cancelled lesson under it belongs to no hour and so gives no
    // line in the overview, until a test assigns it one.
    lijst.append(inschrijving(u"I9"_s, u"P3"_s)); // in no hour
    a.zetInschrijvingen(lijst);
    Lesuur groep = lesuur(u"G"_s, u"A"_s, 2025, Weekdag::maandag, 600);
    // Lower case here, yet the overview is expected to show Koor with a capital.
    groep.vak = u"koor"_s;
    a.zetLesuren({lesuur(u"U"_s, u"A"_s), groep});
}

// The id follows from the key and the Brussels day, whereas datum may be any time on that day; the
// overview has to bring such lessons together by day.
Les afgelast(const QString& sleutel, const QDateTime& datum, const Afgelasting& afgelasting) {
    Les l = les(Les::lesIdVoorDatum(sleutel, datum, brussel), sleutel);
    l.datum = datum;
    l.lesinhoud.clear();
    l.afgelast = afgelasting;
    return l;
}

// The target hours named through this need not exist in the store. All moves go to the same date,
// so the hour's id is what separates a move to X from one to Y.
Afgelasting naar(const QString& uur) {
    return Afgelasting::maak(Reden::lesverplaatsing, std::nullopt, dag(10, 29), uur);
}

} // namespace

class AdministratieLeswijzigingsmailTest : public QObject {
    Q_OBJECT

private slots:
    // The computer runs on UTC, two hours behind the Brussels days of the lessons in autumn.
    void initTestCase() {
        // Runs once before the tests. The C library reads TZ again at tzset, so setting the
        // variable alone may not change the local time zone.
        qputenv("TZ", "UTC");
        tzset();
    }

    void hetOverzicht() {
        Winkel w;
        Administratie& a = w.a;
        vul(a);
        const Afgelasting vakantie = Afgelasting::maak(Reden::vakantie);
        // Deliberately out of order. Lessons of the same hour and day with an equal cancellation
        // become one line; own words or another target hour make a separate one. Left out are the
        // ill pupil, the lesson of 13 October that is already past, and I9, which is in no hour.
        a.zetLessen({afgelast(u"I1"_s, dag(10, 27), naar(u"X"_s)), afgelast(u"I1"_s, dag(10, 20), vakantie),
                     afgelast(u"I3"_s, dag(10, 20), Afgelasting::maak(Reden::vakantie, u"Herfst"_s)),
                     afgelast(u"I2"_s, dag(10, 20).addSecs(18 * 3600), vakantie),
                     afgelast(u"groep-G"_s, dag(10, 20), Afgelasting::maak(Reden::studiedag)),
                     afgelast(u"I2"_s, dag(10, 27), naar(u"Y"_s)),
                     afgelast(u"I3"_s, dag(10, 27), naar(u"X"_s)),
                     afgelast(u"I1"_s, dag(11, 3), Afgelasting::maak(Reden::leerlingZiek)),
                     afgelast(u"I1"_s, dag(10, 13), vakantie), afgelast(u"I9"_s, dag(10, 20), vakantie)});
        const QList<Leswijzigingregel> regels = a.leswijzigingen(w.o.klok.nu(), brussel);
        QStringList gezien;
        for (const Leswijzigingregel& r : regels)
            gezien.append(r.moment.lesuurId + u' ' + r.afgelasting.omschrijving() + u' ' +
                          r.sleutels.join(u',') + u" / "_s + r.wie);
        // Sorted by day, then by start: G at 10:00 comes before U at 14:00. The two moves on the
        // 27th read the same but go to different hours, so they stay apart.
        QCOMPARE(gezien, (QStringList{u"G Studiedag groep-G / Koor"_s,
                                      u"U Vakantie I1,I2 / Ann Claes, Naamloze leerling"_s,
                                      u"U Herfst I3 / Cas Peeters"_s,
                                      u"U Lesverplaatsing I1,I3 / Ann Claes, Cas Peeters"_s,
                                      u"U Lesverplaatsing I2 / Naamloze leerling"_s}));
        // I2's lesson was stored at 18:00, but the line carries the start of the day and no
        // enrolment, so it names the whole hour.
        QCOMPARE(regels[1].moment, (Lesmoment{u"U"_s, dag(10, 20), std::nullopt}));
        // The keys are part of the id because the moment alone is not unique: the lines for
        // Vakantie and Herfst share hour and day.
        QCOMPARE(regels[1].id(), regels[1].moment.id() + u"|I1,I2"_s);
        QCOMPARE(regels[3].afgelasting.naarLesuurId, u"X"_s);

        // Putting rows back; the answer for the sidebar follows every change of the lessons.
        QVERIFY(a.heeftLeswijzigingen());
        // The loop goes over the list fetched earlier, so restoring one line does not change which
        // lines follow.
        for (const Leswijzigingregel& r : regels)
            a.herstelLeswijziging(r);
        QVERIFY(a.leswijzigingen(w.o.klok.nu(), brussel).isEmpty());
        // The illness, the past lesson and the one without an hour were in no line and were not
        // restored. The answer is still no, so it follows the same choice as the overview and does
        // not merely look for any cancellation.
        QVERIFY(!a.heeftLeswijzigingen());
        // At noon, so that the day is Monday in the computer's calendar too, whatever its zone.
        const QDateTime middag = dag(10, 20).addSecs(12 * 3600);
        a.zetAfgelasting(u"I3"_s, middag, Reden::leerkrachtZiek);
        QVERIFY(a.heeftLeswijzigingen());
        // Illness of a pupil is not a lesson change. Swapping the reason on the same lesson has to
        // turn the answer back, so a remembered answer may not survive such a change.
        a.zetAfgelasting(u"I3"_s, middag, Reden::leerlingZiek);
        QVERIFY(!a.heeftLeswijzigingen());
    }

    // Lines are found in the store's order of lessons; a sort by day and begin keeps that order among
    // lines of the same day and minute, so the list does not jump between two draws.
    void deVolgorde_data() {
        // A line takes the place of its first lesson found. In the first row Vakantie precedes
        // Verlofdag because I1 comes before I9, although I2 and I5 come after it. The keys follow
        // the order of finding as well; the names come out the same in both rows.
        QTest::addColumn<bool>("omgekeerd");
        QTest::addColumn<QStringList>("verwacht");
        QTest::newRow("zoals gevonden")
            << false
            << QStringList{u"U Studiedag I3"_s, u"U Vakantie I1,I2,I5 / Zoë Aerts, anna Bos, Émile Dua"_s,
                           u"V Verlofdag I9"_s};
        QTest::newRow("omgekeerd gevonden")
            << true
            << QStringList{u"U Vakantie I5,I2,I1 / Zoë Aerts, anna Bos, Émile Dua"_s, u"V Verlofdag I9"_s,
                           u"U Studiedag I3"_s};
    }
    void deVolgorde() {
        QFETCH(bool, omgekeerd);
        QFETCH(QStringList, verwacht);
        Winkel w;
        Administratie& a = w.a;
        vul(a);
        // Names that the locale would sort otherwise: anna, Émile, Zoë.
        QList<Leerling> leerlingen = a.leerlingen();
        leerlingen[0] = leerling(u"P1"_s, u"A"_s, u"Émile"_s, u"Dua"_s);
        leerlingen[1] = leerling(u"P2"_s, u"A"_s, u"anna"_s, u"Bos"_s);
        leerlingen[4] = leerling(u"P5"_s, u"A"_s, u"Zoë"_s, u"Aerts"_s);
        a.zetLeerlingen(leerlingen);
        // A second hour at the same minute, with the pupil who had none.
        QList<Inschrijving> inschrijvingen = a.inschrijvingen();
        // The last enrolment is I9, which vul appends after the others.
        inschrijvingen.last().lesuurIds = {u"V"_s};
        a.zetInschrijvingen(inschrijvingen);
        QList<Lesuur> uren = a.lesuren();
        // Made with the same defaults as U, hence the same day and minute: the sort sees a tie,
        // and nothing but the order of finding decides.
        uren.append(lesuur(u"V"_s, u"A"_s));
        a.zetLesuren(uren);
        const Afgelasting vakantie = Afgelasting::maak(Reden::vakantie);
        QList<Les> lessen{afgelast(u"I3"_s, dag(10, 20), Afgelasting::maak(Reden::studiedag)),
                          afgelast(u"I1"_s, dag(10, 20), vakantie),
                          afgelast(u"I9"_s, dag(10, 20), Afgelasting::maak(Reden::verlofdag)),
                          afgelast(u"I2"_s, dag(10, 20), vakantie),
                          // An ill pupil is left out, also beside others of the hour.
                          afgelast(u"I4"_s, dag(10, 20), Afgelasting::maak(Reden::leerlingZiek)),
                          afgelast(u"I5"_s, dag(10, 20), vakantie)};
        if (omgekeerd)
            std::reverse(lessen.begin(), lessen.end());
        a.zetLessen(lessen);
        QStringList gezien;
        // Names are added for lines of several pupils alone; a line with one key has no order of
        // names to check.
        for (const Leswijzigingregel& r : a.leswijzigingen(w.o.klok.nu(), brussel))
            gezien.append(r.moment.lesuurId + u' ' + r.afgelasting.omschrijving() + u' ' +
                          r.sleutels.join(u',') + (r.sleutels.size() > 1 ? u" / "_s + r.wie : QString()));
        QCOMPARE(gezien, verwacht);
    }

    // Late in the evening the computer's day lags behind Brussels: today and the lessons' days are
    // those of Brussels.
    void dagenInBrussel_data() {
        QTest::addColumn<QDateTime>("nu");
        QTest::addColumn<QStringList>("dagen");
        const QDateTime maandag(QDate(2025, 10, 20), QTime(21, 30), QTimeZone::utc());
        // 21:30 UTC is 23:30 in Brussels, so Monday's lesson still counts. An hour later it is
        // Tuesday 00:30 there while UTC still says Monday, and that lesson has to be gone.
        QTest::newRow("maandag 23:30") << maandag << QStringList{u"2025-10-20"_s, u"2025-10-27"_s};
        QTest::newRow("dinsdag 00:30") << maandag.addSecs(3600) << QStringList{u"2025-10-27"_s};
    }
    void dagenInBrussel() {
        QFETCH(QDateTime, nu);
        QFETCH(QStringList, dagen);
        Winkel w;
        vul(w.a);
        // leswijzigingen is handed the time, but heeftLeswijzigingen takes no argument; the clock
        // is set so that both answer for the same moment.
        w.o.klok.zet(nu);
        const Afgelasting vakantie = Afgelasting::maak(Reden::vakantie);
        w.a.zetLessen({afgelast(u"I1"_s, dag(10, 20), vakantie), afgelast(u"I1"_s, dag(10, 27), vakantie)});
        QStringList gezien;
        for (const Leswijzigingregel& r : w.a.leswijzigingen(nu, brussel)) {
            // The date of a line must be its own start of day in Brussels; midnight in UTC would
            // fall at 02:00 there.
            QCOMPARE(r.moment.datum, brussel.beginVanDag(r.moment.datum));
            gezien.append(brussel.dag(r.moment.datum).toString(Qt::ISODate));
        }
        QCOMPARE(gezien, dagen);
        QVERIFY(w.a.heeftLeswijzigingen());
        // With Monday's lesson alone left, the answer is yes at 23:30 and no at 00:30, matching
        // the rows with two days and with one.
        w.a.zetLessen({afgelast(u"I1"_s, dag(10, 20), vakantie)});
        QCOMPARE(w.a.heeftLeswijzigingen(), dagen.size() > 1);
    }

    void ontvangers_data() {
        QTest::addColumn<std::optional<QString>>("inschrijving");
        QTest::addColumn<std::optional<bool>>("doorgaan");
        // The three numbers are addresses, families and pupils. For everyone, Ann, the nameless
        // pupil and Cas are reached: three pupils, but two addresses and two families because the
        // first two share one.
        QTest::addColumn<Administratie::Ontvangers>("verwacht");
        // I2's lesson is cancelled; I4 is archived and I5 takes no lesson mail.
        QTest::newRow("iedereen") << std::optional<QString>() << std::optional<bool>()
                                  << Administratie::Ontvangers{2, 2, 3};
        // False picks pupils whose lesson is cancelled, here I2; true picks those whose lesson
        // goes ahead, I1 and I3; no value takes both groups.
        QTest::newRow("wie niet komt")
            << std::optional<QString>() << std::optional<bool>(false) << Administratie::Ontvangers{1, 1, 1};
        QTest::newRow("wie toch komt")
            << std::optional<QString>() << std::optional<bool>(true) << Administratie::Ontvangers{2, 2, 2};
        QTest::newRow("één leerling")
            << std::optional<QString>(u"I3"_s) << std::optional<bool>() << Administratie::Ontvangers{1, 1, 1};
    }
    void ontvangers() {
        QFETCH(std::optional<QString>, inschrijving);
        QFETCH(std::optional<bool>, doorgaan);
        QFETCH(Administratie::Ontvangers, verwacht);
        Winkel w;
        vul(w.a);
        w.a.zetLessen({afgelast(u"I2"_s, dag(10, 20), Afgelasting::maak(Reden::vakantie))});
        // The second moment names an hour that is not in the store and adds nobody to the counts.
        const Administratie::Ontvangers o = w.a.ontvangers(
            {Lesmoment{u"U"_s, dag(10, 20), inschrijving}, Lesmoment{u"weg"_s, dag(10, 20), {}}}, doorgaan);
        QCOMPARE(o, verwacht);
    }

    void gezinnenDieElkaarRaken() {
        Winkel w;
        vul(w.a);
        // Bert shares the parents' address with Ann and a second one with Cas: all three are one family.
        QList<Leerling> leerlingen = w.a.leerlingen();
        // Ann and Cas have no address in common; they are linked through the pupil between them,
        // so families have to be joined step by step. The addresses are mama, papa and cas: three,
        // for one family and three pupils.
        leerlingen[1].contact.append(contactgegeven(u"c8"_s, Contactgegeven::Soort::email, u"papa@x.be"_s));
        leerlingen[2].contact.append(contactgegeven(u"c9"_s, Contactgegeven::Soort::email, u"papa@x.be"_s));
        w.a.zetLeerlingen(leerlingen);
        QCOMPARE(w.a.ontvangers({Lesmoment{u"U"_s, dag(10, 20), {}}}, std::nullopt),
                 (Administratie::Ontvangers{3, 1, 3}));
    }

    // The number in the texts comes from the recipients passed in, not from the moments or the
    // service. One gives the singular leerling; zero takes the plural like the rest.
    void deWijzigingsmail_data() {
        QTest::addColumn<bool>("doorgaan");
        QTest::addColumn<qint64>("leerlingen");
        QTest::addColumn<Verzendantwoord>("antwoord");
        QTest::addColumn<QString>("omschrijving");
        QTest::addColumn<Mailverzending::Afloop>("afloop");
        QTest::newRow("gaat toch door")
            << true << qint64(1) << Verzendantwoord::vertrokken() << u"Les gaat toch door — aan 1 leerling"_s
            << Mailverzending::Afloop::verstuurd(u"1 leerling"_s);
        QTest::newRow("in het postvak")
            << false << qint64(3) << Verzendantwoord::klaargezet()
            << u"Lessen die niet doorgaan — aan 3 leerlingen"_s << Mailverzending::Afloop::klaargezet();
        QTest::newRow("niemand") << false << qint64(0) << Verzendantwoord::vertrokken()
                                 << u"Lessen die niet doorgaan — aan 0 leerlingen"_s
                                 << Mailverzending::Afloop::verstuurd(u"0 leerlingen"_s);
        // The service's own text is kept behind a fixed opening, so the teacher sees why it
        // failed.
        QTest::newRow("mislukt") << false << qint64(2) << Verzendantwoord::mislukt(u"Stuk."_s)
                                 << u"Lessen die niet doorgaan — aan 2 leerlingen"_s
                                 << Mailverzending::Afloop::mislukt(u"Versturen lukte niet: Stuk."_s);
    }
    void deWijzigingsmail() {
        QFETCH(bool, doorgaan);
        QFETCH(qint64, leerlingen);
        QFETCH(Verzendantwoord, antwoord);
        QFETCH(QString, omschrijving);
        QFETCH(Mailverzending::Afloop, afloop);
        Winkel w;
        // Set before sending starts, since the service answers with whatever stands here at that
        // time.
        w.delen->antwoord = antwoord;
        // The store is left empty: hour U and enrolment I1 are passed on as given and not looked
        // up first.
        const std::shared_ptr<Mailverzending> v = w.a.stuurLeswijzigingen(
            {Lesmoment{u"U"_s, dag(10, 13), {}}, Lesmoment{u"U"_s, dag(10, 13), u"I1"_s}},
            u" \n Tot dan \n "_s, Administratie::Ontvangers{1, 1, leerlingen}, doorgaan);
        // The sending is listed at once, before the answer is in, so progress can be shown while
        // it runs.
        QVERIFY(w.a.mailverzendingen().contains(v));
        QCOMPARE(v->onderwerp(), u"Lesmail over wijzigingen"_s);
        // The whole change mail counts as one step, however many pupils it reaches.
        QCOMPARE(v->totaal(), 1);
        QCOMPARE(v->opnieuw(),
                 u"Open het opnieuw om het nog eens te proberen; wat je erbij schreef, moet je dan "
                 u"opnieuw intikken."_s);
        // The answer arrives through the event loop; this keeps the loop going until it is in. The
        // outcome is not settled before that.
        QTRY_VERIFY(!v->bezig());
        QCOMPARE(v->afloop(), afloop);
        QCOMPARE(w.delen->omschrijving, omschrijving);
        // White space and line breaks around the message are removed before it goes out.
        QCOMPARE(w.delen->bericht, u"Tot dan"_s);
        // Dates go out as UTC text. The enrolment key is left out for a whole hour, not sent
        // empty, so the two moments below differ in their number of entries.
        QCOMPARE(w.delen->doorgaan, doorgaan);
        // A Brussels midnight in summer time is 22:00 UTC the day before.
        QCOMPARE(w.delen->momenten, (QList<Deeldienst::Moment>{
                                        {{u"lesuurId"_s, u"U"_s}, {u"datum"_s, u"2025-10-12T22:00:00Z"_s}},
                                        {{u"lesuurId"_s, u"U"_s},
                                         {u"datum"_s, u"2025-10-12T22:00:00Z"_s},
                                         {u"inschrijvingId"_s, u"I1"_s}}}));
    }

    // Asked only about today or later, and only when a pupil whose lesson goes ahead has an address.
    void tochdoorMomenten_data() {
        QTest::addColumn<QList<Lesmoment>>("momenten");
        QTest::addColumn<std::optional<QList<Lesmoment>>>("gevraagd");
        // The 14th and 15th are a Tuesday and a Wednesday although U is a Monday hour: the date of
        // the moment counts, and it is not checked against the hour's weekday.
        const Lesmoment gisteren{u"U"_s, dag(10, 14), std::nullopt};
        const Lesmoment vandaag{u"U"_s, dag(10, 15), std::nullopt};
        const Lesmoment volgende{u"U"_s, dag(10, 20), std::nullopt};
        // Takes the moment by value, so the constants above can be reused for several pupils.
        const auto van = [](Lesmoment m, const QString& inschrijving) {
            m.inschrijvingId = inschrijving;
            return m;
        };
        using Lijst = std::optional<QList<Lesmoment>>;
        QTest::newRow("gisteren") << QList{gisteren} << Lijst();
        QTest::newRow("vandaag") << QList{vandaag} << Lijst(QList{vandaag});
        // Past moments are dropped one by one; what remains is still asked about.
        QTest::newRow("het verleden valt weg") << QList{gisteren, volgende} << Lijst(QList{volgende});
        QTest::newRow("met adres") << QList{van(volgende, u"I1"_s)} << Lijst(QList{van(volgende, u"I1"_s)});
        QTest::newRow("geen lesmails") << QList{van(volgende, u"I5"_s)} << Lijst();
        QTest::newRow("gearchiveerd") << QList{van(volgende, u"I4"_s)} << Lijst();
        // G has no enrolments, so there is nobody to write to. The outcome is no value instead of
        // an empty list, and the same holds when no moments are given.
        QTest::newRow("lege groep") << QList{Lesmoment{u"G"_s, dag(10, 20), std::nullopt}} << Lijst();
        QTest::newRow("niets") << QList<Lesmoment>() << Lijst();
    }
    void tochdoorMomenten() {
        QFETCH(QList<Lesmoment>, momenten);
        QFETCH(std::optional<QList<Lesmoment>>, gevraagd);
        Winkel w;
        vul(w.a);
        QCOMPARE(w.a.tochdoorMomenten(momenten, brussel), gevraagd);
    }

    void eenBerichtVanEnkelWitruimte() {
        Winkel w;
        w.delen->antwoord = Verzendantwoord::vertrokken();
        // Neither moments nor recipients are needed to send; the test looks at the text alone.
        // Spaces, a line break and a tab trim down to nothing, and the comparison treats a null
        // and an empty string as equal.
        const auto v = w.a.stuurLeswijzigingen({}, u" \n\t "_s, {}, false);
        QTRY_VERIFY(!v->bezig());
        QCOMPARE(w.delen->bericht, QString());
    }
};

QTEST_GUILESS_MAIN(AdministratieLeswijzigingsmailTest)
#include "AdministratieLeswijzigingsmailTest.moc"
