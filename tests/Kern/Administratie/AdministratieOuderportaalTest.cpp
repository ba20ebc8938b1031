// The parent portal in the store: the three watchers and the notice of a new message, marking and
// deleting messages, answering one, the two switches, and the families' lesson-mail wishes.
#include "Opstelling.h"

#include "Metatypen.h"
#include "Wachten.h"

#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Basis/NepWekker.h"
#include "Kern/Ouderportaal/Ouderbericht.h"
#include "Kern/Ouderportaal/Ouderkeuze.h"

#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Portal streams the test feeds, and the portal writes it records; a write may be refused.
class Portaalstromen : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;

    // Each list keeps the sending end of every stream handed out, oldest first. Its size therefore
    // tells how often the store subscribed, and last() is the source of the current watcher after
    // a restart.
    QList<Asyncstroom<Ouderportaalinstelling>::Bron> instellingbronnen;
    QList<Asyncstroom<QList<Ouderkeuze>>::Bron> keuzebronnen;
    QList<Asyncstroom<QList<Ouderbericht>>::Bron> berichtbronnen;
    // The three records below are filled before a refusal is thrown, so a refused write is in them
    // too. A test that counts them counts attempts, not successes.
    QList<Ouderportaalinstelling> instellingen;
    QList<Ouderbericht> gemarkeerd;
    QStringList verwijderd;
    // Read at the moment a write runs, so a test can let the first writes pass and set this
    // halfway. It covers the three portal writes overridden below; other writes follow the base
    // class.
    bool weiger = false;

    // Every call makes a new stream with its own source: the store gets the stream, the test keeps
    // the source and feeds or closes it later. Nothing arrives until the test does so.
    Asyncstroom<Ouderportaalinstelling> volgOuderportaalinstelling() override {
        auto [stroom, bron] = Asyncstroom<Ouderportaalinstelling>::maak();
        instellingbronnen.append(bron);
        return stroom;
    }
    Asyncstroom<QList<Ouderkeuze>> volgOuderkeuzes() override {
        auto [stroom, bron] = Asyncstroom<QList<Ouderkeuze>>::maak();
        keuzebronnen.append(bron);
        return stroom;
    }
    Asyncstroom<QList<Ouderbericht>> volgOuderberichten() override {
        auto [stroom, bron] = Asyncstroom<QList<Ouderbericht>>::maak();
        berichtbronnen.append(bron);
        return stroom;
    }
    // Being a coroutine, this does not throw at the call: the exception is kept in the returned
    // task and comes out where the store awaits it. That is the path a refusal from a real store
    // takes as well.
    QCoro::Task<> bewaarOuderportaalinstelling(Ouderportaalinstelling instelling) override {
        instellingen.append(instelling);
        if (weiger)
            throw std::runtime_error("geweigerd");
        // Needed although there is nothing to return: without a co_return the function would be no
        // coroutine, and the throw above would leave at the call itself.
        co_return;
    }
    QCoro::Task<> markeerOuderberichtGelezen(Ouderbericht bericht) override {
        gemarkeerd.append(bericht);
        if (weiger)
            throw std::runtime_error("geweigerd");
        co_return;
    }
    QCoro::Task<> verwijderOuderbericht(QString id) override {
        verwijderd.append(id);
        if (weiger)
            throw std::runtime_error("geweigerd");
        co_return;
    }
};

// Answers each answer job with `antwoord`, and keeps what it was given.
class Antwoorddienst : public GeenDeeldienst {
public:
    // Set by the test before the call; the job hands it back unchanged, also when it stands for a
    // failure.
    Verzendantwoord antwoord;
    QStringList opdracht; // berichtId, tekst, omschrijving
    bool wacht = false;   // what the shared flag says, whatever this job answered

    // Overwrites the record of an earlier call, so just the latest job can be checked. An empty
    // `opdracht` means that no job was handed over at all.
    QCoro::Task<Antwoord> antwoordOuder(QString berichtId, QString tekst, QString omschrijving,
                                        Voortgang = {}) override {
        opdracht = {berichtId, tekst, omschrijving};
        co_return antwoord;
    }
    bool laatsteWacht() const override { return wacht; }
};

struct Portaalwinkel {
    Opstelling o;
    NepWekker wekker;
    std::shared_ptr<Portaalstromen> b = std::make_shared<Portaalstromen>(o.g);
    std::shared_ptr<Antwoorddienst> delen = std::make_shared<Antwoorddienst>();
    Administratie a{b,
                    std::nullopt,
                    std::make_shared<GeenBestandsopslag>(),
                    delen,
                    std::make_shared<GeenDelingsdienst>(),
                    std::make_shared<GeenLesmomentvraagdienst>(),
                    std::make_shared<GeenAgendadienst>(),
                    &o.doelen,
                    o.klok,
                    o.voorkeuren,
                    wekker};

    // Feeds a whole new list, not an addition to the last one. The message watcher must have been
    // started first, since last() may not be called on an empty list of sources. The wait of zero
    // gives the event loop a turn, so the store can handle the list before the next check.
    void geefBerichten(const QList<Ouderbericht>& berichten) {
        b->berichtbronnen.last().geef(berichten);
        QTest::qWait(0);
    }
};

// Equal arguments give equal messages, which the comparisons with the stored list depend on.
// `minuut` sets the order in time: minute 2 is 120 seconds after the moment dagInBrussel gives. A
// read message gets its read moment 30 seconds after it came in. Message a belongs to pupil P-a.
Ouderbericht portaalbericht(const QString& id, int minuut, bool gelezen = false) {
    Ouderbericht b;
    b.id = id;
    b.leerlingId = u"P-"_s + id;
    b.leerlingnaam = u"Leerling "_s + id;
    b.van = u"mama@x.be"_s;
    b.tekst = u"Hallo"_s;
    b.op = dagInBrussel(2025, 10, 14).addSecs(60 * minuut);
    if (gelezen)
        b.gelezenOp = b.op.addSecs(30);
    return b;
}

// Turns "no notice" into the word geen, so a failing comparison prints something readable. No
// message in these tests may have that word as its id.
QString nieuwId(const Administratie& a) {
    return a.nieuwOuderbericht() ? a.nieuwOuderbericht()->id : u"geen"_s;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own store, so nothing carries over from one to the
// next.
class AdministratieOuderportaalTest : public QObject {
    Q_OBJECT

private slots:
    // The first list raises no notice; later the latest new unread message does (ties: the first),
    // a message marked unread again does not, and the seen ids survive a restart of the watchers.
    void nieuwBericht() {
        Portaalwinkel w;
        w.a.startOuderportaalwachters();
        // Both messages are unread, yet they only fill the set of seen ids. Without this exception
        // every start with unread messages would raise a notice for an old one.
        w.geefBerichten({portaalbericht(u"a"_s, 1), portaalbericht(u"b"_s, 2)});
        QCOMPARE(nieuwId(w.a), u"geen"_s);
        QCOMPARE(w.a.ouderberichten().size(), 2);

        // The store is given a, b and c; a and b are in the seen set, so c is the one new message.
        w.geefBerichten({portaalbericht(u"a"_s, 1), portaalbericht(u"b"_s, 2), portaalbericht(u"c"_s, 3)});
        QCOMPARE(nieuwId(w.a), u"c"_s);

        // Two new at once: the later one; of equal moments the first in the list.
        const QList<Ouderbericht> oud{portaalbericht(u"a"_s, 1), portaalbericht(u"b"_s, 2),
                                      portaalbericht(u"c"_s, 3)};
        // New here are d (minute 5), e and f (both 9) and g (7, already read). Being read rules g
        // out, d is earlier, and e stands before f in the list, so e wins.
        w.geefBerichten(oud + QList{portaalbericht(u"d"_s, 5), portaalbericht(u"e"_s, 9),
                                    portaalbericht(u"f"_s, 9), portaalbericht(u"g"_s, 7, true)});
        QCOMPARE(nieuwId(w.a), u"e"_s);

        // Read, then unread again: seen before, so no notice.
        w.a.zetNieuwOuderbericht(std::optional<Ouderbericht>());
        // This list marks a as read and leaves out all the others; the next one makes a unread
        // again. Its id is still in the seen set, so the notice cleared just above stays empty.
        w.geefBerichten({portaalbericht(u"a"_s, 1, true)});
        w.geefBerichten({portaalbericht(u"a"_s, 1)});
        QCOMPARE(nieuwId(w.a), u"geen"_s);

        // Stopped and started again: what came in between is new.
        w.a.stopOuderportaalwachters();
        // The general start pass also starts the portal watchers when they are not running, which
        // the second message source shows.
        w.a.startWachters(false);
        QCOMPARE(w.b->berichtbronnen.size(), 2);
        // This is the first list of the new stream, but not the first for the store: the seen set
        // was kept through the stop. So h counts as new here, where a first list at the very start
        // would stay silent.
        w.geefBerichten({portaalbericht(u"a"_s, 1), portaalbericht(u"h"_s, 20)});
        QCOMPARE(nieuwId(w.a), u"h"_s);
        // The set follows the latest list and does not grow: b up to g were seen earlier, yet
        // after a list of a and h just those two ids remain.
        QCOMPARE(*w.a.gezieneOuderberichten, (QSet<QString>{u"a"_s, u"h"_s}));
    }

    // One stream ending stops all three; the next start pass starts all three. A list equal to the
    // one held tells nobody, one that differs only in `gelezenOp` does.
    void wachters() {
        Portaalwinkel w;
        QSignalSpy berichten(&w.a, &Administratie::ouderberichtenGewijzigd);
        QSignalSpy keuzes(&w.a, &Administratie::ouderkeuzesGewijzigd);
        // The spies are connected before the start, so a signal sent during the start would be
        // counted too.
        w.a.startWachters(false);
        QCOMPARE(w.a.ouderportaalwachters.size(), 3);

        const Ouderkeuze keuze = Ouderkeuze::maak({}, u"mama@x.be"_s, {}, true, {});
        // The same choice is fed twice in a row, and the messages below likewise. One signal for
        // each pair shows that the store compares the new list with the one it holds before it
        // tells anyone.
        w.b->keuzebronnen.last().geef({keuze});
        w.b->keuzebronnen.last().geef({keuze});
        w.geefBerichten({portaalbericht(u"a"_s, 1)});
        w.geefBerichten({portaalbericht(u"a"_s, 1)});
        QCOMPARE(keuzes.size(), 1);
        QCOMPARE(berichten.size(), 1);
        // Same id, text and moment; only the read moment differs. The comparison must include that
        // field, or a message read on another device would stay unread on screen.
        w.geefBerichten({portaalbericht(u"a"_s, 1, true)});
        QCOMPARE(berichten.size(), 2);

        // The first value is the mail for each message, the second the sheet music, as the two
        // checks below show. They differ, so swapped fields would be noticed.
        w.b->instellingbronnen.last().geef(Ouderportaalinstelling{false, true});
        QTest::qWait(0);
        QCOMPARE(w.a.ouderberichtPerMail(), false);
        QCOMPARE(w.a.ouderportaalPartituren(), true);
        // Values that come in through the watcher must not take the path of the switches, which
        // save. Otherwise every change read from the stream would be written straight back.
        QVERIFY(w.b->instellingen.isEmpty()); // read, not saved back

        // Closing one source ends its stream from the outside. The store handles that end later in
        // the event loop, hence the check that retries. The other two sources must then report
        // that their listener stopped, so no half set of watchers is left running.
        w.b->keuzebronnen.last().sluit();
        QTRY_VERIFY(w.a.ouderportaalwachters.isEmpty());
        QVERIFY(w.b->instellingbronnen.last().isGestopt());
        QVERIFY(w.b->berichtbronnen.last().isGestopt());
        // Because the set was emptied, this pass subscribes again: each list of sources goes from
        // one to two.
        w.a.startWachters(false);
        QCOMPARE(w.b->instellingbronnen.size(), 2);
        QCOMPARE(w.b->keuzebronnen.size(), 2);
        QCOMPARE(w.b->berichtbronnen.size(), 2);
        w.a.startWachters(false); // running: no second set
        QCOMPARE(w.b->berichtbronnen.size(), 2);
    }

    // Each switch saves both, also when unchanged; a refused save is reported and the switches show
    // the stored values again.
    void schakelaars() {
        // No watcher is started here, so the switches begin at their defaults: mail for each
        // message on, sheet music off.
        Portaalwinkel w;
        QSignalSpy partituren(&w.a, &Administratie::ouderportaalPartiturenGewijzigd);
        // Sheet music is already off, so no signal follows, but the pair is still saved as {true,
        // false}. Switching the mail off then saves {false, false}: each save takes the current
        // value of the other switch along.
        w.a.zetOuderportaalPartituren(false);
        w.a.zetOuderberichtPerMail(false);
        QTest::qWait(0);
        QCOMPARE(w.b->instellingen,
                 (QList{Ouderportaalinstelling{true, false}, Ouderportaalinstelling{false, false}}));
        QCOMPARE(partituren.size(), 0);

        QSignalSpy geweigerd(&w.a, &Administratie::wijzigingGeweigerd);
        // From here on every portal write fails. The writes above must have finished first, which
        // the wait of zero takes care of.
        w.b->weiger = true;
        w.a.zetOuderportaalPartituren(true);
        QTRY_COMPARE(geweigerd.size(), 1);
        // The first argument of the signal names what could not be saved, in words meant for the
        // user.
        QCOMPARE(geweigerd.first().first().toString(), u"De instellingen van het ouderportaal"_s);
        // The refused switch falls back from on to off. The mail switch goes along: it was set to
        // off above, but the watcher never delivered a stored value, so it returns to its default.
        QCOMPARE(w.a.ouderportaalPartituren(), false);
        QCOMPARE(w.a.ouderberichtPerMail(), true); // the stored value, never read: the default
    }

    // Marking changes the store's copy and writes that copy; a message not in the list only clears
    // the notice that shows it. Deleting always deletes the document; refusals are reported.
    void lezenEnVerwijderen() {
        // Message a starts unread and b read, and the notice shows a. That gives both directions
        // of marking something to change.
        Portaalwinkel w;
        w.a.zetOuderberichten(QList{portaalbericht(u"a"_s, 1), portaalbericht(u"b"_s, 2, true)});
        w.a.zetNieuwOuderbericht(std::optional(portaalbericht(u"a"_s, 1)));
        w.a.zetOuderberichtGelezen(portaalbericht(u"a"_s, 1), false);
        QCOMPARE(nieuwId(w.a), u"a"_s); // marking unread keeps the notice
        w.a.zetOuderberichtGelezen(portaalbericht(u"a"_s, 1), true);
        QCOMPARE(nieuwId(w.a), u"geen"_s);
        // The read moment comes from the store's own clock, not from the message handed in, which
        // had none.
        QCOMPARE(w.a.ouderberichten().first().gelezenOp, std::optional(w.o.klok.nu()));
        w.a.zetOuderberichtGelezen(portaalbericht(u"b"_s, 2, true), false);
        QVERIFY(!w.a.ouderberichten().last().gelezenOp);
        QTest::qWait(0);
        // Three marks, three writes: a unread, a read, b unread. The first changed nothing, as a
        // was unread already, but is written all the same.
        QCOMPARE(w.b->gemarkeerd.size(), 3);
        // The second write equals the copy in the list, including the new read moment. The message
        // handed in lacked that moment, so writing it instead would lose the mark.
        QCOMPARE(w.b->gemarkeerd.at(1), w.a.ouderberichten().first());
        QVERIFY(!w.b->gemarkeerd.at(2).gelezenOp);

        // Neither x nor y is in the list. Marking y leaves the notice of x alone; marking x clears
        // it. Neither is written, so the count stays at three.
        w.a.zetNieuwOuderbericht(std::optional(portaalbericht(u"x"_s, 5)));
        w.a.zetOuderberichtGelezen(portaalbericht(u"y"_s, 5), true);
        QCOMPARE(nieuwId(w.a), u"x"_s);
        w.a.zetOuderberichtGelezen(portaalbericht(u"x"_s, 5), true);
        QCOMPARE(nieuwId(w.a), u"geen"_s);
        QTest::qWait(0);
        QCOMPARE(w.b->gemarkeerd.size(), 3);

        // This message is not in the list, but its document is deleted anyway. The second call
        // takes only what is read: a was marked read and b unread above, so a goes and b stays.
        w.a.verwijderOuderbericht(portaalbericht(u"weg"_s, 1));
        w.a.verwijderGelezenOuderberichten();
        QTest::qWait(0);
        QCOMPARE(w.b->verwijderd, (QStringList{u"weg"_s, u"a"_s}));
        QCOMPARE(ids(w.a.ouderberichten()), QStringList{u"b"_s});

        QSignalSpy geweigerd(&w.a, &Administratie::wijzigingGeweigerd);
        w.b->weiger = true;
        // Both writes are refused and each gives its own report, hence two. The removal from the
        // list is not undone.
        w.a.zetOuderberichtGelezen(portaalbericht(u"b"_s, 2), true);
        w.a.verwijderOuderbericht(portaalbericht(u"b"_s, 2));
        QTRY_COMPARE(geweigerd.size(), 2);
        QVERIFY(w.a.ouderberichten().isEmpty()); // the next list puts right what stayed
    }

    // Unread messages come newest first, and equal moments keep the order of the list: d (minute
    // 5), then a and c (both 2). Message b is the latest of all, but read.
    void ongelezen() {
        Portaalwinkel w;
        Ouderbericht ander = portaalbericht(u"c"_s, 2);
        // Gives c the same pupil as a, so that one pupil has two unread messages. Its name and id
        // still say c.
        ander.leerlingId = u"P-a"_s;
        w.a.zetOuderberichten(QList{portaalbericht(u"a"_s, 2), portaalbericht(u"b"_s, 9, true), ander,
                                    portaalbericht(u"d"_s, 5)});
        QCOMPARE(ids(w.a.ongelezenOuderberichten()), (QStringList{u"d"_s, u"a"_s, u"c"_s}));
        QCOMPARE(ids(w.a.ongelezenOuderberichtenVan(u"P-a"_s)), (QStringList{u"a"_s, u"c"_s}));
        QVERIFY(w.a.ongelezenOuderberichtenVan(std::nullopt).isEmpty());
        // With more than one unread message the text gives their number, here a, c and d, and
        // leaves the message handed in out of it.
        QCOMPARE(w.a.meldingstekst(ander), u"3 ongelezen berichten van leerling/ouder"_s);
        // Now a is the one unread message, so the text names a pupil. That name comes from the
        // message handed in, which is b, not from the unread one in the list.
        w.a.zetOuderberichten(QList{portaalbericht(u"a"_s, 2), portaalbericht(u"b"_s, 9, true)});
        QCOMPARE(w.a.meldingstekst(portaalbericht(u"b"_s, 9)),
                 u"Bericht van leerling/ouder over Leerling b"_s);

        // Forgetting goes by pupil id, not by message id: P-b does not match the notice about P-a,
        // so it stays until P-a is named.
        w.a.zetNieuwOuderbericht(std::optional(portaalbericht(u"a"_s, 2)));
        w.a.vergeetNieuwOuderbericht(u"P-b"_s);
        QCOMPARE(nieuwId(w.a), u"a"_s);
        w.a.vergeetNieuwOuderbericht(u"P-a"_s);
        QCOMPARE(nieuwId(w.a), u"geen"_s);
    }

    // Each row sets what the job answers and what must come of it. At most one of the last two
    // columns is filled: either the caller gets a message back, or a sending appears in the list.
    void beantwoord_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<Verzendantwoord>("antwoord");
        QTest::addColumn<bool>("gedeeldWacht");
        QTest::addColumn<QString>("uitkomst"); // empty: none
        QTest::addColumn<QString>("afloop");   // the sending's outcome, empty: no sending
        // The job would answer with success here, so the refusal can come only from the check on
        // the text, which counts spaces and line breaks as empty.
        QTest::newRow("leeg") << u"  \n "_s << Verzendantwoord::vertrokken() << false
                              << u"Er staat niets in je antwoord."_s << QString();
        QTest::newRow("klaargezet") << u" Dank je!\n"_s << Verzendantwoord::klaargezet() << false << QString()
                                    << u"klaargezet"_s;
        // The shared flag belongs to another send: this job's own answer counts.
        QTest::newRow("verstuurd") << u"Dank je!"_s << Verzendantwoord::vertrokken() << true << QString()
                                   << u"verstuurd mama@x.be"_s;
        QTest::newRow("mislukt") << u"Dank je!"_s << Verzendantwoord::mislukt(u"Geen verbinding."_s) << false
                                 << u"Geen verbinding."_s << QString();
    }
    // Two results are checked for each row: what the call returns to the screen, and the sending
    // that is left in the store to follow.
    void beantwoord() {
        QFETCH(QString, tekst);
        QFETCH(Verzendantwoord, antwoord);
        QFETCH(bool, gedeeldWacht);
        QFETCH(QString, uitkomst);
        QFETCH(QString, afloop);
        Portaalwinkel w;
        w.delen->antwoord = antwoord;
        w.delen->wacht = gedeeldWacht;
        const Ouderbericht bericht = portaalbericht(u"a"_s, 1);
        w.a.zetOuderberichten(QList{bericht});
        const std::optional<QString> gekregen = wacht(w.a.beantwoordOuderbericht(bericht, tekst));
        // No message and an empty message both become an empty string here, so the rows need a
        // single column for both.
        QCOMPARE(gekregen.value_or(QString()), uitkomst);
        QCOMPARE(w.a.ouderberichten(), QList{bericht}); // never marked read
        if (afloop.isEmpty()) {
            QVERIFY(w.a.mailverzendingen().isEmpty());
            // With afloop empty there are two cases. For the blank text the prepared answer holds
            // no reason, and the job must not have been called. For the failed sending it does
            // hold one, and the job was called, so that check is skipped.
            if (!antwoord.reden)
                QVERIFY(w.delen->opdracht.isEmpty());
            return;
        }
        // The text arrives trimmed: the row with a space in front and a line break behind gives
        // the same "Dank je!". The description joins the subject and the address of the parent,
        // while the subject of the sending below has no address.
        QCOMPARE(w.delen->opdracht, (QStringList{u"a"_s, u"Dank je!"_s,
                                                 u"Antwoord op bericht over Leerling a — aan mama@x.be"_s}));
        QCOMPARE(w.a.mailverzendingen().size(), 1);
        const std::shared_ptr<Mailverzending> verzending = w.a.mailverzendingen().first();
        QCOMPARE(verzending->onderwerp(), u"Antwoord op bericht over Leerling a"_s);
        QCOMPARE(verzending->totaal(), 1);
        // An answer has no retry attached to its sending.
        QVERIFY(!verzending->opnieuw());
        QTRY_VERIFY(verzending->afloop());
        // The reference points into the sending, which the shared pointer above keeps alive until
        // the end of the test.
        const Mailverzending::Afloop& a = *verzending->afloop();
        // Folds the outcome into one string to compare with the row: a queued mail gives just the
        // word, a sent one also carries the address it went to.
        const QString gezien = a.geval == Mailverzending::Afloop::Geval::klaargezet
                                   ? u"klaargezet"_s
                                   : u"verstuurd "_s + a.tekst.value_or(QString());
        QCOMPARE(gezien, afloop);
    }

    // Each row gives contacts and choices for pupil P1, then whether every lesson-mail address
    // declined, and which contacts remain.
    void wensen_data() {
        QTest::addColumn<QList<Contactgegeven>>("contacten");
        QTest::addColumn<QList<Ouderkeuze>>("keuzes");
        QTest::addColumn<bool>("niemand");
        QTest::addColumn<QStringList>("ontvangers"); // the contacts that still get lesson mails
        const Contactgegeven mama =
            contactgegeven(u"c1"_s, Contactgegeven::Soort::email, u"mama@voorbeeld.be"_s);
        // The space in front and the capitals are deliberate test input: the choices below hold
        // the plain lower-case address, so the match must ignore both.
        const Contactgegeven papa =
            contactgegeven(u"c2"_s, Contactgegeven::Soort::email, u" Papa@Voorbeeld.be"_s);
        // The same contact c2, but switched off for mail by the teacher. It has no recipient role
        // at all, which is something else than a parent who declined.
        Contactgegeven zonderMail = papa;
        zonderMail.voorMail = false;
        // The second argument is the address, the third the pupil (empty: for all pupils), and
        // true in the fourth means no lesson mails.
        const Ouderkeuze mamaNee = Ouderkeuze::maak({}, u"mama@voorbeeld.be"_s, {}, true, {});
        const Ouderkeuze papaNee = Ouderkeuze::maak({}, u"papa@voorbeeld.be"_s, {}, true, {});
        const Ouderkeuze papaNeeVoorP1 = Ouderkeuze::maak({}, u"papa@voorbeeld.be"_s, u"P1"_s, true, {});
        const Ouderkeuze papaNeeVoorP2 = Ouderkeuze::maak({}, u"papa@voorbeeld.be"_s, u"P2"_s, true, {});
        const Ouderkeuze mamaJaVoorP1 = Ouderkeuze::maak({}, u"mama@voorbeeld.be"_s, u"P1"_s, false, {});
        const Ouderkeuze mamaHoofdletters = Ouderkeuze::maak({}, u"Mama@Voorbeeld.be"_s, {}, true, {});
        // Without any address the answer is false: nobody declined, there is simply nobody to
        // mail.
        QTest::newRow("geen adressen") << QList<Contactgegeven>() << QList{mamaNee} << false << QStringList();
        QTest::newRow("één van twee") << QList{mama, papa} << QList{mamaNee} << false << QStringList{u"c2"_s};
        QTest::newRow("allebei") << QList{mama, papa} << QList{mamaNee, papaNee} << true << QStringList();
        QTest::newRow("keuze voor deze leerling")
            << QList{mama, papa} << QList{mamaNee, papaNeeVoorP1} << true << QStringList();
        QTest::newRow("keuze voor een andere leerling")
            << QList{mama, papa} << QList{mamaNee, papaNeeVoorP2} << false << QStringList{u"c2"_s};
        // The general choice of this address says no, the one for P1 says yes. The one for the
        // pupil wins, so c1 stays a recipient.
        QTest::newRow("leerling gaat voor")
            << QList{mama} << QList{mamaNee, mamaJaVoorP1} << false << QStringList{u"c1"_s};
        // Only the addresses that take lesson mails are weighed. Mama declined and papa is
        // switched off, so nobody is left and the answer is true.
        QTest::newRow("adres zonder lesmail telt niet")
            << QList{mama, zonderMail} << QList{mamaNee} << true << QStringList();
        QTest::newRow("opgeslagen met hoofdletters")
            << QList{mama} << QList{mamaHoofdletters} << true << QStringList();
    }
    void wensen() {
        QFETCH(QList<Contactgegeven>, contacten);
        QFETCH(QList<Ouderkeuze>, keuzes);
        QFETCH(bool, niemand);
        QFETCH(QStringList, ontvangers);
        Opstelling o;
        Administratie& a = o.maak();
        a.zetOuderkeuzes(keuzes);
        Leerling l = leerling(u"P1"_s, u"A"_s);
        l.contact = contacten;
        QCOMPARE(a.wilNiemandLesmail(l), niemand);
        QVERIFY(!a.wilNiemandLesmail(std::nullopt));
        QCOMPARE(ids(a.gewensteMailontvangers(l)), ontvangers);
        QVERIFY(a.gewensteMailontvangers(std::nullopt).isEmpty());
        QCOMPARE(a.geenLesmailUitleg(l).has_value(), niemand);
        // Ties the separate questions together for each recipient: whoever is missing from the
        // wanted list must be the one who declined, and the line under the contact must say so.
        // The loop takes the mail recipients and not all contacts, because a contact switched off
        // for mail is missing from the list without having declined.
        for (const Contactgegeven& c : l.mailontvangers()) {
            const bool wilGeen = a.wilGeenLesmail(c.waarde, l.id);
            QCOMPARE(!ontvangers.contains(c.id), wilGeen);
            QCOMPARE(
                a.contactonderschrift(c, l.id).value_or(QString()).endsWith(u"kreeg liever geen lesmail"_s),
                wilGeen);
        }
    }

    // The explanation names the first name, or "De leerling"; the line under a contact joins its
    // label and the wish, and is none without either.
    void uitlegEnOnderschrift() {
        // The choice names no pupil, so it holds for P1 as well, and P1 has this one address. That
        // makes the explanation appear.
        Opstelling o;
        Administratie& a = o.maak();
        a.zetOuderkeuzes({Ouderkeuze::maak({}, u"mama@x.be"_s, {}, true, {})});
        Leerling l = leerling(u"P1"_s, u"A"_s);
        l.contact = {contactgegeven(u"c1"_s, Contactgegeven::Soort::email, u"mama@x.be"_s)};
        QCOMPARE(a.geenLesmailUitleg(l),
                 u"Ann volgt de lessen op het ouderportaal en vroeg om geen lesmails meer. Daarom staat er "
                 u"geen adres aangevinkt. Mail je toch, vink dan zelf een adres aan."_s);
        // A first name of just spaces counts as none; otherwise the sentence would open with a
        // blank.
        l.voornaam = u"  "_s;
        QVERIFY(a.geenLesmailUitleg(l)->startsWith(u"De leerling volgt"_s));
        Contactgegeven c = l.contact.first();
        c.label = u"Mama"_s;
        QCOMPARE(a.contactonderschrift(c, l.id),
                 u"Mama · Volgt de lessen online — kreeg liever geen lesmail"_s);
        // No choice exists for this address, so the wish drops out and the label stands alone,
        // without the separator. With the label cleared as well there is nothing left to show.
        c.waarde = u"papa@x.be"_s;
        QCOMPARE(a.contactonderschrift(c, l.id), u"Mama"_s);
        c.label.clear();
        QVERIFY(!a.contactonderschrift(c, l.id));
        QCOMPARE(Administratie::geenLesmailTitel, u"Geen lesmails gewenst"_s);
    }
};

// Starts the tests with an event loop but without a GUI. The moc file has to be included below,
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(AdministratieOuderportaalTest)
#include "AdministratieOuderportaalTest.moc"
