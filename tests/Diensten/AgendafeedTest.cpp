#include "Diensten/Agendafeed.h"

#include "Metatypen.h"
#include <QFile>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

const Schooljaar jaar{2025};

QByteArray fixture(const QString& naam) {
    QFile bestand(QStringLiteral(PALVARO_AGENDAS "/") + naam);
    if (!bestand.open(QIODevice::ReadOnly))
        qFatal("Ontbrekende testagenda");
    return bestand.readAll();
}

QDateTime utc(int j, int m, int d, int u, int min = 0) {
    return QDateTime(QDate(j, m, d), QTime(u, min), QTimeZone::utc());
}

QDateTime brussel(int j, int m, int d) {
    return QDateTime(QDate(j, m, d), QTime(0, 0), QTimeZone("Europe/Brussels"));
}

} // namespace

// The appointments a school's calendar gives for the school year 2025–2026.
class AgendafeedTest : public QObject {
    Q_OBJECT

private slots:
    void afspraak_data() {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("beginsleutel");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("plaats");
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<std::optional<QDateTime>>("einde");
        QTest::addColumn<bool>("heleDag");

        QTest::newRow("folded title, escaped comma, alarm ignored")
            << u"gewoon.ics"_s << u"pedagogische-studiedag@academie.be"_s << u"20251008T071500Z"_s
            << u"Pedagogische studiedag voor alle leerkrachten van de afdelingen muziek en woord"_s
            << u"Aula, hoofdgebouw"_s << utc(2025, 10, 8, 7, 15)
            << std::optional<QDateTime>(utc(2025, 10, 8, 15)) << false;
        QTest::newRow("floating time is Brussels, no DTEND no end")
            << u"gewoon.ics"_s << u"personeelsvergadering@academie.be"_s << u"20251120T180000Z"_s
            << u"Personeelsvergadering"_s << QString() << utc(2025, 11, 20, 18) << std::optional<QDateTime>()
            << false;
        QTest::newRow("whole-day range ends on its last day")
            << u"heledagen.ics"_s << u"herfstvakantie@academie.be"_s << u"20251027"_s << u"Herfstvakantie"_s
            << QString() << brussel(2025, 10, 27) << std::optional<QDateTime>(brussel(2025, 10, 31)) << true;
        QTest::newRow("one whole day has no end")
            << u"heledagen.ics"_s << u"wapenstilstand@academie.be"_s << u"20251111"_s << u"Wapenstilstand"_s
            << QString() << brussel(2025, 11, 11) << std::optional<QDateTime>() << true;
        QTest::newRow("whole day without DTEND")
            << u"heledagen.ics"_s << u"opendeurdag@academie.be"_s << u"20260425"_s << u"Opendeurdag"_s
            << QString() << brussel(2026, 4, 25) << std::optional<QDateTime>() << true;
        QTest::newRow("VTIMEZONE in summer time")
            << u"herhaling.ics"_s << u"orkestrepetitie@academie.be"_s << u"20251015T120000Z"_s
            << u"Orkestrepetitie"_s << u"Zaal 2"_s << utc(2025, 10, 15, 12)
            << std::optional<QDateTime>(utc(2025, 10, 15, 14)) << false;
        QTest::newRow("VTIMEZONE after the clocks went back")
            << u"herhaling.ics"_s << u"orkestrepetitie@academie.be"_s << u"20251029T130000Z"_s
            << u"Orkestrepetitie"_s << u"Zaal 2"_s << utc(2025, 10, 29, 13)
            << std::optional<QDateTime>(utc(2025, 10, 29, 15)) << false;
        QTest::newRow("moved occurrence keeps its original start as key")
            << u"herhaling.ics"_s << u"orkestrepetitie@academie.be"_s << u"20251105T130000Z"_s
            << u"Orkestrepetitie (verplaatst)"_s << u"Zaal 2"_s << utc(2025, 11, 6, 14)
            << std::optional<QDateTime>(utc(2025, 11, 6, 16)) << false;
        QTest::newRow("yearly whole day from an earlier year")
            << u"herhaling.ics"_s << u"academiefeest@academie.be"_s << u"20260314"_s << u"Academiefeest"_s
            << QString() << brussel(2026, 3, 14) << std::optional<QDateTime>() << true;
        QTest::newRow("DURATION gives the end")
            << u"herhaling.ics"_s << u"koorrepetitie@academie.be"_s << u"20251217T170000Z"_s
            << u"Koorrepetitie"_s << QString() << utc(2025, 12, 17, 17)
            << std::optional<QDateTime>(utc(2025, 12, 17, 18, 30)) << false;
    }
    void afspraak() {
        QFETCH(QString, bestand);
        QFETCH(QString, uid);
        QFETCH(QString, beginsleutel);

        const Agendafeed::Uitkomst uitkomst = Agendafeed::lees(fixture(bestand), jaar);
        QVERIFY(!uitkomst.fout);
        const auto gevonden =
            std::find_if(uitkomst.afspraken.cbegin(), uitkomst.afspraken.cend(),
                         [&](const auto& a) { return a.uid == uid && a.beginsleutel == beginsleutel; });
        QVERIFY(gevonden != uitkomst.afspraken.cend());
        QTEST(gevonden->titel, "titel");
        QTEST(gevonden->plaats, "plaats");
        QTEST(gevonden->begin, "begin");
        QTEST(gevonden->einde, "einde");
        QTEST(gevonden->heleDag, "heleDag");
    }

    // What the feed holds beyond the school year, cancelled, without a start, excluded or moved is
    // not there (twice).
    void welkeAfspraken_data() {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<QStringList>("sleutels");

        QTest::newRow("gewoon") << u"gewoon.ics"_s
                                << QStringList{u"pedagogische-studiedag@academie.be 20251008T071500Z"_s,
                                               u"personeelsvergadering@academie.be 20251120T180000Z"_s};
        QTest::newRow("herhaling") << u"herhaling.ics"_s
                                   << QStringList{u"orkestrepetitie@academie.be 20251015T120000Z"_s,
                                                  u"orkestrepetitie@academie.be 20251029T130000Z"_s,
                                                  u"orkestrepetitie@academie.be 20251105T130000Z"_s,
                                                  u"orkestrepetitie@academie.be 20251112T130000Z"_s,
                                                  u"koorrepetitie@academie.be 20251217T170000Z"_s,
                                                  u"koorrepetitie@academie.be 20251224T170000Z"_s,
                                                  u"academiefeest@academie.be 20260314"_s};
    }
    void welkeAfspraken() {
        QFETCH(QString, bestand);
        QFETCH(QStringList, sleutels);

        const Agendafeed::Uitkomst uitkomst = Agendafeed::lees(fixture(bestand), jaar);
        QVERIFY(!uitkomst.fout);
        QStringList gelezen;
        for (const Agendafeed::Afspraak& a : uitkomst.afspraken)
            gelezen << a.uid + u' ' + a.beginsleutel;
        QCOMPARE(gelezen, sleutels);
    }

    void kapotteFeed_data() {
        QTest::addColumn<QByteArray>("tekst");

        QTest::newRow("web page") << fixture(u"kapot.ics"_s);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut off") << fixture(u"gewoon.ics"_s).left(400);
        QTest::newRow("nul byte") << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n\0\r\nEND:VCALENDAR\r\n"_ba;
    }
    void kapotteFeed() {
        QFETCH(QByteArray, tekst);

        const Agendafeed::Uitkomst uitkomst = Agendafeed::lees(tekst, jaar);
        QCOMPARE(uitkomst.fout, std::optional<QString>(Agendafeed::geenAgenda));
        QVERIFY(uitkomst.afspraken.isEmpty());
    }

    // A calendar without events, or with a damaged line in one event, is still a calendar.
    void leesbareFeed_data() {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<int>("aantal");

        QTest::newRow("empty calendar") << "\xEF\xBB\xBF"
                                           "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n"_ba
                                        << 0;
        QTest::newRow("damaged start")
            << "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART:morgen\r\nSUMMARY:Kapot\r\nEND:"
               "VEVENT\r\n"
               "BEGIN:VEVENT\r\nUID:b\r\nDTSTART:20251001T100000Z\r\nSUMMARY:Heel\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"_ba
            << 1;
        QTest::newRow("zone rule every second")
            << "BEGIN:VCALENDAR\r\nBEGIN:VTIMEZONE\r\nTZID:Europe/Brussels\r\nBEGIN:STANDARD\r\n"
               "DTSTART:19700101T000000\r\nRRULE:FREQ=SECONDLY\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0100\r\n"
               "END:STANDARD\r\nEND:VTIMEZONE\r\nBEGIN:VEVENT\r\nUID:z\r\n"
               "DTSTART;TZID=Europe/Brussels:20251001T100000\r\nSUMMARY:Zone\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"_ba
            << 1;
        QTest::newRow("every minute stops at the cap")
            << "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:m\r\nDTSTART:20251001T100000Z\r\nRRULE:FREQ="
               "MINUTELY\r\n"
               "SUMMARY:Elke minuut\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"_ba
            << Agendafeed::maximumHerhalingen;
    }
    void leesbareFeed() {
        QFETCH(QByteArray, tekst);

        const Agendafeed::Uitkomst uitkomst = Agendafeed::lees(tekst, jaar);
        QVERIFY(!uitkomst.fout);
        QTEST(int(uitkomst.afspraken.size()), "aantal");
    }
};

QTEST_GUILESS_MAIN(AgendafeedTest)
#include "AgendafeedTest.moc"
