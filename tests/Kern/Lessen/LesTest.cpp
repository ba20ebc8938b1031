/*
 * Checks a lesson against hand-written expectations: how it is written to and read from CBOR, how
 * its text and times are shown, how attachments land on disk, and how two edited versions merge.
 * Qt Test calls the private slots in turn; a slot ending in _data fills the table that the slot of
 * the same name then fetches row by row. Reading goes through one helper with a fixed clock, so
 * filled-in times are predictable. The disk tests share a temporary folder, to which initTestCase
 * redirects the cache before any of them runs.
 */
#include "Kern/Lessen/Les.h"
#include "Kern/Basis/Bestandsfout.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/VasteKlok.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The instant the fixed clock gives. A time missing from a document is expected to come back as
// exactly this value, so changing it shifts many expectations, among them schooljaar 2024 and the
// lesson id ending in 20250201.
const QDateTime nu(QDate(2025, 2, 1), QTime(9, 0), QTimeZone::utc());
// Sixteen hours before nu and on another calendar day, so a stored time can be told apart from one
// filled in by the clock.
const QDateTime eerder(QDate(2025, 1, 31), QTime(17, 0), QTimeZone::utc());

Les::Bijlage bijlage(const QString& id) {
    return Les::Bijlage{id, u"scan "_s + id, u"application/pdf"_s, eerder, std::nullopt};
}

// The 61.4 seconds have a fraction on purpose: a duration stored as a whole number would no longer
// compare equal after a round trip.
Les::Opname opname(const QString& id) {
    return Les::Opname{id, 61.4, eerder, u"opname "_s + id, u"audio/mp4"_s};
}

Les::Verstuurd maakMail(const QString& id, const QDateTime& op) {
    return Les::Verstuurd{id, op, {u"a@b.be"_s}, u"Les"_s, u"Tot volgende week"_s};
}

// Gives each stored field a value, so a field that is lost in writing or reading makes the round
// trip in heenEnTerug fail. A new field of the lesson belongs here too, together with the key
// count checked there.
Les volledigeLes() {
    Les les;
    les.id = u"I1_20250201"_s;
    les.inschrijvingId = u"I1"_s;
    les.schooljaar = Schooljaar{2024};
    les.datum = nu;
    les.lestype = u"examen"_s;
    les.lesinhoud = u"Etude"_s;
    les.opdrachten = u"Maat 1-8"_s;
    les.opTeVolgen = u"Houding"_s;
    les.herinnering = u"Boek mee"_s;
    les.toonladders = {u"C"_s, u"G"_s};
    les.techniek = {u"legato"_s};
    les.repertoireIds = {u"R1"_s};
    les.tekeningIds = {u"T1"_s, u"T2"_s};
    les.tekeningnamen = {{u"T1"_s, u"Schets"_s}};
    // One attachment has a name and no duration, the other an empty name and a duration, so both
    // forms of the optional parts pass through the document.
    les.bijlagen = {bijlage(u"B1"_s), Les::Bijlage{u"B2"_s, QString(), u"audio/mp4"_s, eerder, 12.5}};
    les.opnames = {opname(u"O1"_s)};
    les.afgelast =
        Les::Afgelasting::maak(Les::Afgelasting::Reden::lesverplaatsing, u"ziek"_s, eerder, u"U2"_s);
    les.vorigeKeerVerborgen = true;
    les.mailbericht = u"Goed gewerkt"_s;
    les.mails = {maakMail(u"M1"_s, eerder)};
    // The spaces around the note must survive storage; trimming on read or write would break the
    // comparison.
    les.notities = {{u"L1"_s, u" notitie "_s}};
    les.afwezig = {u"L2"_s};
    les.werkIds = {u"W1"_s};
    return les;
}

// Reads a map the way a stored document is read, with a path whose last part is the lesson id and
// a clock standing still at nu. Throws Leesfout when the document as a whole is unreadable.
Les lees(const QCborMap& map) {
    const VasteKlok klok(nu);
    return Documentlezer::lees(QCborValue(map), &Les::lees, u"leerkrachten/T/lessen/I1_20250201"_s, klok);
}

// Keeps order and duplicates, so comparing the result also checks the order of the records.
QStringList idsVan(const auto& records) {
    QStringList uit;
    for (const auto& r : records)
        uit.append(r.id);
    return uit;
}

} // namespace

// The lesson and the records that hang under it.
class LesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots. The variables must be set first, because the cache
    // path is worked out from the environment when it is asked for.
    void initTestCase() {
        QVERIFY(m_tijdelijk.isValid());
        // The shared temporary folder is one other users can reach: nothing may land there.
        qputenv("TMPDIR", QFile::encodeName(m_tijdelijk.path() + u"/tmp"_s));
        // Moves the cache location into the test's own folder, for the code under test as well as
        // for bijlagen() below, so both arrive at the same path.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_tijdelijk.path() + u"/cache"_s));
    }

    void bestandsextensie_data() {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("extensie");
        QTest::newRow("png") << u"image/png"_s << u"png"_s;
        QTest::newRow("jpeg") << u"image/jpeg"_s << u"jpg"_s;
        QTest::newRow("ander beeld") << u"image/heic"_s << u"jpg"_s;
        QTest::newRow("pdf") << u"application/pdf"_s << u"pdf"_s;
        // The type is matched with regard to case: in capitals it is no longer known as a pdf and
        // gets the jpg that other unknown types get.
        QTest::newRow("PDF in hoofdletters") << u"APPLICATION/PDF"_s << u"jpg"_s;
        QTest::newRow("word") << u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"_s
                              << u"docx"_s;
        QTest::newRow("oud word") << u"application/msword"_s << u"doc"_s;
        QTest::newRow("tekst") << u"text/plain"_s << u"txt"_s;
        QTest::newRow("mp3") << u"audio/mpeg"_s << u"mp3"_s;
        QTest::newRow("x-wav") << u"audio/x-wav"_s << u"wav"_s;
        // An unknown type still beginning with audio falls back to m4a instead of jpg.
        QTest::newRow("ander geluid") << u"audio/ogg"_s << u"m4a"_s;
        QTest::newRow("leeg") << QString() << u"jpg"_s;
    }

    void bestandsextensie() {
        QFETCH(QString, soort);
        QFETCH(QString, extensie);
        QCOMPARE((Les::Bijlage{u"B"_s, QString(), soort, {}, std::nullopt}).bestandsextensie(), extensie);
    }

    // Without a second argument the seconds are rounded to the nearest whole first and split into
    // minutes afterwards. That order matters: 59.5 becomes 60 and then 1:00, never 0:60.
    void duurTekst_data() {
        QTest::addColumn<double>("seconden");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("nul") << 0.0 << u"0:00"_s;
        QTest::newRow("59,5 rondt naar boven") << 59.5 << u"1:00"_s;
        QTest::newRow("61,4") << 61.4 << u"1:01"_s;
        // Minutes run on past the hour: 3725 = 62 x 60 + 5.
        QTest::newRow("uur en meer") << 3725.0 << u"62:05"_s;
        // The sign is written once, in front; -61.4 rounds to -61, which is one minute and one
        // second.
        QTest::newRow("negatief") << -61.4 << u"-1:01"_s;
        QTest::newRow("nan") << std::nan("") << u"0:00"_s;
        // Infinity is clamped to the largest signed 64-bit number, 9223372036854775807, which is
        // 153722867280912930 minutes and 7 seconds. Converting it to an integer without a clamp is
        // undefined in C++.
        QTest::newRow("oneindig") << std::numeric_limits<double>::infinity() << u"153722867280912930:07"_s;
        // The smallest 64-bit number lies one further from zero, hence 8 seconds instead of 7. It
        // has no positive counterpart in that type, so simply negating it would overflow.
        QTest::newRow("min oneindig")
            << -std::numeric_limits<double>::infinity() << u"-153722867280912930:08"_s;
    }

    void duurTekst() {
        QFETCH(double, seconden);
        QFETCH(QString, tekst);
        QCOMPARE(Les::duurTekst(seconden), tekst);
        QCOMPARE((Les::Bijlage{u"B"_s, QString(), u"audio/mp4"_s, {}, seconden}).duurTekst(), tekst);
        // No duration gives no text at all, which differs from a duration of zero, shown as 0:00.
        QCOMPARE((Les::Bijlage{u"B"_s, QString(), u"audio/mp4"_s, {}, std::nullopt}).duurTekst(),
                 std::nullopt);
    }

    // The material lists and the recording bar show the seconds already passed.
    void duurTekstAfgekapt_data() {
        QTest::addColumn<double>("seconden");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("nul") << 0.0 << u"0:00"_s;
        QTest::newRow("59,9 blijft onder de minuut") << 59.9 << u"0:59"_s;
        QTest::newRow("61") << 61.0 << u"1:01"_s;
        QTest::newRow("125") << 125.0 << u"2:05"_s;
        QTest::newRow("een uur zonder uurdeel") << 3600.0 << u"60:00"_s;
        QTest::newRow("4000") << 4000.0 << u"66:40"_s;
        // Cutting off goes towards zero: -61.9 becomes -61 and shows -1:01, where rounding down
        // would give -62 and -1:02.
        QTest::newRow("negatief naar nul toe") << -61.9 << u"-1:01"_s;
        QTest::newRow("nan") << std::nan("") << u"0:00"_s;
        QTest::newRow("oneindig") << std::numeric_limits<double>::infinity() << u"153722867280912930:07"_s;
    }

    void duurTekstAfgekapt() {
        QFETCH(double, seconden);
        QFETCH(QString, tekst);
        QCOMPARE(Les::duurTekst(seconden, Les::Afronding::afgekapt), tekst);
    }

    // The path is built from the cache folder, the attachment's id as a folder, and its name with
    // the extension that belongs to its type. The second argument is the name to use when the
    // attachment has none.
    void tijdelijkBestand() {
        Les::Bijlage bijlage{u"B1"_s, u"les 3/4"_s, u"application/pdf"_s, {}, std::nullopt};
        const QString pad = bijlage.tijdelijkBestand("eerste", u"Bijlage"_s);
        // A slash in the name would start another folder, so it becomes a dash: "les 3/4" turns
        // into "les 3-4.pdf".
        QCOMPARE(pad, bijlagen() + u"/B1/les 3-4.pdf"_s);
        QVERIFY(pad.startsWith(m_tijdelijk.path() + u"/cache/"_s));
        // The replacement is made for the path alone; the stored name stays as the user wrote it.
        QCOMPARE(bijlage.naam, u"les 3/4"_s);
        // Only this user can enter the folders or read the file.
        QCOMPARE(anderen(bijlagen()), QFileDevice::Permissions());
        QCOMPARE(anderen(bijlagen() + u"/B1"_s), QFileDevice::Permissions());
        QCOMPARE(anderen(pad), QFileDevice::Permissions());
        // Taking rights from others must leave the owner able to read the file, which is opened
        // again further on.
        QVERIFY(QFileInfo(pad).permissions().testFlag(QFileDevice::ReadOwner));
        // A second call replaces the file.
        QCOMPARE(bijlage.tijdelijkBestand("tweede", u"Bijlage"_s), pad);
        // Reads back the content, since an equal path alone would not show that the second call
        // wrote anything. "tweede" is as long as "eerste", so the size would not tell either.
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        QCOMPARE(bestand.readAll(), QByteArray("tweede"));

        bijlage.naam.clear();
        QVERIFY(bijlage.tijdelijkBestand("x", u"Bijlage"_s).endsWith(u"/B1/Bijlage.pdf"_s));
        // Backslashes are replaced as well. The dots may stay, because without a separator
        // "..-..-boot" is just an odd file name.
        bijlage.naam = u"..\\..\\boot"_s;
        QVERIFY(bijlage.tijdelijkBestand("x", u"Bijlage"_s).endsWith(u"/B1/..-..-boot.pdf"_s));
    }

    // The id names a folder, and these values would leave it, name the parent itself or add a
    // level. Unlike a name, an id is not adjusted but refused: a changed id could coincide with
    // the folder of another attachment.
    void tijdelijkBestandBlijftInZijnMap_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("leeg") << QString();
        QTest::newRow("punt") << u"."_s;
        QTest::newRow("twee punten") << u".."_s;
        QTest::newRow("schuine streep") << u"../../etc"_s;
        QTest::newRow("absoluut") << u"/tmp"_s;
        QTest::newRow("omgekeerde streep") << u"a\\b"_s;
    }

    void tijdelijkBestandBlijftInZijnMap() {
        QFETCH(QString, id);
        const Les::Bijlage bijlage{id, u"naam"_s, u"text/plain"_s, {}, std::nullopt};
        QVERIFY_THROWS_EXCEPTION(Bestandsfout, bijlage.tijdelijkBestand("x", u"Bijlage"_s));
        // The exception alone is not enough: the file must not have been written before the
        // refusal either.
        QVERIFY(!QDir(m_tijdelijk.path()).exists(u"naam.txt"_s));
    }

    // A folder another user could reach is tightened when it is this user's, refused otherwise.
    void tijdelijkBestandInEigenMap_data() {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<bool>("geweigerd");
        QTest::newRow("open map") << u"open"_s << false;
        QTest::newRow("koppeling") << u"koppeling"_s << true;
        QTest::newRow("van een ander") << u"ander"_s << true;
    }
    // Prepares the attachment folder in one of three states and then asks for a file in it. Each
    // row starts by clearing what the previous one left, so the rows do not depend on their order.
    void tijdelijkBestandInEigenMap() {
        QFETCH(QString, soort);
        QFETCH(bool, geweigerd);
        // Removes a link itself and fails without harm on a real folder, which the next line
        // clears. The link has to go first: a recursive removal through it would work on the
        // contents of the folder it points to.
        QFile::remove(bijlagen()); // a link from an earlier row
        QDir(bijlagen()).removeRecursively();
        const QString elders = m_tijdelijk.path() + u"/elders"_s;
        QDir(elders).removeRecursively();
        // Starts empty, so anything found in it afterwards was written through the link.
        QVERIFY(QDir().mkpath(elders));
        // Group and others may read and enter, and others may even write, so the open row can show
        // that these rights are taken away.
        const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther | QFileDevice::WriteOther;
        if (soort == u"koppeling"_s) {
            QVERIFY(QFile::link(elders, bijlagen()));
        } else {
            QVERIFY(QDir().mkpath(bijlagen()));
            QVERIFY(QFile::setPermissions(bijlagen(), open));
            // Giving a folder to another user takes administrator rights. Without them this row is
            // skipped rather than failed; the other rows never reach the call, because the
            // comparison in front of it is false.
            if (soort == u"ander"_s && ::chown(QFile::encodeName(bijlagen()).constData(), 65534, 65534) != 0)
                QSKIP("Een map van een andere gebruiker maken vraagt beheerrechten.");
        }
        const Les::Bijlage bijlage{u"B2"_s, u"naam"_s, u"text/plain"_s, {}, std::nullopt};
        if (geweigerd) {
            QVERIFY_THROWS_EXCEPTION(Bestandsfout, bijlage.tijdelijkBestand("x", u"Bijlage"_s));
            // The link was not followed: the folder behind it is still empty, and no folder for
            // the attachment was made either.
            QVERIFY(QDir(elders).isEmpty());
            QVERIFY(!QFileInfo::exists(bijlagen() + u"/B2"_s));
        } else {
            QCOMPARE(bijlage.tijdelijkBestand("x", u"Bijlage"_s), bijlagen() + u"/B2/naam.txt"_s);
            // The existing folder was reachable for others before the call; its rights were
            // narrowed, not just those of newly made folders.
            QCOMPARE(anderen(bijlagen()), QFileDevice::Permissions());
        }
    }

    void heenEnTerug() {
        const Les les = volledigeLes();
        const QCborMap document = les.naarDocument();
        // One key for each field that volledigeLes fills. A key added to or dropped from the
        // stored form has to be a deliberate change here.
        QCOMPARE(document.size(), 23);
        // Goes through the encoded bytes and back, so that the comparison also covers what CBOR
        // does to times, numbers and nested maps.
        const Les terug = lees(QCborValue::fromCbor(QCborValue(document).toCbor()).toMap());
        QCOMPARE(terug, les);
        // Equal records hash alike, also when their times are kept in another zone.
        Les elders = les;
        // The same instant with another wall clock time: 09:00 UTC is 18:00 in Tokyo. Equality and
        // hash must both go by the instant, otherwise a set would hold the lesson twice.
        elders.datum = les.datum.toTimeZone(QTimeZone("Asia/Tokyo"));
        QCOMPARE(elders, les);
        QCOMPARE(qHash(elders), qHash(les));
        QCOMPARE(QSet<Les>({les, terug, elders}).size(), 1);
        Les zonder = les;
        // An absent cancellation leaves its key out altogether, which brings the count from 23 to
        // 22; it is not written as null.
        zonder.afgelast.reset();
        QCOMPARE(zonder.naarDocument().size(), 22);
        QVERIFY(!zonder.naarDocument().contains(u"afgelast"_s));
        QCOMPARE(lees(zonder.naarDocument()), zonder);
        // A lesson whose date was not set still gets a usable one on reading, taken from the
        // clock.
        QCOMPARE(lees(Les{}.naarDocument()).datum, nu);
    }

    // The id is all a document needs. The rest falls back to defaults, with the date from the
    // clock; 1 February 2025 belongs to the school year that began in 2024.
    void bijnaLeegDocument() {
        Les verwacht;
        verwacht.id = u"X"_s;
        verwacht.schooljaar = Schooljaar{2024};
        verwacht.datum = nu;
        QCOMPARE(lees(QCborMap{{u"id"_s, u"X"_s}}), verwacht);
        QCOMPARE(verwacht.lestype, u"les"_s);
    }

    // A value of the wrong type under one of these keys makes the whole lesson unreadable instead
    // of being replaced by a default. Otherwise a later save could overwrite the stored value with
    // that default.
    void onleesbaar_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QCborValue>("waarde");
        // A default QCborValue is undefined, which the test below takes as the sign to remove the
        // key.
        QTest::newRow("geen id") << u"id"_s << QCborValue();
        QTest::newRow("id als getal") << u"id"_s << QCborValue(5);
        QTest::newRow("toonladders als tekst") << u"toonladders"_s << QCborValue(u"C"_s);
        QTest::newRow("tekeningnamen met getal") << u"tekeningnamen"_s << QCborValue(QCborMap{{u"T1"_s, 1}});
        QTest::newRow("afgelast als tekst") << u"afgelast"_s << QCborValue(u"ziek"_s);
        // A number as reason is an error, while an unknown word is accepted and read as no reason;
        // see the rows of afgelasting_data.
        QTest::newRow("reden als getal") << u"afgelast"_s << QCborValue(QCborMap{{u"reden"_s, 3}});
        QTest::newRow("bijlagen als map") << u"bijlagen"_s << QCborValue(QCborMap());
        // The old keys are checked for type even when the current ones are present, as they are in
        // this full document.
        QTest::newRow("oude opmerkingen als getal") << u"opmerkingen"_s << QCborValue(1);
        QTest::newRow("oude gemaildOp als tekst") << u"gemaildOp"_s << QCborValue(u"gisteren"_s);
        // Zero is not taken for false; the key must hold a real boolean.
        QTest::newRow("vorigeKeerVerborgen als getal") << u"vorigeKeerVerborgen"_s << QCborValue(0);
        QTest::newRow("schooljaar als tekst") << u"schooljaar"_s << QCborValue(u"2024"_s);
    }

    void onleesbaar() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        // Starts from a document that reads well, so the one changed key is the cause of the
        // exception.
        QCborMap document = volledigeLes().naarDocument();
        if (waarde.isUndefined())
            document.remove(sleutel);
        else
            document.insert(sleutel, waarde);
        QVERIFY_THROWS_EXCEPTION(Leesfout, lees(document));
    }

    // Inside a list the rule is milder than for the lesson itself: an element that cannot be read
    // is dropped and its neighbours stay. One damaged recording therefore does not cost the whole
    // lesson.
    void onleesbareElementenVallenWeg() {
        QCborMap document{{u"id"_s, u"X"_s}};
        QCborMap slechteOpname = opname(u"O2"_s).naarDocument();
        slechteOpname.insert(u"duur"_s, u"lang"_s);
        // The second has text as its duration and the third has no id, so O1 alone remains.
        document.insert(u"opnames"_s, QCborArray{opname(u"O1"_s).naarDocument(), slechteOpname, QCborMap()});
        document.insert(u"bijlagen"_s,
                        QCborArray{QCborMap{{u"naam"_s, u"zonder id"_s}}, bijlage(u"B1"_s).naarDocument()});
        document.insert(u"mails"_s, QCborArray{QCborMap(), 5, QCborMap{{u"naar"_s, u"a@b.be"_s}}});
        const Les les = lees(document);
        QCOMPARE(idsVan(les.opnames), QStringList{u"O1"_s});
        QCOMPARE(idsVan(les.bijlagen), QStringList{u"B1"_s});
        QCOMPARE(les.mails.size(), 1);
        // None of the three elements holds a time, so the one that is kept gets that of the clock.
        QCOMPARE(les.mails[0].op, nu);
        // A mail stored without id keeps one id from reading to reading.
        QCOMPARE(lees(document).mails[0].id, les.mails[0].id);
        // The made-up id has no lower case letters. It cannot be drawn at random, since two
        // readings of the same document must agree; merging by id relies on that.
        QCOMPARE(les.mails[0].id, les.mails[0].id.toUpper());
        // An id suffices for a recording. Missing parts become zero seconds, the clock's time, an
        // empty name and audio/mp4.
        QCOMPARE(lees(QCborMap{{u"id"_s, u"X"_s}, {u"opnames"_s, QCborArray{QCborMap{{u"id"_s, u"O"_s}}}}})
                     .opnames,
                 (QList<Les::Opname>{{u"O"_s, 0.0, nu, QString(), u"audio/mp4"_s}}));
    }

    // Documents may still hold older keys. They count only where the current key is missing or, as
    // the null row shows for opTeVolgen, null; an empty text or empty list is a real value and
    // wins, otherwise something the user cleared would come back.
    void oudeSleutels_data() {
        QTest::addColumn<QCborMap>("document");
        QTest::addColumn<QString>("opTeVolgen");
        QTest::addColumn<QStringList>("bijlagen");
        QTest::addColumn<int>("mails");

        const QCborValue tijd = QCborValue(eerder);
        const QCborValue null(QCborValue::Null);
        QTest::newRow("opmerkingen vult ontbrekend opTeVolgen")
            << QCborMap{{u"opmerkingen"_s, u"Adem"_s}} << u"Adem"_s << QStringList() << 0;
        QTest::newRow("opmerkingen vult null")
            << QCborMap{{u"opTeVolgen"_s, null}, {u"opmerkingen"_s, u"Adem"_s}} << u"Adem"_s << QStringList()
            << 0;
        QTest::newRow("leeg opTeVolgen blijft leeg")
            << QCborMap{{u"opTeVolgen"_s, u""_s}, {u"opmerkingen"_s, u"Adem"_s}} << QString() << QStringList()
            << 0;
        // The ids are given out of alphabetical order to show that their order is kept.
        QTest::newRow("bijlageIds vullen ontbrekende bijlagen")
            << QCborMap{{u"bijlageIds"_s, QCborArray{u"B2"_s, u"B1"_s}}} << QString()
            << QStringList{u"B2"_s, u"B1"_s} << 0;
        QTest::newRow("lege bijlagen winnen van bijlageIds")
            << QCborMap{{u"bijlagen"_s, QCborArray()}, {u"bijlageIds"_s, QCborArray{u"B1"_s}}} << QString()
            << QStringList() << 0;
        QTest::newRow("gemaildOp wordt een mail")
            << QCborMap{{u"gemaildOp"_s, tijd}} << QString() << QStringList() << 1;
        QTest::newRow("lege mails winnen van gemaildOp")
            << QCborMap{{u"mails"_s, QCborArray()}, {u"gemaildOp"_s, tijd}} << QString() << QStringList()
            << 0;
    }

    // A mail that only got queued keeps saying so; older records without the key were sent.
    void klaargezetteMail() {
        Les::Verstuurd mail = maakMail(u"M1"_s, QDateTime(QDate(2025, 2, 1), QTime(9, 0), Qt::UTC));
        // The flag is written only when it is true, so a missing key has one meaning: the mail was
        // sent.
        QVERIFY(!mail.naarDocument().contains(u"klaargezet"_s));
        QVERIFY(!Documentlezer::lees(QCborValue(mail.naarDocument()), &Les::Verstuurd::lees).klaargezet);
        mail.klaargezet = true;
        QCOMPARE(mail.naarDocument().value(u"klaargezet"_s), QCborValue(true));
        QCOMPARE(Documentlezer::lees(QCborValue(mail.naarDocument()), &Les::Verstuurd::lees), mail);
    }

    void oudeSleutels() {
        QFETCH(QCborMap, document);
        QFETCH(QString, opTeVolgen);
        QFETCH(QStringList, bijlagen);
        QFETCH(int, mails);
        // The rows leave out the id to stay short, but without it reading would throw.
        document.insert(u"id"_s, u"X"_s);
        const Les les = lees(document);
        QCOMPARE(les.opTeVolgen, opTeVolgen);
        QCOMPARE(idsVan(les.bijlagen), bijlagen);
        // The old key held nothing but ids, so name, type, time and duration are defaults: empty,
        // image/jpeg, the clock's time and none.
        for (const Les::Bijlage& b : les.bijlagen)
            QCOMPARE(b, (Les::Bijlage{b.id, QString(), u"image/jpeg"_s, nu, std::nullopt}));
        QCOMPARE(les.mails.size(), mails);
        if (mails) {
            // The old key held just a time, so recipients, subject and text stay empty. The id is
            // made up while reading and is therefore taken from the result itself.
            QCOMPARE(les.mails[0], (Les::Verstuurd{les.mails[0].id, eerder, {}, QString(), QString()}));
            // Reading again must give an equal lesson, including the made-up mail id; a fresh id
            // each time would make an untouched lesson look changed.
            QCOMPARE(lees(document), les);
        }
        // Never written back.
        QVERIFY(!les.naarDocument().contains(u"opmerkingen"_s));
        QVERIFY(!les.naarDocument().contains(u"bijlageIds"_s));
        QVERIFY(!les.naarDocument().contains(u"gemaildOp"_s));
    }

    void afgelasting_data() {
        QTest::addColumn<QCborMap>("map");
        QTest::addColumn<Les::Afgelasting>("verwacht");
        using A = Les::Afgelasting;
        QTest::newRow("leeg") << QCborMap() << A{};
        QTest::newRow("onbekende reden") << QCborMap{{u"reden"_s, u"storm"_s}} << A{};
        // Reasons are compared with regard to case, so the capital makes this an unknown word,
        // read as no reason.
        QTest::newRow("andere hoofdletter") << QCborMap{{u"reden"_s, u"Vakantie"_s}} << A{};
        QTest::newRow("vakantie") << QCborMap{{u"reden"_s, u"vakantie"_s}}
                                  << A{A::Reden::vakantie, {}, {}, {}};
        // Own words are trimmed and stand beside the reason, which stays at its default geenReden.
        QTest::newRow("eigen reden bijgesneden")
            << QCborMap{{u"eigenReden"_s, u"  staking\n"_s}} << A{A::Reden::geenReden, u"staking"_s, {}, {}};
        QTest::newRow("lege eigen reden") << QCborMap{{u"eigenReden"_s, u" \n\t"_s}} << A{};
        // An id is passed on as it is, because a trimmed one would no longer match the record it
        // refers to.
        QTest::newRow("naarLesuurId niet bijgesneden")
            << QCborMap{{u"naarLesuurId"_s, u" U2 "_s}} << A{A::Reden::geenReden, {}, {}, u" U2 "_s};
    }

    void afgelasting() {
        QFETCH(QCborMap, map);
        QFETCH(Les::Afgelasting, verwacht);
        QCOMPARE(Documentlezer::lees(QCborValue(map), &Les::Afgelasting::lees), verwacht);
        // Writing the expected value and reading it again must change nothing, so the normalised
        // form is stable.
        QCOMPARE(Documentlezer::lees(QCborValue(verwacht.naarDocument()), &Les::Afgelasting::lees), verwacht);
    }

    void afgelastingMaken() {
        using A = Les::Afgelasting;
        // Blank own words count as none, so the description falls back to the text of the reason
        // itself.
        QCOMPARE(A::maak(A::Reden::verlofdag, u"   "_s).omschrijving(), u"Verlofdag"_s);
        QCOMPARE(A::metEigenWoorden(u" Staking "_s).omschrijving(), u"Staking"_s);
        QCOMPARE(A::metEigenWoorden(u"  "_s).omschrijving(), u"Geen reden opgegeven"_s);
        // Parts that are not set get no key; the reason is always among those written here.
        QCOMPARE(A::maak(A::Reden::verlofdag).naarDocument().keys(), QList<QCborValue>{u"reden"_s});
        QCOMPARE(A::redenUit(u"geenReden"), A::Reden::geenReden);
        // The caller sees that the word is unknown. It is the reading of a document that turns
        // this into geenReden.
        QCOMPARE(A::redenUit(u"storm"), std::nullopt);
        QCOMPARE(A::alleRedenen().size(), 7);
    }

    // Three questions that are easily confused: does the lesson show content, is it worth storing,
    // and may it serve as the previous lesson. The rows differ in one field at a time, so each
    // shows what that field does to the three answers.
    void inhoudEnBewaren_data() {
        QTest::addColumn<QString>("inschrijvingId");
        QTest::addColumn<QString>("veld");
        QTest::addColumn<bool>("heeftInhoud");
        QTest::addColumn<bool>("bewaarwaardig");
        QTest::addColumn<bool>("vorigeLes");
        QTest::newRow("leeg") << u"I1"_s << QString() << false << false << false;
        // The lesson content is not trimmed before the check: a single space already counts.
        QTest::newRow("spatie als lesinhoud") << u"I1"_s << u"lesinhoud"_s << true << true << true;
        QTest::newRow("alleen bijlage") << u"I1"_s << u"bijlagen"_s << false << true << false;
        // The same attachment that is no content for I1 is content here; the prefix groep- of the
        // enrolment id makes the difference.
        QTest::newRow("bijlage van groepsles") << u"groep-U1"_s << u"bijlagen"_s << true << true << true;
        QTest::newRow("alleen tekeningnamen") << u"I1"_s << u"tekeningnamen"_s << false << false << false;
        // A cancelled lesson is kept and shown, but it is passed over as previous lesson unless it
        // holds something to carry on with, such as the reminder in the next row.
        QTest::newRow("afgelast zonder opdrachten") << u"I1"_s << u"afgelast"_s << true << true << false;
        QTest::newRow("afgelast met herinnering")
            << u"I1"_s << u"afgelast+herinnering"_s << true << true << true;
        QTest::newRow("alleen toonladders") << u"I1"_s << u"toonladders"_s << false << true << false;
        QTest::newRow("alleen techniek") << u"I1"_s << u"techniek"_s << false << true << false;
        QTest::newRow("alleen mailbericht") << u"I1"_s << u"mailbericht"_s << false << true << false;
        QTest::newRow("alleen verborgen") << u"I1"_s << u"vorigeKeerVerborgen"_s << false << true << false;
        QTest::newRow("alleen werk") << u"I1"_s << u"werkIds"_s << true << true << true;
    }

    void inhoudEnBewaren() {
        QFETCH(QString, inschrijvingId);
        QFETCH(QString, veld);
        QFETCH(bool, heeftInhoud);
        QFETCH(bool, bewaarwaardig);
        QFETCH(bool, vorigeLes);
        Les les;
        les.inschrijvingId = inschrijvingId;
        if (veld == u"lesinhoud")
            les.lesinhoud = u" "_s;
        else if (veld == u"bijlagen")
            les.bijlagen = {bijlage(u"B"_s)};
        else if (veld == u"tekeningnamen")
            les.tekeningnamen = {{u"T"_s, u"Schets"_s}};
        else if (veld.startsWith(u"afgelast"))
            les.afgelast = Les::Afgelasting{};
        else if (veld == u"toonladders")
            les.toonladders = {u"C"_s};
        else if (veld == u"techniek")
            les.techniek = {u"staccato"_s};
        else if (veld == u"mailbericht")
            les.mailbericht = u"x"_s;
        else if (veld == u"vorigeKeerVerborgen")
            les.vorigeKeerVerborgen = true;
        else if (veld == u"werkIds")
            les.werkIds = {u"W"_s};
        // Stands apart from the chain above because it comes on top of the cancellation that the
        // same field name has already set.
        if (veld.endsWith(u"+herinnering"))
            les.herinnering = u"x"_s;
        QCOMPARE(les.heeftInhoud(), heeftInhoud);
        QCOMPARE(les.isBewaarwaardig(), bewaarwaardig);
        QCOMPARE(les.teltAlsVorigeLes(), vorigeLes);
    }

    void identiteit() {
        // Half past midnight in Brussels is still 23:30 on the previous day in UTC, so an id built
        // from the UTC date would end in 20260131.
        const QDateTime dag(QDate(2026, 2, 1), QTime(0, 30), QTimeZone("Europe/Brussels"));
        const QString basis = Les::groepsinschrijvingId(u"U7"_s);
        QCOMPARE(Les::lesIdVoorDatum(basis, dag, belgischeKalender()), u"groep-U7_20260201"_s);
        // 23:30 UTC on 31 January is already 1 February in Brussels.
        QCOMPARE(Les::lesIdVoorDatum(u"I"_s, dag.toUTC(), belgischeKalender()), u"I_20260201"_s);
        // An invalid date gives eight zeros, which keeps the shape of the id and cannot be
        // mistaken for a real day.
        QCOMPARE(Les::lesIdVoorDatum(u"I"_s, QDateTime(), belgischeKalender()), u"I_00000000"_s);
        QCOMPARE(Les::groepslesuurIdUit(basis), u"U7"_s);
        // Without the group prefix there is no lesson hour to extract, so the answer is empty
        // rather than the id itself.
        QCOMPARE(Les::groepslesuurIdUit(u"I1"_s), std::nullopt);
        Les les;
        les.inschrijvingId = basis;
        QVERIFY(les.isGroepsles());
        QCOMPARE(les.groepslesuurId(), u"U7"_s);
    }

    void bewerkingen() {
        Les les;
        les.zetNotitie(u" goed "_s, u"L1"_s);
        QCOMPARE(les.notitieVoor(u"L1"_s), u" goed "_s);
        // A note is stored untrimmed, but one of nothing but white space removes the entry instead
        // of storing it.
        les.zetNotitie(u" \n"_s, u"L1"_s);
        QCOMPARE(les.notitieVoor(u"L1"_s), std::nullopt);

        les.registreerTekening(u"T1"_s, std::nullopt, u" Schets "_s);
        QCOMPARE(les.tekeningnaam(u"T1"_s), u"Schets"_s);
        // The second argument is the drawing being replaced: T2 takes the place of T1, whose name
        // disappears as well. The empty name adds no entry for T2.
        les.registreerTekening(u"T2"_s, u"T1"_s, QString());
        QCOMPARE(les.tekeningIds, QStringList{u"T2"_s});
        QVERIFY(les.tekeningnamen.isEmpty());
        // T9 is not in the list, so there is nothing to replace and T3 is added at the end.
        // Replacing T3 by itself on the next line must neither remove nor double it, only change
        // its name.
        les.registreerTekening(u"T3"_s, u"T9"_s, u"Nieuw"_s);
        les.registreerTekening(u"T3"_s, u"T3"_s, u"Anders"_s);
        QCOMPARE(les.tekeningIds, (QStringList{u"T2"_s, u"T3"_s}));
        QCOMPARE(les.tekeningnaam(u"T3"_s), u"Anders"_s);
        les.zetTekeningnaam(u"  "_s, u"T3"_s);
        QCOMPARE(les.tekeningnaam(u"T3"_s), std::nullopt);
        // Creates a duplicate on purpose: removing a drawing takes out all its occurrences, not
        // just the first.
        les.tekeningIds.append(u"T2"_s);
        les.verwijderTekening(u"T2"_s);
        QCOMPARE(les.tekeningIds, QStringList{u"T3"_s});

        // Marking someone absent first removes the existing entries and then adds one at the end,
        // so L1, L2, L1 becomes L2, L1.
        les.afwezig = {u"L1"_s, u"L2"_s, u"L1"_s};
        les.zetAfwezig(true, u"L1"_s);
        QCOMPARE(les.afwezig, (QStringList{u"L2"_s, u"L1"_s}));
        les.zetAfwezig(false, u"L2"_s);
        QCOMPARE(les.afwezig, QStringList{u"L1"_s});
        QVERIFY(les.isAfwezig(u"L1"_s));

        Les vorige;
        vorige.opdrachten = u" Maat 9 \n"_s;
        les.opdrachten = u"Toonladder C "_s;
        // The assignments are trimmed and put on a new line after the present text, whose trailing
        // space goes too. The second call finds them already there and adds nothing, so repeating
        // the action is harmless.
        les.neemOpdrachtenOver(vorige);
        les.neemOpdrachtenOver(vorige);
        QCOMPARE(les.opdrachten, u"Toonladder C\nMaat 9"_s);
        Les leeg;
        // With no text of its own the lesson gets the assignments without a line break in front.
        leeg.neemOpdrachtenOver(vorige);
        QCOMPARE(leeg.opdrachten, u"Maat 9"_s);

        QCOMPARE(leeg.laatstGemaildOp(), std::nullopt);
        leeg.mails = {maakMail(u"M1"_s, eerder), maakMail(u"M2"_s, nu)};
        QCOMPARE(leeg.laatstGemaildOp(), nu);
        // A mail that only waits in the outbox did not leave.
        leeg.mails.last().klaargezet = true;
        QCOMPARE(leeg.laatstGemaildOp(), eerder);
        leeg.mails.first().klaargezet = true;
        QCOMPARE(leeg.laatstGemaildOp(), std::nullopt);
    }

    // One element in base, copy and stored version: the table of the merge rule.
    void samenvoegenPerElement_data() {
        // All rows follow one rule: the element stays when the stored version has it, or when the
        // copy has it and the base does not. Missing from the stored version but present in the
        // base means it was removed elsewhere, and that removal wins.
        QTest::addColumn<bool>("inBasis");
        QTest::addColumn<bool>("inKopie");
        QTest::addColumn<bool>("inOpgeslagen");
        QTest::addColumn<bool>("samengevoegd");
        QTest::newRow("toegevoegd in de kopie") << false << true << false << true;
        QTest::newRow("elders toegevoegd") << false << false << true << true;
        // Being absent from the copy is not enough to delete: the stored version still has the
        // element, so it comes back.
        QTest::newRow("alleen in de kopie verwijderd") << true << false << true << true;
        QTest::newRow("elders verwijderd") << true << true << false << false;
        QTest::newRow("overal") << true << true << true << true;
        QTest::newRow("nieuw in kopie en opgeslagen") << false << true << true << true;
        QTest::newRow("overal weg") << true << false << false << false;
    }

    void samenvoegenPerElement() {
        QFETCH(bool, inBasis);
        QFETCH(bool, inKopie);
        QFETCH(bool, inOpgeslagen);
        QFETCH(bool, samengevoegd);
        // Builds the three versions with the same ids, because voegSamen does nothing for a
        // different lesson. B0 and W0 are in all of them, so the lists are never empty and X alone
        // varies.
        auto versie = [](bool met) {
            Les les = Les{};
            les.id = u"I1_20250201"_s;
            les.inschrijvingId = u"I1"_s;
            les.bijlagen = {bijlage(u"B0"_s)};
            les.werkIds = {u"W0"_s};
            if (met) {
                les.bijlagen.append(bijlage(u"X"_s));
                les.werkIds.append(u"X"_s);
            }
            return les;
        };
        Les kopie = versie(inKopie);
        kopie.lesinhoud = u"getypt"_s;
        // The false says that the copy holds unsaved typing; that is why its text is kept while
        // the lists are merged.
        kopie.voegSamen(versie(inOpgeslagen), false, versie(inBasis));
        QCOMPARE(kopie.werkIds.contains(u"X"_s), samengevoegd);
        QCOMPARE(idsVan(kopie.bijlagen).contains(u"X"_s), samengevoegd);
        QCOMPARE(kopie.lesinhoud, u"getypt"_s);
    }

    void samenvoegen() {
        Les basis = volledigeLes();
        Les kopie = basis;
        kopie.lesinhoud = u"Nieuw getypt"_s;
        kopie.opnames.append(opname(u"O-kopie"_s));
        Les opgeslagen = basis;
        opgeslagen.lesinhoud = u"Op een ander toestel"_s;
        opgeslagen.opnames.append(opname(u"O-recorder"_s));
        // B1 is removed and B2 renamed in the stored version alone, so the merge has to take over
        // both a removal and a change.
        opgeslagen.bijlagen.removeFirst();
        opgeslagen.bijlagen.first().naam = u"hernoemd"_s;
        opgeslagen.mails = {maakMail(u"M2"_s, nu), maakMail(u"M3"_s, eerder)};
        // Taken before the merge, so it still has its own text and O-kopie. Merged with true it
        // must lose both, because the flag then lets the stored version replace everything.
        Les onveranderd = kopie;

        kopie.voegSamen(opgeslagen, false, basis);
        QCOMPARE(kopie.lesinhoud, u"Nieuw getypt"_s);
        // The stored order comes first and what the copy added follows, even though O-kopie was
        // appended to the copy before the merge.
        QCOMPARE(idsVan(kopie.opnames), (QStringList{u"O1"_s, u"O-recorder"_s, u"O-kopie"_s}));
        QCOMPARE(idsVan(kopie.bijlagen), QStringList{u"B2"_s});
        // For an attachment present in both versions the stored record is used, so a rename from
        // elsewhere is not undone by an older copy.
        QCOMPARE(kopie.bijlagen.first().naam, u"hernoemd"_s);
        // M1 was removed elsewhere; the rest is sorted by time, equal times keeping their order.
        QCOMPARE(idsVan(kopie.mails), (QStringList{u"M3"_s, u"M2"_s}));

        // Nothing typed since the last write: the stored version, whole.
        onveranderd.voegSamen(opgeslagen, true, basis);
        QCOMPARE(onveranderd, opgeslagen);

        // Another lesson leaves the copy alone; a base of another lesson counts as none.
        Les ander = opgeslagen;
        ander.id = u"I1_20250208"_s;
        Les kopie2 = volledigeLes();
        kopie2.voegSamen(ander, false, basis);
        QCOMPARE(kopie2, volledigeLes());
        Les kopie3 = volledigeLes();
        kopie3.bijlagen.clear();
        // With another id the base says nothing about this lesson, so nothing may be concluded
        // from it about what was removed.
        Les vreemdeBasis = basis;
        vreemdeBasis.id = u"ander"_s;
        kopie3.voegSamen(basis, false, vreemdeBasis);
        QCOMPARE(idsVan(kopie3.bijlagen), (QStringList{u"B1"_s, u"B2"_s}));
    }

    // Names are merged key by key against the base. T1 changed on both sides and keeps the name in
    // the copy; T2 was named elsewhere and is taken over.
    void samenvoegenVanTekeningnamen() {
        Les basis = volledigeLes();
        basis.tekeningIds = {u"T1"_s, u"T2"_s, u"T3"_s};
        basis.tekeningnamen = {{u"T1"_s, u"a"_s}, {u"T3"_s, u"c"_s}};
        Les kopie = basis;
        kopie.tekeningnamen[u"T1"_s] = u"kopie"_s;
        Les opgeslagen = basis;
        opgeslagen.tekeningnamen[u"T1"_s] = u"elders"_s;
        opgeslagen.tekeningnamen[u"T2"_s] = u"alleen elders"_s;
        // Just the id goes, while the name c remains in the stored table. The result must drop
        // that name too, so no name is left without a drawing.
        opgeslagen.tekeningIds.removeAll(u"T3"_s);
        kopie.voegSamen(opgeslagen, false, basis);
        QCOMPARE(kopie.tekeningIds, (QStringList{u"T1"_s, u"T2"_s}));
        QCOMPARE(kopie.tekeningnamen,
                 (QMap<QString, QString>{{u"T1"_s, u"kopie"_s}, {u"T2"_s, u"alleen elders"_s}}));

        // Without a base: the stored names stand, the copy only adds.
        QCOMPARE(Les::voegTeksttabellenSamen({{u"a"_s, u"kopie"_s}, {u"b"_s, u"nieuw"_s}},
                                             {{u"a"_s, u"opgeslagen"_s}}, std::nullopt),
                 (QMap<QString, QString>{{u"a"_s, u"opgeslagen"_s}, {u"b"_s, u"nieuw"_s}}));
        // A key removed in the copy since the base goes.
        QCOMPARE(
            Les::voegTeksttabellenSamen({}, {{u"a"_s, u"x"_s}}, QMap<QString, QString>{{u"a"_s, u"x"_s}}),
            (QMap<QString, QString>{}));
        // Duplicates of the copy are not folded together.
        QCOMPARE(Les::voegIdlijstenSamen({u"n"_s, u"n"_s}, {u"s"_s}, std::nullopt),
                 (QStringList{u"s"_s, u"n"_s, u"n"_s}));
    }

private:
    // Removes the folder with all its contents when the test object is destroyed. It must outlive
    // the slots, since the redirected cache lies inside it.
    QTemporaryDir m_tijdelijk;

    // Worked out anew on each call instead of kept in a constant, because a value determined
    // before initTestCase would point at the user's real cache.
    static QString bijlagen() {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/Lesbijlagen"_s;
    }
    // The rights of a file or folder that reach beyond its owner.
    static QFileDevice::Permissions anderen(const QString& pad) {
        // Masks out the owner's rights, so an empty result means that group and others have none.
        // Of read, write and enter for the owner plus read for the group, just ReadGroup would
        // remain.
        return QFileInfo(pad).permissions() &
               (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    }
};

// Provides a main with a core application and no graphical one, so the tests also run without a
// display.
QTEST_GUILESS_MAIN(LesTest)
#include "LesTest.moc"
