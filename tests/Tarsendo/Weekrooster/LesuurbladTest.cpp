// The lesson-hour sheet offscreen: every way of closing it calls its close action once, a vanished
// hour turns the record into a notice without closing the sheet, and its least size.
#include "../Afdruk.h"
#include "Gridopstelling.h"

#include "Kern/Academies/Voorbeeld.h"
#include "Kern/Lessen/Roosterjaar.h"
#include "Tarsendo/Lesmomenten/Lesmomentfiche.h"
#include "Tarsendo/Lesmomenten/LesmomentficheModel.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"
#include "Tarsendo/Weekrooster/Lesuurblad.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class LesuurbladTest : public QObject {
    Q_OBJECT

private slots:
    void sluitEenmaal_data() {
        QTest::addColumn<QString>("hoe");
        QTest::newRow("Gereed") << u"gereed"_s;
        QTest::newRow("Return") << u"return"_s;
        QTest::newRow("Return in een veld") << u"veld"_s;
        QTest::newRow("Escape") << u"escape"_s;
        QTest::newRow("venster sluiten") << u"venster"_s;
    }
    void sluitEenmaal() {
        QFETCH(QString, hoe);
        Gridopstelling g;
        QWidget venster;
        venster.resize(1000, 700);
        venster.show();
        int gesloten = 0;
        Lesuurblad blad(
            g.a, u"ma1"_s, [&] { ++gesloten; }, &venster);
        blad.open();
        QVERIFY(blad.isVisible());
        QVERIFY(blad.fiche());
        if (hoe == u"gereed"_s)
            QTest::mouseClick(blad.gereedknop(), Qt::LeftButton);
        else if (hoe == u"return"_s)
            QTest::keyClick(&blad, Qt::Key_Return);
        else if (hoe == u"veld"_s)
            QTest::keyClick(blad.fiche()->lokaalveld(), Qt::Key_Return);
        else if (hoe == u"escape"_s)
            QTest::keyClick(&blad, Qt::Key_Escape);
        else
            blad.close();
        QCOMPARE(gesloten, 1);
        QVERIFY(!blad.isVisible());
        // Going away afterwards does not close it a second time.
        blad.reject();
        QCOMPARE(gesloten, 1);
    }

    void uurVerdwijnt() {
        Gridopstelling g;
        int gesloten = 0;
        Lesuurblad blad(g.a, u"ma1"_s, [&] { ++gesloten; });
        blad.show();
        QVERIFY(blad.fiche());
        // The embedded record has no header of its own.
        QVERIFY(!blad.fiche()->kop());
        QCOMPARE(blad.fiche()->model().lesuurId(), u"ma1"_s);

        QList<Lesuur> uren = g.a.lesuren();
        uren.removeIf([](const Lesuur& u) { return u.id == u"ma1"_s; });
        g.a.zetLesuren(uren);
        QCOMPARE(blad.fiche(), nullptr);
        QVERIFY(blad.placeholder()->isVisible());
        QCOMPARE(blad.placeholder()->tekst(), u"Dit lesmoment bestaat niet meer."_s);
        QCOMPARE(blad.placeholder()->icoon(), std::nullopt);
        QVERIFY(blad.isVisible());
        QCOMPARE(gesloten, 0);
    }

    void onbekendOfAnderJaar() {
        Gridopstelling g;
        Lesuurblad weg(g.a, u"nergens"_s, {});
        QCOMPARE(weg.fiche(), nullptr);
        // Last year's hour is found only once its timetable is kept beside this one.
        Lesuurblad vorig(g.a, u"vorig"_s, {});
        QCOMPARE(vorig.fiche(), nullptr);
        g.a.zetNevenrooster(
            Roosterjaar{Schooljaar{2026},
                        {Gridopstelling::uur(u"vorig"_s, u"A"_s, Weekdag::maandag, 600, u"a1"_s, 2026)},
                        {}});
        QVERIFY(vorig.fiche());
    }

    void kleinsteMaat() {
        Gridopstelling g;
        Lesuurblad blad(g.a, u"ma1"_s, {});
        blad.show();
        blad.resize(500, 300);
        QCOMPARE(blad.size(), QSize(880, 560));
        QCOMPARE(blad.windowModality(), Qt::WindowModal);
        QCOMPARE(blad.windowTitle(), u"Lesmoment bewerken"_s);
        QVERIFY(blad.gereedknop()->vol());
    }

    // The drag list keeps the width the teacher gave it in the main window's record.
    void sleeplijstbreedte() {
        Gridopstelling g;
        g.o.voorkeuren.zet(LesmomentficheModel::breedtesleutel, 300.0);
        Lesuurblad blad(g.a, u"ma1"_s, {}, nullptr, &g.o.voorkeuren);
        QCOMPARE(blad.fiche()->model().sleepbreedte(), 300.0);
    }

    // A picture to look at, with the sample data.
    void voorbeeld() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetAcademies(Voorbeeld::academies());
        a.zetLesuren(Voorbeeld::lesuren());
        a.zetLeerlingen(Voorbeeld::leerlingen());
        a.zetInschrijvingen(Voorbeeld::inschrijvingen());
        a.zetSchooljaar(Voorbeeld::lesuren().first().schooljaar);
        Lesuurblad blad(a, Voorbeeld::lesuren().first().id, {});
        blad.resize(1000, 640);
        blad.show();
        QVERIFY(blad.fiche());
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        afdruk(blad, u"lesuurblad"_s);
    }
};

QTEST_MAIN(LesuurbladTest)
#include "LesuurbladTest.moc"
