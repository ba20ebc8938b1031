/*
 * Tests the pupil column inside a real main window: clicks, keys and context-menu events go in,
 * and the checks read the column's model, its row widgets and the state kept by the window's
 * model. Lijstscherm fills the store first and then builds the window on the chosen destination.
 * Each test makes its own Lijstscherm, so no search or selection passes from one test to the next.
 * Rows are looked up by pupil id, and a lookup gives null for a row that has not been made.
 */
#include "../Afdruk.h"
#include "../Hoofdschermopstelling.h"

#include "Tarsendo/Leerlingen/Leerlingacties.h"
#include "Tarsendo/Leerlingen/Leerlingenlijst.h"
#include "Tarsendo/Leerlingen/LeerlingenlijstModel.h"
#include "Tarsendo/Leerlingen/Leerlinglijstrij.h"
#include "Tarsendo/Onderdelen/Kiespil.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;
using Z = Zijbalkkeuze;

namespace {

// The main window on a pupil destination, with Ann, Bart and Carl enrolled at A1, Dirk not
// enrolled (grey) at A2 and Eva archived.
struct Lijstscherm {
    Hoofdschermopstelling h;
    HoofdScherm* scherm = nullptr;

    explicit Lijstscherm(Z keuze = Z::alleLeerlingen) {
        Administratie& a = *h.a;
        a.zetSchooljaar(Schooljaar{2025});
        // Eva is built apart because actief must be cleared before the list goes into the store.
        Leerling eva = leerling(u"E"_s, u"A1"_s, u"Eva"_s, u"Janssens"_s);
        eva.actief = false;
        a.zetLeerlingen({leerling(u"A"_s, u"A1"_s), leerling(u"B"_s, u"A1"_s, u"Bart"_s, u"Claes"_s),
                         leerling(u"C"_s, u"A1"_s, u"Carl"_s, u"Dierckx"_s),
                         leerling(u"D"_s, u"A2"_s, u"Dirk"_s, u"Maes"_s), eva});
        QList<Inschrijving> lijst;
        for (const auto& [id, vak, graad] :
             {std::tuple{u"A"_s, u"Piano"_s, 3}, std::tuple{u"B"_s, u"Viool"_s, 2},
              std::tuple{u"C"_s, u"Gitaar"_s, 4}}) {
            // The enrolment id is derived from the pupil id: for "A" it is "IA", Piano in
            // Leerjaar{3, 1}. Dirk and Eva get none.
            Inschrijving i = inschrijving(u"I"_s + id, id, 2025, vak);
            i.leerjaar = Leerjaar{graad, 1};
            i.doelgroep = u"kind"_s;
            if (id != u"C"_s) // Carl still waits for an hour
                i.lesuurIds = {u"U1"_s};
            lijst.append(i);
        }
        a.zetInschrijvingen(lijst);
        // Ann has a characteristic that runs on.
        QList<Leerling> leerlingen = a.leerlingen();
        Kenmerk kenmerk;
        kenmerk.id = u"K1"_s;
        kenmerk.naam = u"Dyslexie"_s;
        // Counted from the test's own clock, so the start lies ten days back whatever the real
        // date is.
        kenmerk.vanaf = h.o.klok.nu().addDays(-10);
        leerlingen.first().kenmerken = {kenmerk};
        // The change was made in a local list, so it reaches the store only through this second
        // call.
        a.zetLeerlingen(leerlingen);
        // The store is complete by now, so the window starts with the full data. The destination
        // goes into the state while the window is being made.
        scherm = &h.maak([keuze](HoofdSchermModel::Stand& s) { s.keuze = keuze; });
        scherm->activateWindow();
        // Handles the queued activation and layout events, so that rows have their geometry before
        // a test clicks on them.
        QCoreApplication::processEvents();
    }
    Leerlingenlijst* lijst() const { return qobject_cast<Leerlingenlijst*>(scherm->lijst()); }
    QSet<QString> selectie() const { return scherm->model().stand().geselecteerdeLeerlingen; }
    Leerlinglijstrij* rij(const QString& id) const { return lijst()->rij(id); }
    // Clicks the middle of the row's capsule. The row is used unchecked, so it must exist: a pupil
    // far out of view has to be scrolled to first.
    void klik(const QString& id, Qt::KeyboardModifiers toetsen = Qt::NoModifier) const {
        Leerlinglijstrij* r = rij(id);
        QTest::mouseClick(r, Qt::LeftButton, toetsen, r->capsule().center().toPoint());
    }
};

} // namespace

class LeerlingenlijstTest : public QObject {
    Q_OBJECT

private slots:
    // One column for the four pupil destinations: what was searched and filtered stays.
    void blijftBijWissel() {
        Lijstscherm l;
        // A QPointer turns null when its object is destroyed. If a switch rebuilt the column, the
        // comparison in the loop would fail, even if the new column got the old address.
        QPointer<Leerlingenlijst> lijst = l.lijst();
        QVERIFY(lijst);
        QCOMPARE(l.scherm->model().stand().leerlingvolgorde, (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
        // Grade 3 and the search work together: of the enrolled pupils only Ann has grade 3 (Bart
        // has 2, Carl 4), and Dirk has no enrolment.
        lijst->findChild<Kiespil*>(u"graad:3"_s)->click();
        lijst->zoekpil()->zetTekst(u"a"_s);
        QCOMPARE(lijst->model().getoondeIds(), QStringList{u"A"_s});
        for (const Z keuze :
             {Z::onvolledigeLeerlingen, Z::gearchiveerdeLeerlingen, Z::weekrooster, Z::alleLeerlingen}) {
            l.scherm->zetKeuze(keuze);
            QCoreApplication::processEvents();
            QCOMPARE(l.lijst(), lijst.data());
        }
        // After the four switches the search text is still there, but the grade filter is empty
        // and its pill unchecked. So the list is back to four pupils, whose names each contain an
        // "a".
        QCOMPARE(lijst->model().zoek(), u"a"_s);
        QVERIFY(lijst->model().graden().isEmpty());
        QVERIFY(!lijst->findChild<Kiespil*>(u"graad:3"_s)->isChecked());
        QCOMPARE(lijst->model().getoondeIds(), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
        // These rows show the fixture's special cases: Ann's characteristic has begun, Carl's
        // enrolment has no lesson hour, and Dirk's help text names the year made from
        // Schooljaar{2025}.
        QVERIFY(l.rij(u"A"_s)->inhoud().lopendKenmerk);
        QCOMPARE(l.rij(u"C"_s)->inhoud().zonderLesuur, std::optional(u"Zit nog in geen lesuur"_s));
        QCOMPARE(l.rij(u"D"_s)->hulpOp(QPoint(60, 20)), u"Niet ingeschreven voor 2025–2026"_s);
        QCoreApplication::processEvents();
        afdruk(*l.scherm, u"leerlingenlijst-alle"_s);
    }

    void ctrlAEnShiftKlik() {
        Lijstscherm l;
        // A widget has keyboard focus only while its window is active, so hasFocus() below would
        // fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(l.scherm));
        Leerlingenlijst* lijst = l.lijst();
        l.klik(u"B"_s);
        QCOMPARE(l.selectie(), QSet<QString>{u"B"_s});
        QVERIFY(lijst->rol()->hasFocus());
        // The plain click on Bart is the start of the range. Shift extends it in shown order to
        // Dirk and so takes Carl along.
        l.klik(u"D"_s, Qt::ShiftModifier);
        QCOMPARE(l.selectie(), (QSet<QString>{u"B"_s, u"C"_s, u"D"_s}));
        QVERIFY(l.rij(u"C"_s)->gekozen());
        QVERIFY(!l.rij(u"A"_s)->gekozen());
        // Up leaves the range and selects one row: Ann, just above the range's top, and not Carl,
        // who stands above the row clicked last.
        QTest::keyClick(lijst->rol(), Qt::Key_Up);
        QCOMPARE(l.selectie(), QSet<QString>{u"A"_s});

        // Ctrl+A takes only the pupils the search shows.
        lijst->zoekpil()->zetTekst(u"ar"_s); // Bart, Carl
        lijst->rol()->setFocus();
        // The selection was Ann alone. Ctrl+A replaces it instead of adding to it, so she drops
        // out.
        QTest::keyClick(lijst->rol(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(l.selectie(), (QSet<QString>{u"B"_s, u"C"_s}));
        QCoreApplication::processEvents();
        afdruk(*l.scherm, u"leerlingenlijst-selectie"_s);
    }

    void contextmenu() {
        Lijstscherm l;
        l.klik(u"A"_s);
        l.klik(u"C"_s, Qt::ControlModifier);
        // Right-clicks a row and returns the ids the menu was made for. A missing menu or a wrong
        // first title comes back as a readable text in the list, so the comparison fails with the
        // reason in its output.
        const auto menuVoor = [&](const QString& id) {
            Leerlinglijstrij* r = l.rij(id);
            QContextMenuEvent vraag(QContextMenuEvent::Mouse, r->rect().center(),
                                    r->mapToGlobal(r->rect().center()));
            // sendEvent delivers at once, so the event may live on the stack and the menu can be
            // looked up in the next line.
            QCoreApplication::sendEvent(r, &vraag);
            QMenu* menu = l.lijst()->findChild<QMenu*>(u"leerlingmenu"_s);
            const QStringList ids = menu ? menu->property("ids").toStringList() : QStringList{u"geen menu"_s};
            // The menu is the pupils' own, for that many pupils.
            const QString eerste =
                menu && !menu->actions().isEmpty() ? menu->actions().first()->text() : QString();
            // One id gives "Inschrijven voor …", two ids give "2 leerlingen inschrijven voor …".
            const QString verwacht = ids.size() == 1
                                         ? u"Inschrijven voor "_s
                                         : QString::number(ids.size()) + u" leerlingen inschrijven voor "_s;
            if (!eerste.startsWith(verwacht) || !eerste.endsWith(u"…"_s))
                return QStringList{u"menu zonder eigen titels: "_s + eerste};
            // The next call finds its menu by the same object name, so this one must be gone by
            // then.
            delete menu;
            return ids;
        };
        // A right-click on a selected row stands for the whole selection, in list order. On Bart,
        // who is not selected, it stands for him alone.
        QCOMPARE(menuVoor(u"C"_s), (QStringList{u"A"_s, u"C"_s}));
        QCOMPARE(menuVoor(u"B"_s), QStringList{u"B"_s});
        // The menu asks nothing of the selection.
        QCOMPARE(l.selectie(), (QSet<QString>{u"A"_s, u"C"_s}));
    }

    // On the timetable rows are dragged: no selection, no menu, the open hand.
    void weekrooster() {
        Lijstscherm l(Z::weekrooster);
        Leerlingenlijst* lijst = l.lijst();
        // Dirk is missing here, since he has no enrolment this year.
        QCOMPARE(lijst->model().getoondeIds(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
        Leerlinglijstrij* r = l.rij(u"A"_s);
        QCOMPARE(r->cursor().shape(), Qt::OpenHandCursor);
        l.klik(u"A"_s);
        QVERIFY(l.selectie().isEmpty());
        QContextMenuEvent vraag(QContextMenuEvent::Mouse, r->rect().center(),
                                r->mapToGlobal(r->rect().center()));
        QCoreApplication::sendEvent(r, &vraag);
        QVERIFY(!lijst->findChild<QMenu*>(u"leerlingmenu"_s));
        // The add button still exists on this destination but is hidden, so the lookup must not
        // give null.
        QVERIFY(!lijst->findChild<QWidget*>(u"toevoegen"_s)->isVisible());
        QCoreApplication::processEvents();
        afdruk(*l.scherm, u"leerlingenlijst-weekrooster"_s);
    }

    void leegEnToevoegen() {
        Lijstscherm l;
        Leerlingenlijst* lijst = l.lijst();
        QVERIFY(lijst->findChild<QWidget*>(u"toevoegen"_s)->isVisible());
        // The trailing space is deliberate: the search text is shown back untrimmed, space
        // included, between the quotes.
        lijst->zoekpil()->zetTekst(u"xyz "_s);
        auto* leeg = lijst->findChild<Placeholder*>(u"leeg"_s);
        QVERIFY(leeg);
        QCOMPARE(leeg->tekst(), u"Niets gevonden voor ‘xyz ’."_s);
        QCOMPARE(lijst->findChild<QLabel*>(u"telling"_s)->text(), u"0 leerlingen"_s);
        auto* knop = qobject_cast<QAbstractButton*>(lijst->findChild<QWidget*>(u"toevoegen"_s));
        knop->click();
        // The click is checked through the window's state, where the flag for the new-pupil sheet
        // must now be set.
        QVERIFY(l.scherm->model().stand().nieuweLeerlingBlad);
        QCoreApplication::processEvents();
        afdruk(*l.scherm, u"leerlingenlijst-leeg"_s);
    }

    // A long list makes only the rows in view (and a screen's height around them); choosing a pupil
    // further down from outside the list scrolls it into view.
    void langeLijst() {
        Lijstscherm l;
        QList<Leerling> veel;
        // The number is padded to three digits, so 7 gives "L007" and name "007", and sorting as
        // text equals sorting by number.
        for (int i = 0; i < 400; ++i)
            veel.append(leerling(u"L%1"_s.arg(i, 3, 10, QChar(u'0')), u"A1"_s, u"Leerling"_s,
                                 u"%1"_s.arg(i, 3, 10, QChar(u'0'))));
        l.h.a->zetLeerlingen(veel);
        QCoreApplication::processEvents();
        Leerlingenlijst* lijst = l.lijst();
        QCOMPARE(lijst->model().getoond().size(), 400);
        // The model shows 400 pupils, but the number of row widgets must stay well below that.
        // L350 lies too far down to have one yet.
        QVERIFY(lijst->findChildren<Leerlinglijstrij*>().size() < 80);
        QVERIFY(!l.rij(u"L350"_s));
        // No events are processed after this change, so the row must have been made and scrolled
        // to by the time it is looked up.
        l.scherm->model().wijzig([](HoofdSchermModel::Stand& s) { s.geselecteerdeLeerlingen = {u"L350"_s}; });
        Leerlinglijstrij* rij = l.rij(u"L350"_s);
        QVERIFY(rij && rij->isVisible() && rij->gekozen());
        // The row's rectangle is mapped to viewport coordinates. contains() then asks for the
        // whole row in view, not just a part.
        const QRect inBeeld(rij->mapTo(lijst->rol()->viewport(), QPoint(0, 0)), rij->size());
        QVERIFY(lijst->rol()->viewport()->rect().contains(inBeeld));
    }

    void meldingInDeKop() {
        Lijstscherm l(Z::onvolledigeLeerlingen);
        Leerlingenlijst* lijst = l.lijst();
        // Only Dirk counts as incomplete, for want of an enrolment. Carl's missing lesson hour
        // does not put him here.
        QCOMPARE(lijst->model().getoondeIds(), QStringList{u"D"_s});
        QVERIFY(l.rij(u"D"_s)->inhoud().grijs);
        QCOMPARE(l.rij(u"D"_s)->inhoud().ondertitel, u"Nog toe te wijzen: inschrijving"_s);
        // The message takes the place of the count in the header, so the two labels are not
        // visible together.
        lijst->acties().meld(u"1 leerling gearchiveerd"_s);
        auto* melding = lijst->findChild<QLabel*>(u"lijstmelding"_s);
        QVERIFY(melding->isVisible());
        QCOMPARE(melding->text(), u"1 leerling gearchiveerd"_s);
        QVERIFY(!lijst->findChild<QLabel*>(u"telling"_s)->isVisible());
        QCoreApplication::processEvents();
        afdruk(*l.scherm, u"leerlingenlijst-onvolledig"_s);
    }
};

// Row and window widgets need a QApplication, which this macro makes. The moc file is included
// below because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(LeerlingenlijstTest)
#include "LeerlingenlijstTest.moc"
