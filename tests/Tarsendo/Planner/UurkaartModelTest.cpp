/*
 * Tests the card of one lesson hour: the count with its colour and hint, the warning for mixed
 * grades, the texts and rows, and what a drop on the card writes. Each test builds its own
 * Voorstelschool and hands the card an hour and a list of members. Drops go through ontvang into
 * the school's administration, and the tests read the result back from the stored proposal and
 * from the write log. Clearing that log with vergeet after the setup leaves only the card's own
 * writes to compare.
 */
#include "Voorstelschool.h"

#include "Tarsendo/Planner/UurkaartModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Telkleur = UurkaartModel::Telkleur;

// The colour travels through a QTest data column and QFETCH, which store values by meta-type. The
// macro has to stand at global scope, so it comes before the unnamed namespace.
Q_DECLARE_METATYPE(Telkleur)

namespace {

// Members of the given grades (0: no study year), named l1, l2, … after their place.
QList<Inschrijving> leden(const QList<qint64>& graden) {
    // A grade above 0 always gets year 1, and 0 leaves leerjaar unset: {1, 0} gives l1 in 1.1 and
    // l2 without a study year. All members share pupil P1, as only their number and grades matter
    // to these rows.
    QList<Inschrijving> uit;
    for (qsizetype i = 0; i < graden.size(); ++i) {
        Inschrijving lid = inschrijving(u"l"_s + QString::number(i + 1), u"P1"_s);
        if (graden.at(i) > 0)
            lid.leerjaar = Leerjaar{graden.at(i), 1};
        uit.append(lid);
    }
    return uit;
}

} // namespace

class UurkaartModelTest : public QObject {
    Q_OBJECT

private slots:
    // The count turns red above the hour's places before it turns orange above what the grades allow;
    // the octagon shows only when the first grade shares the hour with another grade.
    void oordeel_data() {
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<QList<qint64>>("graden");
        QTest::addColumn<QString>("telling");
        QTest::addColumn<Telkleur>("kleur");
        QTest::addColumn<QString>("hulp"); // empty: none
        QTest::addColumn<bool>("gemengd");
        QTest::newRow("drie van de derde graad")
            << qint64(4) << QList<qint64>{3, 3, 3} << u"3/4"_s << Telkleur::secundair << QString() << false;
        // Four pupils fill the four places without exceeding them, so red does not apply; the
        // third grade's limit of 3 is what turns the count orange.
        QTest::newRow("vier van de derde graad")
            << qint64(4) << QList<qint64>{3, 3, 3, 3} << u"4/4"_s << Telkleur::oranje
            << u"Meer dan 3 voor de graad die hier zit"_s << false;
        QTest::newRow("vijf: rood gaat voor")
            << qint64(4) << QList<qint64>{3, 3, 3, 3, 3} << u"5/4"_s << Telkleur::rood
            << u"Meer leerlingen dan het uur toelaat"_s << false;
        // Two pupils stay within the second grade's limit of 2, so the single place alone makes
        // this red.
        QTest::newRow("een plaats, twee van de tweede graad")
            << qint64(1) << QList<qint64>{2, 2} << u"2/1"_s << Telkleur::rood
            << u"Meer leerlingen dan het uur toelaat"_s << false;
        // The limit of the strictest grade present holds for the whole group: one second-grader
        // brings it down to 2, and three pupils exceed that.
        QTest::newRow("tweede en specialisatie: de kleinste grens")
            << qint64(4) << QList<qint64>{2, 5, 5} << u"3/4"_s << Telkleur::oranje
            << u"Meer dan 2 voor de graad die hier zit"_s << false;
        QTest::newRow("eerste graad onder elkaar")
            << qint64(4) << QList<qint64>{1, 1} << u"2/4"_s << Telkleur::secundair << QString() << false;
        QTest::newRow("eerste en tweede graad")
            << qint64(4) << QList<qint64>{1, 2} << u"2/4"_s << Telkleur::secundair << QString() << true;
        // A member without a study year does not count as another grade, so no octagon appears
        // beside the first-grader.
        QTest::newRow("eerste graad en geen leerjaar")
            << qint64(4) << QList<qint64>{1, 0} << u"2/4"_s << Telkleur::secundair << QString() << false;
        QTest::newRow("leeg") << qint64(4) << QList<qint64>{} << u"0/4"_s << Telkleur::secundair << QString()
                              << false;
    }
    void oordeel() {
        QFETCH(qint64, maximum);
        QFETCH(QList<qint64>, graden);
        QFETCH(QString, telling);
        QFETCH(Telkleur, kleur);
        QFETCH(QString, hulp);
        QFETCH(bool, gemengd);
        Voorstelschool s;
        Lesuur uur = s.uur(u"M1"_s);
        // Only this local hour gets the row's maximum; the hour stored in the school keeps its two
        // places. The expected counts such as "3/4" therefore show that the card reads the hour it
        // was handed.
        uur.maxLeerlingen = maximum;
        const UurkaartModel kaart(s.a, uur, leden(graden));
        QCOMPARE(kaart.telling(), telling);
        QCOMPARE(kaart.telkleur(), kleur);
        QCOMPARE(kaart.telhulp().value_or(QString()), hulp);
        QCOMPARE(kaart.gemengd().has_value(), gemengd);
        // QCOMPARE leaves the test on a mismatch, so gemengd() is known to hold a value before it
        // is dereferenced here.
        if (gemengd) {
            QCOMPARE(kaart.gemengd()->symbool, u"exclamationmark.octagon.fill"_s);
            QCOMPARE(kaart.gemengd()->hulp, u"De eerste graad zit hier samen met een andere graad"_s);
        }
        QCOMPARE(kaart.leeg().has_value(), graden.isEmpty());
    }

    // What the card shows besides the count: time, place, "leeg", and one row per member on this hour.
    void kaart() {
        Voorstelschool s;
        const UurkaartModel leeg(s.a, s.uur(u"M1"_s), {});
        QCOMPARE(leeg.tijdvak(), u"14:00–14:50"_s);
        QCOMPARE(leeg.plaats(), u"NO - Geen vestiging"_s);
        QCOMPARE(leeg.leeg(), std::optional(u"leeg"_s));
        QCOMPARE(leeg.naamregels().size(), 0);

        // Membership comes from the list passed in, not from the stored enrolments: Cas (e3) has
        // neither an hour nor a proposal yet, but still gets a row.
        const UurkaartModel vol(s.a, s.uur(u"D1"_s), {s.in(u"e3"_s), s.in(u"e7"_s)});
        QCOMPARE(vol.leeg(), std::nullopt);
        const QList<NaamregelModel> rijen = vol.naamregels();
        QCOMPARE(rijen.size(), 2);
        QCOMPARE(rijen.at(1).naam(), u"Gus Goossens"_s);
        QCOMPARE(rijen.at(1).uurId(), std::optional(u"D1"_s));
        QCOMPARE(rijen.at(1).lading(), u"inschrijving:e7"_s);
    }

    // Of a drop only the pupils count, each pinned to this hour in turn; an unknown id changes nothing
    // and does not stop the others; an id with a colon is taken whole.
    void ontvang_data() {
        // The column bewaard serves twice: as the exact write log, order included, and as the ids
        // whose stored proposal is checked.
        QTest::addColumn<QStringList>("teksten");
        QTest::addColumn<bool>("genomen");
        QTest::addColumn<QStringList>("bewaard");
        QTest::newRow("met een uur erbij")
            << QStringList{u"inschrijving:e1"_s, u"lesuren:M1"_s} << true << QStringList{u"e1"_s};
        QTest::newRow("alleen uren") << QStringList{u"lesuren:M1"_s} << false << QStringList();
        // Neither text is taken: the first has no prefix, and the second differs from
        // "inschrijving:" only in its capital, so matching is case-sensitive.
        QTest::newRow("zonder voorvoegsel")
            << QStringList{u"e1"_s, u"Inschrijving:e2"_s} << false << QStringList();
        // One known pupil is enough for the result to be true, even when another id in the same
        // drop is unknown.
        QTest::newRow("onbekend en bekend")
            << QStringList{u"inschrijving:weg"_s, u"inschrijving:e3"_s} << true << QStringList{u"e3"_s};
        QTest::newRow("dubbelpunt in de id")
            << QStringList{u"inschrijving:e:1"_s} << true << QStringList{u"e:1"_s};
        // Writes follow the order of the drop, not that of the ids: e6 comes before e1.
        QTest::newRow("twee") << QStringList{u"inschrijving:e6"_s, u"inschrijving:e1"_s} << true
                              << QStringList{u"e6"_s, u"e1"_s};
    }
    void ontvang() {
        QFETCH(QStringList, teksten);
        QFETCH(bool, genomen);
        QFETCH(QStringList, bewaard);
        Voorstelschool s;
        // Adds an enrolment whose own id holds a colon, for the row that expects everything after
        // the prefix to be the id. It uses P8, who has no enrolment in the school yet.
        s.a.wijzigInschrijvingen([](QList<Inschrijving>& l) { l.append(plaatsing(u"e:1"_s, u"P8"_s)); });
        s.vergeet();
        UurkaartModel kaart(s.a, s.uur(u"M2"_s), {});
        QCOMPARE(kaart.ontvang(teksten), genomen);
        QCOMPARE(s.bewaard(), bewaard);
        // Lesson moments do not limit a drop: e1 chose only M1, e3 only D1 and e6 nothing, yet
        // each is pinned to M2.
        for (const QString& id : bewaard)
            QCOMPARE(s.voorstel(id), (Lesuurvoorstel{u"M2"_s, true}));
    }

    // A drop on the card the pupil stands on pins the planner's proposal; again, it writes nothing.
    void zelfdeKaartPint() {
        Voorstelschool s;
        s.a.wijzigInschrijvingen([](QList<Inschrijving>& l) {
            for (Inschrijving& i : l)
                if (i.id == u"e2"_s)
                    i.voorstel = Lesuurvoorstel{u"M2"_s, false};
        });
        s.vergeet();
        // The members are read after the change above, so e2 comes in with the unpinned proposal
        // for M2. e4 is already pinned there by the school's setup.
        UurkaartModel kaart(s.a, s.uur(u"M2"_s), {s.in(u"e2"_s), s.in(u"e4"_s)});
        QVERIFY(kaart.ontvang({kaart.naamregels().at(0).lading()}));
        QCOMPARE(s.voorstel(u"e2"_s), (Lesuurvoorstel{u"M2"_s, true}));
        QCOMPARE(s.bewaard(), QStringList{u"e2"_s});
        // Both pupils are pinned to M2 by now, so the drop is accepted without a write. The log is
        // not cleared in between, which is why the check below still finds the single e2 from the
        // first drop.
        QVERIFY(kaart.ontvang({u"inschrijving:e2"_s, u"inschrijving:e4"_s}));
        QCOMPARE(s.bewaard(), QStringList{u"e2"_s});
    }
};

QTEST_GUILESS_MAIN(UurkaartModelTest)
#include "UurkaartModelTest.moc"
