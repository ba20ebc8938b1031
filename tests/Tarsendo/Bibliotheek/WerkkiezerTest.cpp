// The work picker sheet offscreen: "Kies" waits for a row that names a work, Return and a double click
// choose once and close, Escape closes without a choice, a header click sorts and is remembered, and
// the score button opens the viewer. With PALVARO_AFDRUKMAP set it saves the picker sorted by grade.
#include "../../Kern/Repertoireopstelling.h"
#include "../Afdruk.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Bibliotheek/Werkkiezer.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Pilsegmenten.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The picker's callback captures this fixture by address, so a Vaste must stay in place and
// outlive each picker made from it. The tests declare it before the picker, which is therefore
// destroyed first.
struct Vaste {
    Repertoireopstelling o;
    Administratie* a = nullptr;
    QList<Werkkiezermodel::Keuze> gekozen;

    Vaste() {
        a = &o.maak();
        a->zetLeerlingen({leerling(u"P1"_s, u"A1"_s, u"Lotte"_s)});
        a->zetInschrijvingen({inschrijving(u"I1"_s, u"P1"_s)});
        Werk sonate = repertoirewerk(u"S"_s, u"Sonate"_s);
        sonate.graad = Werk::Graad::derde;
        Werk::Bestand solo;
        solo.id = u"f"_s;
        solo.naam = u"sonate.pdf"_s;
        solo.soort = Werk::Bestand::Soort::solo;
        // Copied from the score and then given its own id, name and kind, so the sonata carries
        // one file the viewer may open and one it may not. The aria keeps no files at all.
        Werk::Bestand opname = solo;
        opname.id = u"o"_s;
        opname.naam = u"sonate.m4a"_s;
        opname.soort = Werk::Bestand::Soort::opname;
        sonate.bestanden = {solo, opname};
        Werk aria = repertoirewerk(u"A"_s, u"Aria"_s);
        aria.graad = Werk::Graad::tweede;
        a->zetWerken({sonate, aria});
        // The item names work WEG, which is not among the works stored above. That gives the
        // pupil's source a row without a work behind it.
        RepertoireItem weg = repertoirestuk(u"w"_s, u"I1"_s, u"WEG"_s, 2);
        weg.titel = u"Verdwenen"_s;
        a->zetRepertoire({weg});
    }
    // Without a pupil id the picker has no source to switch to. The dialog is shown here because
    // the tests check isVisible(), which is false for the children of a hidden window too.
    std::unique_ptr<Werkkiezer> maak(std::optional<QString> leerlingId = std::nullopt) {
        auto kiezer =
            std::make_unique<Werkkiezer>(*a, std::move(leerlingId), u"Welk werk?"_s, false,
                                         [this](const Werkkiezermodel::Keuze& k) { gekozen.append(k); });
        kiezer->show();
        return kiezer;
    }
};

// Looks a row up by its title in column 0, so a test need not know the current sort order. A title
// that is not shown gives -1.
int rijVan(QTableView* tabel, const QString& titel) {
    for (int r = 0; r < tabel->model()->rowCount(); ++r)
        if (tabel->model()->index(r, 0).data().toString() == titel)
            return r;
    return -1;
}

} // namespace

class WerkkiezerTest : public QObject {
    Q_OBJECT

private slots:
    void kiezenMetReturn() {
        Vaste v;
        auto kiezer = v.maak();
        QVERIFY(!kiezer->bron());
        QVERIFY(!kiezer->kiesknop()->isEnabled());
        QCOMPARE(kiezer->aantal()->text(), u"2 werken"_s);
        kiezer->tabel()->selectRow(rijVan(kiezer->tabel(), u"Sonate"_s));
        QVERIFY(kiezer->kiesknop()->isEnabled());
        kiezer->activateWindow();
        // setFocus() gives the table the keyboard focus only when its window is active, so the
        // test waits for that first.
        QVERIFY(QTest::qWaitForWindowActive(kiezer.get()));
        kiezer->tabel()->setFocus();
        QTest::keyClick(kiezer->tabel(), Qt::Key_Return);
        // Exactly one choice: if both the table and the dialog's button reacted to the same
        // Return, this would be 2.
        QCOMPARE(v.gekozen.size(), 1);
        QCOMPARE(v.gekozen.first().werk.id, u"S"_s);
        QVERIFY(!kiezer->isVisible());
    }

    void annuleren() {
        Vaste v;
        auto kiezer = v.maak();
        kiezer->tabel()->selectRow(0);
        // The key goes to the dialog itself, with a row selected, so an empty result shows that
        // selecting alone hands nothing back.
        QTest::keyClick(kiezer.get(), Qt::Key_Escape);
        QVERIFY(v.gekozen.isEmpty());
        QCOMPARE(kiezer->result(), int(QDialog::Rejected));
    }

    // A repertoire row whose work is gone is listed, but "Kies" stays off and says why.
    void rijZonderWerk() {
        Vaste v;
        auto kiezer = v.maak(u"P1"_s);
        QVERIFY(kiezer->bron());
        kiezer->model().zetBron(Werkkiezermodel::Bron::leerling);
        // The source changes from the whole library to what the pupil plays, and the only item
        // there is the vanished work. The count includes it although it cannot be chosen.
        QCOMPARE(kiezer->aantal()->text(), u"1 werk"_s);
        kiezer->tabel()->selectRow(0);
        QCOMPARE(kiezer->model().selectie(), std::optional<QString>(u"WEG"_s));
        QVERIFY(!kiezer->kiesknop()->isEnabled());
        QVERIFY(!kiezer->kiesknop()->toolTip().isEmpty());
        // Calls the choice directly, past the disabled button. The picker has to refuse the row
        // here as well, and stay open.
        kiezer->kies(u"WEG"_s);
        QVERIFY(v.gekozen.isEmpty());
        QVERIFY(kiezer->isVisible());
        // Neither the title of the vanished work nor its absent record matches "x", so the table
        // runs empty and the text for that takes over.
        kiezer->model().zetZoek(u"x"_s);
        QVERIFY(kiezer->leeg()->isVisible());
        QCOMPARE(kiezer->leeg()->text(), u"Niets gevonden."_s);
        QVERIFY(!kiezer->kiesknop()->isEnabled());
    }

    // A header click sorts by that column and stores it; the score button opens the viewer, for the
    // score only.
    void koppenEnPartituur() {
        Vaste v;
        auto kiezer = v.maak();
        // Nothing is stored yet, so the picker opens in title order.
        QCOMPARE(kiezer->tabel()->model()->index(0, 0).data().toString(), u"Aria"_s);
        // Emits the header's signal directly, so the test does not depend on column widths or
        // mouse positions. Section 2 is the grade column, as the stored name shows.
        kiezer->tabel()->horizontalHeader()->sectionClicked(2);
        QCOMPARE(v.o.voorkeuren.tekst(Werkkiezermodel::volgordesleutel), std::optional<QString>(u"graad"_s));
        // The second click on the same column turns the direction: the sonata in the third grade
        // now comes before the aria in the second.
        kiezer->tabel()->horizontalHeader()->sectionClicked(2);
        QCOMPARE(kiezer->tabel()->model()->index(0, 0).data().toString(), u"Sonate"_s);
        QCOMPARE(kiezer->tabel()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        // The button is found by an object name that ends in the work's id. The aria has no files,
        // so no button exists under its name.
        auto* oog = kiezer->findChild<QToolButton*>(u"partituur-S"_s);
        QVERIFY(oog);
        QCOMPARE(oog->toolTip(), u"Bekijk sonate.pdf"_s);
        QVERIFY(!kiezer->findChild<QToolButton*>(u"partituur-A"_s));
        oog->click();
        QVERIFY(kiezer->kijkblad());
        // The viewer gets file "f", the score, and not the recording "o" of the same work.
        QCOMPARE(kiezer->model().kijken()->bestand.id, u"f"_s);
        // Double click chooses.
        const QModelIndex aria = kiezer->tabel()->model()->index(rijVan(kiezer->tabel(), u"Aria"_s), 1);
        // The viewer is closed first, so that the double click reaches a picker with nothing open
        // on top of it.
        kiezer->kijkblad()->reject();
        kiezer->tabel()->doubleClicked(aria);
        QCOMPARE(v.gekozen.size(), 1);
        QCOMPARE(v.gekozen.first().werk.id, u"A"_s);
    }

    void afdrukken() {
        // An ordinary run skips this test and so writes no picture.
        if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            QSKIP("Only with PALVARO_AFDRUKMAP");
        Repertoireopstelling o;
        Administratie& a = o.maak();
        a.zetAcademies(Voorbeeld::academies());
        a.zetLeerlingen(Voorbeeld::leerlingen());
        a.zetInschrijvingen(Voorbeeld::inschrijvingen());
        // Grade and number are optional because one of the works below, the improvisation, has
        // neither, nor a composer or category. The picture then shows how such gaps look.
        auto maakWerk = [](const QString& id, const QString& titel, const QString& componist,
                           std::optional<Werk::Graad> graad, std::optional<qint64> nummer,
                           const QString& categorie) {
            Werk w = repertoirewerk(id, titel);
            w.componist = componist;
            w.graad = graad;
            w.nummer = nummer;
            w.categorie = categorie;
            return w;
        };
        Werk suite =
            maakWerk(u"W1"_s, u"Suite nr. 1 in G"_s, u"J.S. Bach"_s, Werk::Graad::derde, 4, u"Barok"_s);
        suite.opsomming = {u"Prélude"_s, u"Allemande"_s, u"Courante"_s};
        Werk::Bestand pdf;
        pdf.id = u"b1"_s;
        pdf.naam = u"suite.pdf"_s;
        pdf.soort = Werk::Bestand::Soort::solo;
        Werk::Bestand piano = pdf;
        piano.id = u"b2"_s;
        piano.naam = u"suite-piano.pdf"_s;
        piano.soort = Werk::Bestand::Soort::begeleiding;
        suite.bestanden = {pdf, piano};
        Werk etude =
            maakWerk(u"W2"_s, u"Étude op. 10"_s, u"F. Chopin"_s, Werk::Graad::vierde, 2, u"Romantiek"_s);
        etude.favoriet = true;
        etude.bestanden = {pdf};
        Werk sonatine =
            maakWerk(u"W3"_s, u"Sonatine in C"_s, u"M. Clementi"_s, Werk::Graad::tweede, 11, u"Klassiek"_s);
        // A range on top of the work's own grade, so the grade column has one entry that spans two
        // grades.
        sonatine.vanGraad = Werk::Graad::tweede;
        sonatine.totGraad = Werk::Graad::derde;
        a.zetWerken(
            {suite, etude, sonatine,
             maakWerk(u"W4"_s, u"Boléro"_s, u"M. Ravel"_s, Werk::Graad::conservatorium, 1, u"Modern"_s),
             maakWerk(u"W5"_s, u"Menuet in G"_s, u"C. Petzold"_s, Werk::Graad::tweede, 3, u"Barok"_s),
             maakWerk(u"W6"_s, u"Improvisatie"_s, QString(), std::nullopt, std::nullopt, QString())});
        a.zetGedeeldMetMij({leendeling(u"C"_s, u"Carla Janssens"_s)});
        // Borrowed works are stored under the id of their owner, which has to equal the id of the
        // colleague set just above.
        a.zetGeleend(
            {{u"C"_s, {maakWerk(u"G1"_s, u"Air"_s, u"G.F. Händel"_s, Werk::Graad::derde, 9, u"Barok"_s)}}});
        // Stored before the picker exists, because this test never clicks a header: the order can
        // only come from the preferences.
        o.voorkeuren.zet(Werkkiezermodel::volgordesleutel, u"graad"_s);
        Werkkiezer kiezer(a, Voorbeeld::leerlingen().first().id, u"Welke partituur gaat mee?"_s, true, {});
        kiezer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kiezer));
        kiezer.tabel()->selectRow(1);
        // Runs the event loop a little longer after the selection, so that pending repaints are
        // done before the picture is taken.
        QTest::qWait(300);
        afdruk(kiezer, u"werkkiezer-graad"_s);
    }
};

QTEST_MAIN(WerkkiezerTest)
#include "WerkkiezerTest.moc"
