/*
 * Gives iCalendar texts to Agendafeed::lees for one school year and compares the appointments, the
 * counts of what was left out and the card's sentence that come back. The texts are fixture files
 * or are built by agenda(), and zoalsGelezen turns an appointment into one line that a table can
 * hold. Each test is a _data table and a slot that Qt Test runs once per row. Reads that could
 * hang go through leesBinnen, which gives them a thread and a deadline; the largest feeds are read
 * under a memory limit. The folder made in initTestCase must exist before the TZID rows are built,
 * because their paths lead into it.
 */
#include "Diensten/Agendafeed.h"

#include "Geheugengrens.h"
#include "Metatypen.h"
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimeZone>

#include <atomic>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Lets a whole result be a column of a table, as kaarttekst_data uses it. The macro has to stand
// outside the anonymous namespace, at global scope.
Q_DECLARE_METATYPE(Agendafeed::Uitkomst)

namespace {

// The year that starts on 1 September 2025. Its first moment is midnight in Brussels, 2025-08-31
// 22:00 UTC, which is why many expected first starts below fall on 31 August. The last day is 31
// August 2026.
const Schooljaar jaar{2025};

// Reads one feed from the folder that the build passes in as a string literal. A missing file ends
// the whole run: an empty text in its place would let the "web page" row of kapotteFeed pass,
// since an empty feed is refused with the same message.
QByteArray fixture(const QString& naam) {
    QFile bestand(QStringLiteral(PALVARO_AGENDAS "/") + naam);
    if (!bestand.open(QIODevice::ReadOnly))
        qFatal("Ontbrekende testagenda");
    return bestand.readAll();
}

// QDateTime compares moments, not zones, so an expected value in UTC matches an appointment that
// holds the same moment in Brussels time.
QDateTime utc(int j, int m, int d, int u, int min = 0) {
    return QDateTime(QDate(j, m, d), QTime(u, min), QTimeZone::utc());
}

// The start of a day in Brussels, which is how a whole-day appointment carries its date. For 27
// October 2025 that is 26 October 23:00 UTC, for 25 April 2026 it is 24 April 22:00 UTC.
QDateTime brussel(int j, int m, int d) {
    return QDateTime(QDate(j, m, d), QTime(0, 0), QTimeZone("Europe/Brussels"));
}

// A calendar of the given events, each given as its lines between BEGIN and END.
QByteArray agenda(const QList<QByteArray>& events) {
    QByteArray tekst = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    // The tables write plain \n and the calendar format wants \r\n, so the line ends are changed
    // here. The copy is needed because replace works in place. An event must not end in \n itself,
    // as that would put an empty line before END:VEVENT.
    for (const QByteArray& event : events)
        tekst += "BEGIN:VEVENT\r\n" + QByteArray(event).replace("\n", "\r\n") + "\r\nEND:VEVENT\r\n";
    return tekst + "END:VCALENDAR\r\n";
}

// The same with a part before the events (a VTIMEZONE).
QByteArray agenda(const QByteArray& voor, const QList<QByteArray>& events) {
    QByteArray tekst = agenda(events);
    // The part goes in before the first event and gets its own \r\n, since the calendar around it
    // is already converted. The list needs at least one event: without one, indexOf gives -1 and
    // there is no place to insert.
    return tekst.insert(tekst.indexOf("BEGIN:VEVENT"), QByteArray(voor).replace("\n", "\r\n") + "\r\n");
}

// An appointment as the table writes it: the start it is known by, its days or its times in Brussels,
// its title.
QString zoalsGelezen(const Agendafeed::Afspraak& a) {
    // Gives for example "20251006T170000Z 2025-10-06 19:00-20:00 Les", or for whole days "20251027
    // 2025-10-27/2025-10-31 Herfstvakantie". The key comes first and stays the original start, so
    // for a moved occurrence it differs from the date after it. Without an end, the part from the
    // slash or dash on is left out.
    const QTimeZone brussel("Europe/Brussels");
    QString uit = a.beginsleutel + u' ';
    if (a.heleDag) {
        uit += a.begin.toTimeZone(brussel).date().toString(u"yyyy-MM-dd"_s);
        if (a.einde)
            uit += u'/' + a.einde->toTimeZone(brussel).date().toString(u"yyyy-MM-dd"_s);
    } else {
        // Seconds are not written: the three occurrences of a rule that repeats every second all
        // show 12:00 and differ in their keys only. Of the end only the clock time is shown, not
        // its day.
        uit += a.begin.toTimeZone(brussel).toString(u"yyyy-MM-dd HH:mm"_s);
        if (a.einde)
            uit += u'-' + a.einde->toTimeZone(brussel).toString(u"HH:mm"_s);
    }
    return uit + u' ' + a.titel;
}

// Brussels' rules of 2024 only, as some programs describe a zone.
const QByteArray zoneVan2024 = "BEGIN:VTIMEZONE\nTZID:@ZONE@\nBEGIN:DAYLIGHT\nDTSTART:20240331T020000\n"
                               "TZOFFSETFROM:+0100\nTZOFFSETTO:+0200\nEND:DAYLIGHT\nBEGIN:STANDARD\n"
                               "DTSTART:20241027T030000\nTZOFFSETFROM:+0200\nTZOFFSETTO:+0100\nEND:STANDARD\n"
                               "END:VTIMEZONE";

// Fills in the zone's name. The description has two changes of the clock, both in 2024, and no
// RRULE, so taken literally it stays at +0100 from 27 October 2024 on, in summer too.
QByteArray zone2024(const QByteArray& naam) {
    return QByteArray(zoneVan2024).replace("@ZONE@", naam);
}

// The zone office servers describe, with rules for every year.
const QByteArray romaans = "BEGIN:VTIMEZONE\nTZID:Romance Standard Time\nBEGIN:STANDARD\n"
                           "DTSTART:16010101T030000\nTZOFFSETFROM:+0200\nTZOFFSETTO:+0100\n"
                           "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\nEND:STANDARD\nBEGIN:DAYLIGHT\n"
                           "DTSTART:16010101T020000\nTZOFFSETFROM:+0100\nTZOFFSETTO:+0200\n"
                           "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\nEND:DAYLIGHT\nEND:VTIMEZONE";

// Single events on consecutive days, from 11 October 2025 for the first. The day is 10 + i, so at
// most 21 can be asked for: the 22nd would fall on 32 October.
QList<QByteArray> losse(int aantal) {
    QList<QByteArray> events;
    for (int i = 1; i <= aantal; ++i)
        events << "UID:los-" + QByteArray::number(i) + "\nDTSTART:202510" + QByteArray::number(10 + i) +
                      "T100000Z\nSUMMARY:Los";
    return events;
}

// A rule without an end, on Wednesdays from 1 October 2025. Up to 26 August 2026 that makes 48
// occurrences in the school year; the next, 2 September, falls outside it.
const QByteArray wekelijks = "UID:week\nDTSTART:20251001T170000Z\nRRULE:FREQ=WEEKLY\nSUMMARY:Week";

// A feed read on a thread of its own, given `tijd` to end. A reader that waits at a FIFO is let go
// afterwards (each opening for writing ends one wait), so a read that blocks fails the test instead of
// holding the suite.
std::optional<Agendafeed::Uitkomst> leesBinnen(const QByteArray& tekst, std::chrono::milliseconds tijd,
                                               const QString& fifo) {
    // Shared by the reader and the waiting test through a shared_ptr, so it outlives whichever of
    // the two stops first. That matters when the reader never ends and leesBinnen returns without
    // it.
    struct Lezing {
        Agendafeed::Uitkomst uitkomst;
        std::atomic<bool> klaar = false;
    };
    const auto lezing = std::make_shared<Lezing>();
    // Both captures are copies: the thread may still run after this function has returned, when a
    // reference to the text would no longer be valid.
    QThread* draad = QThread::create([lezing, tekst] {
        // The order counts: the result is written before the atomic flag is set, so whoever sees
        // the flag true may read the result without a lock.
        lezing->uitkomst = Agendafeed::lees(tekst, jaar);
        lezing->klaar = true;
    });
    draad->start();
    const QDeadlineTimer grens(tijd);
    while (!lezing->klaar && !grens.hasExpired())
        QThread::msleep(5);
    // Noted before the reader is let go, because the loop below can make the flag true as well. A
    // read that ended only with that help still counts as too late.
    const bool opTijd = lezing->klaar;
    // A second deadline, so that a reader held up by something other than the FIFO cannot keep
    // this loop going for good.
    const QDeadlineTimer loslaten(std::chrono::seconds(30));
    while (!lezing->klaar && !loslaten.hasExpired()) {
        // Opening a FIFO for writing with O_NONBLOCK fails at once when no one has it open for
        // reading, so this cannot hang itself. When it succeeds, a reader was there; closing the
        // end without writing gives that reader an end of file.
        if (const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK); fd >= 0)
            ::close(fd);
        QThread::msleep(5);
    }
    // The flag is set just before the thread ends, so the wait is short, and it has to come before
    // the delete: destroying a QThread that still runs ends the program. A reader that never
    // finished is left alone, with its share of the state.
    if (lezing->klaar) {
        draad->wait();
        delete draad;
    }
    if (!opTijd)
        return std::nullopt;
    return lezing->uitkomst;
}

} // namespace

// The appointments a school's calendar gives for the school year 2025–2026.
class AgendafeedTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_map;

private slots:
    // Beside the feeds a folder where a TZID could lead: a copy of a zone file and a FIFO.
    void initTestCase() {
        QVERIFY(m_map.isValid());
        // If a TZID reached this copy, 10:00 would be read as Tokyo time and give 01:00 UTC. The
        // rows that name it expect 08:00 UTC, the Brussels reading. The copy needs the tz database
        // installed at this path.
        QVERIFY(QFile::copy(u"/usr/share/zoneinfo/Asia/Tokyo"_s, m_map.filePath(u"Tokio"_s)));
        // Opening a FIFO for reading blocks until someone opens it for writing, so a reader that
        // followed a TZID to it would show itself by not returning.
        QCOMPARE(::mkfifo(QFile::encodeName(m_map.filePath(u"fifo"_s)).constData(), 0600), 0);
    }

    // The rows pick an appointment by its UID and key. The key is the original start, in UTC for a
    // time and as a bare date for a whole day; the begin column is where the appointment really
    // takes place. An empty optional means that it has no end.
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
        // A time without a zone: 18:00 UTC is 19:00 on the Brussels clock in November. With no
        // DTEND the end stays empty instead of becoming equal to the start.
        QTest::newRow("floating time is Brussels, no DTEND no end")
            << u"gewoon.ics"_s << u"personeelsvergadering@academie.be"_s << u"20251120T180000Z"_s
            << u"Personeelsvergadering"_s << QString() << utc(2025, 11, 20, 18) << std::optional<QDateTime>()
            << false;
        // In iCalendar the DTEND of a whole-day event is the first day after it, while the
        // appointment holds the last day itself: 31 October for a holiday that is over on 1
        // November.
        QTest::newRow("whole-day range ends on its last day")
            << u"heledagen.ics"_s << u"herfstvakantie@academie.be"_s << u"20251027"_s << u"Herfstvakantie"_s
            << QString() << brussel(2025, 10, 27) << std::optional<QDateTime>(brussel(2025, 10, 31)) << true;
        // By the same reckoning the end of a single day would be the day itself, so none is given.
        QTest::newRow("one whole day has no end")
            << u"heledagen.ics"_s << u"wapenstilstand@academie.be"_s << u"20251111"_s << u"Wapenstilstand"_s
            << QString() << brussel(2025, 11, 11) << std::optional<QDateTime>() << true;
        QTest::newRow("whole day without DTEND")
            << u"heledagen.ics"_s << u"opendeurdag@academie.be"_s << u"20260425"_s << u"Opendeurdag"_s
            << QString() << brussel(2026, 4, 25) << std::optional<QDateTime>() << true;
        // This row and the next are the same rehearsal at 14:00 in Brussels: 12:00 UTC on 15
        // October, 13:00 UTC on 29 October, since the clocks went back on 26 October.
        QTest::newRow("VTIMEZONE in summer time")
            << u"herhaling.ics"_s << u"orkestrepetitie@academie.be"_s << u"20251015T120000Z"_s
            << u"Orkestrepetitie"_s << u"Zaal 2"_s << utc(2025, 10, 15, 12)
            << std::optional<QDateTime>(utc(2025, 10, 15, 14)) << false;
        QTest::newRow("VTIMEZONE after the clocks went back")
            << u"herhaling.ics"_s << u"orkestrepetitie@academie.be"_s << u"20251029T130000Z"_s
            << u"Orkestrepetitie"_s << u"Zaal 2"_s << utc(2025, 10, 29, 13)
            << std::optional<QDateTime>(utc(2025, 10, 29, 15)) << false;
        // The key says 5 November 13:00 UTC, where the series had put it, and the begin says 6
        // November 14:00 UTC. Whoever stores appointments by key still finds the same one after
        // the move.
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
        // The occurrences of a series share one UID, so the UID alone would find the first of
        // them; the key makes the choice exact.
        const auto gevonden =
            std::find_if(uitkomst.afspraken.cbegin(), uitkomst.afspraken.cend(),
                         [&](const auto& a) { return a.uid == uid && a.beginsleutel == beginsleutel; });
        // Must come before the reads below: QVERIFY leaves the function when it fails, so the end
        // iterator is never dereferenced.
        QVERIFY(gevonden != uitkomst.afspraken.cend());
        // QTEST compares with the column of that name in the current row, so these columns need no
        // QFETCH.
        QTEST(gevonden->titel, "titel");
        QTEST(gevonden->plaats, "plaats");
        QTEST(gevonden->begin, "begin");
        QTEST(gevonden->einde, "einde");
        QTEST(gevonden->heleDag, "heleDag");
    }

    // Only an event with a UID that gives one date of its own is known by its UID alone, also when the
    // feed moves it as an occurrence: every date of a series, however it is given, needs its start to
    // tell it from the others.
    void eenmalig_data() {
        QTest::addColumn<QList<QByteArray>>("events");
        QTest::addColumn<QList<bool>>("eenmalig"); // of each appointment, by start
        QTest::addColumn<qint64>("onleesbaar");

        const QByteArray los = "UID:los\nDTSTART:20251001T100000Z\nSUMMARY:Los";
        QTest::newRow("one event") << QList<QByteArray>{los} << QList<bool>{true} << qint64(0);
        // Two copies of one event, not two dates. An absent SEQUENCE counts as 0, so the copy with
        // 1 replaces the other and one appointment is left.
        QTest::newRow("whole day, moved to a higher SEQUENCE")
            << QList<QByteArray>{"UID:los\nDTSTART;VALUE=DATE:20251001\nSUMMARY:Los",
                                 "UID:los\nSEQUENCE:1\nDTSTART;VALUE=DATE:20251003\nSUMMARY:Los"}
            << QList<bool>{true} << qint64(0);
        // The RECURRENCE-ID equals the event's only start, so the second part moves that date and
        // adds none.
        QTest::newRow("moved as an occurrence")
            << QList<QByteArray>{los, "UID:los\nRECURRENCE-ID:20251001T100000Z\nDTSTART:20251002T100000Z\n"
                                      "SUMMARY:Los"}
            << QList<bool>{true} << qint64(0);
        // Here the RECURRENCE-ID names 8 October, which is not the event's start. It becomes a
        // second appointment: the first keeps its UID alone, the added one on 9 October needs its
        // start.
        QTest::newRow("an occurrence beside it")
            << QList<QByteArray>{los, "UID:los\nRECURRENCE-ID:20251008T100000Z\nDTSTART:20251009T100000Z\n"
                                      "SUMMARY:Los"}
            << QList<bool>{true, false} << qint64(0);
        QTest::newRow("a rule") << QList<QByteArray>{los + "\nRRULE:FREQ=WEEKLY;COUNT=2"}
                                << QList<bool>{false, false} << qint64(0);
        QTest::newRow("extra dates") << QList<QByteArray>{los + "\nRDATE:20251008T100000Z"}
                                     << QList<bool>{false, false} << qint64(0);
        // ZZ is no weekday. The event keeps its first date and the rule is counted as unreadable,
        // but the flag stays false: the event is a series, even though one date is all that is
        // known of it.
        QTest::newRow("a rule that cannot be read")
            << QList<QByteArray>{los + "\nRRULE:FREQ=WEEKLY;BYDAY=ZZ"} << QList<bool>{false} << qint64(1);
        QTest::newRow("an occurrence of a series")
            << QList<QByteArray>{los + "\nRRULE:FREQ=WEEKLY;COUNT=2",
                                 "UID:los\nRECURRENCE-ID:20251001T100000Z\nDTSTART:20251002T100000Z\n"
                                 "SUMMARY:Los"}
            << QList<bool>{false, false} << qint64(0);
        QTest::newRow("without a UID")
            << QList<QByteArray>{"DTSTART:20251001T100000Z\nSUMMARY:Los"} << QList<bool>{false} << qint64(0);
    }
    void eenmalig() {
        QFETCH(QList<QByteArray>, events);

        const Agendafeed::Uitkomst uitkomst = Agendafeed::lees(agenda(events), jaar);
        QVERIFY(!uitkomst.fout);
        QTEST(uitkomst.onleesbareRegels, "onleesbaar");
        // Collected in the order of the result and compared as a whole, so an appointment too many
        // or too few fails the row as much as a wrong flag.
        QList<bool> eenmalig;
        for (const Agendafeed::Afspraak& a : uitkomst.afspraken)
            eenmalig << a.eenmalig;
        QTEST(eenmalig, "eenmalig");
    }

    // What the feed holds beyond the school year, cancelled, without a start, excluded or moved is
    // not there (twice).
    void welkeAfspraken_data() {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<QStringList>("sleutels");

        QTest::newRow("gewoon") << u"gewoon.ics"_s
                                << QStringList{u"pedagogische-studiedag@academie.be 20251008T071500Z"_s,
                                               u"personeelsvergadering@academie.be 20251120T180000Z"_s};
        // The keys of the weekly rehearsal go from 15 to 29 October: the 22nd must not be there.
        // The one of 5 November appears once, under its original start, though it was moved to the
        // 6th.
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
        // A list and not a set: it also checks that the appointments come sorted by start and that
        // none comes twice.
        QStringList gelezen;
        for (const Agendafeed::Afspraak& a : uitkomst.afspraken)
            gelezen << a.uid + u' ' + a.beginsleutel;
        QCOMPARE(gelezen, sleutels);
    }

    void kapotteFeed_data() {
        QTest::addColumn<QByteArray>("tekst");

        QTest::newRow("web page") << fixture(u"kapot.ics"_s);
        QTest::newRow("empty") << QByteArray();
        // Both this row and the next two kinds of cut matter because a feed can stop at any byte.
        // Here the text ends after 400 bytes, whatever line that falls in.
        QTest::newRow("cut off") << fixture(u"gewoon.ics"_s).left(400);
        const QByteArray heel = agenda({"UID:los\nDTSTART:20251001T100000Z\nSUMMARY:Los"});
        // Cuts right before the closing line, so the event itself is whole and only the end of the
        // calendar is missing. That is enough to refuse the feed.
        QTest::newRow("cut off before END:VCALENDAR") << heel.left(heel.lastIndexOf("END:VCALENDAR"));
        // One complete calendar does not make up for a second that was begun and not ended: the
        // whole text is refused, the first event included.
        QTest::newRow("cut off in an event after a whole calendar")
            << heel + "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:b\r\nDTSTART:20251002T100000Z\r\n";
        QTest::newRow("an event begun after END:VCALENDAR")
            << heel + "BEGIN:VEVENT\r\nUID:b\r\nDTSTART:20251002T100000Z\r\n";
        // The _ba literal keeps the length of the text, the nul byte included. A plain char
        // pointer would stop there and turn this row into just another feed cut short.
        QTest::newRow("nul byte") << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n\0\r\nEND:VCALENDAR\r\n"_ba;
    }
    void kapotteFeed() {
        QFETCH(QByteArray, tekst);

        const Agendafeed::Uitkomst uitkomst = Agendafeed::lees(tekst, jaar);
        // A refused feed gives this one message and no appointments, also when part of the text
        // could have been read, so half a calendar is never taken for the whole.
        QCOMPARE(uitkomst.fout, std::optional<QString>(Agendafeed::geenAgenda));
        QVERIFY(uitkomst.afspraken.isEmpty());
    }

    // A calendar without events, or with a damaged line in one event, is still a calendar.
    void leesbareFeed_data() {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<int>("aantal");

        // The text begins with the UTF-8 byte order mark, which must not hide BEGIN:VCALENDAR. The
        // literal is split after it on purpose: B and E are hexadecimal digits, so \xBF directly
        // followed by BEGIN would be read as one longer escape.
        QTest::newRow("empty calendar") << "\xEF\xBB\xBF"
                                           "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n"_ba
                                        << 0;
        // The event whose DTSTART is no date is left out by itself; the one after it still counts,
        // hence 1.
        QTest::newRow("damaged start")
            << "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART:morgen\r\nSUMMARY:Kapot\r\nEND:"
               "VEVENT\r\n"
               "BEGIN:VEVENT\r\nUID:b\r\nDTSTART:20251001T100000Z\r\nSUMMARY:Heel\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"_ba
            << 1;
        // From 1970 to October 2025 this zone rule has about 1.76 billion seconds, so a reader
        // that worked out each change of the clock would not finish in any useful time. The event
        // in the zone must still come through.
        QTest::newRow("zone rule every second")
            << "BEGIN:VCALENDAR\r\nBEGIN:VTIMEZONE\r\nTZID:Europe/Brussels\r\nBEGIN:STANDARD\r\n"
               "DTSTART:19700101T000000\r\nRRULE:FREQ=SECONDLY\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0100\r\n"
               "END:STANDARD\r\nEND:VTIMEZONE\r\nBEGIN:VEVENT\r\nUID:z\r\n"
               "DTSTART;TZID=Europe/Brussels:20251001T100000\r\nSUMMARY:Zone\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"_ba
            << 1;
        // From October to the end of the school year there are far more minutes than one rule may
        // give, so the number of appointments is exactly the cap.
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

    // A rule is walked from the school year on, not from its start: one that began long ago or repeats
    // every minute gives the occurrences of this year, with the rhythm it has from its start.
    void vanafHetSchooljaar_data() {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QDateTime>("eerste");
        QTest::addColumn<QDateTime>("laatste");
        QTest::addColumn<bool>("onvolledig");

        // Shows how the cap works out: from 31 August 22:00 to 12 October 13:00 UTC is 999 hours,
        // so 1000 occurrences with both ends counted. The rule goes on after that, which is why
        // the result is marked incomplete.
        QTest::newRow("every hour since 2010")
            << fixture(u"elkuur2010.ics"_s) << Agendafeed::maximumHerhalingen << utc(2025, 8, 31, 22)
            << utc(2025, 10, 12, 13) << true;
        // Per rule the same sum in minutes: 22:00 to 14:39 the next day is 999 minutes. The number
        // of appointments is now held by the limit for the whole feed, not by the one for a single
        // rule.
        QTest::newRow("100 rules every minute since 1900")
            << fixture(u"elkeminuut1900.ics"_s) << int(Agendafeed::maximumAfspraken) << utc(2025, 8, 31, 22)
            << utc(2025, 9, 1, 14, 39) << true;
        // Counted from 31 July 22:00 UTC, the year begins 744 hours later. That is no multiple of
        // 5; 745 is, so the first start is 23:00 UTC. The last lies 999 x 5 = 4995 hours on, at 28
        // March 02:00.
        QTest::newRow("every 5 hours keeps its rhythm over a month")
            << agenda({"UID:a\nDTSTART;TZID=Europe/Brussels:20250801T000000\nRRULE:FREQ=HOURLY;INTERVAL=5"})
            << Agendafeed::maximumHerhalingen << utc(2025, 8, 31, 23) << utc(2026, 3, 28, 2) << true;
        // The start is 28 February 23:00 UTC, and 4415 hours later, 883 steps of 5, the year
        // begins exactly. Counting by the Brussels clock would give 4416 hours, because of the
        // hour skipped in March, and so another first start.
        QTest::newRow("every 5 hours since before the clocks changed")
            << agenda({"UID:a\nDTSTART;TZID=Europe/Brussels:20250301T000000\nRRULE:FREQ=HOURLY;INTERVAL=5"})
            << Agendafeed::maximumHerhalingen << utc(2025, 8, 31, 22) << utc(2026, 3, 28, 1) << true;
        // Minutes that pass: the clocks changed 31 times since.
        QTest::newRow("every 7 minutes since 2010")
            << agenda({"UID:a\nDTSTART;TZID=Europe/Brussels:20100104T000000\nRRULE:FREQ=MINUTELY;INTERVAL=7"})
            << Agendafeed::maximumHerhalingen << utc(2025, 8, 31, 22, 4) << utc(2025, 9, 5, 18, 37) << true;
        // From 1 August to the start of the year is 44520 minutes. The first multiple of 11 after
        // that is 44528, which gives 22:08; 999 steps further is 10989 minutes, 8 September 13:17.
        QTest::newRow("every 11 minutes")
            << agenda({"UID:a\nDTSTART:20250801T000000Z\nRRULE:FREQ=MINUTELY;INTERVAL=11"})
            << Agendafeed::maximumHerhalingen << utc(2025, 8, 31, 22, 8) << utc(2025, 9, 8, 13, 17) << true;
        // The week of 1 September is 817 weeks after the first one, an odd number, so it is
        // skipped and the series resumes on Tuesday the 9th. 26 weeks of two days make 52.
        QTest::newRow("every other week on two days since 2010")
            << agenda({"UID:a\nDTSTART;TZID=Europe/Brussels:20100107T180000\nRRULE:FREQ=WEEKLY;INTERVAL=2;"
                       "BYDAY=TU,TH"})
            << 52 << utc(2025, 9, 9, 16) << utc(2026, 8, 27, 16) << false;
        // One a month, so twelve; 19:00 in Brussels is 17:00 UTC for both ends, as September and
        // August are summer time.
        QTest::newRow("last Friday of the month since 2010")
            << agenda({"UID:a\nDTSTART;TZID=Europe/Brussels:20100129T190000\nRRULE:FREQ=MONTHLY;BYDAY=-1FR"})
            << 12 << utc(2025, 9, 26, 17) << utc(2026, 8, 28, 17) << false;
        // COUNT runs from the first date in 2015, not from the school year. The 4000th day is 13
        // December 2025, and from 1 September up to then there are 30 + 31 + 30 + 13 = 104 days.
        // The rule ended by itself, so nothing is incomplete.
        QTest::newRow("counted from 2015, ending in December")
            << agenda({"UID:a\nDTSTART:20150101T100000Z\nRRULE:FREQ=DAILY;COUNT=4000"}) << 104
            << utc(2025, 9, 1, 10) << utc(2025, 12, 13, 10) << false;
        // An appointment belongs to the year when any part of it does. The one of 29 August lasts
        // until 1 September 10:00 and counts, the one of 28 August ends before the year begins.
        // That makes 3 in August and 365 after it.
        QTest::newRow("three days long, begun before the year")
            << agenda({"UID:a\nDTSTART:20100101T100000Z\nDURATION:P3D\nRRULE:FREQ=DAILY"}) << 368
            << utc(2025, 8, 29, 10) << utc(2026, 8, 31, 10) << false;
    }
    void vanafHetSchooljaar() {
        QFETCH(QByteArray, tekst);
        QFETCH(int, aantal);

        const Agendafeed::Uitkomst uitkomst = Agendafeed::lees(tekst, jaar);
        QVERIFY(!uitkomst.fout);
        // The number is checked first: first() and last() need a list that is not empty, and a
        // failing QCOMPARE leaves the function.
        QCOMPARE(uitkomst.afspraken.size(), aantal);
        QTEST(uitkomst.afspraken.first().begin, "eerste");
        QTEST(uitkomst.afspraken.last().begin, "laatste");
        QTEST(uitkomst.onvolledig, "onvolledig");
    }

    // Feeds as calendar programs write them, each with the occurrences RFC 5545 gives them in the
    // school year (worked out by hand), times in Brussels.
    void zoalsAndereAgendas_data() {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<QStringList>("afspraken");
        QTest::addColumn<QString>("melding");

        // Mondays give 1 and 8 September, Thursdays the 4th and 11th; both rules stop at the 12th.
        // The RDATE has no length of its own and takes the event's hour, 10:00 to 11:00.
        QTest::newRow("every RRULE of an event, beside its RDATE")
            << agenda({"UID:twee\nDTSTART;TZID=Europe/Brussels:20250901T190000\n"
                       "DTEND;TZID=Europe/Brussels:20250901T200000\n"
                       "RRULE:FREQ=WEEKLY;BYDAY=MO;UNTIL=20250912T000000Z\n"
                       "RRULE:FREQ=WEEKLY;BYDAY=TH;UNTIL=20250912T000000Z\n"
                       "RDATE;TZID=Europe/Brussels:20250920T100000\nSUMMARY:Twee regels"})
            << QStringList{u"20250901T170000Z 2025-09-01 19:00-20:00 Twee regels"_s,
                           u"20250904T170000Z 2025-09-04 19:00-20:00 Twee regels"_s,
                           u"20250908T170000Z 2025-09-08 19:00-20:00 Twee regels"_s,
                           u"20250911T170000Z 2025-09-11 19:00-20:00 Twee regels"_s,
                           u"20250920T080000Z 2025-09-20 10:00-11:00 Twee regels"_s}
            << QString();
        // The series has days while its exceptions are written as midnight in a zone. They must be
        // matched by day: the 15th goes out and the 22nd moves to the 24th, still under the key of
        // the 22nd.
        const QList<QByteArray> dagreeks = {
            "UID:dagen\nDTSTART;VALUE=DATE:20250908\nRRULE:FREQ=WEEKLY;COUNT=4\n"
            "EXDATE;TZID=Romance Standard Time:20250915T000000\nSUMMARY:Atelier",
            "UID:dagen\nRECURRENCE-ID;TZID=Romance Standard Time:20250922T000000\n"
            "DTSTART;VALUE=DATE:20250924\nSUMMARY:Atelier (verplaatst)"};
        const QStringList atelier{u"20250908 2025-09-08 Atelier"_s,
                                  u"20250922 2025-09-24 Atelier (verplaatst)"_s,
                                  u"20250929 2025-09-29 Atelier"_s};
        QTest::newRow("whole days, exceptions as a time in a zone without VTIMEZONE")
            << agenda(dagreeks) << atelier << QString();
        QTest::newRow("whole days, exceptions as a time in the zone's VTIMEZONE")
            << agenda(romaans, dagreeks) << atelier << QString();
        // 14 September 22:00 UTC is midnight of the 15th in Brussels, so the 15th goes out. Taking
        // the date as written in UTC would give the 14th, which is not in the series, and remove
        // nothing.
        QTest::newRow("whole days, an exception in UTC")
            << agenda({"UID:dagen\nDTSTART;VALUE=DATE:20250908\nRRULE:FREQ=WEEKLY;COUNT=3\n"
                       "EXDATE:20250914T220000Z\nSUMMARY:Atelier"})
            << QStringList{u"20250908 2025-09-08 Atelier"_s, u"20250922 2025-09-22 Atelier"_s} << QString();

        const QByteArray slotconcert = "UID:slot\nDTSTART;TZID=@ZONE@:20260605T190000\n"
                                       "DTEND;TZID=@ZONE@:20260605T210000\nSUMMARY:Slotconcert";
        const QByteArray vergadering = "UID:verg\nDTSTART;TZID=@ZONE@:20251120T190000\nSUMMARY:Vergadering";
        // By the feed's description the concert of 5 June 2026 at 19:00 would be 18:00 UTC, as it
        // knows no summer after 2024. The row expects 17:00 UTC: for a name the tz database has,
        // the real rules of the zone hold.
        for (const QByteArray& zone : {"Europe/Brussels"_ba, "Europe/Berlin"_ba})
            QTest::addRow("a VTIMEZONE of 2024 only, %s", zone.constData())
                << agenda(zone2024(zone), {QByteArray(vergadering).replace("@ZONE@", zone),
                                           QByteArray(slotconcert).replace("@ZONE@", zone)})
                << QStringList{u"20251120T180000Z 2025-11-20 19:00 Vergadering"_s,
                               u"20260605T170000Z 2026-06-05 19:00-21:00 Slotconcert"_s}
                << QString();
        // GMT Standard Time is the Windows name for London, summer time included: 19:00 there on
        // 20 October is 18:00 UTC and 20:00 in Brussels.
        QTest::newRow("a Windows zone name without VTIMEZONE")
            << agenda({"UID:londen\nDTSTART;TZID=GMT Standard Time:20251020T190000\nSUMMARY:Londen",
                       "UID:berlijn\nDTSTART;TZID=W. Europe Standard Time:20251120T190000\nSUMMARY:Berlijn"})
            << QStringList{u"20251020T180000Z 2025-10-20 20:00 Londen"_s,
                           u"20251120T180000Z 2025-11-20 19:00 Berlijn"_s}
            << QString();

        // The newest copy comes first in the feed, so the last one read must not simply win. Its
        // EXDATE removes 20 October. The move of the 13th has a lower SEQUENCE, but the newest
        // series still has that date, so it holds.
        QTest::newRow("copies of one event: the highest SEQUENCE, with the moves it still has")
            << agenda({"UID:kopie\nSEQUENCE:2\nDTSTAMP:20250901T080000Z\n"
                       "DTSTART;TZID=Europe/Brussels:20251006T190000\nRRULE:FREQ=WEEKLY;COUNT=3\n"
                       "EXDATE;TZID=Europe/Brussels:20251020T190000\nSUMMARY:Nieuw",
                       "UID:kopie\nSEQUENCE:0\nDTSTAMP:20250801T080000Z\n"
                       "DTSTART;TZID=Europe/Brussels:20251006T190000\nRRULE:FREQ=WEEKLY;COUNT=3\nSUMMARY:Oud",
                       "UID:kopie\nSEQUENCE:0\nDTSTAMP:20250801T080000Z\n"
                       "RECURRENCE-ID;TZID=Europe/Brussels:20251013T190000\n"
                       "DTSTART;TZID=Europe/Brussels:20251014T190000\nSUMMARY:Oud verplaatst"})
            << QStringList{u"20251006T170000Z 2025-10-06 19:00 Nieuw"_s,
                           u"20251013T170000Z 2025-10-14 19:00 Oud verplaatst"_s}
            << QString();
        // An occurrence moved for an older version of the series holds while the newest still has it.
        const QByteArray reeks = "UID:les\nSEQUENCE:@SEQ@\nDTSTART;TZID=Europe/Brussels:20251006T190000\n"
                                 "RRULE:FREQ=WEEKLY;@EINDE@\nSUMMARY:Les";
        // Builds a version of the series with its SEQUENCE and the end of its rule. The second
        // text may run on into lines of its own, as a row below does with an EXDATE after the
        // COUNT.
        const auto versie = [&](int volgnummer, const QByteArray& einde) {
            return QByteArray(reeks)
                .replace("@SEQ@", QByteArray::number(volgnummer))
                .replace("@EINDE@", einde);
        };
        const QByteArray verplaatst =
            "UID:les\nSEQUENCE:2\nRECURRENCE-ID;TZID=Europe/Brussels:20251013T190000\n"
            "DTSTART;TZID=Europe/Brussels:20251014T190000\nSUMMARY:Les (verplaatst)";
        // The move carries SEQUENCE 2 and the series is present as 1 and 3. Version 3 wins and
        // still has 13 October, so the move stays beside the unmoved 6th and 20th.
        QTest::newRow("a moved occurrence older than the series it is still in")
            << agenda({versie(1, "COUNT=3"), verplaatst, versie(3, "COUNT=3")})
            << QStringList{u"20251006T170000Z 2025-10-06 19:00 Les"_s,
                           u"20251013T170000Z 2025-10-14 19:00 Les (verplaatst)"_s,
                           u"20251020T170000Z 2025-10-20 19:00 Les"_s}
            << QString();
        // Version 3 leaves out 13 October itself. The older move must not bring that date back, so
        // only the 6th and the 20th remain.
        QTest::newRow("a moved occurrence older than the series that excludes it")
            << agenda({verplaatst, versie(3, "COUNT=3\nEXDATE;TZID=Europe/Brussels:20251013T190000")})
            << QStringList{u"20251006T170000Z 2025-10-06 19:00 Les"_s,
                           u"20251020T170000Z 2025-10-20 19:00 Les"_s}
            << QString();
        // 6 October 19:00 in Brussels is 17:00 UTC, just within the UNTIL of 7 October. The 13th
        // is no longer in the series, and its move goes with it.
        QTest::newRow("a moved occurrence older than the series that ends before it, by UNTIL")
            << agenda({verplaatst, versie(3, "UNTIL=20251007T000000Z")})
            << QStringList{u"20251006T170000Z 2025-10-06 19:00 Les"_s} << QString();
        QTest::newRow("a moved occurrence older than the series that ends before it, by COUNT")
            << agenda({verplaatst, versie(3, "COUNT=1")})
            << QStringList{u"20251006T170000Z 2025-10-06 19:00 Les"_s} << QString();

        // Without a SEQUENCE both copies count as 0, so DTSTAMP decides: 5 September is later than
        // 1 August, though that copy comes first in the feed.
        QTest::newRow("copies of one event: the same SEQUENCE, the latest DTSTAMP")
            << agenda({"UID:stempel\nDTSTAMP:20250905T080000Z\nDTSTART:20251008T150000Z\nSUMMARY:Later",
                       "UID:stempel\nDTSTAMP:20250801T080000Z\nDTSTART:20251001T150000Z\nSUMMARY:Eerder"})
            << QStringList{u"20251008T150000Z 2025-10-08 17:00 Later"_s} << QString();
        // The same title and no UID is no reason to merge: both stay. They come back sorted by
        // start, the reverse of their order in the feed.
        QTest::newRow("events without a UID are never copies")
            << agenda({"DTSTART:20251008T150000Z\nSUMMARY:Les", "DTSTART:20251001T150000Z\nSUMMARY:Les"})
            << QStringList{u"20251001T150000Z 2025-10-01 17:00 Les"_s,
                           u"20251008T150000Z 2025-10-08 17:00 Les"_s}
            << QString();

        // The change moves the start by half an hour and makes the length an hour and a half, and
        // both pass on to 22 and 29 October. The keys keep the original 18:00: 16:00 UTC before
        // the clocks went back, 17:00 UTC on the 29th.
        QTest::newRow("RANGE=THISANDFUTURE changes that occurrence and every later one")
            << agenda({"UID:vanaf\nDTSTART;TZID=Europe/Brussels:20251001T180000\n"
                       "DTEND;TZID=Europe/"
                       "Brussels:20251001T190000\nRRULE:FREQ=WEEKLY;COUNT=5\nSUMMARY:Repetitie",
                       "UID:vanaf\nRECURRENCE-ID;RANGE=THISANDFUTURE;TZID=Europe/Brussels:20251015T180000\n"
                       "DTSTART;TZID=Europe/Brussels:20251015T183000\n"
                       "DTEND;TZID=Europe/Brussels:20251015T200000\nSUMMARY:Repetitie (later)"})
            << QStringList{u"20251001T160000Z 2025-10-01 18:00-19:00 Repetitie"_s,
                           u"20251008T160000Z 2025-10-08 18:00-19:00 Repetitie"_s,
                           u"20251015T160000Z 2025-10-15 18:30-20:00 Repetitie (later)"_s,
                           u"20251022T160000Z 2025-10-22 18:30-20:00 Repetitie (later)"_s,
                           u"20251029T170000Z 2025-10-29 18:30-20:00 Repetitie (later)"_s}
            << QString();

        // Four weeks from 1 October, cancelled from the 15th on: the 15th and the 22nd go, two
        // remain. Nothing is said on the card, as this is what the feed asks for.
        QTest::newRow("RANGE=THISANDFUTURE cancelled ends the series there")
            << agenda({"UID:vanaf\nDTSTART;TZID=Europe/Brussels:20251001T180000\nRRULE:FREQ=WEEKLY;COUNT=4\n"
                       "SUMMARY:Repetitie",
                       "UID:vanaf\nRECURRENCE-ID;RANGE=THISANDFUTURE;TZID=Europe/Brussels:20251015T180000\n"
                       "DTSTART;TZID=Europe/Brussels:20251015T180000\nSTATUS:CANCELLED\nSUMMARY:Repetitie"})
            << QStringList{u"20251001T160000Z 2025-10-01 18:00 Repetitie"_s,
                           u"20251008T160000Z 2025-10-08 18:00 Repetitie"_s}
            << QString();
        // A negative COUNT is not taken as a reason to reject the rule: the UNTIL beside it still
        // gives three dates, with the last exactly at its limit.
        QTest::newRow("COUNT=-1 beside UNTIL: read by its UNTIL")
            << agenda({"UID:cursus\nDTSTART:20251001T100000Z\n"
                       "RRULE:FREQ=WEEKLY;COUNT=-1;UNTIL=20251015T100000Z\nSUMMARY:Cursus"})
            << QStringList{u"20251001T100000Z 2025-10-01 12:00 Cursus"_s,
                           u"20251008T100000Z 2025-10-08 12:00 Cursus"_s,
                           u"20251015T100000Z 2025-10-15 12:00 Cursus"_s}
            << QString();
        // UNTL is no part of a rule. Walking it without an end would invent dates, so only the
        // first is taken and the sentence tells so.
        QTest::newRow("a rule that cannot be read is said on the card")
            << agenda({"UID:cursus\nDTSTART:20251001T100000Z\nRRULE:FREQ=WEEKLY;UNTL=20251015T100000Z\n"
                       "SUMMARY:Cursus"})
            << QStringList{u"20251001T100000Z 2025-10-01 12:00 Cursus"_s}
            << u"Niet alles overgenomen: 1 afspraak staat erin, maar van 1 afspraak kon de herhaling niet "
               u"gelezen worden: alleen haar eerste datum is overgenomen."_s;
        const QString eersteDatum =
            u"Niet alles overgenomen: 1 afspraak staat erin, maar van 1 afspraak kon de herhaling niet "
            u"gelezen worden: alleen haar eerste datum is overgenomen."_s;
        // The parser accepts this rule and the walk refuses it, so the failure shows itself later
        // than with UNTL. For the user the outcome must be the same: the first date and the same
        // sentence.
        QTest::newRow("a rule libical reads but cannot walk: BYYEARDAY beside BYMONTH")
            << agenda({"UID:nieuwjaar\nDTSTART:20260101T100000Z\nRRULE:FREQ=YEARLY;BYMONTH=1;BYYEARDAY=1\n"
                       "SUMMARY:Nieuwjaar"})
            << QStringList{u"20260101T100000Z 2026-01-01 11:00 Nieuwjaar"_s} << eersteDatum;
        QTest::newRow("a rule libical reads but cannot walk: BYSETPOS over hours")
            << agenda({"UID:pos\nDTSTART:20251013T060000Z\n"
                       "RRULE:FREQ=MONTHLY;COUNT=3;BYSETPOS=3,-3;BYMONTHDAY=13,17;BYHOUR=6,18\nSUMMARY:Pos"})
            << QStringList{u"20251013T060000Z 2025-10-13 08:00 Pos"_s} << eersteDatum;

        // A start that names no time leaves the event out, and the card says so; an event without a
        // start is none.
        const QByteArray les = "UID:les\nDTSTART:20251001T100000Z\nSUMMARY:Les";
        // There is no hour 25. The whole series is left out, not just one date, yet it counts as
        // one appointment in the sentence.
        QTest::newRow("a series whose start names no hour")
            << agenda({les, "UID:reeks\nDTSTART:20250908T250000\nRRULE:FREQ=WEEKLY;COUNT=235\nSUMMARY:Reeks"})
            << QStringList{u"20251001T100000Z 2025-10-01 12:00 Les"_s}
            << u"Niet alles overgenomen: 1 afspraak staat erin, maar van 1 afspraak kon het begin niet "
               u"gelezen "
               u"worden: ze is niet overgenomen."_s;
        // Three ways for a start to name no day: a word, a date with a digit too few, and 30
        // February. They are counted together, which also brings in the plural form of the
        // sentence.
        QTest::newRow("starts libical cannot parse, and a day that is none")
            << agenda({les, "UID:a\nDTSTART:morgen\nSUMMARY:A",
                       "UID:b\nDTSTART;TZID=Europe/Brussels:2025100\nSUMMARY:B",
                       "UID:c\nDTSTART;VALUE=DATE:20250230\nSUMMARY:C"})
            << QStringList{u"20251001T100000Z 2025-10-01 12:00 Les"_s}
            << u"Niet alles overgenomen: 1 afspraak staat erin, maar van 3 afspraken kon het begin niet "
               u"gelezen "
               u"worden: ze zijn niet overgenomen."_s;
        // 32 October is no day, so the new place of the occurrence is unknown. It is not put back
        // on 8 October either, since the feed says it moved: only the 1st remains.
        QTest::newRow("a moved occurrence whose start names no day")
            << agenda({"UID:reeks\nDTSTART:20251001T100000Z\nRRULE:FREQ=WEEKLY;COUNT=2\nSUMMARY:Reeks",
                       "UID:reeks\nRECURRENCE-ID:20251008T100000Z\nDTSTART:20251032T100000Z\nSUMMARY:Reeks"})
            << QStringList{u"20251001T100000Z 2025-10-01 12:00 Reeks"_s}
            << u"Niet alles overgenomen: 1 afspraak staat erin, maar van 1 afspraak kon het begin niet "
               u"gelezen "
               u"worden: ze is niet overgenomen."_s;
        // Unlike a start that cannot be read, a start that is absent is not counted, so the card
        // stays silent.
        QTest::newRow("an event without a start")
            << agenda({les, "UID:zonder\nSUMMARY:Zonder begin"})
            << QStringList{u"20251001T100000Z 2025-10-01 12:00 Les"_s} << QString();
        // A series in a zone no one knows is one appointment with its hours read in Brussels.
        QTest::newRow("a series in a zone that is none")
            << agenda({"UID:reeks\nDTSTART;TZID=Nergens:20251001T100000\nRRULE:FREQ=WEEKLY;COUNT=3\nSUMMARY:"
                       "Reeks"})
            << QStringList{u"20251001T080000Z 2025-10-01 10:00 Reeks"_s,
                           u"20251008T080000Z 2025-10-08 10:00 Reeks"_s,
                           u"20251015T080000Z 2025-10-15 10:00 Reeks"_s}
            << u"Alles overgenomen: 3 afspraken staan erin, maar van 1 afspraak is de tijdzone onbekend: "
               u"haar "
               u"uren zijn als Brusselse tijd gelezen."_s;

        // A walk that ends by its COUNT is whole, also where the budget would have ended it later.
        QTest::newRow("every second, three times")
            << agenda({"UID:sec\nDTSTART:20251001T100000Z\nRRULE:FREQ=SECONDLY;COUNT=3\nSUMMARY:Sec"})
            << QStringList{u"20251001T100000Z 2025-10-01 12:00 Sec"_s,
                           u"20251001T100001Z 2025-10-01 12:00 Sec"_s,
                           u"20251001T100002Z 2025-10-01 12:00 Sec"_s}
            << QString();
        // The five minutes of 2023 are over long before the school year. The walk reaches the end
        // of the COUNT, so nothing is incomplete although the rule gives no appointment.
        QTest::newRow("every minute, counted, two years before")
            << agenda({"UID:min\nDTSTART:20230901T100000Z\nRRULE:FREQ=MINUTELY;COUNT=5\nSUMMARY:Min",
                       "UID:los\nDTSTART:20251001T100000Z\nSUMMARY:Los"})
            << QStringList{u"20251001T100000Z 2025-10-01 12:00 Los"_s} << QString();

        // A calendar that is whole, with only lines outside any part after it, as a cache may add.
        QTest::newRow("a line after END:VCALENDAR")
            << agenda({"UID:los\nDTSTART:20251001T100000Z\nSUMMARY:Los"}) +
                   "X-COMMENT:Cached from 2022-02-20 14:28:21\r\n\r\n"
            << QStringList{u"20251001T100000Z 2025-10-01 12:00 Los"_s} << QString();
    }
    void zoalsAndereAgendas() {
        QFETCH(QByteArray, tekst);

        const Agendafeed::Uitkomst uitkomst = Agendafeed::lees(tekst, jaar);
        QVERIFY(!uitkomst.fout);
        QStringList afspraken;
        for (const Agendafeed::Afspraak& a : uitkomst.afspraken)
            afspraken << zoalsGelezen(a);
        QTEST(afspraken, "afspraken");
        // weggelatentekst gives no value when there is nothing to tell; value_or turns that into
        // the empty text the rows use.
        QTEST(Agendafeed::weggelatentekst(uitkomst).value_or(QString()), "melding");
    }

    // A feed of the largest size fetched, all copies of one event or all changes of one series from an
    // occurrence on: read whole in a child with a memory limit, the newest copy and the last change
    // holding.
    void kopieenEnWijzigingenBijDuizenden_data() {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QString>("titel");

        // 5 x 1048576 = 5242880 bytes. The loops below add events until that size is reached, so
        // the number of events follows from their length.
        const qsizetype grootte = qsizetype(5) << 20;
        QList<QByteArray> kopieen;
        qsizetype bytes = 0;
        for (int i = 0; bytes < grootte; ++i) {
            kopieen << "UID:een\nSEQUENCE:" + QByteArray::number(i) +
                           "\nDTSTART:20251001T100000Z\nSUMMARY:Kopie " + QByteArray::number(i);
            // About what agenda() adds to an event: the BEGIN and END lines with their line ends
            // are 28 bytes, and each \n inside becomes two bytes.
            bytes += kopieen.last().size() + 30;
        }
        // SEQUENCE rises with each copy, so the last one made is the newest. Its number is one
        // less than the number of copies, as they count from 0.
        QTest::newRow("copies of one event") << agenda(kopieen) << 1 << u"Kopie %1"_s.arg(kopieen.size() - 1);

        QList<QByteArray> wijzigingen{
            "UID:reeks\nDTSTART:20250901T100000Z\nRRULE:FREQ=WEEKLY\nSUMMARY:Reeks"};
        bytes = 0;
        const QDateTime eerste(QDate(1900, 1, 1), QTime(0, 0), QTimeZone::utc());
        // One change per minute from 1900 on. The few tens of thousands that fit all lie in that
        // year, long before the first date of the series, so the last of them governs every
        // occurrence. Start and RECURRENCE-ID are equal, so nothing shifts in time.
        for (int i = 0; bytes < grootte; ++i) {
            const QByteArray van = eerste.addSecs(60 * i).toString(u"yyyyMMdd'T'HHmmss'Z'"_s).toLatin1();
            wijzigingen << "UID:reeks\nRECURRENCE-ID;RANGE=THISANDFUTURE:" + van + "\nDTSTART:" + van +
                               "\nSUMMARY:Vanaf " + QByteArray::number(i);
            bytes += wijzigingen.last().size() + 30;
        }
        // Mondays from 1 September 2025 to 31 August 2026 make 53. The title counts back 2 from
        // the size of the list: 1 because the numbers start at 0 and 1 for the series itself at
        // the front.
        QTest::newRow("changes of one series from an occurrence on")
            << agenda(wijzigingen) << 53 << u"Vanaf %1"_s.arg(wijzigingen.size() - 2);

        // Each needs a walk of the series to find that the series no longer has it.
        QList<QByteArray> oudVerplaatst{
            "UID:reeks\nSEQUENCE:1\nDTSTART:20250901T100000Z\nRRULE:FREQ=WEEKLY;COUNT=53\nSUMMARY:Reeks"};
        bytes = 0;
        // The 30 seconds are what the row rests on: in steps of a minute these moments never meet
        // an occurrence at 10:00:00, so none of the moves belongs to the series. They do fall in
        // the school year and would be seen if kept.
        const QDateTime eerstVerplaatst(QDate(2025, 9, 1), QTime(10, 0, 30), QTimeZone::utc());
        for (int i = 0; bytes < grootte; ++i) {
            const QByteArray van =
                eerstVerplaatst.addSecs(60 * i).toString(u"yyyyMMdd'T'HHmmss'Z'"_s).toLatin1();
            // SEQUENCE 0 is below the 1 of the series, so each move holds only if the series still
            // has its date.
            oudVerplaatst << "UID:reeks\nSEQUENCE:0\nRECURRENCE-ID:" + van + "\nDTSTART:" + van +
                                 "\nSUMMARY:Verplaatst";
            bytes += oudVerplaatst.last().size() + 30;
        }
        QTest::newRow("occurrences moved for an older version, no longer in the series")
            << agenda(oudVerplaatst) << 53 << u"Reeks"_s;

        // Each a name no zone has, to be looked up without touching the disk.
        QByteArray zones = "UID:zones\nDTSTART:20251001T100000Z\nSUMMARY:Zones";
        // The names all differ, so no earlier lookup can be used again. The exceptions lie in 1990
        // and touch nothing, which leaves the one appointment as it was.
        for (int i = 0; zones.size() < grootte; ++i)
            zones += "\nEXDATE;TZID=../../../../zone/" + QByteArray::number(i) + ":19900101T100000";
        QTest::newRow("a TZID of its own on every line") << agenda({zones}) << 1 << u"Zones"_s;
    }
    void kopieenEnWijzigingenBijDuizenden() {
        // The limit is 512 MiB. Where inKind gives false, this process has no more to do for the
        // row; only where it gives true are the feed read and the checks made.
        if (!Geheugengrens::inKind(qint64(512) << 20))
            return;
        QFETCH(QByteArray, tekst);
        QFETCH(QString, titel);

        const Agendafeed::Uitkomst uitkomst = Agendafeed::lees(tekst, jaar);
        QVERIFY(!uitkomst.fout);
        QTEST(int(uitkomst.afspraken.size()), "aantal");
        // Each title is compared, so a single occurrence from an older copy or an earlier change
        // is enough to fail.
        for (const Agendafeed::Afspraak& a : uitkomst.afspraken)
            QCOMPARE(a.titel, titel);
        // Size alone must not cost appointments: no sentence means that nothing was left out.
        QCOMPARE(Agendafeed::weggelatentekst(uitkomst), std::nullopt);
    }

    // An event's dates are its start and its RDATEs, less what EXDATE takes out or the feed moved; a
    // period of an RDATE has a length of its own.
    void rdate_data() {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<QStringList>("sleutels");
        QTest::addColumn<QList<qint64>>("minuten"); // -1: no end

        // An event of one hour, put in front of the RDATE lines. Dates without a length of their
        // own therefore give 60 minutes below.
        const QByteArray uur = "UID:r\nDTSTART:20251001T100000Z\nDTEND:20251001T110000Z\n";
        QTest::newRow("two RDATEs give three dates")
            << agenda({uur + "RDATE:20251008T100000Z,20251015T100000Z"})
            << QStringList{u"20251001T100000Z"_s, u"20251008T100000Z"_s, u"20251015T100000Z"_s}
            << QList<qint64>{60, 60, 60};
        QTest::newRow("EXDATE takes out an RDATE")
            << agenda({uur + "RDATE:20251008T100000Z\nRDATE:20251015T100000Z\nEXDATE:20251008T100000Z"})
            << QStringList{u"20251001T100000Z"_s, u"20251015T100000Z"_s} << QList<qint64>{60, 60};
        // 5 November lies in the school year and 1 September 2026 is the first day after it, so
        // two of the three dates remain.
        QTest::newRow("whole days")
            << agenda({"UID:r\nDTSTART;VALUE=DATE:20251001\nRDATE;VALUE=DATE:20251105,20260901"})
            << QStringList{u"20251001"_s, u"20251105"_s} << QList<qint64>{-1, -1};
        // The same 10:00 in Brussels is 08:00 UTC in October and 09:00 UTC in December: the zone
        // applies to each date by itself, not as one shift for all.
        QTest::newRow("in its zone")
            << agenda({"UID:r\nDTSTART;TZID=Europe/Brussels:20251001T100000\nRDATE;TZID=Europe/Brussels:"
                       "20251201T100000"})
            << QStringList{u"20251001T080000Z"_s, u"20251201T090000Z"_s} << QList<qint64>{-1, -1};
        QTest::newRow("beside a rule")
            << agenda({uur + "RRULE:FREQ=WEEKLY;COUNT=2\nRDATE:20251020T150000Z"})
            << QStringList{u"20251001T100000Z"_s, u"20251008T100000Z"_s, u"20251020T150000Z"_s}
            << QList<qint64>{60, 60, 60};
        // The RDATE of 8 October is moved to the 9th. It keeps its key, but takes the half hour of
        // the event that moves it, not the hour of the original.
        QTest::newRow("moved") << agenda({uur + "RDATE:20251008T100000Z",
                                          "UID:r\nRECURRENCE-ID:20251008T100000Z\nDTSTART:"
                                          "20251009T120000Z\nDTEND:20251009T123000Z"})
                               << QStringList{u"20251001T100000Z"_s, u"20251008T100000Z"_s}
                               << QList<qint64>{60, 30};
        // A period gives its length as a duration or as an end: PT3H is 180 minutes, 10:00 to
        // 10:30 is 30. The start of the event itself keeps its hour.
        QTest::newRow("a period")
            << agenda({uur + "RDATE;VALUE=PERIOD:20251022T100000Z/PT3H,20251023T100000Z/20251023T103000Z"})
            << QStringList{u"20251001T100000Z"_s, u"20251022T100000Z"_s, u"20251023T100000Z"_s}
            << QList<qint64>{60, 180, 30};
    }
    void rdate() {
        QFETCH(QByteArray, tekst);

        const Agendafeed::Uitkomst uitkomst = Agendafeed::lees(tekst, jaar);
        QVERIFY(!uitkomst.fout);
        QStringList sleutels;
        QList<qint64> minuten;
        for (const Agendafeed::Afspraak& a : uitkomst.afspraken) {
            sleutels << a.beginsleutel;
            minuten << (a.einde ? a.begin.secsTo(*a.einde) / 60 : -1);
        }
        QTEST(sleutels, "sleutels");
        QTEST(minuten, "minuten");
    }

    // A TZID names a zone, never a file of this computer: one the feed describes, one of the tz
    // database by any of its names (also by its Windows name or behind another program's prefix), else
    // it is unknown, read in Brussels, and the card says so. Each read has a few seconds: a reader
    // that opened the FIFO would wait there for good.
    void tzidIsGeenBestand_data() {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<QStringList>("afspraken");
        QTest::addColumn<QString>("melding");

        // From the zone folder up to the root, then down into the test's folder.
        const QByteArray map = QFile::encodeName(m_map.path()).mid(1);
        // More steps up than the zone folder is deep. At the root a further ".." stays there, so
        // the path works from any folder no more than ten deep. The test folder's own path follows
        // without its leading slash.
        const QByteArray omhoog = "../../../../../../../../../../" + map;
        // Two weekly lessons of which the EXDATE takes out the second. All three lines name the
        // same zone, so if it were read differently for the exception, 8 October would stay and
        // the row would show it.
        const auto les = [](const QByteArray& zone) {
            return agenda({"UID:les\nDTSTART;TZID=" + zone + ":20251001T100000\nDTEND;TZID=" + zone +
                           ":20251001T110000\nEXDATE;TZID=" + zone +
                           ":20251008T100000\nRRULE:FREQ=WEEKLY;COUNT=2\nSUMMARY:Les"});
        };
        // An unknown zone falls back to Brussels: 10:00 in October is 08:00 UTC.
        const QStringList brussel{u"20251001T080000Z 2025-10-01 10:00-11:00 Les"_s};
        const QString onbekend = u"Alles overgenomen: 1 afspraak staat erin, maar van 1 afspraak is de "
                                 u"tijdzone onbekend: haar uren zijn als Brusselse tijd gelezen."_s;
        QTest::newRow("a copy of a zone file up the folders")
            << les(omhoog + "/Tokio") << brussel << onbekend;
        QTest::newRow("the same behind libical's prefix")
            << les("/freeassociation.sourceforge.net/" + omhoog + "/Tokio") << brussel << onbekend;
        QTest::newRow("a FIFO") << les(omhoog + "/fifo") << brussel << onbekend;
        QTest::newRow("a FIFO behind a zone folder")
            << les("/Europe/" + omhoog + "/fifo") << brussel << onbekend;
        // The same path, now as the name of a zone the feed describes itself at +0900. The
        // description is used, so 10:00 is 01:00 UTC, 03:00 in Brussels, and the zone counts as
        // known.
        QTest::newRow("the feed's own VTIMEZONE of that name")
            << agenda("BEGIN:VTIMEZONE\nTZID:" + omhoog +
                          "/fifo\nBEGIN:STANDARD\nDTSTART:19700101T000000\nTZOFFSETFROM:+0900\n"
                          "TZOFFSETTO:+0900\nEND:STANDARD\nEND:VTIMEZONE",
                      {"UID:les\nDTSTART;TZID=" + omhoog + "/fifo:20251001T100000\nSUMMARY:Les"})
            << QStringList{u"20251001T010000Z 2025-10-01 03:00 Les"_s} << QString();
        // One mail server writes a space after "=": the feed's own zone is still found.
        const QByteArray eenZone = "BEGIN:VTIMEZONE\nTZID: 1\nBEGIN:STANDARD\nDTSTART:19700101T000000\n"
                                   "TZOFFSETFROM:+0900\nTZOFFSETTO:+0900\nEND:STANDARD\nEND:VTIMEZONE";
        // The feed defines the zone with a space before its name. Events may write that space,
        // leave it out or add one behind: all three must find +0900.
        for (const QByteArray& naam : {" 1"_ba, "1"_ba, " 1 "_ba})
            QTest::addRow("the feed's own VTIMEZONE, named \"%s\"", naam.constData())
                << agenda(eenZone, {"UID:les\nDTSTART;TZID=" + naam + ":20251001T100000\nSUMMARY:Les"})
                << QStringList{u"20251001T010000Z 2025-10-01 03:00 Les"_s} << QString();
        QTest::newRow("a copy of a zone file up the folders, after one slash")
            << les("/" + omhoog + "/Tokio") << brussel << onbekend;
        // What counts is the zone's name at the end of the path. In London 10:00 is 09:00 UTC on
        // that day, so 11:00 in Brussels.
        QTest::newRow("a zone behind another program's prefix")
            << les("/mozilla.org/20050126_1/Europe/London")
            << QStringList{u"20251001T090000Z 2025-10-01 11:00-12:00 Les"_s} << QString();
        QTest::newRow("a Windows name")
            << les("Tokyo Standard Time") << QStringList{u"20251001T010000Z 2025-10-01 03:00-04:00 Les"_s}
            << QString();

        // The other names of the tz database's zones, each on the Brussels clock.
        const QList<std::pair<QByteArray, QString>> namen{
            {"Etc/UTC", u"20251001T100000Z 2025-10-01 12:00-13:00 Les"_s},
            {"GMT", u"20251001T100000Z 2025-10-01 12:00-13:00 Les"_s},
            {"Etc/GMT", u"20251001T100000Z 2025-10-01 12:00-13:00 Les"_s},
            {"Etc/GMT-3", u"20251001T070000Z 2025-10-01 09:00-10:00 Les"_s},
            {"US/Eastern", u"20251001T140000Z 2025-10-01 16:00-17:00 Les"_s},
            {"US/Pacific", u"20251001T170000Z 2025-10-01 19:00-20:00 Les"_s},
            {"Asia/Calcutta", u"20251001T043000Z 2025-10-01 06:30-07:30 Les"_s},
            {"Europe/Kiev", u"20251001T070000Z 2025-10-01 09:00-10:00 Les"_s},
            {"Japan", u"20251001T010000Z 2025-10-01 03:00-04:00 Les"_s},
            {"GB", u"20251001T090000Z 2025-10-01 11:00-12:00 Les"_s},
            {"/mozilla.org/20050126_1/US/Pacific", u"20251001T170000Z 2025-10-01 19:00-20:00 Les"_s},
            // A globally unique name: one slash before the zone's name.
            {"/America/New_York", u"20251001T140000Z 2025-10-01 16:00-17:00 Les"_s},
            {"/US/Eastern", u"20251001T140000Z 2025-10-01 16:00-17:00 Les"_s},
            {"/Asia/Tokyo", u"20251001T010000Z 2025-10-01 03:00-04:00 Les"_s},
            {" Europe/London", u"20251001T090000Z 2025-10-01 11:00-12:00 Les"_s},
        };
        // Each time is 10:00 in the named zone. Etc/GMT-3 lies three hours ahead of UTC in spite
        // of its sign, so it gives 07:00 UTC and 09:00 in Brussels. The empty sentence checks that
        // the zone counts as known.
        for (const auto& [naam, tijd] : namen)
            QTest::addRow("%s", naam.constData()) << les(naam) << QStringList{tijd} << QString();

        // What lies in the zone folder beside the zones, or reaches a zone by climbing, is no zone.
        for (const QByteArray& naam :
             {"localtime"_ba, "posixrules"_ba, "right/Asia/Tokyo"_ba, "zone.tab"_ba, "Etc"_ba,
              "US/../Japan"_ba, "../zoneinfo/Japan"_ba, "/etc/localtime"_ba, "//etc/localtime"_ba})
            QTest::addRow("%s", naam.constData()) << les(naam) << brussel << onbekend;
    }
    void tzidIsGeenBestand() {
        QFETCH(QByteArray, tekst);

        // The FIFO's path goes along so that a reader stuck on it can be released after the five
        // seconds.
        const std::optional<Agendafeed::Uitkomst> uitkomst =
            leesBinnen(tekst, std::chrono::seconds(5), m_map.filePath(u"fifo"_s));
        // Leaves the function when there was no result in time, so the optional is not
        // dereferenced empty below.
        QVERIFY2(uitkomst, "De feed werd niet op tijd gelezen.");
        QVERIFY(!uitkomst->fout);
        QStringList afspraken;
        for (const Agendafeed::Afspraak& a : uitkomst->afspraken)
            afspraken << zoalsGelezen(a);
        QTEST(afspraken, "afspraken");
        QTEST(Agendafeed::weggelatentekst(*uitkomst).value_or(QString()), "melding");
    }

    // What one feed may cost: a limit on its appointments, on the steps of all its rules together and
    // on the time of their walk. What they left out is counted where that costs nothing, and the
    // card's sentence says as much as is known.
    void grenzen_data() {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<qsizetype>("afspraken");
        QTest::addColumn<qint64>("stappen");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<qint64>("weggelaten");
        QTest::addColumn<bool>("onvolledig");
        QTest::addColumn<QString>("melding");

        // Rows that test one limit set the others to this or to a full minute, so that these do
        // not decide the outcome.
        const qint64 ruim = Agendafeed::maximumStappen;
        const int lang = 60000;
        // Three single events and the 48 Wednesdays of the weekly rule: 51, well under the limit
        // of 100.
        QTest::newRow("all of it") << agenda(losse(3) << wekelijks) << qsizetype(100) << ruim << lang << 51
                                   << qint64(0) << false << QString();
        // Single events cost nothing to count, so the number left out is exact: 5 - 3 = 2, and the
        // result is not marked incomplete.
        QTest::newRow("five events, three taken")
            << agenda(losse(5)) << qsizetype(3) << ruim << lang << 3 << qint64(2) << false
            << u"Niet alles overgenomen: 3 afspraken staan erin, 2 niet. Zoveel neemt Palvaro van één agenda "
               u"niet over."_s;
        QTest::newRow("one taken, one not")
            << agenda(losse(2)) << qsizetype(1) << ruim << lang << 1 << qint64(1) << false
            << u"Niet alles overgenomen: 1 afspraak staat erin, 1 niet. Zoveel "
               u"neemt Palvaro van één agenda niet over."_s;
        // The limit of 3 is reached with a rule still going. At least one appointment is known to
        // be missing, but not how many, so the count is 1, the result is incomplete and the
        // sentence says "minstens".
        QTest::newRow("a rule past the limit")
            << agenda(losse(3) << wekelijks) << qsizetype(3) << ruim << lang << 3 << qint64(1) << true
            << u"Niet alles overgenomen: 3 afspraken staan erin, minstens 1 niet. Zoveel neemt Palvaro van "
               u"één agenda niet over."_s;
        const QString ontbreken =
            u"Niet alles overgenomen: 1 afspraak staat erin, maar niet alle herhalingen "
            u"konden gelezen worden: er kunnen afspraken ontbreken."_s;
        // Without steps the rule gives nothing, while the single event needs none and stays.
        // Nothing is counted as left out, since the number is not known; the sentence speaks of
        // what may be missing.
        QTest::newRow("no steps") << agenda(losse(1) << wekelijks) << qsizetype(100) << qint64(0) << lang << 1
                                  << qint64(0) << true << ontbreken;
        QTest::newRow("no time") << agenda(losse(1) << wekelijks) << qsizetype(100) << ruim << 0 << 1
                                 << qint64(0) << true << ontbreken;
        // There is no 30 February, so the rule never gives a date. The seconds it passes must
        // count as steps too, otherwise the budget would never run out and the walk would not end.
        QTest::newRow("a filter that matches nothing pays for every second it passes")
            << agenda(
                   losse(1) << "UID:f\nDTSTART:20250901T000000Z\nRRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30")
            << qsizetype(100) << qint64(100000) << lang << 1 << qint64(0) << true << ontbreken;
        // Because of its COUNT this rule has to be followed from 1900, some 66 million minutes
        // before the school year, far over the budget of 100000. The weekly rule comes after it in
        // the feed and must still give its three dates.
        QTest::newRow("a rule that counts far never starves a short one")
            << agenda({"UID:ver\nDTSTART:19000101T000000Z\nRRULE:FREQ=MINUTELY;COUNT=100000000",
                       "UID:kort\nDTSTART:20251001T100000Z\nRRULE:FREQ=WEEKLY;COUNT=3"})
            << qsizetype(100) << qint64(100000) << lang << 3 << qint64(0) << true
            << u"Niet alles overgenomen: 3 afspraken staan erin, maar niet alle herhalingen konden gelezen "
               u"worden: er kunnen afspraken ontbreken."_s;
    }
    void grenzen() {
        QFETCH(QByteArray, tekst);
        QFETCH(qsizetype, afspraken);
        QFETCH(qint64, stappen);
        QFETCH(int, ms);
        QFETCH(QString, melding);

        // Starts from the normal limits and replaces the three that the row sets.
        Agendafeed::Grenzen grenzen;
        grenzen.afspraken = afspraken;
        grenzen.stappen = stappen;
        grenzen.leestijd = std::chrono::milliseconds(ms);
        const Agendafeed::Uitkomst uitkomst = Agendafeed::lees(tekst, jaar, grenzen);
        QVERIFY(!uitkomst.fout);
        QTEST(int(uitkomst.afspraken.size()), "aantal");
        QTEST(uitkomst.weggelaten, "weggelaten");
        QTEST(uitkomst.onvolledig, "onvolledig");
        QCOMPARE(Agendafeed::weggelatentekst(uitkomst).value_or(QString()), melding);
    }

    // The card's sentence when several things are known of a feed: what the bounds left out first, then
    // each kind of event it says something of.
    void kaarttekst_data() {
        QTest::addColumn<Agendafeed::Uitkomst>("uitkomst");
        QTest::addColumn<QString>("melding");

        // Makes a result by hand, without a feed, so that the counts can be combined freely. The
        // appointments are empty ones: only their number goes into the sentence.
        const auto uitkomst = [](qsizetype afspraken, qint64 weggelaten, qint64 regels, qint64 begins,
                                 qint64 zones) {
            Agendafeed::Uitkomst uit;
            uit.afspraken.resize(afspraken);
            uit.weggelaten = weggelaten;
            uit.onleesbareRegels = regels;
            uit.onleesbareBegins = begins;
            uit.onbekendeZones = zones;
            return uit;
        };
        // An unknown zone leaves nothing out, so the sentence opens with "Alles overgenomen". Two
        // appointments bring in the plural "hun".
        QTest::newRow("zones only")
            << uitkomst(3, 0, 0, 0, 2)
            << u"Alles overgenomen: 3 afspraken staan erin, maar van 2 afspraken is de "
               u"tijdzone onbekend: hun uren zijn als Brusselse tijd gelezen."_s;
        // One unreadable start is enough to open with "Niet alles". The first remark follows after
        // "maar", the second gets a sentence of its own.
        QTest::newRow("a start and a zone")
            << uitkomst(1, 0, 0, 1, 1)
            << u"Niet alles overgenomen: 1 afspraak staat erin, maar van 1 afspraak kon het begin niet "
               u"gelezen "
               u"worden: ze is niet overgenomen. Van 1 afspraak is de tijdzone onbekend: haar uren zijn als "
               u"Brusselse tijd gelezen."_s;
        // When the bounds left something out, that fills the opening sentence, and each of the
        // three kinds follows in its own: rules, starts, zones.
        QTest::newRow("the bounds and every kind")
            << uitkomst(3, 2, 2, 2, 2)
            << u"Niet alles overgenomen: 3 afspraken staan erin, 2 niet. Zoveel neemt Palvaro van één agenda "
               u"niet over. Van 2 afspraken kon de herhaling niet gelezen worden: alleen hun eerste datum is "
               u"overgenomen. Van 2 afspraken kon het begin niet gelezen worden: ze zijn niet overgenomen. "
               u"Van 2 "
               u"afspraken is de tijdzone onbekend: hun uren zijn als Brusselse tijd gelezen."_s;
    }
    void kaarttekst() {
        QFETCH(Agendafeed::Uitkomst, uitkomst);

        QTEST(Agendafeed::weggelatentekst(uitkomst).value_or(QString()), "melding");
    }
};

// Runs with a QCoreApplication, so no display is needed. The include after it brings in the moc
// output that a Q_OBJECT class in a .cpp file needs.
QTEST_GUILESS_MAIN(AgendafeedTest)
#include "AgendafeedTest.moc"
