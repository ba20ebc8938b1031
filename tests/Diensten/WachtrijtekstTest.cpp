/*
 * Checks the sentence that Wachtrijtekst::tekst() builds from the connection state and the numbers
 * of waiting mails and files. The rows cover the three states and the grammar that the counts
 * bring along.
 */
#include "Diensten/Wachtrijtekst.h"

#include <QTest>

using namespace Qt::StringLiterals;

class WachtrijtekstTest : public QObject {
    Q_OBJECT

private slots:
    void tekst_data() {
        QTest::addColumn<Verbinding::Stand>("stand");
        QTest::addColumn<int>("mails");
        QTest::addColumn<int>("bestanden");
        QTest::addColumn<QString>("zin");
        using S = Verbinding::Stand;
        // With nothing waiting the sentence has another ending, without counts.
        QTest::newRow("offline niets")
            << S::offline << 0 << 0
            << u"Geen internet. Je werk wordt hier bewaard en gaat door zodra er weer "
               u"verbinding is."_s;
        QTest::newRow("offline een bestand")
            << S::offline << 0 << 1
            << u"Geen internet. Je werk wordt hier bewaard, en 1 bestand vertrekt zodra er weer verbinding is."_s;
        // The verb follows the total, not each part: 1 mail and 1 file make 2, so "vertrekken",
        // while a single file takes "vertrekt".
        QTest::newRow("offline mail en bestand")
            << S::offline << 1 << 1
            << u"Geen internet. Je werk wordt hier bewaard, en 1 mail en 1 "
               u"bestand vertrekken zodra er weer verbinding is."_s;
        QTest::newRow("online twee mails")
            << S::online << 2 << 0 << u"2 mails gaan nu naar de server\u2026"_s;
        QTest::newRow("online een bestand")
            << S::online << 0 << 1 << u"1 bestand gaat nu naar de server\u2026"_s;
        QTest::newRow("online alles")
            << S::online << 1 << 2 << u"1 mail en 2 bestanden gaan nu naar de server\u2026"_s;
        // A negative count is treated as 0: the mail part disappears and the 3 files keep their
        // full number.
        QTest::newRow("online negatief telt niet")
            << S::online << -1 << 3 << u"3 bestanden gaan nu naar de server\u2026"_s;
        // While catching up the counts play no part: 4 and 5 do not appear.
        QTest::newRow("bijwerken") << S::bijwerken << 4 << 5
                                   << u"Weer verbonden. Je wijzigingen gaan naar de server\u2026"_s;
    }
    void tekst() {
        QFETCH(Verbinding::Stand, stand);
        QFETCH(int, mails);
        QFETCH(int, bestanden);
        QTEST(Wachtrijtekst::tekst(stand, mails, bestanden), "zin");
    }
};

QTEST_GUILESS_MAIN(WachtrijtekstTest)
#include "WachtrijtekstTest.moc"
