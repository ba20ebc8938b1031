// The work editor sheet as the teacher meets it: its size, the arrows and the foot that follow the
// title and composer, the removal question, what closing writes, and stepping in the holder; with
// pictures of a work with a range and parts, a new work and the question.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Tarsendo/Bibliotheek/Partituurkijker.h"
#include "Tarsendo/Bibliotheek/PartituurkijkerModel.h"
#include "Tarsendo/Bibliotheek/Werkblad.h"
#include "Tarsendo/Bibliotheek/Werkbladen.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Keuzepil.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The composer is filled in for every work made here, so only the title decides whether such a
// work is complete. Fields that aren't set keep their defaults.
Werk maakWerk(const QString& id, const QString& titel, std::optional<Werk::Graad> graad,
              std::optional<qint64> nummer) {
    Werk w;
    w.id = id;
    w.titel = titel;
    w.componist = u"Clementi"_s;
    w.graad = graad;
    w.nummer = nummer;
    return w;
}

// The library the sheets work on: a full work, a plain one and one without a title, in that order.
// The base class is ready before the members, so maak() can be called in the initializer.
struct Kast : Opstelling {
    Administratie& a = maak();
    QList<Werk> lijst;
    Kast() {
        a.zetAcademies(Voorbeeld::academies());
        a.zetLeerlingen(Voorbeeld::leerlingen());
        a.zetInschrijvingen(Voorbeeld::inschrijvingen());
        // The work runs from the second to the fourth grade but stands in the cabinet under the
        // third, so the three grade pills each show a different text. Of its parts only Vivace has
        // a range, and Andante has no grade at all.
        Werk sonatine = maakWerk(u"W1"_s, u"Sonatine in C, opus 36 nr. 1"_s, Werk::Graad::derde, 4);
        sonatine.vanGraad = Werk::Graad::tweede;
        sonatine.totGraad = Werk::Graad::vierde;
        sonatine.arrangeur = u"Czerny"_s;
        sonatine.categorie = u"Sonatines"_s;
        sonatine.favoriet = true;
        sonatine.opsomming = {u"Allegro"_s, u"Andante"_s, u"Vivace"_s};
        sonatine.deelgraden = {{u"Allegro"_s, Werk::Graad::tweede}, {u"Vivace"_s, Werk::Graad::derde}};
        sonatine.deeltotgraden = {{u"Vivace"_s, Werk::Graad::vierde}};
        // W2 stands in the middle and so has a neighbour on both sides. W3 has no title, which
        // makes its neighbour's arrow fall back on "zonder titel".
        lijst = {sonatine, maakWerk(u"W2"_s, u"Menuet"_s, Werk::Graad::tweede, 2),
                 maakWerk(u"W3"_s, {}, std::nullopt, {})};
        a.zetWerken(lijst);
        // Work still queued by the set-up runs first and is then wiped from the log, so that later
        // counts start at zero.
        QCoreApplication::processEvents();
        g->log.clear();
    }
    // Steps within the list: W2 with 1 gives W3, while W1 with -1 gives nothing, as does an
    // unknown id. Only the id comes from the list; the work is fetched from the administration, so
    // an edit saved earlier is seen.
    std::optional<Werk> buur(const QString& id, int richting) const {
        for (qsizetype i = 0; i < lijst.size(); ++i)
            if (lijst[i].id == id && i + richting >= 0 && i + richting < lijst.size())
                return a.werkMetId(lijst[i + richting].id);
        return std::nullopt;
    }
    // Queued saves get their turn before the count is taken. The number adds up over the whole
    // test and is not reset by a call, so a second save reads as 2.
    int werkschrijfacties() {
        QCoreApplication::processEvents();
        return int(schrijfacties().filter(u"bewaarWerk"_s).size());
    }
};

// Searches all descendants, not just direct children. A name that isn't found is logged before
// null is returned, which tells which widget a failing test was after.
template <typename T>
T* kind(QWidget* ouder, const QString& naam) {
    T* w = ouder->findChild<T*>(naam);
    if (!w)
        qWarning() << "geen" << naam;
    return w;
}

// Real key events are used because setText() doesn't emit textEdited. Selecting everything first
// makes the text replace the old one; an empty text has no keys to type, so Backspace clears the
// field.
void typ(QLineEdit* veld, const QString& tekst) {
    veld->selectAll();
    if (tekst.isEmpty())
        QTest::keyClick(veld, Qt::Key_Backspace);
    else
        QTest::keyClicks(veld, tekst);
}

} // namespace

// Tests that open a sheet make their own Kast before it, so the administration and the preferences
// outlive the sheet that refers to them. QTRY checks stand where a result may need the event loop.
class WerkbladTest : public QObject {
    Q_OBJECT

private slots:
    void maat_data() {
        QTest::addColumn<std::optional<int>>("breedte");
        QTest::addColumn<std::optional<int>>("hoogte");
        QTest::addColumn<QSize>("maat");
        QTest::newRow("geen venster") << std::optional<int>() << std::optional<int>() << QSize(700, 1000);
        // Both sides have a lower and an upper bound: 300 by 300 grows to 580 by 420, and 2000 by
        // 1400 shrinks to 760 by 1000. In between a height of 800 is taken as it is, but a width
        // of 760 gives 700.
        QTest::newRow("smal en laag") << std::optional(300) << std::optional(300) << QSize(580, 420);
        QTest::newRow("gewoon") << std::optional(760) << std::optional(800) << QSize(700, 800);
        QTest::newRow("breed en hoog") << std::optional(2000) << std::optional(1400) << QSize(760, 1000);
    }
    void maat() {
        QFETCH(std::optional<int>, breedte);
        QFETCH(std::optional<int>, hoogte);
        QTEST(Werkblad::maat(breedte, hoogte), "maat");
    }

    // Without any window the sheet opens at 700 by 1000 and keeps that size.
    void maatZonderVenster() {
        Kast k;
        Werkblad blad(k.a, k.lijst[1], {}, {}, &k.voorkeuren);
        blad.show();
        QCOMPARE(blad.size(), QSize(700, 1000));
        QVERIFY(!blad.vorigePijl()); // no arrows without the stepping functions
    }

    // Clearing the composer blocks both arrows and "Bewaar" and says why.
    void componistGewist() {
        Kast k;
        // Starts at W2, so that both arrows are enabled at first and their blocking can be seen.
        Werkbladen bladen(
            k.a, k.lijst[1], [&](const QString& id, int r) { return k.buur(id, r); }, &k.voorkeuren);
        bladen.show();
        Werkblad* blad = bladen.blad();
        QVERIFY(blad->vorigePijl()->isEnabled());
        QCOMPARE(blad->vorigePijl()->toolTip(),
                 u"Vorige: Sonatine in C, opus 36 nr. 1 — bewaart wat je wijzigde"_s);
        QCOMPARE(blad->volgendePijl()->toolTip(), u"Volgende: zonder titel — bewaart wat je wijzigde"_s);
        QVERIFY(!blad->waarschuwing()->isVisibleTo(blad));
        typ(kind<QLineEdit>(blad, u"componist"_s), {});
        // A cleared field is kept as no composer at all, not as an empty text.
        QCOMPARE(blad->model()->werk().componist, std::nullopt);
        QVERIFY(!blad->vorigePijl()->isEnabled());
        QVERIFY(!blad->volgendePijl()->isEnabled());
        QCOMPARE(blad->vorigePijl()->toolTip(),
                 u"Vorige: Sonatine in C, opus 36 nr. 1 — vul eerst titel en componist in"_s);
        QCOMPARE(blad->volgendePijl()->toolTip(),
                 u"Volgende: zonder titel — vul eerst titel en componist in"_s);
        QVERIFY(!blad->bewaarknop()->isEnabled());
        // Visibility is asked relative to the sheet, so the answer doesn't depend on the window
        // itself being on screen.
        QVERIFY(blad->waarschuwing()->isVisibleTo(blad));
        QCOMPARE(blad->waarschuwing()->text(), u"Titel en componist moeten ingevuld zijn."_s);
        QTest::keyClick(blad, Qt::Key_Return); // blocked
        QVERIFY(bladen.isVisible());
        QCOMPARE(k.werkschrijfacties(), 0);
    }

    // A step without edits writes nothing and builds a fresh editor; Return saves once and closes.
    void stappen() {
        Kast k;
        Werkbladen bladen(
            k.a, k.lijst[0], [&](const QString& id, int r) { return k.buur(id, r); }, &k.voorkeuren);
        bladen.show();
        // The guarded pointer turns null once the editor is destroyed. The holder already shows
        // the new editor at the comparison below, while the old one may go a little later and is
        // waited for.
        QPointer<Werkblad> eerste = bladen.blad();
        QVERIFY(!eerste->vorigePijl()->isEnabled());
        QCOMPARE(eerste->vorigePijl()->toolTip(), u"Dit is het eerste werk in de lijst"_s);
        QTest::mouseClick(eerste->volgendePijl(), Qt::LeftButton);
        QCOMPARE(bladen.werk().id, u"W2"_s);
        QVERIFY(bladen.blad() != eerste);
        QCOMPARE(k.werkschrijfacties(), 0);
        QTRY_VERIFY(!eerste);
        Werkblad* tweede = bladen.blad();
        QCOMPARE(tweede->koptitel()->text(), u"Menuet"_s);
        QCOMPARE(tweede->model()->origineel().id, u"W2"_s);
        // An edit, then a step: written before it leaves.
        typ(kind<QLineEdit>(tweede, u"titel"_s), u"Menuet in G"_s);
        // Going back saves W2 first: the count is 1 and the administration has the new title by
        // the time W1 is shown.
        QTest::mouseClick(tweede->vorigePijl(), Qt::LeftButton);
        QCOMPARE(k.werkschrijfacties(), 1);
        QCOMPARE(k.a.werkMetId(u"W2"_s)->titel, u"Menuet in G"_s);
        QCOMPARE(bladen.werk().id, u"W1"_s);
        // W1 has no edits, yet the count rises to 2: Return saves regardless, where a step writes
        // only after a change.
        QTest::keyClick(kind<QLineEdit>(bladen.blad(), u"titel"_s), Qt::Key_Return);
        QCOMPARE(k.werkschrijfacties(), 2);
        QCOMPARE(bladen.result(), int(QDialog::Accepted));
        QVERIFY(!bladen.isVisible());
    }

    // Escape drops the edits without asking.
    void escape() {
        Kast k;
        Werkbladen bladen(
            k.a, k.lijst[1], [&](const QString& id, int r) { return k.buur(id, r); }, &k.voorkeuren);
        bladen.show();
        QLineEdit* titel = kind<QLineEdit>(bladen.blad(), u"titel"_s);
        typ(titel, u"Iets anders"_s);
        // The header follows the title while typing, so the edit did reach the sheet before Escape
        // drops it.
        QCOMPARE(bladen.blad()->koptitel()->text(), u"Iets anders"_s);
        QTest::keyClick(titel, Qt::Key_Escape);
        QVERIFY(!bladen.isVisible());
        QCOMPARE(bladen.result(), int(QDialog::Rejected));
        QCOMPARE(k.werkschrijfacties(), 0);
        QCOMPARE(k.a.werkMetId(u"W2"_s)->titel, u"Menuet"_s);
    }

    // The question names the part and its count; "Niet meer tonen" is kept with the hints.
    void deelWeghalen() {
        Kast k;
        Werkblad blad(k.a, k.lijst[0], {}, {}, &k.voorkeuren);
        blad.resize(700, 900);
        blad.show();
        QList<QAbstractButton*> weg;
        for (QAbstractButton* knop : blad.findChildren<QAbstractButton*>(u"haalWeg"_s))
            weg.append(knop);
        // One button for each part: Allegro, Andante and Vivace.
        QCOMPARE(weg.size(), 3);
        QLineEdit* eerste = blad.findChildren<QLineEdit*>(u"deelnaam"_s).first();
        eerste->setFocus();
        // Focus on a part's name marks it as the part being edited, here index 0. It is set so
        // that the removal below has something to take away.
        QTRY_COMPARE(blad.model()->deelInBewerking(), std::optional<int>(0));
        // The second button belongs to Andante, while Allegro has the focus, so the question has
        // to follow the clicked part and not the edited one.
        QTest::mouseClick(weg[1], Qt::LeftButton);
        QTRY_VERIFY(blad.vraag());
        QMessageBox* vraag = blad.vraag();
        QCOMPARE(vraag->text(), u"Het deel “Andante” weghalen?"_s);
        QCOMPARE(vraag->informativeText(), u"Het is pas weg wanneer je het werk bewaart."_s);
        QCOMPARE(vraag->checkBox()->text(), u"Niet meer tonen"_s);
        afdruk(*vraag, u"werkblad-deel-weghalen"_s);
        // The box is ticked before the button is pressed, because the answer closes the question
        // and the choice is kept with it.
        vraag->checkBox()->setChecked(true);
        QPushButton* haalWeg = nullptr;
        for (QAbstractButton* knop : vraag->buttons())
            if (knop->text() == u"Haal weg"_s)
                haalWeg = qobject_cast<QPushButton*>(knop);
        // The button is looked up by its text, so a changed label stops the test here rather than
        // at the click.
        QVERIFY(haalWeg);
        haalWeg->click();
        QTRY_VERIFY(!blad.vraag());
        QCOMPARE(blad.model()->werk().opsomming, (QStringList{u"Allegro"_s, u"Vivace"_s}));
        QCOMPARE(blad.model()->deelInBewerking(), std::nullopt); // the removal took the focus away
        QCOMPARE(k.voorkeuren.waarheid(u"hint.weg.bibliotheek.deelWeghalen"_s), std::optional(true));
        // The model loses the part first and the rows follow, so the number of buttons is waited
        // for.
        QTRY_COMPARE(blad.findChildren<QAbstractButton*>(u"haalWeg"_s).size(), 2);
        // Removing a part changes only the sheet's own copy of the work; the administration is
        // written to on saving.
        QCOMPARE(k.werkschrijfacties(), 0);
    }

    // A grade from the end pill's menu opens a range; the cabinet row then shows with its own menu.
    void graadkeuze() {
        Kast k;
        Werkblad blad(k.a, k.lijst[1], {}, {}, &k.voorkeuren);
        blad.show();
        // Triggers the menu action with that object name without opening the menu, and returns
        // false if there is none, so a missing choice fails in the QVERIFY around it.
        const auto kies = [&](const QString& pil, const QString& graad) {
            for (QAction* actie : kind<Keuzepil>(&blad, pil)->keuzes()->actions())
                if (actie->objectName() == graad)
                    return actie->trigger(), true;
            return false;
        };
        // With a single grade there is nothing to choose for the cabinet, so the pill is hidden.
        QVERIFY(!kind<Keuzepil>(&blad, u"kastgraad"_s)->isVisibleTo(&blad));
        QVERIFY(kies(u"eindgraad"_s, u"vierde"_s));
        QTRY_VERIFY(kind<Keuzepil>(&blad, u"kastgraad"_s)->isVisibleTo(&blad));
        QCOMPARE(kind<Keuzepil>(&blad, u"eindgraad"_s)->text(), u"4e graad"_s);
        // The range now runs from the second to the fourth grade, and the cabinet may use any
        // grade within it: second, third or fourth.
        QCOMPARE(kind<Keuzepil>(&blad, u"kastgraad"_s)->keuzes()->actions().size(), 3);
        QVERIFY(kies(u"begingraad"_s, u"conservatorium"_s));
        // Choosing the conservatorium as the start ends the range, so the end pill disappears
        // altogether instead of being disabled, and the work's grade becomes that choice.
        QTRY_VERIFY(!blad.findChild<Keuzepil*>(u"eindgraad"_s));
        QCOMPARE(blad.model()->werk().graad, std::optional(Werk::Graad::conservatorium));
    }

    // Typed names show as typed: in the header, the arrow's help text and the category menu.
    void getypteTeksten() {
        Kast k;
        const QString titel = u"<b>Vet</b> & zo"_s;
        Werk vet = maakWerk(u"W4"_s, titel, std::nullopt, std::nullopt);
        vet.categorie = u"Pop & Rock"_s;
        // The neighbour function returns the same work in either direction, which puts its title
        // in the arrow's help text.
        Werkblad blad(
            k.a, vet, [&](int) { return vet; }, [](const Werk&) {}, &k.voorkeuren);
        blad.show();
        QCOMPARE(blad.koptitel()->text(), titel);
        QCOMPARE(blad.koptitel()->textFormat(), Qt::PlainText);
        // Tool tips show text that looks like HTML as rich text, so the title is escaped there.
        // The header is set to plain text and can hold it unchanged.
        QVERIFY(blad.volgendePijl()->toolTip().contains(u"&lt;b&gt;Vet&lt;/b&gt;"_s));
        auto* categorie = kind<Menuknop>(&blad, u"categorie"_s);
        // The signal is sent by hand, in place of opening the menu, so that its entries are there
        // to read.
        emit categorie->keuzes()->aboutToShow();
        // A single & in a menu text would mark a shortcut key and vanish from view; doubled, it
        // shows as one.
        QCOMPARE(categorie->keuzes()->actions().last()->text(), u"Pop && Rock"_s); // after the divider
        QVERIFY(categorie->keuzes()->actions().at(categorie->keuzes()->actions().size() - 2)->isSeparator());
    }

    // Return in the add field adds a part and does not save.
    void deelToevoegen() {
        Kast k;
        Werkblad blad(k.a, k.lijst[1], {}, {}, &k.voorkeuren);
        blad.show();
        auto* veld = kind<QLineEdit>(&blad, u"nieuwDeel"_s);
        QVERIFY(!kind<QAbstractButton>(&blad, u"deelToevoegen"_s)->isEnabled());
        // The spaces around the name must not end up in the part: only "Trio" is added, after
        // which the field is empty again for the next one.
        QTest::keyClicks(veld, u"  Trio "_s);
        QVERIFY(kind<QAbstractButton>(&blad, u"deelToevoegen"_s)->isEnabled());
        QTest::keyClick(veld, Qt::Key_Return);
        QCOMPARE(blad.model()->werk().opsomming, QStringList{u"Trio"_s});
        QCOMPARE(veld->text(), QString());
        QVERIFY(blad.isVisible());
        QCOMPARE(k.werkschrijfacties(), 0);
    }

    // A file opens in the viewer and the share sheet through their one way in.
    void bestandOpenen() {
        Kast k;
        Werkblad blad(k.a, k.lijst[1], {}, {}, &k.voorkeuren);
        blad.show();
        // The file isn't part of the work; the viewer gets it straight from the call and must show
        // this choice.
        Werk::Bestand b;
        b.id = u"B1"_s;
        b.naam = u"menuet.pdf"_s;
        blad.bekijk(b);
        QTRY_VERIFY(blad.findChild<Partituurkijker*>());
        QCOMPARE(blad.findChild<Partituurkijker*>()->model()->keuze().bestand.id, u"B1"_s);
    }

    // The grade pills follow the range; pictures of a full work and a new empty one.
    void afdrukken() {
        Kast k;
        Werkbladen bladen(
            k.a, k.lijst[0], [&](const QString& id, int r) { return k.buur(id, r); }, &k.voorkeuren);
        bladen.show();
        Werkblad* blad = bladen.blad();
        QCOMPARE(kind<Keuzepil>(blad, u"begingraad"_s)->text(), u"2e graad"_s);
        QCOMPARE(kind<Keuzepil>(blad, u"eindgraad"_s)->text(), u"4e graad"_s);
        QCOMPARE(kind<Keuzepil>(blad, u"kastgraad"_s)->text(), u"3e graad"_s);
        QCOMPARE(kind<QLineEdit>(blad, u"kastnummer"_s)->text(), u"4"_s);
        // The window has to be on screen before its picture is taken.
        QVERIFY(QTest::qWaitForWindowExposed(&bladen));
        afdruk(bladen, u"werkblad-sonatine"_s);

        // With only an id there is no title or composer, so the warning shows and saving is
        // blocked from the start, before anything is typed. The header falls back on "Nieuw werk"
        // and the start pill on a dash, without an end pill.
        Werk nieuw;
        nieuw.id = u"N"_s;
        Werkblad leeg(k.a, nieuw, {}, {}, &k.voorkeuren);
        leeg.show();
        QCOMPARE(leeg.koptitel()->text(), u"Nieuw werk"_s);
        QVERIFY(leeg.waarschuwing()->isVisibleTo(&leeg));
        QVERIFY(!leeg.bewaarknop()->isEnabled());
        QCOMPARE(kind<Keuzepil>(&leeg, u"begingraad"_s)->text(), u"—"_s);
        QVERIFY(!leeg.findChild<Keuzepil*>(u"eindgraad"_s));
        QVERIFY(QTest::qWaitForWindowExposed(&leeg));
        afdruk(leeg, u"werkblad-nieuw"_s);
    }
};

// Widgets need a full QApplication, which this macro sets up.
QTEST_MAIN(WerkbladTest)
#include "WerkbladTest.moc"
