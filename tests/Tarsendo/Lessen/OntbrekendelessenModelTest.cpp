/*
 * Checks the model behind the column of lessons that still need filling in: which rows it lists
 * and in what order, how it counts and words them, and how long a chosen row is kept. Ontbrekend
 * sets up a small timetable and puts the model on top of the main window's model. Tests change the
 * administration or the clock and then read the model again, so they also show that its answers
 * follow those changes. A choice made through the model ends up in the main window's state, which
 * is why a chosen lesson can stay listed after the store has stopped counting it.
 */
#include "Lessenopstelling.h"

#include "Tarsendo/Lessen/OntbrekendelessenModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Keeps the order of the list, so that one comparison checks both which lessons are there and how
// they are sorted.
QStringList lesIds(const QList<OntbrekendeLes>& lijst) {
    QStringList uit;
    for (const OntbrekendeLes& l : lijst)
        uit.append(l.lesId());
    return uit;
}

// Now: Wednesday 15 October 2025, 12:00. On Monday 13 October Bram had Viool at 09:00, the choir
// (Ann's second enrolment) sang at 10:00 and Ann had Piano at 14:00; none of them is filled in.
struct Ontbrekend : Lessenopstelling {
    std::unique_ptr<OntbrekendelessenModel> model;

    // Without hours the enrolments still exist but no lesson can be missing, which is what the
    // empty case needs.
    explicit Ontbrekend(bool metUren = true) : Lessenopstelling(Zijbalkkeuze::vandaag) {
        if (metUren) {
            // Hours are given in minutes after midnight: 540 is 09:00, 600 is 10:00 and 840 is
            // 14:00.
            Lesuur koor = lesuur(u"G"_s, u"A1"_s, 2025, Weekdag::maandag, 600);
            koor.vak = u"koor"_s;
            a().zetLesuren({lesuur(u"ma"_s, u"A1"_s, 2025, Weekdag::maandag, 840),
                            lesuur(u"vroeg"_s, u"A2"_s, 2025, Weekdag::maandag, 540), koor});
            Inschrijving zang = inschrijving(u"I3"_s, u"P1"_s, 2025, u"koor"_s);
            zang.lesuurIds = {u"G"_s};
            // Positions 0 and 1 are I1 (Ann) and I2 (Bram) from the base; the choir enrolment
            // comes third. Tests that remove enrolments by position depend on this order.
            a().wijzigInschrijvingen([&zang](QList<Inschrijving>& l) {
                l[0].lesuurIds = {u"ma"_s};
                l[1].lesuurIds = {u"vroeg"_s};
                l.append(zang);
            });
        }
        model = std::make_unique<OntbrekendelessenModel>(*hoofd, brusselseKalender());
    }
    OntbrekendelessenModel& m() { return *model; }
    QStringList getoond() { return lesIds(m().getoond()); }
    // Returns a copy from the list as it is now, so the caller can keep it after the row has gone.
    // An id that is not shown aborts the whole test program, so look a lesson up while it is still
    // listed.
    OntbrekendeLes item(const QString& id) {
        for (const OntbrekendeLes& l : m().getoond())
            if (l.id() == id)
                return l;
        qFatal("no item %s", qPrintable(id));
    }
    // Writes the lesson record of that id on 13 October.
    void vulIn(const QString& inschrijvingId, const QString& inhoud, bool afgelast = false) {
        Les l = lesOp(inschrijvingId, 2025, 10, 13, 14, inhoud);
        if (afgelast)
            l.afgelast = Les::Afgelasting::maak(Les::Afgelasting::Reden::leerlingZiek);
        a().zetLessen({l});
    }
};

// A lesson id is the enrolment id, or "groep-" with the hour id for a group, followed by the day
// as yyyymmdd.
const QString bram = u"I2_20251013"_s;
const QString koor = u"groep-G_20251013"_s;
const QString ann = u"I1_20251013"_s;

} // namespace

class OntbrekendelessenModelTest : public QObject {
    Q_OBJECT

private slots:
    void lijst() {
        Ontbrekend o;
        // Sorted by hour within the day: 09:00, 10:00, 14:00. The choir has one row under its
        // hour, and Ann's enrolment I3 gets none of its own.
        QCOMPARE(o.getoond(), (QStringList{bram, koor, ann}));
        QCOMPARE(o.m().telling(), u"3 lessen"_s);
        const QList<OntbrekendelessenModel::Dag> dagen = o.m().dagen();
        QCOMPARE(dagen.size(), 1);
        QCOMPARE(dagen[0].dag, dagInBrussel(2025, 10, 13, 0));
        QCOMPARE(o.m().dagtitel(dagen[0].dag), u"maandag 13 oktober"_s);

        QCOMPARE(o.m().rijtitel(o.item(ann)), u"Ann Peeters"_s);
        QCOMPARE(o.m().rijonderschrift(o.item(ann)), u"14:00–14:50 · Piano"_s);
        QCOMPARE(o.m().rijtitel(o.item(koor)), u"Koor"_s);
        QCOMPARE(o.m().rijonderschrift(o.item(koor)), u"10:00–10:50 · Groepsles · 1 leerling"_s);
        QVERIFY(!o.m().intussenIngevuld(o.item(ann)));

        o.m().kies(o.item(koor));
        QVERIFY(o.m().gekozen(o.item(koor)));
        QVERIFY(!o.m().gekozen(o.item(ann)));
        QCOMPARE(o.hoofd->stand().geselecteerdeOntbrekende->id(), koor);
    }

    void leeg() {
        Ontbrekend o(false);
        QVERIFY(o.m().leeg());
        QCOMPARE(o.m().telling(), u"0 lessen"_s);
        QCOMPARE(OntbrekendelessenModel::leegtekst, u"Alle lessen zijn ingevuld."_s);
    }

    // The selected lesson stays while it is selected, in its own day, unless it was cancelled.
    void bewaardeSelectie_data() {
        QTest::addColumn<QString>("inhoud");
        QTest::addColumn<bool>("afgelast");
        QTest::addColumn<QStringList>("getoond");
        QTest::addColumn<bool>("ingevuld");
        // Bram's lesson is the earliest of the day, yet once it is kept it comes after the lessons
        // that are still missing.
        QTest::newRow("filled in") << u"Toonladders"_s << false << QStringList{koor, ann, bram} << true;
        // An empty record already takes the lesson out of the count, but does not make it filled
        // in: the mark depends on content, not on there being a record.
        QTest::newRow("record without content")
            << QString() << false << QStringList{koor, ann, bram} << false;
        // A cancellation is content, but the row has left.
        QTest::newRow("cancelled") << QString() << true << QStringList{koor, ann} << true;
    }
    void bewaardeSelectie() {
        QFETCH(QString, inhoud);
        QFETCH(bool, afgelast);
        QFETCH(QStringList, getoond);
        QFETCH(bool, ingevuld);
        Ontbrekend o;
        // Taken before the record is written, because in the cancelled case the row is gone and a
        // later lookup would abort.
        const OntbrekendeLes gekozen = o.item(bram);
        o.m().kies(gekozen);
        o.vulIn(u"I2"_s, inhoud, afgelast);
        // The count is the store's alone.
        QCOMPARE(o.m().telling(), u"2 lessen"_s);
        QCOMPARE(o.getoond(), getoond);
        QCOMPARE(o.m().intussenIngevuld(gekozen), ingevuld);
        QCOMPARE(o.m().dagen().size(), 1);
        // Holds for the cancelled lesson too: its row leaves the list while the selection itself
        // stays.
        QVERIFY(o.hoofd->stand().geselecteerdeOntbrekende);

        // Another choice lets it go.
        o.m().kies(o.item(koor));
        QCOMPARE(o.getoond(), (QStringList{koor, ann}));
    }

    void alleenDeBewaardeBlijft() {
        Ontbrekend o;
        o.m().kies(o.item(ann));
        o.vulIn(u"I1"_s, u"Toonladders"_s);
        o.a().wijzigLeerlingen([](QList<Leerling>& l) { l.removeAt(1); });
        o.a().wijzigInschrijvingen([](QList<Inschrijving>& l) { l.removeAt(1); });
        // The first removal took out I2 and moved the choir enrolment from position 2 to 1, so the
        // same index now removes the choir.
        o.a().wijzigInschrijvingen([](QList<Inschrijving>& l) { l.removeAt(1); });
        QCOMPARE(o.m().telling(), u"0 lessen"_s);
        QCOMPARE(o.getoond(), QStringList{ann});
        // The model is empty only when it has no rows to show; a count of zero is not enough while
        // a kept row remains.
        QVERIFY(!o.m().leeg());
        QVERIFY(o.m().intussenIngevuld(o.item(ann)));
    }

    // A week later the enrolment has a newer missing lesson; the kept one shows under its own day.
    void nieuwereLesVanDezelfdeInschrijving() {
        Ontbrekend o;
        o.m().kies(o.item(ann));
        o.o.klok.zet(dagInBrussel(2025, 10, 22));
        // Each enrolment or group appears with its latest missing lesson only, so the 13 October
        // rows of Bram and the choir make way for 20 October. Ann's old one stays because it is
        // selected, giving four rows against a count of three.
        QCOMPARE(o.getoond(), (QStringList{u"I2_20251020"_s, u"groep-G_20251020"_s, u"I1_20251020"_s, ann}));
        const QList<OntbrekendelessenModel::Dag> dagen = o.m().dagen();
        QCOMPARE(dagen.size(), 2);
        QCOMPARE(lesIds(dagen[1].lessen), QStringList{ann});
        QCOMPARE(o.m().telling(), u"3 lessen"_s);
    }

    void titels() {
        Ontbrekend o;
        const QDateTime dag = dagInBrussel(2025, 10, 13);
        o.a().wijzigLeerlingen([](QList<Leerling>& l) {
            l[0].voornaam.clear();
            l[0].familienaam.clear();
        });
        QCOMPARE(o.m().rijtitel(o.item(ann)), u"Naamloze leerling"_s);
        // No pupil has the id "weg", so the title falls back to a dash, unlike a known pupil whose
        // names are blank.
        Inschrijving weg = inschrijving(u"X"_s, u"weg"_s, 2025, QString());
        QCOMPARE(o.m().rijtitel(OntbrekendeLes(weg, dag)), u"—"_s);
        // Neither a subject nor an hour that day.
        QCOMPARE(o.m().rijonderschrift(OntbrekendeLes(weg, dag)), QString());
        Lesuur leeg = lesuur(u"L"_s, u"A1"_s);
        // A subject of only spaces counts as none, so both the title and the caption use the
        // general word for a group lesson.
        leeg.vak = u"  "_s;
        QCOMPARE(o.m().rijonderschrift(OntbrekendeLes(leeg, dag)),
                 u"14:00–14:50 · Groepsles · 0 leerlingen"_s);
        QCOMPARE(o.m().rijtitel(OntbrekendeLes(leeg, dag)), u"Groepsles"_s);
    }
};

// The model needs no widgets, so a core application is enough. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(OntbrekendelessenModelTest)
#include "OntbrekendelessenModelTest.moc"
