// The record's header without a display: the neighbours and their help texts, "Naar de les" and its
// target on fixed days, the birthday line and the characteristics valid on the day.
#include "Ficheopstelling.h"

#include "Tarsendo/Leerlingen/FichekopModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Puts the header's model on top of the store and record that Ficheopstelling builds, then reads
// its texts and targets and calls its actions. open makes the record for the id first and the
// model on it second; what the actions do ends up in naarBuur and naarLes, which the tests
// compare. Changes to the store or the clock come before open. A second open replaces record and
// model, so a reference from the first is then dead.
struct Kop : Ficheopstelling {
    // A member of the derived struct, so at the end it is destroyed before the fiche in the base
    // that it was built on.
    std::unique_ptr<FichekopModel> model;
    FichekopModel& open(const QString& id) {
        model = std::make_unique<FichekopModel>(Ficheopstelling::open(id), belgischeKalender());
        return *model;
    }
};

// Noon matters in the expected targets too: a lesson at 8:00 and one at 17:00 both give 15
// October, 12:00, the hour of the clock and not of the lesson.
QDateTime dag(int maand, int d, int uur = 12) {
    return dagInBrussel(2025, maand, d, uur);
}

} // namespace

class FichekopModelTest : public QObject {
    Q_OBJECT

private slots:
    void buren_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("vorige");
        QTest::addColumn<QString>("volgende");
        QTest::newRow("eerste") << u"L1"_s << u"Dit is de eerste in de lijst"_s << u"Naar Bert Baert"_s;
        QTest::newRow("midden") << u"L2"_s << u"Naar Ann Aerts"_s << u"Naar Chris Claes"_s;
        QTest::newRow("voor een naamloze") << u"L3"_s << u"Naar Bert Baert"_s << u"Naar Naamloze leerling"_s;
        QTest::newRow("laatste") << u"L4"_s << u"Naar Chris Claes"_s << u"Dit is de laatste in de lijst"_s;
    }
    // The buttons are off at the ends, where going there does nothing.
    void buren() {
        QFETCH(QString, id);
        QFETCH(QString, vorige);
        QFETCH(QString, volgende);
        Kop k;
        FichekopModel& m = k.open(id);
        QCOMPARE(m.vorige().hulp, vorige);
        QCOMPARE(m.volgende().hulp, volgende);
        const qsizetype plaats = k.lijst.indexOf(id);
        QCOMPARE(m.vorige().aan(), plaats > 0);
        QCOMPARE(m.volgende().aan(), plaats < k.lijst.size() - 1);
        // Both calls start from the same pupil, because the recorded action opens no other record:
        // L2 gives L1 and then L3, not L1 and then L2.
        m.naarVorige();
        m.naarVolgende();
        // At an end of the list one entry is left: L1 expects only L2, L4 only L3. A call past the
        // end that still reached the action would make the list too long.
        QStringList verwacht;
        if (plaats > 0)
            verwacht.append(k.lijst.at(plaats - 1));
        if (plaats < k.lijst.size() - 1)
            verwacht.append(k.lijst.at(plaats + 1));
        QCOMPARE(k.naarBuur, verwacht);
    }

    void naamloos() {
        Kop k;
        FichekopModel& m = k.open(u"L4"_s);
        QCOMPARE(m.naam(), u"Naamloze leerling"_s);
        QVERIFY(m.isNaamloos());
        QCOMPARE(k.open(u"L1"_s).naam(), u"Ann Aerts"_s);
    }

    void naarDeLes_data() {
        QTest::addColumn<QString>("weekdag"); // of Ann's hour; empty: no hour
        QTest::addColumn<int>("begin");       // minute of the day
        QTest::addColumn<QDateTime>("doel");  // invalid: no target
        // Today is Wednesday 15 October, 12:00.
        QTest::newRow("vandaag, al voorbij") << u"woensdag"_s << 8 * 60 << dag(10, 15);
        QTest::newRow("vandaag, nog te komen") << u"woensdag"_s << 17 * 60 << dag(10, 15);
        QTest::newRow("morgen") << u"donderdag"_s << 840 << dag(10, 16);
        // Yesterday's weekday rolls on to next week: from Wednesday the 15th the next Tuesday is
        // the 21st, six days ahead.
        QTest::newRow("dinsdag: bijna een week") << u"dinsdag"_s << 840 << dag(10, 21);
        // The 0 is not used, since an empty weekday skips geefLesuur.
        QTest::newRow("geen lesuur") << QString() << 0 << QDateTime();
    }
    void naarDeLes() {
        QFETCH(QString, weekdag);
        QFETCH(int, begin);
        QFETCH(QDateTime, doel);
        Kop k;
        if (!weekdag.isEmpty()) {
            // The place in this list plus one is the Weekdag: "woensdag" is at 2 and gives 3. A
            // day missing from the list would give 0, so a new row with a later day needs its name
            // added here.
            const QStringList dagen{u"maandag"_s, u"dinsdag"_s, u"woensdag"_s, u"donderdag"_s};
            k.geefLesuur(u"I1"_s, u"U1"_s, Weekdag(dagen.indexOf(weekdag) + 1), begin);
        }
        FichekopModel& m = k.open(u"L1"_s);
        // Enrolment alone shows the button. Without a lesson hour it stays, with a help text that
        // tells why there is no target.
        QVERIFY(m.toontNaarDeLes());
        QCOMPARE(m.lesdoel().has_value(), doel.isValid());
        QCOMPARE(m.lesHulp(), doel.isValid() ? u"Toon de eerstvolgende lesdag van deze leerling"_s
                                             : u"Deze leerling zit nog in geen lesuur"_s);
        m.naarDeLes();
        if (doel.isValid()) {
            QCOMPARE(k.naarLes.size(), 1);
            QCOMPARE(k.naarLes.first().first, u"I1"_s);
            QCOMPARE(k.naarLes.first().second, doel);
        } else {
            QVERIFY(k.naarLes.isEmpty());
        }
    }

    // Of two subjects the earlier day wins, whichever enrolment comes first.
    void naarDeLesVroegsteDag() {
        Kop k;
        // This replaces the enrolments of the base, so I1 and I3 are the only ones left. I1 comes
        // first but gets Friday the 17th; I3 gets Thursday the 16th and must win.
        k.a.zetInschrijvingen(
            {inschrijving(u"I1"_s, u"L1"_s), inschrijving(u"I3"_s, u"L1"_s, 2025, u"Viool"_s)});
        k.geefLesuur(u"I1"_s, u"U1"_s, Weekdag::vrijdag);
        k.geefLesuur(u"I3"_s, u"U3"_s, Weekdag::donderdag);
        FichekopModel& m = k.open(u"L1"_s);
        QCOMPARE(m.lesdoel()->first.id, u"I3"_s);
        QCOMPARE(m.lesdoel()->second, dag(10, 16));
    }

    // Chris has no enrolment in the year the record shows: no button at all.
    void nietIngeschrevenGeenKnop() {
        Kop k;
        QVERIFY(!k.open(u"L3"_s).toontNaarDeLes());
    }

    void verjaardagEnKenmerken_data() {
        QTest::addColumn<QDateTime>("nu");
        QTest::addColumn<QString>("verjaardag"); // empty: no line
        QTest::addColumn<QStringList>("kenmerken");
        QTest::newRow("de dag zelf") << dag(10, 15) << u"Jarig vandaag \u2014 wordt 10"_s
                                     << QStringList{u"Dyslexie"_s, u"Tot vandaag"_s};
        // At noon on the 16th "Tot vandaag" has been over since 23:00 the evening before, and
        // "Vanaf morgen" has run since midnight.
        QTest::newRow("de dag erna") << dag(10, 16) << QString()
                                     << QStringList{u"Dyslexie"_s, u"Vanaf morgen"_s};
    }
    // Born 15 October 2015. "Tot vandaag" ends 15 October at the end of the day; "Vanaf morgen" starts
    // on the 16th; "Gedaan" ended on the 1st.
    void verjaardagEnKenmerken() {
        QFETCH(QDateTime, nu);
        QFETCH(QString, verjaardag);
        QFETCH(QStringList, kenmerken);
        Kop k;
        k.o.klok.zet(nu);
        // A copy: the changes to ann reach the record only through zetLeerlingen, which has to
        // come before open.
        Leerling ann = *k.a.leerlingMetId(u"L1"_s);
        ann.geboortedatum = dagInBrussel(2015, 10, 15, 0);
        ann.kenmerken = {Kenmerk::eigen(u"Dyslexie"_s, dag(9, 1, 0), std::nullopt),
                         Kenmerk::eigen(u"Gedaan"_s, dag(9, 1, 0), dag(10, 1, 23)),
                         Kenmerk::eigen(u"Tot vandaag"_s, dag(9, 1, 0), dag(10, 15, 23)),
                         Kenmerk::eigen(u"Vanaf morgen"_s, dag(10, 16, 0), std::nullopt)};
        k.a.zetLeerlingen({ann});
        FichekopModel& m = k.open(u"L1"_s);
        // No line becomes an empty text here, to match the empty column of the day after.
        QCOMPARE(m.verjaardag().value_or(QString()), verjaardag);
        QStringList namen;
        for (const Kenmerk& kenmerk : m.kenmerken())
            namen.append(kenmerk.naam);
        QCOMPARE(namen, kenmerken);
    }
};

QTEST_GUILESS_MAIN(FichekopModelTest)
#include "FichekopModelTest.moc"
