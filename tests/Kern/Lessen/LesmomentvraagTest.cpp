/*
 * Checks how lesson-moment values survive a trip through their stored CBOR form, and what they
 * answer once read. Builders at the top make one request with its optional parts filled in and one
 * document with only two keys; the tests remove, replace or add single parts from there, so a
 * failure points at one field. Opslag does the writing and reading, while QCOMPARE relies on the
 * equality of the value types themselves. The later tests leave storage aside and look at status,
 * merging into blocks, and choosing hours from a request or an enrolment. Time is passed in as an
 * argument or a fixed clock, so no result depends on the day the tests run.
 */
#include "Kern/Lessen/Lesmomentvraag.h"
#include "Kern/Basis/Leesfout.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Lesmomentkeuze.h"
#include "Kern/Leerlingen/Lesuurvoorstel.h"
#include "Kern/Lessen/Lesmomentblok.h"
#include "Kern/Lessen/Lesuur.h"
#include "Kern/Ouderportaal/Postvakopdracht.h"
#include "Opslag.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Serves as the moment of asking, as the "now" given to stand(), and as the time of the fixed
// clock. The other dates in the tests are offsets from it.
const QDateTime moment(QDate(2025, 9, 1), QTime(18, 0), QTimeZone::utc());

// Sets the optional fields so that the round trip touches them, except the place of H2, which
// stays empty to cover that case too. The dates run in order: answered on day 2, taken over on day
// 3, reminded on day 7, expired on day 14. Tests that change the offer or these offsets must keep
// H1 first and H2 second, because they use at(1).
Lesmomentvraag volledig() {
    Lesmomentvraag v;
    v.id = u"V1"_s;
    v.leerkrachtId = u"U1"_s;
    v.academieId = u"A1"_s;
    v.leerlingId = u"L1"_s;
    v.inschrijvingIds = {u"I1"_s, u"I2"_s};
    v.schooljaar = Schooljaar{2025};
    v.voornaam = u"Mila"_s;
    v.vakken = {u"Piano"_s};
    v.school = u"Academie Noord"_s;
    v.leerkracht = u"An"_s;
    v.aanbod = {{u"H1"_s, Weekdag::dinsdag, 960, 30, u"Zaal 3"_s},
                {u"H2"_s, Weekdag::zondag, 600, 45, std::nullopt}};
    v.adressen = {u"ouder@thuis.be"_s};
    v.onderwerp = u"Lesmomenten"_s;
    v.tekst = u"Dag\nKies maar"_s;
    v.gevraagdOp = moment;
    v.vervaltOp = moment.addDays(14);
    v.herinnerdOp = moment.addDays(7);
    v.antwoord = Lesmomentvraag::Antwoord{{{u"H1"_s, true}, {u"H2"_s, false}}, u"  \n"_s, moment.addDays(2)};
    v.overgenomenOp = moment.addDays(3);
    v.ingetrokken = false;
    return v;
}

// Holds just the two keys a request cannot be read without; onleesbareVraag shows that spoiling
// either one throws.
QCborMap minimaleVraag() {
    return QCborMap{{u"id"_s, u"V1"_s}, {u"schooljaar"_s, 2025}};
}

Lesuur maakLesuur(const QString& id, Weekdag dag, qint64 begin, qint64 duur) {
    Lesuur u;
    u.id = id;
    u.weekdag = dag;
    u.beginMinuut = begin;
    u.duurMinuten = duur;
    return u;
}

// The day is a number from 1 (Monday) to 7 (Sunday). The result of uitNummer is dereferenced
// unchecked, so a row must not pass a number outside that range.
Lesmomentkeuze keuze(const QString& id, qint64 dag, qint64 begin, qint64 duur, bool voorkeur = false) {
    return Lesmomentkeuze{id, voorkeur, *Weekdagen::uitNummer(dag), begin, duur};
}

} // namespace

// Lesson-moment choices, proposals, requests and outbox jobs as stored and read back.
class LesmomentvraagTest : public QObject {
    Q_OBJECT

private slots:
    void heenEnTerug() {
        QCOMPARE(Opslag::heenEnTerug(volledig()), volledig());
        // The same request without its optional moments and answer: absence has to come back as
        // absence, not as a default date or an empty answer.
        Lesmomentvraag kaal = volledig();
        kaal.herinnerdOp.reset();
        kaal.antwoord.reset();
        kaal.overgenomenOp.reset();
        QCOMPARE(Opslag::heenEnTerug(kaal), kaal);
        const QCborMap document = kaal.naarDocument();
        // An empty optional leaves its key out of the document altogether, rather than storing a
        // null under it.
        QVERIFY(!document.contains(u"antwoord"_s) && !document.contains(u"herinnerdOp"_s));
        QVERIFY(!document.value(u"aanbod"_s).toArray().at(1).toMap().contains(u"plaats"_s));

        const Lesmomentkeuze k = keuze(u"H1"_s, 3, 975, 50, true);
        QCOMPARE(Opslag::heenEnTerug(k), k);
        // A proposal can exist without naming an hour, which differs from having no proposal at
        // all; lesuurVanInschrijving depends on that difference.
        const Lesuurvoorstel zonderUur{std::nullopt, true};
        QCOMPARE(Opslag::heenEnTerug(zonderUur), zonderUur);
        QVERIFY(!zonderUur.naarDocument().contains(u"lesuurId"_s));
    }

    // Missing keys fall back to defaults instead of throwing. The request gets empty texts and
    // lists, and a missing deadline becomes 1 January of year 1 in UTC.
    void bijnaLegeDocumenten() {
        const Lesmomentvraag v = Opslag::gelezen<Lesmomentvraag>(minimaleVraag());
        QCOMPARE(v.schooljaar, Schooljaar{2025});
        QVERIFY(v.tekst.isEmpty() && v.aanbod.isEmpty() && !v.antwoord && !v.ingetrokken);
        QCOMPARE(v.vervaltOp, QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc()));
        // The distant past survives being written and read again.
        QCOMPARE(Opslag::heenEnTerug(v), v);
        // Without a deadline a request is expired at once.
        QCOMPARE(v.stand(moment), Lesmomentvraag::Stand::vervallen);

        // With only an hour id, a choice becomes Monday, from minute 0, for 60 minutes, without
        // preference.
        const Lesmomentkeuze k = Opslag::gelezen<Lesmomentkeuze>(QCborMap{{u"lesuurId"_s, u"H1"_s}});
        QCOMPARE(k, keuze(u"H1"_s, 1, 0, 60));
        QCOMPARE(Opslag::gelezen<Lesuurvoorstel>(QCborMap()), (Lesuurvoorstel{std::nullopt, false}));
        // An empty map under "antwoord" still counts as an answer, with the distant past as its
        // moment. It is therefore not the same as a missing key, which leaves the optional empty.
        const auto antwoord =
            Opslag::gelezen<Lesmomentvraag>(Opslag::met(minimaleVraag(), u"antwoord"_s, QCborMap())).antwoord;
        QCOMPARE(antwoord->ingevuldOp.date(), QDate(1, 1, 1));
    }

    // Reading the weekday of a choice is lenient: what is not understood becomes Monday (1) rather
    // than an error. The numbers 1 to 7 are the valid range, with 0 and 8 as its nearest misses.
    void weekdagLeestZichZelf_data() {
        QTest::addColumn<QCborValue>("waarde");
        QTest::addColumn<qint64>("dag");
        QTest::newRow("3") << QCborValue(3) << qint64(3);
        QTest::newRow("7") << QCborValue(7) << qint64(7);
        QTest::newRow("0") << QCborValue(0) << qint64(1);
        QTest::newRow("8") << QCborValue(8) << qint64(1);
        QTest::newRow("-1") << QCborValue(-1) << qint64(1);
        // The full day name is understood and gives 2, but the abbreviation in the next row is
        // not, and falls back to 1.
        QTest::newRow("Dinsdag") << QCborValue(u"Dinsdag"_s) << qint64(2);
        QTest::newRow("di") << QCborValue(u"di"_s) << qint64(1);
        QTest::newRow("waar") << QCborValue(true) << qint64(1);
    }

    void weekdagLeestZichZelf() {
        QFETCH(QCborValue, waarde);
        QTEST(qint64(Weekdagen::nummer(
                  Opslag::gelezen<Lesmomentkeuze>(QCborMap{{u"weekdag"_s, waarde}}).weekdag)),
              "dag");
    }

    // Each row puts one value under one key of the minimal document. QCborValue() is the undefined
    // value, used in the two rows about a missing key.
    void onleesbareVraag_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QCborValue>("waarde");
        QTest::newRow("zonder id") << u"id"_s << QCborValue();
        QTest::newRow("zonder schooljaar") << u"schooljaar"_s << QCborValue();
        QTest::newRow("schooljaar als tekst") << u"schooljaar"_s << QCborValue(u"2025"_s);
        // An offered hour has no default length, unlike a choice, where a missing duration reads
        // as 60.
        QTest::newRow("aanbod zonder duur")
            << u"aanbod"_s
            << QCborValue(
                   QCborArray{QCborMap{{u"lesuurId"_s, u"H"_s}, {u"weekdag"_s, 1}, {u"beginMinuut"_s, 0}}});
        // Day 8 is refused in an offer, though the same number in a choice quietly turns into
        // Monday.
        QTest::newRow("aanbod op dag 8") << u"aanbod"_s
                                         << QCborValue(QCborArray{QCborMap{{u"lesuurId"_s, u"H"_s},
                                                                           {u"weekdag"_s, 8},
                                                                           {u"beginMinuut"_s, 0},
                                                                           {u"duurMinuten"_s, 30}}});
        QTest::newRow("aanbod met begin als tekst")
            << u"aanbod"_s
            << QCborValue(QCborArray{QCborMap{{u"lesuurId"_s, u"H"_s},
                                              {u"weekdag"_s, 1},
                                              {u"beginMinuut"_s, u"960"_s},
                                              {u"duurMinuten"_s, 30}}});
        QTest::newRow("aanbod met plaats als getal")
            << u"aanbod"_s
            << QCborValue(QCborArray{QCborMap{{u"lesuurId"_s, u"H"_s},
                                              {u"weekdag"_s, 1},
                                              {u"beginMinuut"_s, 960},
                                              {u"duurMinuten"_s, 30},
                                              {u"plaats"_s, 3}}});
        // CBOR keeps integers and floating-point numbers apart, so 2.0 is not accepted as day 2.
        QTest::newRow("aanbod met weekdag als getal met komma")
            << u"aanbod"_s
            << QCborValue(QCborArray{QCborMap{{u"lesuurId"_s, u"H"_s},
                                              {u"weekdag"_s, 2.0},
                                              {u"beginMinuut"_s, 960},
                                              {u"duurMinuten"_s, 30}}});
        // The leniency of a choice stops at the weekday: a preference that is text makes the whole
        // request unreadable, even this deep inside the answer.
        QTest::newRow("keuze met voorkeur als tekst")
            << u"antwoord"_s
            << QCborValue(QCborMap{{u"keuzes"_s, QCborArray{QCborMap{{u"voorkeur"_s, u"ja"_s}}}}});
        // A number is not converted to a boolean; 1 does not read as true.
        QTest::newRow("ingetrokken als getal") << u"ingetrokken"_s << QCborValue(1);
    }

    void onleesbareVraag() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        QVERIFY_THROWS_EXCEPTION(
            Leesfout, Opslag::gelezen<Lesmomentvraag>(Opslag::met(minimaleVraag(), sleutel, waarde)));
    }

    // Peels off one state at a time to show which wins: withdrawn goes before taken over, taken
    // over before filled in, and filled in before expired. The order of the steps matters, since
    // each one reveals the state beneath the previous one.
    void stand() {
        Lesmomentvraag v = volledig();
        QCOMPARE(v.stand(moment), Lesmomentvraag::Stand::overgenomen);
        v.ingetrokken = true;
        QCOMPARE(v.stand(moment), Lesmomentvraag::Stand::ingetrokken);
        QVERIFY(v.magOpnieuw(moment));
        v.ingetrokken = false;
        v.overgenomenOp.reset();
        // An answer after the deadline still counts.
        QCOMPARE(v.stand(v.vervaltOp.addDays(5)), Lesmomentvraag::Stand::ingevuld);
        QVERIFY(!v.magOpnieuw(moment));
        v.antwoord.reset();
        // The deadline itself still belongs to the term; one millisecond later the request has
        // expired.
        QCOMPARE(v.stand(v.vervaltOp), Lesmomentvraag::Stand::gevraagd);
        QCOMPARE(v.stand(v.vervaltOp.addMSecs(1)), Lesmomentvraag::Stand::vervallen);
        QCOMPARE(Lesmomentvraag::label(Lesmomentvraag::Stand::ingevuld), u"na te kijken"_s);
        QCOMPARE(Lesmomentvraag::label(Lesmomentvraag::Stand::vervallen), u"geen antwoord"_s);
        // The remark in volledig() is only spaces and a line break, so nothing is left after
        // trimming and the result is empty rather than an empty string.
        QCOMPARE(volledig().antwoord->getrimdeOpmerking(), std::nullopt);
    }

    void blokken_data() {
        QTest::addColumn<QList<Lesmomentkeuze>>("keuzes");
        QTest::addColumn<QStringList>("teksten");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("geen") << QList<Lesmomentkeuze>() << QStringList() << QStringList();
        // Given as b, then a, but sorted by start: a ends at 960 + 30 = 990, exactly where b
        // begins, so they form one block from 16:00 to 17:00 with both ids joined in time order.
        QTest::newRow("aansluitend, omgekeerd gegeven")
            << QList{keuze(u"b"_s, 1, 990, 30), keuze(u"a"_s, 1, 960, 30)} << QStringList{u"ma 16:00–17:00"_s}
            << QStringList{u"a+b"_s};
        QTest::newRow("andere voorkeur")
            << QList{keuze(u"a"_s, 1, 960, 30), keuze(u"b"_s, 1, 990, 30, true)}
            << QStringList{u"ma 16:00–16:30"_s, u"ma 16:30–17:00"_s} << QStringList{u"a"_s, u"b"_s};
        // The first ends at 990 and the second begins at 1005. A gap of 15 minutes keeps them
        // apart.
        QTest::newRow("gat") << QList{keuze(u"a"_s, 1, 960, 30), keuze(u"b"_s, 1, 1005, 30)}
                             << QStringList{u"ma 16:00–16:30"_s, u"ma 16:45–17:15"_s}
                             << QStringList{u"a"_s, u"b"_s};
        // Only an exact fit joins two choices: a ends at 1020, b already begins at 990, and both
        // stay as they are.
        QTest::newRow("overlap") << QList{keuze(u"a"_s, 1, 960, 60), keuze(u"b"_s, 1, 990, 60)}
                                 << QStringList{u"ma 16:00–17:00"_s, u"ma 16:30–17:30"_s}
                                 << QStringList{u"a"_s, u"b"_s};
        // An hour of zero minutes ends where it starts, at 960, so it meets the next one and adds
        // its id without changing the times.
        QTest::newRow("nul minuten") << QList{keuze(u"a"_s, 2, 960, 0), keuze(u"b"_s, 2, 960, 30)}
                                     << QStringList{u"di 16:00–16:30"_s} << QStringList{u"a+b"_s};
        // 65 + 1375 = 1440, the end of the day, which is written as 24:00 and not as 00:00.
        QTest::newRow("tot middernacht")
            << QList{keuze(u"a"_s, 7, 65, 1375)} << QStringList{u"zo 01:05–24:00"_s} << QStringList{u"a"_s};
    }

    void blokken() {
        QFETCH(QList<Lesmomentkeuze>, keuzes);
        QStringList teksten;
        QStringList ids;
        for (const Lesmomentblok& blok : Lesmomentblok::vanKeuzes(keuzes)) {
            teksten.append(blok.tekst());
            ids.append(blok.id());
        }
        QTEST(teksten, "teksten");
        QTEST(ids, "ids");
    }

    // Choices follow the hours as they are now; a deleted hour shows as its offered copy.
    void gekozenEnVerdwenen() {
        Lesmomentvraag v = volledig(); // offered H1 (Tue 16:00) and H2 (Sun 10:00), both chosen
        // H2 occurs twice, X was never offered, and the order differs from that of the offer. The
        // results below must cope with all three.
        v.antwoord->keuzes = {{u"H2"_s, true}, {u"X"_s, true}, {u"H2"_s, false}, {u"H1"_s, false}};
        // H1 appears twice to show that the first hour with an id is used, and H9 that an hour
        // nobody chose is left out.
        const QList<Lesuur> nu = {maakLesuur(u"H1"_s, Weekdag::woensdag, 1000, 50),
                                  maakLesuur(u"H1"_s, Weekdag::vrijdag, 0, 10),
                                  maakLesuur(u"H9"_s, Weekdag::maandag, 0, 60)};
        // Day, start and length come from the present hour (Wednesday, 1000, 50), not from the
        // offered Tuesday at 960; only the preference comes from the answer.
        QCOMPARE(v.gekozenLesmomenten(nu), (QList<Lesmomentkeuze>{keuze(u"H1"_s, 3, 1000, 50)}));
        // H2 is reported once despite the double choice. X is dropped, because there is no offered
        // copy to show for it.
        QCOMPARE(v.verdwenenKeuzes(nu), (QList<Lesmomentvraag::Aanbod>{v.aanbod.at(1)}));

        QCOMPARE(v.gekozenLesmomenten({}), QList<Lesmomentkeuze>());
        // Comes back in the order of the offer, H1 before H2, although the answer named H2 first.
        QCOMPARE(v.verdwenenKeuzes({}), v.aanbod);
        v.antwoord.reset();
        QCOMPARE(v.gekozenLesmomenten(nu), QList<Lesmomentkeuze>());
        QCOMPARE(v.verdwenenKeuzes({}), QList<Lesmomentvraag::Aanbod>());
    }

    // Hours merge like choices: 960 + 60 = 1020 is where the other begins, which gives 16:00 to
    // 17:30. An hour carries no preference, so the block has none either.
    void blokkenVanLesuren() {
        const QList<Lesmomentblok> blokken = Lesmomentblok::vanLesuren(
            {maakLesuur(u"b"_s, Weekdag::dinsdag, 1020, 30), maakLesuur(u"a"_s, Weekdag::dinsdag, 960, 60)});
        QCOMPARE(blokken.size(), 1);
        QCOMPARE(blokken.first().tekst(), u"di 16:00–17:30"_s);
        QCOMPARE(blokken.first().id(), u"a+b"_s);
        QVERIFY(!blokken.first().voorkeur);
    }

    void lesuurVanInschrijving() {
        Inschrijving i;
        i.lesuurIds = {u"A"_s, u"B"_s, u"C"_s};
        QCOMPARE(i.voorgesteldLesuurId(), std::optional(u"A"_s));
        // The order of the enrolment decides, not that of the argument: B stands before C in
        // lesuurIds, so B is found although C was passed first.
        QCOMPARE(i.eersteLesuurIdIn({u"C"_s, u"B"_s}), std::optional(u"B"_s));
        QCOMPARE(i.eersteLesuurIdIn({u"Z"_s}), std::nullopt);
        // An existing proposal overrules the enrolment's own hours, even when it names none. Only
        // without a proposal does the first of lesuurIds count.
        i.voorstel = Lesuurvoorstel{std::nullopt, false};
        QCOMPARE(i.voorgesteldLesuurId(), std::nullopt);
        i.voorstel = Lesuurvoorstel{u"C"_s, true};
        QCOMPARE(i.voorgesteldLesuurId(), std::optional(u"C"_s));
        i.lesuurIds.clear();
        i.voorstel.reset();
        QCOMPARE(i.voorgesteldLesuurId(), std::nullopt);
    }

    void postvakopdracht() {
        // 299 letters, then an e with a combining accent, then three more. That is 303 characters
        // to a reader but 304 code units, so counting units would cut between the e and its
        // accent.
        const QString lang = QString(299, u'a') + u"e\u0301"_s + u"zzz"_s;
        const Postvakopdracht nieuw = Postvakopdracht::nieuw(
            Postvakopdracht::stuurLesmail, QCborMap{{u"naar"_s, QCborArray{u"x@y.be"_s}}}, lang, moment);
        // Cut at 300 user-perceived characters: the accented e stays whole.
        QCOMPARE(nieuw.omschrijving, QString(299, u'a') + u"e\u0301"_s);
        QCOMPARE(nieuw.stand, u"wacht"_s);
        // A new job stores these five keys in this order. Start time, progress and error are
        // absent until they have a value.
        QCOMPARE(nieuw.naarDocument().keys(), (QList<QCborValue>{u"soort"_s, u"inhoud"_s, u"omschrijving"_s,
                                                                 u"stand"_s, u"aangemaaktOp"_s}));
        QCOMPARE(Opslag::heenEnTerug(nieuw), nieuw);

        // Fills the fields that a new job lacks, so that the round trip covers them as well.
        Postvakopdracht bezig = nieuw;
        bezig.stand = Postvakopdracht::bezig;
        bezig.begonnenOp = moment.addSecs(5);
        bezig.voortgang = Postvakopdracht::Voortgang{3, 10};
        bezig.fout = u"adres onbekend"_s;
        QCOMPARE(Opslag::heenEnTerug(bezig), bezig);

        // The creation time missing from the empty document is taken from the clock passed along,
        // which makes the expected value exact.
        const VasteKlok klok(moment);
        const Postvakopdracht leeg = Opslag::gelezen<Postvakopdracht>(QCborMap(), klok);
        QCOMPARE(leeg.stand, u"wacht"_s);
        QCOMPARE(leeg.aangemaaktOp, moment);
        // Content may be missing, as the empty document just showed, but it may not be of another
        // type than a map.
        QVERIFY_THROWS_EXCEPTION(Leesfout, Opslag::gelezen<Postvakopdracht>(QCborMap{{u"inhoud"_s, u"x"_s}}));
    }
};

QTEST_GUILESS_MAIN(LesmomentvraagTest)
#include "LesmomentvraagTest.moc"
