// The repertoire table sheet and the repertoire chooser on screen: the empty sheet, a pupil with two
// school years (sorting, the menu, removal), and the chooser for a work with parts. With
// PALVARO_AFDRUKMAP set it saves pictures.
#include "../../Kern/Repertoireopstelling.h"
#include "../Afdruk.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Repertoire/Repertoireblad.h"
#include "Tarsendo/Repertoire/Repertoirekiezer.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Adds a composer and a category to what repertoirewerk() builds. Without a last argument the work
// has no parts.
Werk werk(const QString& id, const QString& titel, const QString& componist, const QString& categorie,
          QStringList delen = {}) {
    Werk w = repertoirewerk(id, titel, std::move(delen));
    w.componist = componist;
    w.categorie = categorie;
    return w;
}

// The sample school; its first pupil has works of 2025-26 and 2026-27, one of them with a score.
struct Bladschool : Repertoireopstelling {
    // Copy of the first sample enrolment. Its id ties the five items to one pupil, and its
    // leerlingId opens that pupil's sheet.
    Inschrijving eerste;

    // Fills the store with the sample school and then lays five works and five items over it. Item
    // r1 points at work w1, r2 at w2, and so on up to r5, so the tests can reason about a row from
    // its title.
    Bladschool() {
        Administratie& a = maak();
        a.zetSchooljaar(Schooljaar{2026});
        a.zetAcademies(Voorbeeld::academies());
        a.zetLeerlingen(Voorbeeld::leerlingen());
        a.zetLesuren(Voorbeeld::lesuren());
        a.zetInschrijvingen(Voorbeeld::inschrijvingen());
        eerste = a.inschrijvingen().at(0);
        Werk sonatine = werk(u"w1"_s, u"Sonatine in G"_s, u"Beethoven"_s, u"Sonate"_s);
        // One score and one recording, so the row menu has to word its entries by kind: the first
        // is viewed, the second is listened to.
        sonatine.bestanden = {
            Werk::Bestand{u"b1"_s, u"Sonatine.pdf"_s, Werk::Bestand::Soort::solo, u"p"_s, {}, {}},
            Werk::Bestand{u"b2"_s, u"Sonatine.m4a"_s, Werk::Bestand::Soort::opname, u"p"_s, {}, {}}};
        a.zetWerken(
            {sonatine,
             werk(u"w2"_s, u"Suite nr. 1"_s, u"Bach"_s, u"Barok"_s, {u"Prelude"_s, u"Menuet"_s, u"Gigue"_s}),
             werk(u"w3"_s, u"Etude op. 100 nr. 2"_s, u"Burgm\u00fcller"_s, u"Etude"_s),
             werk(u"w4"_s, u"Arabesque"_s, u"Debussy"_s, u"Impressionisme"_s),
             werk(u"w5"_s, u"Toonladders"_s, QString(), QString())});
        QList<RepertoireItem> items;
        for (int i = 1; i <= 5; ++i) {
            RepertoireItem item =
                repertoirestuk(u"r"_s + QString::number(i), eerste.id, u"w"_s + QString::number(i), i);
            // r1 and r2 fall in 2025-26, r3 to r5 in 2026-27. That gives the three newer and two
            // older rows that the year column is checked for.
            item.schooljaar = Schooljaar{i <= 2 ? 2025 : 2026};
            items.append(item);
        }
        items[0].status = RepertoireStatus::afgewerkt;
        items[1].delen = {u"Prelude"_s, u"Menuet"_s, u"Gigue"_s};
        // One of the three parts is finished, which the sheet shows as "1 van 3 af".
        items[1].afgewerkteDelen = {u"Prelude"_s};
        a.zetRepertoire(items);
    }

    // Opens the sheet on this school's own store and preferences, so declare the school before the
    // sheet: locals are destroyed in reverse order and the sheet then goes first. Events are
    // processed once after showing, so that sizes and the header are in place before a test
    // measures or clicks.
    std::unique_ptr<Repertoireblad> blad(const QString& leerlingId) {
        auto b = std::make_unique<Repertoireblad>(*store, voorkeuren, leerlingId, std::nullopt,
                                                  Repertoirefilter{});
        b->show();
        QCoreApplication::processEvents();
        return b;
    }
};

// Reads through the model the view itself uses, so the texts come in the order on screen and
// follow sorting, removal and searching.
QStringList kolom(const QTableView& tabel, int kolom) {
    QStringList uit;
    for (int i = 0; i < tabel.model()->rowCount(); ++i)
        uit.append(tabel.model()->index(i, kolom).data().toString());
    return uit;
}

// Lists the top level of the menu. A submenu counts as one entry with its own title, and what is
// inside it is not looked at.
QStringList teksten(const QMenu& menu) {
    QStringList uit;
    for (QAction* actie : menu.actions())
        if (!actie->isSeparator())
            uit.append(actie->text());
    return uit;
}

} // namespace

class RepertoirebladTest : public QObject {
    Q_OBJECT

private slots:
    // All items in the school hang on the first enrolment, so the pupil of the second one has
    // none. The sheet then shows its empty text, and asking a menu for row 0 gives null because
    // there is no such row.
    void zonderRepertoire() {
        Bladschool s;
        const QString leerlingId = s.store->inschrijvingen().at(1).leerlingId;
        auto blad = s.blad(leerlingId);
        QCOMPARE(blad->tellinglabel()->text(), u"0 werken"_s);
        QVERIFY(blad->leeg());
        QCOMPARE(blad->leeg()->tekst(), u"Deze leerling heeft nog geen repertoire."_s);
        QVERIFY(blad->width() >= 1110 && blad->height() >= 520);
        QVERIFY(!blad->maakMenu(0));
    }

    // One long scenario in which each step builds on the last: the sort by title stays on, so the
    // row numbers further down count in title order, and the removal leaves four works for the
    // search.
    void tweeSchooljaren() {
        Bladschool s;
        auto blad = s.blad(s.eerste.leerlingId);
        blad->resize(1110, 560);
        QTableView& tabel = *blad->tabel();
        QCOMPARE(blad->tellinglabel()->text(), u"5 werken"_s);
        QVERIFY(!blad->leeg());
        QCOMPARE(kolom(tabel, 2),
                 (QStringList{u"2026-27"_s, u"2026-27"_s, u"2026-27"_s, u"2025-26"_s, u"2025-26"_s}));
        // Row 3 is the first of the older year, the suite with one finished part.
        QCOMPARE(kolom(tabel, 5).at(3), u"1 van 3 af"_s);
        afdruk(*blad, u"repertoireblad"_s);

        // The title header sorts; the narrowest a column gets is its minimum.
        tabel.horizontalHeader()->resizeSection(0, 20);
        QCOMPARE(tabel.horizontalHeader()->sectionSize(0), 160);
        // The header takes its mouse events on its viewport. The click lands 20 pixels into the
        // section, clear of the edge where a press would start resizing instead of sorting.
        QTest::mouseClick(tabel.horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(tabel.horizontalHeader()->sectionViewportPosition(0) + 20, 5));
        QCOMPARE(kolom(tabel, 0).first(), u"Arabesque"_s);

        // One row with an own work: its files, sharing, the actions and removal.
        const int sonatine = int(kolom(tabel, 0).indexOf(u"Sonatine in G"_s));
        // The caller owns the menu that maakMenu() returns, so each one is deleted before the next
        // is asked for.
        QMenu* menu = blad->maakMenu(sonatine);
        QVERIFY(menu);
        const QStringList een = teksten(*menu);
        QVERIFY(een.contains(u"Sonatine.pdf \u2014 Solopartij bekijken"_s));
        QVERIFY(een.contains(u"Sonatine.m4a \u2014 Opname beluisteren"_s));
        QVERIFY(een.contains(u"Van het repertoire halen"_s));
        delete menu;
        const int toonladders = int(kolom(tabel, 0).indexOf(u"Toonladders"_s));
        menu = blad->maakMenu(toonladders);
        // The work without files gets a disabled line in the place where the files would be.
        QAction* geen = menu->actions().first();
        QCOMPARE(geen->text(), u"Geen partituur bij dit werk"_s);
        QVERIFY(!geen->isEnabled());
        delete menu;

        // Several selected rows: only the actions, unless the click is elsewhere.
        tabel.selectRow(0);
        // Select without Clear adds row 1 to row 0, and Rows widens the single index to the full
        // row.
        tabel.selectionModel()->select(tabel.model()->index(1, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(blad->selectie().size(), 2);
        // Row 1 is part of the selection, so this menu is for both rows and offers no removal.
        menu = blad->maakMenu(1);
        QVERIFY(!teksten(*menu).contains(u"Van het repertoire halen"_s));
        delete menu;
        // Row 4 lies outside the selection, so this menu is for that row alone.
        menu = blad->maakMenu(4);
        QVERIFY(teksten(*menu).contains(u"Van het repertoire halen"_s));

        // Removal asks first, then the row goes.
        const QString titel = kolom(tabel, 0).at(4);
        const QString jaar = kolom(tabel, 2).at(4);
        // Triggering opens the question on the sheet, which outlives the menu deleted right after
        // it.
        menu->findChild<QAction*>(u"verwijder"_s)->trigger();
        delete menu;
        QCOMPARE(blad->vraag()->titel(),
                 u"Het werk \u201C"_s + titel + u"\u201D van "_s + jaar + u" verwijderen?"_s);
        blad->vraag()->bevestig();
        QCOMPARE(blad->tellinglabel()->text(), u"4 werken"_s);
        QVERIFY(!kolom(tabel, 0).contains(titel));
        // The removed row was not one of the two selected, so both stay selected.
        QCOMPARE(blad->selectie().size(), 2);

        // The search narrows and counts.
        blad->model().zetZoek(u"suite"_s);
        QCOMPARE(blad->tellinglabel()->text(), u"1 van 4"_s);
        blad->model().zetZoek(u"niets hier"_s);
        QCOMPARE(blad->leeg()->tekst(), u"Niets gevonden."_s);
    }

    // Runs the chooser on hand-made input, without a store. Its answer comes back through the kies
    // callback.
    void kiezer() {
        Repertoirekiezerinvoer invoer;
        invoer.werken = u"\u201CSuite nr. 1\u201D"_s;
        invoer.delen = {{u"Prelude"_s, u"Prelude"_s},
                        {u"Menuet"_s, u"Menuet \u2014 3e graad"_s},
                        {u"Gigue"_s, u"Gigue"_s}};
        invoer.leerlingen = {{u"I1"_s, u"Anna Janssens"_s}, {u"I2"_s, u"Zoë Peeters \u2014 Piano"_s}};
        invoer.groepen = {{u"H1"_s, u"Groepsmusiceren — dinsdag"_s}};
        invoer.schooljaar = u"2026\u20132027"_s;
        QString id;
        QStringList delen;
        // Writes to the locals above by reference, so these are declared before the chooser and
        // outlive it.
        invoer.kies = [&](const QString& a, bool, const QStringList& d) {
            id = a;
            delen = d;
        };
        Repertoirekiezer kiezer(invoer);
        kiezer.show();
        QCoreApplication::processEvents();
        QCOMPARE(kiezer.size(), QSize(480, 680));
        QVERIFY(kiezer.heelWerk()->isChecked());
        // Ticked in the order Gigue, Prelude, yet the answer below is Prelude, Gigue: the parts
        // come back in the order of the input, not of the clicks. Ticking a part also unticks the
        // whole work.
        kiezer.findChild<QCheckBox*>(u"deel:Gigue"_s)->click();
        kiezer.findChild<QCheckBox*>(u"deel:Prelude"_s)->click();
        QVERIFY(!kiezer.heelWerk()->isChecked());
        QCoreApplication::processEvents();
        afdruk(kiezer, u"repertoirekiezer"_s);

        kiezer.zoekpil()->zetTekst(u"xyz"_s);
        QCoreApplication::processEvents();
        // Keeps the event loop running until the message is there, so the next line can read it
        // without a null check.
        QTRY_VERIFY(kiezer.findChild<QLabel*>(u"melding"_s));
        QCOMPARE(kiezer.findChild<QLabel*>(u"melding"_s)->text(), u"Niemand gevonden."_s);
        // Plain "zoe" has to find "Zoë": neither capitals nor the diaeresis count. The group does
        // not match and loses its button.
        kiezer.zoekpil()->zetTekst(u"zoe"_s);
        QCoreApplication::processEvents();
        QPushButton* zoe = kiezer.findChild<QPushButton*>(u"leerling:I2"_s);
        QVERIFY(zoe);
        QVERIFY(!kiezer.findChild<QPushButton*>(u"groep:H1"_s));
        // One click both reports the choice and closes the window.
        zoe->click();
        QCOMPARE(id, u"I2"_s);
        QCOMPARE(delen, (QStringList{u"Prelude"_s, u"Gigue"_s}));
        QVERIFY(!kiezer.isVisible());
    }
};

// Widgets need a QApplication, which this macro sets up.
QTEST_MAIN(RepertoirebladTest)
#include "RepertoirebladTest.moc"
