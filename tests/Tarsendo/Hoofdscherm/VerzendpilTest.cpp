/*
 * Checks the pill that reports a send or an upload, both as a widget and as the state behind it.
 * The widget tests build a Verzendpil from a Toestand and look at its buttons, progress bar,
 * digits and explanation window. The upload test needs no widget: it checks how Oplaadmelding
 * turns a finished flag and an optional error into such a Toestand. The tests share no state, so
 * they can run in any order.
 */
#include "Tarsendo/Hoofdscherm/Verzendpil.h"

#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using Stand = Verzendpil::Stand;

class VerzendpilTest : public QObject {
    Q_OBJECT

private slots:
    // Only a failed job has buttons; a running one shows progress and counts in fixed-width digits.
    void standen_data() {
        QTest::addColumn<Stand>("stand");
        QTest::addColumn<bool>("knoppen");
        QTest::newRow("bezig") << Stand::bezig << false;
        QTest::newRow("verstuurd") << Stand::verstuurd << false;
        QTest::newRow("klaargezet") << Stand::klaargezet << false;
        QTest::newRow("mislukt") << Stand::mislukt << true;
    }
    void standen() {
        QFETCH(Stand, stand);
        QFETCH(bool, knoppen);
        // All four rows pass the same text and no explanation, so what differs between them
        // follows from the stand alone.
        Verzendpil pil({stand, u"Rooster versturen — 3 van 12"_s, std::nullopt}, [] {});
        pil.show();
        QCOMPARE(pil.bekijkknop()->isVisible(), knoppen);
        QCOMPARE(pil.wegknop()->isVisible(), knoppen);
        // The progress bar has to exist in every stand, hidden when not busy, since the pointer is
        // used without a null check.
        QCOMPARE(pil.findChild<QProgressBar*>()->isVisible(), stand == Stand::bezig);
        // Changing counts keep their width in the interface font itself.
        const QFont letters = pil.tekstlabel()->font();
        QVERIFY(!QFontInfo(letters).fixedPitch());
        QCOMPARE(QFontMetricsF(letters).horizontalAdvance(u"1"_s),
                 QFontMetricsF(letters).horizontalAdvance(u"8"_s));
    }

    // "Bekijk" opens the explanation below the button; without a way to try again it has two lines.
    void uitlegEnWeg() {
        int weg = 0;
        // The last argument is the advice on trying again; with std::nullopt the window gets no
        // "opnieuw" label at all.
        const Verzendpil::Toestand t = Verzendmelding::toestand(
            Verzendmelding::Afloop::mislukt, u"Les niet gelukt"_s, u"Adres onbekend."_s, std::nullopt);
        Verzendpil pil(t, [&] { ++weg; });
        pil.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pil));
        QTest::mouseClick(pil.bekijkknop(), Qt::LeftButton);
        QVERIFY(pil.toontUitleg());
        QFrame* venster = pil.uitlegvenster();
        QCOMPARE(venster->findChild<QLabel*>(u"titel"_s)->text(), u"Les niet gelukt"_s);
        QCOMPARE(venster->findChild<QLabel*>(u"fout"_s)->text(), u"Adres onbekend."_s);
        QVERIFY(!venster->findChild<QLabel*>(u"opnieuw"_s));
        // The explanation is a window of its own with a geometry in screen coordinates, so the
        // button's position is mapped to the screen before comparing.
        QVERIFY(venster->geometry().top() >= pil.bekijkknop()->mapToGlobal(QPoint(0, 0)).y());
        venster->close();
        QTRY_VERIFY(!pil.toontUitleg());
        QTest::mouseClick(pil.wegknop(), Qt::LeftButton);
        QCOMPARE(weg, 1);
    }

    void oplading_data() {
        QTest::addColumn<bool>("klaar");
        QTest::addColumn<std::optional<QString>>("fout");
        QTest::addColumn<Stand>("stand");
        // An error counts only once the upload has finished: with klaar false the stand stays
        // bezig even though fout holds "x".
        QTest::newRow("bezig, ook met fout") << false << std::optional<QString>(u"x"_s) << Stand::bezig;
        QTest::newRow("klaar") << true << std::optional<QString>() << Stand::verstuurd;
        QTest::newRow("mislukt") << true << std::optional<QString>(u"Geen plaats."_s) << Stand::mislukt;
    }
    void oplading() {
        QFETCH(bool, klaar);
        QFETCH(std::optional<QString>, fout);
        const Verzendpil::Toestand t = Oplaadmelding::toestand(klaar, fout, u"Opladen niet gelukt"_s);
        // QTEST compares directly with the "stand" column of the current row, which is why that
        // column is not fetched above.
        QTEST(t.stand, "stand");
        if (t.stand == Stand::mislukt)
            QCOMPARE(t.uitleg, (std::optional<Verzendpil::Uitleg>(Verzendpil::Uitleg{
                                   u"Opladen niet gelukt"_s, u"Geen plaats."_s, Oplaadmelding::opnieuw})));
        else
            QVERIFY(!t.uitleg);
    }
};

QTEST_MAIN(VerzendpilTest)
#include "VerzendpilTest.moc"
