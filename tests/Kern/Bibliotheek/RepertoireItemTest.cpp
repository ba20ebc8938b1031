/*
 * Writes repertoire items to their stored CBOR form and reads them back, then checks how an item
 * tidies itself and describes itself in text. The helpers build a bare item and the smallest
 * readable document, and the cases add or replace single values on top of those. Reading repairs
 * what older or odd documents leave open but throws Leesfout on a missing required key or a wrong
 * type. Normalising works in place and depends on the previous state, so the steps in that slot
 * must keep their order.
 */
#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Basis/Leesfout.h"
#include "Opslag.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A fixed time in UTC keeps the comparisons independent of the clock and time zone of the machine.
const QDateTime moment(QDate(2025, 2, 3), QTime(10, 0), QTimeZone::utc());

RepertoireItem item(QStringList delen = {}, QStringList af = {}) {
    RepertoireItem r;
    r.id = u"R1"_s;
    r.inschrijvingId = u"I1"_s;
    r.schooljaar = Schooljaar{2024};
    r.werkId = u"W1"_s;
    r.delen = std::move(delen);
    r.afgewerkteDelen = std::move(af);
    return r;
}

// The four keys without which reading fails; onleesbaar drops them one by one.
QCborMap vereist() {
    return QCborMap{
        {u"id"_s, u"R1"_s}, {u"inschrijvingId"_s, u"I1"_s}, {u"schooljaar"_s, 2024}, {u"werkId"_s, u"W1"_s}};
}

// The parts are listed in reverse alphabetical order, so a text sorted by the work can be told
// from one sorted by name or left as stored.
Werk werk() {
    Werk w;
    w.id = u"W1"_s;
    w.titel = u"Suite"_s;
    w.opsomming = {u"C"_s, u"B"_s, u"A"_s};
    return w;
}

} // namespace

// A repertoire item: stored form with its older key, normalisation and the texts it shows.
class RepertoireItemTest : public QObject {
    Q_OBJECT

private slots:
    void heenEnTerug() {
        RepertoireItem r = item({u"A"_s, u"B"_s}, {u"A"_s});
        r.status = RepertoireStatus::afgewerkt;
        r.begonnen = moment;
        r.afgewerkt = moment.addDays(30);
        r.uitvoering = u"Toonmoment"_s;
        r.opmerking = u"mooi"_s;
        r.titel = u"Suite"_s;
        r.componist = u"Bach"_s;
        r.groepsuurId = u"H1"_s;
        QCOMPARE(Opslag::heenEnTerug(r), r);
        QCOMPARE(Opslag::heenEnTerug(item()), item());
        // A bare item writes the four required keys and three more. Fields without a value are
        // left out, so a new field that is always written changes this count.
        QCOMPARE(item().naarDocument().size(), 7);
    }

    void lezen_data() {
        QTest::addColumn<QCborMap>("extra");
        QTest::addColumn<RepertoireStatus>("status");
        QTest::addColumn<QStringList>("delen");
        QTest::addColumn<QStringList>("af");
        QTest::newRow("niets") << QCborMap() << RepertoireStatus::inStudie << QStringList() << QStringList();
        // Without a list of finished parts, a finished item counts all its parts as finished.
        QTest::newRow("afgewerkt zonder afgewerkte delen")
            << QCborMap{{u"status"_s, u"afgewerkt"_s}, {u"delen"_s, QCborArray{u"A"_s, u"B"_s}}}
            << RepertoireStatus::afgewerkt << QStringList{u"A"_s, u"B"_s} << QStringList{u"A"_s, u"B"_s};
        // A list that is present but empty is respected and not filled in.
        QTest::newRow("afgewerkt met lege afgewerkte delen")
            << QCborMap{{u"status"_s, u"afgewerkt"_s},
                        {u"delen"_s, QCborArray{u"A"_s}},
                        {u"afgewerkteDelen"_s, QCborArray()}}
            << RepertoireStatus::afgewerkt << QStringList{u"A"_s} << QStringList();
        // An unknown status text reads as finished, and the finished parts are then filled in as
        // above.
        QTest::newRow("onbekende status")
            << QCborMap{{u"status"_s, u"bezig"_s}, {u"delen"_s, QCborArray{u"A"_s}}}
            << RepertoireStatus::afgewerkt << QStringList{u"A"_s} << QStringList{u"A"_s};
        // The older key holds a single part, which becomes a list of one.
        QTest::newRow("oud deel") << QCborMap{{u"deel"_s, u"Largo"_s}} << RepertoireStatus::inStudie
                                  << QStringList{u"Largo"_s} << QStringList();
        // The presence of the newer key decides, not its content: even an empty list keeps the
        // older key from being used.
        QTest::newRow("lege delen winnen van deel")
            << QCborMap{{u"deel"_s, u"Largo"_s}, {u"delen"_s, QCborArray()}} << RepertoireStatus::inStudie
            << QStringList() << QStringList();
        QTest::newRow("leeg deel") << QCborMap{{u"deel"_s, QString()}} << RepertoireStatus::inStudie
                                   << QStringList{QString()} << QStringList();
    }

    void lezen() {
        QFETCH(QCborMap, extra);
        // Starts from the required keys; insert replaces a value whose key is already there.
        QCborMap document = vereist();
        for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
            document.insert(it.key(), it.value());
        const RepertoireItem r = Opslag::gelezen<RepertoireItem>(document);
        QTEST(r.status, "status");
        QTEST(r.delen, "delen");
        QTEST(r.afgewerkteDelen, "af");
    }

    void onleesbaar_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QCborValue>("waarde");
        for (const QString& sleutel : {u"id"_s, u"inschrijvingId"_s, u"schooljaar"_s, u"werkId"_s})
            QTest::newRow(qPrintable(sleutel + u" ontbreekt"_s)) << sleutel << QCborValue();
        // Types are not converted: a year as text is refused, and an optional key of the wrong
        // type fails as well.
        QTest::newRow("schooljaar als tekst") << u"schooljaar"_s << QCborValue(u"2024"_s);
        QTest::newRow("status als getal") << u"status"_s << QCborValue(1);
        QTest::newRow("deel als lijst") << u"deel"_s << QCborValue(QCborArray{u"A"_s});
    }

    void onleesbaar() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        QVERIFY_THROWS_EXCEPTION(Leesfout,
                                 Opslag::gelezen<RepertoireItem>(Opslag::met(vereist(), sleutel, waarde)));
    }

    void teksten() {
        RepertoireItem r = item({u"A"_s, u"B"_s, u"C"_s}, {u"B"_s});
        QVERIFY(r.deelsAf());
        QCOMPARE(r.standtekst(), u"1 van 3 af"_s);
        // With the work the parts follow its own list (C, B, A); without it they keep the stored
        // order.
        QCOMPARE(r.delentekst(werk()), u"C, B (afgewerkt), A"_s);
        QCOMPARE(r.delentekst(std::nullopt), u"A, B (afgewerkt), C"_s);
        QCOMPARE(r.titelMetDelen(std::nullopt), u"Onbekend werk · A, B (afgewerkt), C"_s);
        // Z does not occur in the work's list and goes to the end.
        r.delen.append(u"Z"_s);
        QCOMPARE(r.gesorteerdeDelen(werk()), (QStringList{u"C"_s, u"B"_s, u"A"_s, u"Z"_s}));

        // The parts of both items are merged, so B appears once, and are then put in the order of
        // the work.
        const QList<RepertoireItem> twee = {item({u"A"_s, u"B"_s}), item({u"B"_s, u"C"_s})};
        QCOMPARE(RepertoireItem::titelVoorWerk(twee, werk(), u"W1"_s), u"Suite · C, B, A"_s);
        // An item without parts stands for the whole work, so the title names no parts, although
        // the other item has one.
        const QList<RepertoireItem> metHeelWerk = {item({u"A"_s}), item()};
        QCOMPARE(RepertoireItem::titelVoorWerk(metHeelWerk, werk(), u"W1"_s), u"Suite"_s);
        QCOMPARE(RepertoireItem::titelVoorWerk({}, std::nullopt, u"W1"_s), u"Onbekend werk"_s);
    }

    void normaliseer() {
        // X is no part of the item and the second C is a duplicate; both go. The order C, A, B
        // stays, and 3 of 3 parts make the item finished at the given time.
        RepertoireItem r = item({u"A"_s, u"B"_s, u"C"_s}, {u"C"_s, u"X"_s, u"A"_s, u"C"_s, u"B"_s});
        r.normaliseer(moment);
        QCOMPARE(r.afgewerkteDelen, (QStringList{u"C"_s, u"A"_s, u"B"_s}));
        QCOMPARE(r.status, RepertoireStatus::afgewerkt);
        QCOMPARE(r.afgewerkt, moment);
        QCOMPARE(r.standtekst(), u"Afgewerkt"_s);

        // With one part open again the status goes back, but the earlier completion time is kept
        // and not replaced by the new one.
        r.afgewerkteDelen.removeAll(u"A"_s);
        r.normaliseer(moment.addDays(1));
        QCOMPARE(r.status, RepertoireStatus::inStudie);
        QCOMPARE(r.afgewerkt, moment);
        QCOMPARE(r.standtekst(), u"2 van 3 af"_s);

        // Distinct parts are compared, not list lengths: one finished A covers both entries.
        RepertoireItem dubbel = item({u"A"_s, u"A"_s}, {u"A"_s});
        dubbel.normaliseer(moment);
        QCOMPARE(dubbel.status, RepertoireStatus::afgewerkt);

        // Without parts there is nothing to derive the status from, so it stays as set, while
        // finished parts that belong to nothing are removed.
        RepertoireItem heel = item({}, {u"A"_s});
        heel.status = RepertoireStatus::afgewerkt;
        heel.normaliseer(moment);
        QVERIFY(heel.afgewerkteDelen.isEmpty());
        QCOMPARE(heel.status, RepertoireStatus::afgewerkt);
        QCOMPARE(heel.delentekst(std::nullopt), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(RepertoireItemTest)
#include "RepertoireItemTest.moc"
