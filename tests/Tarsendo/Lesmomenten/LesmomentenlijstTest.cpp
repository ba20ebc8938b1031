/*
 * Drives the list of lesson moments inside a real main window and checks what clicks, keys, menus
 * and buttons do to the selection and the stored hours. Input goes in through the row widgets or
 * the list's scroll area; the outcome is read back from the window's model, the rows and the
 * store, so that these cannot drift apart unnoticed. After a change to the store the tests let
 * pending events run before they look widgets up again, and they poll with the QTRY macros where
 * last year's timetable has to be read first. Some tests also write pictures through afdruk.
 */
#include "../Afdruk.h"
#include "../Hoofdschermopstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Lesmomenten/Lesmomentenlijst.h"
#include "Tarsendo/Lesmomenten/LesmomentenlijstModel.h"
#include "Tarsendo/Lesmomenten/Lesmomentfiche.h"
#include "Tarsendo/Lesmomenten/Lesmomentrij.h"
#include "Tarsendo/Lesmomenten/NieuwLesmoment.h"
#include "Tarsendo/Onderdelen/Bladknop.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The main window on the lesson moments: three Monday hours of A1 without a branch.
struct Lijstscherm {
    Hoofdschermopstelling h;
    HoofdScherm* scherm = nullptr;

    Lijstscherm() {
        // Year and hours are in the store before the window is made. The begins are 10:00, 11:40
        // and 13:20, so the list order is U1, U2, U3, which the Shift range in klikken relies on.
        Administratie& a = *h.a;
        a.zetSchooljaar(Schooljaar{2025});
        a.zetLesuren({lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::maandag, 600),
                      lesuur(u"U2"_s, u"A1"_s, 2025, Weekdag::maandag, 700),
                      lesuur(u"U3"_s, u"A1"_s, 2025, Weekdag::maandag, 800)});
        scherm = &h.maak([](HoofdSchermModel::Stand& s) { s.keuze = Zijbalkkeuze::lesmomenten; });
        QCoreApplication::processEvents();
    }
    // Gives null when the window shows another kind of list. klikken checks for that first; the
    // helpers below dereference the result directly.
    Lesmomentenlijst* lijst() const { return qobject_cast<Lesmomentenlijst*>(scherm->lijst()); }
    QSet<QString> selectie() const { return scherm->model().stand().geselecteerdeLesuren; }
    // Sends a real press and release to the middle of the row, so the id must be in the list: a
    // missing row would be dereferenced here.
    void klik(const QString& id, Qt::KeyboardModifiers toetsen = Qt::NoModifier) const {
        QWidget* r = lijst()->rij(id);
        QTest::mouseClick(r, Qt::LeftButton, toetsen, r->rect().center());
        QCoreApplication::processEvents();
    }
    // Reads the mark on the row widget, where selectie() reads the model. Comparing both shows
    // that a change of selection also reaches the screen.
    bool gekozen(const QString& id) const { return lijst()->rij(id)->findChild<Lesmomentrij*>()->gekozen(); }
};

QStringList titels(QMenu* menu) {
    QStringList uit;
    for (const QAction* actie : menu->actions())
        uit.append(actie->text());
    return uit;
}

} // namespace

class LesmomentenlijstTest : public QObject {
    Q_OBJECT

private slots:
    void klikken() {
        Lijstscherm l;
        QVERIFY(l.lijst());
        QCOMPARE(l.lijst()->findChild<QLabel*>(u"telling"_s)->text(), u"3 lesmomenten"_s);
        l.klik(u"U1"_s);
        QCOMPARE(l.selectie(), QSet<QString>{u"U1"_s});
        QVERIFY(l.gekozen(u"U1"_s));
        // Shift extends from U1, clicked just before, to U3 and so picks up U2 in between; Control
        // then takes U2 out and leaves the other two.
        l.klik(u"U3"_s, Qt::ShiftModifier);
        QCOMPARE(l.selectie(), (QSet<QString>{u"U1"_s, u"U2"_s, u"U3"_s}));
        l.klik(u"U2"_s, Qt::ControlModifier);
        QCOMPARE(l.selectie(), (QSet<QString>{u"U1"_s, u"U3"_s}));
        QVERIFY(!l.gekozen(u"U2"_s));
        // An arrow key replaces a multiple selection by one row: from U1 and U3 to U1 alone, the
        // row above U2, which was clicked last.
        QTest::keyClick(l.lijst()->rol(), Qt::Key_Up);
        QCOMPARE(l.selectie(), QSet<QString>{u"U1"_s});
    }

    void contextmenu() {
        Lijstscherm l;
        l.klik(u"U1"_s);
        l.klik(u"U2"_s, Qt::ControlModifier);
        // Opened on a selected row, the menu acts on the whole selection; opened on U3, outside
        // it, it concerns that row alone and offers no joint edit.
        QMenu* gekozen = l.lijst()->maakMenu(u"U2"_s);
        QCOMPARE(titels(gekozen), (QStringList{u"Bewerk 2 lesmomenten…"_s, u"Verwijder 2 lesmomenten…"_s}));
        QMenu* ander = l.lijst()->maakMenu(u"U3"_s);
        QCOMPARE(titels(ander), QStringList{u"Verwijderen…"_s});
        // Confirming the deletion of the selected hours takes them out of the selection too.
        gekozen->actions().last()->trigger();
        // Triggering the action merely puts the question; the hours go once it is confirmed.
        QCOMPARE(l.lijst()->vraag()->titel(), u"2 lesmomenten verwijderen?"_s);
        l.lijst()->vraag()->bevestig();
        QCoreApplication::processEvents();
        QCOMPARE(l.selectie(), QSet<QString>());
        QCOMPARE(ids(l.h.a->lesuren()), QStringList{u"U3"_s});
        QVERIFY(l.lijst()->rij(u"U3"_s));
        delete gekozen;
        delete ander;
    }

    void zonderAcademie() {
        Lijstscherm l;
        QVERIFY(l.lijst()->findChild<QPushButton*>(u"toevoegen"_s)->isEnabled());
        // Without academies the window starts over; the list alone still keeps its button off.
        l.h.a->zetAcademies({});
        // Built straight on the window's model. Declared after l, it is destroyed first, so the
        // model outlives it.
        Lesmomentenlijst lijst(l.scherm->model());
        QVERIFY(!lijst.findChild<QPushButton*>(u"toevoegen"_s)->isEnabled());
    }

    // A year without weekly hours shows the card that points to the timetable; the arrows do nothing.
    void zonderUren() {
        Lijstscherm l;
        l.h.a->zetLesuren({});
        QCoreApplication::processEvents();
        Lesmomentenlijst* lijst = l.lijst();
        QCOMPARE(lijst->findChild<QLabel*>(u"telling"_s)->text(), u"0 lesmomenten"_s);
        // The card takes the place of the ordinary empty message; the two do not appear together.
        QVERIFY(lijst->findChild<QWidget*>(u"roosterkaart"_s));
        QVERIFY(!lijst->findChild<QWidget*>(u"leeg"_s));
        QTest::keyClick(lijst->rol(), Qt::Key_Down);
        QCOMPARE(l.selectie(), QSet<QString>());
        // Looked up by object name as a plain widget, then cast, because the test needs no more
        // than text and click from it.
        auto* naar = qobject_cast<QAbstractButton*>(lijst->findChild<QWidget*>(u"naarWeekrooster"_s));
        // Once last year is checked: nothing to take over there.
        QTRY_VERIFY(naar->isVisibleTo(lijst));
        QVERIFY(!lijst->findChild<QWidget*>(u"overnemen"_s)->isVisibleTo(lijst));
        afdruk(*l.scherm, u"lesmomentenlijst-leeg"_s);
        naar->click();
        // The choice in the model is an optional, so the expected value is wrapped to compare like
        // with like.
        QTRY_COMPARE(l.scherm->model().stand().keuze, std::optional(Zijbalkkeuze::weekrooster));
    }

    // With last year's timetable in the repository the card offers it; taking it over fills the list.
    void vorigRoosterOvernemen() {
        Hoofdschermopstelling h;
        // These hours of 2024 go into the repository, not into the store, which is set to 2025.
        // The list therefore starts empty and the card can offer them.
        h.o.g->lesuren = {lesuur(u"V1"_s, u"A1"_s, 2024, Weekdag::maandag, 600),
                          lesuur(u"V2"_s, u"A1"_s, 2024, Weekdag::dinsdag, 700)};
        h.a->zetSchooljaar(Schooljaar{2025});
        HoofdScherm& scherm = h.maak([](HoofdSchermModel::Stand& s) { s.keuze = Zijbalkkeuze::lesmomenten; });
        QCoreApplication::processEvents();
        auto* lijst = qobject_cast<Lesmomentenlijst*>(scherm.lijst());
        auto* overnemen = qobject_cast<QAbstractButton*>(lijst->findChild<QWidget*>(u"overnemen"_s));
        QTRY_VERIFY(overnemen->isVisibleTo(lijst));
        QCOMPARE(overnemen->text(), u"Rooster 2024–2025 overnemen"_s);
        afdruk(*lijst, u"lesmomentenlijst-overnemen"_s);
        // Last year cannot be read now: the card says so and stays.
        h.o.g->lezenFaaltVoor = {Schooljaar{2024}};
        overnemen->click();
        auto* fout = lijst->findChild<QLabel*>(u"fout"_s);
        QTRY_VERIFY(fout->isVisibleTo(lijst));
        QVERIFY(fout->text().startsWith(u"Het lesrooster van 2024–2025 kon niet gelezen worden."_s));
        // The button has to stay usable after a failed read, because the same click is repeated
        // below once reading works again.
        QVERIFY(overnemen->isEnabled());
        QCoreApplication::processEvents();
        afdruk(*lijst, u"lesmomentenlijst-overnemen-fout"_s);
        h.o.g->lezenFaaltVoor.clear();
        overnemen->click();
        QTRY_COMPARE(lijst->model().volgorde().size(), 2);
        QVERIFY(!lijst->findChild<QWidget*>(u"roosterkaart"_s));
    }

    // The list's own sheet has no way to the academy settings; the new hour becomes the selection.
    void nieuwLesmomentVanuitDeLijst() {
        Lijstscherm l;
        l.h.a->zetAcademies(Voorbeeld::academies());
        QCoreApplication::processEvents();
        auto* knop = l.lijst()->findChild<QPushButton*>(u"toevoegen"_s);
        QVERIFY(knop && knop->isEnabled());
        knop->click();
        auto* blad = l.lijst()->findChild<NieuwLesmoment*>();
        QVERIFY(blad);
        // Both forms are accepted: no such button at all, or one that is hidden within the sheet.
        QVERIFY(!blad->naarAcademiesknop() || !blad->naarAcademiesknop()->isVisibleTo(blad));
        // The window's own state for a new lesson moment stays unset, since this sheet belongs to
        // the list.
        QVERIFY(!l.scherm->model().stand().nieuwLesmoment);
        // 21 * 60 = 1260 minutes, so 21:00, well clear of the fixture's hours, of which the last
        // begins at 13:20.
        blad->model().zetBegintijd(NieuwLesmomentModel::datumVanMinuut(21 * 60, belgischeKalender()));
        QTest::mouseClick(blad->maakknop(), Qt::LeftButton);
        QCoreApplication::processEvents();
        // The size is checked first because the next line dereferences the first element, which an
        // empty set does not have.
        QCOMPARE(l.selectie().size(), 1);
        QVERIFY(l.h.a->lesuurMetId(*l.selectie().cbegin()));
    }

    // A picture with the sample data and one moment selected, to look at.
    void voorbeeld() {
        Lijstscherm l;
        Administratie& a = *l.h.a;
        a.zetAcademies(Voorbeeld::academies());
        a.zetLeerlingen(Voorbeeld::leerlingen());
        a.zetInschrijvingen(Voorbeeld::inschrijvingen());
        QList<Lesuur> uren = Voorbeeld::lesuren();
        // A copy of the first sample hour becomes a group hour: it needs its own id, and begins at
        // 1140 minutes, which is 19:00, without a room.
        Lesuur groep = uren.first();
        groep.id = u"groep"_s;
        groep.beginMinuut = 1140;
        groep.lokaal.reset();
        groep.vak = u"Samenspel"_s;
        uren.append(groep);
        a.zetLesuren(uren);
        a.zetSchooljaar(Schooljaar{2026});
        QCoreApplication::processEvents();
        const QStringList volgorde = l.lijst()->model().volgorde();
        // Guards the indexes 0 and 2 used below: a failed comparison leaves the test at once.
        QCOMPARE(volgorde.size(), 4);
        l.klik(volgorde[2]);
        QCOMPARE(l.selectie(), QSet<QString>{volgorde[2]});
        afdruk(*l.lijst(), u"lesmomentenlijst"_s);
        afdruk(*l.scherm, u"lesmomentenlijst-venster"_s);
        // The sheet of the first hour, as the window shows it beside the list.
        Lesmomentfiche fiche(a, volgorde[0], &l.h.o.voorkeuren);
        fiche.resize(760, 760);
        fiche.show();
        // Runs the event loop for a moment so that the freshly shown sheet is laid out and painted
        // before its picture is taken.
        QTest::qWait(20);
        afdruk(fiche, u"lesmomentfiche"_s);
    }
};

// Creates a QApplication, which widgets need. The moc include after it is required because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(LesmomentenlijstTest)
#include "LesmomentenlijstTest.moc"
