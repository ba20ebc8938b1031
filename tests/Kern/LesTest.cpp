/*
 * Checks what a lesson attachment derives from its own fields: the file extension from the media
 * type, the length as text, and the temporary file its bytes are written to. The table-driven
 * slots read their rows from the slot of the same name ending in _data. The tests that write files
 * share one temporary directory, which has to be in place as the system's temp path before the
 * first of them runs, because the expected paths are built from it.
 */
#include "Kern/Les.h"
#include "Kern/Bestandsfout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// The lesson and the records that hang under it.
class LesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_tijdelijk.isValid());
        // On Unix, Qt reads TMPDIR for its temp path. Set any later, the files would land in the
        // real temp folder and the path comparison below would fail.
        qputenv("TMPDIR", QFile::encodeName(m_tijdelijk.path()));
    }

    void bestandsextensie_data() {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("extensie");
        QTest::newRow("png") << u"image/png"_s << u"png"_s;
        QTest::newRow("jpeg") << u"image/jpeg"_s << u"jpg"_s;
        QTest::newRow("ander beeld") << u"image/heic"_s << u"jpg"_s;
        QTest::newRow("pdf") << u"application/pdf"_s << u"pdf"_s;
        // The comparison respects case: in capitals the type is unknown and falls back on jpg, as
        // an empty type does.
        QTest::newRow("PDF in hoofdletters") << u"APPLICATION/PDF"_s << u"jpg"_s;
        QTest::newRow("word") << u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"_s
                              << u"docx"_s;
        QTest::newRow("oud word") << u"application/msword"_s << u"doc"_s;
        QTest::newRow("tekst") << u"text/plain"_s << u"txt"_s;
        QTest::newRow("mp3") << u"audio/mpeg"_s << u"mp3"_s;
        QTest::newRow("x-wav") << u"audio/x-wav"_s << u"wav"_s;
        // An unknown audio type has a fallback of its own, m4a instead of jpg.
        QTest::newRow("ander geluid") << u"audio/ogg"_s << u"m4a"_s;
        QTest::newRow("leeg") << QString() << u"jpg"_s;
    }

    void bestandsextensie() {
        QFETCH(QString, soort);
        QFETCH(QString, extensie);
        QCOMPARE((Les::Bijlage{u"B"_s, QString(), soort, {}, std::nullopt}).bestandsextensie(), extensie);
    }

    void duurTekst_data() {
        QTest::addColumn<double>("seconden");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("nul") << 0.0 << u"0:00"_s;
        // Rounding comes before the split into minutes and seconds: 59.5 becomes 60 and so 1:00,
        // not 0:60.
        QTest::newRow("59,5 rondt naar boven") << 59.5 << u"1:00"_s;
        QTest::newRow("61,4") << 61.4 << u"1:01"_s;
        QTest::newRow("uur en meer") << 3725.0 << u"62:05"_s;
        QTest::newRow("negatief") << -61.4 << u"-1:01"_s;
        QTest::newRow("nan") << std::nan("") << u"0:00"_s;
        // Infinity is held at the largest 64-bit number, 9223372036854775807: divided by 60 that
        // leaves 7 seconds. The smallest one, below, leaves 8.
        QTest::newRow("oneindig") << std::numeric_limits<double>::infinity() << u"153722867280912930:07"_s;
        QTest::newRow("min oneindig")
            << -std::numeric_limits<double>::infinity() << u"-153722867280912930:08"_s;
    }

    void duurTekst() {
        QFETCH(double, seconden);
        QFETCH(QString, tekst);
        QCOMPARE(Les::duurTekst(seconden), tekst);
        QCOMPARE((Les::Bijlage{u"B"_s, QString(), u"audio/mp4"_s, {}, seconden}).duurTekst(), tekst);
        QCOMPARE((Les::Bijlage{u"B"_s, QString(), u"audio/mp4"_s, {}, std::nullopt}).duurTekst(),
                 std::nullopt);
    }

    void tijdelijkBestand() {
        Les::Bijlage bijlage{u"B1"_s, u"les 3/4"_s, u"application/pdf"_s, {}, std::nullopt};
        const QString pad = bijlage.tijdelijkBestand("eerste", u"Bijlage"_s);
        // The slash in the name turns into a dash, else "les 3" would be a folder.
        QCOMPARE(pad, QDir(m_tijdelijk.path()).filePath(u"Lesbijlagen/B1/les 3-4.pdf"_s));
        QCOMPARE(bijlage.naam, u"les 3/4"_s);
        // A second call replaces the file.
        QCOMPARE(bijlage.tijdelijkBestand("tweede", u"Bijlage"_s), pad);
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        QCOMPARE(bestand.readAll(), QByteArray("tweede"));

        // Without a name the second argument names the file.
        bijlage.naam.clear();
        QVERIFY(bijlage.tijdelijkBestand("x", u"Bijlage"_s).endsWith(u"/B1/Bijlage.pdf"_s));
        bijlage.naam = u"..\\..\\boot"_s;
        QVERIFY(bijlage.tijdelijkBestand("x", u"Bijlage"_s).endsWith(u"/B1/..-..-boot.pdf"_s));
    }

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
        // The id becomes a folder name, so one that is empty, a dot path or holds a separator must
        // throw. With ".." the file would end up beside Lesbijlagen, which the next check looks
        // for.
        QVERIFY_THROWS_EXCEPTION(Bestandsfout, bijlage.tijdelijkBestand("x", u"Bijlage"_s));
        QVERIFY(!QDir(m_tijdelijk.path()).exists(u"naam.txt"_s));
    }

private:
    QTemporaryDir m_tijdelijk;
};

QTEST_GUILESS_MAIN(LesTest)
#include "LesTest.moc"
