// The lessons export sheet on screen: "Exporteer…" disabled at a zero count of the year in view, the
// academy row only with two academies, a failed fetch said in the alert "Dat lukte niet", and days
// that cannot be chosen past the chosen year.
#include "Tarsendo/Exporteren/Lessenexportblad.h"

#include "../../Kern/Opstelling.h"
#include "../Afdruk.h"
#include "Gebeurtenissen.h"

#include "Kern/Basis/Kalender.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>

using namespace Qt::StringLiterals;

class LessenexportbladTest : public QObject {
    Q_OBJECT

private slots:
    void knopBijNulEnMelding() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"ac"_s, u"Academie Noord"_s), academie(u"zuid"_s, u"Academie Zuid"_s)});
        a.zetLeerlingen({leerling(u"l1"_s, u"ac"_s)});
        a.zetInschrijvingen({inschrijving(u"i1"_s, u"l1"_s)});
        Lessenexportblad blad(a, [](std::optional<Schooljaar>) -> QCoro::Task<Lessenbron> {
            throw std::runtime_error("geen verbinding");
            co_return {};
        });
        blad.show();
        verwerkGebeurtenissen();
        QVERIFY(blad.academie()->isVisible());
        QVERIFY(!blad.exporteerknop()->isEnabled());
        QCOMPARE(blad.telzin()->text(), u"Geen ingevulde lessen in 2025–2026."_s);
        afdruk(blad, u"lessenexport-nul"_s);

        a.zetLessen({les(u"les1"_s, u"i1"_s)});
        verwerkGebeurtenissen();
        QVERIFY(blad.exporteerknop()->isEnabled());
        QCOMPARE(blad.telzin()->text(), u"1 les gaat mee."_s);
        afdruk(blad, u"lessenexport"_s);

        QTest::mouseClick(blad.exporteerknop(), Qt::LeftButton);
        verwerkGebeurtenissen();
        auto* melding = blad.findChild<QMessageBox*>(u"melding"_s);
        QVERIFY(melding);
        QCOMPARE(melding->text(), u"Dat lukte niet"_s);
        QCOMPARE(melding->informativeText(), LessenexportbladModel::ophaalfout);
        afdruk(*melding, u"lessenexport-melding"_s);
        QVERIFY(blad.isVisible());
    }

    void dagenBinnenHetJaar() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"ac"_s, u"Academie Noord"_s)});
        Lessenexportblad blad(a);
        blad.show();
        verwerkGebeurtenissen();
        for (Datumveld* veld : {blad.van(), blad.tot()})
            QCOMPARE(veld->grens(), Datumveld::bovengrens(Schooljaar{2025}.laatsteDag()));

        // Another year moves the limit along; a day typed past it becomes the year's last day.
        blad.model().zetJaar(Schooljaar{2023});
        verwerkGebeurtenissen();
        for (Datumveld* veld : {blad.van(), blad.tot()})
            QCOMPARE(veld->grens(), Datumveld::bovengrens(Schooljaar{2023}.laatsteDag()));
        blad.van()->editor()->setDate(QDate(2025, 3, 1));
        QCOMPARE(belgischeKalender().dag(blad.model().van()), QDate(2024, 8, 31));
        QCOMPARE(blad.model().telzin(),
                 u"De ingevulde lessen van 2023–2024 in deze periode. Die worden eerst "
                 u"opgehaald."_s);

        // All years: no limit, and the fields are hidden.
        blad.model().zetJaar(std::nullopt);
        verwerkGebeurtenissen();
        QVERIFY(!blad.van()->grens());
        QVERIFY(!blad.van()->isVisible());
    }
};

QTEST_MAIN(LessenexportbladTest)
#include "LessenexportbladTest.moc"
