// The lessons export sheet without a display: the years and academies it offers, the button at a zero
// count, and the export through a fetch that fails, is cancelled or succeeds, up to the written file.
#include "Tarsendo/Exporteren/LessenexportbladModel.h"

#include "../../Kern/Opstelling.h"
#include "../Hernoeming.h"
#include "Gebeurtenissen.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// A fetch that waits until the test renames `poort`, then answers with the store's lessons or fails.
LessenexportbladModel::Haler wachtendeHaler(Administratie& a, QObject* poort, bool faalt, int* aantalKeer) {
    // The part after the wait still reads `a` and `faalt` through the closure, so the closure and
    // the store must outlive a fetch that is waiting.
    return [&a, poort, faalt, aantalKeer](std::optional<Schooljaar>) -> QCoro::Task<Lessenbron> {
        // Counted before the wait, so a test can see that a fetch has started while the gate is
        // still shut.
        ++*aantalKeer;
        co_await hernoeming(poort);
        if (faalt)
            throw std::runtime_error("geen verbinding");
        // Built only after the gate opens, so it holds the store's lessons of that moment, not
        // those at the start of the export.
        co_return Lessenbron::uitAdministratie(a);
    };
}

// One pupil, in the first academy, with one enrolment and no lessons: the count starts at zero
// until a test adds a lesson for `i1`. Pass at least 1 for `academies`, or the pupil's `ac0` is
// not in the list.
Administratie& exportstore(Opstelling& o, int academies) {
    Administratie& a = o.maak();
    a.zetSchooljaar(Schooljaar{2025});
    QList<Academie> lijst;
    for (int i = 0; i < academies; ++i)
        lijst.append(academie(u"ac%1"_s.arg(i), u"Academie %1"_s.arg(i)));
    a.zetAcademies(lijst);
    a.zetLeerlingen({leerling(u"l1"_s, u"ac0"_s)});
    a.zetInschrijvingen({inschrijving(u"i1"_s, u"l1"_s)});
    return a;
}

} // namespace

// Each test sets up its own Opstelling, so no lessons or chosen year carry over from one to the
// next.
class LessenexportbladModelTest : public QObject {
    Q_OBJECT

private slots:
    void jarenMetInschrijvingenEnHetJaarInBeeld() {
        Opstelling o;
        Administratie& a = exportstore(o, 1);
        // The answer leaves out 2025 on purpose: the year in view has to stay on offer all the
        // same. Of the four years given, 2026 and 2023 have a count of 0 and drop out, which
        // leaves 2025, 2024 and 2022.
        LessenexportbladModel m(a, {}, []() -> QCoro::Task<QList<std::pair<Schooljaar, qint64>>> {
            co_return QList<std::pair<Schooljaar, qint64>>{
                {Schooljaar{2026}, 0}, {Schooljaar{2024}, 3}, {Schooljaar{2023}, 0}, {Schooljaar{2022}, 1}};
        });
        QCOMPARE(m.jaren(), QList<Schooljaar>{Schooljaar{2025}});
        QCOMPARE(m.jaar(), Schooljaar{2025});
        m.verschijn();
        QCOMPARE(m.jaren(), (QList<Schooljaar>{Schooljaar{2025}, Schooljaar{2024}, Schooljaar{2022}}));

        LessenexportbladModel faalt(a, {}, []() -> QCoro::Task<QList<std::pair<Schooljaar, qint64>>> {
            throw std::runtime_error("weg");
            // Never reached, but it makes the lambda a coroutine: the exception then travels in
            // the task to whoever awaits it, instead of being thrown at the call itself.
            co_return {};
        });
        faalt.verschijn();
        QCOMPARE(faalt.jaren(), QList<Schooljaar>{Schooljaar{2025}});
    }

    void academierij_data() {
        QTest::addColumn<int>("academies");
        QTest::addColumn<bool>("alle");
        QTest::newRow("een") << 1 << false;
        QTest::newRow("twee") << 2 << true;
        QTest::newRow("drie") << 3 << true;
    }
    void academierij() {
        QFETCH(int, academies);
        Opstelling o;
        LessenexportbladModel m(exportstore(o, academies));
        QFETCH(bool, alle);
        QCOMPARE(m.toontAlleAcademies(), alle);
        QCOMPARE(m.academies().size(), academies);
        // No academy is chosen beforehand, not even when there is just one.
        QVERIFY(!m.academieId());
    }

    void knopEnZinVolgenJaarEnPeriode() {
        Opstelling o;
        Administratie& a = exportstore(o, 1);
        LessenexportbladModel m(a, {},
                                []() -> QCoro::Task<QList<std::pair<Schooljaar, qint64>>> { co_return {}; });
        QCOMPARE(m.telzin(), u"Geen ingevulde lessen in 2025–2026."_s);
        QVERIFY(!m.kanExporteren());

        // Only the store changes here; the model has to pick up the new count by itself.
        a.zetLessen({les(u"les1"_s, u"i1"_s)});
        QCOMPARE(m.telzin(), u"1 les gaat mee."_s);
        QVERIFY(m.kanExporteren());

        // The lesson lies before 5 January 2026, so the count falls back to zero, and the sentence
        // now speaks of the period instead of the year.
        m.zetVan(dagInBrussel(2026, 1, 5));
        QCOMPARE(m.telzin(), u"Geen ingevulde lessen in deze periode."_s);
        QVERIFY(!m.kanExporteren());

        // Another year is not counted, so it can always be exported; going back resets the period.
        m.zetJaar(Schooljaar{2024});
        QCOMPARE(m.van(), Schooljaar{2024}.eersteDag());
        QCOMPARE(m.tot(), Schooljaar{2024}.laatsteDag());
        QVERIFY(m.kanExporteren());
        m.zetJaar(std::nullopt);
        QVERIFY(!m.toontPeriode());
        QCOMPARE(
            m.telzin(),
            u"Alle ingevulde lessen van alle schooljaren. Die worden eerst opgehaald; dat kan even duren."_s);
        QVERIFY(m.kanExporteren());
        m.zetJaar(Schooljaar{2025});
        QVERIFY(!m.periode());
        QCOMPARE(m.telzin(), u"1 les gaat mee."_s);
    }

    void exportNaOphalen() {
        Opstelling o;
        Administratie& a = exportstore(o, 1);
        a.zetLessen({les(u"les1"_s, u"i1"_s)});
        QObject poort;
        int keer = 0;
        LessenexportbladModel m(a, wachtendeHaler(a, &poort, false, &keer));
        m.exporteer();
        // A second call while the first fetch waits must not start another, so `keer` stays at 1.
        m.exporteer();
        QVERIFY(m.bezig());
        QVERIFY(!m.kanExporteren());
        QCOMPARE(keer, 1);
        poort.setObjectName(u"open"_s);
        // The rename only finishes the promise; the waiting coroutine goes on from the event loop,
        // so without this the model would still be busy.
        verwerkGebeurtenissen();
        QVERIFY(!m.bezig());
        QVERIFY(m.bestand());
        QCOMPARE(m.bestand()->soort, Uitvoerbestand::csv);
        QVERIFY(QString::fromUtf8(m.bestand()->data).contains(u"Toonladders"_s));
        QVERIFY(!m.bestandsnaam().isEmpty());

        QTemporaryDir map;
        QSignalSpy bewaard(&m, &LessenexportbladModel::bewaard);
        m.bewaar(map.filePath(u"lessen.csv"_s));
        QCOMPARE(bewaard.size(), 1);
        QVERIFY(!m.melding());
        QFile geschreven(map.filePath(u"lessen.csv"_s));
        QVERIFY(geschreven.open(QIODevice::ReadOnly));
        QVERIFY(geschreven.readAll().contains("Toonladders"));

        // A file that cannot be written keeps the sheet open with the reason.
        m.exporteer();
        // The second fetch waits for a rename of its own. The name must differ from "open", since
        // Qt does not signal a name that stays the same.
        poort.setObjectName(u"weer"_s);
        verwerkGebeurtenissen();
        m.bewaar(map.filePath(u"ontbreekt/lessen.csv"_s));
        // Still the one signal of the first save.
        QCOMPARE(bewaard.size(), 1);
        QVERIFY(m.melding());
        QVERIFY(!m.melding()->isEmpty());
    }

    void ophalenFaaltOfWordtGeannuleerd() {
        Opstelling o;
        Administratie& a = exportstore(o, 1);
        QObject poort;
        int keer = 0;
        LessenexportbladModel faalt(a, wachtendeHaler(a, &poort, true, &keer));
        // The store has no lessons, so the year in view could not be exported; all years can,
        // without a count.
        faalt.zetJaar(std::nullopt);
        faalt.exporteer();
        poort.setObjectName(u"dicht"_s);
        verwerkGebeurtenissen();
        QCOMPARE(faalt.melding(), LessenexportbladModel::ophaalfout);
        QVERIFY(!faalt.bestand());
        QVERIFY(!faalt.bezig());

        QObject poort2;
        LessenexportbladModel weg(a, wachtendeHaler(a, &poort2, false, &keer));
        // This fetch would succeed, so a missing file afterwards is due to the cancelling and not
        // to an error.
        weg.zetJaar(std::nullopt);
        weg.exporteer();
        weg.annuleer();
        // The gate opens after the cancelling: a late answer may leave neither a file nor a
        // notice, nor make the model busy again.
        poort2.setObjectName(u"laat"_s);
        verwerkGebeurtenissen();
        QVERIFY(!weg.bestand());
        QVERIFY(!weg.melding());
        QVERIFY(!weg.bezig());
    }
};

QTEST_MAIN(LessenexportbladModelTest)
#include "LessenexportbladModelTest.moc"
