// Taking last year's weekly hours over into a year that has none, without pupils.
#include "Opstelling.h"
#include "Wachten.h"

#include "Kern/Administratie/Roosterfout.h"

#include <QSignalSpy>

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Lesuur weekuur(const QString& id, qint64 jaar, Weekdag dag, qint64 begin,
               const QString& academieId = u"A1"_s) {
    Lesuur u = lesuur(id, academieId, jaar, dag, begin);
    u.vestiging = u"v1"_s;
    u.lokaal = u"A12"_s;
    u.maxLeerlingen = 3;
    u.duurMinuten = 45;
    return u;
}

Lesuur losseLes(const QString& id, qint64 jaar) {
    Lesuur u = lesuur(id, u"A1"_s, jaar, Weekdag::woensdag, 600);
    u.eenmaligOp = dagInBrussel(int(jaar), 11, 5);
    u.deelnemers = {u"I1"_s};
    return u;
}

// Last year's hours as the store sees them: its own for the year in view, else read for that year.
QList<Lesuur> vanJaar(Administratie& a, Opstelling& o, Schooljaar jaar) {
    QList<Lesuur> uit;
    const QList<Lesuur> bron = jaar == a.schooljaar() ? a.lesuren() : o.g->lesuren;
    for (const Lesuur& u : bron)
        if (u.schooljaar == jaar)
            uit.append(u);
    return uit;
}

} // namespace

class AdministratieRoosterovernemingTest : public QObject {
    Q_OBJECT

private slots:
    void heeftWeekrooster_data() {
        QTest::addColumn<QList<Lesuur>>("uren");
        QTest::addColumn<bool>("lezenFaalt");
        QTest::addColumn<bool>("verwacht");
        QTest::newRow("een weekuur") << QList{weekuur(u"V1"_s, 2024, Weekdag::maandag, 600)} << false << true;
        Lesuur groep = weekuur(u"G1"_s, 2024, Weekdag::maandag, 600);
        groep.vak = u"Samenspel"_s;
        QTest::newRow("een groepsuur") << QList{groep} << false << true;
        QTest::newRow("alleen losse lessen") << QList{losseLes(u"L1"_s, 2024)} << false << false;
        QTest::newRow("alleen een ander jaar")
            << QList{weekuur(u"X1"_s, 2023, Weekdag::maandag, 600)} << false << false;
        QTest::newRow("lezen faalt") << QList{weekuur(u"V1"_s, 2024, Weekdag::maandag, 600)} << true << false;
    }
    void heeftWeekrooster() {
        QFETCH(QList<Lesuur>, uren);
        QFETCH(bool, lezenFaalt);
        QFETCH(bool, verwacht);
        Opstelling o;
        o.g->lesuren = uren;
        o.g->lezenFaalt = lezenFaalt;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        QCOMPARE(QCoro::waitFor(a.heeftWeekrooster(Schooljaar{2024})), verwacht);
    }

    void eigenJaarTelt() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetLesuren({losseLes(u"L1"_s, 2025), weekuur(u"V1"_s, 2024, Weekdag::maandag, 600)});
        QVERIFY(!QCoro::waitFor(a.heeftWeekrooster(Schooljaar{2025})));
        a.zetLesuren({weekuur(u"U1"_s, 2025, Weekdag::maandag, 600)});
        QVERIFY(QCoro::waitFor(a.heeftWeekrooster(Schooljaar{2025})));
    }

    // Into the year in view: the store holds the copies at once; hours already there (academy, day and
    // begin) are not taken twice; one-off lessons never come along; a copy has no pupils or year plan.
    void naarHetEigenJaar() {
        Opstelling o;
        Lesuur groep = weekuur(u"G1"_s, 2024, Weekdag::dinsdag, 840);
        groep.vak = u"Samenspel"_s;
        Lesuur metPlan = weekuur(u"V2"_s, 2024, Weekdag::maandag, 700);
        metPlan.jaarplan.notitie = u"Toonladders"_s;
        metPlan.deelnemers = {u"I9"_s};
        o.g->lesuren = {weekuur(u"V1"_s, 2024, Weekdag::maandag, 600), metPlan, groep,
                        losseLes(u"L1"_s, 2024), weekuur(u"V3"_s, 2024, Weekdag::maandag, 600, u"A2"_s)};
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        // Already there: A1 on Monday at 10:00, longer and elsewhere.
        Lesuur bestaand = lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::maandag, 600);
        bestaand.duurMinuten = 90;
        a.zetLesuren({bestaand});

        const QList<Lesuur> nieuw = QCoro::waitFor(a.neemRoosterOver(Schooljaar{2024}, Schooljaar{2025}));
        QCOMPARE(nieuw.size(), 3);
        QCOMPARE(vanJaar(a, o, Schooljaar{2025}).size(), 4);
        for (const Lesuur& kopie : nieuw) {
            QVERIFY(!kopie.id.isEmpty());
            QVERIFY(a.lesuurMetId(kopie.id));
            QCOMPARE(kopie.schooljaar, Schooljaar{2025});
            QCOMPARE(kopie.deelnemers, QStringList());
            QCOMPARE(kopie.jaarplan, Jaarplan{});
            QCOMPARE(kopie.eenmaligOp, std::nullopt);
            QCOMPARE(kopie.vestiging, std::optional(u"v1"_s));
            QCOMPARE(kopie.lokaal, std::optional(u"A12"_s));
            QCOMPARE(kopie.maxLeerlingen, 3);
            QCOMPARE(kopie.duurMinuten, 45);
        }
        QCOMPARE(nieuw[0].beginMinuut, 700);
        QCOMPARE(nieuw[1].vak, std::optional(u"Samenspel"_s));
        QCOMPARE(nieuw[2].academieId, u"A2"_s);
        QVERIFY(nieuw[0].id != u"V2"_s);

        // A second take-over finds everything there.
        QVERIFY(QCoro::waitFor(a.neemRoosterOver(Schooljaar{2024}, Schooljaar{2025})).isEmpty());
        QCOMPARE(vanJaar(a, o, Schooljaar{2025}).size(), 4);
    }

    // Into another year: each copy is written through that year's repository, a failed write skipped.
    void naarEenAnderJaar() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetLesuren(
            {weekuur(u"U1"_s, 2025, Weekdag::maandag, 600), weekuur(u"U2"_s, 2025, Weekdag::dinsdag, 600)});
        o.g->lesuren = {weekuur(u"N1"_s, 2026, Weekdag::dinsdag, 600)};
        o.g->log.clear();
        const QList<Lesuur> nieuw = QCoro::waitFor(a.neemRoosterOver(Schooljaar{2025}, Schooljaar{2026}));
        QCOMPARE(nieuw.size(), 1);
        QCOMPARE(nieuw[0].weekdag, Weekdag::maandag);
        QVERIFY(o.schrijfacties().contains(u"bewaarLesuur "_s + nieuw[0].id));
        QCOMPARE(a.lesuren().size(), 2); // the store's own year is untouched
    }

    // A year that cannot be read copies nothing: an unread target would look empty and get every hour
    // twice, an unread source would look like a year without a timetable.
    void mislukteLezingNeemtNietsOver_data() {
        QTest::addColumn<qint64>("van");
        QTest::addColumn<qint64>("naar");
        QTest::addColumn<qint64>("faalt");
        QTest::newRow("doel") << qint64(2025) << qint64(2026) << qint64(2026);
        QTest::newRow("bron") << qint64(2024) << qint64(2025) << qint64(2024);
    }
    void mislukteLezingNeemtNietsOver() {
        QFETCH(qint64, van);
        QFETCH(qint64, naar);
        QFETCH(qint64, faalt);
        Opstelling o;
        o.g->lesuren = {weekuur(u"V1"_s, 2024, Weekdag::maandag, 600),
                        weekuur(u"N1"_s, 2026, Weekdag::dinsdag, 600)};
        o.g->lezenFaaltVoor = {Schooljaar{faalt}};
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetLesuren({weekuur(u"U1"_s, 2025, Weekdag::woensdag, 600)});
        QString melding;
        try {
            wacht(a.neemRoosterOver(Schooljaar{van}, Schooljaar{naar}));
        } catch (const Roosterfout& fout) {
            melding = fout.melding();
        }
        QCOMPARE(melding, u"Het lesrooster van "_s + Schooljaar{faalt}.label() +
                              u" kon niet gelezen worden. Er is niets overgenomen; probeer het opnieuw."_s);
        QVERIFY(o.schrijfacties().isEmpty());
        QCOMPARE(ids(a.lesuren()), QStringList{u"U1"_s});
    }

    // A copy that the repository refuses is reported, the others still go, and the caller hears that
    // the copy is incomplete; the year kept beside the store's shows the copies that were written.
    void geweigerdeKopieInAnderJaar() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetLesuren({weekuur(u"U1"_s, 2025, Weekdag::maandag, 600),
                      weekuur(u"U2"_s, 2025, Weekdag::dinsdag, 600),
                      weekuur(u"U3"_s, 2025, Weekdag::woensdag, 600)});
        QCoro::waitFor(a.laadRoosterjaar(Schooljaar{2026}));
        QVERIFY(a.nevenrooster());
        QSignalSpy geweigerd(&a, &Administratie::wijzigingGeweigerd);
        o.g->schrijvenLuktNog = 1;
        QString melding;
        try {
            wacht(a.neemRoosterOver(Schooljaar{2025}, Schooljaar{2026}));
        } catch (const Roosterfout& fout) {
            melding = fout.melding();
        }
        QCOMPARE(
            melding,
            u"Het lesrooster van 2025–2026 kon niet volledig overgenomen worden; probeer het opnieuw."_s);
        QCOMPARE(o.schrijfacties().size(), 3); // the ones after the refusal were tried
        QCOMPARE(geweigerd.count(), 2);
        QCOMPARE(a.nevenrooster()->lesuren.size(), 1);
        QCOMPARE(a.nevenrooster()->lesuren[0].weekdag, Weekdag::maandag);
        QCOMPARE(a.lesuren().size(), 3);
    }

    // In the year in view a refused copy leaves the store again, so that another try copies just that
    // one; what was written stays.
    void geweigerdeKopieInJaarInBeeld() {
        Opstelling o;
        o.g->lesuren = {weekuur(u"V1"_s, 2024, Weekdag::maandag, 600),
                        weekuur(u"V2"_s, 2024, Weekdag::dinsdag, 600),
                        weekuur(u"V3"_s, 2024, Weekdag::woensdag, 600)};
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        QSignalSpy geweigerd(&a, &Administratie::wijzigingGeweigerd);
        o.g->schrijvenLuktNog = 2;
        bool gefaald = false;
        try {
            wacht(a.neemRoosterOver(Schooljaar{2024}, Schooljaar{2025}));
        } catch (const Roosterfout&) {
            gefaald = true;
        }
        QVERIFY(gefaald);
        QCOMPARE(geweigerd.count(), 1);
        QList<Weekdag> dagen;
        for (const Lesuur& u : a.lesuren())
            dagen.append(u.weekdag);
        QCOMPARE(dagen, (QList{Weekdag::maandag, Weekdag::dinsdag}));

        o.g->schrijvenLuktNog.reset();
        const QList<Lesuur> nieuw = QCoro::waitFor(a.neemRoosterOver(Schooljaar{2024}, Schooljaar{2025}));
        QCOMPARE(nieuw.size(), 1);
        QCOMPARE(nieuw[0].weekdag, Weekdag::woensdag);
        QCOMPARE(a.lesuren().size(), 3);
        QCOMPARE(o.schrijfacties().size(), 4);
    }

    void hetzelfdeJaarDoetNiets() {
        Opstelling o;
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetLesuren({weekuur(u"U1"_s, 2025, Weekdag::maandag, 600)});
        QVERIFY(QCoro::waitFor(a.neemRoosterOver(Schooljaar{2025}, Schooljaar{2025})).isEmpty());
        QCOMPARE(a.lesuren().size(), 1);
        QVERIFY(o.g->log.isEmpty());
    }
};

QTEST_GUILESS_MAIN(AdministratieRoosterovernemingTest)
#include "AdministratieRoosterovernemingTest.moc"
