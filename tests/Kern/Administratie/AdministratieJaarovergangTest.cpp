// Carrying pupils into the next school year: what each enrolment becomes, who is skipped, and a read
// that fails never leads to a second enrolment.
#include "Opstelling.h"
#include "Wachten.h"

#include "Metatypen.h"
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The id becomes part of the subject, so two enrolments of one pupil always have different
// subjects and a fixed order: Piano I1 before Piano I2. Pass std::nullopt as doelgroep for an
// enrolment without a target group.
Inschrijving metLeerjaar(const QString& id, const QString& leerlingId, std::optional<Leerjaar> leerjaar,
                         std::optional<QString> doelgroep = u"kind"_s, qint64 jaar = 2025) {
    Inschrijving i = inschrijving(id, leerlingId, jaar, u"Piano "_s + id);
    i.leerjaar = leerjaar;
    i.doelgroep = std::move(doelgroep);
    return i;
}

// Filters on the start year and keeps the order of the store. The tests that read [0], [1] or
// last() depend on that order.
QList<Inschrijving> vanJaar(const Administratie& a, qint64 jaar) {
    QList<Inschrijving> uit;
    for (const Inschrijving& i : a.inschrijvingen())
        if (i.schooljaar.startJaar == jaar)
            uit.append(i);
    return uit;
}

} // namespace

// Every test sets the store's year to 2025 where the year matters, and adds its pupils and
// enrolments to a new Opstelling. Results are read back from the store with vanJaar, since the
// calls under test mostly return just counts.
class AdministratieJaarovergangTest : public QObject {
    Q_OBJECT

private slots:
    void volgendLeerjaar_data() {
        QTest::addColumn<std::optional<Leerjaar>>("nu");
        QTest::addColumn<std::optional<QString>>("doelgroep");
        QTest::addColumn<std::optional<Leerjaar>>("volgend");
        QTest::newRow("binnen de graad")
            << std::optional(Leerjaar{3, 2}) << std::optional(u"kind"_s) << std::optional(Leerjaar{3, 3});
        // The step goes through the whole list of the target group and not within one grade: after
        // 3.3 comes 4.1, and 4.1 is the last, so it stays.
        QTest::newRow("over de graad")
            << std::optional(Leerjaar{3, 3}) << std::optional(u"kind"_s) << std::optional(Leerjaar{4, 1});
        QTest::newRow("laatste blijft")
            << std::optional(Leerjaar{4, 1}) << std::optional(u"kind"_s) << std::optional(Leerjaar{4, 1});
        // The steps are kept per target group. Without one there is no next step to find, and 3.1
        // is taken along unchanged.
        QTest::newRow("zonder doelgroep")
            << std::optional(Leerjaar{3, 1}) << std::optional<QString>() << std::optional(Leerjaar{3, 1});
        QTest::newRow("zonder leerjaar")
            << std::optional<Leerjaar>() << std::optional(u"kind"_s) << std::optional<Leerjaar>();
    }

    // Each enrolment moves on by itself; the new ones carry subject and grades, never the timetable.
    void volgendLeerjaar() {
        QFETCH(std::optional<Leerjaar>, nu);
        QFETCH(std::optional<QString>, doelgroep);
        QFETCH(std::optional<Leerjaar>, volgend);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academieMetGraden()});
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s)});
        // The old enrolment is filled on both sides of the line: optie and doelgroep must come
        // along, while the hours, the year plan and the proposal belong to the old year and must
        // not.
        Inschrijving oud = metLeerjaar(u"I1"_s, u"L1"_s, nu, doelgroep);
        oud.lesuurIds = {u"U1"_s};
        oud.optie = u"klassiek"_s;
        oud.jaarplan.notitie = u"Etudes"_s;
        oud.voorstel = Lesuurvoorstel{};
        a.zetInschrijvingen({oud});

        const std::optional<Inschrijving> nieuw = a.inschrijvingVoorVolgendJaar(u"L1"_s);
        QVERIFY(nieuw);
        QCOMPARE(nieuw->leerjaar, volgend);
        QCOMPARE(nieuw->schooljaar, Schooljaar{2026});
        QCOMPARE(nieuw->instrument, oud.instrument);
        QCOMPARE(nieuw->optie, oud.optie);
        QCOMPARE(nieuw->doelgroep, oud.doelgroep);
        // The new enrolment needs an id of its own; with the old one it would overwrite last
        // year's enrolment on saving.
        QVERIFY(nieuw->id != oud.id && !nieuw->id.isEmpty());
        QVERIFY(nieuw->lesuurIds.isEmpty() && nieuw->lesmomenten.isEmpty() && !nieuw->voorstel);
        QCOMPARE(nieuw->jaarplan, Jaarplan());
        QCOMPARE(vanJaar(a, 2026).size(), 1);
        // A second carry-over finds the pupil already enrolled.
        QVERIFY(!a.inschrijvingVoorVolgendJaar(u"L1"_s));
    }

    // Two subjects give two enrolments, each a year higher on its own; unknown and absent pupils and
    // those already enrolled add nothing.
    void eenGroepMeenemen() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academieMetGraden()});
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s), leerling(u"L2"_s, u"A1"_s), leerling(u"L3"_s, u"A1"_s),
                         leerling(u"L4"_s, u"ZZ"_s)});
        // Each pupil is a different case: L1 has two subjects, L2 has an enrolment for 2026
        // already, L3 has none to carry over, and L4 has one but its academy is not in the store.
        a.zetInschrijvingen({metLeerjaar(u"I1"_s, u"L1"_s, Leerjaar{3, 1}),
                             metLeerjaar(u"I2"_s, u"L1"_s, Leerjaar{3, 3}),
                             metLeerjaar(u"I3"_s, u"L2"_s, Leerjaar{3, 1}),
                             metLeerjaar(u"I4"_s, u"L2"_s, Leerjaar{3, 2}, u"kind"_s, 2026),
                             metLeerjaar(u"I5"_s, u"L4"_s, Leerjaar{3, 1})});
        QCOMPARE(a.schrijfInVoorVolgendJaar({}), 0);
        // The result counts pupils and not enrolments: only L1 is carried over, with two new
        // enrolments.
        QCOMPARE(a.schrijfInVoorVolgendJaar({u"L1"_s, u"L2"_s, u"L3"_s, u"L4"_s, u"onbekend"_s}), 1);
        QList<std::optional<Leerjaar>> jaren;
        for (const Inschrijving& i : vanJaar(a, 2026))
            if (i.leerlingId == u"L1"_s)
                jaren.append(i.leerjaar);
        QCOMPARE(jaren, (QList<std::optional<Leerjaar>>{Leerjaar{3, 2}, Leerjaar{4, 1}}));
        // The two new ones of L1 plus I4, which was there already.
        QCOMPARE(vanJaar(a, 2026).size(), 3);
        QCOMPARE(a.volgendSchooljaar(), Schooljaar{2026});
    }

    // Enrolling a selection for a chosen year: carried over into the year after today's, an empty
    // enrolment for today's year, archived pupils back, the already enrolled left alone.
    void schrijfInVoorSchooljaar() {
        Opstelling o; // today is in 2025–2026
        // This enrolment of L3 exists in the repository alone. The store has to read 2026 before
        // it enrols anyone, or L3 would get a second one.
        o.g->anderJaar.insert(Schooljaar{2026}, {inschrijving(u"X1"_s, u"L3"_s, 2026)});
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academieMetGraden()});
        Leerling gearchiveerd = leerling(u"L2"_s, u"A1"_s);
        gearchiveerd.actief = false;
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s), gearchiveerd, leerling(u"L3"_s, u"A1"_s)});
        // Set to match the one archived pupil, so that bringing L2 back must take it to 0.
        a.zetAantalGearchiveerd(1);
        a.zetInschrijvingen({metLeerjaar(u"I1"_s, u"L1"_s, Leerjaar{3, 2})});

        QCOMPARE(
            wacht(a.schrijfInVoorSchooljaar({u"L1"_s, u"L2"_s, u"L3"_s, u"onbekend"_s}, Schooljaar{2026})),
            (std::pair<qint64, qint64>{2, 2}));
        // L1 has an enrolment in 2025 and moves from 3.2 to 3.3. L2 has none there and gets an
        // empty one. L3 and the unknown id make up the second number of the pair, those who were
        // not enrolled.
        const QList<Inschrijving> volgend = vanJaar(a, 2026);
        QCOMPARE(volgend.size(), 2);
        QCOMPARE(volgend[0].leerlingId, u"L1"_s);
        QCOMPARE(volgend[0].leerjaar, std::optional(Leerjaar{3, 3}));
        QCOMPARE(volgend[1].leerlingId, u"L2"_s);
        QCOMPARE(volgend[1].leerjaar, std::nullopt);
        QVERIFY(a.leerlingMetId(u"L2"_s)->actief);
        QCOMPARE(a.aantalGearchiveerd(), 0);

        // Today's year never carries over: one empty enrolment for who has none.
        QCOMPARE(wacht(a.schrijfInVoorSchooljaar({u"L1"_s, u"L3"_s}, Schooljaar{2025})),
                 (std::pair<qint64, qint64>{1, 1}));
        // L3's enrolment in 2026 does not stand in the way, as just the chosen year counts. L1
        // already has I1 in 2025 and is skipped.
        QCOMPARE(vanJaar(a, 2025).last().leerlingId, u"L3"_s);
        QCOMPARE(vanJaar(a, 2025).last().leerjaar, std::nullopt);
    }

    // A year whose enrolments cannot be read enrols nobody: otherwise a pupil enrolled there already
    // would get a second enrolment.
    void mislukteLezingSchrijftNiemandIn() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academieMetGraden()});
        a.zetLeerlingen({leerling(u"L1"_s, u"A1"_s)});
        // From here on reads from the repository fail, so the store cannot learn who is enrolled
        // in 2026.
        o.g->lezenFaalt = true;
        QCOMPARE(wacht(a.schrijfInVoorSchooljaar({u"L1"_s}, Schooljaar{2026})),
                 (std::pair<qint64, qint64>{0, 1}));
        QVERIFY(a.inschrijvingen().isEmpty());
        // The failure is kept in laadfout, so a caller can tell it from a pupil who was enrolled
        // already; the pair {0, 1} alone does not show the difference.
        QVERIFY(a.laadfout().has_value());
    }

    // Restoring never takes the archive count below 0, and then says nothing.
    void uitHetArchief() {
        Opstelling o;
        Administratie& a = o.maak();
        Leerling weg = leerling(u"L1"_s, u"A1"_s);
        weg.actief = false;
        // L1 is archived, but the archive count was not set and is still 0. Bringing L1 back would
        // take it to -1 without a lower limit.
        a.zetLeerlingen({weg, leerling(u"L2"_s, u"A1"_s)});
        QSignalSpy telling(&a, &Administratie::aantalGearchiveerdGewijzigd);
        a.haalLeerlingUitArchief(u"L2"_s); // active already
        // A pupil who is active already and an unknown id are both accepted without any effect.
        a.haalLeerlingUitArchief(u"onbekend"_s);
        QVERIFY(a.leerlingMetId(u"L2"_s)->actief);
        a.haalLeerlingUitArchief(u"L1"_s);
        QVERIFY(a.leerlingMetId(u"L1"_s)->actief);
        QCOMPARE(a.aantalGearchiveerd(), 0);
        // The count went from 0 to 0, so no change is signalled although a pupil did come back.
        QCOMPARE(telling.count(), 0);
    }

    void volgendeOpruiming_data() {
        QTest::addColumn<QDateTime>("nu");
        QTest::addColumn<QDateTime>("opruiming");
        const QTimeZone brussel("Europe/Brussels");
        // The cleanup falls each year on 31 August at 03:00 Brussels time. The rows lie on either
        // side of that moment.
        const QDateTime dit(QDate(2026, 8, 31), QTime(3, 0), brussel);
        const QDateTime volgend(QDate(2027, 8, 31), QTime(3, 0), brussel);
        QTest::newRow("in het jaar") << QDateTime(QDate(2026, 3, 1), QTime(12, 0), brussel) << dit;
        QTest::newRow("02:59") << QDateTime(QDate(2026, 8, 31), QTime(2, 59), brussel) << dit;
        // The answer lies strictly after the given time: at exactly 03:00 this year's moment has
        // passed and the next is a year later. One minute earlier it is still today.
        QTest::newRow("03:00") << QDateTime(QDate(2026, 8, 31), QTime(3, 0), brussel) << volgend;
        // The given time may be in any zone and is compared as a moment. 23:30 UTC is already 31
        // August in Brussels, but still before 03:00.
        QTest::newRow("in UTC nog 30 augustus")
            << QDateTime(QDate(2026, 8, 30), QTime(23, 30), Qt::UTC) << dit; // 01:30 in Brussels
        QTest::newRow("september") << QDateTime(QDate(2026, 9, 1), QTime(0, 0), brussel) << volgend;
    }
    void volgendeOpruiming() {
        QFETCH(QDateTime, nu);
        QFETCH(QDateTime, opruiming);
        // Needs no store and no clock: the current time is a parameter, so the result depends on
        // that alone.
        QCOMPARE(Administratie::volgendeOpruiming(nu), opruiming);
    }
};

QTEST_GUILESS_MAIN(AdministratieJaarovergangTest)
#include "AdministratieJaarovergangTest.moc"
