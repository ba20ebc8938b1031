/*
 * Checks how queued mutations, CBOR values and search filters turn into protobuf messages of the
 * document database, and how values turn back, with no server involved. The write test is driven
 * by rows: each gives a kind of mutation with its data, and the message that comes out is taken
 * apart into name, fields, mask, transforms and precondition. Paths are built on one fixed
 * database name, so expected names can be written out in full.
 */
#include "Wolk/Netwerk/Firestorecodering.h"
#include "Wolk/Veldwaarde.h"

#include <QCborArray>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString databank = u"projects/p/databases/(default)"_s;

// Takes any range of std::string, such as a repeated protobuf field, and gives one sorted,
// comma-joined string, so a row can state its expectation as plain text whatever order the paths
// come in.
QString samen(const auto& lijst) {
    QStringList uit;
    for (const auto& s : lijst) {
        uit.append(QString::fromStdString(s));
    }
    std::sort(uit.begin(), uit.end());
    return uit.join(u',');
}

} // namespace

// How queued writes travel in the document database's protocol: what a merge or an update may
// touch is its field mask, markers become transforms, and nothing else of a document changes.
class FirestorecoderingTest : public QObject {
    Q_OBJECT

private slots:
    void writes_data() {
        QTest::addColumn<int>("soort");
        QTest::addColumn<QCborMap>("gegevens");
        QTest::addColumn<QString>("velden");      // top-level keys of the update
        QTest::addColumn<QString>("masker");      // field mask, "-" for none (a whole set)
        QTest::addColumn<QString>("transformen"); // field paths of the transforms
        QTest::addColumn<bool>("moetBestaan");

        // A set carries no mask, which makes it replace the whole document. The marker inside m
        // leaves the data and returns as transform m.t, while m itself stays among the fields.
        QTest::newRow("zet vervangt, ook met markeringen in een kaart")
            << int(Mutatie::Soort::zet)
            << QCborMap{{u"a"_s, 1}, {u"m"_s, QCborMap{{u"t"_s, Veldwaarde::servertijd()}}}} << u"a,m"_s
            << u"-"_s << u"m.t"_s << false;
        // The mask goes down to leaves: m gives m.x, so other keys of m survive, but the empty map
        // leeg is a leaf itself. The deleted field weg is in the mask and not in the fields, which
        // tells the server to remove it. The increment n is in neither, just in the transforms.
        QTest::newRow("samenvoegen noemt alleen de bladeren")
            << int(Mutatie::Soort::zetSamen)
            << QCborMap{{u"a"_s, 1},
                        {u"weg"_s, Veldwaarde::verwijderVeld()},
                        {u"m"_s, QCborMap{{u"x"_s, 2}}},
                        {u"leeg"_s, QCborMap{}},
                        {u"n"_s, Veldwaarde::verhoog(4)}}
            << u"a,leeg,m"_s << u"a,leeg,m.x,weg"_s << u"n"_s << false;
        // Here a dot in a key separates path segments: codeslot.mac becomes a map codeslot in the
        // fields, with the full path in the mask so its siblings stay. An update also demands that
        // the document exists.
        QTest::newRow("bijwerken op veldpaden")
            << int(Mutatie::Soort::werkBij)
            << QCborMap{{u"codeslot.mac"_s, u"1"_s},
                        {u"teller"_s, Veldwaarde::verhoog(2)},
                        {u"oud"_s, Veldwaarde::verwijderVeld()}}
            << u"codeslot"_s << u"codeslot.mac,oud"_s << u"teller"_s << true;
        // Keys in the fields stay raw, but a mask path puts names with other characters between
        // backticks and escapes a backtick inside with a backslash. A name like _c9 needs no
        // quotes.
        QTest::newRow("veldnamen met andere tekens")
            << int(Mutatie::Soort::zetSamen) << QCborMap{{u"a-b"_s, 1}, {u"x`y"_s, 2}, {u"_c9"_s, 3}}
            << u"_c9,a-b,x`y"_s << u"_c9,`a-b`,`x\\`y`"_s << QString() << false;
    }

    void writes() {
        QFETCH(int, soort);
        QFETCH(QCborMap, gegevens);
        QFETCH(QString, velden);
        QFETCH(QString, masker);
        QFETCH(QString, transformen);
        QFETCH(bool, moetBestaan);
        const Mutatie m =
            Mutatie::gemaakt(Mutatie::Soort(soort), u"leerkrachten/u1/lessen"_s, u"les1"_s, gegevens);
        const auto w = Firestorecodering::naarWrite(databank, m);
        QCOMPARE(QString::fromStdString(w.update().name()),
                 u"projects/p/databases/(default)/documents/leerkrachten/u1/lessen/les1"_s);
        QStringList sleutels;
        for (const auto& [sleutel, waarde] : w.update().fields()) {
            sleutels.append(QString::fromStdString(sleutel));
        }
        // A protobuf map has no fixed iteration order, so the keys are sorted before comparing.
        std::sort(sleutels.begin(), sleutels.end());
        QCOMPARE(sleutels.join(u','), velden);
        // An absent mask must differ from an empty one: the first reads as "-", the second as an
        // empty string.
        QCOMPARE(w.has_update_mask() ? samen(w.update_mask().field_paths()) : u"-"_s, masker);
        QStringList paden;
        for (const auto& t : w.update_transforms()) {
            paden.append(QString::fromStdString(t.field_path()));
        }
        // These paths are compared unsorted, which works because no row expects more than one
        // transform.
        QCOMPARE(paden.join(u','), transformen);
        QCOMPARE(w.has_current_document() && w.current_document().exists(), moetBestaan);
    }

    void verwijderen() {
        const Mutatie m = Mutatie::gemaakt(Mutatie::Soort::verwijder, u"delingen"_s, u"d1"_s, {});
        QCOMPARE(QString::fromStdString(Firestorecodering::naarWrite(databank, m).delete_()),
                 u"projects/p/databases/(default)/documents/delingen/d1"_s);
    }

    // Every kind of value comes back as it went, timestamps before 1970 to the millisecond too.
    void waardenHeenEnTerug() {
        // The 1961 moment lies at -275248371.001 seconds. A protobuf timestamp counts its
        // nanoseconds forward, so it travels as second -275248372 plus 999 milliseconds. The byte
        // array gets an explicit length because its first byte is zero.
        const QCborMap document{
            {u"geboren"_s, QCborValue(QDateTime(QDate(1961, 4, 12), QTime(6, 7, 8, 999), Qt::UTC))},
            {u"nu"_s, QCborValue(QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0, 1), Qt::UTC))},
            {u"lijst"_s, QCborArray{1, 2.5, u"drie"_s, QCborMap{{u"vier"_s, false}}, nullptr}},
            {u"bytes"_s, QByteArray("\x00\xfe", 2)},
            {u"groot"_s, std::numeric_limits<qint64>::min()}};
        const google::firestore::v1::Value v = Firestorecodering::naarWaarde(document);
        const QCborMap terug = Firestorecodering::uitWaarde(v).toMap();
        for (auto it = document.constBegin(); it != document.constEnd(); ++it) {
            QCOMPARE(terug.value(it.key()), it.value());
        }
        // The loop finds lost or changed entries; the equal size rules out extra ones.
        QCOMPARE(terug.size(), document.size());
    }

    // A time stamp past what milliseconds since 1970 hold reads as no value, without overflowing.
    void tijdstempelBuitenBereik_data() {
        QTest::addColumn<qint64>("seconden");
        QTest::addColumn<int>("nanoseconden");
        QTest::newRow("grootste") << std::numeric_limits<qint64>::max() << 0;
        QTest::newRow("kleinste") << std::numeric_limits<qint64>::min() << 0;
        // The seconds alone still fit: 9223372036854775 times 1000 leaves 807 milliseconds of room
        // below the maximum. Adding the 999 from the nanoseconds goes past it, so the sum needs a
        // check as well as the product.
        QTest::newRow("net voorbij met de milliseconden")
            << std::numeric_limits<qint64>::max() / 1000 << 999'999'999;
    }
    void tijdstempelBuitenBereik() {
        QFETCH(qint64, seconden);
        QFETCH(int, nanoseconden);
        google::firestore::v1::Value v;
        v.mutable_timestamp_value()->set_seconds(seconden);
        v.mutable_timestamp_value()->set_nanos(nanoseconden);
        QCOMPARE(Firestorecodering::uitWaarde(v), QCborValue(nullptr));
        // The latest moment the server keeps still reads as one.
        v.mutable_timestamp_value()->set_seconds(253'402'300'799);
        // The nanoseconds must be cut to 999 milliseconds; rounding up would land in the year
        // 10000.
        v.mutable_timestamp_value()->set_nanos(999'999'999);
        QCOMPARE(Firestorecodering::uitWaarde(v),
                 QCborValue(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC)));
    }

    void zoekvraag() {
        const auto q = Firestorecodering::zoekvraag(
            u"leerkrachten/u1/lessen"_s, {{u"duur"_s, Zoekfilter::Soort::in, {30, 50}},
                                          {u"datum"_s,
                                           Zoekfilter::Soort::groterDan,
                                           {QCborValue(QDateTime::fromSecsSinceEpoch(0, Qt::UTC))}}});
        // A query names its collection apart from its parent: the last segment goes into from, the
        // rest into the parent path. For a top-level collection such as delingen the parent is the
        // documents root, without a trailing slash.
        QCOMPARE(Firestorecodering::ouder(databank, u"leerkrachten/u1/lessen"_s),
                 std::string("projects/p/databases/(default)/documents/leerkrachten/u1"));
        QCOMPARE(q.from(0).collection_id(), std::string("lessen"));
        QCOMPARE(q.where().composite_filter().filters_size(), 2);
        // Filters keep the order they were given in, so index 0 is the one on duur, whose two
        // values travel as one array.
        const auto& in = q.where().composite_filter().filters(0).field_filter();
        QCOMPARE(in.op(), google::firestore::v1::StructuredQuery::FieldFilter::IN);
        QCOMPARE(in.value().array_value().values_size(), 2);
        QCOMPARE(q.where().composite_filter().filters(1).field_filter().op(),
                 google::firestore::v1::StructuredQuery::FieldFilter::GREATER_THAN);
        QCOMPARE(Firestorecodering::ouder(databank, u"delingen"_s),
                 std::string("projects/p/databases/(default)/documents"));
    }
};

QTEST_GUILESS_MAIN(FirestorecoderingTest)
#include "FirestorecoderingTest.moc"
