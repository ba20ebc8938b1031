// The piano rehearsal sheet as a widget, offscreen, on the sample school with a recital: the hint and
// the disabled "Voeg toe" without hours, hours and pupils placed through the card's menu, the refusal
// when the rehearsal went meanwhile, and opening it from a request. With PALVARO_AFDRUKMAP set, it
// leaves pictures of the sheet and of the rehearsal overview there.
#include "../Afdruk.h"
#include "Voorbeeldconcert.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Toonmomenten/Repetitieblad.h"
#include "Tarsendo/Toonmomenten/Repetitieoverzicht.h"
#include "Tarsendo/Toonmomenten/Tijdvakkaart.h"
#include "Tarsendo/Venster/Platform.h"

#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QToolButton>

namespace {

// Every test builds its own Voorbeeldconcert, drives a Repetitieblad through its buttons and card
// menus, and then checks the widgets as well as the activities in the administration. Hours and
// pupils stay in the sheet until "Voeg toe" succeeds, so the number of stored activities shows
// whether anything was written. The helper picks a menu entry by position: entry 0 is whoever
// stands first at that moment, and the menu gets shorter with each pupil placed. The position must
// therefore exist when it is called.
void kies(Tijdvakkaart* kaart, int nummer) {
    kaart->menu()->actions().at(nummer)->trigger();
}

} // namespace

class RepetitiebladTest : public QObject {
    Q_OBJECT

private slots:
    void zonderUren() {
        Voorbeeldconcert v;
        Repetitieblad blad(*v.a, std::nullopt, v.concert.id, std::nullopt);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QCOMPARE(blad.width(), 600);
        QCOMPARE(blad.bewaarknop()->text(), u"Voeg toe"_s);
        QVERIFY(!blad.bewaarknop()->isEnabled());
        QVERIFY(blad.hint()->isVisible());
        QVERIFY(!blad.nietIngepland()->isVisible());
        QVERIFY(!blad.verwijderknop());
        QCOMPARE(blad.kop()->ondertitel()->text(), u"Voor Lenteconcert"_s);
        QVERIFY(!blad.academie()->isVisible());
        afdruk(blad, u"repetitieblad-leeg"_s);

        QTest::mouseClick(blad.uurknop(), Qt::LeftButton);
        QVERIFY(blad.bewaarknop()->isEnabled());
        QVERIFY(!blad.hint()->isVisible());
        QCOMPARE(blad.uurkaarten().size(), 1);
        Tijdvakkaart* kaart = blad.uurkaarten().first();
        // Six entries while nobody is placed; after one placement the count drops to five, because
        // a placed pupil leaves the menu.
        QCOMPARE(kaart->menu()->actions().size(), 6);
        kies(kaart, 0);
        QCOMPARE(kaart->chips().size(), 1);
        QCOMPARE(kaart->aantal()->text(), u"1 leerling"_s);
        QCOMPARE(kaart->menu()->actions().size(), 5);
        QVERIFY(blad.nietIngepland()->text().startsWith(u"Nog niet ingepland: "_s));

        // The chip's cross asks; only the confirmation takes the pupil out.
        kaart->chips().first()->findChild<QToolButton*>(u"uithalen"_s)->click();
        QVERIFY(blad.vraag().verwijdering());
        QCOMPARE(blad.uurkaarten().first()->chips().size(), 1);
        blad.vraag().bevestig();
        QVERIFY(blad.uurkaarten().first()->chips().isEmpty());
        // The hour existed only in the sheet: the administration still holds just the recital.
        QCOMPARE(v.a->activiteiten().size(), 1);
    }

    void tweeUren() {
        Voorbeeldconcert v;
        // With a participant as last argument the sheet starts with one hour that already holds
        // that participant, so a card and a chip are there before the first click.
        Repetitieblad blad(*v.a, std::nullopt, v.concert.id, v.deelnemers[2]);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QCOMPARE(blad.uurkaarten().size(), 1);
        QCOMPARE(blad.uurkaarten().first()->chips().size(), 1);
        QTest::mouseClick(blad.uurknop(), Qt::LeftButton);
        // The first card goes from one pupil to two, the second from none to three. That three is
        // what the stored second hour is compared with further down.
        kies(blad.uurkaarten()[0], 0);
        kies(blad.uurkaarten()[1], 0);
        kies(blad.uurkaarten()[1], 0);
        kies(blad.uurkaarten()[1], 0);
        blad.model().zetPlaats(u"Zaal 2"_s);
        QVERIFY(blad.nietIngepland()->isVisible());
        // Layout changes are posted as events, and one pass can post the next, so a few rounds let
        // the sheet settle before the picture is taken.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        afdruk(blad, u"repetitieblad-twee-uren"_s);
        Platform::vasteBladmaat(&blad, 600, 480);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        afdruk(blad, u"repetitieblad-twee-uren-480"_s);

        QTest::mouseClick(blad.bewaarknop(), Qt::LeftButton);
        // A QDialog's result starts as Rejected, so Accepted shows that the click really went
        // through the save.
        QCOMPARE(blad.result(), int(QDialog::Accepted));
        // Read back from the administration by the recital's id, which also proves that the new
        // rehearsal was linked to that recital.
        const QList<Activiteit> repetities = Activiteitgegevens::pianorepetitiesVan(*v.a, v.concert.id);
        QCOMPARE(repetities.size(), 1);
        QCOMPARE(repetities.first().uren.size(), 2);
        QCOMPARE(repetities.first().uren[1].inschrijvingIds.size(), 3);

        Repetitieoverzicht overzicht(*v.a, repetities, [](const Activiteit&) {});
        // Wrapped text makes the height depend on the width, so the height is asked of the layout
        // for exactly 560.
        overzicht.resize(560, overzicht.layout()->totalHeightForWidth(560));
        overzicht.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overzicht));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        afdruk(overzicht, u"repetitieoverzicht"_s);
    }

    void verwijderdTerwijlOpen() {
        Voorbeeldconcert v;
        Activiteit r;
        r.id = u"R"_s;
        r.soort = Activiteit::Soort::pianorepetitie;
        r.toonmomentId = v.concert.id;
        r.datum = brusselOm(5, 1, 14, 0, 2027);
        r.uren = {{u"U"_s, r.datum, r.datum.addSecs(3600), {}}};
        // Stored first, so that the sheet opens on a rehearsal that exists and the removal below
        // has something to take away.
        v.a->bewaarActiviteit(r);
        // Given an activity instead of a recital id, the sheet edits it. This is the case with a
        // delete button; for a new rehearsal that button is null.
        Repetitieblad blad(*v.a, r, std::nullopt, std::nullopt);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QVERIFY(blad.verwijderknop()->isVisible());
        v.a->verwijderToonmoment(r.id);
        QTest::mouseClick(blad.bewaarknop(), Qt::LeftButton);
        // A refused save leaves the sheet open with its message, and must not bring the rehearsal
        // back: only the recital remains.
        QVERIFY(blad.isVisible());
        QVERIFY(blad.melding()->isVisible());
        QCOMPARE(blad.melding()->text(), u"Deze pianorepetitie bestaat niet meer."_s);
        QCOMPARE(ids(v.a->activiteiten()), QStringList{v.concert.id});
    }

    void openUitEenVerzoek() {
        Voorbeeldconcert v;
        QWidget venster;
        venster.resize(900, 700);
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        // The sheet is destroyed after it closes. QPointer turns null at that moment, where a
        // plain pointer would dangle.
        QPointer<Repetitieblad> blad =
            Repetitieblad::open(*v.a, Repetitiekeuze{v.concert.id, std::nullopt, v.deelnemers[0]}, &venster);
        QVERIFY(blad->isVisible());
        QCOMPARE(blad->windowModality(), Qt::WindowModal);
        QCOMPARE(blad->model().uren().first().inschrijvingIds, QStringList{v.deelnemers[0]});
        QTest::mouseClick(blad->annuleerknop(), Qt::LeftButton);
        // Polls instead of checking once, since the deletion may need the event loop to run first.
        QTRY_VERIFY(blad.isNull());
        QCOMPARE(v.a->activiteiten().size(), 1);
    }
};

QTEST_MAIN(RepetitiebladTest)
#include "RepetitiebladTest.moc"
