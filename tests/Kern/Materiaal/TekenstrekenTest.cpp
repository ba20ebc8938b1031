// The stroke twin read back: what counts as readable, and the paper it records.
#include "Kern/Materiaal/Tekenstreken.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TekenstrekenTest : public QObject {
    Q_OBJECT

private slots:
    void lees_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("leesbaar");
        QTest::addColumn<bool>("wit");
        QTest::newRow("wit") << QByteArray(R"({"versie":1,"streken":[],"papier":"wit"})") << true << true;
        QTest::newRow("notenbalk") << QByteArray(R"({"versie":1,"streken":[{"p":[1,2]}]})") << true << false;
        QTest::newRow("papier null") << QByteArray(R"({"versie":1,"streken":[],"papier":null})") << true
                                     << false;
        QTest::newRow("papier met spatie")
            << QByteArray(R"({"versie":1,"streken":[],"papier":"wit "})") << true << false;
        QTest::newRow("papier geen tekst")
            << QByteArray(R"({"versie":1,"streken":[],"papier":1})") << false << false;
        QTest::newRow("versie gebroken") << QByteArray(R"({"versie":1.5,"streken":[]})") << false << false;
        QTest::newRow("zonder streken") << QByteArray(R"({"versie":1})") << false << false;
        QTest::newRow("lijst") << QByteArray("[]") << false << false;
        QTest::newRow("leeg") << QByteArray() << false << false;
    }

    void lees() {
        QFETCH(QByteArray, json);
        QFETCH(bool, leesbaar);
        QFETCH(bool, wit);
        const std::optional<Tekenstreken> streken = Tekenstreken::lees(json);
        QCOMPARE(streken.has_value(), leesbaar);
        QCOMPARE(streken && streken->isWitBlad(), wit);
        // Written again, it reads back the same.
        if (streken)
            QCOMPARE(Tekenstreken::lees(streken->alsJson()), streken);
    }
};

QTEST_GUILESS_MAIN(TekenstrekenTest)
#include "TekenstrekenTest.moc"
