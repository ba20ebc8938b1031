// Moving one lesson: the form's start, the new length, a clash that keeps the sheet open, and the
// mail that follows a move.
#include "../../Kern/Deelwinkel.h"
#include "../../Kern/Wijzigingsdienst.h"

#include "Tarsendo/Lessen/VerplaatsbladModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const Kalender brussel = belgischeKalender();
// The Monday on which hour U falls; the Tuesday after it is the day of hour V.
const QDate maandag(2025, 10, 13);
const QDate dinsdag(2025, 10, 14);

// Works on its own copy and returns it, so a pupil can be built and given an address inside the
// list that is passed on. Other contact details are replaced.
Leerling metAdres(Leerling l, const QString& adres) {
    l.contact = {contactgegeven(u"c"_s + l.id, Contactgegeven::Soort::email, adres)};
    return l;
}

// Hour U on Mondays 14:00–14:50 in A12 with Ann (I1, with an address) and Bert (I2, without); hour V
// on Tuesdays 15:00–15:50 with Cas.
struct Blad : Deelwinkel<Wijzigingsdienst> {
    // Counts how often the model asks for the sheet to close: 1 after a move, 0 when it is
    // refused.
    int gesloten = 0;
    std::unique_ptr<VerplaatsbladModel> model;

    // An empty inschrijvingId moves the whole hour instead of one pupil's lesson. Another uur
    // makes it possible to ask for an hour that does not exist.
    explicit Blad(std::optional<QString> inschrijvingId = u"I1"_s, QString uur = u"U"_s) {
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A"_s)});
        a.zetLeerlingen({metAdres(leerling(u"P1"_s, u"A"_s, u"Ann"_s, u"Claes"_s), u"ann@x.be"_s),
                         leerling(u"P2"_s, u"A"_s, u"Bert"_s, u"Aerts"_s),
                         metAdres(leerling(u"P3"_s, u"A"_s, u"Cas"_s, u"Boon"_s), u"cas@x.be"_s)});
        Lesuur u = lesuur(u"U"_s, u"A"_s, 2025, Weekdag::maandag, 840);
        u.lokaal = u"A12"_s;
        a.zetLesuren({u, lesuur(u"V"_s, u"A"_s, 2025, Weekdag::dinsdag, 900)});
        a.zetInschrijvingen(
            {lid(u"I1"_s, u"P1"_s, u"U"_s), lid(u"I2"_s, u"P2"_s, u"U"_s), lid(u"I3"_s, u"P3"_s, u"V"_s)});
        // The callback holds this, so a Blad must stay where it was built. The model is a member
        // of the derived struct and is destroyed before the administration it works on.
        model = std::make_unique<VerplaatsbladModel>(
            a, Verplaatsverzoek{Lesmoment{uur, brussel.beginVanDag(maandag), std::nullopt}, inschrijvingId},
            brussel, [this] { ++gesloten; });
    }
    static Inschrijving lid(const QString& id, const QString& leerlingId, const QString& uur) {
        Inschrijving i = inschrijving(id, leerlingId);
        i.lesuurIds = {uur};
        return i;
    }
    VerplaatsbladModel& m() { return *model; }
    // Starts at 2. A move leaves the old hour in place and adds one for the new day, so 3 means it
    // went through and 2 that nothing was written.
    qsizetype aantalUren() const { return a.lesuren().size(); }
};

} // namespace

class VerplaatsbladModelTest : public QObject {
    Q_OBJECT

private slots:
    void begin() {
        Blad b;
        QCOMPARE(b.m().omschrijving(),
                 u"De les van Ann Claes van maandag 13 oktober om 14:00 gaat niet door; op de "
                 u"nieuwe dag komt een inhaalles met dezelfde leerlingen."_s);
        // Taken from hour U: 840 is 14:00, and 50 minutes later gives 890.
        QCOMPARE(b.m().beginMinuut(), std::optional<qint64>(840));
        QCOMPARE(b.m().eindMinuut(), std::optional<qint64>(890));
        QCOMPARE(b.m().lokaal(), u"A12"_s);
        QCOMPARE(b.m().datum(), std::nullopt); // the teacher picks the day
        QVERIFY(!b.m().kanVerplaatsen());
        QCOMPARE(b.m().knoptekst(), u"Verplaats en mail"_s);
        // The sentence about the parents is added only while mailing is on. It says one pupil
        // because the request names Ann's enrolment, not the whole hour.
        QCOMPARE(b.m().verwittigtekst(),
                 VerplaatsbladModel::uitleg + u" De ouders van 1 leerling krijgen een mail."_s);
        b.m().zetMailen(false);
        QCOMPARE(b.m().knoptekst(), u"Verplaats"_s);
        QCOMPARE(b.m().verwittigtekst(), VerplaatsbladModel::uitleg);

        // A gone hour fills nothing in and starts the fields at 14:00 and 15:00.
        Blad weg(std::nullopt, u"weg"_s);
        QCOMPARE(weg.m().omschrijving(), QString());
        QCOMPARE(weg.m().beginMinuut(), std::nullopt);
        // Kept apart from the value: beginMinuut stays empty, and this is only where the time
        // field opens.
        QCOMPARE(weg.m().beginBijBegin(), 840);
        QCOMPARE(weg.m().beginBijEinde(), 900);
    }

    // The begin first, then the end, as the teacher fills them in.
    void lengte_data() {
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<std::optional<qint64>>("einde");
        QTest::addColumn<qint64>("duur");
        QTest::addColumn<std::optional<QString>>("weigering");
        const std::optional<QString> geen;
        const std::optional<QString> voorBegin = u"Het einde moet na het begin liggen."_s;
        // An empty end means the old length, so 50 minutes remain.
        QTest::newRow("oude lengte") << qint64(600) << std::optional<qint64>() << qint64(50) << geen;
        // 610 - 600 is 10, which is raised to the minimum of 15 without a refusal. An end at or
        // before the begin gives 15 as well, but is refused.
        QTest::newRow("tien minuten") << qint64(600) << std::optional<qint64>(610) << qint64(15) << geen;
        QTest::newRow("einde voor begin")
            << qint64(600) << std::optional<qint64>(590) << qint64(15) << voorBegin;
        QTest::newRow("einde op begin")
            << qint64(600) << std::optional<qint64>(600) << qint64(15) << voorBegin;
        QTest::newRow("15:30 tot 12:00")
            << qint64(930) << std::optional<qint64>(720) << qint64(15) << voorBegin;
        // An end at exactly 1440 is still the same day. In the next row 1420 + 50 = 1470 passes
        // midnight and is refused.
        QTest::newRow("tot middernacht") << qint64(1380) << std::optional<qint64>(1440) << qint64(60) << geen;
        QTest::newRow("na middernacht") << qint64(1420) << std::optional<qint64>() << qint64(50)
                                        << std::optional<QString>(u"De les loopt dan over middernacht."_s);
    }
    void lengte() {
        QFETCH(qint64, begin);
        QFETCH(std::optional<qint64>, einde);
        QFETCH(qint64, duur);
        QFETCH(std::optional<QString>, weigering);
        Blad b;
        b.m().zetDatum(dinsdag);
        // The begin has to be set first, because changing it moves the end along. With the end at
        // 610 set first, going from 840 to 600 would make it 650.
        b.m().zetBeginMinuut(begin);
        b.m().zetEindMinuut(einde);
        QCOMPARE(b.m().duur(), duur);
        QCOMPARE(b.m().weigering(), weigering);
        QCOMPARE(b.m().kanVerplaatsen(), !weigering);
        // Called in the refused cases too: the model itself must then do nothing, whatever the
        // button allows.
        b.m().verplaats();
        QCOMPARE(b.gesloten, weigering ? 0 : 1);
        QCOMPARE(b.aantalUren(), weigering ? 2 : 3);
    }

    // The form starts at 14:00–14:50; the end is set first, then the begin moves.
    void eindeVolgtBegin_data() {
        QTest::addColumn<std::optional<qint64>>("einde");
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<std::optional<qint64>>("nieuwEinde");
        // The length is kept: 890 - 840 = 50, so a begin of 930 gives 980.
        QTest::newRow("later") << std::optional<qint64>(890) << qint64(930) << std::optional<qint64>(980);
        QTest::newRow("vroeger") << std::optional<qint64>(890) << qint64(600) << std::optional<qint64>(650);
        QTest::newRow("eigen lengte")
            << std::optional<qint64>(870) << qint64(900) << std::optional<qint64>(930);
        // With 720 before the begin at 840 there is no length to keep, so the original 50 minutes
        // are used: 930 + 50 = 980.
        QTest::newRow("einde voor begin: oude lengte")
            << std::optional<qint64>(720) << qint64(930) << std::optional<qint64>(980);
        QTest::newRow("zonder einde") << std::optional<qint64>() << qint64(930) << std::optional<qint64>();
    }
    void eindeVolgtBegin() {
        QFETCH(std::optional<qint64>, einde);
        QFETCH(qint64, begin);
        QFETCH(std::optional<qint64>, nieuwEinde);
        Blad b;
        b.m().zetEindMinuut(einde);
        b.m().zetBeginMinuut(begin);
        QCOMPARE(b.m().eindMinuut(), nieuwEinde);
        // No day has been chosen here, yet there is no refusal text: a missing day blocks the move
        // without giving a reason.
        QCOMPARE(b.m().weigering(), std::nullopt);
    }

    // Against V on Tuesday 15:00–15:50, and against the lesson's own hour on Monday.
    void botsing_data() {
        QTest::addColumn<QDate>("dag");
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<qint64>("einde");
        QTest::addColumn<bool>("vAfgelast");
        QTest::addColumn<bool>("botst");
        // V takes up 900 to 950. A lesson that ends at 900 or begins at 950 only touches it and is
        // allowed; one that ends at 901 overlaps by a minute.
        QTest::newRow("raakt") << dinsdag << qint64(850) << qint64(900) << false << false;
        QTest::newRow("een minuut te lang") << dinsdag << qint64(850) << qint64(901) << false << true;
        QTest::newRow("erna") << dinsdag << qint64(950) << qint64(1000) << false << false;
        QTest::newRow("afgelast uur") << dinsdag << qint64(900) << qint64(950) << true << false;
        // U runs from 840 to 890 on Monday, so 870 to 920 overlaps it. The hour the lesson comes
        // from still counts as taken.
        QTest::newRow("eigen uur") << maandag << qint64(870) << qint64(920) << false << true;
    }
    void botsing() {
        QFETCH(QDate, dag);
        QFETCH(qint64, begin);
        QFETCH(qint64, einde);
        QFETCH(bool, vAfgelast);
        QFETCH(bool, botst);
        Blad b;
        // Cancels V for this Tuesday only, after which its exact time is free for another lesson.
        if (vAfgelast)
            b.a.zetAfgelastingVanLesuur(u"V"_s, brussel.beginVanDag(dinsdag),
                                        Les::Afgelasting::Reden::studiedag);
        b.m().zetDatum(dag);
        b.m().zetBeginMinuut(begin);
        b.m().zetEindMinuut(einde);
        b.m().zetLokaal(u" \t "_s);
        b.m().verplaats();
        QCOMPARE(b.gesloten, botst ? 0 : 1);
        QCOMPARE(b.m().botsing(), botst ? std::optional(VerplaatsbladModel::botsingstekst) : std::nullopt);
        QCOMPARE(b.aantalUren(), botst ? 2 : 3);
        if (!botst) {
            // The new hour is added at the end of the list. Only the moved enrolment takes part in
            // it; Bert's I2 is not taken along.
            const Lesuur nieuw = b.a.lesuren().last();
            QCOMPARE(nieuw.beginMinuut, begin);
            QCOMPARE(nieuw.duurMinuten, einde - begin);
            QCOMPARE(nieuw.lokaal, std::nullopt); // only blanks
            QCOMPARE(nieuw.deelnemers, QStringList{u"I1"_s});
        }
    }

    // The mail goes to the lessons that no longer take place, only when one of them has an address.
    void mail_data() {
        QTest::addColumn<std::optional<QString>>("inschrijving");
        QTest::addColumn<bool>("mailen");
        QTest::addColumn<int>("mails");
        QTest::newRow("met adres") << std::optional(u"I1"_s) << true << 1;
        QTest::newRow("zonder adres") << std::optional(u"I2"_s) << true << 0;
        QTest::newRow("niet mailen") << std::optional(u"I1"_s) << false << 0;
        // One request covers the whole hour, and Ann's address is enough for it although Bert has
        // none.
        QTest::newRow("het hele uur") << std::optional<QString>() << true << 1;
    }
    void mail() {
        QFETCH(std::optional<QString>, inschrijving);
        QFETCH(bool, mailen);
        QFETCH(int, mails);
        Blad b(inschrijving);
        b.m().zetDatum(dinsdag);
        b.m().zetBeginMinuut(600);
        b.m().zetMailen(mailen);
        // Blanks and line breaks around the message are removed before it goes out, as the check
        // below expects.
        b.m().zetBericht(u"  Tot dinsdag!\n"_s);
        b.m().verplaats();
        QCOMPARE(b.gesloten, 1);
        if (mails) {
            QTRY_COMPARE(b.delen->keer, mails);
            QCOMPARE(b.delen->doorgaan, std::optional(false));
            QCOMPARE(b.delen->bericht, u"Tot dinsdag!"_s);
            QCOMPARE(b.delen->momenten.size(), 1);
            QCOMPARE(b.delen->momenten.first().value(u"lesuurId"_s), u"U"_s);
            // The enrolment id is left out when the whole hour moves, so the key being there tells
            // one pupil's lesson from the hour.
            QCOMPARE(b.delen->momenten.first().contains(u"inschrijvingId"_s), inschrijving.has_value());
        } else {
            // Gives a request that was queued the chance to run, so that a count of zero means
            // something.
            QCoreApplication::processEvents();
            QCOMPARE(b.delen->keer, 0);
            QVERIFY(b.a.mailverzendingen().isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(VerplaatsbladModelTest)
#include "VerplaatsbladModelTest.moc"
