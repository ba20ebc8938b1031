// The two lesson-mail sends: what the mail service answers, what the send ends in, and what the lesson
// keeps of it.
#include "Deelwinkel.h"
#include "Wachten.h"

#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Lessen/Verzendwoorden.h"

#include "Metatypen.h"
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Answers every lesson mail as told and remembers what it was handed.
class Lesmaildienst : public GeenDeeldienst {
public:
    // Read when the mail is sent, so a test has to set it before the call. It decides both the
    // outcome and what lands on the lesson.
    Verzendantwoord antwoord;
    QStringList naar;
    bool metOpdrachten = false;
    bool hadMelder = false;

    // The body awaits nothing: the arguments are noted and the answer is ready at once. The
    // progress callback is not called, only its presence is kept.
    QCoro::Task<Antwoord> stuurLesmail(QStringList adressen, QString, QString, QStringList, bool opdrachten,
                                       std::optional<QString>, Voortgang voortgang) override {
        naar = adressen;
        metOpdrachten = opdrachten;
        hadMelder = bool(voortgang);
        co_return antwoord;
    }
};

using Winkel = Deelwinkel<Lesmaildienst>;

// Carries no lesson content and no mails, so any mail found on a saved lesson was put there by the
// code under test.
Les maakLes(const QString& id) {
    Les l;
    l.id = id;
    l.inschrijvingId = u"I1"_s;
    l.schooljaar = Schooljaar{2025};
    l.datum = dagInBrussel(2025, 10, 14);
    return l;
}

// The moment is fixed because the group test compares whole records, time and id included.
Les::Verstuurd maakRecord(const QString& id, QStringList naar, bool klaargezet = false) {
    return {id, dagInBrussel(2025, 10, 14), std::move(naar), u"Les"_s, u"Tekst"_s, klaargezet};
}

} // namespace

// Each test that needs a store builds its own Winkel, so no lesson or answer carries over from one
// row to the next.
class AdministratieLesmailTest : public QObject {
    Q_OBJECT

private slots:
    // The values after each newRow must follow the order and the exact types of these columns, or
    // the row fails at run time.
    void lesmail_data() {
        QTest::addColumn<QStringList>("naar");
        QTest::addColumn<QString>("opdrachten");
        QTest::addColumn<Verzendantwoord>("antwoord");
        QTest::addColumn<Mailverzending::Afloop>("afloop");
        QTest::addColumn<bool>("opDeLes");

        // With exactly one address the outcome names the address itself; with none or several it
        // gives a count.
        const QString een = u"ouder@x.be"_s;
        QTest::newRow("één adres") << QStringList{een} << u"Toonladders"_s << Verzendantwoord::vertrokken()
                                   << Mailverzending::Afloop::verstuurd(een) << true;
        // The assignments hold only whitespace here. Trimmed they are empty, so the service must
        // be told there are none.
        QTest::newRow("twee adressen")
            << QStringList{een, u"b@x.be"_s} << u" \n\t"_s << Verzendantwoord::vertrokken()
            << Mailverzending::Afloop::verstuurd(u"2 adressen"_s) << true;
        // An empty address list is not refused: the send ends as sent to "0 adressen" and the
        // lesson still gets a record, with an empty list.
        QTest::newRow("geen adres") << QStringList{} << QString() << Verzendantwoord::vertrokken()
                                    << Mailverzending::Afloop::verstuurd(u"0 adressen"_s) << true;
        QTest::newRow("klaargezet") << QStringList{een} << QString() << Verzendantwoord::klaargezet()
                                    << Mailverzending::Afloop::klaargezet() << true;
        // The service's reason "Stuk." comes back behind a fixed opening. This is the one row that
        // leaves no record on the lesson.
        QTest::newRow("mislukt") << QStringList{een} << QString() << Verzendantwoord::mislukt(u"Stuk."_s)
                                 << Mailverzending::Afloop::mislukt(u"Versturen lukte niet: Stuk."_s)
                                 << false;
    }

    // The outcome follows the send's own answer; the lesson keeps the mail also when it only got
    // queued, marked as such, and keeps nothing of a failed one.
    void lesmail() {
        QFETCH(QStringList, naar);
        QFETCH(QString, opdrachten);
        QFETCH(Verzendantwoord, antwoord);
        QFETCH(Mailverzending::Afloop, afloop);
        QFETCH(bool, opDeLes);

        Winkel w;
        Les bestaand = maakLes(u"L1"_s);
        // Only the stored copy has this text. If the send saved the copy it was handed, the text
        // would be gone and the check on lesinhoud below would fail.
        bestaand.lesinhoud = u"Wat we deden"_s;
        w.a.bewaarLes(bestaand);
        w.delen->antwoord = antwoord;
        int gemeld = 0;
        // The copy handed in is older than the store's: the record goes onto the store's copy.
        QCOMPARE(wacht(w.a.verstuurLesmail(u"Les"_s, u"Tekst"_s, opdrachten, maakLes(u"L1"_s), naar, {},
                                           u"A"_s, [&](qint64, qint64) { ++gemeld; })),
                 afloop);
        QCOMPARE(w.delen->naar, naar);
        // The service gets a yes or no, not the text: "Toonladders" gives true, an empty or blank
        // string gives false.
        QCOMPARE(w.delen->metOpdrachten, !opdrachten.trimmed().isEmpty());
        QVERIFY(w.delen->hadMelder);

        const Les opgeslagen = w.a.lessen().first();
        QCOMPARE(opgeslagen.lesinhoud, u"Wat we deden"_s);
        // The exact size also catches a record that is added twice.
        QCOMPARE(opgeslagen.mails.size(), opDeLes ? 1 : 0);
        if (opDeLes) {
            const Les::Verstuurd& mail = opgeslagen.mails.first();
            QCOMPARE(mail.naar, naar);
            QCOMPARE(mail.onderwerp, u"Les"_s);
            QCOMPARE(mail.tekst, u"Tekst"_s);
            // Equality needs the set-up's clock to give the same moment here as during the send; a
            // running clock would differ.
            QCOMPARE(mail.op, w.o.klok.nu());
            QCOMPARE(mail.klaargezet, antwoord.wacht);
            // The id is made during the send, so only its presence can be checked.
            QVERIFY(!mail.id.isEmpty());
        }
    }

    // A lesson the store no longer holds is saved as the send had it.
    void lesDieWegIs() {
        // Nothing is saved first, so L9 is unknown to the store when its mail leaves.
        Winkel w;
        w.delen->antwoord = Verzendantwoord::vertrokken();
        wacht(w.a.verstuurLesmail(u"Les"_s, u"T"_s, {}, maakLes(u"L9"_s), {u"a@x.be"_s}, {}, {}));
        QCOMPARE(w.a.lessen().size(), 1);
        QCOMPARE(w.a.lessen().first().id, u"L9"_s);
        QCOMPARE(w.a.lessen().first().mails.size(), 1);
        // Without a record to add, the unknown lesson L8 must not be created: the count stays at
        // one.
        w.a.voegVerstuurdToe({}, maakLes(u"L8"_s));
        QCOMPARE(w.a.lessen().size(), 1);
    }

    // Unlike the single send, one address is reported here as "1 adres" and not by the address
    // itself.
    void groepslesmail_data() {
        QTest::addColumn<QList<Les::Verstuurd>>("verstuurd");
        QTest::addColumn<QString>("reden");
        QTest::addColumn<bool>("wacht");
        QTest::addColumn<Mailverzending::Afloop>("afloop");

        const auto r1 = maakRecord(u"R1"_s, {u"a@x.be"_s});
        const auto r2 = maakRecord(u"R2"_s, {u"b@x.be"_s, u"c@x.be"_s});
        QTest::newRow("één adres") << QList{r1} << QString() << false
                                   << Mailverzending::Afloop::verstuurd(u"1 adres"_s);
        // Addresses are added up over the records, not the records counted: one in r1 and two in
        // r2 make three.
        QTest::newRow("drie adressen")
            << QList{r1, r2} << QString() << false << Mailverzending::Afloop::verstuurd(u"3 adressen"_s);
        QTest::newRow("niets vertrokken") << QList<Les::Verstuurd>{} << QString() << false
                                          << Mailverzending::Afloop::verstuurd(u"0 adressen"_s);
        QTest::newRow("klaargezet") << QList{maakRecord(u"R1"_s, {u"a@x.be"_s}, true)} << QString() << true
                                    << Mailverzending::Afloop::klaargezet();
        // A first part left and a later one failed: the outcome is a failure, yet r1 must stay on
        // the lesson.
        QTest::newRow("later deel mislukt")
            << QList{r1} << u"Stuk."_s << false
            << Mailverzending::Afloop::mislukt(u"Versturen lukte niet: Stuk."_s);
    }

    // What left is on the lesson whatever the outcome.
    void groepslesmail() {
        QFETCH(QList<Les::Verstuurd>, verstuurd);
        QFETCH(QString, reden);
        // This local hides the helper of the same name, which is why the call below is written
        // ::wacht.
        QFETCH(bool, wacht);
        QFETCH(Mailverzending::Afloop, afloop);

        Winkel w;
        // The column holds a plain string, so an empty one stands for no failure and becomes
        // nullopt.
        const Groepsuitkomst uitkomst{verstuurd, reden.isEmpty() ? std::nullopt : std::optional(reden),
                                      wacht};
        // Captures of a coroutine lambda live in the closure, not in the coroutine, so the closure
        // must exist for as long as the body runs.
        const auto verzender = [uitkomst]() -> QCoro::Task<Groepsuitkomst> { co_return uitkomst; };
        QCOMPARE(::wacht(w.a.verstuurGroepslesmail(maakLes(u"G1"_s), verzender)), afloop);
        // G1 was not saved beforehand. When nothing left the store may stay empty, and first() on
        // an empty list is not allowed.
        const QList<Les::Verstuurd> op =
            w.a.lessen().isEmpty() ? QList<Les::Verstuurd>{} : w.a.lessen().first().mails;
        QCOMPARE(op, verstuurd);
    }

    // Progress may come from another thread; it reaches the send on the main thread, in order.
    void voortgangBereiktDeVerzending() {
        auto verzending = std::make_shared<Mailverzending>(u"Groepsmail"_s, 1, std::nullopt);
        QList<qint64> gezien;
        // Each change is noted with the value at that moment, so skipped, merged or swapped steps
        // show up in the list.
        connect(verzending.get(), &Mailverzending::gedaanGewijzigd, this,
                [&] { gezien.append(verzending->gedaan()); });
        const Verzendantwoord::Voortgang melder = Mailverzending::melder(verzending);
        std::thread ander([&] {
            for (qint64 i = 1; i <= 4; ++i)
                melder(i, 5);
        });
        // Joining does not run the event loop. All four reports have been made by now but none is
        // handled yet, which makes the check for 0 dependable.
        ander.join();
        QCOMPARE(verzending->gedaan(), 0); // nothing touched off the main thread
        // Keeps the event loop running until the list matches or the time runs out; a plain
        // compare would still see an empty list.
        QTRY_COMPARE(gezien, (QList<qint64>{1, 2, 3, 4}));
        QCOMPARE(verzending->totaal(), 5);
        // Gives up the test's own reference. The callback must neither keep the send alive nor
        // reach for it afterwards.
        verzending.reset();
        melder(5, 5); // the send is gone: nothing happens
        QCoreApplication::processEvents();
    }

    void verzendwoorden() {
        QCOMPARE(Verzendwoorden::aantalAdressen(0), u"0 adressen"_s);
        QCOMPARE(Verzendwoorden::aantalAdressen(1), u"1 adres"_s);
        QCOMPARE(Verzendwoorden::aantalAdressen(2), u"2 adressen"_s);
        // The flag picks the sentence: false for sent, true for queued.
        QCOMPARE(Verzendwoorden::zin(Verzendwoorden::aantalAdressen(3), false),
                 u"Verstuurd naar 3 adressen."_s);
        QCOMPARE(Verzendwoorden::zinVoorAdressen({u"a@x.be"_s}, true),
                 u"Klaargezet voor a@x.be. Vertrekt zodra er weer internet is."_s);
        QCOMPARE(Verzendwoorden::zinVoorAdressen({u"a@x.be"_s, u"b@x.be"_s}, false),
                 u"Verstuurd naar a@x.be, b@x.be."_s);
        QCOMPARE(Verzendwoorden::zinVoorAdressen({}, false), u"Verstuurd naar ."_s);
        // A given reason replaces the sentence about waiting for internet; it follows the colon
        // and gets a full stop.
        QCOMPARE(
            Verzendwoorden::zinVoorAdressen({u"a@x.be"_s}, true, u"versturen kan pas met een cloudaccount"_s),
            u"Klaargezet voor a@x.be. De mail staat in het postvak: versturen kan pas met een cloudaccount."_s);
        // The first flag says whether the mail has been dealt with, the second whether it left.
        // While the first is false the second makes no difference.
        QCOMPARE(Verzendwoorden::knoptekst(false, true), u"Verstuur"_s);
        QCOMPARE(Verzendwoorden::knoptekst(false, false), u"Verstuur"_s);
        QCOMPARE(Verzendwoorden::knoptekst(true, true), u"Klaargezet"_s);
        QCOMPARE(Verzendwoorden::knoptekst(true, false), u"Verstuurd"_s);
        const QString wolkloos = u"versturen kan pas met een cloudaccount"_s;
        // A reason changes the button only before the press; afterwards the text is the same as
        // for a queued mail.
        QCOMPARE(Verzendwoorden::knoptekst(false, true, wolkloos), u"Zet in het postvak"_s);
        QCOMPARE(Verzendwoorden::knoptekst(true, true, wolkloos), u"Klaargezet"_s);
        QCOMPARE(Verzendwoorden::verstuurknop(std::nullopt, 1), u"Verstuur 1 mail"_s);
        QCOMPARE(Verzendwoorden::verstuurknop(std::nullopt, 2), u"Verstuur 2 mails"_s);
        QCOMPARE(Verzendwoorden::verstuurknop(wolkloos, 1), u"Zet 1 mail in het postvak"_s);
        QCOMPARE(Verzendwoorden::verstuurknop(wolkloos, 2), u"Zet 2 mails in het postvak"_s);
        QCOMPARE(Verzendwoorden::symbool(true), u"clock"_s);
        QCOMPARE(Verzendwoorden::symbool(false), u"checkmark.circle"_s);
        QCOMPARE(Verzendwoorden::verstuurhulp(u"met iedereen in bcc"_s, std::nullopt),
                 u"Verstuurt de mail langs de server, met iedereen in bcc"_s);
        // The reason goes to the very end, behind the words about the recipients, and here without
        // a full stop.
        QCOMPARE(
            Verzendwoorden::verstuurhulp(u"met iedereen in bcc"_s,
                                         u"versturen kan pas met een cloudaccount"_s),
            u"Zet de mail in het postvak, met iedereen in bcc: versturen kan pas met een cloudaccount"_s);
    }
};

// Sets up a QCoreApplication without a GUI; the progress test needs its event loop.
QTEST_GUILESS_MAIN(AdministratieLesmailTest)
#include "AdministratieLesmailTest.moc"
