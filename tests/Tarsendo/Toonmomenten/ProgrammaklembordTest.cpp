// A copied programme replaces what the clipboard held, in the three forms a mail program or a word
// processor may ask for.
#include "Tarsendo/Toonmomenten/Programmaklembord.h"

#include "Kern/Activiteiten/Programmatekst.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

using namespace Qt::StringLiterals;

class ProgrammaklembordTest : public QObject {
    Q_OBJECT

private slots:
    void kopieer() {
        // The old contents carry a private format and a file URL, neither of them a form the
        // programme is copied in, so a copy that only added to the clipboard would be noticed
        // below. The clipboard takes ownership in setMimeData, hence no delete.
        auto* oud = new QMimeData;
        oud->setData(u"application/x-oud"_s, "x");
        oud->setUrls({QUrl(u"file:///tmp/oud.pdf"_s)});
        QGuiApplication::clipboard()->setMimeData(oud);

        Programmatekst programma;
        programma.titel = u"Lente <live> & zo"_s;
        programma.deelnemers = {{u"Zoë"_s, u"Piano"_s, {u"Wals"_s}}};
        Programmaklembord::kopieer(programma);

        const QMimeData* nu = QGuiApplication::clipboard()->mimeData();
        QVERIFY(nu);
        QCOMPARE(nu->text(), programma.tekst());
        QCOMPARE(nu->html(), programma.html());
        // The same RTF bytes must be there under both MIME names.
        QCOMPARE(nu->data(u"text/rtf"_s), programma.rtf());
        QCOMPARE(nu->data(u"application/rtf"_s), programma.rtf());
        QVERIFY(!nu->hasFormat(u"application/x-oud"_s));
        QVERIFY(!nu->hasUrls());
    }
};

// The clipboard belongs to QGuiApplication, so the guiless main would not do here.
QTEST_MAIN(ProgrammaklembordTest)
#include "ProgrammaklembordTest.moc"
