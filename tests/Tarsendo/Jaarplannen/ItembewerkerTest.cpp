// The item editor in its column as a teacher uses it: typing saved after the quiet time, the period
// menu, stepping between items, unlinking goals, the way back by key and the removal question
// (photographed with PALVARO_AFDRUKMAP).
#include "Tarsendo/Jaarplannen/Itembewerker.h"
#include "Tarsendo/Jaarplannen/Itemkolom.h"

#include "Afdruk.h"
#include "Itemplan.h"
#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Tarsendo/Jaarplannen/Itembewerking.h"
#include "Tarsendo/Jaarplannen/Itemlijst.h"
#include "Tarsendo/Jaarplannen/Itemrij.h"
#include "Tarsendo/Jaarplannen/Itemrijen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Drives the items column through its real widgets over a plan of three items and checks the
// fields, the edit state and the plan. Each test builds its own Opstelling, in which the model and
// the column work on one edit state, and opens items through the model. The time before a save
// runs on a NepWekker that the test moves by hand, so nothing waits for it. After a step the tests
// flush deferred deletions, so that a lookup does not find widgets that are on their way out.
Onderwijsdoel doel(const QString& id, const QString& code, const QString& tekst) {
    Onderwijsdoel d;
    d.id = id;
    d.graad = 2;
    d.soort = Onderwijsdoel::Soort::leerplan;
    d.code = code;
    d.tekst = tekst;
    return d;
}

// The order is deliberately not that of the codes, and D2.10 beside D2.9 tells sorting by number
// from sorting by text. The first text holds a tag, which toontItem needs to show that labels do
// not render it.
QList<Onderwijsdoel> doelen() {
    return {doel(u"d10"_s, u"D2.10"_s, u"De leerlingen spelen <b>samen</b> in een klein ensemble."_s),
            doel(u"d9"_s, u"D2.9"_s, u"De leerlingen lezen een eenvoudige partituur vlot van blad."_s),
            doel(u"d1"_s, u"D2.1"_s, u"De leerlingen spelen toonladders zuiver en in een vast tempo."_s)};
}

// A plan of three items of a pupil of the sample school, the second with two known goals (stored out
// of code order) and one that no longer exists.
struct Opstelling {
    // The model and the column are built on the members above them, so those must be declared
    // first: the column then goes before the model, and both go before the plan, the edit state
    // and the preferences.
    Itemplan plan;
    Itembewerking bewerking;
    Geheugenvoorkeuren voorkeuren;
    NepWekker wekker;
    Doelenbron bron{doelen()};
    std::unique_ptr<ItemkolomModel> model;
    std::unique_ptr<Itemkolom> kolom;

    Opstelling() {
        // The id "verdwenen" names no goal in doelen(), so the editor has to leave it out while
        // the plan keeps it.
        Jaarplanpunt tweede =
            itempunt(u"p2"_s, u"Samenspel"_s, {u"d10"_s, u"verdwenen"_s, u"d9"_s}, u"2de trimester"_s);
        tweede.werkvormen = u"Duo-opdracht met de leerkracht, opname"_s;
        plan.punten = {itempunt(u"p1"_s, u"Toonladders en arpeggio's"_s, {u"d1"_s}, u"Heel het jaar"_s),
                       tweede, itempunt(u"p3"_s, u"Voorspeelmoment voorbereiden"_s)};
        // The plan must hold its items by now, because bron() is handed over here; a later change
        // to punten by the test itself needs zetBron, as in stappen.
        model = std::make_unique<ItemkolomModel>(bewerking, plan.bron(), u"jaarplan"_s, voorkeuren);
        // Can only be set now, since the model itself is built from the plan.
        plan.kolom = model.get();
        kolom = std::make_unique<Itemkolom>(*model, bron, wekker);
        const QString leerling = Voorbeeld::leerlingen().value(0).voornaam;
        kolom->setWindowTitle(u"Jaarplan van "_s + leerling);
        kolom->resize(560, 760);
    }
    // Goes to the item and clears the replaced widgets before returning the new editor. A pointer
    // from an earlier call is no longer valid after a step to another item, so tests fetch the
    // editor again.
    Itembewerker* open(const QString& id) {
        model->naar(id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return kolom->bewerker();
    }
};

} // namespace

class ItembewerkerTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test. Without the animation a menu stands at its full size as soon as it
    // opens, which the photograph of the period menu needs.
    void init() { QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false); }

    void lijstOpentItem() {
        Opstelling o;
        QVERIFY(o.kolom->lijst());
        Itemlijst* lijst = o.kolom->lijst();
        QCOMPARE(lijst->rijen()->rowCount(), 3);
        // The click goes to the viewport, since a scroll area takes its mouse events there and not
        // on the list widget itself.
        QTest::mouseClick(lijst->weergave()->viewport(), Qt::LeftButton, {}, lijst->rijvak(u"p2"_s).center());
        QVERIFY(o.kolom->bewerker());
        QCOMPARE(o.kolom->bewerker()->id(), u"p2"_s);
    }

    // The fields as stored, the place, and the goals in code order with unknown ids left out.
    void toontItem() {
        Opstelling o;
        Itembewerker* b = o.open(u"p2"_s);
        QCOMPARE(b->titelveld()->text(), u"Samenspel"_s);
        QCOMPARE(b->periodeveld()->text(), u"2de trimester"_s);
        QCOMPARE(b->positielabel()->text(), u"Item 2 van 3"_s);
        QVERIFY(b->vorigeknop()->isEnabled());
        QVERIFY(b->volgendeknop()->isEnabled());
        // The plan stores d10, verdwenen, d9. The unknown id drops out and D2.9 comes before
        // D2.10; compared as plain text the two would change places, as "1" sorts before "9".
        QCOMPARE(b->doelIds(), (QList<QString>{u"d9"_s, u"d10"_s}));
        // Counts the goals that are shown, 2, and not the 3 ids that are stored.
        QCOMPARE(b->findChild<QLabel*>(u"aantalDoelen"_s)->text(), u"2"_s);
        // The goal's text stays plain.
        for (QLabel* label : b->findChildren<QLabel*>())
            QVERIFY(label->textFormat() == Qt::PlainText || !label->text().contains(u'<'));
        // Opening alone already fills the copy, equal to the stored item, before a key is typed.
        QCOMPARE(o.bewerking.conceptvelden(), std::optional(Itemvelden::van(o.plan.punten[1])));
    }

    // The ends disable their button; a plan of one item disables both.
    void stappen() {
        Opstelling o;
        Itembewerker* b = o.open(u"p1"_s);
        QVERIFY(!b->vorigeknop()->isEnabled());
        b->volgendeknop()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(o.kolom->bewerker()->id(), u"p2"_s);
        o.kolom->bewerker()->volgendeknop()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The step has replaced the editor, so the old pointer may not be used any more.
        b = o.kolom->bewerker();
        QCOMPARE(b->id(), u"p3"_s);
        QVERIFY(!b->volgendeknop()->isEnabled());
        b->vorigeknop()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(o.kolom->bewerker()->id(), u"p2"_s);

        // Keeps just p2, the item that is open: the same item stays in view, but its place goes
        // from 2 of 3 to 1 of 1 once the model has the new source.
        o.plan.punten = {o.plan.punten[1]};
        o.model->zetBron(o.plan.bron());
        QCOMPARE(o.kolom->bewerker()->positielabel()->text(), u"Item 1 van 1"_s);
        QVERIFY(!o.kolom->bewerker()->vorigeknop()->isEnabled());
        QVERIFY(!o.kolom->bewerker()->volgendeknop()->isEnabled());
    }

    // Every keystroke reaches the edit state at once; the plan changes once, 1.0 s after the last.
    void typenBewaartNaRust() {
        Opstelling o;
        Itembewerker* b = o.open(u"p1"_s);
        o.kolom->show();
        QVERIFY(QTest::qWaitForWindowExposed(o.kolom.get()));
        b->titelveld()->selectAll();
        QTest::keyClicks(b->titelveld(), u"  Arpeggio's "_s);
        // The copy keeps the spaces as typed, so the field is not changed under the cursor, while
        // the goals target already shows the trimmed title.
        QCOMPARE(o.bewerking.conceptvelden()->titel, u"  Arpeggio's "_s);
        QCOMPARE(o.bewerking.doelwit(o.plan.bron())->titel, u"Arpeggio's"_s);
        o.wekker.verzet(std::chrono::milliseconds(900));
        QCOMPARE(o.plan.schrijfbeurten, 0);
        // Typing in another field starts the quiet time again. By the next check 900 + 999 = 1899
        // ms have passed since the title was typed, but only 999 since the last key, so nothing is
        // written; 1 ms more makes the full second.
        QTest::keyClicks(b->werkvormenveld(), u" methode"_s);
        o.wekker.verzet(std::chrono::milliseconds(999));
        QCOMPARE(o.plan.schrijfbeurten, 0);
        o.wekker.verzet(std::chrono::milliseconds(1));
        QCOMPARE(o.plan.schrijfbeurten, 1);
        // One write carries both fields: the title loses its outer spaces, the werkvormen keep
        // theirs, and the goals are left alone.
        QCOMPARE(o.plan.item(u"p1"_s)->tekst, u"Arpeggio's"_s);
        QCOMPARE(o.plan.item(u"p1"_s)->werkvormen, u" methode"_s);
        QCOMPARE(o.plan.item(u"p1"_s)->doelen, QStringList{u"d1"_s});
        // Shows that the save does not repeat once the quiet time has passed.
        o.wekker.verzet(std::chrono::seconds(5));
        // Back to the list writes nothing more: the copy was saved already.
        o.model->terug();
        QCOMPARE(o.plan.schrijfbeurten, 1);
    }

    // The title row's error look follows the typing, before anything is saved.
    void titelfout() {
        Opstelling o;
        Itembewerker* b = o.open(u"p1"_s);
        // The usual colour is read from the label itself, so the test holds under another palette
        // or theme.
        const QColor gewoon = b->titelregel()->label()->palette().color(QPalette::WindowText);
        // A space and a tab count as no title. setText emits textChanged but not textEdited, so
        // the look has to follow changes made by code as well as by keys.
        b->titelveld()->setText(u" \t"_s);
        QCOMPARE(b->titelregel()->label()->palette().color(QPalette::WindowText), Palet::oranje());
        b->titelveld()->setText(u"Toonladders"_s);
        QCOMPARE(b->titelregel()->label()->palette().color(QPalette::WindowText), gewoon);
        QCOMPARE(o.plan.schrijfbeurten, 0);
    }

    void periodemenu() {
        Opstelling o;
        Itembewerker* b = o.open(u"p1"_s);
        // The field takes free text too; a choice from the menu then replaces it whole instead of
        // adding to it.
        b->periodeveld()->setText(u"november – december"_s);
        QMenu* menu = b->periodeknop()->menu();
        QCOMPARE(b->periodeknop()->toolTip(), u"Een periode kiezen"_s);
        QStringList keuzes;
        for (QAction* actie : menu->actions())
            keuzes.append(actie->text());
        QCOMPARE(keuzes, (QStringList{u"Heel het jaar"_s, u"1ste trimester"_s, u"2de trimester"_s,
                                      u"3de trimester"_s, u"1ste semester"_s, u"2de semester"_s}));
        // Index 4 is the fifth choice, "1ste semester". The choice must reach the edit state as
        // well as the field, or it would not be saved.
        menu->actions().at(4)->trigger();
        QCOMPARE(b->periodeveld()->text(), u"1ste semester"_s);
        QCOMPARE(o.bewerking.conceptvelden()->periode, u"1ste semester"_s);
    }

    // Unlinking writes to the plan at once: the clock is never moved here.
    void ontkoppelen() {
        Opstelling o;
        Itembewerker* b = o.open(u"p2"_s);
        QList<QToolButton*> knoppen = b->findChildren<QToolButton*>(u"ontkoppel"_s);
        QCOMPARE(knoppen.size(), 2);
        knoppen.first()->click(); // D2.9 comes first in code order
        // Until it is flushed, the row just unlinked may still be a child of the editor, and the
        // search for the next button could find it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Just d9 is taken out of the stored list. Writing back the goals on show instead would
        // also lose verdwenen, which the editor does not display.
        QCOMPARE(o.plan.item(u"p2"_s)->doelen, (QStringList{u"d10"_s, u"verdwenen"_s}));
        QCOMPARE(b->doelIds(), QList<QString>{u"d10"_s});
        b->findChild<QToolButton*>(u"ontkoppel"_s)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(b->doelIds().isEmpty());
        QVERIFY(b->findChild<QLabel*>(u"geenDoelen"_s));
        // The count label stays and is hidden. isHidden is asked because this window is never
        // shown, so isVisible would be false in either case.
        QVERIFY(b->findChild<QLabel*>(u"aantalDoelen"_s)->isHidden());
    }

    // Ctrl+[ does what "Alle items" does, and nothing while the editor is disabled.
    void sneltoetsTerug() {
        Opstelling o;
        o.open(u"p1"_s);
        o.kolom->show();
        o.kolom->activateWindow();
        // Qt matches shortcuts in the active window, so the key would do nothing before this.
        QVERIFY(QTest::qWaitForWindowActive(o.kolom.get()));
        QCOMPARE(o.kolom->bewerker()->terugknop()->toolTip(), u"Terug naar de lijst (Ctrl+[)"_s);
        o.kolom->bewerker()->titelveld()->setFocus();
        o.kolom->bewerker()->setEnabled(false);
        // Sent to the editor itself, since a disabled field cannot hold the focus.
        QTest::keyClick(o.kolom->bewerker(), Qt::Key_BracketLeft, Qt::ControlModifier);
        QVERIFY(o.kolom->bewerker());
        o.kolom->bewerker()->setEnabled(true);
        // Disabling the editor took the focus from the title, so it is given back before the key
        // is tried from inside a text field.
        o.kolom->bewerker()->titelveld()->setFocus();
        QTest::keyClick(o.kolom->bewerker()->titelveld(), Qt::Key_BracketLeft, Qt::ControlModifier);
        QVERIFY(!o.kolom->bewerker());
        QVERIFY(o.kolom->lijst());
        QCOMPARE(o.bewerking.bewerkt(), std::nullopt);
    }

    // A new item takes the focus in its title; an item with a title does not.
    void focusVoorNieuwItem() {
        Opstelling o;
        o.kolom->show();
        o.kolom->activateWindow();
        // A widget reports focus only in the active window, so both checks below depend on this.
        QVERIFY(QTest::qWaitForWindowActive(o.kolom.get()));
        o.open(u"p1"_s);
        QTRY_VERIFY(o.kolom->bewerker()->isVisible());
        QVERIFY(!o.kolom->bewerker()->titelveld()->hasFocus());
        o.model->terug();
        // Made on the edit state and not through the column, which has to open the editor by
        // following the signals.
        o.bewerking.nieuwItem(o.plan.bron().werkBij);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Polls, because the focus may arrive only once the event loop has run.
        QTRY_VERIFY(o.kolom->bewerker()->titelveld()->hasFocus());
        // Left empty, it goes with the way back.
        o.model->terug();
        QCOMPARE(o.plan.ids(), (QStringList{u"p1"_s, u"p2"_s, u"p3"_s}));
    }

    // The removal question: its texts and buttons, and the box that puts it away.
    void weghaalvraag() {
        Opstelling o;
        Itembewerker* b = o.open(u"p2"_s);
        o.kolom->show();
        QVERIFY(QTest::qWaitForWindowExposed(o.kolom.get()));
        // This text lives in the copy alone, so the question below still names the stored title
        // "Samenspel".
        QTest::keyClicks(b->titelveld(), u" (niet bewaard)"_s);
        b->weghaalknop()->click();
        QMessageBox* vraag = o.kolom->vraag();
        QVERIFY(vraag);
        // The question may stand in either text of the box; what counts is that it is asked.
        QVERIFY(vraag->text().contains(u"Het item “Samenspel” uit het jaarplan halen?"_s) ||
                vraag->informativeText().contains(u"Het item “Samenspel” uit het jaarplan halen?"_s));
        QCOMPARE(vraag->checkBox()->text(), u"Niet meer vragen"_s);
        QStringList knoppen;
        for (QAbstractButton* knop : vraag->buttons())
            knoppen.append(knop->text());
        QVERIFY(knoppen.contains(u"Haal weg"_s));
        QVERIFY(knoppen.contains(u"Annuleer"_s));
        vraag->checkBox()->setChecked(true);
        // The check above ends the test when no button has this text, so the search below finds
        // one.
        QPushButton* haalWeg = nullptr;
        for (QAbstractButton* knop : vraag->buttons())
            if (knop->text() == u"Haal weg"_s)
                haalWeg = qobject_cast<QPushButton*>(knop);
        haalWeg->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(o.plan.ids(), (QStringList{u"p1"_s, u"p3"_s}));
        QCOMPARE(o.plan.schrijfbeurten, 1); // the typed title was never written
        QVERIFY(o.kolom->lijst());
        // Exactly one list may be left: neither a second one nor a replaced one that stayed
        // behind.
        QCOMPARE(o.kolom->findChildren<Itemlijst*>().size(), 1);
        QCOMPARE(o.model->wegTeHalen(), std::nullopt);
        // The tick is remembered along with the confirmed removal.
        QCOMPARE(o.voorkeuren.waarheid(ItemkolomModel::nietMeerVragenSleutel), std::optional(true));
        // The editor's pending save found nothing to write to.
        o.wekker.verzet(std::chrono::seconds(2));
        QCOMPARE(o.plan.ids(), (QStringList{u"p1"_s, u"p3"_s}));
    }

    // Makes pictures for a person to look at and compares nothing, so it is skipped unless the
    // variable is set.
    void afdrukken() {
        if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            QSKIP("alleen met PALVARO_AFDRUKMAP");
        Opstelling o;
        o.kolom->show();
        QVERIFY(QTest::qWaitForWindowExposed(o.kolom.get()));
        afdruk(*o.kolom, u"itemkolom-lijst"_s);
        Itembewerker* b = o.open(u"p2"_s);
        QTest::qWait(100);
        afdruk(*o.kolom, u"itembewerker-item2"_s);
        // Takes the larger value in each direction: a minimum of 300 by 500 would give 380 by 500.
        o.kolom->resize(o.kolom->minimumSizeHint().expandedTo({380, 420}));
        QTest::qWait(100);
        afdruk(*o.kolom, u"itembewerker-item2-klein"_s);
        o.kolom->resize(560, 760);

        // Set before the click, because an open menu can hold the click in an event loop of its
        // own. The timer then fires inside that loop, takes the picture and closes the menu, which
        // lets the test go on.
        QTimer::singleShot(300, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                // The menu is a window of its own and can hang outside the column, so the picture
                // covers both frames and is taken from the screen.
                const QRect vak = o.kolom->frameGeometry().united(menu->frameGeometry());
                o.kolom->screen()
                    ->grabWindow(0, vak.x(), vak.y(), vak.width(), vak.height())
                    .save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u"/itembewerker-periodemenu.png"_s);
                menu->close();
            }
        });
        b->periodeknop()->click();

        o.open(u"p3"_s);
        QTest::qWait(100);
        afdruk(*o.kolom, u"itembewerker-zonder-doelen"_s);
        o.open(u"p2"_s);
        QTest::qWait(100);

        QTimer::singleShot(300, [&] {
            if (QMessageBox* vraag = o.kolom->vraag()) {
                const QRect vak = o.kolom->frameGeometry().united(vraag->frameGeometry());
                o.kolom->screen()
                    ->grabWindow(0, vak.x(), vak.y(), vak.width(), vak.height())
                    .save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u"/itembewerker-weghaalvraag.png"_s);
                // Cancels, so that the item stays and the wait below can end.
                vraag->reject();
            }
        });
        o.kolom->bewerker()->weghaalknop()->click();
        // The box does not hold up the click, so this wait runs the event loop in which the timer
        // fires. It also keeps o alive until the callback, which refers to it, has run.
        QTRY_VERIFY(!o.kolom->vraag());
    }
};

QTEST_MAIN(ItembewerkerTest)
#include "ItembewerkerTest.moc"
