// The save sheet on screen: it starts with the enrolment's name, a taken name turns the button into
// "Vervang" and the line amber, Return asks before replacing; pictures with the sample school.
#include "../Afdruk.h"
#include "Sjabloonopstelling.h"

#include "Tarsendo/Jaarplannen/Sjabloonbewaren.h"
#include "Tarsendo/Jaarplannen/SjabloonbewarenModel.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

// These tests drive the real sheet, with key presses in the name field, and read back the button,
// the colour of the explanation and the question box. The first follows one sheet from a taken
// name to a free one and back, up to the question. The second fills the sample school and takes
// pictures at two sizes.
class SjabloonbewarenTest : public QObject {
    Q_OBJECT

private slots:
    void bestaandeNaam() {
        Sjabloonopstelling o;
        Jaarplan plan;
        plan.punten = {sjabloonpunt(u"Vrij spel"_s)};
        o.zetPlan(plan);
        Sjabloonbewaren blad(*o.a, u"I"_s);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QCOMPARE(blad.naamveld()->text(), u"Trompet 2.3"_s);
        // The QTRY macros keep the event loop running while they wait, so the button may change
        // later than the text.
        QTRY_COMPARE(blad.bewaarknop()->text(), u"Vervang"_s);
        QCOMPARE(blad.uitleg()->palette().color(QPalette::WindowText), Palet::meldingaccent());

        blad.naamveld()->clear();
        // Real key presses make the field emit textEdited, which setText would not do.
        QTest::keyClicks(blad.naamveld(), u"Nieuw plan"_s);
        QTRY_COMPARE(blad.bewaarknop()->text(), u"Bewaar"_s);
        QCOMPARE(blad.uitleg()->palette().color(QPalette::WindowText), Palet::secundair());
        blad.naamveld()->clear();
        QTest::keyClicks(blad.naamveld(), u"trompet 23"_s);
        QTRY_COMPARE(blad.bewaarknop()->text(), u"Vervang"_s);
        QTest::keyClick(blad.naamveld(), Qt::Key_Return);
        // The question may not run its own blocking loop, or the test would hang here until
        // someone answered it.
        QTRY_VERIFY(blad.vraag());
        QCOMPARE(blad.vraag()->text(), u"“Trompet 2.3” vervangen door dit jaarplan?"_s);
        afdruk(*blad.vraag(), u"sjabloonbewaren-vraag"_s);
        QCOMPARE(o.a->jaarplansjablonen().size(), 3);
        QVERIFY(blad.isVisible());
    }

    // Tibo Marrecourt (trumpet 4.1) of the sample school, whose name is taken by an own template.
    void afdrukken() {
        Opstelling o;
        Administratie& a = o.maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        zetVoorbeeld(a);
        const QString id = u"voorbeeld-insch-marrecourt"_s;
        // It carries the name the sheet starts with for grade 4.1, which is what makes the button
        // say "Vervang".
        Jaarplansjabloon eigen;
        eigen.id = u"S1"_s;
        eigen.naam = u"Trompet 4.1"_s;
        eigen.vak = u"Trompet"_s;
        eigen.leerjaar = Leerjaar{4, 1};
        eigen.punten = {sjabloonpunt(u"Toonladders"_s), sjabloonpunt(u"Bladlezen"_s)};
        // Same subject but no grade, so the store holds a general trumpet template beside the one
        // for 4.1.
        Jaarplansjabloon koper;
        koper.id = u"S2"_s;
        koper.naam = u"Trompet"_s;
        koper.vak = u"Trompet"_s;
        koper.punten = {sjabloonpunt(u"Ademsteun"_s)};
        a.zetJaarplansjablonen({eigen, koper});
        Inschrijving tibo = *a.inschrijvingMetId(id);
        tibo.jaarplan.punten = {sjabloonpunt(u"Toonladders in twee octaven"_s), sjabloonpunt(u"Bladlezen"_s)};
        // tibo is a copy; its new items reach the store only through this call.
        a.zetInschrijvingen({tibo});

        Sjabloonbewaren blad(a, id);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QTRY_COMPARE(blad.bewaarknop()->text(), u"Vervang"_s);
        QVERIFY(blad.findChild<QWidget*>(u"bestaande"_s));
        QTest::qWait(0); // rows built after the sheet was shown appear once the loop runs
        QCOMPARE(blad.size(), QSize(600, 440));
        afdruk(blad, u"sjabloonbewaren"_s);
        // A fixed size sets both minimum and maximum, so the layout has to fit exactly 520 by 320.
        blad.setFixedSize(520, 320);
        QTest::qWait(0);
        afdruk(blad, u"sjabloonbewaren-laagst"_s);
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(SjabloonbewarenTest)
#include "SjabloonbewarenTest.moc"
