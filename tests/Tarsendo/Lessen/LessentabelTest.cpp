// The lessons table offscreen: sorting through a header click uses the table's own comparison, the
// selection survives filtering and deleting acts only on the rows in view, and the header's filters
// follow the model. With PALVARO_AFDRUKMAP set, it leaves a picture of the table sorted on "Vak".
#include "../Afdruk.h"
#include "Lessenopstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Lessen/Lessentabel.h"
#include "Tarsendo/Lessen/Lessentabelmodel.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using Kolom = Lessentabelmodel::Kolom;

namespace {

// Ann plays "Piano 10", the group hour's subject is "Piano 2", Bram plays Viool.
struct Tabelscherm : Lessenopstelling {
    // Goes before the base's members, so the table never outlives the main window model it was
    // built on.
    std::unique_ptr<Lessentabel> tabel;

    // The order counts: subjects, the group hour and the lessons are in place before the table is
    // built, so a test starts with a filled table. Showing it is needed too, as isVisible() on the
    // filter button and the mouse events depend on it.
    Tabelscherm() {
        a().wijzigInschrijvingen([](QList<Inschrijving>& l) { l[0].instrument = u"Piano 10"_s; });
        // The group lesson below finds its subject through this hour: participant groep-K stands
        // for the hour with id K.
        Lesuur koor = lesuur(u"K"_s, u"A1"_s);
        koor.vak = u"Piano 2"_s;
        a().zetLesuren({koor});
        a().zetLessen({lesOp(u"I1"_s, 2025, 9, 8), lesOp(u"I2"_s, 2025, 9, 10),
                       lesOp(u"groep-K"_s, 2025, 9, 15), lesOp(u"I1"_s, 2025, 10, 6)});
        tabel = std::make_unique<Lessentabel>(*hoofd, brusselseKalender());
        tabel->resize(1100, 500);
        tabel->show();
        QVERIFY(QTest::qWaitForWindowExposed(tabel.get()));
    }
    // Valid as long as the table lives, which owns the view.
    QTableView* beeld() const { return tabel->tabel(); }
    // The ids in the order the view shows them.
    QStringList getoond() const {
        // Reads through the model the view itself holds, so the result is what the user sees,
        // sorting and filters included.
        QStringList uit;
        for (int r = 0; r < beeld()->model()->rowCount(); ++r)
            uit.append(beeld()->model()->index(r, 0).data(Lessentabelmodel::IdRol).toString());
        return uit;
    }
    // The enum's value doubles as the column number, here and in klikKop().
    QStringList kolom(Kolom k) const {
        QStringList uit;
        for (int r = 0; r < beeld()->model()->rowCount(); ++r)
            uit.append(beeld()->model()->index(r, int(k)).data().toString());
        return uit;
    }
    void klikKop(Kolom k) const {
        QHeaderView* kop = beeld()->horizontalHeader();
        // The middle of the section in viewport coordinates: a section at 300 that is 100 wide is
        // clicked at 350. Near an edge the press could start a resize instead of a sort.
        const int x = kop->sectionViewportPosition(int(k)) + kop->sectionSize(int(k)) / 2;
        QTest::mouseClick(kop->viewport(), Qt::LeftButton, {}, QPoint(x, kop->height() / 2));
    }
    // The selection as the view has it, hidden rows not included; model().selectie() may hold
    // more. A set, because the order in which rows were selected does not matter.
    QSet<QString> gekozenInBeeld() const {
        QSet<QString> uit;
        for (const QModelIndex& i : beeld()->selectionModel()->selectedRows())
            uit.insert(i.data(Lessentabelmodel::IdRol).toString());
        return uit;
    }
};

const QString oud = u"I1_20250908"_s;
const QString bram = u"I2_20250910"_s;
const QString groep = u"groep-K_20250915"_s;
const QString nieuw = u"I1_20251006"_s;

} // namespace

class LessentabelTest : public QObject {
    Q_OBJECT

private slots:
    void opentOpDatum() {
        Tabelscherm t;
        QCOMPARE(t.getoond(), (QStringList{nieuw, groep, bram, oud}));
        // The indicator must agree with the order the table opens in, because a header click flips
        // the direction when it hits the section already marked.
        QHeaderView* kop = t.beeld()->horizontalHeader();
        QCOMPARE(kop->sortIndicatorSection(), int(Kolom::datum));
        QCOMPARE(kop->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(t.tabel->telling()->text(), u"4 lessen"_s);
    }

    // The ideal widths where they fit; narrower towards each column's minimum where they do not.
    void kolombreedtes() {
        Tabelscherm t;
        QHeaderView* kop = t.beeld()->horizontalHeader();
        t.tabel->resize(1400, 500);
        // The widths follow the resize through events, so the first check after each resize keeps
        // trying.
        QTRY_COMPARE(kop->sectionSize(int(Kolom::leerling)), 180);
        QCOMPARE(kop->sectionSize(int(Kolom::gemaild)), 60);
        t.tabel->resize(1000, 500);
        QTRY_VERIFY(kop->length() <= t.beeld()->viewport()->width());
        for (const auto& k : Lessentabelmodel::kolommen()) {
            QVERIFY(kop->sectionSize(int(k.kolom)) >= k.minimum);
            // A column with a maximum keeps its ideal width even when space is short. The others
            // give way, but the line above holds them to their minimum.
            QVERIFY(k.maximum ? kop->sectionSize(int(k.kolom)) == k.ideaal
                              : kop->sectionSize(int(k.kolom)) < k.ideaal);
        }
        // Once the teacher sizes a column, the widths are theirs.
        kop->resizeSection(int(Kolom::vak), 200);
        t.tabel->resize(1400, 500);
        // Gives a late recalculation the chance to run. A check that keeps trying would pass at
        // once here and prove nothing.
        QCoreApplication::processEvents();
        QCOMPARE(kop->sectionSize(int(Kolom::vak)), 200);
        // At 1400 the student column had its full 180 before; that it stays narrower shows that
        // the other columns are left alone too.
        QVERIFY(kop->sectionSize(int(Kolom::leerling)) < 180);
    }

    // A plain text sort would put "Piano 10" before "Piano 2"; the header goes through the model.
    void kopklikSorteertMetDeEigenVergelijking() {
        Tabelscherm t;
        // The table opened on another column, so the first click on this one starts ascending; the
        // second, below, turns it around.
        t.klikKop(Kolom::vak);
        // The column sorted on last stands first in the list, and the earlier order stays behind
        // it to break ties.
        QCOMPARE(t.tabel->model().volgorde().first(), (Lessentabelmodel::Sortering{Kolom::vak, true}));
        QCOMPARE(t.kolom(Kolom::vak), (QStringList{u"Piano 2"_s, u"Piano 10"_s, u"Piano 10"_s, u"Viool"_s}));
        // Ties keep the earlier order: newest first.
        QCOMPARE(t.getoond(), (QStringList{groep, nieuw, oud, bram}));
        t.klikKop(Kolom::vak);
        QCOMPARE(t.kolom(Kolom::vak), (QStringList{u"Viool"_s, u"Piano 10"_s, u"Piano 10"_s, u"Piano 2"_s}));
        QCOMPARE(t.beeld()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    }

    // Selected rows a search hides stay selected, are not deleted, and show selected again after.
    void verwijdertAlleenGetoondeGekozenRijen() {
        Tabelscherm t;
        t.beeld()->selectAll();
        QCOMPARE(t.tabel->model().selectie().size(), 4);
        // Hides the rows of Bram and the group. The view then has two selected rows, while the
        // model still holds all four ids.
        t.tabel->zoekpil()->zetTekst(u"Peeters"_s);
        QCOMPARE(t.getoond(), (QStringList{nieuw, oud}));
        QCOMPARE(t.tabel->telling()->text(), u"2 van 4"_s);
        QCOMPARE(t.gekozenInBeeld(), (QSet<QString>{nieuw, oud}));
        QCOMPARE(t.tabel->model().selectie().size(), 4);

        // The clicked row is part of the selection, so the menu covers the selected rows in view,
        // in row order. For more than one row the action to show a lesson is absent, hence the
        // single action.
        QMenu* menu = t.tabel->maakMenu(oud);
        QCOMPARE(menu->property("ids").toStringList(), (QStringList{nieuw, oud}));
        QCOMPARE(menu->actions().size(), 1);
        QAction* verwijder = menu->actions().constLast();
        QCOMPARE(verwijder->text(), u"2 lessen verwijderen…"_s);
        verwijder->trigger();
        delete menu;
        QCOMPARE(t.tabel->vraag()->titel(), u"2 lessen verwijderen?"_s);
        t.tabel->vraag()->bevestig();
        QCOMPARE(ids(t.a().lessen()), (QStringList{bram, groep}));
        // The deleted ids have left the selection and the hidden ones are still in it.
        QCOMPARE(t.tabel->model().selectie(), (QSet<QString>{bram, groep}));
        QVERIFY(!t.tabel->model().verwijdering());

        // Clearing must reach the search field as well as the model. The button then hides itself,
        // and the two remaining rows come back selected in the view.
        t.tabel->wisFilters()->click();
        QCOMPARE(t.tabel->zoekpil()->tekst(), QString());
        QVERIFY(!t.tabel->wisFilters()->isVisible());
        QCOMPARE(t.gekozenInBeeld(), (QSet<QString>{bram, groep}));
    }

    void filtersEnLeegtekst() {
        Tabelscherm t;
        QVERIFY(!t.tabel->wisFilters()->isVisible());
        QVERIFY(!t.tabel->leeg());
        // No row matches, so the placeholder appears. It is fetched again after every step,
        // because leeg() is null when there are rows.
        t.tabel->zoekpil()->zetTekst(u"zzz"_s);
        QVERIFY(t.tabel->wisFilters()->isVisible());
        QVERIFY(t.tabel->leeg());
        QCOMPARE(t.tabel->leeg()->tekst(), u"Niets gevonden met deze filters."_s);
        QCOMPARE(t.tabel->telling()->text(), u"0 van 4"_s);
        t.tabel->wisFilters()->click();
        QVERIFY(!t.tabel->leeg());
        QCOMPARE(t.tabel->telling()->text(), u"4 lessen"_s);
    }

    // One row: "Toon les" and a double click open it in the all-lessons area.
    void openen() {
        Tabelscherm t;
        // Nothing is selected, so the menu is about the given row alone and also offers to show
        // the lesson.
        QMenu* menu = t.tabel->maakMenu(bram);
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions().constFirst()->text(), u"Toon les"_s);
        QCOMPARE(menu->actions().constLast()->text(), u"Verwijderen…"_s);
        delete menu;
        // Looked up by id, so the test does not lean on the sort order. With newest first Bram's
        // lesson is at row 2.
        const int rij = int(t.getoond().indexOf(bram));
        // visualRect() works in viewport coordinates, so the click below goes to the viewport and
        // not to the table view.
        const QPoint plek =
            t.beeld()->visualRect(t.beeld()->model()->index(rij, int(Kolom::leerling))).center();
        QTest::mouseDClick(t.beeld()->viewport(), Qt::LeftButton, {}, plek);
        QCOMPARE(t.hoofd->stand().keuze, std::optional(Zijbalkkeuze::alleLessen));
    }

    void afdrukken() {
        if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            QSKIP("Only pictures");
        Lessenopstelling o(Zijbalkkeuze::lessentabel);
        Administratie& a = o.a();
        zetVoorbeeld(a);
        QList<Les> lessen;
        const QStringList inhoud{u"Toonladders in G en D, legato"_s, u"Sonatine van Clementi, eerste deel"_s,
                                 u"Blad lezen en ritme"_s, u"Etude nr. 3, langzaam met metronoom"_s};
        int n = 0;
        for (const Inschrijving& i : Voorbeeld::inschrijvingen()) {
            for (int week = 0; week < 3; ++week, ++n) {
                // The day is at most 1 + 14 + 4 = 19. The remainder of 4 keeps the index inside
                // the four texts.
                Les l = Lessenopstelling::lesOp(i.id, 2026, 10, 1 + 7 * week + n % 5, 14, inhoud[n % 4]);
                // With three lessons per enrolment n % 3 equals week, so the first lesson of each
                // enrolment gets an assignment.
                l.opdrachten = n % 3 == 0 ? u"Elke dag tien minuten"_s : QString();
                // Four does not divide evenly into three weeks, so the mailed lesson moves: n = 1
                // is a second week, 5 a third and 9 a first.
                if (n % 4 == 1) {
                    Les::Verstuurd mail;
                    mail.id = u"m"_s + QString::number(n);
                    mail.op = l.datum;
                    l.mails = {mail};
                }
                if (n % 7 == 3)
                    l.afgelast = Les::Afgelasting::metEigenWoorden(u"Leerling ziek"_s);
                lessen.append(l);
            }
        }
        a.zetLessen(lessen);
        Lessentabel tabel(*o.hoofd, brusselseKalender());
        tabel.resize(1100, 700);
        tabel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabel));
        // Sort first, then select: row 2 is meant as the third row of the sorted table.
        tabel.tabel()->sortByColumn(int(Kolom::vak), Qt::AscendingOrder);
        tabel.tabel()->selectRow(2);
        // Handles the waiting layout and paint events before the picture is taken.
        QCoreApplication::processEvents();
        afdruk(tabel, u"lessentabel-vak"_s);
    }
};

QTEST_MAIN(LessentabelTest)
#include "LessentabelTest.moc"
