#include "Kern/Account/Slot.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/VasteKlok.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// The app lock: it starts closed, tells of real changes only, and closes after long enough away.
class SlotTest : public QObject {
    Q_OBJECT

private slots:
    void openEnDicht() {
        VasteKlok klok(QDateTime::currentDateTimeUtc());
        Slot slot(klok);
        QVERIFY(slot.dicht());
        QSignalSpy gewijzigd(&slot, &Slot::dichtGewijzigd);
        slot.ontgrendel();
        slot.ontgrendel();
        QCOMPARE(gewijzigd.count(), 1);
        slot.vergrendel();
        slot.vergrendel();
        QCOMPARE(gewijzigd.count(), 2);
        QVERIFY(slot.dicht());
    }

    void terugNaAchtergrond_data() {
        QTest::addColumn<qint64>("weg"); // milliseconds
        QTest::addColumn<bool>("dicht");
        QTest::newRow("299,9 seconden") << qint64(299900) << false;
        QTest::newRow("precies 300 seconden") << qint64(300000) << true;
        QTest::newRow("een uur") << qint64(3600000) << true;
    }
    void terugNaAchtergrond() {
        QFETCH(qint64, weg);
        QFETCH(bool, dicht);
        VasteKlok klok(QDateTime::currentDateTimeUtc());
        Slot slot(klok);
        slot.ontgrendel();
        slot.gaatWeg();
        klok.zet(klok.nu().addMSecs(weg));
        slot.komtTerug();
        QCOMPARE(slot.dicht(), dicht);
        QVERIFY(!slot.naarAchtergrond());
        // Without a noted time a return closes nothing.
        slot.ontgrendel();
        klok.zet(klok.nu().addSecs(1000));
        slot.komtTerug();
        QVERIFY(!slot.dicht());
    }

    // The time away counts from the last departure.
    void tweemaalWeg() {
        VasteKlok klok(QDateTime::currentDateTimeUtc());
        Slot slot(klok);
        slot.ontgrendel();
        slot.gaatWeg();
        klok.verzet(200);
        slot.gaatWeg();
        klok.verzet(150);
        slot.komtTerug();
        QVERIFY(!slot.dicht());
    }

    // The noted moment tells of real changes only; a return without a departure does nothing at all,
    // so of several windows passing on the same return only the first decides.
    void achtergrondmeldingen() {
        VasteKlok klok(QDateTime::currentDateTimeUtc());
        Slot slot(klok);
        slot.ontgrendel();
        QSignalSpy moment(&slot, &Slot::naarAchtergrondGewijzigd);
        QSignalSpy dicht(&slot, &Slot::dichtGewijzigd);
        slot.komtTerug();
        QCOMPARE(moment.count(), 0);
        slot.gaatWeg();
        slot.gaatWeg(); // the same moment: stored silently
        QCOMPARE(moment.count(), 1);
        QCOMPARE(slot.naarAchtergrond(), klok.nu());
        klok.verzet(400);
        slot.komtTerug();
        slot.komtTerug();
        QCOMPARE(moment.count(), 2);
        QCOMPARE(dicht.count(), 1);
        QVERIFY(slot.dicht());
    }

    // The time away is time that passed, not what the wall clock says.
    void muurklokVerzet_data() {
        QTest::addColumn<qint64>("verstreken"); // seconds that really passed
        QTest::addColumn<qint64>("muurklok");   // seconds the wall clock moved
        QTest::addColumn<bool>("dicht");
        QTest::newRow("klok een uur terug") << qint64(300) << qint64(-3600) << true;
        QTest::newRow("klok een uur vooruit") << qint64(10) << qint64(3600) << false;
    }
    void muurklokVerzet() {
        QFETCH(qint64, verstreken);
        QFETCH(qint64, muurklok);
        QFETCH(bool, dicht);
        VasteKlok klok(QDateTime::currentDateTimeUtc());
        Slot slot(klok);
        slot.ontgrendel();
        slot.gaatWeg();
        const QDateTime weg = klok.nu();
        klok.verzet(verstreken);
        klok.zetMuurklok(weg.addSecs(muurklok));
        slot.komtTerug();
        QCOMPARE(slot.dicht(), dicht);
    }

    // An id that is no plain segment would make a group of the key: nothing is stored, and the count
    // is the last attempt so that guessing ends.
    void onveiligAccount_data() {
        QTest::addColumn<QString>("uid");
        QTest::newRow("schuine streep") << u"a/b"_s;
        QTest::newRow("backslash") << u"a\\b"_s;
        QTest::newRow("leeg") << QString();
    }
    void onveiligAccount() {
        QFETCH(QString, uid);
        Geheugenvoorkeuren voorkeuren;
        QCOMPARE(Slot::telPoging(voorkeuren, uid), Slot::pogingen);
        Slot::wisPogingen(voorkeuren, uid);
        QVERIFY(voorkeuren.sleutels().isEmpty());
    }

    void pogingenPerAccount() {
        Geheugenvoorkeuren voorkeuren;
        QCOMPARE(Slot::telPoging(voorkeuren, u"a"_s), 1);
        QCOMPARE(Slot::telPoging(voorkeuren, u"a"_s), 2);
        QCOMPARE(Slot::telPoging(voorkeuren, u"b"_s), 1);
        Slot::wisPogingen(voorkeuren, u"a"_s);
        QCOMPARE(Slot::telPoging(voorkeuren, u"a"_s), 1);
        QCOMPARE(voorkeuren.geheel(u"slot.pogingen.b"_s), 1);
        QCOMPARE(Slot::naAanmeldenSleutel(), u"slot.naAanmelden"_s);
    }
};

QTEST_GUILESS_MAIN(SlotTest)
#include "SlotTest.moc"
