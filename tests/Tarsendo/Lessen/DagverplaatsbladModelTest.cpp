// Moving a whole day: what is offered and ticked, the reset on another day, the end that follows the
// begin and the ticks, the problem texts, and what a move writes and mails.
#include "../../Kern/Deelwinkel.h"
#include "../../Kern/Wijzigingsdienst.h"

#include "Tarsendo/Lessen/DagverplaatsbladModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Reden = Les::Afgelasting::Reden;

// Checks DagverplaatsbladModel without any widget, against a small timetable held in memory. Blad
// fills the administration, builds the model on it and counts the calls to the closing callback. A
// test then sets fields on the model, reads back what follows from them (ticks, begin, end,
// problem text), calls verplaats() and looks in the administration for the new hours and in
// b.delen for the mail. Clock times are minutes since midnight and days are Brussels midnights.
// Order matters: a new begin or tick recomputes the end, and another day resets the ticks and the
// begin.
const Kalender brussel = belgischeKalender();
const QDate maandag(2025, 10, 13);
const QDate dinsdag(2025, 10, 14);
const QDate woensdag(2025, 10, 15);

// The ticks are compared by Lesmoment::id(), so the day has to be the one the hour falls on: hour
// T needs dinsdag, the Monday hours can use the default.
Lesmoment moment(const QString& uur, const QDate& dag = maandag) {
    return {uur, brussel.beginVanDag(dag), std::nullopt};
}

// Monday: A 14:00–14:30 in A12 with Ann and Dirk, B 14:30–15:00 with Bert, C 16:00–16:45 with Cas.
// Tuesday: T 10:00–10:50 with Eva. Ann has an address when `adres` says so.
struct Blad : Deelwinkel<Wijzigingsdienst> {
    // Counts the calls of the callback given to the model: 1 after a move that went through, 0
    // after a refused one.
    int gesloten = 0;
    // A pointer, because the model can only be built once the constructor below has filled the
    // administration.
    std::unique_ptr<DagverplaatsbladModel> model;

    // `dag` may be any time on the day, not just midnight; eenDagInBrussel passes 00:30.
    explicit Blad(bool adres = true, QDateTime dag = brussel.beginVanDag(maandag)) {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A"_s)});
        Leerling ann = leerling(u"P1"_s, u"A"_s, u"Ann"_s, u"Claes"_s);
        // Ann is the only one who can get an address here, so a move of all three lessons counts
        // one family, although Dirk shares her hour.
        if (adres)
            ann.contact = {contactgegeven(u"c1"_s, Contactgegeven::Soort::email, u"ann@x.be"_s)};
        a.zetLeerlingen({ann, leerling(u"P2"_s, u"A"_s, u"Bert"_s, u"Aerts"_s),
                         leerling(u"P3"_s, u"A"_s, u"Cas"_s, u"Boon"_s),
                         leerling(u"P4"_s, u"A"_s, u"Dirk"_s, u"Dams"_s),
                         leerling(u"P5"_s, u"A"_s, u"Eva"_s, u"Ek"_s)});
        // A and B adjoin and an hour lies free between B and C, so the whole plan spans 840 to
        // 1005, or 165 minutes. The expected ends below rest on that span.
        Lesuur uurA = uur(u"A"_s, Weekdag::maandag, 840, 30);
        uurA.lokaal = u"A12"_s;
        a.zetLesuren({uurA, uur(u"B"_s, Weekdag::maandag, 870, 30), uur(u"C"_s, Weekdag::maandag, 960, 45),
                      uur(u"T"_s, Weekdag::dinsdag, 600, 50)});
        // Hour A has two enrolments, I1 and I4, so that a test can cancel or move one of them and
        // see what happens to the other.
        a.zetInschrijvingen({lid(u"I1"_s, u"P1"_s, u"A"_s), lid(u"I4"_s, u"P4"_s, u"A"_s),
                             lid(u"I2"_s, u"P2"_s, u"B"_s), lid(u"I3"_s, u"P3"_s, u"C"_s),
                             lid(u"I5"_s, u"P5"_s, u"T"_s)});
        // Comes last: the model must find the timetable in place, as its ticks are expected right
        // after construction.
        model = std::make_unique<DagverplaatsbladModel>(a, dag, brussel, [this] { ++gesloten; });
    }
    static Lesuur uur(const QString& id, Weekdag dag, qint64 begin, qint64 duur) {
        Lesuur u = lesuur(id, u"A"_s, 2025, dag, begin);
        u.duurMinuten = duur;
        return u;
    }
    static Inschrijving lid(const QString& id, const QString& leerlingId, const QString& uur) {
        Inschrijving i = inschrijving(id, leerlingId);
        i.lesuurIds = {uur};
        return i;
    }
    DagverplaatsbladModel& m() { return *model; }
    // The make-up hour the lesson of `sleutel` on Monday now points to.
    std::optional<Lesuur> inhaal(const QString& sleutel) const {
        // A move leaves a cancellation on the old date that names the new hour. A cancellation
        // that names none, such as illness, gives nothing here, just like a lesson that was not
        // cancelled.
        const std::optional<Les::Afgelasting> af =
            a.afgelastingOpDatum(sleutel, brussel.beginVanDag(maandag));
        return af ? a.lesuurMetId(af->naarLesuurId) : std::nullopt;
    }
};

// A set, so the comparison with gekozen() does not depend on the order of the lessons.
QSet<QString> idsVan(const QStringList& uren, const QDate& dag = maandag) {
    QSet<QString> uit;
    for (const QString& u : uren)
        uit.insert(moment(u, dag).id());
    return uit;
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data exists. Every run builds its own Blad, so nothing carries over between tests.
class DagverplaatsbladModelTest : public QObject {
    Q_OBJECT

private slots:
    void begin() {
        Blad b;
        QCOMPARE(b.m().van(), maandag);
        QCOMPARE(b.m().gekozen(), idsVan({u"A"_s, u"B"_s, u"C"_s}));
        QCOMPARE(b.m().aantaltekst(), u"3 lessen"_s);
        QCOMPARE(b.m().beginMinuut(), std::optional<qint64>(840));
        // The end of the last ticked lesson: C begins at 960 and lasts 45 minutes, which makes
        // 1005, or 16:45.
        QCOMPARE(b.m().eindMinuut(), std::optional<qint64>(1005));
        // Without a day to move to there is no problem text, yet moving is not possible. The two
        // answers differ in this state, so a caller cannot derive one from the other.
        QCOMPARE(b.m().naar(), std::nullopt);
        QCOMPARE(b.m().probleem(), std::nullopt);
        QVERIFY(!b.m().kanVerplaatsen());
        QCOMPARE(b.m().knoptekst(), u"Verplaats en mail"_s);
        const QList<DagverplaatsbladModel::Rij> rijen = b.m().rijen();
        QCOMPARE(rijen.size(), 3);
        QCOMPARE(rijen[0].tijd, u"14:00–14:30"_s);
        QCOMPARE(rijen[0].mensen, u"Ann Claes, Dirk Dams"_s);
        QCOMPARE(rijen[2].tijd, u"16:00–16:45"_s);
        QCOMPARE(b.m().verwittigtekst(),
                 DagverplaatsbladModel::uitleg + u" De ouders van 1 leerling krijgen een mail."_s);
        b.m().zetMailen(false);
        QCOMPARE(b.m().knoptekst(), u"Verplaats"_s);

        // Unticking leaves the begin at 840, even though A, which gave it, is gone. With C alone
        // the end therefore becomes 840 + 45 = 885 and not C's own 1005.
        b.m().zetGekozen(moment(u"A"_s), false);
        b.m().zetGekozen(moment(u"B"_s), false);
        QCOMPARE(b.m().aantaltekst(), u"1 les"_s);
        b.m().zetGekozen(moment(u"C"_s), false);
        QCOMPARE(b.m().aantaltekst(), u"geen"_s);
        QCOMPARE(b.m().standaardBegin(), 840);
        QCOMPARE(b.m().bereik(), std::nullopt);
        QCOMPARE(b.m().probleem(), u"Vink minstens één les aan."_s);
        QCOMPARE(b.m().eindMinuut(),
                 std::optional<qint64>(885)); // C alone from 14:00; an empty plan leaves it
    }

    // The end follows the ticks and the begin, never an end typed by hand.
    void einde() {
        Blad b;
        // The plan shifts as a whole: from 840 to 540 is 300 minutes earlier, so the end goes from
        // 1005 to 705.
        b.m().zetBeginMinuut(540);
        QCOMPARE(b.m().eindMinuut(), std::optional<qint64>(705));
        // An end set by hand holds and does not push the begin, until the next change of a tick or
        // of the begin replaces it.
        b.m().zetEindMinuut(690);
        QCOMPARE(b.m().eindMinuut(), std::optional<qint64>(690));
        QCOMPARE(b.m().beginMinuut(), std::optional<qint64>(540));
        // B is now first and takes the begin of 540. From B's begin to C's end is 1005 - 870 = 135
        // minutes, hence 675.
        b.m().zetGekozen(moment(u"A"_s), false);
        QCOMPARE(b.m().eindMinuut(), std::optional<qint64>(675));
        b.m().zetBeginMinuut(std::nullopt); // the default begin, now B's
        QCOMPARE(b.m().eindMinuut(), std::optional<qint64>(1005));
    }

    // Each row gives the ticks to remove, the target day and the times, then the expected problem
    // text, empty when the move must succeed. In nieuweBegins, -1 stands for a lesson that is not
    // moved.
    void probleem_data() {
        QTest::addColumn<QStringList>("uitgevinkt");
        QTest::addColumn<QDate>("naar");
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<std::optional<qint64>>("einde"); // by hand, or as recomputed
        QTest::addColumn<bool>("tAfgelast");
        QTest::addColumn<QString>("probleem");
        QTest::addColumn<QList<qint64>>("nieuweBegins"); // of A, B, C when moved

        const QStringList alle;
        QTest::newRow("drie naar 09:00") << alle << woensdag << qint64(540) << std::optional<qint64>()
                                         << false << QString() << QList<qint64>{540, 570, 660};
        // The begin belongs to the first ticked lesson, so B lands on 540 and C, 90 minutes after
        // B, on 630.
        QTest::newRow("zonder de eerste")
            << QStringList{u"A"_s} << woensdag << qint64(540) << std::optional<qint64>() << false << QString()
            << QList<qint64>{-1, 540, 630};
        // 1275 + 165 = 1440: ending exactly at midnight is still allowed, and one minute more, in
        // the next row, is not.
        QTest::newRow("tot middernacht") << alle << woensdag << qint64(1275) << std::optional<qint64>()
                                         << false << QString() << QList<qint64>{1275, 1305, 1395};
        QTest::newRow("een minuut later")
            << alle << woensdag << qint64(1276) << std::optional<qint64>() << false
            << u"De lessen lopen dan over middernacht."_s << QList<qint64>{};
        // The lessons need 540 + 165 = 705, or 11:45, and the end set by hand is 690. The text
        // names the time needed, not the time given.
        QTest::newRow("einde te vroeg")
            << alle << woensdag << qint64(540) << std::optional<qint64>(690) << false
            << u"De lessen passen daar niet: met dezelfde tussenpozen heb je tot 11:45 nodig."_s
            << QList<qint64>{};
        // B alone runs from 570 to 600, exactly where T begins. Lessons that only touch do not
        // clash.
        QTest::newRow("raakt") << QStringList{u"A"_s, u"C"_s} << dinsdag << qint64(570)
                               << std::optional<qint64>() << false << QString() << QList<qint64>{-1, 570, -1};
        // C alone lasts 45 minutes, so it runs from 570 to 615 and overlaps T, which begins at
        // 600.
        QTest::newRow("overlapt") << QStringList{u"A"_s, u"B"_s} << dinsdag << qint64(570)
                                  << std::optional<qint64>() << false
                                  << u"Om 09:30 botst het met je les van 10:00 tot 10:50."_s
                                  << QList<qint64>{};
        // The same times as the row above, but with T cancelled on that Tuesday its slot is free.
        QTest::newRow("afgelast uur")
            << QStringList{u"A"_s, u"B"_s} << dinsdag << qint64(570) << std::optional<qint64>() << true
            << QString() << QList<qint64>{-1, -1, 570};
        // The target may be the day itself. An hour later, the lessons run 900–960 and 1020–1065,
        // which touch the old slots without overlapping them.
        QTest::newRow("zelfde dag later") << alle << maandag << qint64(900) << std::optional<qint64>()
                                          << false << QString() << QList<qint64>{900, 930, 1020};
    }
    void probleem() {
        QFETCH(QStringList, uitgevinkt);
        QFETCH(QDate, naar);
        QFETCH(qint64, begin);
        QFETCH(std::optional<qint64>, einde);
        QFETCH(bool, tAfgelast);
        QFETCH(QString, probleem);
        QFETCH(QList<qint64>, nieuweBegins);
        Blad b;
        if (tAfgelast)
            b.a.zetAfgelastingVanLesuur(u"T"_s, brussel.beginVanDag(dinsdag), Reden::studiedag);
        // The ticks go first and the end last, because setting the begin recomputes the end and
        // would wipe out one set by hand.
        for (const QString& uur : uitgevinkt)
            b.m().zetGekozen(moment(uur), false);
        b.m().zetNaar(naar);
        b.m().zetBeginMinuut(begin);
        if (einde)
            b.m().zetEindMinuut(einde);
        b.m().zetLokaal(u"  \t "_s);
        QCOMPARE(b.m().probleem().value_or(QString()), probleem);
        QCOMPARE(b.m().kanVerplaatsen(), probleem.isEmpty());
        const qsizetype uren = b.a.lesuren().size();
        // Called even when there is a problem: verplaats() itself must then refuse, adding no hour
        // and not closing, whatever the button does.
        b.m().verplaats();
        QCOMPARE(b.gesloten, probleem.isEmpty() ? 1 : 0);
        if (!probleem.isEmpty()) {
            QCOMPARE(b.a.lesuren().size(), uren);
            return;
        }
        // In the order of nieuweBegins: I1 is in A, I2 in B and I3 in C.
        const QStringList sleutels{u"I1"_s, u"I2"_s, u"I3"_s};
        // With no room filled in, a moved lesson keeps the room of its old hour; only A has one.
        const QList<std::optional<QString>> lokalen{u"A12"_s, std::nullopt, std::nullopt};
        for (qsizetype i = 0; i < 3; ++i) {
            const std::optional<Lesuur> nieuw = b.inhaal(sleutels[i]);
            QCOMPARE(nieuw.has_value(), nieuweBegins[i] >= 0);
            if (!nieuw)
                continue;
            QCOMPARE(nieuw->beginMinuut, nieuweBegins[i]);
            QCOMPARE(nieuw->eenmaligOp, brussel.beginVanDag(naar));
            QCOMPARE(nieuw->lokaal, lokalen[i]); // a room of blanks is no room
        }
    }

    // Another "Van" ticks that day's lessons and starts the begin anew; the rest stays.
    void eenAndereVanDag() {
        Blad b;
        b.m().zetGekozen(moment(u"A"_s), false);
        b.m().zetNaar(woensdag);
        b.m().zetBeginMinuut(540);
        b.m().zetLokaal(u"Zaal"_s);
        b.m().zetMailen(false);
        b.m().zetBericht(u"Tot woensdag"_s);
        b.m().zetVan(dinsdag);
        QCOMPARE(b.m().gekozen(), idsVan({u"T"_s}, dinsdag));
        // T's own time, 600 to 650, replaces the 540 that was set for Monday.
        QCOMPARE(b.m().beginMinuut(), std::optional<qint64>(600));
        QCOMPARE(b.m().eindMinuut(), std::optional<qint64>(650));
        QCOMPARE(b.m().naar(), std::optional(woensdag));
        QCOMPARE(b.m().lokaal(), u"Zaal"_s);
        QVERIFY(!b.m().mailen());
        QCOMPARE(b.m().bericht(), u"Tot woensdag"_s);
        // The tick taken off A is not remembered: going back to Monday ticks everything on offer
        // again.
        b.m().zetVan(maandag);
        QCOMPARE(b.m().gekozen(), idsVan({u"A"_s, u"B"_s, u"C"_s}));
        QCOMPARE(b.m().beginMinuut(), std::optional<qint64>(840));
    }

    // Whole hours that were cancelled or moved are not offered; an hour with one ill pupil is, and
    // the ill pupil's lesson stays reported ill on the old day.
    void watDoorgaat() {
        Blad b;
        const QDateTime dag = brussel.beginVanDag(maandag);
        b.a.zetAfgelastingVanLesuur(u"B"_s, dag, Reden::leerkrachtZiek);
        // Without an enrolment the whole hour moves, here C to Wednesday at 10:00.
        b.a.verplaatsLes(moment(u"C"_s), std::nullopt, brussel.beginVanDag(woensdag), 600, 45, std::nullopt,
                         brussel);
        // Illness is stored on the lesson of one enrolment, I4, and not on the hour. That is why A
        // stays on offer for Ann.
        Les ziek = les(Les::lesIdVoorDatum(u"I4"_s, dag, brussel), u"I4"_s);
        ziek.datum = dag;
        ziek.lesinhoud.clear();
        ziek.afgelast = Les::Afgelasting::maak(Reden::leerlingZiek);
        b.a.bewaarLes(ziek);
        // To Tuesday and back, so that the ticks are drawn up again after the changes to the
        // administration.
        b.m().zetVan(dinsdag);
        b.m().zetVan(maandag);
        QCOMPARE(b.m().gekozen(), idsVan({u"A"_s}));
        b.m().zetNaar(dinsdag);
        b.m().zetBeginMinuut(480);
        b.m().verplaats();
        QCOMPARE(b.gesloten, 1);
        const std::optional<Lesuur> nieuw = b.inhaal(u"I1"_s);
        QVERIFY(nieuw);
        QVERIFY(!b.inhaal(u"I4"_s));
        // The new hour lists its participants, so Dirk, still enrolled in A, does not come along.
        QCOMPARE(nieuw->deelnemers, QStringList{u"I1"_s});
        // Equal to a plain illness: the move must not overwrite the reason or add a target hour.
        QCOMPARE(b.a.afgelastingOpDatum(u"I4"_s, dag), Les::Afgelasting::maak(Reden::leerlingZiek));

        // Nothing left on Monday that still goes ahead.
        b.a.zetAfgelastingVanLesuur(u"A"_s, dag, Reden::leerkrachtZiek);
        b.m().zetVan(dinsdag);
        b.m().zetVan(maandag);
        QVERIFY(b.m().aangeboden().isEmpty());
        QCOMPARE(b.m().aantaltekst(), u"geen"_s);
        QCOMPARE(b.m().probleem(), u"Vink minstens één les aan."_s);
        QCOMPARE(DagverplaatsbladModel::leegtekst, u"Op die dag staan er geen lessen die nog doorgaan."_s);
    }

    // Ann moved on her own to Wednesday: hour A is offered with Dirk alone, the count of families and the
    // mail are Dirk's, and her own move stands. With Dirk reported ill as well, A is not offered at all.
    void eenLeerlingApartVerplaatst_data() {
        QTest::addColumn<bool>("dirkZiek");
        QTest::newRow("Dirk gaat mee") << false;
        QTest::newRow("Dirk ziek") << true;
    }
    void eenLeerlingApartVerplaatst() {
        QFETCH(bool, dirkZiek);
        Blad b;
        const QDateTime dag = brussel.beginVanDag(maandag);
        Leerling dirk = *b.a.leerlingMetId(u"P4"_s);
        // Both Ann and Dirk now have an address, so a count of one family further on shows that
        // Ann is left out.
        dirk.contact = {contactgegeven(u"c4"_s, Contactgegeven::Soort::email, u"dirk@x.be"_s)};
        b.a.bewaarLeerling(dirk);
        const Lesuur apart = *b.a.verplaatsLes(moment(u"A"_s), u"I1"_s, brussel.beginVanDag(woensdag), 600,
                                               30, std::nullopt, brussel);
        if (dirkZiek) {
            Les ziek = les(Les::lesIdVoorDatum(u"I4"_s, dag, brussel), u"I4"_s);
            ziek.datum = dag;
            ziek.lesinhoud.clear();
            ziek.afgelast = Les::Afgelasting::maak(Reden::leerlingZiek);
            b.a.bewaarLes(ziek);
        }
        b.m().zetVan(dinsdag);
        b.m().zetVan(maandag);
        if (dirkZiek) {
            QCOMPARE(b.m().gekozen(), idsVan({u"B"_s, u"C"_s}));
            return;
        }
        QCOMPARE(b.m().gekozen(), idsVan({u"A"_s, u"B"_s, u"C"_s}));
        QCOMPARE(b.m().rijen().value(0).mensen, u"Dirk Dams"_s);
        QCOMPARE(b.m().bereik().value().leerlingen, 1);
        b.m().zetNaar(woensdag);
        // From 12:00 the lessons stay clear of Ann's own hour on Wednesday, which runs from 10:00
        // to 10:30.
        b.m().zetBeginMinuut(720);
        b.m().verplaats();
        QCOMPARE(b.gesloten, 1);
        QTRY_COMPARE(b.delen->keer, 1);
        QStringList gemaild;
        for (const auto& stuk : std::as_const(b.delen->momenten))
            gemaild.append(stuk.value(u"lesuurId"_s) + u'|' + stuk.value(u"inschrijvingId"_s));
        // Only part of A moved, so its entry names the enrolment. B and C moved whole and have no
        // enrolment.
        QCOMPARE(gemaild, (QStringList{u"A|I4"_s, u"B|"_s, u"C|"_s}));
        // Ann's cancellation still points to the hour made for her alone, not to the one Dirk
        // moved to.
        QCOMPARE(b.inhaal(u"I1"_s)->id, apart.id);
        QCOMPARE(b.inhaal(u"I4"_s)->deelnemers, QStringList{u"I4"_s});
    }

    // A mail needs both an address and the tick; the move itself must go through in all three
    // rows.
    void mail_data() {
        QTest::addColumn<bool>("adres");
        QTest::addColumn<bool>("mailen");
        QTest::addColumn<int>("mails");
        QTest::newRow("met adres") << true << true << 1;
        QTest::newRow("zonder adres") << false << true << 0;
        QTest::newRow("niet mailen") << true << false << 0;
    }
    void mail() {
        QFETCH(bool, adres);
        QFETCH(bool, mailen);
        QFETCH(int, mails);
        Blad b(adres);
        b.m().zetNaar(woensdag);
        b.m().zetMailen(mailen);
        b.m().zetBericht(u"  Tot woensdag!\n"_s);
        b.m().verplaats();
        QCOMPARE(b.gesloten, 1);
        QVERIFY(b.inhaal(u"I3"_s)); // moved either way
        if (!mails) {
            // Gives a delivery that is still queued the chance to run, so that the zero below
            // means something.
            QCoreApplication::processEvents();
            QCOMPARE(b.delen->keer, 0);
            QVERIFY(b.a.mailverzendingen().isEmpty());
            return;
        }
        QTRY_COMPARE(b.delen->keer, 1);
        QCOMPARE(b.delen->doorgaan, std::optional(false));
        // Blanks and line ends around the message are trimmed before it is sent.
        QCOMPARE(b.delen->bericht, u"Tot woensdag!"_s);
        QCOMPARE(b.delen->omschrijving, u"Lessen die niet doorgaan — aan 1 leerling"_s);
        // All three moved lessons are handed over, though only Ann's family can be reached.
        QCOMPARE(b.delen->momenten.size(), 3);
        QCOMPARE(b.delen->momenten.first().value(u"lesuurId"_s), u"A"_s);
        QVERIFY(!b.delen->momenten.first().contains(u"inschrijvingId"_s));
    }

    // Late in the evening (this test also runs on UTC): the day given is the Brussels day.
    void eenDagInBrussel() {
        // 00:30 in Brussels on 13 October is 22:30 UTC on the 12th. Reading the date in UTC would
        // give Sunday, on which no lessons stand.
        Blad b(true, brussel.beginVanDag(maandag).addSecs(30 * 60));
        QCOMPARE(b.m().van(), maandag);
        QCOMPARE(b.m().gekozen(), idsVan({u"A"_s, u"B"_s, u"C"_s}));
        b.m().zetNaar(woensdag);
        b.m().verplaats();
        const std::optional<Lesuur> nieuw = b.inhaal(u"I1"_s);
        QVERIFY(nieuw);
        QCOMPARE(nieuw->eenmaligOp, brussel.beginVanDag(woensdag));
        QCOMPARE(nieuw->weekdag, Weekdag::woensdag);
        // The new hour keeps the start of the lesson it replaces: midnight plus 840 minutes,
        // 14:00. Adding seconds is exact here, as the clock does not change that day.
        QCOMPARE(nieuw->inPlaatsVan, brussel.beginVanDag(maandag).addSecs(840 * 60));
    }
};

// No widgets are needed, but there is still an event loop, which QTRY_COMPARE and processEvents
// depend on.
QTEST_GUILESS_MAIN(DagverplaatsbladModelTest)
#include "DagverplaatsbladModelTest.moc"
