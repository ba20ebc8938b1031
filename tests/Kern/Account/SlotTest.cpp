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

    void pogingenPerAccount() {
        Geheugenvoorkeuren voorkeuren;
        QCOMPARE(Slot::telPoging(voorkeuren, u"a"_s), 1);
        QCOMPARE(Slot::telPoging(voorkeuren, u"a"_s), 2);
        QCOMPARE(Slot::telPoging(voorkeuren, u"b"_s), 1);
        Slot::wisPogingen(voorkeuren, u"a"_s);
        QCOMPARE(Slot::telPoging(voorkeuren, u"a"_s), 1);
        QCOMPARE(voorkeuren.geheel(u"slot.pogingen.b"_s), 1);
    }
};

QTEST_GUILESS_MAIN(SlotTest)
#include "SlotTest.moc"
