/*
 * Checks a window's menu bar: which items are enabled, which shortcuts they carry and what they do
 * when triggered. Except for the mail address test, each test builds its own Proefvenster and
 * reaches items by their Dutch title through actie(). It then changes the state from outside, by
 * publishing on the Vensterwaarden, moving the focus or filling the clipboard, and reads the
 * result from the menu. Tests on published values call volg() first; tests on focus or keys first
 * show the window and wait until it is active. The clipboard outlives a single test, so tests that
 * read it put it in a known state themselves.
 */
#include "Tarsendo/Venster/Hoofdmenu.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Tarsendo/Onderdelen/Allesselectie.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Onderdelen/Zoekveldsleutel.h"
#include "Tarsendo/Venster/Vensterwaarden.h"
#include "Tarsendo/Venster/Werkplek.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The titles enabled even when a window publishes nothing. The list is not in sorted order, so a
// test copies and sorts it before comparing with ingeschakeld().
const QStringList altijd{u"Nieuw venster"_s,       u"Probleem melden of contact…"_s,
                         u"Gebruiksvoorwaarden"_s, u"Privacybeleid"_s,
                         u"Venster sluiten"_s,     u"Palvaro afsluiten"_s};

// A window with a menu bar, a text field and a button, publishing its values like a main window.
struct Proefvenster {
    Geheugenvoorkeuren voorkeuren;
    // Initialised from voorkeuren, so it must stay declared below it: members are built in
    // declaration order.
    Werkplek werkplek{voorkeuren};
    QMainWindow venster;
    // Declared after venster, so it is destroyed first, while the widgets it was attached to still
    // exist.
    Vensterwaarden waarden;
    Hoofdmenu* menu;
    QLineEdit* veld;
    QPushButton* knop;

    Proefvenster() {
        menu = new Hoofdmenu(venster.menuBar(), werkplek, &venster);
        auto* midden = new QWidget;
        auto* lagen = new QVBoxLayout(midden);
        veld = new QLineEdit(u"twee woorden"_s);
        knop = new QPushButton(u"Knop"_s);
        // The layout makes veld and knop children of midden, and setCentralWidget gives midden to
        // the window, so the window deletes them all and the raw pointers need no cleanup.
        lagen->addWidget(veld);
        lagen->addWidget(knop);
        venster.setCentralWidget(midden);
        // Attached to the central widget, so that Vensterwaarden::van() finds these values from a
        // field inside it. The menu uses them only after a test calls volg().
        waarden.hangAan(midden);
    }
    // Only asks for activation; the window system grants it later. Callers therefore wait with
    // qWaitForWindowActive before they rely on the focus.
    void toon() {
        venster.show();
        venster.activateWindow();
    }
    // Dereferences the action at once, so the title must be one for which actie() has an item.
    bool aan(const QString& titel) const { return menu->actie(titel)->isEnabled(); }
    void doe(const QString& titel) { menu->actie(titel)->trigger(); }
    // Searches all descendants of the menu bar, so items in submenus count too, while separators,
    // actions that open a menu and actions without text are left out. In a fresh, unshown window
    // this gives the six titles of altijd. A title that occurs twice stays in twice, which makes a
    // comparison fail.
    QStringList ingeschakeld() const {
        QStringList titels;
        for (QAction* a : venster.menuBar()->findChildren<QAction*>())
            if (!a->isSeparator() && !a->menu() && a->isEnabled() && !a->text().isEmpty())
                titels << a->text();
        // Makes the result independent of the order of the menus; the expected lists are sorted
        // the same way.
        titels.sort();
        return titels;
    }
};

// The commands that act on the field with the focus; tests loop over them to check that all are
// disabled or that none is triggered.
const QStringList bewerkingen{u"Ongedaan maken"_s, u"Opnieuw"_s, u"Knippen"_s,
                              u"Kopiëren"_s,       u"Plakken"_s, u"Alles selecteren"_s};

// The text a field of any supported kind shows, and how a test fills it.
QString tekstVan(QWidget* veld) {
    if (auto* regel = qobject_cast<QLineEdit*>(veld))
        return regel->text();
    if (auto* tekst = qobject_cast<QTextEdit*>(veld))
        return tekst->toPlainText();
    // QPlainTextEdit does not derive from QTextEdit, so the cast above misses it.
    if (auto* platteTekst = qobject_cast<QPlainTextEdit*>(veld))
        return platteTekst->toPlainText();
    if (auto* keuze = qobject_cast<QComboBox*>(veld))
        return keuze->currentText();
    // Spin boxes and date editors show their text in an inner QLineEdit, so this reads "4321" as
    // displayed rather than the number. A widget without such a child would give a null pointer
    // here, so a new kind of field needs its own branch above.
    return veld->findChild<QLineEdit*>()->text();
}

// Returns a widget without a parent; the caller must put it in a layout, which takes ownership. A
// kind that matches no branch gets the date editor.
QWidget* maakVeld(const QString& soort) {
    if (soort == u"regel")
        return new QLineEdit(u"twee woorden"_s);
    if (soort == u"tekst")
        return new QTextEdit(u"twee woorden"_s);
    if (soort == u"platte tekst")
        return new QPlainTextEdit(u"twee woorden"_s);
    if (soort == u"keuzelijst") {
        auto* keuze = new QComboBox;
        // Must come before setEditText, which has no effect on a combo box that is not editable.
        keuze->setEditable(true);
        keuze->setEditText(u"twee woorden"_s);
        return keuze;
    }
    if (soort == u"getal") {
        auto* getal = new QSpinBox;
        // Must come before setValue: the default maximum is 99, so 4321 would be cut down to 99.
        getal->setRange(0, 99999);
        getal->setValue(4321);
        return getal;
    }
    return new QDateEdit(QDate(2026, 3, 9));
}

} // namespace

class HoofdmenuTest : public QObject {
    Q_OBJECT

private slots:
    void zonderVensterwaardenAlleenDeAlgemeneItems() {
        Proefvenster p;
        QStringList verwacht = altijd;
        verwacht.sort();
        QCOMPARE(p.ingeschakeld(), verwacht);
        // Following values that hold no actions must give the same result as following none.
        p.menu->volg(&p.waarden);
        QCOMPARE(p.ingeschakeld(), verwacht);
    }

    void elkVeldSchakeltZijnItem_data() {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<int>("veld");
        const QList<std::pair<QString, Vensteracties::Actie Vensteracties::*>> velden{
            {u"Nieuwe leerling"_s, &Vensteracties::nieuweLeerling},
            {u"Nieuw lesmoment…"_s, &Vensteracties::nieuwLesmoment},
            {u"Eenmalige les…"_s, &Vensteracties::nieuweLosseLes},
            {u"Nieuwe activiteit…"_s, &Vensteracties::nieuweActiviteit},
            {u"Nieuw toonmoment…"_s, &Vensteracties::nieuwToonmoment},
            {u"Nieuwe academie…"_s, &Vensteracties::nieuweAcademie},
            {u"Alle lessen mailen…"_s, &Vensteracties::lessenMailen},
            {u"Activiteiten mailen…"_s, &Vensteracties::activiteitenMailen},
            {u"Leerlingen importeren…"_s, &Vensteracties::importeren},
            {u"Leerlingen exporteren…"_s, &Vensteracties::exporteren},
        };
        // A row carries only the index; the test looks the field up in its own list, so both lists
        // must keep the same order. Row "Nieuwe activiteit…" has index 3, for instance, and entry
        // 3 there is nieuweActiviteit.
        for (int i = 0; i < velden.size(); ++i)
            QTest::newRow(velden[i].first.toUtf8()) << velden[i].first << i;
    }
    void elkVeldSchakeltZijnItem() {
        QFETCH(QString, titel);
        QFETCH(int, veld);
        const QList<Vensteracties::Actie Vensteracties::*> velden{
            &Vensteracties::nieuweLeerling,  &Vensteracties::nieuwLesmoment,
            &Vensteracties::nieuweLosseLes,  &Vensteracties::nieuweActiviteit,
            &Vensteracties::nieuwToonmoment, &Vensteracties::nieuweAcademie,
            &Vensteracties::lessenMailen,    &Vensteracties::activiteitenMailen,
            &Vensteracties::importeren,      &Vensteracties::exporteren};
        Proefvenster p;
        p.menu->volg(&p.waarden);
        int geroepen = 0;
        Vensteracties acties;
        // Fills just the field under test and leaves the other nine of the list empty, so an item
        // wired to the wrong field shows up as an extra or missing title.
        acties.*velden[veld] = [&] { ++geroepen; };
        acties.instellingen = [] {};
        acties.mijnAccount = [] {};
        acties.hulp = [] {};
        // One function serves all eight items from "Vandaag" to "Bibliotheek".
        acties.toon = [](Zijbalkkeuze) {};
        p.waarden.zetActies(acties);

        // Only this field's item among the store's items; the window's always-there items too.
        QStringList verwacht = altijd;
        // Six fixed titles, the one under test, three for instellingen, mijnAccount and hulp, and
        // eight for toon: eighteen in all. The editing commands are absent because the window is
        // not shown and no field has the focus.
        verwacht << titel << u"Instellingen…"_s << u"Mijn account…"_s << u"Help bij Palvaro"_s << u"Vandaag"_s
                 << u"Weekrooster"_s << u"Lesmomenten"_s << u"Alle leerlingen"_s << u"Activiteiten"_s
                 << u"Toonmomenten"_s << u"Berichten"_s << u"Bibliotheek"_s;
        verwacht.sort();
        QCOMPARE(p.ingeschakeld(), verwacht);
        p.menu->actie(titel)->trigger();
        QCOMPARE(geroepen, 1);

        // The window takes its actions back: everything that needs them is disabled again.
        p.waarden.zetActies(std::nullopt);
        QVERIFY(!p.menu->actie(titel)->isEnabled());
        QVERIFY(!p.menu->actie(u"Vandaag"_s)->isEnabled());
    }

    void sneltoetsen_data() {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QKeySequence>("toets");
        QTest::newRow("leerling") << u"Nieuwe leerling"_s << QKeySequence(u"Ctrl+N"_s);
        QTest::newRow("lesmoment") << u"Nieuw lesmoment…"_s << QKeySequence(u"Ctrl+Shift+N"_s);
        QTest::newRow("eenmalig") << u"Eenmalige les…"_s << QKeySequence(u"Ctrl+Shift+L"_s);
        QTest::newRow("venster") << u"Nieuw venster"_s << QKeySequence(u"Ctrl+Alt+N"_s);
        QTest::newRow("import") << u"Leerlingen importeren…"_s << QKeySequence(u"Ctrl+Shift+I"_s);
        QTest::newRow("export") << u"Leerlingen exporteren…"_s << QKeySequence(u"Ctrl+Shift+E"_s);
        QTest::newRow("pdf") << u"Afdrukken als PDF…"_s << QKeySequence(u"Ctrl+P"_s);
        QTest::newRow("instellingen") << u"Instellingen…"_s << QKeySequence(u"Ctrl+,"_s);
        QTest::newRow("zoeken") << u"Zoeken"_s << QKeySequence(u"Ctrl+F"_s);
        QTest::newRow("help") << u"Help bij Palvaro"_s << QKeySequence(Qt::CTRL | Qt::Key_Question);
        QTest::newRow("vandaag") << u"Vandaag"_s << QKeySequence(u"Ctrl+1"_s);
        QTest::newRow("bibliotheek") << u"Bibliotheek"_s << QKeySequence(u"Ctrl+8"_s);
        QTest::newRow("vorige dag") << u"Vorige dag"_s << QKeySequence(u"Ctrl+Left"_s);
        QTest::newRow("volgende dag") << u"Volgende dag"_s << QKeySequence(u"Ctrl+Right"_s);
        // An empty sequence checks that an item without a shortcut really has none.
        QTest::newRow("geen") << u"Activiteiten mailen…"_s << QKeySequence();
        QTest::newRow("ongedaan") << u"Ongedaan maken"_s << QKeySequence(u"Ctrl+Z"_s);
        QTest::newRow("opnieuw") << u"Opnieuw"_s << QKeySequence(u"Ctrl+Shift+Z"_s);
        QTest::newRow("knippen") << u"Knippen"_s << QKeySequence(u"Ctrl+X"_s);
        QTest::newRow("kopiëren") << u"Kopiëren"_s << QKeySequence(u"Ctrl+C"_s);
        QTest::newRow("plakken") << u"Plakken"_s << QKeySequence(u"Ctrl+V"_s);
        QTest::newRow("alles") << u"Alles selecteren"_s << QKeySequence(u"Ctrl+A"_s);
    }
    void sneltoetsen() {
        QFETCH(QString, titel);
        QFETCH(QKeySequence, toets);
        Proefvenster p;
        // Fails the row on a missing item, before the next line would dereference a null pointer.
        QVERIFY(p.menu->actie(titel));
        // shortcut() gives only the first key of an action; the second one for help is checked in
        // hulpOokMetF1.
        QCOMPARE(p.menu->actie(titel)->shortcut(), toets);
    }

    void bewerkenBegintMetDeBewerkingen() {
        Proefvenster p;
        QMenu* bewerken = nullptr;
        for (QAction* a : p.venster.menuBar()->actions())
            if (a->text() == u"Bewerken"_s)
                bewerken = a->menu();
        QVERIFY(bewerken);
        QStringList titels;
        // Separators become "-", so the comparison covers the grouping as well as the order.
        for (QAction* a : bewerken->actions())
            titels << (a->isSeparator() ? u"-"_s : a->text());
        QCOMPARE(titels, (QStringList{u"Ongedaan maken"_s, u"Opnieuw"_s, u"-"_s, u"Knippen"_s, u"Kopiëren"_s,
                                      u"Plakken"_s, u"Alles selecteren"_s, u"-"_s, u"Zoeken"_s, u"-"_s,
                                      u"Instellingen…"_s, u"Mijn account…"_s}));
    }

    // Every command through the menu, on every kind of field the focus can be in.
    void bewerkingenOpHetVeld_data() {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("knipbaar");
        QTest::newRow("regel") << u"regel"_s << u"twee woorden"_s << true;
        QTest::newRow("tekst") << u"tekst"_s << u"twee woorden"_s << true;
        QTest::newRow("platte tekst") << u"platte tekst"_s << u"twee woorden"_s << true;
        QTest::newRow("keuzelijst") << u"keuzelijst"_s << u"twee woorden"_s << true;
        QTest::newRow("getal") << u"getal"_s << u"4321"_s << true;
        // A date editor keeps a whole date: cutting it all is not a state it holds.
        QTest::newRow("datum") << u"datum"_s << u"09/03/2026"_s << false;
    }
    void bewerkingenOpHetVeld() {
        QFETCH(QString, soort);
        QFETCH(QString, tekst);
        QFETCH(bool, knipbaar);
        Proefvenster p;
        QWidget* veld = maakVeld(soort);
        // Fixes the format so that the text does not depend on the locale: 9 March 2026 always
        // shows as "09/03/2026".
        if (auto* datum = qobject_cast<QDateEdit*>(veld))
            datum->setDisplayFormat(u"dd/MM/yyyy"_s);
        p.venster.centralWidget()->layout()->addWidget(veld);
        p.toon();
        QVERIFY(QTest::qWaitForWindowActive(&p.venster));
        // Empties what an earlier row copied, else "Plakken" would be enabled from the start.
        QGuiApplication::clipboard()->clear();
        veld->setFocus();
        // Retries until the menu has noticed the new focus; the checks below build on that.
        QTRY_VERIFY(p.aan(u"Alles selecteren"_s));
        QCOMPARE(tekstVan(veld), tekst);
        QVERIFY(!p.aan(u"Plakken"_s));
        QVERIFY(!p.aan(u"Opnieuw"_s));

        p.doe(u"Alles selecteren"_s);
        // No retry from here on: the menu must be up to date by the time trigger() returns.
        QVERIFY(p.aan(u"Kopiëren"_s));
        QVERIFY(p.aan(u"Knippen"_s));
        p.doe(u"Kopiëren"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(), tekst);
        QVERIFY(p.aan(u"Plakken"_s));
        QCOMPARE(tekstVan(veld), tekst);
        if (!knipbaar)
            return;

        p.doe(u"Knippen"_s);
        // An empty field has nothing to select or copy, so both commands go off, while the cut
        // itself can now be undone.
        QCOMPARE(tekstVan(veld), QString());
        QVERIFY(!p.aan(u"Kopiëren"_s));
        QVERIFY(!p.aan(u"Alles selecteren"_s));
        QVERIFY(p.aan(u"Ongedaan maken"_s));
        p.doe(u"Ongedaan maken"_s);
        QCOMPARE(tekstVan(veld), tekst);
        QVERIFY(p.aan(u"Opnieuw"_s));
        // Traced for "getal": cut leaves "", undo gives "4321", redo "" again, and paste "4321".
        // The last step works because undo and redo leave the clipboard alone.
        p.doe(u"Opnieuw"_s);
        QCOMPARE(tekstVan(veld), QString());
        p.doe(u"Plakken"_s);
        QCOMPARE(tekstVan(veld), tekst);
    }

    void ingeschakeldVolgtFocusEnVeld() {
        Proefvenster p;
        auto* geheim = new QLineEdit(u"wachtwoord"_s);
        geheim->setEchoMode(QLineEdit::Password);
        auto* vast = new QTextEdit(u"alleen te lezen"_s);
        vast->setReadOnly(true);
        p.venster.centralWidget()->layout()->addWidget(geheim);
        p.venster.centralWidget()->layout()->addWidget(vast);
        p.toon();
        QVERIFY(QTest::qWaitForWindowActive(&p.venster));
        // With text on the clipboard, "Plakken" can only be disabled because of the button or the
        // read-only field, not for lack of something to paste.
        QGuiApplication::clipboard()->setText(u"geplakt"_s);

        p.knop->setFocus();
        QTRY_VERIFY(!p.aan(u"Plakken"_s));
        for (const QString& titel : bewerkingen)
            QVERIFY2(!p.aan(titel), qPrintable(titel));

        p.veld->setFocus();
        QTRY_VERIFY(p.aan(u"Plakken"_s));
        // The field's own signals, no change of focus.
        p.veld->deselect();
        QVERIFY(!p.aan(u"Kopiëren"_s));
        // Selects "twee", the first four characters.
        p.veld->setSelection(0, 4);
        QVERIFY(p.aan(u"Kopiëren"_s));
        QVERIFY(p.aan(u"Knippen"_s));
        // Only the clipboard changes here; the focus and the selection stay as they were.
        QGuiApplication::clipboard()->clear();
        QVERIFY(!p.aan(u"Plakken"_s));
        QGuiApplication::clipboard()->setText(u"geplakt"_s);
        QVERIFY(p.aan(u"Plakken"_s));

        // A password field lets nothing out; a read-only text only copies.
        geheim->setFocus();
        QTRY_VERIFY(p.aan(u"Alles selecteren"_s));
        p.doe(u"Alles selecteren"_s);
        // selectedText() gives the real text even when the field shows dots, so this proves that
        // the selection was made and that copying is disabled in spite of it.
        QCOMPARE(geheim->selectedText(), u"wachtwoord"_s);
        QVERIFY(!p.aan(u"Kopiëren"_s));
        QVERIFY(!p.aan(u"Knippen"_s));
        vast->setFocus();
        QTRY_VERIFY(!p.aan(u"Plakken"_s));
        vast->selectAll();
        QVERIFY(p.aan(u"Kopiëren"_s));
        QVERIFY(!p.aan(u"Knippen"_s));

        // Leaves the field without giving the focus to another one, so the menu must also cope
        // with no focused widget at all.
        vast->clearFocus();
        QTRY_VERIFY(!p.aan(u"Kopiëren"_s));
        QVERIFY(!p.aan(u"Alles selecteren"_s));
    }

    // A field claims its own keys: typed there, each does its work once, and the menu stays out.
    void toetsInHetVeldDoetEenDing() {
        // Qt only logs a warning when two enabled shortcuts claim the same key, and then triggers
        // neither normally; this turns such a clash into a failure.
        QTest::failOnWarning(QRegularExpression(u"Ambiguous"_s));
        Proefvenster p;
        p.toon();
        QVERIFY(QTest::qWaitForWindowActive(&p.venster));
        int viaMenu = 0;
        // Counts each command that runs through the menu; the total must still be 0 at the end,
        // although the field did the work.
        for (const QString& titel : bewerkingen)
            connect(p.menu->actie(titel), &QAction::triggered, &p.venster, [&] { ++viaMenu; });
        p.veld->setFocus();
        QTRY_VERIFY(p.aan(u"Alles selecteren"_s));
        QTest::keyClick(p.veld, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(p.veld->selectedText(), u"twee woorden"_s);
        QTest::keyClick(p.veld, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"twee woorden"_s);
        // Drops the selection and moves the cursor to the end. Otherwise the first paste would
        // replace the selected text, and the result would hold two copies instead of three.
        QTest::keyClick(p.veld, Qt::Key_End);
        QTest::keyClick(p.veld, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(p.veld, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p.veld->text(), u"twee woordentwee woordentwee woorden"_s);
        // Each paste is one undo step, so a single undo takes three copies back to two.
        QTest::keyClick(p.veld, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(p.veld->text(), u"twee woordentwee woorden"_s);
        QTest::keyClick(p.veld, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(p.veld->text(), u"twee woordentwee woordentwee woorden"_s);
        QCOMPARE(viaMenu, 0);
    }

    // A list with a select-all of its own keeps Ctrl+A and the menu item while it has the focus.
    void eigenAllesSelecterenWint() {
        QTest::failOnWarning(QRegularExpression(u"Ambiguous"_s));
        Proefvenster p;
        auto* lijst = new QListWidget;
        lijst->addItems({u"Anna"_s, u"Bram"_s});
        // In the default single selection mode the two rows could not be selected together.
        lijst->setSelectionMode(QAbstractItemView::MultiSelection);
        int eigen = 0;
        // The counter tells this select-all apart from the one built into the list view, which
        // would also leave both rows selected.
        new Allesselectie(lijst, [&] {
            ++eigen;
            lijst->selectAll();
        });
        p.venster.centralWidget()->layout()->addWidget(lijst);
        p.toon();
        QVERIFY(QTest::qWaitForWindowActive(&p.venster));

        lijst->setFocus();
        QTRY_VERIFY(p.aan(u"Alles selecteren"_s));
        // The list offers select-all but is no text field, so copying stays off.
        QVERIFY(!p.aan(u"Kopiëren"_s));
        QTest::keyClick(lijst, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(eigen, 1);
        QCOMPARE(lijst->selectedItems().size(), 2);
        p.doe(u"Alles selecteren"_s);
        QCOMPARE(eigen, 2);

        // Outside the list the menu selects the field's text again, by key too.
        p.veld->setFocus();
        QTRY_VERIFY(p.veld->hasFocus());
        // Goes to the window, so the field does not get to claim the key first. That eigen stays
        // at 2 shows that neither this key nor the menu item still reaches the list.
        QTest::keyClick(&p.venster, Qt::Key_A, Qt::ControlModifier);
        p.doe(u"Alles selecteren"_s);
        QCOMPARE(eigen, 2);
        QCOMPARE(p.veld->selectedText(), u"twee woorden"_s);
    }

    void hulpOokMetF1() {
        Proefvenster p;
        // F1 comes on top of the Ctrl+? that the sneltoetsen test expects as the first shortcut.
        QVERIFY(p.menu->actie(u"Help bij Palvaro"_s)->shortcuts().contains(QKeySequence(Qt::Key_F1)));
    }

    // Ctrl+arrow steps the day, except in a text field, which keeps its word jumps.
    void dagbladerenLaatTekstveldenMet() {
        Proefvenster p;
        p.menu->volg(&p.waarden);
        p.venster.show();
        p.venster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p.venster));
        QList<int> stappen;
        // Pressed while no stepping function is published: the item is disabled and no step is
        // recorded.
        QTest::keyClick(&p.venster, Qt::Key_Left, Qt::ControlModifier);
        QVERIFY(!p.menu->actie(u"Vorige dag"_s)->isEnabled());
        p.waarden.zetDagbladeren([&](int n) { stappen << n; });
        QVERIFY(p.menu->actie(u"Volgende dag"_s)->isEnabled());

        // A button has no use for Ctrl+arrow, so the key gets through to the menu: left gives -1,
        // right gives 1.
        p.knop->setFocus();
        QTest::keyClick(p.knop, Qt::Key_Left, Qt::ControlModifier);
        QTest::keyClick(p.knop, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(stappen, (QList<int>{-1, 1}));

        p.veld->setFocus();
        // Puts the cursor at position 12 without selecting. Ctrl+Left then jumps to the start of
        // "woorden", position 5, and the number of steps stays at 2.
        p.veld->end(false);
        QTest::keyClick(p.veld, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(stappen.size(), 2);
        QCOMPARE(p.veld->cursorPosition(), 5);
    }

    void toonEnZoekenVolgenHetVenster() {
        Proefvenster p;
        p.menu->volg(&p.waarden);
        p.venster.show();
        p.venster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p.venster));
        QList<Zijbalkkeuze> getoond;
        Vensteracties acties;
        acties.toon = [&](Zijbalkkeuze k) { getoond << k; };
        acties.instellingen = acties.mijnAccount = acties.hulp = [] {};
        p.waarden.zetActies(acties);
        // The digits follow the order of the areas in the menu, so 1 is "Vandaag" and 3 is
        // "Lesmomenten".
        QTest::keyClick(&p.venster, Qt::Key_1, Qt::ControlModifier);
        QTest::keyClick(&p.venster, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(getoond, (QList<Zijbalkkeuze>{Zijbalkkeuze::vandaag, Zijbalkkeuze::lesmomenten}));

        // A closed area is shown disabled and its shortcut does nothing; the others stay.
        acties.dicht = {Zijbalkkeuze::lesmomenten};
        p.waarden.zetActies(acties);
        QVERIFY(!p.menu->actie(u"Lesmomenten"_s)->isEnabled());
        QVERIFY(p.menu->actie(u"Vandaag"_s)->isEnabled());
        QTest::keyClick(&p.venster, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(getoond.size(), 2);

        // Two calls of zetActies have not enabled this item: it depends on a search field
        // published through Zoekveldsleutel.
        QVERIFY(!p.menu->actie(u"Zoeken"_s)->isEnabled());
        int gezocht = 0;
        // Identifies the publisher; the same object must be passed to trekIn to withdraw the
        // function.
        QObject bron;
        Zoekveldsleutel::van(&p.venster)->publiceer(&bron, [&] { ++gezocht; });
        QVERIFY(p.menu->actie(u"Zoeken"_s)->isEnabled());
        QTest::keyClick(&p.venster, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(gezocht, 1);
        Zoekveldsleutel::van(&p.venster)->trekIn(&bron);
        QVERIFY(!p.menu->actie(u"Zoeken"_s)->isEnabled());
        QCOMPARE(Vensterwaarden::van(p.veld), &p.waarden);
    }

    // A search pill shown in the window enables "Zoeken", and Ctrl+F reaches it through the menu.
    void zoekpilGeeftZijnActieAanHetMenu() {
        Proefvenster p;
        p.menu->volg(&p.waarden);
        auto* lagen = p.venster.centralWidget()->layout();
        auto* pil = new Zoekpil(u"Zoek"_s, true, false);
        lagen->addWidget(pil);
        p.venster.show();
        p.venster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p.venster));
        QVERIFY(p.menu->actie(u"Zoeken"_s)->isEnabled());
        // Moves the focus elsewhere first, so that the pill has to get it through Ctrl+F.
        p.knop->setFocus();
        QTest::keyClick(&p.venster, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(pil->focus());

        // Hiding, showing and deleting the pill must each update the menu at once, as the checks
        // do not retry.
        pil->hide();
        QVERIFY(!p.menu->actie(u"Zoeken"_s)->isEnabled());
        pil->show();
        QVERIFY(p.menu->actie(u"Zoeken"_s)->isEnabled());
        // The window owns the pill through the layout; deleting a child early removes it from its
        // parent, so it is not deleted twice.
        delete pil;
        QVERIFY(!p.menu->actie(u"Zoeken"_s)->isEnabled());
    }

    void nieuwVensterOpentVandaag() {
        Proefvenster p;
        QList<Vensterstart> geopend;
        // Replaces the opening of a real window by a recorder of what was asked for.
        p.werkplek.zetVensteropener([&](const Vensterstart& s) { geopend << s; });
        p.menu->actie(u"Nieuw venster"_s)->trigger();
        // Retries, so the opener may also run after trigger() has returned.
        QTRY_COMPARE(geopend.size(), 1);
        QCOMPARE(geopend.first().keuze, Zijbalkkeuze::vandaag);
        QVERIFY(!geopend.first().alleenInhoud && !geopend.first().tabblad);
    }

    void probleemmeldingIsVolledigGecodeerd() {
        const QUrl adres = Hoofdmenu::probleemmelding(u"0.1"_s, u"?"_s, u"Debian GNU/Linux 12 (bookworm)"_s);
        QCOMPARE(adres.scheme(), u"mailto"_s);
        const QString gecodeerd = QString::fromLatin1(adres.toEncoded());
        QVERIFY2(gecodeerd.contains(u"subject=Palvaro%20op%20Linux&body="_s), qPrintable(gecodeerd));
        // Line breaks travel as CRLF, %0D%0A, and the dash as its three UTF-8 bytes, %E2%80%94.
        QVERIFY2(gecodeerd.contains(u"body=%0D%0A%0D%0A%E2%80%94%0D%0APalvaro%200.1%20"_s),
                 qPrintable(gecodeerd));
        QVERIFY(!gecodeerd.contains(u' '));
        // The values come back whole.
        const QUrlQuery vraag(adres);
        // Full decoding is needed to get the line breaks back as characters; the default form
        // keeps control characters encoded.
        QCOMPARE(vraag.queryItemValue(u"body"_s, QUrl::FullyDecoded),
                 u"\r\n\r\n—\r\nPalvaro 0.1 (?), Debian GNU/Linux 12 (bookworm)"_s);
        // A "&" in a value cannot start another item.
        const QUrl metEn = Hoofdmenu::probleemmelding(u"1&cc=x"_s, u"2"_s, u"OS"_s);
        QVERIFY(!QUrlQuery(metEn).hasQueryItem(u"cc"_s));
    }
};

QTEST_MAIN(HoofdmenuTest)
#include "HoofdmenuTest.moc"
