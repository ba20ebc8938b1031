/*
 * Checks the decisions behind bulk editing of pupils without any widget: which starting values a
 * selection shares, what each menu offers, and which enrolments change on applying. Each test
 * fills a fresh store through Blad, asks it for a model over a list of pupil ids, and then reads
 * the model, the store or the counts that the model reported through its callback. Setting a value
 * and ticking its row are separate steps, and applying needs the tick.
 */
#include "../../Kern/Opstelling.h"

#include "Kern/Leerlingen/GemeenschappelijkeWaarde.h"
#include "Tarsendo/Leerlingen/BulkbewerkingModel.h"
#include "Tarsendo/Leerlingen/NieuweLeerlingModel.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Veld = BulkbewerkingModel::Veld;

namespace {

// The year is fixed at 2025 and must match the school year that Blad sets, or the enrolments would
// not belong to the year under test.
Inschrijving vak(const QString& id, const QString& leerlingId, const QString& instrument,
                 std::optional<Leerjaar> leerjaar, std::optional<QString> doelgroep) {
    Inschrijving i = inschrijving(id, leerlingId, 2025, instrument);
    i.leerjaar = leerjaar;
    i.doelgroep = std::move(doelgroep);
    return i;
}

// A1 has grades 3 (3.1–3.3 for children, 3.2 for adults, direction "klas") and 4 (4.1, direction
// "klas" too), two target groups, an option and three subjects, one of them a group subject.
// Ann and Bart (A1) share Piano 3.2 for children as first enrolment; Bart also has Samenspel.
// Cas is at A2, Dirk (A1) is not enrolled this year.
struct Blad {
    Opstelling o;
    // Counts passed to the callback, one per report, so a test can check both the number and how
    // often it came.
    QList<qint64> gemeld;

    Blad() {
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        Academie eerste = academieMetGraden();
        eerste.graden[0].leerjaren.insert(u"volw"_s, {{3, 2}});
        eerste.graden[0].richtingen = {{u"klas"_s, u"Klassiek"_s}};
        // The code "klas" returns here on purpose for the menus: the direction list is expected to
        // show both entries.
        eerste.graden[1].richtingen = {{u"klas"_s, u"Klassiek"_s}, {u"jazz"_s, u"Jazz"_s}};
        eerste.doelgroepen = {{u"volw"_s, u"Volwassenen"_s}, {u"kind"_s, u"Kinderen"_s}};
        eerste.opties = {{u"opt"_s, u"Creatie"_s, {u"volw"_s}, Leerjaar{4, 1}}};
        // Stored in another order than the menu shows, so that keuzelijsten can see the model
        // arrange them.
        eerste.instrumenten = {{u"Samenspel"_s, Academie::Instrument::groepsvakken},
                               {u"Viool"_s, u"Strijkers"_s},
                               {u"Piano"_s, u"Toetsen"_s}};
        a.zetAcademies({eerste, academie(u"A2"_s, u"Zuid"_s)});
        a.zetLeerlingen({leerling(u"P1"_s, u"A1"_s), leerling(u"P2"_s, u"A1"_s, u"Bart"_s),
                         leerling(u"P3"_s, u"A2"_s, u"Cas"_s), leerling(u"P4"_s, u"A1"_s, u"Dirk"_s)});
        // I2b sits in 3.1 while the first enrolments sit in 3.2, so a change of grade that wrongly
        // reached it would show.
        a.zetInschrijvingen({vak(u"I1"_s, u"P1"_s, u"Piano"_s, Leerjaar{3, 2}, u"kind"_s),
                             vak(u"I2"_s, u"P2"_s, u"Piano"_s, Leerjaar{3, 2}, u"kind"_s),
                             vak(u"I2b"_s, u"P2"_s, u"Samenspel"_s, Leerjaar{3, 1}, u"kind"_s),
                             vak(u"I3"_s, u"P3"_s, u"Harp"_s, Leerjaar{2, 1}, u"jong"_s)});
    }
    Administratie& a() { return *o.store; }
    // The callback keeps a pointer to this Blad, so the Blad must outlive the model and stay in
    // place. The tests declare it first, which destroys it last.
    std::unique_ptr<BulkbewerkingModel> maak(const QStringList& ids) {
        return std::make_unique<BulkbewerkingModel>(a(), ids, [this](qint64 n) { gemeld.append(n); });
    }
};

QStringList namen(const QList<Keuze>& keuzes) {
    QStringList uit;
    for (const Keuze& k : keuzes)
        uit.append(k.naam);
    return uit;
}

} // namespace

// Each test with a _data slot of the same name runs once per row of it, with a new Blad every
// time.
class BulkbewerkingModelTest : public QObject {
    Q_OBJECT

private slots:
    // Shared first enrolments give the starting texts; pupils without one and unknown ids don't count.
    void beginwaarden_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("waarden"); // instrument, leerjaar, doelgroep
        QTest::newRow("gedeeld") << QStringList{u"P1"_s, u"P2"_s, u"P4"_s, u"weg"_s}
                                 << QStringList{u"Piano"_s, u"3.2"_s, u"kind"_s};
        // Piano, 3.2 and kind against Harp, 2.1 and jong: no field agrees, so all three texts are
        // empty. The next row gives the same texts for lack of enrolments.
        QTest::newRow("verschillend") << QStringList{u"P1"_s, u"P3"_s} << QStringList{u""_s, u""_s, u""_s};
        QTest::newRow("niemand ingeschreven") << QStringList{u"P4"_s} << QStringList{u""_s, u""_s, u""_s};
        QTest::newRow("andere academie")
            << QStringList{u"P3"_s} << QStringList{u"Harp"_s, u"2.1"_s, u"jong"_s};
    }
    void beginwaarden() {
        QFETCH(QStringList, ids);
        QFETCH(QStringList, waarden);
        Blad b;
        const auto m = b.maak(ids);
        // The extra parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        QCOMPARE(
            (QStringList{m->waarde(Veld::instrument), m->waarde(Veld::leerjaar), m->waarde(Veld::doelgroep)}),
            waarden);
        // Prefilled values are no changes: until a row is ticked there is nothing to apply.
        QVERIFY(!m->kanToepassen());
        for (const auto& regel : BulkbewerkingModel::regels())
            QVERIFY(!m->wijzigt(regel.veld));
        // The free function must agree with the model: it yields a grade exactly when the model's
        // grade text is not empty.
        QCOMPARE(gemeenschappelijkeWaarde(b.a(), ids, [](const Inschrijving& i) { return i.leerjaar; })
                     .has_value(),
                 !waarden[1].isEmpty());
    }

    void teksten() {
        Blad b;
        QCOMPARE(b.maak({u"P1"_s})->tellingtekst(), u"Eén leerling."_s);
        QCOMPARE(b.maak({u"P1"_s})->waarschuwing(), std::nullopt);
        const auto drie = b.maak({u"weg"_s, u"P3"_s, u"P1"_s});
        // The unknown id counts here, so the number is that of the ids passed in and not of the
        // pupils found.
        QCOMPARE(drie->tellingtekst(), u"3 leerlingen. Wat je hier aanvinkt, komt op alle 3 te staan."_s);
        QCOMPARE(drie->waarschuwing(), std::optional(BulkbewerkingModel::waarschuwingstekst));
        // Academies follow the order of the ids: P3 brings A2 first, then P1 brings A1. The
        // unknown id adds none.
        QCOMPARE(drie->gekozenAcademieIds(), (QStringList{u"A2"_s, u"A1"_s}));
    }

    void keuzelijsten() {
        Blad b;
        const auto m = b.maak({u"P1"_s, u"P2"_s});
        QCOMPARE(namen(m->keuzes(Veld::instrument)),
                 (QStringList{u"—"_s, u"Piano"_s, u"Viool"_s, u"Samenspel"_s, u"Ander vak…"_s}));
        // The last entry carries a marker instead of a subject name, which kiesVak recognises.
        QCOMPARE(m->keuzes(Veld::instrument).constLast().waarde,
                 QVariant(NieuweLeerlingModel::anderVakWaarde));
        // Grade 3.2 is stored for children and for adults, yet appears once.
        QCOMPARE(namen(m->keuzes(Veld::leerjaar)),
                 (QStringList{u"—"_s, u"3.1"_s, u"3.2"_s, u"3.3"_s, u"4.1"_s}));
        QCOMPARE(namen(m->keuzes(Veld::doelgroep)), (QStringList{u"—"_s, u"Volwassenen"_s, u"Kinderen"_s}));
        // Unlike the grades, equal directions are not merged: "klas" occurs in both grades and is
        // listed twice.
        QCOMPARE(namen(m->keuzes(Veld::richting)),
                 (QStringList{u"—"_s, u"Klassiek"_s, u"Klassiek"_s, u"Jazz"_s}));
        // Offered although the option names volw and 4.1 and these pupils are kind in 3.2.
        QCOMPARE(namen(m->keuzes(Veld::optie)), (QStringList{u"—"_s, u"Creatie"_s}));
        QCOMPARE(m->huidigeNaam(Veld::doelgroep), u"Kinderen"_s);

        // The first known pupil's academy lacks their shared subject and every code: the subject is
        // still offered before "Ander vak…", and the other menus read "—" while keeping the value.
        const auto zuid = b.maak({u"weg"_s, u"P3"_s});
        QCOMPARE(namen(zuid->keuzes(Veld::instrument)), (QStringList{u"—"_s, u"Harp"_s, u"Ander vak…"_s}));
        QCOMPARE(namen(zuid->keuzes(Veld::doelgroep)), QStringList{u"—"_s});
        QCOMPARE(zuid->huidigeNaam(Veld::doelgroep), u"—"_s);
        QCOMPARE(zuid->waarde(Veld::doelgroep), u"jong"_s);
        // No known pupil: no "Ander vak…".
        QCOMPARE(namen(b.maak({u"weg"_s})->keuzes(Veld::instrument)), QStringList{u"—"_s});
    }

    void anderVak() {
        Blad b;
        const auto m = b.maak({u"P1"_s});
        // Choosing the marker only asks for the picker: value and tick stay as they were until
        // kiesAnderVak delivers a subject.
        m->kiesVak(NieuweLeerlingModel::anderVakWaarde);
        QVERIFY(m->anderVak());
        QCOMPARE(m->waarde(Veld::instrument), u"Piano"_s);
        QVERIFY(!m->wijzigt(Veld::instrument));
        QCOMPARE(m->kiezerAcademieId(), std::optional(u"A1"_s));
        m->kiesAnderVak(u"Cello"_s);
        QVERIFY(!m->anderVak());
        QVERIFY(m->wijzigt(Veld::instrument));
        QCOMPARE(m->waarde(Veld::instrument), u"Cello"_s);
        // mid(3) skips "—", Piano and Viool. Cello is unknown to the academy, so it is added after
        // its subjects and before the marker.
        QCOMPARE(namen(m->keuzes(Veld::instrument)).mid(3),
                 (QStringList{u"Samenspel"_s, u"Cello"_s, u"Ander vak…"_s}));
    }

    void toepassen_data() {
        QTest::addColumn<int>("veld");
        QTest::addColumn<QString>("waarde");
        QTest::addColumn<qint64>("aantal");
        QTest::addColumn<QStringList>("na"); // I1, I2, I2b of the field
        // Subject and grade reach only the first enrolment of each pupil: I1 and I2 change, which
        // makes 2, and I2b keeps its own.
        QTest::newRow("vak leeg, alleen eerste")
            << int(Veld::instrument) << u""_s << qint64(2) << QStringList{u""_s, u""_s, u"Samenspel"_s};
        QTest::newRow("leerjaar") << int(Veld::leerjaar) << u"4.1"_s << qint64(2)
                                  << QStringList{u"4.1"_s, u"4.1"_s, u"3.1"_s};
        QTest::newRow("leerjaar leeg")
            << int(Veld::leerjaar) << u""_s << qint64(2) << QStringList{u""_s, u""_s, u"3.1"_s};
        // The target group reaches every enrolment of the chosen pupils, so I2b counts too and the
        // total is 3.
        QTest::newRow("doelgroep leeg, alle")
            << int(Veld::doelgroep) << u""_s << qint64(3) << QStringList{u""_s, u""_s, u""_s};
        // Nothing differs, so the count is 0, but applying still succeeds and reports once.
        QTest::newRow("al zo") << int(Veld::doelgroep) << u"kind"_s << qint64(0)
                               << QStringList{u"kind"_s, u"kind"_s, u"kind"_s};
        QTest::newRow("optie") << int(Veld::optie) << u"opt"_s << qint64(3)
                               << QStringList{u"opt"_s, u"opt"_s, u"opt"_s};
    }
    void toepassen() {
        QFETCH(int, veld);
        QFETCH(QString, waarde);
        Blad b;
        // P4 has no enrolment and adds nothing to the counts.
        const auto m = b.maak({u"P1"_s, u"P2"_s, u"P4"_s});
        m->zetWaarde(Veld(veld), waarde);
        // A value without a tick is refused: pasToe returns false and the callback stays silent.
        QVERIFY(!m->pasToe());
        QVERIFY(b.gemeld.isEmpty());
        m->zetWijzigt(Veld(veld), true);
        QVERIFY(m->kanToepassen());
        QVERIFY(m->pasToe());
        QCOMPARE(b.gemeld.size(), 1);
        QTEST(b.gemeld[0], "aantal");
        QStringList na;
        for (const QString& id : {u"I1"_s, u"I2"_s, u"I2b"_s}) {
            // Read after applying, because this is a copy that would not follow later changes.
            const Inschrijving i = *b.a().inschrijvingMetId(id);
            switch (Veld(veld)) {
            case Veld::instrument:
                na.append(i.instrument);
                break;
            case Veld::leerjaar:
                // A missing value and an empty one both become empty text, so one list of strings
                // can hold the expectation for every field.
                na.append(i.leerjaar ? i.leerjaar->tekst() : QString());
                break;
            case Veld::doelgroep:
                na.append(i.doelgroep.value_or(QString()));
                break;
            case Veld::richting:
                na.append(i.richting.value_or(QString()));
                break;
            case Veld::optie:
                na.append(i.optie.value_or(QString()));
                break;
            }
        }
        QTEST(na, "na");
        // Only the ticked row travels.
        QCOMPARE(b.a().inschrijvingMetId(u"I3"_s)->instrument, u"Harp"_s);
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(BulkbewerkingModelTest)
#include "BulkbewerkingModelTest.moc"
