// The items list in its column as a teacher uses it, through its view: the rows' buttons, ticking and
// dragging several rows, drops from elsewhere, the goal codes' popover, the sort question
// (photographed with PALVARO_AFDRUKMAP).
#include "Tarsendo/Jaarplannen/Itemlijst.h"

#include "Afdruk.h"
#include "Itemplan.h"
#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Tarsendo/Jaarplannen/Itembewerker.h"
#include "Tarsendo/Jaarplannen/Itembewerking.h"
#include "Tarsendo/Jaarplannen/Itemkolom.h"
#include "Tarsendo/Jaarplannen/ItemlijstModel.h"
#include "Tarsendo/Jaarplannen/Itemrij.h"
#include "Tarsendo/Jaarplannen/Itemrijen.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The text is the same sentence for each goal; only id and code tell them apart.
Onderwijsdoel doel(const QString& id, const QString& code) {
    Onderwijsdoel d;
    d.id = id;
    d.graad = 2;
    d.soort = Onderwijsdoel::Soort::leerplan;
    d.code = code;
    d.tekst = u"De leerlingen spelen samen in een klein ensemble."_s;
    return d;
}

// A pupil's plan of five items of the sample school: goals, periods, work forms, a library work.
struct Opstelling {
    // The column widget is built on the model, the goal source and the clock, and the model on the
    // plan, the editing state and the preferences. Being declared last, the widget is destroyed
    // first, while everything it was given still exists.
    Itemplan plan;
    Itembewerking bewerking;
    Geheugenvoorkeuren voorkeuren;
    NepWekker wekker;
    Doelenbron bron{{doel(u"d10"_s, u"D2.10"_s), doel(u"d9"_s, u"D2.9"_s), doel(u"d1"_s, u"D2.1"_s),
                     doel(u"d3"_s, u"D2.3"_s)}};
    std::unique_ptr<ItemkolomModel> model;
    std::unique_ptr<Itemkolom> kolom;

    // With leeg the plan has no items; the model, the goals, the library work and the window are
    // set up the same way.
    explicit Opstelling(bool leeg = false) {
        if (!leeg) {
            // One item with several hard cases: markup in the title that must appear as typed, a
            // goal id the source does not have, and goals that are not in code order.
            Jaarplanpunt samenspel = itempunt(u"p2"_s, u"Samenspel <b>duo</b>"_s,
                                              {u"d10"_s, u"verdwenen"_s, u"d9"_s}, u"2de trimester"_s);
            // The line break must become a space, since the row shows the work forms on one line.
            samenspel.werkvormen = u"Duo-opdracht met de leerkracht,\nopname"_s;
            Jaarplanpunt satie = itempunt(u"p4"_s, u"Satie"_s, {u"d3"_s}, u"3de trimester"_s);
            satie.werkId = u"w1"_s;
            // Each item has its own part: p3 has no goals, p4 takes its title from the library and
            // p5 has no title at all.
            plan.punten = {
                itempunt(u"p1"_s, u"Toonladders en arpeggio's"_s, {u"d1"_s, u"d3"_s}, u"Heel het jaar"_s),
                samenspel, itempunt(u"p3"_s, u"Voorspeelmoment voorbereiden"_s, {}, u"Mei"_s), satie,
                itempunt(u"p5"_s, u""_s)};
        }
        model = std::make_unique<ItemkolomModel>(bewerking, plan.bron(), u"jaarplan"_s, voorkeuren);
        plan.kolom = model.get();
        // Also set for the empty plan, where it decides that the invitation mentions ticking
        // goals.
        model->zetHeeftDoelen(true);
        model->zetWerkzoeker([](const QString& id) -> std::optional<Werk> {
            if (id != u"w1"_s)
                return std::nullopt;
            Werk werk;
            werk.id = id;
            werk.titel = u"Gymnopédie nr. 1"_s;
            return werk;
        });
        kolom = std::make_unique<Itemkolom>(*model, bron, wekker);
        kolom->setWindowTitle(u"Jaarplan van "_s + Voorbeeld::leerlingen().value(0).voornaam);
        // Row heights and the places of buttons depend on the width, because long titles wrap; a
        // fixed size keeps the geometry the same for each test.
        kolom->resize(560, 760);
    }
    // Widgets given up with deleteLater() stay until an event loop removes them, and a test
    // function runs straight on without one. Sending those deletions first means the list is
    // looked at without leftovers.
    Itemlijst* lijst() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return kolom->lijst();
    }
    QString volgorde() const { return plan.ids().join(u' '); }
};

// The one of the bar as it stands now: the bar it replaced is gone.
template <typename T>
T* knop(QWidget* in, const QString& naam) {
    // Without this a button of the replaced bar could still be found by its name, and the checks
    // that a button is gone would fail. findChild() gives null when there is none, which those
    // checks use.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return in->findChild<T*>(naam);
}

// A drag carrying the text entering the list's view at that point and dropped there; whether the drop
// was taken.
bool laatHierVallen(Itemlijst* lijst, QPoint plek, QMimeData* gegevens) {
    // The dropped data goes with the drop, as a drag's goes with the drag.
    const std::unique_ptr<QMimeData> eigen(gegevens);
    // An item view gets its mouse and drag events through its viewport, and the points passed in
    // are in the viewport's coordinates.
    QWidget* vlak = lijst->weergave()->viewport();
    // Enter comes before drop, as in a real drag, so the list has marked its row by the time the
    // drop arrives. Both are sent directly and handled before sendEvent() returns.
    QDragEnterEvent binnen(plek, Qt::MoveAction, gegevens, Qt::LeftButton, {});
    QApplication::sendEvent(vlak, &binnen);
    QDropEvent val(QPointF(plek), Qt::MoveAction, gegevens, Qt::LeftButton, {});
    QApplication::sendEvent(vlak, &val);
    return val.isAccepted();
}

// The point is in viewport coordinates, the same as what rijvak() and knop() return, so their
// centres can be passed on as they are.
void klikOp(Itemlijst* lijst, QPoint plek) {
    QTest::mouseClick(lijst->weergave()->viewport(), Qt::LeftButton, {}, plek);
}

void beweegNaar(Itemlijst* lijst, QPoint plek) {
    QWidget* vlak = lijst->weergave()->viewport();
    // No button is held, so this is hovering and cannot start a drag. The event goes straight to
    // the viewport; the real pointer of the machine stays where it is.
    QMouseEvent beweging(QEvent::MouseMove, QPointF(plek), vlak->mapToGlobal(QPointF(plek)), Qt::NoButton,
                         Qt::NoButton, {});
    QApplication::sendEvent(vlak, &beweging);
}

// The id has to be in the list, since its row number goes straight into at(). The result refers
// into the row model's own list, so use it at once and ask again after a change.
const ItemrijModel& rijVan(Itemlijst* lijst, const QString& id) {
    return lijst->rijen()->rijen().at(lijst->rijen()->rij(id));
}

} // namespace

class ItemlijstTest : public QObject {
    Q_OBJECT

private slots:
    // What a row shows, and its buttons at the ends.
    void rijen() {
        Opstelling o;
        o.kolom->show();
        // The rectangles asked for below only mean something once the window has been shown and
        // laid out.
        QVERIFY(QTest::qWaitForWindowExposed(o.kolom.get()));
        Itemlijst* lijst = o.lijst();
        QCOMPARE(lijst->rijen()->rowCount(), 5);
        const QModelIndex tweede = lijst->rijen()->index(1);
        // The row gives the title as plain text with its tags still in it, so "duo" does not turn
        // bold.
        QCOMPARE(tweede.data().toString(), u"Samenspel <b>duo</b>"_s);
        QCOMPARE(rijVan(lijst, u"p2"_s).periode(), u"2de trimester"_s);
        QCOMPARE(rijVan(lijst, u"p2"_s).ondertitel(), u"Duo-opdracht met de leerkracht, opname"_s);
        // The goals the source knows, in code order; none for an item without goals.
        const auto codes = lijst->rijtekening().codes(lijst->rijvak(u"p2"_s), tweede);
        // The item names three goals, but "verdwenen" is not in the source, so two codes remain:
        // D2.9 first, then D2.10.
        QCOMPARE(codes.size(), 2);
        QCOMPARE(codes.at(0).second.code, u"D2.9"_s);
        QVERIFY(codes.at(0).first.right() < codes.at(1).first.left());
        QVERIFY(lijst->rijtekening().codes(lijst->rijvak(u"p3"_s), lijst->rijen()->index(2)).isEmpty());
        QCOMPARE(lijst->rijen()->index(3).data().toString(), u"Gymnopédie nr. 1"_s);
        // Asks for the tooltip at the centre of a button, finding the row by id, so it keeps
        // working whatever place the item has.
        const auto tip = [&](const QString& id, Itemrij::Knop knop) {
            return lijst->rijtekening().tip(lijst->rijvak(id), lijst->rijen()->index(lijst->rijen()->rij(id)),
                                            lijst->knop(id, knop).center());
        };
        QCOMPARE(tip(u"p2"_s, Itemrij::Knop::omhoog), u"Hoger zetten"_s);
        QCOMPARE(tip(u"p2"_s, Itemrij::Knop::omlaag), u"Lager zetten"_s);
        QCOMPARE(tip(u"p2"_s, Itemrij::Knop::weg), u"Weghalen"_s);
        QCOMPARE(
            lijst->rijtekening().tip(lijst->rijvak(u"p2"_s), tweede,
                                     lijst->rijtekening().titel(lijst->rijvak(u"p2"_s), tweede).center()),
            u"Klik om te wijzigen of sleep om te verplaatsen"_s);
        // The wrapped title makes its row taller.
        QVERIFY(lijst->rijvak(u"p2"_s).height() > lijst->rijvak(u"p3"_s).height());

        // The buttons stand faint until the pointer is over the row.
        QCOMPARE(lijst->rijtekening().knopdekking(1), 0.3);
        // knopdekking() takes a row number and not an id: row 1 is p2 as long as nothing has
        // moved.
        beweegNaar(lijst, lijst->rijvak(u"p2"_s).center());
        QCOMPARE(lijst->rijtekening().knopdekking(1), 1.0);
        // Leaving is told to the view itself, while the movement before went to its viewport.
        QEvent buiten(QEvent::Leave);
        QApplication::sendEvent(lijst->weergave(), &buiten);
        QCOMPARE(lijst->rijtekening().knopdekking(1), 0.3);

        // The ends' buttons do nothing; the others move the item a place.
        klikOp(lijst, lijst->knop(u"p1"_s, Itemrij::Knop::omhoog).center());
        klikOp(lijst, lijst->knop(u"p5"_s, Itemrij::Knop::omlaag).center());
        // p1 cannot go up and p5 cannot go down, so neither click may write the plan.
        QCOMPARE(o.plan.schrijfbeurten, 0);
        // p2 changes places with p3. The next click moves p1 down past p3, which is first in line
        // after it by then.
        klikOp(lijst, lijst->knop(u"p2"_s, Itemrij::Knop::omlaag).center());
        QCOMPARE(o.volgorde(), u"p1 p3 p2 p4 p5"_s);
        klikOp(lijst, lijst->knop(u"p1"_s, Itemrij::Knop::omlaag).center());
        QCOMPARE(o.volgorde(), u"p3 p1 p2 p4 p5"_s);
        // Removing asks the column's question.
        klikOp(lijst, lijst->knop(u"p4"_s, Itemrij::Knop::weg).center());
        // The click returns while the question is still open, so the test can look at it and
        // answer it; rejecting keeps all five items.
        QVERIFY(o.kolom->vraag());
        o.kolom->vraag()->reject();
        QCOMPARE(o.plan.punten.size(), 5);
        // A click elsewhere on a row opens it.
        klikOp(lijst, lijst->rijvak(u"p3"_s).center());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(o.kolom->bewerker());
    }

    // Resting on a goal code opens the whole goal; moving off closes it at once.
    void doelcode() {
        Opstelling o;
        o.kolom->show();
        QVERIFY(QTest::qWaitForWindowExposed(o.kolom.get()));
        Itemlijst* lijst = o.lijst();
        // p1 has the goals d1 and d3, both known to the source, hence two codes.
        const auto codes = lijst->rijtekening().codes(lijst->rijvak(u"p1"_s), lijst->rijen()->index(0));
        QCOMPARE(codes.size(), 2);
        // The popover is recognised as a visible top-level window of the Tool type. The cast on
        // the last line gives both returns the same type, which a lambda without a stated return
        // type needs.
        const auto ballon = [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->windowType() == Qt::Tool)
                    return w;
            return static_cast<QWidget*>(nullptr);
        };
        // Nothing may appear at once: the popover opens after a short rest, so the first check
        // expects none and QTRY_VERIFY then keeps looking until it is there.
        beweegNaar(lijst, codes.at(1).first.center());
        QVERIFY(!ballon());
        QTRY_VERIFY(ballon());
        // Two pixels inside the corner of the row, away from the codes. The check after it does
        // not wait, so closing has to happen within the move itself.
        beweegNaar(lijst, lijst->rijvak(u"p1"_s).topLeft() + QPoint(2, 2));
        QVERIFY(!ballon());
    }

    // Selection mode: the bar, the ticks by a click, no hover buttons, "Klaar" by Return.
    void selectie() {
        // The window is not shown at first: clicking buttons and sending mouse events works
        // without it, and only the key press at the end needs it.
        Opstelling o;
        Itemlijst* lijst = o.lijst();
        QVERIFY(knop<Pilknop>(lijst, u"nieuwItem"_s));
        // Changing mode replaces the bar, so each button is looked up again with knop() and no
        // pointer to one is kept.
        knop<Pilknop>(lijst, u"selecteer"_s)->click();
        QVERIFY(!knop<Pilknop>(lijst, u"nieuwItem"_s));
        QCOMPARE(knop<QLabel>(lijst, u"selectietekst"_s)->text(), u"Vink items aan"_s);
        // With nothing ticked there is nothing to remove, so the button is there but cannot be
        // pressed.
        QVERIFY(!knop<Pilknop>(lijst, u"haalSelectieWeg"_s)->isEnabled());
        // In selection mode the row has no place for its buttons, which shows as a null rectangle.
        QVERIFY(lijst->knop(u"p2"_s, Itemrij::Knop::omhoog).isNull());
        QVERIFY(rijVan(lijst, u"p2"_s).toontTik());
        QCOMPARE(lijst->rijtekening().tip(
                     lijst->rijvak(u"p2"_s), lijst->rijen()->index(1),
                     lijst->rijtekening().titel(lijst->rijvak(u"p2"_s), lijst->rijen()->index(1)).center()),
                 u"Klik om aan of uit te vinken"_s);
        klikOp(lijst, lijst->rijvak(u"p2"_s).center());
        klikOp(lijst, lijst->rijvak(u"p4"_s).center());
        QCOMPARE(knop<QLabel>(lijst, u"selectietekst"_s)->text(), u"2 geselecteerd"_s);
        QVERIFY(rijVan(lijst, u"p4"_s).geselecteerd());
        // The same click that opens an item in the normal mode must only tick it here.
        QVERIFY(!o.kolom->bewerker());
        knop<Pilknop>(lijst, u"haalSelectieWeg"_s)->click();
        QCOMPARE(o.kolom->vraag()->objectName(), u"selectieWeghalen"_s);
        o.kolom->vraag()->reject();
        // Keyboard focus needs a window that is really shown, so it is shown before the view gets
        // the focus and the Return key.
        o.kolom->show();
        QVERIFY(QTest::qWaitForWindowExposed(o.kolom.get()));
        lijst->weergave()->setFocus();
        QTest::keyClick(lijst->weergave(), Qt::Key_Return);
        QVERIFY(!o.bewerking.selecteert());
        QVERIFY(o.bewerking.selectie().isEmpty());
        QVERIFY(knop<Pilknop>(lijst, u"nieuwItem"_s));
    }

    // A ticked row dragged onto the end zone takes every ticked row along, in list order.
    void slepen() {
        Opstelling o;
        o.kolom->show();
        QVERIFY(QTest::qWaitForWindowExposed(o.kolom.get()));
        Itemlijst* lijst = o.lijst();
        o.bewerking.zetSelecteert(true);
        // Ticked p3 first and p1 second, against list order, so the result shows that the order of
        // ticking does not count.
        klikOp(lijst, lijst->rijvak(u"p3"_s).center());
        klikOp(lijst, lijst->rijvak(u"p1"_s).center());
        // The helper takes over the data and deletes it after the drop, so sleepgegevens() can be
        // called right in the argument.
        QVERIFY(laatHierVallen(lijst, lijst->eindzone().center(), lijst->sleepgegevens(u"p3"_s)));
        QCOMPARE(o.volgorde(), u"p2 p4 p5 p1 p3"_s);
        // Two rows moved together are one change to the plan and one write.
        QCOMPARE(o.plan.schrijfbeurten, 1);
        QCOMPARE(lijst->model().landing(), std::nullopt);
        // An unticked row moves alone, before the row it is dropped on.
        QVERIFY(laatHierVallen(lijst, lijst->rijvak(u"p2"_s).center(), lijst->sleepgegevens(u"p5"_s)));
        // p5 carries no tick while p1 and p3 still do, so only p5 moves: it leaves the third place
        // and lands before p2.
        QCOMPARE(o.volgorde(), u"p5 p2 p4 p1 p3"_s);
        // Below the end zone nothing takes the drop.
        QVERIFY(!laatHierVallen(lijst, lijst->eindzone().bottomLeft() + QPoint(20, 30),
                                lijst->sleepgegevens(u"p5"_s)));

        // A press moved far enough on a row drags what the row carries.
        QString gesleept;
        // This hook receives the drag in place of running it; a real one would wait for the
        // pointer and hold up the test. The text is read at once, and deleteLater() keeps the drag
        // alive until control is back in the event loop.
        lijst->begin = [&gesleept](QDrag* drag) {
            gesleept = drag->mimeData()->text();
            drag->deleteLater();
        };
        QWidget* vlak = lijst->weergave()->viewport();
        const QPoint van = lijst->rijvak(u"p4"_s).center();
        QTest::mousePress(vlak, Qt::LeftButton, {}, van);
        // Just past the distance from which Qt counts a press as a drag: with a distance of 10 the
        // pointer goes 12 pixels down.
        const QPoint naar = van + QPoint(0, QApplication::startDragDistance() + 2);
        // A move event names no button that caused it, but it does tell which are held; without
        // the left button here it would be mere hovering.
        QMouseEvent beweging(QEvent::MouseMove, QPointF(naar), vlak->mapToGlobal(QPointF(naar)), Qt::NoButton,
                             Qt::LeftButton, {});
        QApplication::sendEvent(vlak, &beweging);
        QTest::mouseRelease(vlak, Qt::LeftButton, {}, naar);
        QCOMPARE(gesleept, u"p4"_s);
        QCOMPARE(o.volgorde(), u"p5 p2 p4 p1 p3"_s); // a drag is no click
        // Selection mode is still on, so had the release counted as a click, p4 would now be
        // ticked.
        QVERIFY(!rijVan(lijst, u"p4"_s).geselecteerd());
    }

    // Text from elsewhere is refused, changes nothing and leaves no marker.
    void vreemdeTekst() {
        Opstelling o;
        o.kolom->show();
        QVERIFY(QTest::qWaitForWindowExposed(o.kolom.get()));
        Itemlijst* lijst = o.lijst();
        // Not freed here: laatHierVallen() becomes the owner.
        auto* gegevens = new QMimeData;
        // Two lines of which neither is an id of this plan, so there is nothing to move and the
        // drop must be refused.
        gegevens->setText(u"<img src=x>\nander-plan"_s);
        QVERIFY(!laatHierVallen(lijst, lijst->rijvak(u"p3"_s).center(), gegevens));
        QCOMPARE(o.volgorde(), u"p1 p2 p3 p4 p5"_s);
        QCOMPARE(o.plan.schrijfbeurten, 0);
        QCOMPARE(lijst->model().landing(), std::nullopt);
    }

    // The marker follows the drag from row to row and to the end zone, and leaves with it.
    void landingsstreep() {
        Opstelling o;
        o.kolom->show();
        QVERIFY(QTest::qWaitForWindowExposed(o.kolom.get()));
        Itemlijst* lijst = o.lijst();
        QWidget* vlak = lijst->weergave()->viewport();
        // The events only hold a pointer to the data, so this test owns it and keeps it until the
        // last event has been sent.
        std::unique_ptr<QMimeData> gegevens(lijst->sleepgegevens(u"p1"_s));
        QDragEnterEvent binnen(lijst->rijvak(u"p3"_s).center(), Qt::MoveAction, gegevens.get(),
                               Qt::LeftButton, {});
        QApplication::sendEvent(vlak, &binnen);
        // Entering alone is enough to set the marker; no movement over the row is needed first.
        QCOMPARE(lijst->model().landing(), u"p3"_s);
        QDragMoveEvent verder(lijst->rijvak(u"p4"_s).center(), Qt::MoveAction, gegevens.get(), Qt::LeftButton,
                              {});
        QApplication::sendEvent(vlak, &verder);
        QCOMPARE(lijst->model().landing(), u"p4"_s);
        QDragMoveEvent einde(lijst->eindzone().center(), Qt::MoveAction, gegevens.get(), Qt::LeftButton, {});
        QApplication::sendEvent(vlak, &einde);
        QCOMPARE(lijst->model().landing(), ItemlijstModel::einde);
        QDragLeaveEvent weg;
        QApplication::sendEvent(vlak, &weg);
        QCOMPARE(lijst->model().landing(), std::nullopt);
    }

    // Goes by the real button and the real message box, where the model's own test only sets the
    // answer.
    void opAlfabet() {
        Opstelling o;
        Itemlijst* lijst = o.lijst();
        knop<Pilknop>(lijst, u"opAlfabet"_s)->click();
        QMessageBox* vraag = lijst->vraag();
        QVERIFY(vraag);
        // The question may stand in the main text or in the smaller text below it; either place
        // will do.
        QCOMPARE(vraag->text().contains(ItemlijstModel::alfabetVraag) ||
                     vraag->informativeText().contains(ItemlijstModel::alfabetVraag),
                 true);
        // Found by its label, since the test has no other handle on the button. It must also be
        // the default, so that Return means sorting.
        QPushButton* zet = nullptr;
        for (QAbstractButton* k : vraag->buttons())
            if (k->text() == u"Zet op alfabet"_s)
                zet = qobject_cast<QPushButton*>(k);
        QCOMPARE(vraag->defaultButton(), zet);
        // Sorting uses an item's own text and not the library title: p4 sorts as "Satie", after
        // "Samenspel", while "Gymnopédie nr. 1" would have put it before.
        zet->click();
        // The unnamed item sorts by its empty title, first.
        QCOMPARE(o.volgorde(), u"p5 p2 p4 p1 p3"_s);
        // The box may close a little later through the event loop, so this keeps looking until the
        // list has no question any more.
        QTRY_VERIFY(!lijst->vraag());
    }

    // Without items: the invitation, and "Nieuw item" adds one and opens it at once.
    void leeg() {
        Opstelling o(true);
        Itemlijst* lijst = o.lijst();
        // The window is not shown, so isVisible() would be false for any widget. isVisibleTo()
        // tells whether the button would appear if the list did.
        QVERIFY(!knop<QWidget>(lijst, u"sjabloonOvernemen"_s)->isVisibleTo(lijst));
        // Without items there is no row to land after, and so no end zone.
        QVERIFY(lijst->eindzone().isNull());
        QVERIFY(knop<QLabel>(lijst, u"leegtekst"_s)->text().contains(u"vink rechts de doelen aan"_s));
        int overgenomen = 0;
        // Setting the callback is what brings out the button. It counts its calls, which shows
        // that one click takes over the template once.
        o.model->zetSjabloonOvernemen([&] { ++overgenomen; });
        knop<Pilknop>(o.lijst(), u"sjabloonOvernemen"_s)->click();
        QCOMPARE(overgenomen, 1);
        knop<Pilknop>(o.lijst(), u"nieuwItem"_s)->click();
        QCOMPARE(o.plan.punten.size(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(o.kolom->bewerker());
    }

    // Makes pictures for looking at and compares nothing, so it is skipped unless the folder for
    // them is given.
    void afdrukken() {
        if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            QSKIP("alleen met PALVARO_AFDRUKMAP");
        // Everything is done twice, at the normal size and at a small one, and the ending keeps
        // the file names apart.
        for (const bool klein : {false, true}) {
            const QString achter = klein ? u"-klein"_s : QString();
            Opstelling o;
            o.kolom->show();
            QVERIFY(QTest::qWaitForWindowExposed(o.kolom.get()));
            // The smallest size the column asks for, but at least 380 by 420.
            if (klein)
                o.kolom->resize(o.kolom->minimumSizeHint().expandedTo({380, 420}));
            // Gives layout and painting time to finish, so the picture does not catch a window
            // halfway.
            QTest::qWait(100);
            afdruk(*o.kolom, u"itemlijst"_s + achter);
            o.bewerking.zetSelecteert(true);
            o.bewerking.zetSelectie({u"p1"_s, u"p3"_s});
            QTest::qWait(100);
            afdruk(*o.kolom, u"itemlijst-selectie"_s + achter);
            Itemlijst* lijst = o.lijst();
            std::unique_ptr<QMimeData> gegevens(lijst->sleepgegevens(u"p1"_s));
            // Only an enter and no drop, so the marker stays on p5 while the picture is taken. p1
            // is ticked together with p3, so the drag carries both.
            QDragEnterEvent binnen(lijst->rijvak(u"p5"_s).center(), Qt::MoveAction, gegevens.get(),
                                   Qt::LeftButton, {});
            QApplication::sendEvent(lijst->weergave()->viewport(), &binnen);
            QTest::qWait(50);
            afdruk(*o.kolom, u"itemlijst-sleep"_s + achter);
            lijst->sleepbeeld(u"p1"_s).save(qEnvironmentVariable("PALVARO_AFDRUKMAP") +
                                            u"/itemlijst-sleepbeeld.png"_s);
            // Ends the pretended drag, so the marker does not show up in the pictures that follow.
            QDragLeaveEvent weg;
            QApplication::sendEvent(lijst->weergave()->viewport(), &weg);
            o.bewerking.stopSelecteren();
            // Set before the click below, since the question does not exist yet. It runs while
            // QTRY_VERIFY keeps the event loop going, which also keeps the local variables it
            // refers to alive.
            QTimer::singleShot(300, [&] {
                if (QMessageBox* vraag = o.lijst()->vraag()) {
                    // The message box is a window of its own, so the picture is cut from the
                    // screen over the rectangle that holds both windows.
                    const QRect vak = o.kolom->frameGeometry().united(vraag->frameGeometry());
                    o.kolom->screen()
                        ->grabWindow(0, vak.x(), vak.y(), vak.width(), vak.height())
                        .save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u"/itemlijst-alfabetvraag"_s +
                              achter + u".png"_s);
                    // Rejecting leaves the plan unsorted and closes the question, which is what
                    // the wait below is looking for.
                    vraag->reject();
                }
            });
            knop<Pilknop>(o.lijst(), u"opAlfabet"_s)->click();
            QTRY_VERIFY(!o.lijst()->vraag());

            Opstelling leeg(true);
            // An empty callback is enough to make the template button appear in the picture.
            leeg.model->zetSjabloonOvernemen([] {});
            leeg.kolom->show();
            QVERIFY(QTest::qWaitForWindowExposed(leeg.kolom.get()));
            if (klein)
                leeg.kolom->resize(leeg.kolom->minimumSizeHint().expandedTo({380, 420}));
            QTest::qWait(100);
            afdruk(*leeg.kolom, u"itemlijst-leeg"_s + achter);
        }
    }
};

// The moc file follows because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(ItemlijstTest)
#include "ItemlijstTest.moc"
