// What a piece of own material is called, which kinds may become one, and how it is read and written.
#include "Kern/Materiaal/Materiaalstuk.h"
#include "Kern/Opslagvorm/Documentlezer.h"

#include <QTest>

using namespace Qt::StringLiterals;

class MateriaalstukTest : public QObject {
    Q_OBJECT

private slots:
    // The columns weergave and soortnaam are separate because a piece without a name of its own
    // falls back on a text that need not equal its kind: unnamed audio shows as "Voorgespeeld" but
    // is of kind "Geluid".
    void namen_data() {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("weergave");
        QTest::addColumn<QString>("soortnaam");
        QTest::addColumn<bool>("mag");
        // A drawing has a label of its own, yet magSoort refuses it.
        QTest::newRow("tekening") << u"tekening"_s << QString() << u"Tekening"_s << u"Tekening"_s << false;
        QTest::newRow("pdf") << u"application/pdf"_s << u" Etude \n"_s << u"Etude"_s << u"Pdf"_s << true;
        // Kinds are compared exactly: a parameter after the type, or capitals as in the next row,
        // makes it an ordinary "Bestand" that is refused.
        QTest::newRow("pdf met parameters")
            << u"application/pdf; name=x"_s << QString() << u"Bestand"_s << u"Bestand"_s << false;
        QTest::newRow("PDF in hoofdletters")
            << u"Application/PDF"_s << QString() << u"Bestand"_s << u"Bestand"_s << false;
        // A name of only spaces counts as no name, since the name is trimmed before it is judged.
        QTest::newRow("geluid zonder naam")
            << u"audio/mp4"_s << u"  "_s << u"Voorgespeeld"_s << u"Geluid"_s << true;
        QTest::newRow("beeld") << u"image/png"_s << QString() << u"Beeld"_s << u"Beeld"_s << true;
        QTest::newRow("beeld in hoofdletters")
            << u"IMAGE/png"_s << QString() << u"Bestand"_s << u"Bestand"_s << false;
        QTest::newRow("tekst") << u"text/plain"_s << u"Notities"_s << u"Notities"_s << u"Bestand"_s << false;
    }
    void namen() {
        QFETCH(QString, soort);
        QFETCH(QString, naam);
        QFETCH(QString, weergave);
        QFETCH(QString, soortnaam);
        QFETCH(bool, mag);
        // The name comes before the kind here, the reverse of the table's columns. Both are
        // strings, so swapping them would still compile.
        const Materiaalstuk stuk{u"M1"_s, naam, soort, std::nullopt, {}, std::nullopt};
        QCOMPARE(stuk.weergavenaam(), weergave);
        QCOMPARE(stuk.soortnaam(), soortnaam);
        QCOMPARE(Eigenmateriaal::magSoort(soort), mag);
    }

    void document() {
        const Materiaalstuk stuk{u"M1"_s,
                                 QString(),
                                 u"audio/mp4"_s,
                                 u"D1"_s,
                                 QDateTime(QDate(2025, 10, 1), QTime(12, 0), QTimeZone::utc()),
                                 12.5};
        const QCborMap document = stuk.naarDocument();
        QCOMPARE(Materiaalstuk::lees(Documentlezer(QCborValue(document))), stuk);
        Materiaalstuk los = stuk;
        los.mapId.reset();
        los.duur.reset();
        // Six members with both optionals unset leave four keys: an absent value is left out of
        // the document.
        QCOMPARE(los.naarDocument().keys().size(), 4);
        QCOMPARE(Materiaalstuk::lees(Documentlezer(QCborValue(los.naarDocument()))), los);
        // Without a creation time the piece is not read.
        QCborMap zonderTijd = document;
        // Only this key is removed from a document that was read successfully above, so the
        // missing time is the sole cause of the Leesfout.
        zonderTijd.remove(u"gemaaktOp"_s);
        QVERIFY_THROWS_EXCEPTION(Leesfout, Materiaalstuk::lees(Documentlezer(QCborValue(zonderTijd))));
    }
};

QTEST_GUILESS_MAIN(MateriaalstukTest)
#include "MateriaalstukTest.moc"
