// The drawing sheet offscreen: what a new sheet shows, mouse and tablet strokes reaching the model at
// the sheet's scale, the toolbar's choices, Ctrl+Z and Ctrl+Shift+Z following their buttons, a drawing
// that cannot be read, and "Gereed" storing while the sheet waits.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"
#include "../Bijlagen/Sluisopslag.h"

#include "Kern/Materiaal/Tekenomzetter.h"
#include "Tarsendo/Onderdelen/Ballon.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Keuzeregel.h"
#include "Tarsendo/Onderdelen/Kiespil.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Tekenen/Kleurstaal.h"
#include "Tarsendo/Tekenen/Tekenblad.h"
#include "Tarsendo/Tekenen/Tekeninvoer.h"
#include "Tarsendo/Tekenen/Tekenvlak.h"
#include "Tekenen/Tekenen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Gereedschap = TekenbladModel::Gereedschap;

// Each test builds its own copy: a fresh administration, a gated store and a list of what sheets
// reported as stored. The sheets made by blad() keep a pointer to this object and to its clock, so
// declare it before the sheet; locals are destroyed in reverse order, so the sheet then goes
// first.
struct Tekenbladopzet {
    Opstelling o;
    // Declared after `o` because its initialiser reads `o.g`; members are initialised in
    // declaration order.
    std::shared_ptr<Sluisopslag> opslag = std::make_shared<Sluisopslag>(o.g);
    Administratie* a = nullptr;
    QList<std::pair<QString, QString>> bewaard;

    Tekenbladopzet() {
        // The store is put in place before maak() runs, so that the administration is set up with
        // the same store the tests inspect and slow down.
        o.bestanden = opslag;
        a = &o.maak();
        Tekenen::registreer();
    }
    // The two converter hooks are static and would outlive the test. Clearing them keeps one
    // test's registration from reaching the next, whose constructor registers again.
    ~Tekenbladopzet() {
        Tekenomzetter::naarStreken = nullptr;
        Tekenomzetter::naarTekening = nullptr;
    }
    // Without an id the sheet starts a new drawing; with one it opens a stored drawing under that
    // name. Each report of a stored drawing lands in `bewaard` as an id and name pair, so its size
    // tells how often the caller was told. The window is activated because the keyboard tests
    // depend on focus.
    std::unique_ptr<Tekenblad> blad(std::optional<QString> id = std::nullopt, const QString& naam = {}) {
        auto blad = std::make_unique<Tekenblad>(
            *a, u"L"_s, std::move(id), naam,
            [this](const QString& i, const QString& n) {
                bewaard.append({i, n});
            },
            nullptr, &o.klok);
        blad->show();
        blad->activateWindow();
        return blad;
    }
};

// A left-button stroke through the surface, in its own points.
void muisstreek(Tekeninvoer* invoer, QList<QPoint> plekken) {
    // takeFirst() removes the press point from the by-value list, so the loop sends moves for the
    // remaining points only. At least two points are needed: with one, the list would be empty
    // when the release asks for its last point.
    QTest::mousePress(invoer, Qt::LeftButton, {}, plekken.takeFirst());
    for (const QPoint& p : std::as_const(plekken)) {
        // A move changes no button but has the left one held, hence NoButton followed by
        // LeftButton. Sending the event straight to the widget also delivers points outside its
        // rectangle, which the stroke past the right edge in muisEnPen() relies on.
        QMouseEvent beweging(QEvent::MouseMove, p, invoer->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(invoer, &beweging);
    }
    QTest::mouseRelease(invoer, Qt::LeftButton, {}, plekken.constLast());
}

// Sends one event more than there are points, all with the same pressure. Three points give a
// press at the first, moves at the second and third, and a release at the third again. The list
// must not be empty.
void penstreek(Tekeninvoer* invoer, const QList<QPointF>& plekken, double druk) {
    // Static, so that the device outlives the events pointing at it and successive strokes come
    // from the same pen.
    static const QPointingDevice pen(u"tekenpen"_s, 2, QInputDevice::DeviceType::Stylus,
                                     QPointingDevice::PointerType::Pen, QInputDevice::Capability::Pressure, 1,
                                     3);
    for (qsizetype i = 0; i <= plekken.size(); ++i) {
        const bool laatste = i == plekken.size();
        const QEvent::Type soort = i == 0    ? QEvent::TabletPress
                                   : laatste ? QEvent::TabletRelease
                                             : QEvent::TabletMove;
        // In the last round `i` equals the size, so value() falls back to the last point and the
        // release happens where the pen already was.
        const QPointF plek = plekken.value(i, plekken.constLast());
        // The changed button is the left one on press and release and none on a move; the held
        // buttons are empty only on the release.
        QTabletEvent gebeurtenis(soort, &pen, plek, invoer->mapToGlobal(plek), druk, 0, 0, 0, 0, 0, {},
                                 soort == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton,
                                 laatste ? Qt::NoButton : Qt::LeftButton);
        QCoreApplication::sendEvent(invoer, &gebeurtenis);
    }
}

} // namespace

// Every test makes its own fixture and sheet, so none depends on the order in which Qt Test runs
// the slots. The maat() test runs once for each row of maat_data(), which Qt Test finds by its
// name.
class TekenbladTest : public QObject {
    Q_OBJECT

private slots:
    // Staff paper, the black pen, "Gewoon"; nothing to undo; "Gereed" only closes.
    void nieuwBlad() {
        Tekenbladopzet z;
        auto blad = z.blad();
        QVERIFY(QTest::qWaitForWindowExposed(blad.get()));
        // Compared with the space of the screen the sheet is really on, so this holds on the
        // offscreen platform and on a real display alike; the fixed numbers are tested in maat().
        QCOMPARE(blad->size(), Tekenblad::maatOp(Schermruimte::ruimte(blad.get())));
        QCOMPARE(blad->naamveld()->placeholderText(), u"Naam, bijvoorbeeld: ritme in 3/4"_s);
        QVERIFY(blad->naamveld()->text().isEmpty());
        QVERIFY(blad->papierknop(false)->isChecked() && !blad->papierknop(true)->isChecked());
        QVERIFY(blad->gereedschapknop(Gereedschap::pen)->isChecked());
        QVERIFY(!blad->gereedschapknop(Gereedschap::stift)->isChecked());
        QVERIFY(blad->kleurstalen().constFirst()->gekozen());
        QCOMPARE(blad->dikteknop()->text(), u"Gewoon"_s);
        QVERIFY(blad->dikteknop()->isEnabled());
        QVERIFY(!blad->ongedaanknop()->isEnabled() && !blad->opnieuwknop()->isEnabled());
        QVERIFY(!blad->wisAllesknop()->isEnabled());
        QVERIFY(blad->gereedknop()->isEnabled() && !blad->meldingslabel()->isVisible());
        QVERIFY(!blad->vlak()->wiel()->isVisible());
        QCOMPARE(blad->vlak()->accessibleName(), u"Notenbalk om op te tekenen"_s);
        afdruk(*blad, u"tekenblad-nieuw"_s);
        // Nothing was drawn or typed, so the sheet is accepted without a report to the caller and
        // without a file in the store.
        blad->gereedknop()->click();
        QCOMPARE(blad->result(), int(QDialog::Accepted));
        QVERIFY(z.bewaard.isEmpty());
        QVERIFY(z.opslag->bestanden.isEmpty());
    }

    // The size follows the screen; on a small one the toolbar gives way and its last button stays in view.
    void maat_data() {
        QTest::addColumn<QRect>("scherm");
        QTest::addColumn<QSize>("maat");
        // The size stops growing here: 1398 × 1062 is well below what this screen could hold. The
        // next two rows are simply the screen less 80 across and 60 down, so 1440 × 875 gives 1360
        // × 815 and 1024 × 768 gives 944 × 708.
        QTest::newRow("groot") << QRect(0, 0, 2560, 1440) << QSize(1398, 1062);
        QTest::newRow("gewoon") << QRect(0, 25, 1440, 875) << QSize(1360, 815);
        QTest::newRow("klein") << QRect(0, 0, 1024, 768) << QSize(944, 708);
        // An empty rectangle stands for no known screen and must still give a usable size, not a
        // negative or empty one.
        QTest::newRow("geen scherm") << QRect() << QSize(1360, 840);
    }
    void maat() {
        QFETCH(QRect, scherm);
        QFETCH(QSize, maat);
        QCOMPARE(Tekenblad::maatOp(scherm), maat);
        Tekenbladopzet z;
        auto blad = z.blad();
        // The sheet was already shown at the size for the test's own screen. Hiding it, fixing the
        // row's size and showing it again makes the toolbar lay itself out for that size.
        blad->hide();
        blad->setFixedSize(maat);
        blad->show();
        QVERIFY(QTest::qWaitForWindowExposed(blad.get()));
        // The button's right edge in the sheet's coordinates. It must stay more than 10 points
        // inside the sheet's width; a failure prints the position found.
        const int rechts =
            blad->wisAllesknop()->mapTo(blad.get(), blad->wisAllesknop()->rect().topRight()).x();
        QVERIFY2(rechts < blad->width() - 10, qPrintable(QString::number(rechts)));
        QVERIFY(blad->naamveld()->width() >= 115);
        // The tool buttons use their short form below a width of 1300, so among these rows only
        // "klein", at 944, expects it.
        QCOMPARE(blad->gereedschapknop(Gereedschap::pen)->kort(), maat.width() < 1300);
    }

    // The mouse draws without pressure, the tablet pen with it; both in sheet points.
    void muisEnPen() {
        Tekenbladopzet z;
        auto blad = z.blad();
        QVERIFY(QTest::qWaitForWindowExposed(blad.get()));
        // The scale is surface points per sheet point, so a surface position is divided by it to
        // get the model's position. At a scale of 0.5, a press at 60, 80 would be stored as 120,
        // 160.
        const double s = blad->vlak()->schaal();
        QVERIFY(s > 0 && s <= 1);
        Tekeninvoer* invoer = blad->vlak()->invoer();
        QCOMPARE(invoer->geometry(), blad->vlak()->bladvak().toAlignedRect());
        muisstreek(invoer, {{60, 80}, {200, 90}, {320, 60}});
        QCOMPARE(blad->model()->streken().size(), 1);
        const Tekenstreken::Punt eerste = blad->model()->streken()[0].punten[0];
        QCOMPARE(QPointF(eerste.x, eerste.y), QPointF(60 / s, 80 / s));
        // A mouse stroke has the plain width of "Gewoon", 3, and a stored pressure of 1, which
        // leaves that width as it is.
        QCOMPARE(eerste.breedte, 3.0);
        QCOMPARE(eerste.druk, 1.0);

        blad->kleurstalen()[2]->click(); // red
        penstreek(invoer, {{80, 200}, {300, 240}, {500, 180}}, 1.0);
        QCOMPARE(blad->model()->streken().size(), 2);
        const Tekenstreken::Streek pen = blad->model()->streken()[1];
        QCOMPARE(pen.kleur, u"#FF3B30FF"_s);
        // Three points from four events: the release repeats the third position and must not add a
        // point of its own.
        QCOMPARE(pen.punten.size(), 3);
        // Full pen pressure widens the line from 3 to 4.35, a factor of 1.45, and is stored as 2
        // where the mouse stores 1. The width is the outcome of a calculation, hence the fuzzy
        // comparison.
        QVERIFY(qFuzzyCompare(pen.punten[1].breedte, 4.35));
        QCOMPARE(pen.punten[1].druk, 2.0);

        blad->gereedschapknop(Gereedschap::stift)->click();
        muisstreek(invoer, {{70, 300}, {400, 300}});
        QCOMPARE(blad->model()->streken()[2].gereedschap, u"stift"_s);
        QVERIFY(blad->ongedaanknop()->isEnabled() && blad->wisAllesknop()->isEnabled());
        afdruk(*blad, u"tekenblad-tekening"_s);

        // A stroke reaching past the right edge widens the sheet once it is finished; it still fits.
        blad->gereedschapknop(Gereedschap::pen)->click();
        // rect().topRight() is the last column inside the surface, so this lies two points further
        // in and 40 down. The stroke starts 40 points to the left of it and ends 300 to the right,
        // well outside the surface.
        const QPoint rand = invoer->rect().topRight() + QPoint(-2, 40);
        muisstreek(invoer, {rand - QPoint(40, 0), rand + QPoint(300, 0)});
        QVERIFY(blad->model()->bladmaat().width() > 1366);
        // The sheet became wider while the surface did not, so the scale has to drop below the one
        // measured at the start.
        QVERIFY(blad->vlak()->schaal() < s);
        QVERIFY(blad->vlak()->rect().contains(blad->vlak()->bladvak().toAlignedRect()));
    }

    // Paper, tools, colours and the width popover as the toolbar shows them.
    void keuzes() {
        Tekenbladopzet z;
        auto blad = z.blad();
        QVERIFY(QTest::qWaitForWindowExposed(blad.get()));
        blad->papierknop(true)->click();
        QVERIFY(blad->model()->witBlad());
        QVERIFY(blad->papierknop(true)->isChecked() && !blad->papierknop(false)->isChecked());
        blad->papierknop(true)->click(); // the chosen one stays chosen
        QVERIFY(blad->papierknop(true)->isChecked());
        QCOMPARE(blad->vlak()->accessibleName(), u"Wit blad om op te tekenen"_s);
        muisstreek(blad->vlak()->invoer(), {{100, 100}, {300, 160}});
        afdruk(*blad, u"tekenblad-wit"_s);

        // The marker has no width to choose and no colour ring; a colour takes the pen again.
        blad->gereedschapknop(Gereedschap::stift)->click();
        QVERIFY(!blad->dikteknop()->isEnabled());
        QVERIFY(!blad->kleurstalen().constFirst()->gekozen());
        blad->kleurstalen()[1]->click();
        QCOMPARE(blad->model()->gereedschap(), Gereedschap::pen);
        QVERIFY(blad->gereedschapknop(Gereedschap::pen)->isChecked());
        QVERIFY(blad->kleurstalen()[1]->gekozen() && !blad->kleurstalen()[0]->gekozen());
        QCOMPARE(blad->kleurstalen()[1]->toolTip(), u"Blauw"_s);

        blad->dikteknop()->click();
        // diktekeuze() gives null while no popover is open, so the pointer is tested before its
        // visibility, and both are retried until the popover has appeared.
        QTRY_VERIFY(blad->diktekeuze() && blad->diktekeuze()->isVisible());
        QList<Keuzeregel*> regels = blad->diktekeuze()->findChildren<Keuzeregel*>();
        QCOMPARE(regels.size(), 3);
        QCOMPARE(regels[0]->text(), u"Dun"_s);
        // The symbol marks the current width: the middle row, "Gewoon", which a new sheet starts
        // with.
        QVERIFY(regels[1]->symboolZichtbaar() && !regels[0]->symboolZichtbaar());
        regels[2]->click();
        QCOMPARE(blad->model()->dikte(), 6.0);
        QCOMPARE(blad->dikteknop()->text(), u"Dik"_s);
        // Choosing a row closes the popover by itself. The pointers in `regels` belong to it and
        // are not used after this.
        QTRY_VERIFY(!blad->diktekeuze());

        // The name field types into the model and clears with its button.
        QTest::keyClicks(blad->naamveld(), u"Ritme"_s);
        QCOMPARE(blad->model()->naam(), u"Ritme"_s);
        blad->naamveld()->clear();
        QCOMPARE(blad->model()->naam(), QString());
    }

    // Ctrl+Z and Ctrl+Shift+Z do what their buttons do, and only while these are enabled; a stroke
    // takes the keys from the name field, which keeps its own Ctrl+Z while it has them.
    void sneltoetsen() {
        Tekenbladopzet z;
        auto blad = z.blad();
        // Waits for an active window and not just an exposed one, because
        // QApplication::focusWidget() is null until one of the application's windows has the
        // focus.
        QVERIFY(QTest::qWaitForWindowActive(blad.get()));
        Tekeninvoer* invoer = blad->vlak()->invoer();
        QCOMPARE(QApplication::focusWidget(), invoer);
        // The focus is looked up at each call, so the key goes where a user's key would go: the
        // drawing surface after a stroke, the name field after setFocus().
        const auto toets = [](Qt::KeyboardModifiers toetsen) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, toetsen);
        };
        toets(Qt::ControlModifier);
        QVERIFY(blad->model()->terug().isEmpty() && blad->model()->vooruit().isEmpty());
        blad->naamveld()->setFocus();
        QTest::keyClicks(blad->naamveld(), u"Ritme"_s);
        muisstreek(invoer, {{60, 80}, {200, 90}});
        muisstreek(invoer, {{60, 180}, {200, 190}});
        QCOMPARE(QApplication::focusWidget(), invoer);
        toets(Qt::ControlModifier);
        QCOMPARE(blad->model()->streken().size(), 1);
        QVERIFY(blad->opnieuwknop()->isEnabled());
        toets(Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(blad->model()->streken().size(), 2);
        QVERIFY(!blad->opnieuwknop()->isEnabled());
        // Nothing is left to redo, so both strokes stay on the undo side.
        toets(Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(blad->model()->terug().size(), 2);
        toets(Qt::ControlModifier);
        toets(Qt::ControlModifier);
        QVERIFY(blad->model()->streken().isEmpty());
        QVERIFY(!blad->ongedaanknop()->isEnabled());
        // A third undo after two strokes changes nothing: both remain on the redo side.
        toets(Qt::ControlModifier);
        QCOMPARE(blad->model()->vooruit().size(), 2);
        // In the name field Ctrl+Z undoes the typing, not a stroke.
        blad->naamveld()->setFocus();
        // If the sheet took this key it would redo a stroke and leave one in vooruit(). The field
        // has no undone typing of its own, so its text stays too.
        toets(Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(blad->model()->vooruit().size(), 2);
        QCOMPARE(blad->naamveld()->text(), u"Ritme"_s);
    }

    // A stored drawing that cannot be fetched: only "Sluit" is left.
    void onleesbaar() {
        Tekenbladopzet z;
        // The store holds nothing under this id, so fetching fails. The outcome is awaited below,
        // since it need not be there as soon as the window is.
        auto blad = z.blad(u"weg"_s, u"Schets"_s);
        QVERIFY(QTest::qWaitForWindowExposed(blad.get()));
        QTRY_VERIFY(blad->model()->onleesbaar());
        QVERIFY(!blad->werkbalk()->isEnabled());
        // Nothing is offered that would store over a drawing never read: only closing.
        QVERIFY(blad->gereedknop()->isHidden() && blad->annuleerknop()->isEnabled());
        QCOMPARE(blad->annuleerknop()->text(), u"Sluit"_s);
        QVERIFY(!blad->naamveld()->isEnabled());
        QVERIFY(blad->meldingslabel()->isVisible());
        QCOMPARE(blad->meldingslabel()->text(), TekenbladModel::ophaalfout);
        QCOMPARE(blad->naamveld()->text(), u"Schets"_s);
        QCOMPARE(blad->vlak()->accessibleName(), u"Notenbalk om op te tekenen"_s);
        // Neither a stroke nor Return may have an effect here: the model stays empty and the sheet
        // stays open until "Sluit" rejects it.
        muisstreek(blad->vlak()->invoer(), {{60, 80}, {200, 90}});
        QVERIFY(blad->model()->streken().isEmpty());
        QTest::keyClick(blad.get(), Qt::Key_Return);
        QVERIFY(blad->isVisible());
        afdruk(*blad, u"tekenblad-onleesbaar"_s);
        blad->annuleerknop()->click();
        QCOMPARE(blad->result(), int(QDialog::Rejected));
        QVERIFY(z.bewaard.isEmpty());
    }

    // "Gereed" (or Return) stores: meanwhile it waits and the drawing goes on; then the caller hears
    // of it once and the sheet closes; the picture follows.
    void bewaren() {
        Tekenbladopzet z;
        auto blad = z.blad();
        QVERIFY(QTest::qWaitForWindowExposed(blad.get()));
        // The trailing space is deliberate: the caller must receive the name exactly as typed.
        QTest::keyClicks(blad->naamveld(), u"Ritme in 3/4 "_s);
        muisstreek(blad->vlak()->invoer(), {{60, 80}, {200, 90}});
        // Switched on only now, so that the storing started by Return is held and the waiting
        // state can be examined.
        z.opslag->traag = true;
        QTest::keyClick(blad.get(), Qt::Key_Return);
        QTRY_VERIFY(!z.opslag->wachtend.isEmpty());
        QVERIFY(blad->model()->bezig());
        QVERIFY(!blad->gereedknop()->isEnabled() && blad->annuleerknop()->isEnabled());
        QVERIFY(blad->findChild<Draaiwiel*>(u"bewaarwiel"_s)->isVisible());
        QVERIFY(blad->werkbalk()->isEnabled());
        // Switched off before the queue is emptied, so that work which follows from the released
        // requests is not held in its turn.
        z.opslag->traag = false;
        while (!z.opslag->wachtend.isEmpty())
            z.opslag->laatDoor();
        QTRY_COMPARE(z.bewaard.size(), 1);
        QCOMPARE(z.bewaard[0].second, u"Ritme in 3/4 "_s);
        QTRY_VERIFY(!blad->isVisible());
        QCOMPARE(blad->result(), int(QDialog::Accepted));
        // The picture may arrive after the sheet has closed, so it is waited for separately, under
        // the id the caller received.
        QVERIFY(wachtOpTekening(z, z.bewaard[0].first));
    }

private:
    // Tries the condition repeatedly while events are processed, and gives false if no picture
    // turns up before Qt Test's default timeout. The key is matched by id and extension only, so
    // the test does not depend on the rest of the store's naming.
    static bool wachtOpTekening(Tekenbladopzet& z, const QString& id) {
        return QTest::qWaitFor([&] {
            for (auto it = z.opslag->bestanden.cbegin(); it != z.opslag->bestanden.cend(); ++it)
                if (it.key().contains(id) && it.key().endsWith(u".png"_s))
                    return true;
            return false;
        });
    }
};

QTEST_MAIN(TekenbladTest)
#include "TekenbladTest.moc"
