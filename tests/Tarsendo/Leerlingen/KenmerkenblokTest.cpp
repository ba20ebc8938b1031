// The characteristics card and its sheet on screen: the empty text and the rows, and the sheet's
// "Tot" row, its error look and the "Bewaar" button.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Tarsendo/Leerlingen/Kenmerkenblok.h"
#include "Tarsendo/Leerlingen/KenmerkenblokModel.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"
#include "Tarsendo/Leerlingen/NieuwKenmerk.h"
#include "Tarsendo/Leerlingen/NieuwKenmerkModel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Wisknop.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

// Drives the two widgets as a user would, with clicks and keys, and reads back what their labels,
// pills and buttons show. The card is built on a pupil's copy: a change to the copy comes back as
// rows, and a delete button hands out a question whose action changes the copy in turn. The sheet
// knows no pupil and only passes a finished characteristic to its callback. Both widgets are shown
// first, since isVisible is false for children of a hidden window.
class KenmerkenblokTest : public QObject {
    Q_OBJECT

private slots:
    void legeEnGevuldeKaart() {
        // Clock and copy are declared before the card, so they outlive it.
        VasteKlok klok(dagInBrussel(2025, 10, 15));
        Leerlingkopie kopie(leerling(u"L1"_s, u"A"_s));
        int geopend = 0;
        std::optional<Verwijdering> vraag;
        Kenmerkenblok blok(
            kopie, [&] { ++geopend; }, [&](Verwijdering v) { vraag = std::move(v); }, nullptr, klok);
        blok.resize(460, 200);
        blok.show();
        QVERIFY(blok.leegtekst()->isVisible());
        QCOMPARE(blok.leegtekst()->text(), u"Nog geen kenmerken."_s);
        QVERIFY(blok.rijen().isEmpty());
        blok.voegToeknop()->click();
        QCOMPARE(geopend, 1);

        kopie.wijzig([](Leerling& l) {
            l.kenmerken = {Kenmerk::eigen(u"Dyslexie"_s, dagInBrussel(2025, 9, 1), std::nullopt),
                           Kenmerk::eigen(u"Beugel"_s, dagInBrussel(2024, 9, 1), dagInBrussel(2025, 6, 30))};
        });
        // Delivers the events that the change has posted, so the picture and the checks below see
        // the card after its update.
        QCoreApplication::sendPostedEvents();
        afdruk(blok, u"kenmerkenblok"_s);
        QVERIFY(!blok.leegtekst()->isVisible());
        const QList<QWidget*> rijen = blok.rijen();
        QCOMPARE(rijen.size(), 2);
        QCOMPARE(rijen.at(0)->findChild<QLabel*>(u"naam"_s)->text(), u"Dyslexie"_s);
        QCOMPARE(rijen.at(0)->findChild<Statuspil*>()->getoond(), u"LOPEND"_s);
        QCOMPARE(rijen.at(1)->findChild<Statuspil*>()->getoond(), u"VERLOPEN"_s);
        // This end, 30 June, lies before the clock's 15 October, hence "VERLOPEN" above; the first
        // row has no end and stays "LOPEND".
        QCOMPARE(rijen.at(1)->findChild<QLabel*>(u"periode"_s)->text(), u"1 sep. 2024 \u2013 30 jun. 2025"_s);

        // The row's delete button only asks.
        Wisknop* wis = rijen.at(1)->findChild<Wisknop*>();
        QCOMPARE(wis->toolTip(), u"Verwijder dit kenmerk"_s);
        wis->click();
        QVERIFY(vraag);
        QCOMPARE(vraag->titel(), u"Het kenmerk \u201CBeugel\u201D verwijderen?"_s);
        QCOMPARE(kopie.leerling().kenmerken.size(), 2);
        vraag->uitvoeren();
        // Deferred deletes have to be named: outside a running event loop a plain sendPostedEvents
        // leaves them waiting, and a row given to deleteLater would still be a child of the card.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(blok.rijen().size(), 1);
    }

    void blad() {
        VasteKlok klok(dagInBrussel(2025, 10, 15));
        QList<Kenmerk> bewaard;
        NieuwKenmerk blad([&](const Kenmerk& k) { bewaard.append(k); }, nullptr, klok);
        blad.show();
        QCOMPARE(blad.width(), 420);
        QVERIFY(!blad.totregel()->isVisible());
        QVERIFY(!blad.bewaarknop()->isEnabled());
        QCOMPARE(blad.naamveld()->placeholderText(), u"Bijvoorbeeld: blokjes op de tanden, dyslexie"_s);

        // The spaces around the name are there on purpose: the name handed over at the end is
        // "Bril" without them.
        QTest::keyClicks(blad.naamveld(), u"  Bril "_s);
        QVERIFY(blad.bewaarknop()->isEnabled());
        // Compared with the height after the tick instead of a fixed number, which would depend on
        // font and style.
        const int laag = blad.height();
        blad.eindvink()->setChecked(true);
        QVERIFY(blad.totregel()->isVisible());
        QVERIFY(blad.height() > laag);
        // One day before the clock's day. The test leaves the start as the sheet sets it, and this
        // end is an error against it.
        blad.totveld()->editor()->setDate(QDate(2025, 10, 14));
        afdruk(blad, u"nieuwkenmerk"_s);
        QVERIFY(blad.model().totFout());
        QVERIFY(!blad.bewaarknop()->isEnabled());
        QCOMPARE(blad.totregel()->label()->palette().color(QPalette::WindowText), Palet::oranje());

        // The wrong date stays in the hidden field but no longer counts: "Bewaar" is on again and
        // the saved characteristic has no end.
        blad.eindvink()->setChecked(false);
        QVERIFY(!blad.totregel()->isVisible());
        QVERIFY(blad.bewaarknop()->isEnabled());
        // Return in the name field saves and closes the sheet, just as the button would.
        QTest::keyClick(blad.naamveld(), Qt::Key_Return);
        QCOMPARE(bewaard.size(), 1);
        QCOMPARE(bewaard.first().naam, u"Bril"_s);
        QCOMPARE(bewaard.first().tot, std::nullopt);
        QVERIFY(!blad.isVisible());
    }

    void annuleerGeeftNietsDoor() {
        int bewaard = 0;
        NieuwKenmerk blad([&](const Kenmerk&) { ++bewaard; });
        blad.show();
        // With a name typed the sheet could be saved, so the count of 0 comes from cancelling and
        // not from an empty name.
        QTest::keyClicks(blad.naamveld(), u"Bril"_s);
        blad.annuleerknop()->click();
        QCOMPARE(bewaard, 0);
        QVERIFY(!blad.isVisible());
    }
};

QTEST_MAIN(KenmerkenblokTest)
#include "KenmerkenblokTest.moc"
