/*
 * The enrolment is written to CBOR and read back, with attention to which odd values are read
 * leniently and which raise a Leesfout. The other checks cover the lesson hours that held on an
 * earlier day, the text for the level and the list of missing details. Reading goes through the
 * helper lees(), which supplies a fixed clock, because a document without a school year gets the
 * one of the current moment.
 */
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Basis/VasteKlok.h"

#include <QCborArray>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// The two moments are a minute apart, on either side of the start of 1 September in Brussels. In
// UTC both fall on 31 August, so a reader that went by the UTC date could not tell the school
// years 2023 and 2024 apart.
const QDateTime augustus(QDate(2024, 8, 31), QTime(21, 59), QTimeZone::utc()); // 23:59 in Brussels
const QDateTime september(QDate(2024, 8, 31), QTime(22, 0), QTimeZone::utc()); // 00:00 in Brussels

// The start of a day in Brussels.
QDateTime begin(int jaar, int maand, int dag) {
    // The named zone follows summer time: midnight on 2 October is 22:00 UTC the day before, on 6
    // November it is 23:00 UTC.
    return QDateTime(QDate(jaar, maand, dag), QTime(0, 0), QTimeZone("Europe/Brussels"));
}

// Awkward values are included on purpose: an empty option, an hour listed twice and a lesson
// moment without an hour id. Each has to come back as it was, without being dropped or merged.
Inschrijving volledigeInschrijving() {
    Inschrijving i;
    i.id = u"I1"_s;
    i.leerlingId = u"L1"_s;
    i.schooljaar = Schooljaar{2024};
    i.leerjaar = Leerjaar{5, 1};
    i.doelgroep = u"Volwassenen"_s;
    i.richting = u"KL"_s;
    i.optie = u""_s;
    i.instrument = u"Cello"_s;
    i.lesuurIds = {u"U1"_s, u"U2"_s, u"U1"_s};
    i.jaarplan.notitie = u"Vibrato"_s;
    i.jaarplan.sjablonen = {u"S1"_s};
    i.lesmomenten = {Lesmomentkeuze{u"U1"_s, true, Weekdag::woensdag, 840, 50},
                     Lesmomentkeuze{QString(), false, Weekdag::zondag, 0, 60}};
    i.voorstel = Lesuurvoorstel{u"U2"_s, true};
    i.leerlingnaam = u"Ada Vos"_s;
    i.lesuurwissels = {Lesuurwissel{begin(2024, 10, 2), {u"U0"_s}, {u"U2"_s}, {begin(2024, 10, 9)}},
                       Lesuurwissel{begin(2024, 11, 6), {}, {u"U1"_s}, {}}};
    return i;
}

// The moment matters for a document without a schooljaar; by default that yields 2024.
Inschrijving lees(const QCborMap& map, const QDateTime& nu = september) {
    const VasteKlok klok(nu);
    return Documentlezer::lees(QCborValue(map), &Inschrijving::lees, u"leerkrachten/T/inschrijvingen/I1"_s,
                               klok);
}

} // namespace

// The enrolment with its lesson-moment choices and the planner's proposal.
class InschrijvingTest : public QObject {
    Q_OBJECT

private slots:
    void heenEnTerug() {
        const Inschrijving i = volledigeInschrijving();
        // Going through real bytes, and not just the map in memory, also shows what the encoding
        // itself would lose.
        const QCborValue opgeslagen = QCborValue::fromCbor(QCborValue(i.naarDocument()).toCbor());
        QCOMPARE(lees(opgeslagen.toMap()), i);
        // Grade 5 is written as the letter S, and the comparison above shows that "S.1" is read
        // back as 5 and 1.
        QCOMPARE(i.naarDocument().value(u"leerjaar"_s), QCborValue(u"S.1"_s));
        QCOMPARE(i.naarDocument().value(u"schooljaar"_s), QCborValue(2024));
        Inschrijving zonder = i;
        zonder.voorstel = Lesuurvoorstel{};
        QCOMPARE(lees(zonder.naarDocument()), zonder);
    }

    // The hours of a day: every later change the day is kept from is undone, the newest first;
    // hours no change named stay.
    void lesuurIdsOp() {
        // Each change holds its starting day, the hours that went, the hours that came and the
        // days that still follow the old hours.
        Inschrijving i;
        i.lesuurIds = {u"G"_s, u"U3"_s};
        i.lesuurwissels = {Lesuurwissel{begin(2024, 10, 1), {u"U1"_s}, {u"U2"_s}, {}},
                           Lesuurwissel{begin(2024, 10, 15), {u"U2"_s}, {u"U3"_s}, {begin(2024, 10, 22)}}};
        // Going back from G and U3, the change of 15 October turns U3 into U2, and that of 1
        // October turns U2 into U1. In the other order U2 would not be there yet to undo. G is
        // named by neither change and stays.
        QCOMPARE(i.lesuurIdsOp(QDate(2024, 9, 30)), (QStringList{u"G"_s, u"U1"_s}));
        // A change already holds on its own starting day.
        QCOMPARE(i.lesuurIdsOp(QDate(2024, 10, 1)), (QStringList{u"G"_s, u"U2"_s}));
        QCOMPARE(i.lesuurIdsOp(QDate(2024, 10, 14)), (QStringList{u"G"_s, u"U2"_s}));
        QCOMPARE(i.lesuurIdsOp(QDate(2024, 10, 15)), (QStringList{u"G"_s, u"U3"_s}));
        // 22 October is one of the days kept from the second change, so U2 is back for that day
        // alone; a week later U3 holds again.
        QCOMPARE(i.lesuurIdsOp(QDate(2024, 10, 22)), (QStringList{u"G"_s, u"U2"_s}));
        QCOMPARE(i.lesuurIdsOp(QDate(2024, 10, 29)), (QStringList{u"G"_s, u"U3"_s}));
    }

    // The changes of hours only help the days before them: read leniently, never at the cost of
    // the enrolment, and not written while there are none.
    void lesuurwisselsMild() {
        QVERIFY(!Inschrijving{}.naarDocument().contains(u"lesuurwissels"_s));
        QCOMPARE(lees(QCborMap{{u"id"_s, u"I1"_s}, {u"lesuurwissels"_s, u"x"_s}}).lesuurwissels,
                 QList<Lesuurwissel>{});
        const Lesuurwissel goed{begin(2024, 10, 1), {u"U1"_s}, {}, {}};
        // Only the first element is a usable change: the second has no starting day and the third
        // is not a map. Both are left out without failing the enrolment.
        const QCborArray wissels{goed.naarDocument(), QCborMap{{u"weg"_s, QCborArray{u"U2"_s}}}, 5};
        QCOMPARE(lees(QCborMap{{u"id"_s, u"I1"_s}, {u"lesuurwissels"_s, wissels}}).lesuurwissels,
                 QList<Lesuurwissel>{goed});
    }

    void bijnaLeegDocument() {
        const Inschrijving i = lees(QCborMap{{u"id"_s, u"I1"_s}});
        Inschrijving verwacht;
        verwacht.id = u"I1"_s;
        verwacht.schooljaar = Schooljaar{2024};
        QCOMPARE(i, verwacht);
        // The names come in a fixed order, and a missing instrument is reported as "vak".
        QCOMPARE(i.ontbrekendeGegevens(), (QStringList{u"doelgroep"_s, u"leerjaar"_s, u"vak"_s}));
        QCOMPARE(lees(QCborMap{{u"id"_s, u"I1"_s}}, augustus).schooljaar, Schooljaar{2023});
        // Lists, the plan and the instrument are written even when empty; details that were never
        // filled in leave no key.
        QCOMPARE(i.naarDocument().keys(),
                 (QList<QCborValue>{u"id"_s, u"leerlingId"_s, u"schooljaar"_s, u"instrument"_s,
                                    u"lesuurIds"_s, u"jaarplan"_s, u"lesmomenten"_s}));

        const Lesmomentkeuze keuze =
            Documentlezer::lees(QCborValue(QCborMap{{u"lesuurId"_s, u"U1"_s}}), &Lesmomentkeuze::lees);
        QCOMPARE(keuze, (Lesmomentkeuze{u"U1"_s, false, Weekdag::maandag, 0, 60}));
        QCOMPARE(Documentlezer::lees(QCborValue(QCborMap()), &Lesuurvoorstel::lees), Lesuurvoorstel{});
    }

    // Small letters, outer spaces and a doubled dot are put right. Other texts give no level at
    // all instead of an error; only a value that is not text makes the enrolment unreadable, as
    // onleesbaar() checks.
    void leerjaarWordtMildGelezen_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("leerjaar");
        QTest::newRow("3.2") << u"3.2"_s << u"3.2"_s;
        QTest::newRow("s.1") << u"s.1"_s << u"S.1"_s;
        QTest::newRow("spaties") << u" 3.2 "_s << u"3.2"_s;
        QTest::newRow("twee punten") << u"3..2"_s << u"3.2"_s;
        QTest::newRow("streepje") << u"3-2"_s << QString();
        QTest::newRow("alleen graad") << u"3"_s << QString();
        QTest::newRow("3.0") << u"3.0"_s << QString();
        QTest::newRow("letters") << u"A.1"_s << QString();
    }

    void leerjaarWordtMildGelezen() {
        QFETCH(QString, tekst);
        QFETCH(QString, leerjaar);
        const Inschrijving i = lees(QCborMap{{u"id"_s, u"I1"_s}, {u"leerjaar"_s, tekst}});
        QCOMPARE(i.leerjaar ? i.leerjaar->tekst() : QString(), leerjaar);
        // A level that could not be read is not written back, so the odd text is gone once the
        // record is saved.
        QCOMPARE(i.naarDocument().contains(u"leerjaar"_s), !leerjaar.isEmpty());
    }

    void onleesbaar_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QCborValue>("waarde");
        QTest::newRow("geen id") << u"id"_s << QCborValue();
        QTest::newRow("schooljaar als tekst") << u"schooljaar"_s << QCborValue(u"2024"_s);
        QTest::newRow("leerjaar als getal") << u"leerjaar"_s << QCborValue(3.2);
        QTest::newRow("leerjaar als map") << u"leerjaar"_s << QCborValue(QCborMap{{u"graad"_s, 3}});
        QTest::newRow("lesuurIds als tekst") << u"lesuurIds"_s << QCborValue(u"U1"_s);
        QTest::newRow("lesuurIds met getal") << u"lesuurIds"_s << QCborValue(QCborArray{u"U1"_s, 2});
        QTest::newRow("jaarplan als tekst") << u"jaarplan"_s << QCborValue(u"plan"_s);
        QTest::newRow("jaarplan met bijlage zonder id")
            << u"jaarplan"_s
            << QCborValue(QCborMap{{u"bijlagen"_s, QCborArray{QCborMap{{u"naam"_s, u"x"_s}}}}});
        QTest::newRow("lesmoment null")
            << u"lesmomenten"_s << QCborValue(QCborArray{QCborMap(), QCborValue(QCborValue::Null)});
        QTest::newRow("voorkeur als tekst")
            << u"lesmomenten"_s << QCborValue(QCborArray{QCborMap{{u"voorkeur"_s, u"ja"_s}}});
        QTest::newRow("beginMinuut als tekst")
            << u"lesmomenten"_s << QCborValue(QCborArray{QCborMap{{u"beginMinuut"_s, u"840"_s}}});
        QTest::newRow("voorstel als lijst") << u"voorstel"_s << QCborValue(QCborArray());
        QTest::newRow("vast als getal") << u"voorstel"_s << QCborValue(QCborMap{{u"vast"_s, 1}});
        QTest::newRow("leerlingnaam als getal") << u"leerlingnaam"_s << QCborValue(1);
    }

    void onleesbaar() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        // Starting from a full document leaves the altered key as the only cause of the error.
        QCborMap document = volledigeInschrijving().naarDocument();
        // An undefined value marks a key to take out, as in the row without an id.
        if (waarde.isUndefined())
            document.remove(sleutel);
        else
            document.insert(sleutel, waarde);
        QVERIFY_THROWS_EXCEPTION(Leesfout, lees(document));
    }

    // Both the singular and the plural of the adult group, with or without a capital, add a V to
    // the level: 2.1 becomes "2.1V". Without a level there is no text, whatever the group.
    void leerjaartekst_data() {
        QTest::addColumn<QString>("doelgroep");
        QTest::addColumn<bool>("metLeerjaar");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("volwassene") << u"volwassene"_s << true << u"2.1V"_s;
        QTest::newRow("Volwassenen") << u"Volwassenen"_s << true << u"2.1V"_s;
        QTest::newRow("jongere") << u"jongere"_s << true << u"2.1"_s;
        QTest::newRow("zonder leerjaar") << u"volwassene"_s << false << QString();
    }

    void leerjaartekst() {
        QFETCH(QString, doelgroep);
        QFETCH(bool, metLeerjaar);
        QFETCH(QString, tekst);
        Inschrijving i;
        i.doelgroep = doelgroep;
        if (metLeerjaar)
            i.leerjaar = Leerjaar{2, 1};
        QCOMPARE(i.leerjaartekst().value_or(QString()), tekst);
        // value_or() above makes an absent text look like an empty one; this line tells them
        // apart.
        QCOMPARE(i.leerjaartekst().has_value(), metLeerjaar);
    }

    void ontbrekendeGegevens() {
        Inschrijving i;
        // An empty target group and an instrument of one space both count as filled in, so only
        // the level is reported. A target group that was never set is reported, as
        // bijnaLeegDocument() shows.
        i.doelgroep = u""_s;
        i.instrument = u" "_s;
        QCOMPARE(i.ontbrekendeGegevens(), QStringList{u"leerjaar"_s});
        i.leerjaar = Leerjaar{1, 1};
        QVERIFY(i.isVolledig());
        // The pupil's name takes part in the comparison, so a change of name alone makes the
        // records unequal.
        Inschrijving ander = i;
        ander.leerlingnaam = u"Ada"_s;
        QVERIFY(ander != i);
    }
};

QTEST_GUILESS_MAIN(InschrijvingTest)
#include "InschrijvingTest.moc"
