// The notice laid over a screen: placed with or without text, it takes a sound size.
#include "Tarsendo/Onderdelen/Meldinglaag.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

class MeldinglaagTest : public QObject {
    Q_OBJECT

private slots:
    void plaatsMetEnZonderTekst() {
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        QWidget scherm;
        scherm.resize(900, 600);
        auto* laag = new Meldinglaag(Qt::black, &scherm);
        // The window places its notice at every layout, also while there is none.
        laag->plaats(scherm.rect(), 460, false);
        QCOMPARE(laag->width(), 460);
        QVERIFY(laag->height() > 0);

        laag->setText(QString(u"Van dit bestand kon geen foto gemaakt worden. "_s).repeated(6));
        laag->plaats(scherm.rect(), 460, false);
        QCOMPARE(laag->height(), laag->heightForWidth(460));
        QVERIFY(qAbs(laag->geometry().center().y() - scherm.rect().center().y()) <= 1);
    }
};

QTEST_MAIN(MeldinglaagTest)
#include "MeldinglaagTest.moc"
