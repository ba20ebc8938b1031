// The one-off lesson sheet's rules: the date it starts on, the length without the end following the
// begin, the pupils it offers and how a first choice narrows them, what it stores, the clash warning
// and the lesson-free day that never blocks.
#include "../../Kern/Opstelling.h"

#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Lesmomenten/NieuwLesmomentModel.h"
#include "Tarsendo/Lesmomenten/NieuweLosseLesModel.h"

#include "Metatypen.h"
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using M = NieuweLosseLesModel;

// Drives the sheet's model without any widget. Each test builds a Blad, which fills a store, puts
// a new model on it and gathers in klaar the lessons the model reports as created. The test then
// sets fields through m() and compares the model's answers, the gathered lessons or the store
// itself. A slot with a _data partner runs once per row with its own Blad, so no choice or lesson
// carries over between rows. Helpers and model share one calendar, so a minute or a date means the
// same on both sides.
const Kalender brussel = belgischeKalender();
// Wednesday 22 October 2025.
const QDateTime woensdag = dagInBrussel(2025, 10, 22);

// Turns a minute of the day into the date-time the time fields take: 840 becomes 14:00. It uses
// the model's own calendar, so the minute comes back unchanged as beginMinuut.
QDateTime om(qint64 minuut) {
    return NieuwLesmomentModel::datumVanMinuut(minuut, brussel);
}

// The year defaults to the one Blad sets as school year; pass another to get an enrolment the
// sheet must leave out.
Inschrijving vak(const QString& id, const QString& leerlingId, const QString& instrument,
                 qint64 jaar = 2025) {
    return inschrijving(id, leerlingId, jaar, instrument);
}

// Academy A1 (branch Centrum; Koor and Samenspel are group subjects) and A2. Ann Peeters takes Piano
// (Monday 14:05) and Koor; Bert Claes Gitaar and, last year, Viool; a pupil without a name Koor;
// Cas is archived, Dirk is at A2.
struct Blad {
    // Declared before the model because members are destroyed in reverse order: the model refers
    // to the store that a points at, so it has to go first.
    Opstelling o;
    Administratie* a = nullptr;
    QList<Lesuur> klaar;
    std::unique_ptr<M> model;

    explicit Blad(bool leerlingen = true) {
        a = &o.maak();
        a->zetSchooljaar(Schooljaar{2025});
        Academie a1 = academie(u"A1"_s, u"Muziek Noord"_s);
        a1.vestigingen = QList<Academie::Vestiging>{{u"v1"_s, u"Centrum"_s, std::nullopt}};
        a1.instrumenten = {{u"Koor"_s, Academie::Instrument::groepsvakken},
                           {u"Samenspel"_s, Academie::Instrument::groepsvakken},
                           {u"Piano"_s, u"Klavier"_s},
                           {u"Gitaar"_s, u"Tokkel"_s}};
        Academie a2 = academie(u"A2"_s, u"Beeld"_s);
        a2.vestigingen = QList<Academie::Vestiging>{{u"w1"_s, u"Markt"_s, std::nullopt}};
        a->zetAcademies({a1, a2});
        // Without pupils the academies are still there, so an empty list then comes from the
        // missing pupils and not from a missing academy.
        if (leerlingen) {
            Leerling cas = leerling(u"L4"_s, u"A1"_s, u"Cas"_s, u"Aerts"_s);
            cas.actief = false;
            a->zetLeerlingen({leerling(u"L1"_s, u"A1"_s, u"Ann"_s, u"Peeters"_s),
                              leerling(u"L2"_s, u"A1"_s, u"Bert"_s, u"Claes"_s),
                              leerling(u"L3"_s, u"A1"_s, QString(), QString()), cas,
                              leerling(u"L5"_s, u"A2"_s, u"Dirk"_s, u"Smet"_s)});
            Inschrijving piano = vak(u"I1"_s, u"L1"_s, u"Piano"_s);
            // Piano is the one enrolment with an hour. U1 starts at minute 845, which is 14 × 60 +
            // 5 and shows as "maandag 14:05"; the others show "nog geen uur".
            piano.lesuurIds = {u"U1"_s};
            a->zetInschrijvingen({piano, vak(u"I2"_s, u"L1"_s, u"Koor"_s), vak(u"I3"_s, u"L2"_s, u"Gitaar"_s),
                                  vak(u"I4"_s, u"L2"_s, u"Viool"_s, 2024), vak(u"I5"_s, u"L3"_s, u"Koor"_s),
                                  vak(u"I6"_s, u"L4"_s, u"Piano"_s), vak(u"I7"_s, u"L5"_s, u"Piano"_s)});
            a->zetLesuren({lesuur(u"U1"_s, u"A1"_s, 2025, Weekdag::maandag, 845)});
        }
        // Made last, so that the model finds the academies and pupils when it picks its first
        // values. The callback captures this, so a Blad must stay at the address where it was
        // built.
        model = std::make_unique<M>(
            *a, woensdag, [this](const Lesuur& u) { klaar.append(u); }, brussel);
    }
    M& m() { return *model; }

    // "naam: detail" of each row.
    QStringList rijen() const {
        QStringList uit;
        for (const M::Kandidaat& k : model->kandidaten())
            uit.append(k.naam + u": "_s + k.detail);
        return uit;
    }
    // Needs a creation that succeeded: constLast() may not be called on an empty list, so check
    // maakAan() first.
    Lesuur gemaakt() const { return klaar.constLast(); }
};

} // namespace

class NieuweLosseLesModelTest : public QObject {
    Q_OBJECT

private slots:
    void begin() {
        Blad b;
        QCOMPARE(b.m().academieId(), u"A1"_s);
        QCOMPARE(b.m().vestigingId(), std::optional(u"v1"_s));
        QCOMPARE(b.m().datum(), std::optional(woensdag));
        QCOMPARE(b.m().aantaltekst(), u"nog niemand"_s);
        // The end is not needed; the date and the begin are.
        QVERIFY(!b.m().kanAanmaken());
        b.m().zetBegintijd(om(840));
        QVERIFY(b.m().kanAanmaken());
        // The end does not follow the begin.
        QCOMPARE(b.m().eindtijd(), std::nullopt);
        // The begin is still filled in here, so the refusals below come from the missing date
        // alone.
        b.m().zetDatum(std::nullopt);
        QVERIFY(!b.m().kanAanmaken());
        QVERIFY(!b.m().maakAan());
        QVERIFY(b.klaar.isEmpty());
    }

    // End minute; -1 leaves the end empty. The begin is 14:00.
    void lengte_data() {
        QTest::addColumn<qint64>("einde");
        QTest::addColumn<qint64>("duur");
        // The ll suffix matters: QTest compares the type of each value with its column, and a
        // plain int does not match qint64.
        QTest::newRow("zonder einde") << -1ll << 60ll;
        QTest::newRow("negentig minuten") << 930ll << 90ll;
        QTest::newRow("tien minuten") << 850ll << 15ll;
        QTest::newRow("gelijk") << 840ll << 15ll;
        QTest::newRow("ervoor") << 800ll << 15ll;
    }
    void lengte() {
        QFETCH(qint64, einde);
        QFETCH(qint64, duur);
        Blad b;
        b.m().zetBegintijd(om(840));
        b.m().zetEindtijd(einde < 0 ? std::nullopt : std::optional(om(einde)));
        QVERIFY(b.m().maakAan());
        QCOMPARE(b.gemaakt().beginMinuut, 840);
        QCOMPARE(b.gemaakt().duurMinuten, duur);
    }

    // One model goes through all the steps, so their order counts: each expected list depends on
    // the ticks still standing. Left out from the start are Bert's Viool of 2024, archived Cas and
    // Dirk of A2.
    void kandidaten() {
        Blad b;
        // Active pupils of the academy, enrolments of this year; two enrolments name their subject.
        const QStringList alle{u"Ann Peeters: Piano · maandag 14:05"_s, u"Ann Peeters: Koor · nog geen uur"_s,
                               u"Bert Claes: nog geen uur"_s, u"Naamloze leerling: nog geen uur"_s};
        QCOMPARE(b.rijen(), alle);

        // A group enrolment keeps that subject only.
        b.m().kies(u"I2"_s, true);
        QCOMPARE(b.rijen(),
                 (QStringList{u"Ann Peeters: Koor · nog geen uur"_s, u"Naamloze leerling: nog geen uur"_s}));
        QCOMPARE(b.m().aantaltekst(), u"1 gekozen"_s);
        b.m().kies(u"I2"_s, false);
        QCOMPARE(b.rijen(), alle);

        // An individual one keeps the enrolments that are no group subject.
        b.m().kies(u"I3"_s, true);
        QCOMPARE(b.rijen(),
                 (QStringList{u"Ann Peeters: Piano · maandag 14:05"_s, u"Bert Claes: nog geen uur"_s}));
        // The first choice sets the kind; a later one of another kind stays in view.
        b.m().kies(u"I5"_s, true);
        QCOMPARE(b.rijen(),
                 (QStringList{u"Ann Peeters: Piano · maandag 14:05"_s, u"Bert Claes: nog geen uur"_s,
                              u"Naamloze leerling: nog geen uur"_s}));
        QCOMPARE(b.m().aantaltekst(), u"2 gekozen"_s);

        // Another academy drops the choice.
        b.m().zetAcademieId(u"A2"_s);
        QVERIFY(b.m().gekozen().isEmpty());
        QCOMPARE(b.m().aantaltekst(), u"nog niemand"_s);
        QCOMPARE(b.m().vestigingId(), std::optional(u"w1"_s));
        QCOMPARE(b.rijen(), QStringList{u"Dirk Smet: nog geen uur"_s});
    }

    void zoeken_data() {
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QStringList>("namen");
        // Case is ignored, and a pupil appears once per enrolment: Ann has two this year, so "ERS"
        // in Peeters gives her name twice.
        QTest::newRow("deel van de naam") << u"ERS"_s << QStringList{u"Ann Peeters"_s, u"Ann Peeters"_s};
        QTest::newRow("over voor- en familienaam") << u"t c"_s << QStringList{u"Bert Claes"_s};
        QTest::newRow("zonder naam") << u"naamloze"_s << QStringList{u"Naamloze leerling"_s};
        QTest::newRow("niemand") << u"xyz"_s << QStringList();
    }
    void zoeken() {
        QFETCH(QString, zoek);
        QFETCH(QStringList, namen);
        Blad b;
        b.m().zetZoek(zoek);
        QStringList gevonden;
        for (const M::Kandidaat& k : b.m().kandidaten())
            gevonden.append(k.naam);
        QCOMPARE(gevonden, namen);
        // This holds for the rows that do find somebody too, so the text says nothing about
        // whether the list is empty; kandidaten() tells that.
        QCOMPARE(b.m().leegtekst(), u"Niemand gevonden."_s);
    }

    void zonderLeerlingen() {
        Blad b(false);
        QVERIFY(b.m().kandidaten().isEmpty());
        QCOMPARE(b.m().leegtekst(), u"Nog geen leerlingen."_s);
    }

    // A group choice gives the lesson its subject, an individual one leaves vak empty. The maximum
    // stays at 4 for up to two participants; zesLeerlingen covers a larger group.
    void maakAan_data() {
        QTest::addColumn<QStringList>("gekozen");
        QTest::addColumn<std::optional<QString>>("vak");
        QTest::addColumn<QStringList>("deelnemers");
        QTest::addColumn<qint64>("max");
        QTest::newRow("niemand") << QStringList() << std::optional<QString>() << QStringList() << 4ll;
        // In the store's order, whatever the order of ticking.
        QTest::newRow("groepsvak") << QStringList{u"I5"_s, u"I2"_s} << std::optional(u"Koor"_s)
                                   << QStringList{u"I2"_s, u"I5"_s} << 4ll;
        QTest::newRow("individueel") << QStringList{u"I3"_s, u"I1"_s} << std::optional<QString>()
                                     << QStringList{u"I1"_s, u"I3"_s} << 4ll;
        // An id the store no longer has drops out before the count.
        QTest::newRow("onbekend") << QStringList{u"weg"_s, u"I1"_s} << std::optional<QString>()
                                  << QStringList{u"I1"_s} << 4ll;
    }
    void maakAan() {
        QFETCH(QStringList, gekozen);
        QFETCH(std::optional<QString>, vak);
        QFETCH(QStringList, deelnemers);
        QFETCH(qint64, max);
        Blad b;
        for (const QString& id : gekozen)
            b.m().kies(id, true);
        b.m().zetBegintijd(om(600));
        // The tab and the outer spaces have to go while the space inside "Zaal 2" stays.
        b.m().zetLokaal(u"\t Zaal 2 "_s);
        QVERIFY(b.m().maakAan());
        QCOMPARE(b.klaar.size(), 1);
        const Lesuur u = b.gemaakt();
        // The lesson handed to the callback must equal the stored one, so a caller can use it
        // without reading the store again.
        QCOMPARE(b.a->lesuurMetId(u.id), std::optional(u));
        QCOMPARE(u.weekdag, Weekdag::woensdag);
        // The date is kept as the start of that day in Brussels; the time of the lesson is in
        // beginMinuut alone.
        QCOMPARE(u.eenmaligOp, std::optional(brussel.beginVanDag(woensdag)));
        QCOMPARE(u.vestiging, std::optional(u"v1"_s));
        QCOMPARE(u.lokaal, std::optional(u"Zaal 2"_s));
        QCOMPARE(u.vak, vak);
        QCOMPARE(u.deelnemers, deelnemers);
        QCOMPARE(u.maxLeerlingen, max);
        QVERIFY(!u.inPlaatsVan);
        // The enrolments themselves keep their hours.
        QCOMPARE(b.a->inschrijvingMetId(u"I1"_s)->lesuurIds, QStringList{u"U1"_s});
        // After a success the same sheet refuses, so a repeated call adds no second lesson.
        QVERIFY(!b.m().maakAan());
        QCOMPARE(b.klaar.size(), 1);
    }

    void zesLeerlingen() {
        Blad b;
        QList<Inschrijving> inschrijvingen;
        QList<Leerling> leerlingen;
        for (int i = 0; i < 6; ++i) {
            const QString n = QString::number(i);
            leerlingen.append(leerling(u"P"_s + n, u"A1"_s, u"Kind"_s, n));
            inschrijvingen.append(vak(u"J"_s + n, u"P"_s + n, u"Samenspel"_s));
            // Ticked before the store has these enrolments: kies() takes an id it cannot find yet.
            // By maakAan() all six exist, so they all count and lift the maximum from 4 to 6.
            b.m().kies(u"J"_s + n, true);
        }
        b.a->zetLeerlingen(leerlingen);
        b.a->zetInschrijvingen(inschrijvingen);
        b.m().zetBegintijd(om(600));
        QVERIFY(b.m().maakAan());
        QCOMPARE(b.gemaakt().maxLeerlingen, 6);
        QCOMPARE(b.gemaakt().vak, std::optional(u"Samenspel"_s));
    }

    // An existing hour of A2 on Wednesday from 14:30 to 15:30; the new lesson is 14:00–15:00.
    void botsing_data() {
        QTest::addColumn<Lesuur>("bestaand");
        QTest::addColumn<std::optional<QString>>("tekst");
        // Minute 870 is 14:30. The new lesson runs from 840 to 900, so they share 870 to 900. The
        // existing hour is at the other academy, which shows that the check looks across
        // academies.
        Lesuur wekelijks = lesuur(u"X"_s, u"A2"_s, 2025, Weekdag::woensdag, 870);
        wekelijks.duurMinuten = 60;
        wekelijks.vestiging = u"w1"_s;
        const auto tekst =
            std::optional(u"Je staat die dag al in BE - Markt om 14:30. Kies een ander tijdstip."_s);
        QTest::newRow("wekelijks") << wekelijks << tekst;
        Lesuur zelfdeDag = wekelijks;
        zelfdeDag.eenmaligOp = dagInBrussel(2025, 10, 22, 0);
        QTest::newRow("eenmalig zelfde dag") << zelfdeDag << tekst;
        Lesuur andereDag = wekelijks;
        // Also a Wednesday, a week later: for a one-off hour the date has to match, not just the
        // weekday.
        andereDag.eenmaligOp = dagInBrussel(2025, 10, 29, 0);
        QTest::newRow("eenmalig andere woensdag") << andereDag << std::optional<QString>();
        Lesuur erna = wekelijks;
        // Starts at the very minute the new lesson ends. Hours that only touch do not clash.
        erna.beginMinuut = 900;
        QTest::newRow("erna") << erna << std::optional<QString>();
    }
    void botsing() {
        QFETCH(Lesuur, bestaand);
        QFETCH(std::optional<QString>, tekst);
        Blad b;
        // Replaces the whole list, U1 included, so the counts below are 1 after a refusal and 2
        // after a creation.
        b.a->zetLesuren({bestaand});
        b.m().kies(u"I1"_s, true);
        b.m().zetBegintijd(om(840));
        QCOMPARE(b.m().maakAan(), !tekst);
        QCOMPARE(b.m().botsing(), tekst);
        QCOMPARE(b.a->lesuren().size(), tekst ? 1 : 2);
        if (!tekst)
            return;
        // Every choice is kept, and the warning stays through other changes.
        QCOMPARE(b.m().gekozen(), QStringList{u"I1"_s});
        // From 930 to 990 the lesson starts as the existing hour ends, so the time is free. The
        // warning still stands, because changing the times does not check again; the next
        // maakAan() does.
        b.m().zetBegintijd(om(930));
        b.m().zetEindtijd(om(990));
        QCOMPARE(b.m().botsing(), tekst);
        QVERIFY(b.m().maakAan());
    }

    void lesvrijeDag() {
        Blad b;
        Activiteit vrij;
        vrij.id = u"studiedag"_s;
        vrij.titel = u"Pedagogische studiedag"_s;
        vrij.datum = dagInBrussel(2025, 10, 22, 0);
        vrij.heleDag = true;
        vrij.lesvrij = true;
        // Set after the model was made, so the model must notice activities that arrive while the
        // sheet is open.
        b.a->zetActiviteiten({vrij});
        QCOMPARE(b.m().vrijeDag(), std::optional(u"Pedagogische studiedag"_s));
        QCOMPARE(b.m().vrijeDagtekst(),
                 u"Die dag is er Pedagogische studiedag. De les komt er toch bij te staan."_s);
        b.m().zetBegintijd(om(840));
        QVERIFY(b.m().maakAan());
        // The 23rd has no activity, so the text is empty; without a date there is no day to look
        // up at all.
        b.m().zetDatum(dagInBrussel(2025, 10, 23));
        QCOMPARE(b.m().vrijeDagtekst(), QString());
        b.m().zetDatum(std::nullopt);
        QCOMPARE(b.m().vrijeDag(), std::nullopt);
    }
};

// Runs on a QCoreApplication, without a display, so nothing in these tests may create a widget.
QTEST_GUILESS_MAIN(NieuweLosseLesModelTest)
#include "NieuweLosseLesModelTest.moc"
