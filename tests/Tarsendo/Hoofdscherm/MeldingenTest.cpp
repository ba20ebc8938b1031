/*
 * Checks the small notices of the main window: the time notice, the jump to the next school year,
 * the short message and the mail result. The data functions give inputs with the words and symbols
 * expected; the tests first ask Meldingwoorden for the words and then build the real widget, wait
 * until it is exposed, read its labels and click it. The present moment is passed in as an
 * argument, so no outcome hangs on the day of the run. The last test draws the pills together in a
 * light and a dark picture; the application palette it changes is shared state, which cleanup puts
 * back.
 */
#include "Tarsendo/Hoofdscherm/Kortemeldingspil.h"
#include "Tarsendo/Hoofdscherm/Meldingwoorden.h"
#include "Tarsendo/Hoofdscherm/Naarvolgendjaar.h"
#include "Tarsendo/Hoofdscherm/Tijdmelding.h"
#include "Tarsendo/Hoofdscherm/Verzendpil.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Meldingspil.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Tijd = HoofdSchermModel::Tijdmelding;

namespace {

QDateTime om(int jaar, int maand, int dag, int uur, int minuut = 0) {
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, minuut), QTimeZone("Europe/Brussels"));
}

// A notice about a day leaves both school years at their default; gelijkheid relies on these
// having no say for this kind.
Tijd dag(const QDateTime& d) {
    return Tijd{Tijd::Soort::dag, d, {}, {}};
}

// The year looked at comes first and the current one second: jaar(2026, 2025) looks at 2026–2027
// while 2025–2026 runs.
Tijd jaar(qint64 getoond, qint64 huidig) {
    return Tijd{Tijd::Soort::schooljaar, {}, Schooljaar{getoond}, Schooljaar{huidig}};
}

} // namespace

class MeldingenTest : public QObject {
    Q_OBJECT

private slots:
    // A fixed style keeps sizes and look from following the desktop the test runs on. The
    // application takes ownership of the style object.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(u"Fusion"_s)); }
    // Runs after each test function and data row, so the dark palette of afdruk does not leak into
    // what follows.
    void cleanup() { QApplication::setPalette(Palet::applicatiepalet(false)); }

    // Direction, message, button and symbol of a time notice, told against a fixed present moment.
    void tijdmelding_data() {
        QTest::addColumn<Tijd>("tijd");
        QTest::addColumn<QDateTime>("nu");
        QTest::addColumn<QString>("bericht");
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QString>("symbool");
        const QString vooruit = u"arrow.forward.circle.fill"_s;
        const QString terug = u"clock.arrow.circlepath"_s;
        // The present is Tuesday 14 January 2025 at 10:00. The row given in UTC brings its own
        // present: 23:30 UTC on 13 January is 00:30 on the 14th in Brussels, so its message must
        // name the 14th.
        const QDateTime nu = om(2025, 1, 14, 10);
        // Moments are compared, not days: 15:00 on the same day still lies ahead of 10:00 and
        // counts as looking forward.
        QTest::newRow("dag later vandaag")
            << dag(om(2025, 1, 14, 15)) << nu << u"Je kijkt vooruit — dinsdag 14 januari"_s
            << u"Naar vandaag"_s << vooruit;
        // An equal moment is not later, so the boundary itself falls on the side of looking back.
        QTest::newRow("dag op dit moment")
            << dag(nu) << nu << u"Je kijkt terug — dinsdag 14 januari"_s << u"Naar vandaag"_s << terug;
        QTest::newRow("dag vroeger vandaag")
            << dag(om(2025, 1, 14, 0)) << nu << u"Je kijkt terug — dinsdag 14 januari"_s << u"Naar vandaag"_s
            << terug;
        QTest::newRow("volgende week")
            << dag(om(2025, 1, 21, 0)) << nu << u"Je kijkt vooruit — dinsdag 21 januari"_s
            << u"Naar vandaag"_s << vooruit;
        // The day is told in Brussels, whatever zone the moment was given in.
        QTest::newRow("dag in UTC") << dag(QDateTime(QDate(2025, 1, 13), QTime(23, 30), QTimeZone::utc()))
                                    << om(2025, 1, 20, 9) << u"Je kijkt terug — dinsdag 14 januari"_s
                                    << u"Naar vandaag"_s << terug;
        // For school years the two years decide and the present plays no part: 2026 is greater
        // than 2025, so this looks forward. The button names the current year, the one it leads
        // back to.
        QTest::newRow("volgend schooljaar")
            << jaar(2026, 2025) << nu << u"Je kijkt vooruit — 2026–2027"_s << u"Naar 2025–2026"_s << vooruit;
        QTest::newRow("vorig schooljaar")
            << jaar(2023, 2025) << nu << u"Je kijkt terug — 2023–2024"_s << u"Naar 2025–2026"_s << terug;
        // Equal years fall on the side of looking back, just as an equal moment does for a day.
        QTest::newRow("zelfde schooljaar")
            << jaar(2025, 2025) << nu << u"Je kijkt terug — 2025–2026"_s << u"Naar 2025–2026"_s << terug;
    }
    void tijdmelding() {
        QFETCH(Tijd, tijd);
        QFETCH(QDateTime, nu);
        QFETCH(QString, bericht);
        QFETCH(QString, knop);
        QFETCH(QString, symbool);
        QCOMPARE(Meldingwoorden::tijdbericht(tijd, nu), bericht);
        QCOMPARE(Meldingwoorden::tijdknop(tijd), knop);
        QCOMPARE(Meldingwoorden::tijdsymbool(tijd, nu), symbool);
        // The direction has no column of its own; it is read off the expected symbol, so the two
        // can't disagree.
        QCOMPARE(Meldingwoorden::vooruit(tijd, nu), symbool == u"arrow.forward.circle.fill"_s);

        // The widget shows exactly that, in that order, and its button runs `terug`.
        int terug = 0;
        // The callback holds the counter by reference. The counter is declared before the widget
        // and so outlives it.
        Tijdmelding melding(
            tijd, [&] { ++terug; }, nu);
        melding.show();
        // The positions compared below mean something only once the layout has run, which the
        // exposed window guarantees.
        QVERIFY(QTest::qWaitForWindowExposed(&melding));
        QCOMPARE(melding.bericht()->text(), bericht);
        QCOMPARE(melding.knop()->text(), knop);
        QCOMPARE(melding.symbool()->property("symbool").toString(), symbool);
        QVERIFY(melding.symbool()->x() < melding.bericht()->x());
        QVERIFY(melding.bericht()->x() < melding.knop()->x());
        QTest::mouseClick(melding.knop(), Qt::LeftButton);
        QCOMPARE(terug, 1);
    }

    // Two time notices are the same when their own kind's values are.
    void gelijkheid_data() {
        QTest::addColumn<Tijd>("a");
        QTest::addColumn<Tijd>("b");
        QTest::addColumn<bool>("gelijk");
        const QDateTime d = om(2025, 1, 14, 0);
        // Same day, but with a year filled in that this kind does not use. The two must still be
        // equal, so a comparison of all fields would fail here.
        Tijd metJaren = dag(d);
        metJaren.jaar = Schooljaar{2030};
        QTest::newRow("zelfde dag") << dag(d) << metJaren << true;
        QTest::newRow("andere dag") << dag(d) << dag(d.addDays(1)) << false;
        QTest::newRow("zelfde jaren") << jaar(2026, 2025) << jaar(2026, 2025) << true;
        QTest::newRow("ander huidig") << jaar(2026, 2025) << jaar(2026, 2024) << false;
        // Both hold the same moment d, yet the kinds differ, and that alone makes them unequal.
        QTest::newRow("dag en jaar") << dag(d) << Tijd{Tijd::Soort::schooljaar, d, {}, {}} << false;
    }
    void gelijkheid() {
        QFETCH(Tijd, a);
        QFETCH(Tijd, b);
        QTEST(a == b, "gelijk");
    }

    // The tooltip names what the next year will show; the capsule is the button, its glow is not.
    void naarVolgendJaar_data() {
        QTest::addColumn<QString>("wat");
        QTest::addColumn<QString>("hulp");
        QTest::newRow("fiche") << u"de fiche"_s << u"Toon de fiche van 2026–2027"_s;
        QTest::newRow("lesmomenten") << u"de lesmomenten"_s << u"Toon de lesmomenten van 2026–2027"_s;
    }
    void naarVolgendJaar() {
        QFETCH(QString, wat);
        QFETCH(QString, hulp);
        QCOMPARE(Meldingwoorden::volgendJaarHulp(Schooljaar{2025}, wat), hulp);
        int ga = 0;
        Naarvolgendjaar knop(Schooljaar{2025}, wat, [&] { ++ga; });
        knop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&knop));
        QCOMPARE(knop.toolTip(), hulp);
        QCOMPARE(knop.tekst()->text(), u"Naar volgend schooljaar"_s);
        // The point (2, 2) lies in the corner of the widget, on the glow around the capsule. The
        // counter must stay at 0 there and rise to 1 at the centre.
        QTest::mouseClick(&knop, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(ga, 0);
        QTest::mouseClick(&knop, Qt::LeftButton, {}, knop.rect().center());
        QCOMPARE(ga, 1);
        // Near the rounded end, still on the capsule.
        const QRectF capsule = knop.pil()->capsulevak();
        // Four pixels in from the left end at half height lies within the rounded end, so a hit
        // area that started further inward would leave the counter at 1.
        QTest::mouseClick(&knop, Qt::LeftButton, {},
                          QPointF(capsule.left() + 4, capsule.center().y()).toPoint());
        QCOMPARE(ga, 2);
    }

    // A busy notice turns a wheel and has no check mark; a finished one only the green check.
    void korteMelding_data() {
        QTest::addColumn<bool>("bezig");
        QTest::newRow("bezig") << true;
        QTest::newRow("klaar") << false;
    }
    void korteMelding() {
        QFETCH(bool, bezig);
        Kortemeldingspil pil(Kortemelding{u"K1"_s, u"Leerlingen inschrijven…"_s, bezig});
        pil.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pil));
        // findChild gives null when there is no such child, so the pointers tell whether the part
        // was made. Below, only the one that must exist for this row is used.
        auto* wiel = pil.findChild<Draaiwiel*>();
        auto* vinkje = pil.findChild<QLabel*>(u"vinkje"_s);
        QCOMPARE(wiel != nullptr, bezig);
        QCOMPARE(vinkje != nullptr, !bezig);
        if (bezig)
            QVERIFY(wiel->draait());
        else
            QVERIFY(!vinkje->pixmap().isNull());
        QCOMPARE(pil.findChild<QLabel*>(u"tekst"_s)->text(), u"Leerlingen inschrijven…"_s);
    }

    // However long, and even with a line break, the text is one line: the pill grows instead.
    void korteMeldingOpEenRegel() {
        const QString lang =
            u"Alle leerlingen van 2025–2026 zijn ingeschreven voor het volgende schooljaar"_s;
        // The line break in the input must come out as a single space, which the comparison with
        // the joined text shows.
        Kortemeldingspil pil(Kortemelding{u"K2"_s, lang + u"\nen bewaard"_s, false});
        pil.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pil));
        auto* tekst = pil.findChild<QLabel*>(u"tekst"_s);
        QVERIFY(!tekst->wordWrap());
        QCOMPARE(tekst->text(), lang + u" en bewaard"_s);
        const QFontMetrics maten(tekst->font());
        // A height under two line spacings proves a single line; the width check after it proves
        // that the line was not squeezed.
        QVERIFY(tekst->height() < 2 * maten.lineSpacing());
        QVERIFY(tekst->width() >= maten.horizontalAdvance(tekst->text()));
        QCOMPARE(pil.size(), pil.sizeHint());
    }

    // Every pill in both appearances, for looking at: written next to the test program.
    void afdruk_data() {
        QTest::addColumn<bool>("donker");
        QTest::newRow("licht") << false;
        QTest::newRow("donker") << true;
    }
    void afdruk() {
        QFETCH(bool, donker);
        QApplication::setPalette(Palet::applicatiepalet(donker));
        QWidget venster;
        // Without a filled background the window would not draw its own palette colour behind the
        // pills.
        venster.setAutoFillBackground(true);
        auto* kolom = new QVBoxLayout(&venster);
        kolom->setSpacing(4);
        const QDateTime nu = om(2025, 1, 20, 10);
        // The layout hands each pill to the window as its child, so these go with the window. The
        // empty callbacks are fine here because nothing is clicked.
        kolom->addWidget(new Tijdmelding(jaar(2026, 2025), {}, nu));
        kolom->addWidget(new Tijdmelding(dag(om(2025, 1, 14, 0)), {}, nu));
        kolom->addWidget(new Naarvolgendjaar(Schooljaar{2025}, u"de fiche"_s, {}));
        kolom->addWidget(new Kortemeldingspil(Kortemelding{u"1"_s, u"Leerlingen inschrijven…"_s, true}));
        kolom->addWidget(new Kortemeldingspil(Kortemelding{u"2"_s, u"Overgenomen"_s, false}));
        kolom->addWidget(
            new Verzendpil({Verzendpil::Stand::verstuurd, u"Lesmail verstuurd"_s, std::nullopt}, {}));
        kolom->addWidget(
            new Verzendpil({Verzendpil::Stand::mislukt, u"Lesmail niet verstuurd"_s, std::nullopt}, {}));
        // Room for every pill at its ideal width: the time notice would take less when short.
        int breedte = 0;
        // The window becomes as wide as the widest pill plus the margins of the layout, so the
        // check after showing can demand that each pill has exactly its hinted size.
        for (const auto* pil : venster.findChildren<Meldingspil*>())
            breedte = qMax(breedte, pil->sizeHint().width());
        const QMargins rand = kolom->contentsMargins();
        venster.resize(breedte + rand.left() + rand.right(), venster.sizeHint().height());
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        for (auto* pil : venster.findChildren<Meldingspil*>())
            QCOMPARE(pil->size(), pil->sizeHint());
        const QString pad = QDir(QCoreApplication::applicationDirPath())
                                .filePath(u"meldingen-%1.png"_s.arg(donker ? u"donker" : u"licht"));
        // save returns false when the folder can't be written to, and that fails the test.
        QVERIFY(venster.grab().save(pad));
        // The path goes through a format of its own, so a percent sign in it is not read as a
        // placeholder.
        qInfo("%s", qPrintable(pad));
    }
};

QTEST_MAIN(MeldingenTest)
#include "MeldingenTest.moc"
