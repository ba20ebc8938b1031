/*
 * Runs the help sheet as a real widget on top of its model: keys and clicks go in through the
 * question field, the clear button and the card rows, and the outcome is read from both the model
 * and the visible texts. Beyond the visible state, the tests guard how the sheet gets there: rows
 * are reused between questions, the scroll to an open card ends at the right place, and wrapped
 * labels report correct heights. Checks on focus need an active window, so those tests wait for
 * activation first.
 */
#include "Tarsendo/Hulp/Hulpblad.h"
#include "Tarsendo/Hulp/Hoogtelabel.h"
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

// Two cards that differ where the sheet has to choose: delen has a destination and tablet steps
// equal to its ordinary steps, leerling has no destination and tablet steps of its own.
QList<Hulpfiche> bladkaarten() {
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

// Collects label texts first and button texts after them, so the order says nothing about the
// place on screen. Visibility is judged relative to the given widget, which makes this work on a
// sheet that was never shown.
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

class HulpbladTest : public QObject {
    Q_OBJECT

private slots:
    void onderwerpenVraagEnToonMe() {
        // Declared before the sheet, so the list outlives the action that holds a reference to it.
        QList<Hulpbestemming> getoond;
        Hulpblad blad(new HulpbladModel(bladkaarten(), [&](const Hulpbestemming& b) { getoond.append(b); }));
        blad.show();
        blad.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&blad));
        QCOMPARE(QApplication::focusWidget(), blad.vraagveld());
        QStringList teksten = zichtbareTeksten(blad);
        QVERIFY(teksten.contains(u"2 onderwerpen in de handleiding"_s));
        QVERIFY(teksten.contains(u"Bibliotheek"_s) ||
                teksten.contains(Hulponderwerpen::titel(Hulponderwerp::bibliotheek)));
        QVERIFY(!blad.model()->gekozen());
        afdruk(blad, u"hulp-onderwerpen"_s);

        QTest::keyClicks(blad.vraagveld(), u"collega"_s);
        QCOMPARE(blad.model()->gekozen(), std::optional(u"delen"_s));
        teksten = zichtbareTeksten(blad);
        QVERIFY(teksten.contains(u"Past bij je vraag"_s));
        QVERIFY(
            teksten.contains(u"Toon me: "_s + Hulpbestemming{Hulpbestemming::Soort::bibliotheek}.titel()));
        QVERIFY(!teksten.contains(u"Op een tablet"_s)); // the tablet steps read the same
        afdruk(blad, u"hulp-resultaat"_s);

        // Return in the question field follows the destination of the unfolded card, as its button
        // would, and leaves the question in place.
        QTest::keyClick(blad.vraagveld(), Qt::Key_Return);
        QCOMPARE(getoond, QList<Hulpbestemming>{Hulpbestemming{Hulpbestemming::Soort::bibliotheek}});
        QCOMPARE(blad.model()->vraag(), u"collega"_s);

        // With the old text selected the typing replaces it; otherwise the question would become
        // collegazzzqqq.
        blad.vraagveld()->selectAll();
        QTest::keyClicks(blad.vraagveld(), u"zzzqqq"_s);
        QVERIFY(!blad.model()->gekozen());
        QVERIFY(zichtbareTeksten(blad).contains(HulpbladModel::geenResultaat()));
        afdruk(blad, u"hulp-geen-resultaat"_s);

        QToolButton* wis = blad.wisknop();
        QVERIFY(wis->isVisible());
        QCOMPARE(wis->toolTip(), u"Wis je vraag"_s);
        QTest::mouseClick(wis, Qt::LeftButton);
        QVERIFY(blad.model()->toontOnderwerpen());
        QVERIFY(blad.vraagveld()->text().isEmpty());
        QVERIFY(!wis->isVisible());
    }

    // A click anywhere on a row, its title too, unfolds that card and folds the one that was open;
    // among the results each row names its topic.
    void rijKlikkenVouwtOpenEnDicht() {
        Hulpblad blad(new HulpbladModel(bladkaarten(), {}));
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QWidget* titel = blad.rijknop(u"delen"_s)->findChild<QWidget*>(u"titel"_s);
        // The click goes to the title widget itself, near its left edge at half height, so the
        // card only unfolds if the row responds to clicks on its child.
        QTest::mouseClick(titel, Qt::LeftButton, {}, QPoint(4, titel->height() / 2));
        QCOMPARE(blad.model()->gekozen(), std::optional(u"delen"_s));
        // The search by name also finds hidden widgets, so when it later finds nothing in this
        // row, the explanation is no longer there at all rather than merely hidden.
        QVERIFY(blad.kaartrij(u"delen"_s)->findChild<QWidget*>(u"uitleg"_s));
        QTest::mouseClick(blad.rijknop(u"leerling"_s), Qt::LeftButton);
        QCOMPARE(blad.model()->gekozen(), std::optional(u"leerling"_s));
        QVERIFY(!blad.kaartrij(u"delen"_s)->findChild<QWidget*>(u"uitleg"_s));
        QTest::mouseClick(blad.rijknop(u"leerling"_s), Qt::LeftButton);
        QVERIFY(!blad.model()->gekozen());

        blad.model()->zetVraag(u"collega"_s);
        auto* onderwerp = blad.rijknop(u"delen"_s)->findChild<QLabel*>(u"onderwerp"_s);
        QVERIFY(onderwerp && onderwerp->isVisibleTo(&blad));
        QCOMPARE(onderwerp->text(), Hulponderwerpen::titel(Hulponderwerp::bibliotheek));
    }

    // Clearing the question shows the topics again and scrolls to the card the question unfolded,
    // far down the list.
    void wissenScroltNaarDeOpenKaart() {
        QList<Hulpfiche> kaarten;
        for (const Hulponderwerp onderwerp : Hulponderwerpen::alle())
            for (int i = 0; i < 3; ++i) {
                Hulpfiche f;
                // The number makes the id unique within its topic: each topic gets cards ending in
                // 0, 1 and 2.
                f.id = Hulponderwerpen::ruw(onderwerp) + QString::number(i);
                f.onderwerp = onderwerp;
                f.titel = u"Kaart "_s + f.id;
                f.uitleg = u"Uitleg."_s;
                kaarten.append(f);
            }
        // Only the last card of the last topic carries this keyword, so the question unfolds a
        // card that sits at the bottom of the topic list.
        kaarten.last().trefwoorden = {u"xylofoon"_s};
        const QString laatste = kaarten.last().id;
        Hulpblad blad(new HulpbladModel(kaarten, {}));
        // The smallest size keeps the viewport short, so the last card falls outside it and a
        // scroll is really needed.
        blad.resize(blad.minimumSize());
        blad.show();
        blad.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&blad));
        QTest::keyClicks(blad.vraagveld(), u"xylofoon"_s);
        QCOMPARE(blad.model()->gekozen(), std::optional(laatste));
        QVERIFY(!blad.scrollen());
        QTest::mouseClick(blad.wisknop(), Qt::LeftButton);
        QVERIFY(blad.model()->toontOnderwerpen());
        QCOMPARE(QApplication::focusWidget(), blad.vraagveld());
        // The scroll need not have begun when the click returns, so this keeps processing events
        // until it has. Checking only that no scroll is running would pass too early.
        QTRY_VERIFY(blad.scrollen());
        QScrollBar* balk = blad.lijst()->verticalScrollBar();
        // Reads the row's position within the scrolled content afresh on each call, since the
        // layout may still shift while the scroll runs.
        const auto rij = [&] { return blad.kaartrij(laatste)->mapTo(blad.lijst()->widget(), QPoint()).y(); };
        QVERIFY(rij() > blad.lijst()->viewport()->height());
        QVERIFY(balk->maximum() > 0);
        // Where the card stands once the scroll is done, also when a text wrapped anew meanwhile.
        QTRY_VERIFY(!blad.scrollen());
        // The bar cannot go past its maximum, so a card near the end may not reach the top. With a
        // row at 900 and a maximum of 700, for instance, the bar should stand at 700.
        QCOMPARE(balk->value(), qMin(rij(), balk->maximum()));
    }

    // A key changes which rows show and in what order, never the rows themselves: the card's rows
    // and the explanation that stays unfolded are the same widgets before and after.
    void eenToetsMaaktGeenRijenNieuw() {
        QList<Hulpfiche> kaarten = bladkaarten();
        Hulpfiche les;
        les.id = u"les"_s;
        les.onderwerp = Hulponderwerp::bibliotheek;
        les.titel = u"Een werk aan een les geven"_s;
        // Sharing collega with delen gives two results for that question, while les belongs to
        // this card alone and can change the order.
        les.trefwoorden = {u"collega"_s, u"les"_s};
        les.uitleg = u"Sleep het werk."_s;
        kaarten.append(les);
        Hulpblad blad(new HulpbladModel(kaarten, {}));
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        // A QPointer turns null when its widget is deleted. A plain pointer could by chance equal
        // the address of a newly made row and hide the rebuild.
        const QPointer<QWidget> onderwerprij = blad.kaartrij(u"leerling"_s);
        QTest::keyClicks(blad.vraagveld(), u"colleg"_s);
        QCOMPARE(blad.model()->resultaten().size(), 2);
        const QPointer<QWidget> resultaat = blad.kaartrij(u"delen"_s);
        const QPointer<QWidget> uitleg = resultaat->findChild<QWidget*>(u"uitleg"_s);
        QVERIFY(uitleg && uitleg->isVisible());
        // Completes colleg to collega, a new question with the same two answers.
        QTest::keyClick(blad.vraagveld(), Qt::Key_A);
        QCOMPARE(blad.model()->gekozen(), std::optional(u"delen"_s));
        QCOMPARE(blad.kaartrij(u"delen"_s), resultaat.data());
        QVERIFY(uitleg && uitleg->isVisible());
        // A question only the second card answers moves its row first; the first card's row hides.
        blad.vraagveld()->setText(u"les"_s);
        QCOMPARE(blad.model()->resultaten().constFirst().id, u"les"_s);
        QVERIFY(resultaat && !resultaat->isVisible());
        // Looking up a row gives null for a card outside the results, even though its hidden
        // widget still exists, as the line above shows.
        QVERIFY(!blad.kaartrij(u"delen"_s));
        QVERIFY(blad.kaartrij(u"les"_s)->isVisible());
        // Back at the topics, the row from before the first question must return as the same
        // widget.
        blad.vraagveld()->clear();
        QCOMPARE(blad.kaartrij(u"leerling"_s), onderwerprij.data());
        QVERIFY(onderwerprij && onderwerprij->isVisible());
    }

    // The card rows' wrapped labels keep their measured heights, but a new font (a title goes bold
    // when its card unfolds) or new margins measure again.
    void labelhoogteVolgtLetterEnMarge() {
        const QString tekst = u"Je bibliotheek delen met een collega die ook les geeft "_s.repeated(3);
        Hoogtelabel label(tekst);
        label.setWordWrap(true);
        // Measures with a fresh plain QLabel that has the same text, font and margins, so no
        // earlier measurement can influence the expected height.
        const auto vers = [&](int breedte) {
            QLabel ander(tekst);
            ander.setWordWrap(true);
            ander.setFont(label.font());
            ander.setContentsMargins(label.contentsMargins());
            return ander.heightForWidth(breedte);
        };
        const int eerst = label.heightForWidth(160);
        QCOMPARE(eerst, vers(160));
        // A second width needs its own height; the one kept for 160 must not be given here.
        QCOMPARE(label.heightForWidth(320), vers(320));
        QFont groot = label.font();
        groot.setPointSizeF(groot.pointSizeF() * 2);
        // The width stays 160 from here on, so a height kept from the first measurement would
        // still equal eerst and fail the checks.
        label.setFont(groot);
        QCOMPARE(label.heightForWidth(160), vers(160));
        QVERIFY(label.heightForWidth(160) > eerst);
        label.setContentsMargins(0, 20, 0, 20);
        QCOMPARE(label.heightForWidth(160), vers(160));
    }

    void ipadStappenAlleenAlsZeVerschillen() {
        Hulpblad blad(new HulpbladModel(bladkaarten(), {}));
        // The card is chosen in the model directly and the sheet is never shown; the texts are
        // still found because visibility is taken relative to the sheet.
        blad.model()->kies(u"leerling"_s);
        const QStringList teksten = zichtbareTeksten(blad);
        QVERIFY(teksten.contains(u"Op een tablet"_s));
        // A list lookup compares whole texts, and the button's text goes on with a destination
        // title. Joining the texts lets the opening words be found inside any of them.
        QVERIFY(!teksten.join(u'|').contains(u"Toon me: "_s)); // no destination, no button
    }
};

QTEST_MAIN(HulpbladTest)
#include "HulpbladTest.moc"
