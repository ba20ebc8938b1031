// Which files an attachment can be made from, the type and the extension it is stored under, and
// the label and symbol it is shown with.
#include "Kern/Materiaal/Bijlagesoort.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Each slot ending in _data fills the table for the slot of the same name, which Qt Test then runs
// once per row. No state is kept between the slots, so rows can be added or moved freely.
class BijlagesoortTest : public QObject {
    Q_OBJECT

private slots:
    // The soort column serves twice: it is the type expected for the file name, and the type that
    // isAanvaard and extensie are then asked about. Refused rows leave extensie empty because
    // aanvaarding does not compare it for them.
    void aanvaarding_data() {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<QString>("soort");
        QTest::addColumn<bool>("aanvaard");
        QTest::addColumn<QString>("extensie"); // stored under; only for what is taken
        const QString ooxml = u"application/vnd.openxmlformats-officedocument."_s;
        QTest::newRow("pdf") << u"reglement.pdf"_s << u"application/pdf"_s << true << u"pdf"_s;
        QTest::newRow("tekst") << u"a.txt"_s << u"text/plain"_s << true << u"txt"_s;
        QTest::newRow("oude Word") << u"a.doc"_s << u"application/msword"_s << true << u"doc"_s;
        QTest::newRow("Word") << u"a.docx"_s << ooxml + u"wordprocessingml.document"_s << true << u"docx"_s;
        QTest::newRow("Excel") << u"a.xlsx"_s << ooxml + u"spreadsheetml.sheet"_s << true << u"xlsx"_s;
        QTest::newRow("PowerPoint") << u"a.pptx"_s << ooxml + u"presentationml.presentation"_s << true
                                    << u"pptx"_s;
        // This row holds two rules at once: the extension is recognised whatever its case, and the
        // file is stored under "jpg" although its own name ends in JPEG.
        QTest::newRow("jpeg in hoofdletters") << u"FOTO.JPEG"_s << u"image/jpeg"_s << true << u"jpg"_s;
        QTest::newRow("png") << u"a.png"_s << u"image/png"_s << true << u"png"_s;
        // Types the older extension table sent to "jpg" or "m4a" keep their own.
        QTest::newRow("heic") << u"a.heic"_s << u"image/heic"_s << true << u"heic"_s;
        QTest::newRow("webp") << u"a.webp"_s << u"image/webp"_s << true << u"webp"_s;
        QTest::newRow("gif") << u"a.gif"_s << u"image/gif"_s << true << u"gif"_s;
        QTest::newRow("m4a") << u"a.m4a"_s << u"audio/x-m4a"_s << true << u"m4a"_s;
        // The stored extension follows from the type and not from the file name: a.aiff gives
        // audio/aiff, which gives "aif".
        QTest::newRow("aiff") << u"a.aiff"_s << u"audio/aiff"_s << true << u"aif"_s;
        QTest::newRow("caf") << u"a.caf"_s << u"audio/x-caf"_s << true << u"caf"_s;
        QTest::newRow("mp3") << u"a.mp3"_s << u"audio/mpeg"_s << true << u"mp3"_s;
        // Outside the table the MIME database decides.
        QTest::newRow("flac") << u"a.flac"_s << u"audio/flac"_s << true << u"flac"_s;
        // A refused file can still have a known type. Here soortVanBestand has to name the type,
        // and only isAanvaard turns it down.
        QTest::newRow("oude Excel") << u"a.xls"_s << u"application/vnd.ms-excel"_s << false << QString();
        QTest::newRow("oude PowerPoint")
            << u"a.ppt"_s << u"application/vnd.ms-powerpoint"_s << false << QString();
        QTest::newRow("archief") << u"a.zip"_s << u"application/zip"_s << false << QString();
        QTest::newRow("rtf") << u"a.rtf"_s << u"application/rtf"_s << false << QString();
        // Without a usable extension the type is an empty string, and isAanvaard has to refuse
        // that as well.
        QTest::newRow("zonder extensie") << u"LEESMIJ"_s << QString() << false << QString();
        QTest::newRow("onbekende extensie") << u"a.qqqzz"_s << QString() << false << QString();
    }
    void aanvaarding() {
        QFETCH(QString, bestand);
        QFETCH(QString, soort);
        QFETCH(bool, aanvaard);
        QFETCH(QString, extensie);
        // The test creates no /map/ directory or file, so the type has to be found from the name
        // alone.
        QCOMPARE(Bijlagesoort::soortVanBestand(u"/map/"_s + bestand), soort);
        QCOMPARE(Bijlagesoort::isAanvaard(soort), aanvaard);
        if (aanvaard)
            QCOMPARE(Bijlagesoort::extensie(soort), extensie);
    }

    // Unlike extensie, the label and the symbol are also expected for a type that belongs to no
    // group, so both need a fallback.
    void naamEnSymbool_data() {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("symbool");
        const QString ooxml = u"application/vnd.openxmlformats-officedocument."_s;
        QTest::newRow("pdf") << u"application/pdf"_s << u"PDF"_s << u"doc.richtext"_s;
        QTest::newRow("tekst") << u"text/plain"_s << u"Tekst"_s << u"doc.text"_s;
        QTest::newRow("oude Word") << u"application/msword"_s << u"Word"_s << u"doc.text"_s;
        QTest::newRow("Word") << ooxml + u"wordprocessingml.document"_s << u"Word"_s << u"doc.text"_s;
        QTest::newRow("Excel") << ooxml + u"spreadsheetml.sheet"_s << u"Excel"_s << u"tablecells"_s;
        QTest::newRow("PowerPoint") << ooxml + u"presentationml.presentation"_s << u"PowerPoint"_s
                                    << u"rectangle.on.rectangle"_s;
        QTest::newRow("afbeelding") << u"image/heic"_s << u"Afbeelding"_s << u"photo"_s;
        QTest::newRow("geluid") << u"audio/flac"_s << u"Geluid"_s << u"waveform"_s;
        // The label "Tekst" belongs to text/plain and not to everything that starts with text/:
        // text/html falls through to "Bestand".
        QTest::newRow("ander") << u"text/html"_s << u"Bestand"_s << u"doc.text"_s;
    }
    void naamEnSymbool() {
        QFETCH(QString, soort);
        QFETCH(QString, naam);
        QFETCH(QString, symbool);
        QCOMPARE(Bijlagesoort::naam(soort), naam);
        QCOMPARE(Bijlagesoort::symbool(soort), symbool);
    }

    // Every kind that can be chosen in the file dialog is one that is taken.
    void bestandstypes() {
        const QList<Bijlagesoort::Bestandstype>& types = Bijlagesoort::bestandstypes();
        // The position in the list matters as well as the wording: the PDF entry has to come
        // first, and its filter joins the label to the pattern in brackets.
        QCOMPARE(types.first().filter(), u"PDF-documenten (*.pdf)"_s);
        for (const Bijlagesoort::Bestandstype& type : types)
            for (const QString& ext : type.extensies)
                QVERIFY2(Bijlagesoort::isAanvaard(Bijlagesoort::soortVanExtensie(ext)), qPrintable(ext));
    }
};

// The tests run on a QCoreApplication, without a GUI. The .moc include below is needed because the
// Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(BijlagesoortTest)
#include "BijlagesoortTest.moc"
