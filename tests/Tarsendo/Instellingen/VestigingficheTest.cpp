// The branch sheets on screen: typing and "Klaar" at once saves, the delete button of a last branch,
// the rows of the timetable card, and one branch for a Return that reaches field and button.
#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"

#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Instellingen/Instellingrij.h"
#include "Tarsendo/Instellingen/NieuweVestiging.h"
#include "Tarsendo/Instellingen/Vestigingfiche.h"
#include "Tarsendo/Instellingen/VestigingficheModel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Kerncijfer.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Stores academy "A" with the first one or two of two branches, plus lesson hour U1 on V1. V2 has
// no hour, so the tests can count on exactly one hour for V1 and none for V2.
void vul(Administratie& a, int vestigingen) {
    Academie academie = ::academie(u"A"_s, u"Wilgenveld"_s);
    // mid(0, vestigingen) cuts the list: 1 keeps V1 alone, 2 keeps both. With 0 the hour below
    // would point at a branch that is not in the academy.
    academie.vestigingen = QList<Academie::Vestiging>{
        {u"V1"_s, u"Noord"_s, std::nullopt},
        {u"V2"_s, u"Zuid"_s,
         std::nullopt}}.mid(0, vestigingen);
    a.zetAcademies({academie});
    Lesuur uur = lesuur(u"U1"_s, u"A"_s, 2025, Weekdag::dinsdag, 900);
    uur.vestiging = u"V1"_s;
    uur.lokaal = u"Lokaal 4"_s;
    a.zetLesuren({uur});
}

} // namespace

// Real widgets are driven with simulated keys and clicks, and the outcome is read back from the
// Administratie and from the write log of the Opstelling, not from the widgets alone.
class VestigingficheTest : public QObject {
    Q_OBJECT

private slots:
    void typenEnKlaarBewaart() {
        Opstelling o;
        NepWekker wekker;
        Administratie& a = o.maak();
        vul(a, 2);
        // Both lookups are dereferenced here, so vul must have stored "A" and V1 first.
        Vestigingfiche fiche(a, u"A"_s, *a.academieMetId(u"A"_s)->vestigingMetId(u"V1"_s), nullptr, wekker);
        fiche.show();
        QCOMPARE(fiche.size(), QSize(560, 560));
        afdruk(fiche, u"vestigingfiche"_s);
        // The figure is 1 because U1 is the one hour on V1; the same hour must have its own row,
        // found by object name.
        QCOMPARE(fiche.kerncijfers().at(0)->waarde(), u"1"_s);
        QVERIFY(fiche.findChild<Instellingrij*>(u"rij:U1"_s));
        QVERIFY(fiche.verwijderknop()->isEnabled());
        QVERIFY(fiche.verwijderknop()->toolTip().isEmpty());

        // The typed text lands after the existing name, giving "Noord bis", and the window title
        // follows while nothing has been saved yet.
        QTest::keyClicks(fiche.naamveld(), u" bis"_s);
        QCOMPARE(fiche.windowTitle(), u"Noord bis"_s);
        QTest::keyClicks(fiche.adresveld(), u"Markt 1"_s);
        // An empty log shows two things: typing writes nothing, and neither did the setters in
        // vul. The single entry expected at the end therefore comes from the click on "Klaar".
        QVERIFY(o.schrijfacties().isEmpty());
        fiche.klaarknop()->click();
        QVERIFY(!fiche.isVisible());
        const Academie::Vestiging bewaard = *a.academieMetId(u"A"_s)->vestigingMetId(u"V1"_s);
        QCOMPARE(bewaard.naam, u"Noord bis"_s);
        QCOMPARE(bewaard.adres, std::optional<QString>(u"Markt 1"_s));
        // Name and address travel in one write of the whole academy; a write per field would give
        // two entries.
        QCOMPARE(o.schrijfacties(), QStringList{u"bewaarAcademie A"_s});
    }

    void laatsteVestigingEnVerwijderen() {
        Opstelling o;
        NepWekker wekker;
        Administratie& a = o.maak();
        vul(a, 1);
        Vestigingfiche fiche(a, u"A"_s, *a.academieMetId(u"A"_s)->vestigingMetId(u"V1"_s), nullptr, wekker);
        fiche.show();
        // With V1 as the sole branch the button is disabled and its tooltip gives the reason; with
        // two branches, as in the test above, the tooltip is empty.
        QVERIFY(!fiche.verwijderknop()->isEnabled());
        QCOMPARE(fiche.verwijderknop()->toolTip(), u"Een academie heeft altijd minstens één vestiging"_s);

        // A second branch made elsewhere enables it at once; the question names the hour.
        a.maakVestiging(u"A"_s, u"Zuid"_s);
        QVERIFY(fiche.verwijderknop()->isEnabled());
        fiche.verwijderknop()->click();
        QCOMPARE(fiche.vraag().titel(), u"De vestiging Noord, met haar 1 lesmoment verwijderen?"_s);
        // Confirming closes the sheet and removes the branch together with U1, so no hour is left
        // that refers to a vanished branch.
        fiche.vraag().bevestig();
        QVERIFY(!fiche.isVisible());
        QVERIFY(!a.academieMetId(u"A"_s)->vestigingMetId(u"V1"_s));
        QVERIFY(a.lesuren().isEmpty());
    }

    void nieuweVestiging() {
        QStringList gemaakt;
        NieuweVestiging blad([&](const QString& naam) { gemaakt.append(naam); });
        blad.show();
        QCOMPARE(blad.width(), 400);
        // Three spaces are not a name: the button stays disabled, and Return must neither create
        // nor close.
        QTest::keyClicks(blad.naamveld(), u"   "_s);
        QVERIFY(!blad.maakknop()->isEnabled());
        QTest::keyClick(blad.naamveld(), Qt::Key_Return);
        QVERIFY(blad.isVisible());
        // The field now holds "   Centrum "; the expected "Centrum" shows that both ends are
        // trimmed before the callback gets the name.
        QTest::keyClicks(blad.naamveld(), u"Centrum "_s);
        QVERIFY(blad.maakknop()->isEnabled());
        QTest::keyClick(blad.naamveld(), Qt::Key_Return);
        // Return has already created the branch and closed the sheet. This click must not call the
        // callback again, or gemaakt would hold two names.
        blad.maakknop()->click();
        QCOMPARE(gemaakt, QStringList{u"Centrum"_s});
        QVERIFY(!blad.isVisible());
        QCOMPARE(blad.result(), int(QDialog::Accepted));
    }

    // What the academies page calls: the record of a branch by id, and the new-branch sheet whose
    // closing comes after the creation, so the new branch's record can open then.
    void tonenVoorDeAcademiepagina() {
        Opstelling o;
        Administratie& a = o.maak();
        vul(a, 2);
        QWidget venster;
        venster.show();
        // An unknown branch id gives a null result instead of an empty sheet.
        QVERIFY(!Vestigingfiche::toon(&venster, a, u"A"_s, u"V9"_s));
        QPointer<Vestigingfiche> fiche = Vestigingfiche::toon(&venster, a, u"A"_s, u"V2"_s);
        QVERIFY(fiche && fiche->isVisible());
        QCOMPARE(fiche->naamveld()->text(), u"Zuid"_s);
        fiche->klaarknop()->click();
        // QPointer turns null once the sheet is destroyed. QTRY_VERIFY keeps the event loop
        // running meanwhile, as the deletion need not happen inside the click.
        QTRY_VERIFY(!fiche);

        // Both callbacks append to this one list, which makes their order visible.
        QStringList volgorde;
        QPointer<NieuweVestiging> blad = NieuweVestiging::toon(
            &venster, [&](const QString& naam) { volgorde.append(naam); },
            [&] { volgorde.append(u"gesloten"_s); });
        QTest::keyClicks(blad->naamveld(), u"Centrum"_s);
        QTest::keyClick(blad->naamveld(), Qt::Key_Return);
        QCOMPARE(volgorde, (QStringList{u"Centrum"_s, u"gesloten"_s}));
        QTRY_VERIFY(!blad);
    }
};

// Widgets need a full QApplication, which this macro sets up when the widgets module is in use.
QTEST_MAIN(VestigingficheTest)
#include "VestigingficheTest.moc"
