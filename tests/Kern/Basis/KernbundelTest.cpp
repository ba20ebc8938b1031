/*
 * Looks up and reads bundled files by name and extension, first in the shared bundle and then in
 * temporary folders that the cases control. A file that is absent gives no address, while reading
 * it throws a DecodeerFout. The last case checks the messages of that error through both of its
 * base types.
 */
#include "Kern/Basis/Kernbundel.h"
#include "Kern/Basis/DecodeerFout.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class KernbundelTest : public QObject {
    Q_OBJECT

private slots:
    void gedeeldeBundelZitInDeKern() {
        const Kernbundel& bundel = Kernbundel::gedeeld();
        QCOMPARE(&bundel, &Kernbundel::gedeeld());
        for (const auto naam : {u"academie", u"onderwijsdoelen", u"voorbeeldsjablonen"}) {
            QVERIFY(bundel.adres(naam, u"json").has_value());
            QVERIFY(!bundel.lees(naam, u"json").isEmpty());
        }
    }

    void bestandOpNaamEnExtensie() {
        QTemporaryDir map;
        QFile bestand(map.filePath(u"academie.json"_s));
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        bestand.write("{}");
        bestand.close();

        // The file was closed first, so its two bytes are on disk before the bundle reads them.
        const Kernbundel bundel(map.path());
        QCOMPARE(bundel.adres(u"academie", u"json"), std::optional(bestand.fileName()));
        QCOMPARE(bundel.lees(u"academie", u"json"), QByteArray("{}"));
        QCOMPARE(bundel.adres(u"academie", u"txt"), std::nullopt);
        QCOMPARE(bundel.adres(u"../academie", u"json"), std::nullopt);
    }

    void ontbrekendBestandGeeftOntbrekendeBron() {
        // The temporary QTemporaryDir is destroyed at the end of this statement and removes its
        // folder, so the bundle points at a folder that no longer exists.
        const Kernbundel bundel(QTemporaryDir().path());
        try {
            bundel.lees(u"onderwijsdoelen", u"json");
            QFAIL("geen fout");
        } catch (const DecodeerFout& fout) {
            QCOMPARE(fout.geval(), DecodeerFout::Geval::ontbrekendeBron);
            QCOMPARE(fout.tekst(), u"onderwijsdoelen.json"_s);
        }
    }

    void meldingen_data() {
        // QFETCH needs a type that can be default constructed and copied; a shared pointer is
        // both, whatever the error type itself allows.
        QTest::addColumn<std::shared_ptr<DecodeerFout>>("fout");
        QTest::addColumn<QString>("melding");
        QTest::newRow("ontbrekende bron")
            << std::make_shared<DecodeerFout>(DecodeerFout::ontbrekendeBron(u"academie.json"_s))
            << u"het gebundelde bestand \u2018academie.json\u2019 ontbreekt"_s;
        QTest::newRow("ongeldig leerjaar")
            << std::make_shared<DecodeerFout>(DecodeerFout::ongeldigLeerjaar(u"3-2"_s))
            << u"\u20183-2\u2019 is geen geldig leerjaar; verwacht iets als 3.2"_s;
        QTest::newRow("tekst blijft zoals gelezen")
            << std::make_shared<DecodeerFout>(DecodeerFout::ongeldigLeerjaar(u" 3.2V "_s))
            << u"\u2018 3.2V \u2019 is geen geldig leerjaar; verwacht iets als 3.2"_s;
    }

    void meldingen() {
        QFETCH(std::shared_ptr<DecodeerFout>, fout);
        QFETCH(QString, melding);
        const LeesbareFout& leesbaar = *fout;
        QCOMPARE(leesbaar.melding(), melding);
        const std::exception& algemeen = *fout;
        // what() gives plain bytes, so the curly quotes only compare equal after decoding as
        // UTF-8.
        QCOMPARE(QString::fromUtf8(algemeen.what()), melding);
    }
};

QTEST_GUILESS_MAIN(KernbundelTest)
#include "KernbundelTest.moc"
