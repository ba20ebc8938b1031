/*
 * Drives the manual's window with simulated keys and clicks, and checks both its model and the
 * texts it shows. Each test builds a fresh window on a model holding made-up cards, so no test
 * depends on another. Typing in the question field changes the model's question, which picks a
 * card and changes what is shown; the callback given to the model collects the destinations asked
 * for. Tests that type or look at the focus first wait for the window to become active.
 */
#include "Tarsendo/Hulp/Hulpvenster.h"
#include "tests/Tarsendo/Afdruk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Two cards that differ where the tests look: `delen` has a keyword, a destination and tablet
// steps equal to its steps, `leerling` has no destination and tablet steps of its own.
QList<Hulpfiche> vensterkaarten() {
    Hulpfiche delen;
    delen.id = u"delen"_s;
    delen.onderwerp = Hulponderwerp::bibliotheek;
    delen.titel = u"Je bibliotheek delen met een collega"_s;
    delen.trefwoorden = {u"collega"_s};
    delen.uitleg = u"Deel je stukken met **Vandaag** en je collega's."_s;
    delen.stappen = {u"Open de bibliotheek"_s, u"Kies *Deel*"_s};
    delen.ipadStappen = delen.stappen;
    delen.bestemming = Hulpbestemming{Hulpbestemming::Soort::bibliotheek};
    Hulpfiche leerling;
    leerling.id = u"leerling"_s;
    leerling.onderwerp = Hulponderwerp::leerlingen;
    leerling.titel = u"Een leerling toevoegen"_s;
    leerling.uitleg = u"Een nieuwe leerling."_s;
    leerling.stappen = {u"Klik op +"_s};
    leerling.ipadStappen = QStringList{u"Tik op +"_s};
    return {delen, leerling};
}

// Asks isVisibleTo rather than isVisible, so that a window that was not shown still gives the
// texts it would show; labels come first, then buttons.
QStringList zichtbareTeksten(QWidget& w) {
    QStringList uit;
    for (QLabel* l : w.findChildren<QLabel*>())
        if (l->isVisibleTo(&w))
            uit.append(l->text());
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
        if (b->isVisibleTo(&w))
            uit.append(b->text());
    return uit;
}

} // namespace

class HulpvensterTest : public QObject {
    Q_OBJECT

private slots:
    void onderwerpenVraagEnToonMe() {
        // Declared before the window, because the callback keeps a reference to it and the window
        // is then destroyed first.
        QList<Hulpbestemming> getoond;
        Hulpvenster venster(
            new HulpbladModel(vensterkaarten(), [&](const Hulpbestemming& b) { getoond.append(b); }));
        venster.show();
        venster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        QCOMPARE(QApplication::focusWidget(), venster.vraagveld());
        QStringList teksten = zichtbareTeksten(venster);
        QVERIFY(teksten.contains(u"2 onderwerpen in de handleiding"_s));
        QVERIFY(teksten.contains(u"Bibliotheek"_s) ||
                teksten.contains(Hulponderwerpen::titel(Hulponderwerp::bibliotheek)));
        QVERIFY(!venster.model()->gekozen());
        afdruk(venster, u"hulp-onderwerpen"_s);

        QTest::keyClicks(venster.vraagveld(), u"collega"_s);
        QCOMPARE(venster.model()->gekozen(), std::optional(u"delen"_s));
        teksten = zichtbareTeksten(venster);
        QVERIFY(teksten.contains(u"Past bij je vraag"_s));
        QVERIFY(
            teksten.contains(u"Toon me: "_s + Hulpbestemming{Hulpbestemming::Soort::bibliotheek}.titel()));
        QVERIFY(!teksten.contains(u"Op de iPad"_s)); // the tablet steps read the same
        afdruk(venster, u"hulp-resultaat"_s);

        QTest::keyClick(venster.vraagveld(), Qt::Key_Return);
        QCOMPARE(getoond, QList<Hulpbestemming>{Hulpbestemming{Hulpbestemming::Soort::bibliotheek}});
        QCOMPARE(venster.model()->vraag(), u"collega"_s);

        // Selected text is replaced by the next keys; without this the question would become
        // "collegazzzqqq".
        venster.vraagveld()->selectAll();
        QTest::keyClicks(venster.vraagveld(), u"zzzqqq"_s);
        QVERIFY(!venster.model()->gekozen());
        QVERIFY(zichtbareTeksten(venster).contains(HulpbladModel::geenResultaat()));
        afdruk(venster, u"hulp-geen-resultaat"_s);

        QToolButton* wis = venster.wisknop();
        QVERIFY(wis->isVisible());
        QCOMPARE(wis->toolTip(), u"Wis je vraag"_s);
        QTest::mouseClick(wis, Qt::LeftButton);
        QVERIFY(venster.model()->toontOnderwerpen());
        QVERIFY(venster.vraagveld()->text().isEmpty());
        QVERIFY(!wis->isVisible());
    }

    // A click anywhere on a row, its title too, unfolds that card and folds the one that was open;
    // among the results each row names its topic.
    void rijKlikkenVouwtOpenEnDicht() {
        Hulpvenster venster(new HulpbladModel(vensterkaarten(), {}));
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        QWidget* titel = venster.rijknop(u"delen"_s)->findChild<QWidget*>(u"titel"_s);
        QTest::mouseClick(titel, Qt::LeftButton, {}, QPoint(4, titel->height() / 2));
        QCOMPARE(venster.model()->gekozen(), std::optional(u"delen"_s));
        // Looks for the widget itself, not its visibility: a folded card must no longer have an
        // `uitleg` child at all.
        QVERIFY(venster.kaartrij(u"delen"_s)->findChild<QWidget*>(u"uitleg"_s));
        QTest::mouseClick(venster.rijknop(u"leerling"_s), Qt::LeftButton);
        QCOMPARE(venster.model()->gekozen(), std::optional(u"leerling"_s));
        QVERIFY(!venster.kaartrij(u"delen"_s)->findChild<QWidget*>(u"uitleg"_s));
        QTest::mouseClick(venster.rijknop(u"leerling"_s), Qt::LeftButton);
        QVERIFY(!venster.model()->gekozen());

        venster.model()->zetVraag(u"collega"_s);
        auto* onderwerp = venster.rijknop(u"delen"_s)->findChild<QLabel*>(u"onderwerp"_s);
        QVERIFY(onderwerp && onderwerp->isVisibleTo(&venster));
        QCOMPARE(onderwerp->text(), Hulponderwerpen::titel(Hulponderwerp::bibliotheek));
    }

    // Clearing the question shows the topics again and scrolls to the card the question unfolded,
    // far down the list.
    void wissenScroltNaarDeOpenKaart() {
        QList<Hulpfiche> kaarten;
        // Three cards for each topic make the list long; the keyword goes to the last card alone,
        // so the question finds the one furthest down.
        for (const Hulponderwerp onderwerp : Hulponderwerpen::alle())
            for (int i = 0; i < 3; ++i) {
                Hulpfiche f;
                f.id = Hulponderwerpen::ruw(onderwerp) + QString::number(i);
                f.onderwerp = onderwerp;
                f.titel = u"Kaart "_s + f.id;
                f.uitleg = u"Uitleg."_s;
                kaarten.append(f);
            }
        kaarten.last().trefwoorden = {u"xylofoon"_s};
        const QString laatste = kaarten.last().id;
        Hulpvenster venster(new HulpbladModel(kaarten, {}));
        // The smallest window leaves the list the least room, so that the last card falls outside
        // the viewport.
        venster.resize(venster.minimumSize());
        venster.show();
        venster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        QTest::keyClicks(venster.vraagveld(), u"xylofoon"_s);
        QCOMPARE(venster.model()->gekozen(), std::optional(laatste));
        QVERIFY(!venster.scrollen());
        QTest::mouseClick(venster.wisknop(), Qt::LeftButton);
        QVERIFY(venster.model()->toontOnderwerpen());
        QCOMPARE(QApplication::focusWidget(), venster.vraagveld());
        // The animation may start later than the click, so this polls while events are handled.
        QTRY_VERIFY(venster.scrollen());
        QScrollBar* balk = venster.lijst()->verticalScrollBar();
        // Measured in the content widget's own coordinates, which do not shift while the list
        // scrolls.
        const int rij = venster.kaartrij(laatste)->mapTo(venster.lijst()->widget(), QPoint()).y();
        QVERIFY(rij > venster.lijst()->viewport()->height());
        // The bar cannot go past its maximum: a row at 900 with a maximum of 700 must end at 700,
        // a row at 600 at 600.
        QCOMPARE(venster.scrollen()->endValue().toInt(), qMin(rij, balk->maximum()));
        QVERIFY(balk->maximum() > 0);
        QTRY_COMPARE(balk->value(), qMin(rij, balk->maximum()));
    }

    // The window is not shown here; choosing the card on the model is enough to fill it. The steps
    // read "Klik op +" and "Tik op +", so the tablet ones get their own heading.
    void ipadStappenAlleenAlsZeVerschillen() {
        Hulpvenster venster(new HulpbladModel(vensterkaarten(), {}));
        venster.model()->kies(u"leerling"_s);
        const QStringList teksten = zichtbareTeksten(venster);
        QVERIFY(teksten.contains(u"Op de iPad"_s));
        QVERIFY(!teksten.join(u'|').contains(u"Toon me: "_s)); // no destination, no button
    }
};

QTEST_MAIN(HulpvensterTest)
#include "HulpvensterTest.moc"
