// The import sheet on screen: "Importeer" on a plan with items asks first and imports only on the
// add button; record texts stay plain; pictures with the sample school.
#include "../Afdruk.h"
#include "Sjabloonopstelling.h"

#include "Tarsendo/Jaarplannen/Sjabloonimport.h"
#include "Tarsendo/Jaarplannen/SjabloonimportModel.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

namespace {

// Matches the full label as shown, so finding the button also checks its text; gives null when no
// button carries it.
QAbstractButton* knopMet(QMessageBox* venster, const QString& tekst) {
    for (QAbstractButton* k : venster->buttons())
        if (k->text() == tekst)
            return k;
    return nullptr;
}

// Finds the row by its object name first and then the button inside it, because the button's name
// does not tell which template it belongs to. Gives null when either is absent.
Pilknop* importeerknop(Sjabloonimport& blad, const QString& id) {
    auto* rij = blad.findChild<Tabelrij*>(u"sjabloon:"_s + id);
    return rij ? rij->findChild<Pilknop*>(u"importeer"_s) : nullptr;
}

} // namespace

class SjabloonimportTest : public QObject {
    Q_OBJECT

private slots:
    void importeerVraagtEerst() {
        Sjabloonopstelling o;
        // Markup in the name shows whether texts are taken literally: read as rich text, the tags
        // would vanish and "Piano" would turn bold.
        o.wijzigSjabloon(u"S3"_s, [](Jaarplansjabloon& s) { s.naam = u"<b>Piano</b>"_s; });
        Jaarplan plan;
        plan.punten = {sjabloonpunt(u"Vrij spel"_s)};
        o.zetPlan(plan);
        Sjabloonimport blad(*o.a, u"I"_s);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));

        Pilknop* knop = importeerknop(blad, u"S3"_s);
        QVERIFY(knop);
        auto* rij = blad.findChild<Tabelrij*>(u"sjabloon:S3"_s);
        // Checks each label in the row, so one added later must be set to plain text as well.
        for (QLabel* label : rij->findChildren<QLabel*>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
        QTest::mouseClick(knop, Qt::LeftButton);
        // The click returns while the question is still open, so the test can look at the box and
        // press its buttons itself.
        QTRY_VERIFY(blad.vraag());
        QMessageBox* vraag = blad.vraag();
        QCOMPARE(vraag->text(), u"Dit jaarplan heeft al 1 item. Een sjabloon toevoegen?"_s);
        QCOMPARE(vraag->textFormat(), Qt::PlainText);
        afdruk(*vraag, u"sjabloonimport-vraag"_s);
        // Checked while the question is open and again after Annuleer: neither asking nor
        // cancelling may touch the plan.
        QCOMPARE(o.plan(), plan);
        knopMet(vraag, u"Annuleer"_s)->click();
        QTRY_VERIFY(!blad.vraag());
        QVERIFY(!blad.model().tweede());
        QCOMPARE(o.plan(), plan);

        // Finds the button again instead of reusing the earlier pointer, so the test does not rely
        // on the row having survived the question.
        QTest::mouseClick(importeerknop(blad, u"S3"_s), Qt::LeftButton);
        QTRY_VERIFY(blad.vraag());
        knopMet(blad.vraag(), u"Voeg “<b>Piano</b>” toe"_s)->click();
        QTRY_VERIFY(!blad.isVisible());
        // A finished import ends the dialog as accepted, not merely hidden.
        QCOMPARE(blad.result(), int(QDialog::Accepted));
        // Vrij spel was there and Akkoorden comes from S3, which makes 2, with the imported item
        // last.
        QCOMPARE(o.plan().punten.size(), 2);
        QCOMPARE(o.plan().punten.last().tekst, u"Akkoorden"_s);
    }

    // Tibo Marrecourt (trumpet 4.1) of the sample school, with two own templates, one of them in his plan
    // and grown by a goal since.
    void afdrukken() {
        // Uses the plain base fixture, because the sample school supplies the records that
        // Sjabloonopstelling would otherwise set up.
        Opstelling o;
        Administratie& a = o.maak(record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }));
        zetVoorbeeld(a);
        const QString id = u"voorbeeld-insch-marrecourt"_s;
        Jaarplansjabloon eigen;
        eigen.id = u"S1"_s;
        eigen.naam = u"Trompet 4.1"_s;
        eigen.vak = u"Trompet"_s;
        eigen.leerjaar = Leerjaar{4, 1};
        eigen.punten = {sjabloonpunt(u"Toonladders in twee octaven"_s, {u"d1"_s, u"d2"_s}),
                        sjabloonpunt(u"Bladlezen"_s), sjabloonpunt(u"Samenspel in het koperensemble"_s)};
        Jaarplansjabloon ander;
        ander.id = u"S2"_s;
        ander.naam = u"Hoorn 3.2 volwassenen"_s;
        ander.vak = u"Hoorn"_s;
        ander.leerjaar = Leerjaar{3, 2};
        ander.volwassenen = true;
        ander.punten = {sjabloonpunt(u"Ademsteun"_s), sjabloonpunt(u"Lange tonen"_s)};
        a.zetJaarplansjablonen({eigen, ander});
        // Works on a copy: the changed plan takes effect only when the enrolment is set again
        // below.
        Inschrijving tibo = *a.inschrijvingMetId(id);
        // Compared with S1, this plan lacks goal d2 on the first item and the whole third item.
        // The third has no goals, so the button counts 1.
        tibo.jaarplan.punten = {sjabloonpunt(u"Toonladders in twee octaven"_s, {u"d1"_s}),
                                sjabloonpunt(u"Bladlezen"_s)};
        tibo.jaarplan.sjablonen = {u"S1"_s};
        a.zetInschrijvingen({tibo});

        Sjabloonimport blad(a, id);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QVERIFY(blad.findChild<QWidget*>(u"alInPlan"_s));
        QCOMPARE(blad.findChild<Pilknop*>(u"doelenOvernemen"_s)->text(), u"Nieuwe doelen overnemen (1)"_s);
        QTest::qWait(0); // rows built after the sheet was shown appear once the loop runs
        QCOMPARE(blad.size(), QSize(620, 540));
        afdruk(blad, u"sjabloonimport"_s);
        // A second picture at a smaller size shows how the same content copes with less room; the
        // wait lets the layout settle first.
        blad.setFixedSize(540, 380);
        QTest::qWait(0);
        afdruk(blad, u"sjabloonimport-laagst"_s);
    }
};

QTEST_MAIN(SjabloonimportTest)
#include "SjabloonimportTest.moc"
