// Reporting an absence: the period and its moments by day, the ticks it starts with, saving with
// one reason, and the mail to the families.
#include "Wijzigingsschool.h"

#include "Tarsendo/Lessen/AfwezigheidsbladModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Reden = Les::Afgelasting::Reden;

const Kalender brussel = belgischeKalender();
const QDate maandag(2025, 10, 13);
const QDate dinsdag(2025, 10, 14);
const QDate woensdag(2025, 10, 15);
const QDate donderdag(2025, 10, 16);

// The sheet's model over the academy's week, opened anew on a day; `gesloten` counts its closings.
struct Blad : Wijzigingsschool {
    int gesloten = 0;
    std::unique_ptr<AfwezigheidsbladModel> model;

    AfwezigheidsbladModel& open(const QDate& dag, std::optional<Lesmoment> alleen = std::nullopt) {
        model = std::make_unique<AfwezigheidsbladModel>(a, brussel.beginVanDag(dag).addSecs(17 * 3600),
                                                        alleen, brussel, [this] { ++gesloten; });
        return *model;
    }
    QSet<QString> ids(const QList<Lesmoment>& momenten) const {
        QSet<QString> uit;
        for (const Lesmoment& m : momenten)
            uit.insert(m.id());
        return uit;
    }
    // Dirk's Tuesday lesson moved to Thursday 10:00.
    Lesuur verplaatsV() {
        return *a.verplaatsLes(moment(u"V"_s, dinsdag), std::nullopt, brussel.beginVanDag(donderdag), 600, 50,
                               std::nullopt, brussel);
    }
};

} // namespace

class AfwezigheidsbladModelTest : public QObject {
    Q_OBJECT

private slots:
    void eenDag() {
        Blad b;
        AfwezigheidsbladModel& m = b.open(maandag);
        QCOMPARE(m.van(), maandag);
        QCOMPARE(m.tot(), maandag);
        const QList<AfwezigheidsbladModel::Dag> dagen = m.dagen();
        QCOMPARE(dagen.size(), 1);
        QCOMPARE(dagen[0].kop, u"Maandag 13 oktober"_s);
        QCOMPARE(dagen[0].rijen.size(), 2);
        QCOMPARE(dagen[0].rijen[0].tijd, u"10:00–10:50"_s);
        QCOMPARE(dagen[0].rijen[0].mensen, b.a.groepsuurnaam(b.a.lesuurMetId(u"G"_s)));
        QCOMPARE(dagen[0].rijen[1].tijd, u"14:00–14:50"_s);
        QCOMPARE(dagen[0].rijen[1].mensen, u"Bert Aerts, Ann Claes"_s);
        QVERIFY(dagen[0].rijen[0].gekozen && dagen[0].rijen[1].gekozen);
        QCOMPARE(m.aantaltekst(), u"2 gaan niet door"_s);
        QCOMPARE(m.knoptekst(), u"Bewaar en mail"_s);
        QCOMPARE(m.verwittigtekst(),
                 AfwezigheidsbladModel::uitleg + u" De ouders van 2 leerlingen krijgen een mail."_s);
        m.zetGekozen(Blad::moment(u"G"_s, maandag), false);
        m.zetGekozen(Blad::moment(u"U"_s, maandag), false);
        QCOMPARE(m.aantaltekst(), u"geen"_s);
        QCOMPARE(m.knoptekst(), u"Bewaar"_s);
        QCOMPARE(m.bereik(), std::nullopt);
        QCOMPARE(m.verwittigtekst(), AfwezigheidsbladModel::uitleg);
    }

    // Ticks anew on every change of the period or the reason; a later "van" moves "tot" along.
    void periodeEnReden() {
        Blad b;
        b.a.zetAfgelastingen({Blad::moment(u"U"_s, maandag).id()}, {Blad::moment(u"U"_s, maandag)},
                             Reden::verlofdag);
        AfwezigheidsbladModel& m = b.open(maandag);
        QCOMPARE(m.gekozen(), b.ids({Blad::moment(u"G"_s, maandag)}));
        m.zetReden(Reden::verlofdag);
        QCOMPARE(m.gekozen(), b.ids({Blad::moment(u"U"_s, maandag)}));
        m.zetReden(Reden::leerkrachtZiek);
        m.zetTot(woensdag);
        QCOMPARE(m.dagen().size(), 2); // Wednesday has no lessons
        QCOMPARE(m.gekozen(), b.ids({Blad::moment(u"G"_s, maandag), Blad::moment(u"V"_s, dinsdag)}));
        m.zetVan(donderdag);
        QCOMPARE(m.tot(), donderdag);
        QVERIFY(m.dagen().isEmpty());
        QCOMPARE(m.aantaltekst(), u"geen"_s);
    }

    void alleen_data() {
        QTest::addColumn<std::optional<QString>>("inschrijving");
        QTest::addColumn<QDate>("dag");
        QTest::addColumn<int>("aantal");
        QTest::newRow("dat lesuur") << std::optional<QString>() << maandag << 1;
        QTest::newRow("moment van een leerling") << std::optional(u"I1"_s) << maandag << 2;
        QTest::newRow("niet in de periode") << std::optional<QString>() << dinsdag << 2;
    }
    void alleen() {
        QFETCH(std::optional<QString>, inschrijving);
        QFETCH(QDate, dag);
        QFETCH(int, aantal);
        Blad b;
        AfwezigheidsbladModel& m = b.open(maandag, Lesmoment{u"U"_s, brussel.beginVanDag(dag), inschrijving});
        QCOMPARE(m.gekozen().size(), aantal);
        QVERIFY(m.gekozen().contains(Blad::moment(u"U"_s, maandag).id()));
    }

    // A moved lesson is listed but cannot be ticked, and saving leaves it and its make-up hour alone.
    void verplaatsteLes() {
        Blad b;
        const Lesuur inhaal = b.verplaatsV();
        AfwezigheidsbladModel& m = b.open(dinsdag);
        m.zetTot(donderdag);
        const QList<AfwezigheidsbladModel::Dag> dagen = m.dagen();
        QCOMPARE(dagen.size(), 2);
        QCOMPARE(dagen[0].kop, u"Dinsdag 14 oktober"_s);
        QVERIFY(dagen[0].rijen[0].verplaatst);
        QVERIFY(!dagen[0].rijen[0].gekozen);
        m.zetGekozen(Blad::moment(u"V"_s, dinsdag), true);
        QVERIFY(!m.gekozen().contains(Blad::moment(u"V"_s, dinsdag).id()));
        QCOMPARE(dagen[1].kop, u"Donderdag 16 oktober"_s);
        QVERIFY(dagen[1].rijen[0].gekozen); // the make-up lesson itself

        m.zetMailen(false);
        m.bewaar();
        QCOMPARE(b.gesloten, 1);
        const std::optional<Les::Afgelasting> verplaatst = b.a.afgelastingVan(Blad::moment(u"V"_s, dinsdag));
        QVERIFY(verplaatst && verplaatst->naarLesuurId == inhaal.id);
        QCOMPARE(b.a.lesuurMetId(inhaal.id).value().deelnemers, QStringList{u"I4"_s});
        QCOMPARE(b.a.afgelastingVan(Blad::moment(inhaal.id, donderdag)).value().reden, Reden::leerkrachtZiek);
    }

    // Ann moved on her own out of Monday's hour: the hour's row names only Bert, her own row is moved and
    // cannot be ticked, and neither the count of families nor the mail reaches her; her move stands.
    void eenLeerlingApartVerplaatst() {
        Blad b;
        const Lesuur inhaal =
            *b.a.verplaatsLes(Blad::moment(u"U"_s, maandag), u"I1"_s, brussel.beginVanDag(donderdag), 600, 50,
                              std::nullopt, brussel);
        AfwezigheidsbladModel& m = b.open(maandag);
        const QList<AfwezigheidsbladModel::Rij> rijen = m.dagen().value(0).rijen;
        QCOMPARE(rijen.size(), 3);
        QCOMPARE(rijen[1].moment, Blad::moment(u"U"_s, maandag));
        QCOMPARE(rijen[1].mensen, u"Bert Aerts"_s);
        QVERIFY(rijen[1].gekozen && !rijen[1].verplaatst);
        QCOMPARE(rijen[2].moment, Blad::moment(u"U"_s, maandag, u"I1"_s));
        QCOMPARE(rijen[2].mensen, u"Ann Claes"_s);
        QCOMPARE(rijen[2].tijd, u"14:00–14:50"_s);
        QVERIFY(rijen[2].verplaatst && !rijen[2].gekozen);
        m.zetGekozen(rijen[2].moment, true);
        QVERIFY(!m.gekozen().contains(rijen[2].moment.id()));
        // Cas of the choir has an address; Ann's is not counted, Bert has none.
        QCOMPARE(m.bereik().value().leerlingen, 1);

        m.bewaar();
        QTRY_COMPARE(b.delen->keer, 1);
        QStringList gemaild;
        for (const auto& stuk : std::as_const(b.delen->momenten))
            gemaild.append(stuk.value(u"lesuurId"_s) + u'|' + stuk.value(u"inschrijvingId"_s));
        QCOMPARE(gemaild, (QStringList{u"G|"_s, u"U|I2"_s}));
        QCOMPARE(b.a.afgelastingOpDatum(u"I1"_s, Blad::begin(maandag))->naarLesuurId, inhaal.id);
        QCOMPARE(b.a.afgelastingOpDatum(u"I2"_s, Blad::begin(maandag))->reden, Reden::leerkrachtZiek);
    }

    // Both pupils of the hour moved on their own, each to an hour of their own: the hour is moved, not
    // ticked, and nobody of it is mailed.
    void allenApartVerplaatst() {
        Blad b;
        b.a.verplaatsLes(Blad::moment(u"U"_s, maandag), u"I1"_s, brussel.beginVanDag(donderdag), 600, 50,
                         std::nullopt, brussel);
        b.a.verplaatsLes(Blad::moment(u"U"_s, maandag), u"I2"_s, brussel.beginVanDag(donderdag), 720, 50,
                         std::nullopt, brussel);
        AfwezigheidsbladModel& m = b.open(maandag);
        QCOMPARE(m.gekozen(), b.ids({Blad::moment(u"G"_s, maandag)}));
        const QList<AfwezigheidsbladModel::Rij> rijen = m.dagen().value(0).rijen;
        QCOMPARE(rijen.size(), 2);
        QVERIFY(rijen[1].verplaatst && !rijen[1].gekozen);
        QCOMPARE(rijen[1].mensen, u"Bert Aerts, Ann Claes"_s);
    }

    // Saving cancels the ticked moments with the reason, restores the unticked ones that had it, and
    // mails the families of the ticked ones that have an address.
    void bewaar() {
        Blad b;
        b.a.zetAfgelastingen({Blad::moment(u"G"_s, maandag).id()}, {Blad::moment(u"G"_s, maandag)},
                             Reden::studiedag);
        AfwezigheidsbladModel& m = b.open(maandag);
        m.zetReden(Reden::studiedag);
        QCOMPARE(m.gekozen(), b.ids({Blad::moment(u"G"_s, maandag)}));
        m.zetGekozen(Blad::moment(u"G"_s, maandag), false);
        m.zetGekozen(Blad::moment(u"U"_s, maandag), true);
        m.zetBericht(u"Beterschap!"_s);
        m.bewaar();
        QCOMPARE(b.gesloten, 1);
        QCOMPARE(b.a.afgelastingVan(Blad::moment(u"G"_s, maandag)), std::nullopt);
        QCOMPARE(b.a.afgelastingVan(Blad::moment(u"U"_s, maandag)).value().reden, Reden::studiedag);
        QTRY_COMPARE(b.delen->keer, 1);
        QCOMPARE(b.delen->bericht, u"Beterschap!"_s);
        QCOMPARE(b.delen->momenten.size(), 1);
        QCOMPARE(b.delen->momenten.first().value(u"lesuurId"_s), u"U"_s);
    }

    void zonderLessenGeenMail() {
        Blad b;
        AfwezigheidsbladModel& m = b.open(woensdag);
        QVERIFY(m.momenten().isEmpty());
        m.bewaar();
        QCOMPARE(b.gesloten, 1);
        QCoreApplication::processEvents();
        QCOMPARE(b.delen->keer, 0);
        QVERIFY(b.a.mailverzendingen().isEmpty());
    }
};

QTEST_GUILESS_MAIN(AfwezigheidsbladModelTest)
#include "AfwezigheidsbladModelTest.moc"
