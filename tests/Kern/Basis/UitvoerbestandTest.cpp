// Writing and reading the generated files that are handed to the save panel.
#include "Kern/Basis/Uitvoerbestand.h"
#include "Kern/Basis/Pdfbestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class UitvoerbestandTest : public QObject {
    Q_OBJECT

private slots:
    void schrijvenEnLezen() {
        QTemporaryDir map;
        const QString pad = map.filePath(u"rooster.pdf"_s);
        const Pdfbestand pdf{"%PDF-1.4\n%%EOF\n"};
        QVERIFY(pdf.schrijf(pad));
        QCOMPARE(Pdfbestand::lees(pad), pdf);
        const Uitvoerbestand gelezen = Uitvoerbestand::lees(pad);
        QCOMPARE(gelezen.data, pdf.data);
        QCOMPARE(gelezen.soort, Uitvoerbestand::pdf);

        const QString csv = map.filePath(u"plan.csv"_s);
        QVERIFY((Uitvoerbestand{"a;b\n1;2\n", Uitvoerbestand::csv}.schrijf(csv)));
        QCOMPARE(Uitvoerbestand::lees(csv).soort, Uitvoerbestand::csv);
        // Writing again replaces the file whole.
        QVERIFY((Uitvoerbestand{"x", Uitvoerbestand::csv}.schrijf(csv)));
        QCOMPARE(Uitvoerbestand::lees(csv).data, "x"_ba);
    }

    // A write that cannot happen says so, and leaves nothing half-written behind.
    void schrijffout() {
        QTemporaryDir map;
        const Pdfbestand pdf{"%PDF-1.4\n"};
        QVERIFY(!pdf.schrijf(map.filePath(u"ontbreekt/rooster.pdf"_s)));
        QVERIFY(!pdf.schrijf(map.path()));
        QFile bestand(map.filePath(u"gewoon"_s));
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        bestand.write("oud");
        bestand.close();
        QVERIFY(!pdf.schrijf(map.filePath(u"gewoon/rooster.pdf"_s)));
        QCOMPARE(Pdfbestand::lees(map.filePath(u"gewoon"_s)).data, "oud"_ba);
        QCOMPARE(QDir(map.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{u"gewoon"_s});
        // The reason is there for the teacher's message.
        QString reden;
        QVERIFY(
            !(Uitvoerbestand{"x", Uitvoerbestand::csv}.schrijf(map.filePath(u"ontbreekt/a.csv"_s), &reden)));
        QVERIFY(!reden.isEmpty());
    }

    // Anything but a regular file reads as empty data.
    void geenGewoonBestand() {
        QTemporaryDir map;
        QVERIFY(Pdfbestand::lees(map.path()).data.isEmpty());
        QVERIFY(Pdfbestand::lees(map.filePath(u"niets"_s)).data.isEmpty());
    }
};

QTEST_GUILESS_MAIN(UitvoerbestandTest)
#include "UitvoerbestandTest.moc"
