/*
 * Runs one edit over several timetable hours at once, against a small store with two schools and
 * without a window. A test builds its own Bulk from the ids of the hours, ticks the fields to
 * change and gives them values. It then reads the change that would be sent, or applies it and
 * looks at the stored hours. An apply that succeeds reports a number through a callback, and a
 * refused one leaves a text to show. No state passes from one test to the next.
 */
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Lesmomenten/LesmomentbulkbewerkingModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Veld = LesmomentbulkbewerkingModel::Veld;

namespace {

// A1 with branches "Zuid" (v2) and "Centrum" (v1), listed by name and the group subject "Samenspel"; A2 with
// "Markt". U1 dinsdag 10:00 Centrum A12, U2 dinsdag 14:00 Centrum A12, U3 maandag 10:00 Zuid "Samenspel", U4
// dinsdag 12:00 without branch, W1 of A2, L1 and L2 one-off lessons.
struct Bulk {
    // The setup comes before the model, so it is destroyed after it and the store outlives the
    // model that works on it.
    Opstelling o;
    std::unique_ptr<LesmomentbulkbewerkingModel> model;
    // The numbers reported by successful applies, in order. Empty means that nothing was reported;
    // comparing the whole list also catches a second report.
    QList<qint64> klaar;

    explicit Bulk(const QStringList& ids) {
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        Academie a1 = academie(u"A1"_s, u"Muziek Noord"_s);
        // Stored with Zuid before Centrum, so that a choice list in stored order differs from one
        // sorted by name.
        a1.vestigingen = QList<Academie::Vestiging>{{u"v2"_s, u"Zuid"_s, std::nullopt},
                                                    {u"v1"_s, u"Centrum"_s, std::nullopt}};
        a1.instrumenten = {{u"Piano"_s, u"Instrumenten"_s},
                           {u"Samenspel"_s, Academie::Instrument::groepsvakken}};
        Academie a2 = academie(u"A2"_s, u"Beeld"_s);
        a2.vestigingen = QList<Academie::Vestiging>{{u"w1"_s, u"Markt"_s, std::nullopt}};
        a.zetAcademies({a1, a2});
        const auto uur = [](const QString& id, const QString& academieId, Weekdag dag, qint64 begin,
                            std::optional<QString> vestiging, std::optional<QString> lokaal) {
            Lesuur u = lesuur(id, academieId, 2025, dag, begin);
            u.vestiging = std::move(vestiging);
            u.lokaal = std::move(lokaal);
            return u;
        };
        Lesuur u3 = uur(u"U3"_s, u"A1"_s, Weekdag::maandag, 600, u"v2"_s, std::nullopt);
        u3.vak = u"Samenspel"_s;
        u3.duurMinuten = 90;
        Lesuur l1 = uur(u"L1"_s, u"A1"_s, Weekdag::woensdag, 600, u"v1"_s, std::nullopt);
        // 22 October 2025 is a Wednesday, in line with the weekday given above. L2 copies this
        // date and differs only in its id and its start, 700 minutes or 11:40.
        l1.eenmaligOp = dagInBrussel(2025, 10, 22);
        Lesuur l2 = l1;
        l2.id = u"L2"_s;
        l2.beginMinuut = 700;
        a.zetLesuren({uur(u"U1"_s, u"A1"_s, Weekdag::dinsdag, 600, u"v1"_s, u"A12"_s),
                      uur(u"U2"_s, u"A1"_s, Weekdag::dinsdag, 840, u"v1"_s, u"A12"_s), u3,
                      uur(u"U4"_s, u"A1"_s, Weekdag::dinsdag, 720, std::nullopt, std::nullopt),
                      uur(u"W1"_s, u"A2"_s, Weekdag::vrijdag, 600, u"w1"_s, u"B1"_s), l1, l2});
        a.zetGeladen(true);
        // The callback holds on to this object, so a Bulk has to stay where it was built.
        model = std::make_unique<LesmomentbulkbewerkingModel>(a, ids, [this](qint64 n) { klaar.append(n); });
    }
    Administratie& a() { return *o.store; }
    LesmomentbulkbewerkingModel& m() { return *model; }
    // Gives a copy of the hour as the store has it now, so call it again after an apply. The id
    // must exist, as the result is dereferenced unchecked.
    Lesuur uur(const QString& id) { return *a().lesuurMetId(id); }
};

} // namespace

class LesmomentbulkbewerkingModelTest : public QObject {
    Q_OBJECT

private slots:
    void beginwaarden_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("dag");
        QTest::addColumn<QString>("vestiging");
        QTest::addColumn<QString>("lokaal");
        QTest::addColumn<QString>("vak");
        QTest::newRow("alles gedeeld")
            << QStringList{u"U1"_s, u"U2"_s} << int(Weekdag::dinsdag) << u"v1"_s << u"A12"_s << QString();
        // U1 is on Tuesday in v1 with room A12, U3 on Monday in v2 without a room. Nothing is
        // shared, so the day falls back to Monday, the branch to Centrum, first by name, and the
        // room to empty.
        QTest::newRow("niets gedeeld: maandag, eerste vestiging")
            << QStringList{u"U1"_s, u"U3"_s} << int(Weekdag::maandag) << u"v1"_s << QString() << QString();
        // One hour without a branch is enough to make the branch not shared, and Centrum is filled
        // in again. The day is shared and stays Tuesday.
        QTest::newRow("een zonder vestiging")
            << QStringList{u"U1"_s, u"U4"_s} << int(Weekdag::dinsdag) << u"v1"_s << QString() << QString();
        QTest::newRow("groepsuur") << QStringList{u"U3"_s} << int(Weekdag::maandag) << u"v2"_s << QString()
                                   << u"Samenspel"_s;
        // Ids that the store does not know yield no hour and so no school, which leaves no branch
        // to fall back on.
        QTest::newRow("onbekende ids") << QStringList{u"weg"_s, u"nergens"_s} << int(Weekdag::maandag)
                                       << QString() << QString() << QString();
        // With W1 in front the fallback branch comes from A2, "w1"; the other way round it would
        // come from A1.
        QTest::newRow("eerste bepaalt de school")
            << QStringList{u"W1"_s, u"U1"_s} << int(Weekdag::maandag) << u"w1"_s << QString() << QString();
    }
    void beginwaarden() {
        QFETCH(QStringList, ids);
        QFETCH(int, dag);
        QFETCH(QString, vestiging);
        QFETCH(QString, lokaal);
        QFETCH(QString, vak);
        Bulk b(ids);
        QCOMPARE(int(b.m().dag()), dag);
        QCOMPARE(b.m().vestiging(), vestiging);
        QCOMPARE(b.m().lokaal(), lokaal);
        QCOMPARE(b.m().vak(), vak);
        // The values filled in at the start are only proposals: no field is ticked, so there is
        // nothing to apply.
        for (const Veld veld : {Veld::dag, Veld::vestiging, Veld::lokaal, Veld::vak})
            QVERIFY(!b.m().wijzigt(veld));
        QVERIFY(!b.m().kanToepassen());
    }

    void teksten_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("inleiding");
        QTest::addColumn<QString>("losse");
        QTest::newRow("een") << QStringList{u"U1"_s} << u"Eén lesmoment."_s << QString();
        // The count follows the ids as given: U1, L1 and the unknown "weg" make 3, although the
        // store has only two of them.
        QTest::newRow("drie met onbekend")
            << QStringList{u"U1"_s, u"L1"_s, u"weg"_s}
            << u"3 lesmomenten. Wat je hier aanvinkt, komt op alle 3 te staan."_s
            << u"Er zit een losse les bij. Die houdt haar dag: ze hangt aan een datum."_s;
        QTest::newRow("twee losse")
            << QStringList{u"L1"_s, u"L2"_s}
            << u"2 lesmomenten. Wat je hier aanvinkt, komt op alle 2 te staan."_s
            << u"Er zitten 2 losse lessen bij. Die houden hun dag: ze hangen aan een datum."_s;
    }
    void teksten() {
        QFETCH(QStringList, ids);
        QFETCH(QString, inleiding);
        QFETCH(QString, losse);
        Bulk b(ids);
        QCOMPARE(b.m().inleiding(), inleiding);
        // An absent text becomes an empty one here, so the data rows can write "no sentence" as an
        // empty string.
        QCOMPARE(b.m().losseLessenTekst().value_or(QString()), losse);
    }

    void keuzes() {
        Bulk b({u"U1"_s, u"U2"_s});
        QCOMPARE(b.m().vestigingkeuzes(), (QList<Keuze>{{u"Centrum"_s, u"v1"_s}, {u"Zuid"_s, u"v2"_s}}));
        // Individual lessons come first, with an empty value. Piano is not offered, as only group
        // subjects are.
        QCOMPARE(b.m().vakkeuzes(),
                 (QList<Keuze>{{u"Individuele les"_s, QString()}, {u"Samenspel"_s, u"Samenspel"_s}}));
        QCOMPARE(LesmomentbulkbewerkingModel::dagkeuzes().first().naam, u"Maandag"_s);
        QCOMPARE(LesmomentbulkbewerkingModel::dagkeuzes().last().naam, u"Zondag"_s);
    }

    // Two schools: branch and subject are out of reach and never sent; day and room still are.
    void tweeScholen() {
        Bulk b({u"U1"_s, u"W1"_s});
        QVERIFY(!b.m().zelfdeSchool());
        QVERIFY(!b.m().bruikbaar(Veld::vestiging));
        QVERIFY(!b.m().bruikbaar(Veld::vak));
        QVERIFY(b.m().bruikbaar(Veld::dag));
        // Ticking a field that is out of reach does not count as a change.
        b.m().zetWijzigt(Veld::vestiging, true);
        QVERIFY(!b.m().kanToepassen());
        b.m().zetWijzigt(Veld::vak, true);
        b.m().zetWijzigt(Veld::lokaal, true);
        b.m().zetLokaal(u"  B2\t"_s);
        // Of the three ticked fields only the room gets through, with the spaces and the tab
        // around it removed.
        QCOMPARE(b.m().wijziging(), (Lesmomentwijziging{std::nullopt, std::nullopt, u"B2"_s, std::nullopt}));
        QVERIFY(b.m().pasToe());
        QCOMPARE(b.klaar, QList<qint64>{2});
        QCOMPARE(b.uur(u"U1"_s).lokaal, std::optional(u"B2"_s));
        QCOMPARE(b.uur(u"W1"_s).lokaal, std::optional(u"B2"_s));
        QCOMPARE(b.uur(u"W1"_s).vestiging, std::optional(u"w1"_s));
    }

    // A ticked branch without a choice sends nothing: a branch is never cleared.
    void vestigingNooitLeeg() {
        Bulk b({u"U4"_s});
        // Takes away the branch that was filled in at the start, so the tick below has no choice
        // behind it.
        b.m().zetVestiging(QString());
        b.m().zetWijzigt(Veld::vestiging, true);
        // The tick alone makes applying possible. The change is nevertheless empty, so the apply
        // succeeds and reports 0 hours.
        QVERIFY(b.m().kanToepassen());
        QCOMPARE(b.m().wijziging(), Lesmomentwijziging{});
        QVERIFY(b.m().pasToe());
        QCOMPARE(b.klaar, QList<qint64>{0});
    }

    // An empty subject makes a group hour individual of 60 minutes; an empty room clears it.
    void individueelEnLeegLokaal() {
        Bulk b({u"U3"_s, u"U1"_s});
        b.m().zetWijzigt(Veld::vak, true);
        b.m().zetWijzigt(Veld::lokaal, true);
        b.m().zetLokaal(u" \t "_s);
        // An absent value leaves a field as it is, while an empty string is a value and clears it.
        // Mixing up the two would wipe fields that nobody ticked.
        QCOMPARE(b.m().wijziging(), (Lesmomentwijziging{std::nullopt, std::nullopt, QString(), QString()}));
        QVERIFY(b.m().pasToe());
        QCOMPARE(b.klaar, QList<qint64>{2});
        QCOMPARE(b.uur(u"U3"_s).vak, std::nullopt);
        // U3 started out at 90 minutes, so the length changes along with the subject.
        QCOMPARE(b.uur(u"U3"_s).duurMinuten, 60);
        QVERIFY(b.uur(u"U1"_s).lokaal.value_or(QString()).isEmpty());
    }

    void losseLessenHoudenHunDag() {
        Bulk b({u"L1"_s, u"L2"_s});
        b.m().zetWijzigt(Veld::dag, true);
        b.m().zetDag(Weekdag::vrijdag);
        QVERIFY(b.m().pasToe());
        // Passing over one-off lessons is not a refusal: the apply succeeds and reports 0 changed
        // hours.
        QCOMPARE(b.klaar, QList<qint64>{0});
        QCOMPARE(b.uur(u"L1"_s).weekdag, Weekdag::woensdag);
    }

    // A refusal keeps the sheet open with the store's reason; ticks and the day clear it, the other
    // choices do not.
    void botsing() {
        Bulk b({u"U1"_s, u"U2"_s});
        b.m().zetWijzigt(Veld::vak, true);
        // Jazz is not among the subjects of A1, so the store turns it down and the callback stays
        // silent.
        b.m().zetVak(u"Jazz"_s);
        QVERIFY(!b.m().pasToe());
        QVERIFY(b.klaar.isEmpty());
        QCOMPARE(b.m().botsingtekst(),
                 std::optional(u"Er is niets veranderd. Jazz is geen groepsvak van deze school."_s));
        b.m().zetVak(u"Samenspel"_s);
        b.m().zetLokaal(u"C3"_s);
        // The reason belongs to the last attempt, so it remains even though the subject chosen now
        // would be accepted.
        QVERIFY(b.m().botsingtekst());
        b.m().zetWijzigt(Veld::dag, true);
        QCOMPARE(b.m().botsingtekst(), std::nullopt);

        // A moved day that overlaps U4 (dinsdag 12:00): nothing is saved.
        Bulk d({u"U3"_s});
        d.m().zetWijzigt(Veld::dag, true);
        d.m().zetDag(Weekdag::dinsdag);
        d.m().zetWijzigt(Veld::vak, true);
        d.m().zetVak(QString());
        // 10:00 for 60 minutes now overlaps U1.
        QVERIFY(!d.m().pasToe());
        QVERIFY(d.m().botsingtekst()->startsWith(u"Er is niets veranderd. "_s));
        // A refusal is all or nothing: the new subject is not kept either, although only the day
        // brought U3 next to U1.
        QCOMPARE(d.uur(u"U3"_s).weekdag, Weekdag::maandag);
        QCOMPARE(d.uur(u"U3"_s).vak, std::optional(u"Samenspel"_s));
        // Sunday has no other hours. The ticks and the empty subject still stand, so a new day is
        // enough to get the same change accepted.
        d.m().zetDag(Weekdag::zondag);
        QCOMPARE(d.m().botsingtekst(), std::nullopt);
        QVERIFY(d.m().pasToe());
        QCOMPARE(d.klaar, QList<qint64>{1});
        QCOMPARE(d.uur(u"U3"_s).weekdag, Weekdag::zondag);
    }
};

// Starts a QCoreApplication without a GUI, so tests added here must not create widgets.
QTEST_GUILESS_MAIN(LesmomentbulkbewerkingModelTest)
#include "LesmomentbulkbewerkingModelTest.moc"
