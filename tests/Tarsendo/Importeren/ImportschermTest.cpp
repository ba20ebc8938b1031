// The pupil import sheet drawn offscreen: a local file dropped on it read in the first step and refused
// in the next, the alert for a spreadsheet, a picture and a list of two encodings, the column menus, the
// count tiles at two widths, a quote never closed named in the preview, the 200-row cap, and "Klaar"
// selecting the first new pupil in "Alle leerlingen" of the main window.
#include "../../Gebeurtenissen.h"
#include "../../Wachten.h"
#include "../Afdruk.h"
#include "../Bestandskeuze.h"
#include "../Hoofdschermopstelling.h"
#include "Vreemdebestanden.h"

#include "Tarsendo/Bibliotheek/Sleepveld.h"
#include "Tarsendo/Importeren/Importscherm.h"
#include "Tarsendo/Importeren/ImportschermModel.h"
#include "Tarsendo/Importeren/Rijenlijst.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Venster/Platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using Stap = ImportschermModel::Stap;

namespace {

// The lists below write the academy as "AV" and the group as "Jongeren", and use the years 3.1 and
// 3.2. The expected counts need all of these to resolve against this academy, so its name, groups
// and grades change only together with those lists.
Academie schermacademie() {
    Academie a;
    a.id = u"A"_s;
    a.naam = u"Academie Voorbeeldegem"_s;
    a.instrumenten = {{u"Piano"_s, u"Klavier"_s}};
    a.doelgroepen = {{u"jongere"_s, u"Jongeren"_s}};
    Academie::GraadDefinitie derde;
    derde.graad = 3;
    derde.leerjaren.insert(u"jongere"_s, {{3, 1}, {3, 2}, {3, 3}});
    a.graden = {derde};
    return a;
}

// Invalid, without Id, duplicate and update rows: every section and kind of row not imported.
const QByteArray gemengd = "Academie;Familienaam;Voornaam;Vak;Leerjaar;Doelgroep;E-mailadressen;Id\n"
                           "AV;Desmet;Lien;Piano;3.2;Jongeren;lien@voorbeeld.be;P1\n"
                           "AV;Peeters;Lotte;Piano;3.2;Jongeren;;\n"
                           "AV;Maes;Noor;Piano;3.1;Jongeren;noor@voorbeeld.be;\n"
                           "AV;Desmet;Lien;Piano;3.1;Jongeren;;\n"
                           "Muziekschool;Claes;Bo;Piano;3.1;Jongeren;;\n"
                           "AV;;;Piano;3.1;Jongeren;;\n";

// Members go down in reverse order: the sheet first, then the temporary folder, and last the
// set-up that owns the store the sheet works on. Keep scherm last and o first.
struct Schermopstelling {
    Opstelling o;
    Administratie& a = o.maak();
    QTemporaryDir map;
    std::optional<std::optional<QString>> klaar;
    std::unique_ptr<Importscherm> scherm;

    // The store is filled before the sheet is built on it. Pupil P1 is the one the first row of
    // gemengd updates; without P1 the count "1 bijwerken" could not come out.
    Schermopstelling() {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({schermacademie()});
        a.zetLeerlingen({leerling(u"P1"_s, u"A"_s, u"Lien"_s, u"Desmet"_s)});
        scherm = std::make_unique<Importscherm>(
            a, [this](const std::optional<QString>& id) { klaar = id; }, nullptr);
        scherm->show();
        verwerkGebeurtenissen();
    }
    // Writes a file into the temporary folder and gives its path. The QFile closes when the
    // function returns, so the bytes are on disk before the sheet opens the path. A name used a
    // second time replaces the earlier file.
    QString bestand(const QString& naam, const QByteArray& inhoud) {
        const QString pad = map.filePath(naam);
        QFile f(pad);
        f.open(QIODevice::WriteOnly);
        f.write(inhoud);
        return pad;
    }
    ImportschermModel& model() { return *scherm->model(); }
    // Pending events go first so that layout and rebuilt parts are settled; repaint() then paints
    // at once, where update() would leave it for a later round of events.
    void teken() {
        verwerkGebeurtenissen();
        scherm->repaint();
    }
    // Drops the files on the sheet; whether it took them.
    bool laatVallen(const QStringList& paden) {
        // The mime data stays on the stack through both events, as the events hold just a pointer
        // to it.
        QMimeData data;
        QList<QUrl> adressen;
        for (const QString& pad : paden)
            adressen.append(QUrl::fromLocalFile(pad));
        data.setUrls(adressen);
        const QPoint plek(40, 40);
        QDragEnterEvent binnen(plek, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(scherm.get(), &binnen);
        // As in a real drag, a refused enter means no drop follows; the result is then false
        // without the drop event being sent.
        if (!binnen.isAccepted())
            return false;
        QDropEvent val(plek, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(scherm.get(), &val);
        verwerkGebeurtenissen();
        return val.isAccepted();
    }
};

// The texts come in menu order, so the position in the list is also the index for actions().at().
// The button must have a menu, as the pointer is followed unchecked.
QStringList menuteksten(QToolButton* knop) {
    QStringList uit;
    for (QAction* actie : knop->menu()->actions())
        uit.append(actie->text());
    return uit;
}

} // namespace

// The tests of the sheet build their own set-up as a local, so pupils, files and the step reached
// do not carry over from one test to the next.
class ImportschermTest : public QObject {
    Q_OBJECT

private slots:
    void bronstap() {
        Schermopstelling s;
        QCOMPARE(s.scherm->width(), 580);
        QVERIFY(s.scherm->findChild<QWidget*>(u"bronstap"_s));
        auto* verder = s.scherm->findChild<Bladknop*>(u"verder"_s);
        QCOMPARE(verder->text(), u"Kolommen toewijzen"_s);
        // With no list read there are no columns to assign, so the button that leads on is off.
        QVERIFY(!verder->isEnabled());
        s.teken();
        afdruk(*s.scherm, u"import-bron"_s);
        s.model().zetToonVelden(true);
        s.teken();
        afdruk(*s.scherm, u"import-bron-velden"_s);
        // At the least height the body scrolls; the footer stays in view.
        Platform::vasteBladmaat(s.scherm.get(), 580, 360);
        s.teken();
        QCOMPARE(s.scherm->height(), 360);
        // The lower edge of the button, mapped into the sheet, has to lie within its 360 pixels. A
        // footer that scrolled along with the body would end up below that edge.
        QVERIFY(verder->mapTo(s.scherm.get(), QPoint(0, verder->height())).y() <= s.scherm->height());
        QVERIFY(verder->isVisible());
        afdruk(*s.scherm, u"import-bron-klein"_s);
    }

    void bestandLatenVallen() {
        Schermopstelling s;
        const QString pad = s.bestand(u"lijst.csv"_s, gemengd);
        const QString ander = s.bestand(u"ander.csv"_s, "Academie;Familienaam\nAV;X");
        QVERIFY(s.laatVallen({pad, ander})); // the first only
        QCOMPARE(s.model().bestandsnaam(), u"lijst.csv"_s);
        QCOMPARE(s.model().stap(), Stap::kolommen);
        QVERIFY(s.scherm->findChild<QWidget*>(u"kolomstap"_s));
        // Past the first step a drop is refused.
        QVERIFY(!s.laatVallen({ander}));
        // The file name is unchanged, so the refused drop also left the list that was already read
        // in place.
        QCOMPARE(s.model().bestandsnaam(), u"lijst.csv"_s);
    }

    // A click on the field opens the file dialog; the list picked in it is read and its pupils go in.
    void gekozenBestandWordtGelezen() {
        Schermopstelling s;
        const QString pad = s.bestand(u"lijst.csv"_s, gemengd);
        // The click goes to the drop field itself; the test then answers the dialog through
        // kiesBestanden.
        QTest::mouseClick(s.scherm->findChild<Sleepveld*>(), Qt::LeftButton);
        QVERIFY(kiesBestanden({pad}));
        // The answer of the dialog arrives through the event loop, so the name is polled for
        // instead of compared at once.
        QTRY_COMPARE(s.model().bestandsnaam(), u"lijst.csv"_s);
        QCOMPARE(s.model().stap(), Stap::kolommen);
        s.model().naarVoorbeeld();
        // The list has an Id column, and rows without an Id are held back until this is set.
        // Without it Lotte and Noor would not be added.
        s.model().zetMaakZonderId(true);
        wacht(s.model().importeer());
        QCOMPARE(s.model().stap(), Stap::gedaan);
        QStringList namen;
        for (const Leerling& l : s.a.leerlingen())
            namen.append(l.voornaam);
        // Sorted, so the comparison does not depend on the order in which the store keeps its
        // pupils.
        namen.sort();
        // Lien was there before and is updated. The second row for Lien, the row of the unknown
        // school and the row without a name add nobody, so six rows give two new pupils.
        QCOMPARE(namen, (QStringList{u"Lien"_s, u"Lotte"_s, u"Noor"_s}));
    }

    // "Sjabloon downloaden…" asks in the save dialog where, under the template's name, and writes it.
    void sjabloonBewaren() {
        Schermopstelling s;
        s.scherm->findChild<QAbstractButton*>(u"sjabloon"_s)->click();
        QFileDialog* vraag = openBestandsvenster();
        QVERIFY(vraag);
        // value(0) gives an empty string when the dialog proposes no file, so the comparison fails
        // instead of reading past the end of the list.
        QCOMPARE(QFileInfo(vraag->selectedFiles().value(0)).fileName(), u"leerlingen-sjabloon.csv"_s);
        const QString pad = s.map.filePath(u"sjabloon.csv"_s);
        QVERIFY(kiesInBestandsvenster(vraag, {pad}));
        // teBewaren() becoming empty is the sign that the save has ended; opening the file earlier
        // could find it absent or half written.
        QTRY_VERIFY(!s.model().teBewaren());
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        // The three bytes are the UTF-8 byte-order mark, by which spreadsheet programs recognise
        // the encoding and show accented letters correctly.
        QVERIFY(bestand.readAll().startsWith("\xEF\xBB\xBF"));
        QVERIFY(!s.model().fout());
    }

    // A spreadsheet, a picture named ".csv" and a list of lines in two encodings at once: each says why
    // in the alert, and the sheet stays where it was.
    void meldingVoorBestandDatGeenLijstIs_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("melding");
        QTest::newRow("xlsx") << u"lijst.xlsx"_s << QByteArray("PK")
                              << u"Een .xlsx-bestand kan de app niet lezen."_s;
        QTest::newRow("foto") << u"foto.csv"_s << Vreemdebestanden::beeld("png")
                              << u"\u201Cfoto.csv\u201D is geen tekstlijst"_s;
        QTest::newRow("twee-tekensets")
            << u"lijst.csv"_s
            << QByteArray(
                   "Academie;Familienaam;Voornaam\nAV;Maes;No\xC3\xA9\nAV;Peeters;Chlo\xEB No\xC3\xA9\n")
            << u"In regel 3 staan letters in twee tekensets door elkaar"_s;
    }
    void meldingVoorBestandDatGeenLijstIs() {
        QFETCH(QString, naam);
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, melding);
        Schermopstelling s;
        QVERIFY(!s.model().leesBestand(s.bestand(naam, inhoud)));
        verwerkGebeurtenissen();
        auto* venster = s.scherm->findChild<QMessageBox*>(u"fout"_s);
        QVERIFY(venster);
        QVERIFY(venster->isVisible());
        QCOMPARE(venster->text(), u"Dat lukte niet"_s);
        // Just the start is compared; the text goes on after it with what the user can do.
        QVERIFY(venster->informativeText().startsWith(melding));
        QCOMPARE(s.model().stap(), Stap::bron);
        afdruk(*venster, u"import-"_s + QString::fromUtf8(QTest::currentDataTag()));
        QList<QAbstractButton*> knoppen = venster->buttons();
        QCOMPARE(knoppen.size(), 1);
        QCOMPARE(knoppen.first()->text(), u"Oké"_s);
        // Pressing the single button has to clear the error in the model as well, which the last
        // check of the test reads.
        knoppen.first()->click();
        verwerkGebeurtenissen();
        QVERIFY(!s.model().fout());
    }

    void kolommenEnMenus() {
        Schermopstelling s;
        QVERIFY(s.model().leesBestand(s.bestand(u"lijst.csv"_s, gemengd)));
        // The first argument is the column of the file, -1 for none, and the second the field.
        // Field 1, Familienaam, loses the column its header gave it.
        s.model().kiesKolom(-1, 1); // Familienaam missing
        s.teken();
        const QList<QToolButton*> menus = s.scherm->findChildren<QToolButton*>(u"kolomkeuze"_s);
        // There is one menu for each field that can be imported, not for each column: the file has
        // 8 columns, the sheet shows 17 menus.
        QCOMPARE(menus.size(), 17);
        QCOMPARE(menuteksten(menus.at(1)).first(3),
                 (QStringList{u"— kies een kolom —"_s, u"Kolom 1: Academie"_s, u"Kolom 2: Familienaam"_s}));
        // The entry for "no column" differs: field 1 has to be chosen, field 3 may be left out.
        QCOMPARE(menuteksten(menus.at(3)).first(), u"— niet importeren —"_s);
        // Eight columns of the file plus the entry for no column.
        QCOMPARE(menuteksten(menus.at(0)).size(), 9);
        // Choosing in the menu assigns the column.
        menus.at(1)->menu()->actions().at(2)->trigger();
        verwerkGebeurtenissen();
        QCOMPARE(s.model().gekozenKolom(1), 1);
        s.model().kiesKolom(-1, 1);
        s.teken();
        // Field 1 is empty again, and one required field without a column is enough to keep the
        // button off.
        QVERIFY(!s.scherm->findChild<Bladknop*>(u"verder"_s)->isEnabled());
        QVERIFY(s.scherm->findChild<QWidget*>(u"meldingen"_s));
        afdruk(*s.scherm, u"import-kolommen"_s);
    }

    void tegelsOpTweeBreedtes() {
        Schermopstelling s;
        QVERIFY(s.model().leesBestand(s.bestand(u"lijst.csv"_s, gemengd)));
        s.model().naarVoorbeeld();
        s.teken();
        afdruk(*s.scherm, u"import-voorbeeld-id"_s);
        auto* tegels = s.scherm->findChild<QWidget*>(u"tegels"_s);
        QVERIFY(tegels);
        // In the order in which the tiles are laid out; the comparisons of positions below depend
        // on it.
        const QList<QAbstractButton*> alle = {tegels->findChild<QAbstractButton*>(u"tegel:bijwerken"_s),
                                              tegels->findChild<QAbstractButton*>(u"tegel:nieuw"_s),
                                              tegels->findChild<QAbstractButton*>(u"tegel:dubbels"_s),
                                              tegels->findChild<QAbstractButton*>(u"tegel:ongeldig"_s)};
        for (QAbstractButton* tegel : alle)
            QVERIFY(tegel);
        // The new-pupils tile counts what will be made (none yet) but lists its rows.
        QVERIFY(alle.at(1)->isEnabled());
        QVERIFY(alle.at(1)->findChild<QLabel*>(u"ondertitel"_s)->text() == u"zonder Id"_s);
        tegels->setFixedWidth(500); // (500 + 8) / 124: four columns
        verwerkGebeurtenissen();
        QCOMPARE(alle.at(3)->y(), alle.at(0)->y());
        // By the same sum (250 + 8) / 124 is 2.08, so two columns: the third tile starts the
        // second row, straight under the first.
        tegels->setFixedWidth(250); // two columns
        verwerkGebeurtenissen();
        QCOMPARE(alle.at(1)->y(), alle.at(0)->y());
        QVERIFY(alle.at(2)->y() > alle.at(0)->y());
        QCOMPARE(alle.at(2)->x(), alle.at(0)->x());
        // (100 + 8) / 124 is below one, yet one column stays as the least.
        tegels->setFixedWidth(100); // one
        verwerkGebeurtenissen();
        QVERIFY(alle.at(1)->y() > alle.at(0)->y());

        s.model().zetMaakZonderId(true);
        s.model().kiesSectie(ImportschermModel::Sectie::ongeldig);
        s.teken();
        // P1 is updated, and Lotte and Noor, the two valid rows without an Id, now count as new.
        QCOMPARE(s.scherm->findChild<Bladknop*>(u"verder"_s)->text(), u"1 bijwerken, 2 aanmaken"_s);
        afdruk(*s.scherm, u"import-voorbeeld"_s);
    }

    // A quote never closed: the preview says where, above the lists, and every row is in them.
    void openAanhalingsteken() {
        Schermopstelling s;
        QVERIFY(s.model().leesBestand(
            s.bestand(u"lijst.csv"_s,
                      "Academie;Familienaam;Voornaam;Vak;Leerjaar;Doelgroep\nAV;Peeters;Lotte;Piano;3.2;"
                      "Jongeren\nAV;Maes;Jo\"an;Piano;3.1;Jongeren\nAV;Claes;Bo;Piano;3.1;Jongeren\n")));
        s.model().naarVoorbeeld();
        s.teken();
        auto* melding = s.scherm->findChild<QLabel*>(u"openAanhalingsteken"_s);
        QVERIFY(melding && melding->isVisible());
        QVERIFY(melding->text().contains(u"regel 3 wordt nergens gesloten"_s));
        QCOMPARE(s.scherm->findChild<Bladknop*>(u"verder"_s)->text(), u"3 aanmaken"_s);
        afdruk(*s.scherm, u"import-open-aanhalingsteken"_s);
    }

    void rijengrens_data() {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<int>("getoond");
        QTest::addColumn<QString>("rest");
        // Exactly at the cap there is no line for the rest; at 250 it counts 250 - 200 = 50.
        QTest::newRow("200") << 200 << 200 << QString();
        QTest::newRow("250") << 250 << 200 << u"… en nog 50"_s;
    }
    void rijengrens() {
        QFETCH(int, aantal);
        QFETCH(int, getoond);
        QFETCH(QString, rest);
        int gemaakt = 0;
        // The list asks for a row by its index; the counter shows that rows beyond the cap are not
        // even built, rather than built and hidden.
        Rijenlijst lijst(aantal, [&](qsizetype i) {
            ++gemaakt;
            return new VoorbeeldRij(u"Regel "_s + QString::number(i), QString(), {});
        });
        QCOMPARE(lijst.getoond(), getoond);
        QCOMPARE(gemaakt, getoond);
        auto* label = lijst.findChild<QLabel*>(u"rest"_s);
        // No label at all reads as an empty text, which is what the row of exactly 200 expects.
        QCOMPARE(label ? label->text() : QString(), rest);
    }

    // "Klaar" hands the first new pupil to the main window, which shows it in "Alle leerlingen".
    void klaarKiestLeerling() {
        Hoofdschermopstelling h;
        h.a->zetSchooljaar(Schooljaar{2025});
        h.a->zetAcademies({schermacademie()});
        h.a->zetLeerlingen({leerling(u"P1"_s, u"A"_s, u"Lien"_s, u"Desmet"_s)});
        // The main window starts with the sheet already open, by setting its state before it is
        // built.
        HoofdScherm& hoofd = h.maak([](HoofdSchermModel::Stand& s) { s.importeren = true; });
        verwerkGebeurtenissen();
        auto* scherm = hoofd.findChild<Importscherm*>();
        QVERIFY(scherm);
        QTemporaryDir map;
        QFile f(map.filePath(u"lijst.csv"_s));
        f.open(QIODevice::WriteOnly);
        f.write(gemengd);
        // Closed by hand because f stays in scope while the sheet reads the same file; otherwise
        // the bytes could still sit in its buffer.
        f.close();
        ImportschermModel& m = *scherm->model();
        QVERIFY(m.leesBestand(f.fileName()));
        m.naarVoorbeeld();
        m.zetMaakZonderId(true);
        wacht(m.importeer());
        QCOMPARE(m.stap(), Stap::gedaan);
        verwerkGebeurtenissen();
        scherm->repaint();
        afdruk(*scherm, u"import-gedaan"_s);
        QVERIFY(scherm->findChild<QWidget*>(u"gedaanstap"_s));
        QVERIFY(scherm->findChild<Bladknop*>(u"bewaarRijen"_s)->isVisible());
        // Copied before the click, since that click ends the import and the sheet need not be
        // there after it.
        const std::optional<QString> gekozen = m.gekozen();
        QVERIFY(gekozen);
        scherm->findChild<Bladknop*>(u"verder"_s)->click();
        verwerkGebeurtenissen();
        QCOMPARE(hoofd.model().stand().keuze, Zijbalkkeuze::alleLeerlingen);
        // The selection is exactly this one pupil, although two were made.
        QCOMPARE(hoofd.model().stand().geselecteerdeLeerlingen, QSet<QString>{*gekozen});
        QVERIFY(!hoofd.model().stand().importeren);
    }
};

// Widgets need a QApplication, which this macro creates. The .moc file is included after it
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(ImportschermTest)
#include "ImportschermTest.moc"
