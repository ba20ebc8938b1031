// The school-year page at fixed moments (today 15 October 2025, school year 2025–2026): the picker,
// the statuses and counts of the years, the change of year, the footer, the clean-up date around
// 31 August 03:00, deleting a year and overlapping counts.
#include "../../Kern/Opstelling.h"
#include "Wachten.h"

#include "Tarsendo/Instellingen/SchooljaarinstellingenModel.h"

#include <QCoro/QCoroSignal>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Model = SchooljaarinstellingenModel;
using Rij = Model::Jaarrij;
using Tellingen = QMap<Schooljaar, qint64>;

// Has no data or behaviour, just a signal. A coroutine that awaits open() stays suspended until
// the test emits it, so the test decides in which order overlapping counts finish.
class Sluis : public QObject {
    Q_OBJECT
signals:
    void open();
};

// The cloud forgets a deleted year; a count can be held until its gate opens.
class Wolkjaren : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    // The pointers are borrowed: a gate must live until the count waiting on it has finished. With
    // an empty list a count returns without waiting.
    QList<Sluis*> sluizen; // one per count, in call order, when set

    // Ignores the range of years it is asked for and returns whatever the shared test state holds.
    QCoro::Task<QMap<Schooljaar, qint64>> telInschrijvingen(Schooljaar, Schooljaar) override {
        // The copy is taken before the wait, so a held count returns the numbers from the moment
        // it was called, not from the moment its gate opened. Reading them after the wait would
        // give two overlapping counts the same answer, and laatsteTellingWint would prove nothing.
        const QMap<Schooljaar, qint64> nu = g->tellingen;
        // Taking the gate out of the list before suspending leaves the next gate for the next
        // call.
        if (!sluizen.isEmpty())
            co_await qCoro(sluizen.takeFirst(), &Sluis::open);
        co_return nu;
    }
    // Leaves a log line for the test to wait on and drops the year from the counts, so that a
    // later count no longer reports it.
    QCoro::Task<> wisSchooljaar(Schooljaar jaar) override {
        g->log.append(u"wisSchooljaar "_s + QString::number(jaar.startJaar));
        g->tellingen.remove(jaar);
        co_return;
    }
};

// The order of the members matters. The store is built on the storage and the model holds on to
// the store and the clock, so they are declared in that order and destroyed in reverse, the model
// first.
struct Pagina {
    Opstelling o;
    std::shared_ptr<Wolkjaren> wolk = std::make_shared<Wolkjaren>(o.g);
    std::unique_ptr<Administratie> a;
    std::unique_ptr<Model> model;

    // The default shown year, 2025, is also the running year at the default moment. The flag
    // metWolk goes to the model alone: the store gets the same storage double either way.
    explicit Pagina(Tellingen tellingen = {}, qint64 getoond = 2025, bool metWolk = true,
                    std::optional<QDateTime> moment = std::nullopt) {
        // The clock moves before the store and the model are built, so neither starts out with the
        // default moment.
        if (moment)
            o.klok.zet(*moment);
        o.g->tellingen = std::move(tellingen);
        a = o.maakOp(wolk);
        a->zetSchooljaar(Schooljaar{getoond});
        model = std::make_unique<Model>(*a, metWolk, o.klok);
    }
    // Waits until the count is in. A new Pagina has not counted yet, which is why tests that need
    // rows call this first.
    void herlaad() { wacht(model->herlaad()); }
};

// Keeps the order of the choices, so a comparison with the result checks the order of the picker
// too.
QStringList namenVan(const QList<Keuze>& keuzes) {
    QStringList uit;
    for (const Keuze& k : keuzes)
        uit.append(k.naam);
    return uit;
}

// Builds an expected row. For 2023 with wisbaar set, the last field becomes "Wis 2023–2024";
// without it the field stays empty, which stands for a year that can't be deleted. A status of
// nullopt belongs to a past year that isn't shown.
Rij rij(qint64 jaar, const QString& ondertitel, std::optional<Model::Status> status, bool eerste = false,
        bool wisbaar = false) {
    const Schooljaar s{jaar};
    return {s,      s.label(), ondertitel,
            status, eerste,    wisbaar ? std::optional<QString>(u"Wis "_s + s.label()) : std::nullopt};
}

// Names the time zone explicitly, so the tests around 03:00 give the same result on a machine set
// to another zone.
QDateTime brussel(int jaar, int maand, int dag, int uur, int minuut) {
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, minuut), QTimeZone("Europe/Brussels"));
}

} // namespace

// Each test function builds its own Pagina, so no counts, shown year or clock setting carry over
// from one data row to the next.
class SchooljaarinstellingenModelTest : public QObject {
    Q_OBJECT

private slots:
    // The expected names run from the latest year to the earliest. Next year and the running year
    // are in the list in all rows, whatever the counts say.
    void keuzes_data() {
        QTest::addColumn<Tellingen>("tellingen");
        QTest::addColumn<qint64>("getoond");
        QTest::addColumn<bool>("tellen");
        QTest::addColumn<QStringList>("namen");
        // The storage does hold 4 enrolments for 2022, but nothing has been counted yet, so the
        // picker can't offer that year.
        QTest::newRow("voor de eerste telling")
            << Tellingen{{Schooljaar{2022}, 4}} << qint64(2025) << false
            << QStringList{u"2026\u20132027"_s, u"2025\u20132026 \u00B7 nu"_s};
        // 2022 comes in through its count and 2020 because it is shown, though it has no
        // enrolments. The years 2021, 2023 and 2024 have neither reason and stay out.
        QTest::newRow("getelde jaren, ouder getoond")
            << Tellingen{{Schooljaar{2022}, 4}, {Schooljaar{2025}, 9}} << qint64(2020) << true
            << QStringList{u"2026\u20132027"_s, u"2025\u20132026 \u00B7 nu"_s, u"2022\u20132023"_s,
                           u"2020\u20132021"_s};
        // A shown year beyond next year goes on top; the two fixed years stay below it.
        QTest::newRow("later jaar getoond")
            << Tellingen{} << qint64(2027) << true
            << QStringList{u"2027\u20132028"_s, u"2026\u20132027"_s, u"2025\u20132026 \u00B7 nu"_s};
    }
    void keuzes() {
        QFETCH(Tellingen, tellingen);
        QFETCH(qint64, getoond);
        QFETCH(bool, tellen);
        QFETCH(QStringList, namen);
        Pagina p(tellingen, getoond);
        // Checked before the optional count: a new model reports that it is loading until its
        // first count is in.
        QVERIFY(p.model->laadt());
        if (tellen)
            p.herlaad();
        QCOMPARE(namenVan(p.model->keuzes()), namen);
        QCOMPARE(p.model->gekozen(), Schooljaar{getoond});
        QCOMPARE(p.model->ondertitel(), u"De app toont "_s + Schooljaar{getoond}.label() + u'.');
        // Each choice carries its start year.
        QCOMPARE(p.model->keuzes().first().waarde, QVariant(namen.first().left(4).toLongLong()));
    }

    // Choosing another year locks the picker until the store has loaded that year.
    void kiezenIsBezig() {
        Pagina p;
        QSignalSpy gewijzigd(p.model.get(), &Model::gewijzigd);
        auto taak = p.model->kies(Schooljaar{2024});
        // Checked before waiting for the task: the change must be announced by the time kies()
        // returns, not just when the year has loaded.
        QVERIFY(gewijzigd.count() >= 1);
        wacht(std::move(taak));
        QVERIFY(!p.model->bezig());
        QCOMPARE(p.a->schooljaar(), Schooljaar{2024});
        QCOMPARE(p.model->gekozen(), Schooljaar{2024});
    }

    // Rows run from late to early and the first one carries the flag eerste. In these cases a year
    // can be deleted when it lies before the running year, also when it is the shown one.
    void jaarrijen_data() {
        QTest::addColumn<Tellingen>("tellingen");
        QTest::addColumn<qint64>("getoond");
        QTest::addColumn<QList<Rij>>("rijen");
        using S = Model::Status;
        // 2022 was counted with 0 enrolments and gets no row, while 2026 has none either but stays
        // as next year. The count of 1 for 2023 checks the singular "inschrijving".
        QTest::newRow("lopend getoond")
            << Tellingen{{Schooljaar{2023}, 1}, {Schooljaar{2022}, 0}, {Schooljaar{2025}, 12}} << qint64(2025)
            << QList<Rij>{rij(2026, u"0 inschrijvingen"_s, S::volgend, true),
                          rij(2025, u"12 inschrijvingen"_s, S::nu),
                          rij(2023, u"1 inschrijving"_s, std::nullopt, false, true)};
        // 2021 has no enrolments but keeps its row because it is shown, unlike the empty 2022 in
        // the case above.
        QTest::newRow("ouder jaar getoond, zonder inschrijvingen")
            << Tellingen{{Schooljaar{2025}, 1}} << qint64(2021)
            << QList<Rij>{rij(2026, u"0 inschrijvingen"_s, S::volgend, true),
                          rij(2025, u"1 inschrijving"_s, S::nu),
                          rij(2021, u"0 inschrijvingen"_s, S::getoond, false, true)};
        // 2027 is shown and empty but lies in the future, so it gets no delete text. The running
        // year keeps its row and status with 0 enrolments.
        QTest::newRow("later jaar getoond") << Tellingen{{Schooljaar{2026}, 3}} << qint64(2027)
                                            << QList<Rij>{rij(2027, u"0 inschrijvingen"_s, S::getoond, true),
                                                          rij(2026, u"3 inschrijvingen"_s, S::volgend),
                                                          rij(2025, u"0 inschrijvingen"_s, S::nu)};
    }
    void jaarrijen() {
        QFETCH(Tellingen, tellingen);
        QFETCH(qint64, getoond);
        QFETCH(QList<Rij>, rijen);
        Pagina p(tellingen, getoond);
        // Before the first count the list is empty, without even the rows for the running and the
        // next year.
        QVERIFY(p.model->jaarrijen().isEmpty());
        p.herlaad();
        QVERIFY(!p.model->laadt());
        QCOMPARE(p.model->jaarrijen(), rijen);
    }

    // The statuses follow the shown year at once; the list itself is counted only when asked.
    void statusVolgtGetoondJaar() {
        // The count gives 2026, 2025 and 2023. Showing 2023 afterwards changes the status of the
        // last row from none to getoond without another count, and the number of rows stays 3.
        Pagina p({{Schooljaar{2023}, 2}});
        p.herlaad();
        p.a->zetSchooljaar(Schooljaar{2023});
        QCOMPARE(p.model->jaarrijen().last().status, Model::Status::getoond);
        QCOMPARE(p.model->jaarrijen().size(), 3);
    }

    // The change of year goes to the year after the shown one, not after today's: with 2024 shown
    // the target is 2025–2026. The footer appears when the shown year isn't the running year.
    void overgang_data() {
        QTest::addColumn<qint64>("getoond");
        QTest::addColumn<bool>("leerlingen");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("knop");
        QTest::addColumn<std::optional<QString>>("voet");
        // Taken from the model itself, so these rows check when the footer appears and not how it
        // is worded.
        const std::optional<QString> ander = Model::anderJaartekst;
        QTest::newRow("lopend jaar") << qint64(2025) << true << u"Naar 2026\u20132027"_s
                                     << u"Iedereen inschrijven voor 2026\u20132027\u2026"_s
                                     << std::optional<QString>();
        QTest::newRow("later jaar, geen leerlingen")
            << qint64(2027) << false << u"Naar 2028\u20132029"_s
            << u"Iedereen inschrijven voor 2028\u20132029\u2026"_s << ander;
        QTest::newRow("vorig jaar") << qint64(2024) << true << u"Naar 2025\u20132026"_s
                                    << u"Iedereen inschrijven voor 2025\u20132026\u2026"_s << ander;
    }
    void overgang() {
        QFETCH(qint64, getoond);
        QFETCH(bool, leerlingen);
        QFETCH(QString, titel);
        QFETCH(QString, knop);
        QFETCH(std::optional<QString>, voet);
        Pagina p({}, getoond);
        p.a->zetAcademies({academie(u"A"_s)});
        // An inactive pupil must not count. Next to L1 the figure stays at 1, and alone L2 gives 0
        // and keeps the change of year unavailable.
        Leerling weg = leerling(u"L2"_s, u"A"_s);
        weg.actief = false;
        p.a->zetLeerlingen(leerlingen ? QList<Leerling>{leerling(u"L1"_s, u"A"_s), weg}
                                      : QList<Leerling>{weg});
        // Both lesson hours are in the shown year, which gives the figure 2 for "Lesmomenten" in
        // all rows.
        p.a->zetLesuren({lesuur(u"U1"_s, u"A"_s, getoond), lesuur(u"U2"_s, u"A"_s, getoond)});
        QCOMPARE(p.model->overgangstitel(), titel);
        QCOMPARE(p.model->overgangsknop(), knop);
        QCOMPARE(p.model->kanOvergaan(), leerlingen);
        QCOMPARE(p.model->anderJaar(), voet);
        QCOMPARE(p.model->kerncijfers(),
                 (QList<Model::Kerncijfer>{{u"Leerlingen"_s, leerlingen ? u"1"_s : u"0"_s},
                                           {u"Lesmomenten"_s, u"2"_s},
                                           {u"Academies"_s, u"1"_s}}));
    }

    // The boundary is the minute itself. At 02:59 the clean-up of that same day is still to come
    // and takes 2025–2026 along; at 03:00 the next one is a full year later and goes up to
    // 2026–2027.
    void opruiming_data() {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("dag");
        QTest::addColumn<QString>("jaar");
        QTest::newRow("02:59 op 31 augustus")
            << brussel(2026, 8, 31, 2, 59) << u"31 augustus 2026"_s << u"2025\u20132026"_s;
        QTest::newRow("03:00 op 31 augustus")
            << brussel(2026, 8, 31, 3, 0) << u"31 augustus 2027"_s << u"2026\u20132027"_s;
        QTest::newRow("in de winter")
            << brussel(2026, 1, 10, 12, 0) << u"31 augustus 2026"_s << u"2025\u20132026"_s;
    }
    void opruiming() {
        QFETCH(QDateTime, moment);
        QFETCH(QString, dag);
        QFETCH(QString, jaar);
        Pagina p({}, 2025, true, moment);
        QVERIFY(p.model->opruimtekst().endsWith(u"De volgende keer is op "_s + dag +
                                                u": dan gaat alles tot en met "_s + jaar + u" weg."_s));
        QVERIFY(p.model->opruimvoet()->startsWith(u"Wat je in een les schreef, blijft staan."_s));
    }

    // Without a cloud account no server cleans up: the card promises no removal and no date.
    void opruimingZonderWolk() {
        Pagina p({}, 2025, false);
        const QString tekst = p.model->opruimtekst();
        QVERIFY(tekst.contains(u"Zonder cloudaccount ruimt niemand op"_s));
        QVERIFY(!tekst.contains(u"De volgende keer"_s));
        QVERIFY(!p.model->opruimvoet());
    }

    // The two explanations differ in one clause: without a cloud account there is no mention of
    // other devices.
    void wisvraag_data() {
        QTest::addColumn<bool>("metWolk");
        QTest::addColumn<QString>("uitleg");
        QTest::newRow("met wolk")
            << true
            << u"Alle inschrijvingen, lesmomenten, lessen en het repertoire van dat jaar "
               u"verdwijnen, ook op je andere toestellen. Dit kan niet ongedaan gemaakt "
               u"worden."_s;
        QTest::newRow("zonder wolk") << false
                                     << u"Alle inschrijvingen, lesmomenten, lessen en het repertoire van dat "
                                        u"jaar verdwijnen. Dit kan niet ongedaan gemaakt worden."_s;
    }
    // Deleting the shown year: the store goes back to today's year and the list no longer holds it.
    void wisvraag() {
        QFETCH(bool, metWolk);
        QFETCH(QString, uitleg);
        // Four rows follow from this: 2026 and 2025 as fixed years, 2023 and 2022 through their
        // counts.
        Pagina p({{Schooljaar{2022}, 2}, {Schooljaar{2023}, 1}}, 2022, metWolk);
        p.a->zetInschrijvingen({inschrijving(u"I1"_s, u"L1"_s, 2022), inschrijving(u"I2"_s, u"L2"_s, 2022)});
        p.herlaad();
        QCOMPARE(p.model->jaarrijen().size(), 4);
        const Verwijdering v = p.model->wisvraag(Schooljaar{2022});
        QCOMPARE(v.titel(), u"Het schooljaar 2022\u20132023 wissen?"_s);
        QCOMPARE(v.knop, u"Wis"_s);
        QCOMPARE(v.uitleg, uitleg);

        QSignalSpy gewijzigd(p.model.get(), &Model::gewijzigd);
        // The deletion runs on after this call returns, so the log line and the shorter list are
        // both waited for.
        v.uitvoeren();
        QTRY_VERIFY(p.o.g->log.contains(u"wisSchooljaar 2022"_s));
        QTRY_COMPARE(p.model->jaarrijen().size(), 3);
        // A shown year keeps its row even without enrolments. If the store stayed on 2022, the
        // deleted year would still be in the list.
        QCOMPARE(p.a->schooljaar(), Schooljaar{2025});
        for (const Rij& r : p.model->jaarrijen())
            QVERIFY(r.jaar != Schooljaar{2022});
    }

    // Two counts overlap: the one that finishes last is kept, whichever started first.
    void laatsteTellingWint() {
        Pagina p({{Schooljaar{2023}, 1}});
        Sluis eerste, tweede;
        p.wolk->sluizen = {&eerste, &tweede};
        // Runs up to its gate before returning, so its copy of the counts holds 2023 alone. The
        // counts must change after this call and before the second one, or both would carry the
        // same numbers.
        auto a = p.model->herlaad();
        p.o.g->tellingen = {{Schooljaar{2023}, 1}, {Schooljaar{2024}, 5}};
        auto b = p.model->herlaad();
        // The second count is released first: 2024 joins 2026, 2025 and 2023, which makes four.
        emit tweede.open();
        QTRY_COMPARE(p.model->jaren().size(), 4); // with 2024
        emit eerste.open();
        // The first count, without 2024, finished last.
        QTRY_COMPARE(p.model->jaren().size(), 3);
        QVERIFY(std::none_of(p.model->jaren().cbegin(), p.model->jaren().cend(),
                             [](const auto& paar) { return paar.first == Schooljaar{2024}; }));
        // Both tasks are finished before the function ends, since the gates they waited on are
        // local variables.
        wacht(std::move(a));
        wacht(std::move(b));
    }
};

QTEST_MAIN(SchooljaarinstellingenModelTest)
#include "SchooljaarinstellingenModelTest.moc"
