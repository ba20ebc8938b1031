// The rules of the sheets that change lessons: the reach sentence, the move's form and length, and
// which moments an absence ticks.
#include "../Opstelling.h"

#include "Kern/Lessen/Leswijzigingen.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Reden = Les::Afgelasting::Reden;

// Monday 13 October 2025 in Brussels, the start of the day.
const QDateTime maandag = dagInBrussel(2025, 10, 13, 0);

// The pupil count fills both the second and the third member; the rows vary just the number of
// addresses and of pupils.
Administratie::Ontvangers bereik(qint64 adressen, qint64 leerlingen) {
    return {adressen, leerlingen, leerlingen};
}

// Academy A; hours U1 (Ann Claes and Dirk Smet), U2 (Bert Aerts) and the group hour G (Cas Boon), all
// on Mondays.
struct School {
    // `o` must stay declared before `a`: members are initialised in the order of declaration, and
    // `a` is bound to what `o.maak()` returns.
    Opstelling o;
    Administratie& a;

    School() : a(o.maak()) {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A"_s)});
        // P5 has neither first nor last name, which gives the description of a move a pupil it
        // cannot name.
        a.zetLeerlingen({leerling(u"P1"_s, u"A"_s, u"Ann"_s, u"Claes"_s),
                         leerling(u"P2"_s, u"A"_s, u"Bert"_s, u"Aerts"_s),
                         leerling(u"P3"_s, u"A"_s, u"Cas"_s, u"Boon"_s),
                         leerling(u"P4"_s, u"A"_s, u"Dirk"_s, u"Smet"_s),
                         leerling(u"P5"_s, u"A"_s, QString(), QString())});
        // The last argument is the start in minutes after midnight: 840 is 14:00, 900 is 15:00 and
        // 1000 is 16:40, the times that come back in the expected sentences. Only U1 gets a room.
        Lesuur u1 = lesuur(u"U1"_s, u"A"_s, 2025, Weekdag::maandag, 840);
        u1.lokaal = u"A12"_s;
        // Apart from its start, the subject is all that sets G apart from U2. Enrolment I3 carries
        // the same subject.
        Lesuur groep = lesuur(u"G"_s, u"A"_s, 2025, Weekdag::maandag, 1000);
        groep.vak = u"Koor"_s;
        a.zetLesuren({u1, lesuur(u"U2"_s, u"A"_s, 2025, Weekdag::maandag, 900), groep});
        a.zetInschrijvingen({lid(u"I1"_s, u"P1"_s, u"U1"_s), lid(u"I4"_s, u"P4"_s, u"U1"_s),
                             lid(u"I2"_s, u"P2"_s, u"U2"_s), lid(u"I3"_s, u"P3"_s, u"G"_s, u"Koor"_s),
                             lid(u"I5"_s, u"P5"_s, u"U2"_s)});
    }

    // An enrolment that attends exactly one hour; Piano unless another subject is given.
    static Inschrijving lid(const QString& id, const QString& leerlingId, const QString& uur,
                            const QString& vak = u"Piano"_s) {
        Inschrijving i = inschrijving(id, leerlingId, 2025, vak);
        i.lesuurIds = {uur};
        return i;
    }
    // The moment of the hour as a whole: no enrolment is filled in, unlike the pupil's moment that
    // one tick case builds itself.
    Lesmoment moment(const QString& uur) const { return {uur, maandag, std::nullopt}; }
    // The same day is both start and end of the range, and the end counts, so this gives the
    // moments of that one Monday.
    QList<Lesmoment> momenten() const { return a.lesmomenten(maandag, maandag, belgischeKalender()); }
    // The lesson of one key that day, cancelled.
    void gelast(const QString& sleutel, const Les::Afgelasting& afgelasting) {
        // The id comes from the key and the date, so the lesson belongs to that key on that
        // Monday. The key is an enrolment id, or the group id of a group hour.
        Les l = les(Les::lesIdVoorDatum(sleutel, maandag, belgischeKalender()), sleutel);
        l.lesinhoud.clear();
        l.afgelast = afgelasting;
        // The list is read, extended and set as a whole, so a second call keeps the lesson added
        // by the first; the "verlof" case needs both.
        QList<Les> lessen = a.lessen();
        lessen.append(l);
        a.zetLessen(lessen);
    }
};

} // namespace

class LeswijzigingenTest : public QObject {
    Q_OBJECT

private slots:
    // The number of addresses is added only where it differs from the number of pupils, in either
    // direction: 1 against 2 and 2 against 1 both show it, 3 against 3 does not. One pupil takes
    // the singular, and without addresses a separate sentence appears.
    void bereikzin_data() {
        QTest::addColumn<qint64>("adressen");
        QTest::addColumn<qint64>("leerlingen");
        QTest::addColumn<QString>("zin");
        QTest::newRow("niemand") << qint64(0) << qint64(0) << u"Niemand heeft een adres om te mailen."_s;
        QTest::newRow("een") << qint64(1) << qint64(1) << u"De ouders van 1 leerling krijgen een mail."_s;
        QTest::newRow("gedeeld adres")
            << qint64(1) << qint64(2) << u"De ouders van 2 leerlingen krijgen een mail (1 adressen)."_s;
        QTest::newRow("twee adressen")
            << qint64(2) << qint64(1) << u"De ouders van 1 leerling krijgen een mail (2 adressen)."_s;
        QTest::newRow("elk een") << qint64(3) << qint64(3)
                                 << u"De ouders van 3 leerlingen krijgen een mail."_s;
    }
    void bereikzin() {
        QFETCH(qint64, adressen);
        QFETCH(qint64, leerlingen);
        QFETCH(QString, zin);
        QCOMPARE(Leswijzigingen::bereikzin(bereik(adressen, leerlingen)), zin);
    }

    // The reach follows the explanation after a space only when mailing is on and the reach is
    // known. In the other two cases the explanation comes back unchanged.
    void verwittigtekst() {
        const QString uitleg = u"De ouders krijgen een mail."_s;
        QCOMPARE(Leswijzigingen::verwittigtekst(uitleg, true, bereik(1, 1)),
                 uitleg + u" De ouders van 1 leerling krijgen een mail."_s);
        QCOMPARE(Leswijzigingen::verwittigtekst(uitleg, false, bereik(1, 1)), uitleg);
        QCOMPARE(Leswijzigingen::verwittigtekst(uitleg, true, std::nullopt), uitleg);
    }

    // All rows start at 840. Without an end the old length holds, or 60 if there is none. An end
    // goes before the old length: 900 gives 60. The result is at least 15, so 850 (10 minutes) and
    // 800 (40 before the start) both become 15.
    void verplaatsduur_data() {
        QTest::addColumn<std::optional<qint64>>("einde");
        QTest::addColumn<std::optional<qint64>>("oudeDuur");
        QTest::addColumn<qint64>("duur");
        QTest::newRow("oude lengte") << std::optional<qint64>() << std::optional<qint64>(45) << qint64(45);
        QTest::newRow("zonder oud uur") << std::optional<qint64>() << std::optional<qint64>() << qint64(60);
        QTest::newRow("tot het einde")
            << std::optional<qint64>(900) << std::optional<qint64>(45) << qint64(60);
        QTest::newRow("tien minuten")
            << std::optional<qint64>(850) << std::optional<qint64>(45) << qint64(15);
        QTest::newRow("einde voor begin")
            << std::optional<qint64>(800) << std::optional<qint64>(45) << qint64(15);
    }
    void verplaatsduur() {
        QFETCH(std::optional<qint64>, einde);
        QFETCH(std::optional<qint64>, oudeDuur);
        QFETCH(qint64, duur);
        QCOMPARE(Leswijzigingen::verplaatsduur(840, einde, oudeDuur), duur);
    }

    // Ending exactly at midnight still counts as the same day: 1380 + 60 = 1440. The second case
    // ends at 1410 + 45 = 1455, a quarter of an hour into the next day.
    void eindigtOpDag() {
        QVERIFY(Leswijzigingen::eindigtOpDag(23 * 60, 60));
        QVERIFY(!Leswijzigingen::eindigtOpDag(23 * 60 + 30, 45));
    }

    void verplaatsomschrijving_data() {
        QTest::addColumn<QString>("uur");
        QTest::addColumn<std::optional<QString>>("inschrijving");
        QTest::addColumn<QString>("begin");
        QTest::newRow("een leerling")
            << u"U1"_s << std::optional(u"I1"_s) << u"De les van Ann Claes van maandag 13 oktober om 14:00"_s;
        QTest::newRow("naamloze leerling")
            << u"U2"_s << std::optional(u"I5"_s)
            << u"De les van Naamloze leerling van maandag 13 oktober om 15:00"_s;
        QTest::newRow("het hele uur")
            << u"U1"_s << std::optional<QString>() << u"Het lesuur van maandag 13 oktober om 14:00"_s;
        // For a group hour the sentence speaks of the group lesson even when an enrolment is
        // given; the pupil is not named.
        QTest::newRow("groepsles met een leerling")
            << u"G"_s << std::optional(u"I3"_s) << u"De groepsles van maandag 13 oktober om 16:40"_s;
        // An enrolment that cannot be found falls back to the wording for the whole hour instead
        // of giving an empty or failed description.
        QTest::newRow("onbekende inschrijving")
            << u"U1"_s << std::optional(u"weg"_s) << u"Het lesuur van maandag 13 oktober om 14:00"_s;
    }
    void verplaatsomschrijving() {
        QFETCH(QString, uur);
        QFETCH(std::optional<QString>, inschrijving);
        QFETCH(QString, begin);
        School s;
        const Verplaatsverzoek verzoek{s.moment(uur), inschrijving};
        QCOMPARE(Leswijzigingen::verplaatsomschrijving(s.a, verzoek, belgischeKalender()),
                 begin + u" gaat niet door; op de nieuwe dag komt een inhaalles met dezelfde leerlingen."_s);
    }

    void verplaatsbegin() {
        School s;
        // Start, end and room of the old hour are what the sheet opens with; 890 lies 50 minutes
        // after 840. An hour that no longer exists gives the default value here and an empty text
        // as description.
        QCOMPARE(Leswijzigingen::verplaatsbegin(s.a, {s.moment(u"U1"_s), std::nullopt}),
                 (Leswijzigingen::Verplaatsbegin{840, 890, u"A12"_s}));
        QCOMPARE(Leswijzigingen::verplaatsbegin(s.a, {s.moment(u"weg"_s), std::nullopt}),
                 Leswijzigingen::Verplaatsbegin{});
        QCOMPARE(Leswijzigingen::verplaatsomschrijving(s.a, {s.moment(u"weg"_s), std::nullopt},
                                                       belgischeKalender()),
                 QString());
    }

    // The ticks an absence starts with, for the day's moments U1, U2 and G.
    void standaardVinken_data() {
        QTest::addColumn<QString>("geval");
        // The reason travels as an int and is turned back with `Reden(reden)` in the test, so the
        // rows and that cast belong together.
        QTest::addColumn<int>("reden");
        QTest::addColumn<QStringList>("verwacht");
        const int ziek = int(Reden::leerkrachtZiek);
        const int verlof = int(Reden::verlofdag);
        QTest::newRow("niets afgelast") << u""_s << ziek << QStringList{u"U1"_s, u"U2"_s, u"G"_s};
        // U2 is wholly cancelled as a day off. With another reason now, it is left out and the
        // rest is ticked; with the same reason, the next row, it is the only one ticked, so that
        // the earlier absence can be taken up again.
        QTest::newRow("eerder verlof, nu ziek") << u"verlof"_s << ziek << QStringList{u"U1"_s, u"G"_s};
        QTest::newRow("eerder verlof, nu verlof") << u"verlof"_s << verlof << QStringList{u"U2"_s};
        // A given moment limits the ticks to itself, but only when it is for the whole hour. The
        // next row gives a moment of one pupil, and then all three are ticked as if none was
        // given.
        QTest::newRow("alleen") << u"alleen"_s << ziek << QStringList{u"U2"_s};
        QTest::newRow("alleen met een leerling")
            << u"alleen met leerling"_s << ziek << QStringList{u"U1"_s, u"U2"_s, u"G"_s};
        QTest::newRow("verplaatst") << u"verplaatst"_s << ziek << QStringList{u"U1"_s, u"U2"_s};
        // Of U1 only I1 is cancelled and I4 is not. An hour counts as cancelled when all its
        // pupils are, so even with the same reason all three stay ticked.
        QTest::newRow("deels afgelast") << u"deels"_s << verlof << QStringList{u"U1"_s, u"U2"_s, u"G"_s};
    }
    void standaardVinken() {
        QFETCH(QString, geval);
        QFETCH(int, reden);
        QFETCH(QStringList, verwacht);
        School s;
        std::optional<Lesmoment> alleen;
        if (geval == u"verlof"_s) {
            // U2 has two enrolments, I2 and I5; both must be cancelled for the hour to count as
            // cancelled.
            s.gelast(u"I2"_s, Les::Afgelasting::maak(Reden::verlofdag));
            s.gelast(u"I5"_s, Les::Afgelasting::maak(Reden::verlofdag));
        } else if (geval == u"alleen"_s) {
            alleen = s.moment(u"U2"_s);
        } else if (geval == u"alleen met leerling"_s) {
            alleen = Lesmoment{u"U2"_s, maandag, u"I2"_s};
        } else if (geval == u"verplaatst"_s) {
            // A group hour has one lesson for the whole group, so its cancellation hangs on the
            // group id and not on enrolment I3.
            s.gelast(
                Les::groepsinschrijvingId(u"G"_s),
                Les::Afgelasting::maak(Reden::lesverplaatsing, std::nullopt, maandag.addDays(1), u"N"_s));
        } else if (geval == u"deels"_s) {
            s.gelast(u"I1"_s, Les::Afgelasting::maak(Reden::verlofdag));
        }
        const QList<Lesmoment> momenten = s.momenten();
        // Guards the fixture: with another number of moments the expected ticks would say nothing.
        QCOMPARE(momenten.size(), 3);
        QSet<QString> ids;
        for (const QString& uur : verwacht)
            ids.insert(s.moment(uur).id());
        QCOMPARE(Leswijzigingen::standaardVinken(s.a, momenten, alleen, Reden(reden)), ids);
        // Asked in every row, so it also shows that a day off or a given moment elsewhere does not
        // make G a moved lesson.
        QCOMPARE(Leswijzigingen::isVerplaatst(s.a, s.moment(u"G"_s)), geval == u"verplaatst"_s);
    }

    // Tuesday comes first in the input, yet the days come out by date. Within Tuesday the moments
    // keep their input order, b before c.
    void perDag() {
        const QDateTime dinsdag = maandag.addDays(1);
        const QList<Lesmoment> momenten{{u"b"_s, dinsdag, std::nullopt},
                                        {u"a"_s, maandag, std::nullopt},
                                        {u"c"_s, dinsdag, std::nullopt}};
        const auto dagen = Leswijzigingen::perDag(momenten, belgischeKalender());
        QCOMPARE(dagen.size(), 2);
        QCOMPARE(dagen[0].first, QDate(2025, 10, 13));
        QCOMPARE(dagen[1].second, (QList<Lesmoment>{momenten[0], momenten[2]}));
        QCOMPARE(Leswijzigingen::dagkop(QDate(2025, 10, 14), belgischeKalender()), u"Dinsdag 14 oktober"_s);
        // The order counts here, as it is a list. `lesverplaatsing` is missing from it: a moved
        // lesson carries that reason, but it is not one to choose for an absence.
        QCOMPARE(Leswijzigingen::afwezigheidsredenen(),
                 (QList{Reden::leerkrachtZiek, Reden::verlofdag, Reden::vakantie, Reden::studiedag,
                        Reden::geenReden}));
    }
};

QTEST_GUILESS_MAIN(LeswijzigingenTest)
#include "LeswijzigingenTest.moc"
