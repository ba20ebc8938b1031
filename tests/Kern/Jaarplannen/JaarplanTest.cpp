/*
 * Stores a year plan as a CBOR map and reads it back, checking what is written, what may be absent
 * and what makes reading fail. volledigPlan supplies a filled plan; naarDocument turns it into a
 * map and Documentlezer::lees rebuilds it through Jaarplan::lees. Missing and null fields fall
 * back to defaults, while a wrong type throws Leesfout.
 */
#include "Kern/Jaarplannen/Jaarplan.h"
#include "Kern/Basis/VasteKlok.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fixed and in UTC, so the times of the attachments don't depend on the machine's clock or zone.
const QDateTime moment(QDate(2024, 10, 2), QTime(9, 15), QTimeZone::utc());

// The first item fills its optional fields and the second leaves them empty, so both ways of
// writing an item are covered. The goals D2, D1, D2 are unsorted and hold a duplicate: a reader
// that sorted them or dropped doubles would fail the round trip. W2 has an empty goal list, which
// must come back as a key too.
Jaarplan volledigPlan() {
    Jaarplan plan;
    plan.notitie = u"  Focus op klank\n"_s;
    plan.punten = {
        Jaarplanpunt{u"P1"_s,
                     u"Étude op. 10"_s,
                     u"W1"_s,
                     u"bibliotheek"_s,
                     u"1ste trimester"_s,
                     {u"D2"_s, u"D1"_s, u"D2"_s},
                     u"samenspel"_s,
                     u"vrij"_s},
        Jaarplanpunt{
            u"P2"_s, u"Toonladders"_s, std::nullopt, std::nullopt, QString(), {}, QString(), QString()},
    };
    plan.bijlagen = {Les::Bijlage{u"B1"_s, u"scan"_s, u"application/pdf"_s, moment, std::nullopt},
                     Les::Bijlage{u"B2"_s, QString(), u"audio/mp4"_s, moment, 12.5}};
    plan.werkdoelen = {{u"W1"_s, {u"D1"_s}}, {u"W2"_s, {}}};
    plan.bijlagedoelen = {{u"B1"_s, {u"D3"_s, u"D1"_s}}};
    plan.sjablonen = {u"S1"_s};
    return plan;
}

} // namespace

// The year plan as stored inside its holder's document.
class JaarplanTest : public QObject {
    Q_OBJECT

private slots:
    void rondreis() {
        const Jaarplan plan = volledigPlan();
        const QCborMap document = plan.naarDocument();
        // QCborMap keeps its keys in insertion order, so this pins the order of writing as well as
        // the names.
        QCOMPARE(document.keys(), (QList<QCborValue>{u"notitie"_s, u"punten"_s, u"bijlagen"_s,
                                                     u"werkdoelen"_s, u"bijlagedoelen"_s, u"sjablonen"_s}));
        // Through the bytes, as a document database keeps it.
        const QCborValue opgeslagen = QCborValue::fromCbor(QCborValue(document).toCbor());
        QCOMPARE(Documentlezer::lees(opgeslagen, &Jaarplan::lees), plan);
    }

    // Only a std::nullopt loses its key: the second item has no werkId and bron, yet its empty
    // periode, werkvormen and vrijVeld are still written.
    void afwezigeVeldenWordenWeggelaten() {
        const QCborMap punt = volledigPlan().punten[1].naarDocument();
        QCOMPARE(punt.keys(), (QList<QCborValue>{u"id"_s, u"tekst"_s, u"periode"_s, u"doelen"_s,
                                                 u"werkvormen"_s, u"vrijVeld"_s}));
        QCOMPARE(volledigPlan().punten[0].naarDocument().keys(),
                 (QList<QCborValue>{u"id"_s, u"tekst"_s, u"werkId"_s, u"bron"_s, u"periode"_s, u"doelen"_s,
                                    u"werkvormen"_s, u"vrijVeld"_s}));
        const QCborArray bijlagen = volledigPlan().naarDocument().value(u"bijlagen"_s).toArray();
        QVERIFY(!bijlagen[0].toMap().contains(u"duur"_s));
        QCOMPARE(bijlagen[1].toMap().value(u"duur"_s), QCborValue(12.5));
        // A plan without links still writes an empty map here.
        QVERIFY(Jaarplan().naarDocument().value(u"werkdoelen"_s).isMap());
    }

    void bijnaLeegDocument() {
        QCOMPARE(Documentlezer::lees(QCborValue(QCborMap()), &Jaarplan::lees), Jaarplan());
        QCborMap metNulls;
        for (const QString& sleutel :
             {u"notitie"_s, u"punten"_s, u"bijlagen"_s, u"werkdoelen"_s, u"bijlagedoelen"_s, u"sjablonen"_s})
            metNulls.insert(sleutel, QCborValue(QCborValue::Null));
        // A null field reads the same as a missing one.
        QCOMPARE(Documentlezer::lees(QCborValue(metNulls), &Jaarplan::lees), Jaarplan());

        const Jaarplanpunt punt =
            Documentlezer::lees(QCborValue(QCborMap{{u"werkId"_s, QCborValue(QCborValue::Null)}}),
                                &Jaarplanpunt::lees, u"x/punten/0"_s);
        // Without an id in the map the reader makes one up, so the test can check its length but
        // not its value.
        QCOMPARE(punt.id.size(), 36);
        QCOMPARE(punt.werkId, std::nullopt);
        QCOMPARE(punt.tekst, QString());
        QVERIFY(punt.doelen.isEmpty());
    }

    void verkeerdTypeMaaktHetPlanOnleesbaar_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QCborValue>("waarde");
        QTest::newRow("notitie als getal") << u"notitie"_s << QCborValue(1);
        QTest::newRow("punten als tekst") << u"punten"_s << QCborValue(u"P1"_s);
        QTest::newRow("punt dat geen map is") << u"punten"_s << QCborValue(QCborArray{u"P1"_s});
        // Null stands for absent as a field, but not as an element of a list.
        QTest::newRow("punt met null") << u"punten"_s << QCborValue(QCborArray{QCborValue(QCborValue::Null)});
        QTest::newRow("punt met doel als getal")
            << u"punten"_s << QCborValue(QCborArray{QCborMap{{u"doelen"_s, QCborArray{1}}}});
        // Unlike an item, an attachment gets no made-up id.
        QTest::newRow("bijlage zonder id")
            << u"bijlagen"_s << QCborValue(QCborArray{QCborMap{{u"naam"_s, u"scan"_s}}});
        QTest::newRow("werkdoelen met tekst") << u"werkdoelen"_s << QCborValue(QCborMap{{u"W1"_s, u"D1"_s}});
        QTest::newRow("sjablonen als map") << u"sjablonen"_s << QCborValue(QCborMap());
    }

    void verkeerdTypeMaaktHetPlanOnleesbaar() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        QCborMap document = volledigPlan().naarDocument();
        // insert replaces the value under an existing key, so the rest of the document stays valid
        // and the exception comes from this one field.
        document.insert(sleutel, waarde);
        QVERIFY_THROWS_EXCEPTION(Leesfout, Documentlezer::lees(QCborValue(document), &Jaarplan::lees));
    }

    void bijlageKrijgtStandaardwaarden() {
        // An attachment without a time gets that of the clock passed to the reader; with a running
        // clock the expected value could not be written down.
        const VasteKlok klok(moment);
        const Jaarplan plan = Documentlezer::lees(
            QCborValue(QCborMap{{u"bijlagen"_s, QCborArray{QCborMap{{u"id"_s, u"B9"_s}}}}}), &Jaarplan::lees,
            {}, klok);
        QCOMPARE(plan.bijlagen,
                 (QList<Les::Bijlage>{{u"B9"_s, QString(), u"image/jpeg"_s, moment, std::nullopt}}));
    }
};

QTEST_GUILESS_MAIN(JaarplanTest)
#include "JaarplanTest.moc"
