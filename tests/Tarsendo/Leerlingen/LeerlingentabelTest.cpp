// The pupils table in the main window, offscreen: the column menu and the kept layout, sorting by a
// header click, Ctrl+A and the window's selection count, the record on a double click, Return and
// the toolbar's edit request, and the context menu. With PALVARO_AFDRUKMAP set, it leaves pictures of
// the table, its selection bar, the bulk sheet and the lesson-moments popup there.
#include "../Afdruk.h"
#include "../Hoofdschermopstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Leerlingen/Aanvinkregel.h"
#include "Tarsendo/Leerlingen/Bulkbewerking.h"
#include "Tarsendo/Leerlingen/Leerlingentabel.h"
#include "Tarsendo/Leerlingen/LeerlingentabelModel.h"
#include "Tarsendo/Leerlingen/Leerlingentabelfilters.h"
#include "Tarsendo/Leerlingen/Leerlingentabelrijen.h"
#include "Tarsendo/Leerlingen/Leerlingentabelselectie.h"
#include "Tarsendo/Leerlingen/Lesmomentencel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Filterpil.h"
#include "Tarsendo/Onderdelen/Placeholder.h"

#include <QCheckBox>
#include <QEnterEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using Z = Zijbalkkeuze;
using Kolom = LeerlingentabelModel::Kolom;

namespace {

// The main window on the pupils table: Ann (Piano, 3.1), Bart (Viool, 2.1) and Carl (Gitaar,
// 4.1) at A1, Dirk not enrolled at A2, Eva archived. Ann and Bart have an hour.
struct Tabelscherm {
    Hoofdschermopstelling h;
    HoofdScherm* scherm = nullptr;

    Tabelscherm() {
        Administratie& a = *h.a;
        a.zetSchooljaar(Schooljaar{2025});
        Leerling eva = leerling(u"E"_s, u"A1"_s, u"Eva"_s, u"Janssens"_s);
        eva.actief = false;
        a.zetLeerlingen({leerling(u"A"_s, u"A1"_s), leerling(u"B"_s, u"A1"_s, u"Bart"_s, u"Claes"_s),
                         leerling(u"C"_s, u"A1"_s, u"Carl"_s, u"Dierckx"_s),
                         leerling(u"D"_s, u"A2"_s, u"Dirk"_s, u"Maes"_s), eva});
        a.zetLesuren({lesuur(u"U1"_s, u"A1"_s), lesuur(u"U2"_s, u"A1"_s, 2025, Weekdag::donderdag, 960)});
        QList<Inschrijving> lijst;
        for (const auto& [id, vak, graad] :
             {std::tuple{u"A"_s, u"Piano"_s, 3}, std::tuple{u"B"_s, u"Viool"_s, 2},
              std::tuple{u"C"_s, u"Gitaar"_s, 4}}) {
            Inschrijving i = inschrijving(u"I"_s + id, id, 2025, vak);
            i.leerjaar = Leerjaar{graad, 1};
            i.doelgroep = u"kind"_s;
            if (id != u"C"_s)
                i.lesuurIds = {u"U1"_s, u"U2"_s};
            lijst.append(i);
        }
        a.zetInschrijvingen(lijst);
        scherm = &h.maak([](HoofdSchermModel::Stand& s) { s.keuze = Z::leerlingentabel; });
        scherm->activateWindow();
        QCoreApplication::processEvents();
    }
    HoofdSchermModel& hoofd() const { return scherm->model(); }
    Leerlingentabel* tabel() const { return qobject_cast<Leerlingentabel*>(scherm->breed()); }
    QTableView* beeld() const { return tabel()->tabel(); }
    QStringList ids() const { return tabel()->model().zichtbareIds(); }
    QPoint midden(const QString& id, Kolom kolom = Kolom::naam) const {
        const int rij = tabel()->rijen().rijVan(id);
        return beeld()->visualRect(tabel()->rijen().index(rij, Leerlingentabelrijen::nummer(kolom))).center();
    }
    QStringList menuteksten(const QString& id) const {
        QMenu* menu = tabel()->maakMenu(id);
        QStringList uit;
        for (QAction* actie : menu->actions())
            if (!actie->isSeparator())
                uit.append(actie->text());
        delete menu;
        return uit;
    }
};

} // namespace

class LeerlingentabelTest : public QObject {
    Q_OBJECT

private slots:
    void staatInHetVenster() {
        Tabelscherm t;
        QVERIFY(t.tabel());
        QCOMPARE(t.ids(), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
        QCOMPARE(t.beeld()->model()->rowCount(), 4);
        QCOMPARE(t.tabel()->filters()->telling()->text(), u"4 leerlingen"_s);
        // Dirk is not enrolled: the hint about grey names shows.
        QVERIFY(t.tabel()->filters()->hint()->isVisible());
        QVERIFY(!t.tabel()->selectiebalk()->isVisible());
        QHeaderView* kop = t.beeld()->horizontalHeader();
        QCOMPARE(kop->sectionSize(Leerlingentabelrijen::nummer(Kolom::naam)), 190);
        QCOMPARE(kop->sectionSize(Leerlingentabelrijen::nummer(Kolom::leerjaar)), 72);
        // A column is never narrower than its minimum.
        kop->resizeSection(Leerlingentabelrijen::nummer(Kolom::vak), 20);
        QCOMPARE(kop->sectionSize(Leerlingentabelrijen::nummer(Kolom::vak)), 90);

        t.tabel()->model().zetZoek(u"xyz"_s);
        auto* leeg = t.beeld()->viewport()->findChild<Placeholder*>(u"leeg"_s);
        QVERIFY(leeg);
        QCOMPARE(leeg->tekst(), u"Niets gevonden met deze filters."_s);
        QCOMPARE(t.tabel()->filters()->telling()->text(), u"0 van 4"_s);
    }

    // The same pupils in the same rows: a change in the store shows in the cells and in the filters'
    // choices, the selection stays, and a key in the search that keeps the rows leaves the view be.
    // Rows that a search hides and shows again leave the view without a reset; the selection stays.
    void volgtDeStoreBijDezelfdeRijen() {
        Tabelscherm t;
        Administratie& a = *t.h.a;
        Leerlingentabelrijen& rijen = t.tabel()->rijen();
        t.tabel()->model().zetSelectie({u"B"_s});
        Inschrijving bart = *a.inschrijvingMetId(u"IB"_s);
        bart.instrument = u"Cello"_s;
        const Leerjaar specialisatie{5, 1};
        const QString vijfEen = specialisatie.tekst();
        bart.leerjaar = specialisatie;
        QList<Inschrijving> lijst = a.inschrijvingen();
        std::replace_if(
            lijst.begin(), lijst.end(), [](const Inschrijving& i) { return i.id == u"IB"_s; }, bart);
        a.zetInschrijvingen(lijst);
        QCOMPARE(t.ids(), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
        const int b = rijen.rijVan(u"B"_s);
        QCOMPARE(rijen.index(b, Leerlingentabelrijen::nummer(Kolom::vak)).data().toString(), u"Cello"_s);
        QCOMPARE(rijen.index(b, Leerlingentabelrijen::nummer(Kolom::leerjaar)).data().toString(), vijfEen);
        QCOMPARE(t.tabel()->filters()->vakpil()->keuzes(),
                 LeerlingentabelModel::filterkeuzes({u"Cello"_s, u"Gitaar"_s, u"Piano"_s}));
        QVERIFY(t.tabel()->filters()->leerjaarpil()->keuzes().contains(Keuze{vijfEen, vijfEen}));
        QCOMPARE(t.beeld()->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(t.beeld()->selectionModel()->selectedRows().constFirst().row(), b);

        // An academy's colour is drawn from the store, not from the rows: every row is drawn again.
        QSignalSpy herbegonnen(&rijen, &QAbstractItemModel::modelReset);
        QSignalSpy getekend(&rijen, &QAbstractItemModel::dataChanged);
        Academie noord = *a.academieMetId(u"A1"_s);
        noord.kleur = u"#FF0000"_s;
        a.zetAcademies({noord, *a.academieMetId(u"A2"_s)});
        QVERIFY(!herbegonnen.isEmpty() ||
                (!getekend.isEmpty() && getekend.constFirst().at(0).toModelIndex().row() == 0 &&
                 getekend.constLast().at(1).toModelIndex().row() == rijen.rowCount() - 1));

        herbegonnen.clear();
        getekend.clear();
        t.tabel()->model().zetZoek(u"e"_s); // every name holds an "e"
        QCOMPARE(t.ids(), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
        QCOMPARE(herbegonnen.size(), 0);
        QVERIFY(getekend.isEmpty());
        QCOMPARE(t.tabel()->filters()->telling()->text(), u"4 leerlingen"_s);
        QCOMPARE(t.beeld()->selectionModel()->selectedRows().size(), 1);
        // Rows that go and come: the view's rows are the table's, and a hidden pupil stays selected.
        const auto zelfdeRijen = [&] {
            QStringList inBeeld;
            for (int r = 0; r < t.beeld()->model()->rowCount(); ++r)
                inBeeld.append(rijen.id(t.beeld()->model()->index(r, 0)));
            return inBeeld == t.ids();
        };
        t.tabel()->model().zetZoek(u"ar"_s); // Bart and Carl
        QVERIFY(zelfdeRijen());
        QCOMPARE(t.ids(), (QStringList{u"B"_s, u"C"_s}));
        QCOMPARE(t.beeld()->selectionModel()->selectedRows().constFirst().row(), rijen.rijVan(u"B"_s));
        t.tabel()->model().zetZoek(u"Carl"_s);
        QVERIFY(zelfdeRijen());
        QCOMPARE(t.tabel()->model().selectie(), QSet<QString>{u"B"_s});
        QVERIFY(t.beeld()->selectionModel()->selectedRows().isEmpty());
        // The current row is the first selected one after every change, none without.
        QVERIFY(!t.beeld()->currentIndex().isValid());
        t.tabel()->model().zetZoek({});
        QVERIFY(zelfdeRijen());
        QCOMPARE(t.beeld()->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(t.beeld()->selectionModel()->selectedRows().constFirst().row(), rijen.rijVan(u"B"_s));
        QCOMPARE(t.beeld()->currentIndex().row(), rijen.rijVan(u"B"_s));
        t.tabel()->model().klikKop(Kolom::vak); // another order
        QVERIFY(zelfdeRijen());
        QCOMPARE(t.beeld()->selectionModel()->selectedRows().constFirst().row(), rijen.rijVan(u"B"_s));
        QCOMPARE(herbegonnen.size(), 1);
    }

    // Hiding "Academie" in the column menu is kept; a new table over the same preferences shows it
    // hidden still. A broken stored text gives the default, and is overwritten at the next change.
    void kolommenBlijven() {
        Tabelscherm t;
        Geheugenvoorkeuren voorkeuren;
        const int academie = Leerlingentabelrijen::nummer(Kolom::academie);
        {
            Leerlingentabel tabel(t.hoofd(), &voorkeuren);
            QStringList titels;
            for (QAction* actie : tabel.kolommenmenu()->actions())
                titels.append(actie->text());
            QCOMPARE(titels, (QStringList{u"Leerjaar"_s, u"Vak"_s, u"Doelgroep"_s, u"Richting"_s, u"Optie"_s,
                                          u"Vereniging"_s, u"Lesmomenten"_s, u"Academie"_s}));
            QAction* actie = tabel.kolommenmenu()->findChild<QAction*>(u"academie"_s);
            QVERIFY(actie && actie->isChecked());
            actie->trigger();
            QVERIFY(tabel.tabel()->horizontalHeader()->isSectionHidden(academie));
            // Moving a column is kept as well.
            tabel.tabel()->horizontalHeader()->moveSection(Leerlingentabelrijen::nummer(Kolom::vak), 0);
        }
        QVERIFY(voorkeuren.tekst(Leerlingentabel::indelingsleutel));
        {
            Leerlingentabel tabel(t.hoofd(), &voorkeuren);
            QHeaderView* kop = tabel.tabel()->horizontalHeader();
            QVERIFY(kop->isSectionHidden(academie));
            QCOMPARE(kop->logicalIndex(0), Leerlingentabelrijen::nummer(Kolom::vak));
            QVERIFY(!tabel.kolommenmenu()->findChild<QAction*>(u"academie"_s)->isChecked());
        }
        voorkeuren.zet(Leerlingentabel::indelingsleutel, u"{kapot"_s);
        Leerlingentabel tabel(t.hoofd(), &voorkeuren);
        QVERIFY(!tabel.tabel()->horizontalHeader()->isSectionHidden(academie));
        QCOMPARE(tabel.tabel()->horizontalHeader()->logicalIndex(0), 0);
        QCOMPARE(voorkeuren.tekst(Leerlingentabel::indelingsleutel), std::optional(u"{kapot"_s));
        tabel.kolommenmenu()->findChild<QAction*>(u"optie"_s)->trigger();
        const std::optional<Kolomindeling> nu =
            Kolomindeling::lees(voorkeuren.tekst(Leerlingentabel::indelingsleutel).value_or(QString()));
        QVERIFY(nu);
        QVERIFY(!nu->zichtbaar(u"optie"_s));
        QVERIFY(nu->zichtbaar(u"academie"_s));
    }

    void kopklikSorteert() {
        Tabelscherm t;
        QHeaderView* kop = t.beeld()->horizontalHeader();
        const int vak = Leerlingentabelrijen::nummer(Kolom::vak);
        const QPoint plek(kop->sectionViewportPosition(vak) + kop->sectionSize(vak) / 2, kop->height() / 2);
        QTest::mouseClick(kop->viewport(), Qt::LeftButton, {}, plek);
        // Dirk has no subject: first.
        QCOMPARE(t.ids(), (QStringList{u"D"_s, u"C"_s, u"A"_s, u"B"_s}));
        QCOMPARE(t.tabel()->rijen().rij(1).id, u"C"_s);
        QCOMPARE(kop->sortIndicatorSection(), vak);
        QCOMPARE(kop->sortIndicatorOrder(), Qt::AscendingOrder);
        QTest::mouseClick(kop->viewport(), Qt::LeftButton, {}, plek);
        QCOMPARE(t.ids(), (QStringList{u"B"_s, u"A"_s, u"C"_s, u"D"_s}));
        QCOMPARE(kop->sortIndicatorOrder(), Qt::DescendingOrder);
    }

    // Ctrl+A takes the visible rows; the window hears the count, and ids hidden by a search stay.
    void allesSelecteren() {
        Tabelscherm t;
        t.tabel()->model().zetSelectie({u"D"_s});
        t.tabel()->model().zetAcademieFilter(u"A1"_s); // Ann, Bart, Carl; Dirk hidden
        t.beeld()->setFocus();
        QTest::keyClick(t.beeld(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(t.tabel()->model().selectie(), (QSet<QString>{u"A"_s, u"B"_s, u"C"_s}));
        QCOMPARE(t.beeld()->selectionModel()->selectedRows().size(), 3);
        QCOMPARE(t.hoofd().stand().tabelselectie, 3);
        QVERIFY(t.tabel()->selectiebalk()->isVisible());
        QCOMPARE(t.tabel()->selectiebalk()->aantal()->text(), u"3 geselecteerd"_s);

        // A click with Ctrl on a row leaves it out; the hidden ones are not touched.
        t.tabel()->model().zetSelectie({u"A"_s, u"B"_s, u"D"_s});
        QTest::mouseClick(t.beeld()->viewport(), Qt::LeftButton, Qt::ControlModifier, t.midden(u"B"_s));
        QCOMPARE(t.tabel()->model().selectie(), (QSet<QString>{u"A"_s, u"D"_s}));
        QCOMPARE(t.hoofd().stand().tabelselectie, 2);
        t.tabel()->model().nietsSelecteren();
        QCOMPARE(t.hoofd().stand().tabelselectie, 0);
        QVERIFY(!t.tabel()->selectiebalk()->isVisible());

        // A table shown anew starts without a selection, and the window's count follows.
        t.tabel()->model().allesSelecteren();
        QCOMPARE(t.hoofd().stand().tabelselectie, 3);
        t.hoofd().zetKeuze(Z::alleLeerlingen);
        t.hoofd().zetKeuze(Z::leerlingentabel);
        QVERIFY(t.tabel());
        QVERIFY(t.tabel()->model().selectie().isEmpty());
        QTRY_COMPARE(t.hoofd().stand().tabelselectie, 0);
    }

    void dubbelklikOpentFiche() {
        Tabelscherm t;
        // As the system sends it: a click, then the double click.
        QTest::mouseClick(t.beeld()->viewport(), Qt::LeftButton, {}, t.midden(u"B"_s, Kolom::vak));
        QTest::mouseDClick(t.beeld()->viewport(), Qt::LeftButton, {}, t.midden(u"B"_s, Kolom::vak));
        QCOMPARE(t.hoofd().stand().keuze, std::optional(Z::alleLeerlingen));
        QTRY_COMPARE(t.hoofd().stand().geselecteerdeLeerlingen, QSet<QString>{u"B"_s});
    }

    void returnEnMenu() {
        Tabelscherm t;
        t.tabel()->model().zetSelectie({u"A"_s, u"B"_s, u"C"_s});
        t.beeld()->setFocus();
        QTest::keyClick(t.beeld(), Qt::Key_Return);
        QCOMPARE(t.hoofd().stand().keuze, std::optional(Z::leerlingentabel));
        // On a row outside the selection: that row only; on a row of it: the whole selection.
        QCOMPARE(t.menuteksten(u"D"_s).mid(0, 2), (QStringList{u"Toon fiche"_s, u"Bewerk deze leerling…"_s}));
        QCOMPARE(t.menuteksten(u"B"_s).first(), u"Bewerk 3 leerlingen…"_s);
        QVERIFY(!t.menuteksten(u"B"_s).contains(u"Toon fiche"_s));

        t.tabel()->model().zetSelectie({u"C"_s});
        QTest::keyClick(t.beeld(), Qt::Key_Return);
        QCOMPARE(t.hoofd().stand().keuze, std::optional(Z::alleLeerlingen));
    }

    // The toolbar's request: dropped without a selection, the sheet for the selection otherwise;
    // either way the window's flag goes back.
    void bewerken() {
        Tabelscherm t;
        t.hoofd().wijzig([](HoofdSchermModel::Stand& s) { s.tabelBewerken = true; });
        QVERIFY(!t.hoofd().stand().tabelBewerken);
        QVERIFY(!t.tabel()->bulkblad());
        QVERIFY(!t.tabel()->model().bulkBewerken());

        t.tabel()->model().zetSelectie({u"A"_s, u"B"_s});
        t.hoofd().wijzig([](HoofdSchermModel::Stand& s) { s.tabelBewerken = true; });
        QVERIFY(!t.hoofd().stand().tabelBewerken);
        QPointer<Bulkbewerking> blad = t.tabel()->bulkblad();
        QVERIFY(blad);
        QCOMPARE(QSet<QString>(blad->model().leerlingIds().cbegin(), blad->model().leerlingIds().cend()),
                 (QSet<QString>{u"A"_s, u"B"_s}));
        blad->reject();
        QTRY_VERIFY(!blad);
        QVERIFY(!t.tabel()->model().bulkBewerken());
        QVERIFY(!t.tabel()->filters()->melding()->isVisible());

        // Applied: the sheet's count becomes the notice. Ann and Bart share no subject, so "Vak"
        // ticked on "—" empties both.
        t.tabel()->model().zetSelectie({u"A"_s, u"B"_s});
        t.hoofd().wijzig([](HoofdSchermModel::Stand& s) { s.tabelBewerken = true; });
        blad = t.tabel()->bulkblad();
        QVERIFY(blad);
        blad->regel(Bulkbewerking::Veld::instrument)->vink()->click();
        blad->toepasknop()->click();
        QTRY_VERIFY(!blad);
        QVERIFY(t.tabel()->filters()->melding()->isVisible());
        QCOMPARE(t.tabel()->filters()->melding()->text(), u"2 leerlingen bijgewerkt"_s);
        QCOMPARE(t.h.a->inschrijvingMetId(u"IA"_s)->instrument, QString());
    }

    void lesmomentenpopup() {
        Tabelscherm t;
        Leerlingentabel* tabel = t.tabel();
        const QPoint plek = t.midden(u"A"_s, Kolom::lesmomenten);
        QTest::mouseMove(t.beeld()->viewport(), plek);
        QMouseEvent beweging(QEvent::MouseMove, plek, t.beeld()->viewport()->mapToGlobal(plek), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(t.beeld()->viewport(), &beweging);
        Lesmomentencel* cel = tabel->zweefcel();
        QVERIFY(cel->isVisible());
        QCOMPARE(cel->rij().id, u"A"_s);
        QEnterEvent binnen(QPointF(2, 2), cel->mapToGlobal(QPointF(2, 2)), cel->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(cel, &binnen);
        QVERIFY(cel->toont());
        QCOMPARE(cel->popup()->findChildren<QLabel*>().size(), 6);
        QCoreApplication::processEvents();
        afdruk(*cel->popup(), u"leerlingentabel-popup"_s);
        // Carl has no hours: nothing over his cell.
        const QPoint carl = t.midden(u"C"_s, Kolom::lesmomenten);
        QMouseEvent naarCarl(QEvent::MouseMove, carl, t.beeld()->viewport()->mapToGlobal(carl), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QEvent weg(QEvent::Leave);
        QApplication::sendEvent(cel, &weg);
        QApplication::sendEvent(t.beeld()->viewport(), &naarCarl);
        QVERIFY(!cel->isVisible());
        QVERIFY(!cel->toont());
        // A click on the cell selects the row beneath it.
        QApplication::sendEvent(t.beeld()->viewport(), &beweging);
        QTest::mouseClick(cel, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(tabel->model().selectie(), QSet<QString>{u"A"_s});
    }

    void afdrukken() {
        if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            QSKIP("Only pictures");
        Hoofdschermopstelling h;
        Administratie& a = *h.a;
        a.zetAcademies(Voorbeeld::academies());
        a.zetSchooljaar(Schooljaar{2026});
        a.zetLesuren(Voorbeeld::lesuren());
        // One pupil archived, one without an enrolment this year: the symbol, the grey name, the hint.
        QList<Leerling> leerlingen = Voorbeeld::leerlingen();
        leerlingen[1].actief = false;
        a.zetLeerlingen(leerlingen);
        QList<Inschrijving> inschrijvingen = Voorbeeld::inschrijvingen();
        inschrijvingen.removeIf([&](const Inschrijving& i) { return i.leerlingId == leerlingen[2].id; });
        a.zetInschrijvingen(inschrijvingen);
        HoofdScherm& scherm = h.maak([](HoofdSchermModel::Stand& s) { s.keuze = Z::leerlingentabel; });
        scherm.resize(1400, 700);
        QCoreApplication::processEvents();
        auto* tabel = qobject_cast<Leerlingentabel*>(scherm.breed());
        QVERIFY(tabel);
        tabel->model().zetToon(LeerlingentabelModel::Toon::alle);
        QCoreApplication::processEvents();
        afdruk(scherm, u"leerlingentabel"_s);
        tabel->model().zetAcademieFilter(Voorbeeld::eersteAcademieId);
        tabel->model().klikKop(Kolom::vak);
        const QStringList ids = tabel->model().zichtbareIds();
        QVERIFY(ids.size() >= 2);
        tabel->model().zetSelectie({ids[0], ids[1]});
        tabel->model().meld(u"2 leerlingen bijgewerkt"_s);
        QCoreApplication::processEvents();
        afdruk(*tabel, u"leerlingentabel-filter-selectie"_s);
        tabel->kolommenmenu()->popup(QPoint(0, 0));
        QCoreApplication::processEvents();
        afdruk(*tabel->kolommenmenu(), u"leerlingentabel-kolommen"_s);
        tabel->kolommenmenu()->hide();
        scherm.model().wijzig([](HoofdSchermModel::Stand& s) { s.tabelBewerken = true; });
        QVERIFY(tabel->bulkblad());
        QCoreApplication::processEvents();
        afdruk(*tabel->bulkblad(), u"leerlingentabel-bulk"_s);
    }
};

QTEST_MAIN(LeerlingentabelTest)
#include "LeerlingentabelTest.moc"
