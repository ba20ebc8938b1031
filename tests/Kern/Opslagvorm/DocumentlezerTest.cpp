#include "Kern/Opslagvorm/Documentlezer.h"
#include "Kern/Basis/Getallen.h"
#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Jaarplannen/Jaarplan.h"
#include "Kern/Lessen/Les.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

enum Uitkomst { afwezig, gelezen, onleesbaar };

// Reads the key "k" of {"k": waarde} as the given kind; the value read comes back as a CBOR value
// so that every kind fits one table.
QCborValue leesAls(const QString& soort, const QCborValue& waarde) {
    QCborMap map;
    if (!waarde.isUndefined())
        map.insert(u"k"_s, waarde);
    const Documentlezer lezer(map);
    const QString k = u"k"_s;
    auto uit = [](const auto& gelezen, auto omzetten) -> QCborValue {
        return gelezen ? omzetten(*gelezen) : QCborValue();
    };
    if (soort == u"tekst")
        return uit(lezer.tekst(k), [](const QString& w) { return QCborValue(w); });
    if (soort == u"geheel")
        return uit(lezer.geheel(k), [](qint64 w) { return QCborValue(w); });
    if (soort == u"getal")
        return uit(lezer.getal(k), [](double w) { return QCborValue(w); });
    if (soort == u"waarheid")
        return uit(lezer.waarheid(k), [](bool w) { return QCborValue(w); });
    if (soort == u"tijdstip")
        return uit(lezer.tijdstip(k), [](const QDateTime& w) { return Tijdwaarde::schrijf(w); });
    if (soort == u"schooljaar")
        return uit(lezer.schooljaar(k), [](Schooljaar w) { return w.naarWaarde(); });
    if (soort == u"teksten")
        return uit(lezer.teksten(k), [](const QStringList& w) { return QCborArray::fromStringList(w); });
    if (soort == u"tekstenkaart")
        return uit(lezer.tekstenkaart(k), [](const QMap<QString, QString>& w) {
            QCborMap m;
            for (auto it = w.constBegin(); it != w.constEnd(); ++it)
                m.insert(it.key(), it.value());
            return QCborValue(m);
        });
    if (soort == u"lijstenkaart")
        return uit(lezer.lijstenkaart(k), [](const QMap<QString, QStringList>& w) {
            QCborMap m;
            for (auto it = w.constBegin(); it != w.constEnd(); ++it)
                m.insert(it.key(), QCborArray::fromStringList(it.value()));
            return QCborValue(m);
        });
    qFatal("onbekende soort");
}

QCborMap bijlage(const QString& id) {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"naam"_s, u"Scan"_s);
    return map;
}

const QDateTime moment(QDate(2024, 3, 5), QTime(14, 30, 15, 250), QTimeZone::utc());

} // namespace

// The shared rules of reading stored records: three outcomes per key, plain lists against lists
// that drop what they cannot read, ids derived from a place, and the forms of a stored time.
class DocumentlezerTest : public QObject {
    Q_OBJECT

private slots:
    void drieUitkomstenPerSleutel_data() {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QCborValue>("waarde");
        QTest::addColumn<int>("uitkomst");
        QTest::addColumn<QCborValue>("verwacht");

        const QCborValue niets;
        const QCborValue null(QCborValue::Null);
        const QCborArray teksten{u"a"_s, u"b"_s};
        QCborMap kaart;
        kaart.insert(u"x"_s, u"een"_s);
        QCborMap lijstkaart;
        lijstkaart.insert(u"w"_s, teksten);

        QTest::newRow("tekst ontbreekt") << u"tekst"_s << niets << int(afwezig) << niets;
        QTest::newRow("tekst null") << u"tekst"_s << null << int(afwezig) << niets;
        QTest::newRow("lege tekst blijft leeg")
            << u"tekst"_s << QCborValue(u""_s) << int(gelezen) << QCborValue(u""_s);
        QTest::newRow("tekst met spaties blijft")
            << u"tekst"_s << QCborValue(u" a "_s) << int(gelezen) << QCborValue(u" a "_s);
        QTest::newRow("tekst als getal") << u"tekst"_s << QCborValue(3) << int(onleesbaar) << niets;
        QTest::newRow("tekst als lijst") << u"tekst"_s << QCborValue(teksten) << int(onleesbaar) << niets;
        QTest::newRow("geheel") << u"geheel"_s << QCborValue(42) << int(gelezen) << QCborValue(42);
        QTest::newRow("geheel als kommagetal") << u"geheel"_s << QCborValue(42.0) << int(onleesbaar) << niets;
        QTest::newRow("geheel als tekst") << u"geheel"_s << QCborValue(u"42"_s) << int(onleesbaar) << niets;
        QTest::newRow("getal uit geheel") << u"getal"_s << QCborValue(3) << int(gelezen) << QCborValue(3.0);
        QTest::newRow("getal") << u"getal"_s << QCborValue(2.5) << int(gelezen) << QCborValue(2.5);
        QTest::newRow("getal als waarheid") << u"getal"_s << QCborValue(true) << int(onleesbaar) << niets;
        QTest::newRow("waarheid onwaar")
            << u"waarheid"_s << QCborValue(false) << int(gelezen) << QCborValue(false);
        QTest::newRow("waarheid als tekst")
            << u"waarheid"_s << QCborValue(u"true"_s) << int(onleesbaar) << niets;
        QTest::newRow("waarheid als 1") << u"waarheid"_s << QCborValue(1) << int(onleesbaar) << niets;
        QTest::newRow("tijdstip") << u"tijdstip"_s << QCborValue(moment) << int(gelezen)
                                  << Tijdwaarde::schrijf(moment);
        QTest::newRow("tijdstip als tekst")
            << u"tijdstip"_s << QCborValue(u"2024-03-05T14:30:15Z"_s) << int(onleesbaar) << niets;
        QTest::newRow("schooljaar") << u"schooljaar"_s << QCborValue(2024) << int(gelezen)
                                    << QCborValue(2024);
        QTest::newRow("schooljaar als tekst")
            << u"schooljaar"_s << QCborValue(u"2024"_s) << int(onleesbaar) << niets;
        QTest::newRow("schooljaar als kaart")
            << u"schooljaar"_s << QCborValue(kaart) << int(onleesbaar) << niets;
        QTest::newRow("teksten") << u"teksten"_s << QCborValue(teksten) << int(gelezen)
                                 << QCborValue(teksten);
        QTest::newRow("teksten null") << u"teksten"_s << null << int(afwezig) << niets;
        QTest::newRow("teksten als losse tekst")
            << u"teksten"_s << QCborValue(u"a"_s) << int(onleesbaar) << niets;
        QTest::newRow("teksten met een null")
            << u"teksten"_s << QCborValue(QCborArray{u"a"_s, QCborValue(QCborValue::Null)}) << int(onleesbaar)
            << niets;
        QTest::newRow("tekstenkaart")
            << u"tekstenkaart"_s << QCborValue(kaart) << int(gelezen) << QCborValue(kaart);
        QTest::newRow("tekstenkaart met getal")
            << u"tekstenkaart"_s << QCborValue(QCborMap{{u"x"_s, 1}}) << int(onleesbaar) << niets;
        QTest::newRow("tekstenkaart met getal als sleutel")
            << u"tekstenkaart"_s << QCborValue(QCborMap{{1, u"x"_s}}) << int(onleesbaar) << niets;
        QTest::newRow("lijstenkaart")
            << u"lijstenkaart"_s << QCborValue(lijstkaart) << int(gelezen) << QCborValue(lijstkaart);
        QTest::newRow("lijstenkaart met tekst")
            << u"lijstenkaart"_s << QCborValue(kaart) << int(onleesbaar) << niets;
    }

    void drieUitkomstenPerSleutel() {
        QFETCH(QString, soort);
        QFETCH(QCborValue, waarde);
        QFETCH(int, uitkomst);
        QFETCH(QCborValue, verwacht);
        if (uitkomst == onleesbaar) {
            QVERIFY_THROWS_EXCEPTION(Leesfout, leesAls(soort, waarde));
            return;
        }
        QCOMPARE(leesAls(soort, waarde), verwacht);
    }

    void verplichteSleutel_data() {
        QTest::addColumn<QCborMap>("map");
        QTest::addColumn<bool>("leesbaar");
        QTest::newRow("aanwezig") << QCborMap{{u"id"_s, u"A"_s}} << true;
        QTest::newRow("lege tekst telt als aanwezig") << QCborMap{{u"id"_s, u""_s}} << true;
        QTest::newRow("ontbreekt") << QCborMap{{u"naam"_s, u"A"_s}} << false;
        QTest::newRow("null") << QCborMap{{u"id"_s, QCborValue(QCborValue::Null)}} << false;
        QTest::newRow("getal") << QCborMap{{u"id"_s, 7}} << false;
        QTest::newRow("andere hoofdletter") << QCborMap{{u"ID"_s, u"A"_s}} << false;
    }

    void verplichteSleutel() {
        QFETCH(QCborMap, map);
        QFETCH(bool, leesbaar);
        const Documentlezer lezer(map, u"docs/x"_s);
        if (leesbaar) {
            QCOMPARE(lezer.verplichteTekst(u"id"_s), map.value(u"id"_s).toString());
        } else {
            try {
                lezer.verplichteTekst(u"id"_s);
                QFAIL("gelezen zonder geldige id");
            } catch (const Leesfout& fout) {
                QCOMPARE(fout.plek(), u"docs/x/id"_s);
                QVERIFY(fout.melding().contains(u"\u2018docs/x/id\u2019"_s));
            }
        }
    }

    void alleenEenMapIsEenRecord_data() {
        QTest::addColumn<QCborValue>("waarde");
        QTest::newRow("null") << QCborValue(QCborValue::Null);
        QTest::newRow("niets") << QCborValue();
        QTest::newRow("tekst") << QCborValue(u"{}"_s);
        QTest::newRow("lijst") << QCborValue(QCborArray{QCborMap{{u"id"_s, u"A"_s}}});
        QTest::newRow("getal") << QCborValue(1);
    }

    void alleenEenMapIsEenRecord() {
        QFETCH(QCborValue, waarde);
        QVERIFY_THROWS_EXCEPTION(Leesfout, Documentlezer{waarde});
    }

    void onbekendeSleutelsTellenNiet() {
        QCborMap map = bijlage(u"B1"_s);
        map.insert(u"gemaaktOp"_s, QCborValue(moment));
        const Les::Bijlage zonder = Documentlezer::lees(QCborValue(map), &Les::Bijlage::lees);
        map.insert(u"vreemd"_s, QCborArray{1, 2});
        map.insert(u"Naam"_s, 5);
        QCOMPARE(Documentlezer::lees(QCborValue(map), &Les::Bijlage::lees), zonder);
    }

    // The order of the edge case: readable, null, a text, one without its id, readable.
    void elkLaatOnleesbareElementenVallen() {
        QCborArray lijst{bijlage(u"B1"_s), QCborValue(QCborValue::Null), u"tekst"_s,
                         QCborMap{{u"naam"_s, u"zonder id"_s}}, bijlage(u"B2"_s)};
        QCborMap fout = bijlage(u"B3"_s);
        fout.insert(u"duur"_s, u"lang"_s);
        lijst.append(fout);
        const Documentlezer lezer(QCborMap{{u"l"_s, lijst}});

        const auto elk = lezer.elk(u"l"_s, &Les::Bijlage::lees);
        QVERIFY(elk);
        QCOMPARE(elk->size(), 2);
        QCOMPARE(elk->at(0).id, u"B1"_s);
        QCOMPARE(elk->at(1).id, u"B2"_s);
        // A plain list of the same elements fails as a whole.
        QVERIFY_THROWS_EXCEPTION(Leesfout, lezer.lijst(u"l"_s, &Les::Bijlage::lees));
        // Only the key itself must be a list.
        const Documentlezer geenLijst(QCborMap{{u"l"_s, bijlage(u"B1"_s)}});
        QVERIFY_THROWS_EXCEPTION(Leesfout, geenLijst.elk(u"l"_s, &Les::Bijlage::lees));
        QVERIFY(!Documentlezer(QCborMap{{u"l"_s, QCborValue(QCborValue::Null)}})
                     .elk(u"l"_s, &Les::Bijlage::lees));
    }

    void afgeleideIdsHangenAanDePlek() {
        const QCborMap punt{{u"tekst"_s, u"Toonladders"_s}};
        QCborMap plan;
        plan.insert(u"punten"_s, QCborArray{punt, punt});
        const QString pad = u"leerkrachten/T/inschrijvingen/I1/jaarplan"_s;

        const Jaarplan eerste = Documentlezer::lees(QCborValue(plan), &Jaarplan::lees, pad);
        const Jaarplan tweede = Documentlezer::lees(QCborValue(plan), &Jaarplan::lees, pad);
        QCOMPARE(eerste, tweede);
        QVERIFY(eerste.punten[0].id != eerste.punten[1].id);
        static const QRegularExpression uuid(
            u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s);
        QVERIFY(uuid.match(eerste.punten[0].id).hasMatch());
        // The same plan in another document gets other ids.
        const Jaarplan elders = Documentlezer::lees(QCborValue(plan), &Jaarplan::lees,
                                                    u"leerkrachten/T/inschrijvingen/I2/jaarplan"_s);
        QVERIFY(elders.punten[0].id != eerste.punten[0].id);
    }

    void standaardwaardenKomenVanDeKlok() {
        const VasteKlok klok(moment);
        const Les::Bijlage b =
            Documentlezer::lees(QCborValue(bijlage(u"B"_s)), &Les::Bijlage::lees, {}, klok);
        QCOMPARE(b.gemaaktOp, moment);
        const Documentlezer lezer(QCborMap(), {}, klok);
        QCOMPARE(lezer.schooljaarVanNu(), Schooljaar{2023});
    }

    void tijdwaarden_data() {
        QTest::addColumn<QCborValue>("waarde");
        QTest::addColumn<QDateTime>("verwacht");
        const QDateTime geen;
        const QDateTime heel(QDate(2024, 3, 5), QTime(14, 30, 15), QTimeZone::utc());
        QTest::newRow("cbor-tijd") << QCborValue(moment) << moment;
        QTest::newRow("cbor-tijd in een andere zone")
            << QCborValue(moment.toTimeZone(QTimeZone(u"Europe/Brussels"_s.toUtf8()))) << moment;
        QTest::newRow("label 0") << QCborValue(QCborKnownTags::DateTimeString,
                                               u"2024-03-05T15:30:15.250+01:00"_s)
                                 << moment;
        QTest::newRow("label 1 geheel")
            << QCborValue(QCborKnownTags::UnixTime_t, heel.toSecsSinceEpoch()) << heel;
        QTest::newRow("label 1 kommagetal")
            << QCborValue(QCborKnownTags::UnixTime_t, moment.toMSecsSinceEpoch() / 1000.0) << moment;
        QTest::newRow("label 0 onzin") << QCborValue(QCborKnownTags::DateTimeString, u"gisteren"_s) << geen;
        QTest::newRow("label 0 met getal") << QCborValue(QCborKnownTags::DateTimeString, 5) << geen;
        QTest::newRow("label 1 oneindig")
            << QCborValue(QCborKnownTags::UnixTime_t, std::numeric_limits<double>::infinity()) << geen;
        QTest::newRow("label 1 nan") << QCborValue(QCborKnownTags::UnixTime_t, std::nan("")) << geen;
        QTest::newRow("label 1 te groot")
            << QCborValue(QCborKnownTags::UnixTime_t, std::numeric_limits<qint64>::max()) << geen;
        QTest::newRow("ander label") << QCborValue(QCborTag(1000), 5) << geen;
        QTest::newRow("tekst") << QCborValue(u"2024-03-05T14:30:15Z"_s) << geen;
        QTest::newRow("getal") << QCborValue(1709649015) << geen;
    }

    void tijdwaarden() {
        QFETCH(QCborValue, waarde);
        QFETCH(QDateTime, verwacht);
        const std::optional<QDateTime> gelezen = Tijdwaarde::lees(waarde);
        QCOMPARE(gelezen.has_value(), verwacht.isValid());
        if (gelezen) {
            QCOMPARE(*gelezen, verwacht);
            QCOMPARE(gelezen->timeSpec(), Qt::UTC);
        }
    }

    void tijdBlijftTijdNaHetCoderen() {
        const QCborValue geschreven =
            Tijdwaarde::schrijf(moment.toTimeZone(QTimeZone(u"Asia/Tokyo"_s.toUtf8())));
        const QCborValue terug = QCborValue::fromCbor(geschreven.toCbor());
        QVERIFY(terug.isDateTime());
        QCOMPARE(Tijdwaarde::lees(terug), moment);
    }

    void getallenNaarGeheel_data() {
        QTest::addColumn<double>("getal");
        QTest::addColumn<bool>("geheel");
        QTest::addColumn<qint64>("alsGeheel");
        QTest::addColumn<qint64>("afgerond");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        const double oneindig = std::numeric_limits<double>::infinity();
        QTest::newRow("geheel") << 3.0 << true << qint64(3) << qint64(3);
        QTest::newRow("half naar boven") << 2.5 << false << qint64(0) << qint64(3);
        QTest::newRow("negatief half van nul weg") << -2.5 << false << qint64(0) << qint64(-3);
        QTest::newRow("nan") << std::nan("") << false << qint64(0) << qint64(0);
        QTest::newRow("oneindig") << oneindig << false << qint64(0) << max;
        QTest::newRow("min oneindig") << -oneindig << false << qint64(0) << min;
        QTest::newRow("2^63") << 9223372036854775808.0 << false << qint64(0) << max;
        QTest::newRow("-2^63 past nog") << -9223372036854775808.0 << true << min << min;
        QTest::newRow("1e300") << 1e300 << false << qint64(0) << max;
    }

    void getallenNaarGeheel() {
        QFETCH(double, getal);
        QFETCH(bool, geheel);
        QFETCH(qint64, alsGeheel);
        QFETCH(qint64, afgerond);
        QCOMPARE(Getallen::alsGeheel(getal).has_value(), geheel);
        if (geheel)
            QCOMPARE(*Getallen::alsGeheel(getal), alsGeheel);
        QCOMPARE(Getallen::afgerond(getal), afgerond);
    }
};

QTEST_GUILESS_MAIN(DocumentlezerTest)
#include "DocumentlezerTest.moc"
