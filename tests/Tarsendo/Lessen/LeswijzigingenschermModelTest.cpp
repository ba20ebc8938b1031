// The lesson-changes screen: the changes by date with their texts, taking a line back with the
// question about a going-ahead mail, and mailing one date's families again.
#include "Wijzigingsschool.h"

#include "Tarsendo/Lessen/LeswijzigingenschermModel.h"

#include "Metatypen.h"
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Reden = Les::Afgelasting::Reden;

const Kalender brussel = belgischeKalender();
const QDate maandag(2025, 10, 20);
const QDate dinsdag(2025, 10, 21);
const QDate donderdag(2025, 10, 23);

// The screen over the academy's week; the clock stands on Wednesday 15 October.
struct Scherm : Wijzigingsschool {
    LeswijzigingenschermModel model{a, o.klok};

    // Monday: the choir has a study day, Ann and Bert's teacher is ill; Tuesday: Dirk's lesson moved
    // to Thursday 10:00.
    void vulWijzigingen() {
        a.zetAfgelastingVanLesuur(u"G"_s, begin(maandag), Reden::studiedag);
        a.zetAfgelasting(u"I1"_s, begin(maandag), Reden::leerkrachtZiek);
        a.zetAfgelasting(u"I2"_s, begin(maandag), Reden::leerkrachtZiek);
        QVERIFY(a.verplaatsLes(moment(u"V"_s, dinsdag), std::nullopt, begin(donderdag), 600, 50, std::nullopt,
                               brussel));
    }
    QString regelId(const QString& uur) const {
        for (const Leswijzigingregel& r : model.regels())
            if (r.moment.lesuurId == uur)
                return r.id();
        return {};
    }
};

} // namespace

class LeswijzigingenschermModelTest : public QObject {
    Q_OBJECT

private slots:
    // The computer runs on UTC, two hours behind the Brussels days of the lessons.
    void initTestCase() {
        qputenv("TZ", "UTC");
        tzset();
    }

    void perDatum() {
        Scherm s;
        QVERIFY(s.model.leeg());
        QVERIFY(s.model.datums().isEmpty());
        s.vulWijzigingen();
        QVERIFY(!s.model.leeg());
        const QList<LeswijzigingenschermModel::Datum> datums = s.model.datums();
        QStringList gezien;
        for (const LeswijzigingenschermModel::Datum& d : datums) {
            gezien.append(d.kop);
            for (const LeswijzigingenschermModel::Regel& r : d.regels)
                gezien.append(QStringList{r.tijd, r.regel.wie, r.status, r.knop, r.hulp}.join(u" | "_s));
        }
        QCOMPARE(
            gezien,
            (QStringList{u"Maandag 20 oktober"_s,
                         u"10:00–10:50 | Koor | Gaat niet door · Studiedag | Gaat toch door | De les gaat "
                         u"weer door"_s,
                         u"14:00–14:50 | Ann Claes, Bert Aerts | Gaat niet door · Leerkracht ziek | Gaat "
                         u"toch door | De les gaat weer door"_s,
                         u"Dinsdag 21 oktober"_s,
                         u"15:00–15:50 | Dirk Smet | Verplaatst naar donderdag 23 oktober, 10:00 | "
                         u"Verplaatsing ongedaan maken | De les gaat weer door op haar eigen dag; de "
                         u"inhaalles verdwijnt"_s}));
        QCOMPARE(datums[0].dag, maandag);
        QVERIFY(!datums[0].regels[0].verplaatst);
        QVERIFY(datums[1].regels[0].verplaatst);
        QCOMPARE(LeswijzigingenschermModel::titel, u"Leswijzigingen"_s);
        QCOMPARE(
            LeswijzigingenschermModel::uitleg,
            u"Wat vandaag en later niet doorgaat of verplaatst is: afwezigheden, verplaatsingen, "
            u"studiedagen. Een zieke leerling staat er niet bij. Het ouderportaal toont dit allemaal al."_s);
        QCOMPARE(LeswijzigingenschermModel::leegtekst,
                 u"Er staat niets meer: alle komende lessen gaan door."_s);
    }

    // Late on Monday evening in Brussels the computer's day is still Monday; past midnight Monday's
    // changes are gone although the computer still reads Monday.
    void vandaagInBrussel_data() {
        QTest::addColumn<QDateTime>("nu");
        QTest::addColumn<QList<QDate>>("dagen");
        const QDateTime laat(maandag, QTime(21, 30), QTimeZone::utc());
        QTest::newRow("maandag 23:30") << laat << QList<QDate>{maandag, dinsdag};
        QTest::newRow("dinsdag 00:30") << laat.addSecs(3600) << QList<QDate>{dinsdag};
    }
    void vandaagInBrussel() {
        QFETCH(QDateTime, nu);
        QFETCH(QList<QDate>, dagen);
        Scherm s;
        s.vulWijzigingen();
        s.o.klok.zet(nu);
        QList<QDate> gezien;
        for (const LeswijzigingenschermModel::Datum& d : s.model.datums())
            gezien.append(d.dag);
        QCOMPARE(gezien, dagen);
    }

    void herstel_data() {
        QTest::addColumn<QString>("uur");
        QTest::addColumn<QStringList>("afgelast"); // the keys cancelled on the hour's day
        QTest::addColumn<std::optional<QList<Lesmoment>>>("gevraagd");
        using Lijst = std::optional<QList<Lesmoment>>;
        QTest::newRow("per leerling") << u"U"_s << QStringList{u"I1"_s, u"I2"_s}
                                      << Lijst(QList{Scherm::moment(u"U"_s, maandag, u"I1"_s),
                                                     Scherm::moment(u"U"_s, maandag, u"I2"_s)});
        QTest::newRow("niemand met een adres") << u"U"_s << QStringList{u"I2"_s} << Lijst();
        QTest::newRow("groepsles als geheel")
            << u"G"_s << QStringList{u"groep-G"_s} << Lijst(QList{Scherm::moment(u"G"_s, maandag)});
        QTest::newRow("verplaatsing")
            << u"V"_s << QStringList{u"I4"_s} << Lijst(QList{Scherm::moment(u"V"_s, dinsdag, u"I4"_s)});
    }
    void herstel() {
        QFETCH(QString, uur);
        QFETCH(QStringList, afgelast);
        QFETCH(std::optional<QList<Lesmoment>>, gevraagd);
        Scherm s;
        const QDate dag = uur == u"V"_s ? dinsdag : maandag;
        if (uur == u"V"_s) {
            QVERIFY(s.a.verplaatsLes(Scherm::moment(u"V"_s, dinsdag), std::nullopt, Scherm::begin(donderdag),
                                     600, 50, std::nullopt, brussel));
            QCOMPARE(s.a.lesuren().size(), 4);
        } else {
            for (const QString& sleutel : afgelast)
                s.a.zetAfgelasting(sleutel, Scherm::begin(dag), Reden::vakantie);
        }
        int signalen = 0;
        connect(&s.model, &LeswijzigingenschermModel::gewijzigd, this, [&signalen] { ++signalen; });
        const QString id = s.regelId(uur);
        QVERIFY(!id.isEmpty());
        s.model.herstel(id);
        QVERIFY(s.model.leeg());
        QVERIFY(signalen > 0);
        QCOMPARE(s.model.tochdoor(), gevraagd);
        // The make-up hour of a move goes with it.
        QCOMPARE(s.a.lesuren().size(), 3);
        // The question closed: nothing is asked any more.
        s.model.zetTochdoor(std::nullopt);
        QVERIFY(!s.model.tochdoor());
    }

    // A row drawn before midnight is no longer listed after it: a click then changes nothing.
    void eenVoorbijeDag() {
        Scherm s;
        s.vulWijzigingen();
        const QString id = s.regelId(u"U"_s);
        s.o.klok.zet(QDateTime(dinsdag, QTime(9, 0), QTimeZone("Europe/Brussels")));
        s.model.herstel(id);
        QVERIFY(!s.model.tochdoor());
        QVERIFY(s.a.afgelastingOpDatum(u"I1"_s, Scherm::begin(maandag)));
    }

    void mail_data() {
        QTest::addColumn<QStringList>("afgelast"); // on Monday
        QTest::addColumn<bool>("mailbaar");
        QTest::addColumn<QString>("omschrijving");
        QTest::newRow("met adressen") << QStringList{u"groep-G"_s, u"I1"_s, u"I2"_s} << true
                                      << u"Lessen die niet doorgaan — aan 2 leerlingen"_s;
        QTest::newRow("zonder adres") << QStringList{u"I2"_s} << false << QString();
    }
    void mail() {
        QFETCH(QStringList, afgelast);
        QFETCH(bool, mailbaar);
        QFETCH(QString, omschrijving);
        Scherm s;
        // Ann's day off makes a second line of her hour and day: that moment goes into the mail once.
        for (const QString& sleutel : afgelast)
            s.a.zetAfgelasting(sleutel, Scherm::begin(maandag),
                               sleutel == u"I1"_s ? Reden::verlofdag : Reden::leerkrachtZiek);
        const QList<LeswijzigingenschermModel::Datum> datums = s.model.datums();
        QCOMPARE(datums.size(), 1);
        QCOMPARE(datums[0].mailbaar, mailbaar);
        const std::shared_ptr<Mailverzending> verzending = s.model.mail(maandag);
        QCOMPARE(verzending != nullptr, mailbaar);
        if (!mailbaar) {
            QCOMPARE(s.delen->keer, 0);
            return;
        }
        QTRY_VERIFY(!verzending->bezig());
        QCOMPARE(s.delen->keer, 1);
        QCOMPARE(s.delen->doorgaan, std::optional(false));
        QCOMPARE(s.delen->bericht, QString());
        QCOMPARE(s.delen->omschrijving, omschrijving);
        const QString datum = Scherm::begin(maandag).toUTC().toString(Qt::ISODate);
        QCOMPARE(s.delen->momenten,
                 (QList<Deeldienst::Moment>{{{u"lesuurId"_s, u"G"_s}, {u"datum"_s, datum}},
                                            {{u"lesuurId"_s, u"U"_s}, {u"datum"_s, datum}}}));
        // A date without changes mails nobody.
        QVERIFY(!s.model.mail(dinsdag));
    }
};

QTEST_GUILESS_MAIN(LeswijzigingenschermModelTest)
#include "LeswijzigingenschermModelTest.moc"
