// The one-line label that cuts a long text off: given the room it asks for, it shows the whole text,
// whatever fractions of a point the letters of that font measure.
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Letters.h"

#include <QTest>

using namespace Qt::StringLiterals;

class AfkaplabelTest : public QObject {
    Q_OBJECT

private slots:
    void heelOpEigenMaat_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QFont>("letters");
        const QList<std::pair<const char*, QFont>> letters = {
            {"kop", Letters::stijl(Letters::Stijl::headline, QFont::DemiBold)},
            {"titel", Letters::stijl(Letters::Stijl::title2, QFont::DemiBold)},
            {"tekst", Letters::body()},
            {"onderschrift", Letters::caption()},
        };
        const QStringList teksten = {u"Instellingen"_s,    u"Lesmomenten"_s,    u"Vrijdag 16:00–17:16"_s,
                                     u"Alle leerlingen"_s, u"Leswijzigingen"_s, u"Ann Claes"_s};
        for (const auto& [naam, font] : letters)
            for (const QString& tekst : teksten)
                QTest::addRow("%s: %s", naam, qPrintable(tekst)) << tekst << font;
    }
    void heelOpEigenMaat() {
        QFETCH(QString, tekst);
        QFETCH(QFont, letters);
        Afkaplabel label(tekst);
        label.setFont(letters);
        label.resize(label.sizeHint());
        QCOMPARE(label.getoond(), tekst);
    }

    void teSmalWordtAfgekapt() {
        Afkaplabel label(u"Leswijzigingen van vandaag"_s);
        label.setFont(Letters::body());
        label.resize(label.sizeHint().width() / 2, label.sizeHint().height());
        QVERIFY(label.getoond().endsWith(u'…'));
        QCOMPARE(label.text(), u"Leswijzigingen van vandaag"_s);
    }

    // Measured once, a label measures again once its text or its letters change: at its former size
    // the longer line is cut off, at the size it asks for now it shows whole.
    void meetOpnieuwNaWijziging_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QFont>("letters");
        QTest::newRow("tekst") << u"Ann Claes en Bert Peeters"_s << Letters::body();
        QTest::newRow("letters") << u"Ann Claes"_s << Letters::stijl(Letters::Stijl::title2, QFont::DemiBold);
    }
    void meetOpnieuwNaWijziging() {
        QFETCH(QString, tekst);
        QFETCH(QFont, letters);
        Afkaplabel label(u"Ann Claes"_s);
        label.setFont(Letters::body());
        const QSize eerst = label.sizeHint();
        label.resize(eerst);
        QCOMPARE(label.getoond(), u"Ann Claes"_s);
        label.setText(tekst);
        label.setFont(letters);
        QVERIFY(label.sizeHint().width() > eerst.width());
        QVERIFY(label.getoond().endsWith(u'…'));
        label.resize(label.sizeHint());
        QCOMPARE(label.getoond(), tekst);
    }
};

QTEST_MAIN(AfkaplabelTest)
#include "AfkaplabelTest.moc"
