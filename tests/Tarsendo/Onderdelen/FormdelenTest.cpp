// The rows of the forms that create a record: the required mark, the error look, the divider of every
// row but the first, a picker row's name for its value, and a picker row that its form disabled.
#include "Gebeurtenissen.h"

#include "Tarsendo/Onderdelen/Deel.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Keuzepil.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"
#include "Tarsendo/Onderdelen/Veldkop.h"
#include "Tarsendo/Onderdelen/Verplichtteken.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Counts the Return keys that reach it, as a sheet's default action would.
class Vanger : public QWidget {
public:
    // Read directly by the test. Keypad Enter is a different key code in Qt and is not counted.
    int returns = 0;

protected:
    // Qt passes a key on to the parent widget when the child that had it ignores it, so this runs
    // only for a Return that no row kept.
    void keyPressEvent(QKeyEvent* gebeurtenis) override {
        if (gebeurtenis->key() == Qt::Key_Return)
            ++returns;
    }
};

// WindowText is the palette role a label draws its text with, so this is the colour by which the
// error look of a row can be tested.
QColor labelkleur(const Formregel& regel) {
    return regel.label()->palette().color(QPalette::WindowText);
}

} // namespace

class FormdelenTest : public QObject {
    Q_OBJECT

private slots:
    void gekozenNaam_data() {
        QTest::addColumn<QVariant>("selectie");
        QTest::addColumn<QString>("naam");
        QTest::newRow("gevonden") << QVariant(u"b"_s) << u"Bas"_s;
        // "Ann" and "Anna" both carry the value "a" in the list below; the order of the list
        // decides, so "Anna" can never be the name shown.
        QTest::newRow("twee keer dezelfde waarde: de eerste") << QVariant(u"a"_s) << u"Ann"_s;
        QTest::newRow("geen keuze met die waarde") << QVariant(u"z"_s) << u"\u2014"_s;
        QTest::newRow("leeg, zonder lege keuze") << QVariant(QString()) << u"\u2014"_s;
    }
    void gekozenNaam() {
        QFETCH(QVariant, selectie);
        QFETCH(QString, naam);
        Kiesveld veld(u"Naam"_s, {{u"Ann"_s, u"a"_s}, {u"Bas"_s, u"b"_s}, {u"Anna"_s, u"a"_s}}, selectie);
        QCOMPARE(veld.gekozenNaam(), naam);
        // Button text and tooltip must follow the same lookup as gekozenNaam(), the dash included.
        QCOMPARE(veld.knop()->text(), naam);
        QCOMPARE(veld.knop()->toolTip(), naam);
    }

    void kiezenEnNieuweKeuzes() {
        Kiesveld veld(u"Naam"_s, {{u"Ann"_s, u"a"_s}, {u"Bas"_s, u"b"_s}}, u"a"_s);
        QSignalSpy gekozen(&veld, &Kiesveld::gekozen);
        // These pointers belong to the current entries. They must not be used after zetKeuzes()
        // below, which replaces them.
        const QList<QAction*> acties = veld.knop()->keuzes()->actions();
        QCOMPARE(acties.size(), 2);
        QCOMPARE(acties[1]->text(), u"Bas"_s);
        acties[1]->trigger();
        QCOMPARE(gekozen.size(), 1);
        // The signal carries the value "b", not the shown name "Bas".
        QCOMPARE(gekozen.first().first(), QVariant(u"b"_s));
        QCOMPARE(veld.knop()->text(), u"Bas"_s);
        // New choices replace the menu; the selection stays and is named anew.
        veld.zetKeuzes({{u"Cas"_s, u"c"_s}});
        QCOMPARE(veld.knop()->keuzes()->actions().size(), 1);
        // The selection is still "b", which the new list with only "c" can't name, hence the dash.
        QCOMPARE(veld.knop()->text(), u"\u2014"_s);
        verwerkGebeurtenissen(); // the old entries go once the list is idle
    }

    void uitgeschakeldGedimd() {
        QWidget formulier;
        // The layout makes the form the parent of the row, so the row is deleted with it.
        auto* kolom = new QVBoxLayout(&formulier);
        auto* veld = new Kiesveld(u"Vak"_s, {{u"Piano"_s, u"p"_s}}, u"p"_s);
        kolom->addWidget(veld);
        formulier.show();
        QCOMPARE(veld->dekking(), 1.0);
        // Only the form is disabled. Qt hands that state down to its children, and the row must
        // dim on this inherited change. QCOMPARE compares doubles with a small tolerance, so 0.6
        // is fine as it stands.
        formulier.setEnabled(false);
        QCOMPARE(veld->dekking(), 0.6);
        QTest::mouseClick(veld->knop(), Qt::LeftButton);
        // Pending events run before the check, so a list that opened with a delay would be caught
        // too.
        verwerkGebeurtenissen();
        QVERIFY(!veld->knop()->keuzes()->isVisible());
        formulier.setEnabled(true);
        QCOMPARE(veld->dekking(), 1.0);
    }

    void scheidingslijn_data() {
        QTest::addColumn<bool>("eerste");
        QTest::newRow("eerste rij") << true;
        QTest::newRow("volgende rij") << false;
    }
    void scheidingslijn() {
        QFETCH(bool, eerste);
        // Reads as an inversion: with eerste true there must be no line, with false there must be
        // one.
        QVERIFY(Invulregel(u"Adres"_s, new QLineEdit, false, false, eerste).heeftLijn() != eerste);
        QVERIFY(Tekstveld(u"Voornaam"_s, {}, false, eerste).heeftLijn() != eerste);
        QVERIFY(Kiesveld(u"Vak"_s, {}, {}, true, false, eerste).heeftLijn() != eerste);
    }

    void verplichtEnFout_data() {
        QTest::addColumn<bool>("fout");
        QTest::newRow("zonder fout") << false;
        QTest::newRow("met fout") << true;
    }
    void verplichtEnFout() {
        QFETCH(bool, fout);
        // A text row is always required, whatever its error look.
        Tekstveld tekst(u"Voornaam"_s, {}, fout);
        QVERIFY(tekst.kop()->teken());
        QCOMPARE(tekst.kop()->teken()->text(), u"*"_s);
        QCOMPARE(tekst.kop()->teken()->accessibleName(), u"verplicht"_s);
        QCOMPARE(tekst.veld()->placeholderText(), u"Voornaam"_s);
        QCOMPARE(labelkleur(tekst), fout ? Palet::oranje() : Palet::secundair());
        // Other rows carry the mark only when asked.
        QVERIFY(!Invulregel(u"Adres"_s, new QLineEdit, false, fout).kop()->teken());
        // Required is off here and the choices are empty, so this row shows its error colour
        // without the mark.
        Kiesveld kies(u"Optie"_s, {}, {}, false, fout);
        QVERIFY(!kies.kop()->teken());
        // The error look is flipped after construction. A row that starts without it must turn
        // orange, one that starts with it must go back to the secondary colour, so both directions
        // are covered.
        kies.zetFout(!fout);
        QCOMPARE(labelkleur(kies), fout ? Palet::secundair() : Palet::oranje());
    }

    void enter() {
        Vanger sheet;
        auto* kolom = new QVBoxLayout(&sheet);
        int bijEnter = 0;
        // The last argument is the action this row runs on Enter; the row below gets none. The
        // counter is captured by reference so the test can read it.
        auto* met = new Tekstveld(u"Familienaam"_s, {}, false, false, [&] { ++bijEnter; });
        auto* zonder = new Tekstveld(u"Voornaam"_s, {}, false, true);
        kolom->addWidget(zonder);
        kolom->addWidget(met);
        sheet.show();
        // With its own action, Enter stays in the row; without one it reaches the sheet.
        QTest::keyClick(met->veld(), Qt::Key_Return);
        QCOMPARE(bijEnter, 1);
        QCOMPARE(sheet.returns, 0);
        // keyClick sends the key to the field it is given, so the test does not depend on which
        // row has focus.
        QTest::keyClick(zonder->veld(), Qt::Key_Return);
        QCOMPARE(bijEnter, 1);
        QCOMPARE(sheet.returns, 1);
    }

    void deel() {
        Deel deel(u"Leerling"_s, u"person"_s);
        deel.voegToe(new Tekstveld(u"Voornaam"_s, {}, false, true));
        deel.voegToe(new Tekstveld(u"Familienaam"_s, {}));
        // count() covers all items in the layout, so 2 also shows that no separate divider or
        // spacer sits between the rows. With spacing 0 the rows touch.
        QCOMPARE(deel.regels()->count(), 2);
        QCOMPARE(deel.regels()->spacing(), 0);
        QCOMPARE(deel.kop()->titel()->text(), u"Leerling"_s);
    }
};

QTEST_MAIN(FormdelenTest)
#include "FormdelenTest.moc"
