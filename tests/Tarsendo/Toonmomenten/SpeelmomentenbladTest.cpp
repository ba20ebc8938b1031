// The play moments sheet as a widget, offscreen, on the sample school with a recital: the block maker
// that gives way to the moments, participants placed through a moment's menu, "Alles wissen…" that
// brings the block maker back, and the stored moments in the overview. With PALVARO_AFDRUKMAP set, it
// leaves pictures of the sheet and of the play-moment overview there.
#include "../Afdruk.h"
#include "Voorbeeldconcert.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Toonmomenten/Speelmomentenblad.h"
#include "Tarsendo/Toonmomenten/Speelmomentoverzicht.h"
#include "Tarsendo/Toonmomenten/Tijdvakkaart.h"
#include "Tarsendo/Toonmomenten/Uurrij.h"
#include "Tarsendo/Venster/Platform.h"

#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QTest>

// The tests follow a play-moment sheet from the recital to the administration and on to the
// overview. The block button or the add button fills the list of cards, each card's menu places
// participants, and the save button stores it all. Hint, block maker, wipe button and the line of
// unplaced participants must follow each of those steps. Cancelling has to leave the stored
// recital as it was.
class SpeelmomentenbladTest : public QObject {
    Q_OBJECT

private slots:
    void blokkenEnDeelnemers() {
        Voorbeeldconcert v;
        Speelmomentenblad blad(*v.a, v.concert);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QCOMPARE(blad.width(), 600);
        QVERIFY(blad.blokmaker()->isVisible());
        QVERIFY(blad.hint()->isVisible());
        QVERIFY(!blad.wisknop()->isVisible());
        // Unlike the rehearsal sheet without hours, this sheet can be saved while it has no
        // moments.
        QVERIFY(blad.bewaarknop()->isEnabled());
        afdruk(blad, u"speelmomentenblad-blokmaker"_s);

        QTest::mouseClick(blad.blokknop(), Qt::LeftButton);
        QVERIFY(!blad.blokmaker()->isVisible());
        QVERIFY(!blad.hint()->isVisible());
        QVERIFY(blad.wisknop()->isVisible());
        const QList<Tijdvakkaart*> kaarten = blad.momentkaarten();
        QCOMPARE(kaarten.size(), 3);
        QCOMPARE(kaarten[0]->aantal()->text(), u"0 deelnemers"_s);
        // The index runs 0, 1, 0, 1, 0: three participants in the first card and two in the
        // second. The first entry is a new person each time, because whoever is placed leaves all
        // menus. The card pointers from before the loop are reused, so placing someone must keep
        // those cards alive.
        for (int i = 0; i < 5; ++i)
            kaarten[i % 2]->menu()->actions().first()->trigger();
        QCOMPARE(blad.momentkaarten()[0]->chips().size(), 3);
        QVERIFY(blad.nietGeplaatst()->isVisible());
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        afdruk(blad, u"speelmomentenblad-blokken"_s);
        Platform::vasteBladmaat(&blad, 600, 480);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        afdruk(blad, u"speelmomentenblad-blokken-480"_s);

        // The sixth and last participant goes into the third card, so the line of unplaced
        // participants disappears.
        blad.momentkaarten()[2]->menu()->actions().first()->trigger();
        QVERIFY(!blad.nietGeplaatst()->isVisible());
        // With nobody left the menu still has one entry, which explains why there is nobody to
        // choose.
        QCOMPARE(blad.momentkaarten()[0]->menu()->actions().first()->text(),
                 u"Iedereen staat al in een speelmoment"_s);
        QTest::mouseClick(blad.bewaarknop(), Qt::LeftButton);
        QCOMPARE(blad.result(), int(QDialog::Accepted));

        const Activiteit opgeslagen = v.a->activiteiten().first();
        QCOMPARE(opgeslagen.uren.size(), 3);
        Speelmomentoverzicht overzicht(*v.a, opgeslagen);
        QCOMPARE(overzicht.rijen().size(), 3);
        // The overview has not been shown yet, so isVisible would be false in any case; isHidden
        // tells whether the label itself was hidden.
        QVERIFY(overzicht.nietGeplaatst()->isHidden());
        // Added after the overview was built, so the text below also proves that it follows the
        // administration. A participant that cannot be found is shown as "?".
        v.a->zetToonprogrammas(v.a->toonprogrammas() + QList{programmaVan(v.concert.id, u"onbekend"_s)});
        QCOMPARE(overzicht.nietGeplaatst()->text(), u"Nog in geen speelmoment: ?"_s);
        overzicht.resize(560, overzicht.layout()->totalHeightForWidth(560));
        overzicht.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overzicht));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        afdruk(overzicht, u"speelmomentoverzicht"_s);
    }

    void allesWissen() {
        Voorbeeldconcert v;
        Speelmomentenblad blad(*v.a, v.concert);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QTest::mouseClick(blad.toevoegknop(), Qt::LeftButton);
        QCOMPARE(blad.momentkaarten().size(), 1);
        QTest::mouseClick(blad.wisknop(), Qt::LeftButton);
        QCOMPARE(blad.vraag().titel(), u"Alle speelmomenten wissen?"_s);
        blad.vraag().bevestig();
        QVERIFY(blad.momentkaarten().isEmpty());
        QVERIFY(blad.blokmaker()->isVisible());
        QVERIFY(!blad.wisknop()->isVisible());
        QTest::mouseClick(blad.annuleerknop(), Qt::LeftButton);
        // Neither the added moment nor the wiping got past the sheet: the stored hours are
        // unchanged and no write was recorded.
        QCOMPARE(v.a->activiteiten().first().uren, v.concert.uren);
        QVERIFY(v.o.schrijfacties().isEmpty());
    }
};

QTEST_MAIN(SpeelmomentenbladTest)
#include "SpeelmomentenbladTest.moc"
