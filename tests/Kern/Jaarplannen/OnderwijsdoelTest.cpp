#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Kern/Basis/Leesfout.h"
#include "Kern/Jaarplannen/Criterium.h"
#include "Kern/Jaarplannen/Doelaanpassing.h"
#include "Opslag.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Soort = Onderwijsdoel::Soort;

Onderwijsdoel doel(Soort soort = Soort::basis, const QString& tekst = u"De leerlingen spelen samen."_s) {
    return Onderwijsdoel{u"D1"_s, 2, std::nullopt, soort, 3, u"D2.3.3b"_s, tekst, std::nullopt, false};
}

QCborMap vereist() {
    return QCborMap{
        {u"id"_s, u"D1"_s}, {u"graad"_s, 2}, {u"rubriek"_s, 3}, {u"code"_s, u"C"_s}, {u"tekst"_s, u"T"_s}};
}

} // namespace

// Curriculum goals, criteria and the teacher's adjustments, and the small rules on goals.
class OnderwijsdoelTest : public QObject {
    Q_OBJECT

private slots:
    void heenEnTerug() {
        Onderwijsdoel volledig = doel(Soort::eigen);
        volledig.richting = u"creerend"_s;
        volledig.uitleg = u"Uitleg"_s;
        volledig.attitudinaal = true;
        QCOMPARE(Opslag::heenEnTerug(volledig), volledig);
        QCOMPARE(doel().naarDocument().keys(),
                 (QList<QCborValue>{u"id"_s, u"graad"_s, u"soort"_s, u"rubriek"_s, u"code"_s, u"tekst"_s,
                                    u"attitudinaal"_s}));

        const Doelaanpassing eigen{u"eigen-X"_s, u"Eigen woorden"_s, true, u"Officieel"_s, volledig};
        QCOMPARE(Opslag::heenEnTerug(eigen), eigen);
        const Criterium c{u"C1"_s, 4, std::nullopt, 1, 2, u"Criterium"_s, {u"D1"_s, u"D2"_s}};
        QCOMPARE(Opslag::heenEnTerug(c), c);
    }

    void bijnaLeeg() {
        const Onderwijsdoel d = Opslag::gelezen<Onderwijsdoel>(vereist());
        QCOMPARE(d.soort, Soort::basis);
        QVERIFY(!d.attitudinaal && !d.richting && !d.uitleg);
        const Doelaanpassing a = Opslag::gelezen<Doelaanpassing>(QCborMap{{u"id"_s, u"D1"_s}});
        QCOMPARE(a, (Doelaanpassing{u"D1"_s, std::nullopt, false, std::nullopt, std::nullopt}));
        QVERIFY(a.isLeeg());
        QVERIFY((Doelaanpassing{u"D1"_s, std::nullopt, false, u"oud"_s, std::nullopt}).isLeeg());
    }

    void onleesbaar_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QCborValue>("waarde");
        for (const QString& sleutel : {u"id"_s, u"graad"_s, u"rubriek"_s, u"code"_s, u"tekst"_s})
            QTest::newRow(qPrintable(sleutel + u" ontbreekt"_s)) << sleutel << QCborValue();
        QTest::newRow("onbekende soort") << u"soort"_s << QCborValue(u"extra"_s);
        QTest::newRow("soort met hoofdletter") << u"soort"_s << QCborValue(u"Basis"_s);
        QTest::newRow("graad als tekst") << u"graad"_s << QCborValue(u"2"_s);
    }

    void onleesbaar() {
        QFETCH(QString, sleutel);
        QFETCH(QCborValue, waarde);
        const QCborMap document = Opslag::met(vereist(), sleutel, waarde);
        QVERIFY_THROWS_EXCEPTION(Leesfout, Opslag::gelezen<Onderwijsdoel>(document));
        // Inside an adjustment an unreadable own goal fails the adjustment.
        QVERIFY_THROWS_EXCEPTION(
            Leesfout, Opslag::gelezen<Doelaanpassing>(QCborMap{{u"id"_s, u"D1"_s}, {u"eigen"_s, document}}));
    }

    void kerntekst_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("kern");
        QTest::addColumn<QString>("kop");
        QTest::newRow("De leerlingen") << u"De leerlingen spelen."_s << u"Spelen."_s << u"Spelen."_s;
        QTest::newRow("Leerlingen") << u"Leerlingen zingen\nsamen"_s << u"Zingen\nsamen"_s << u"Zingen"_s;
        QTest::newRow("kleine letter")
            << u"de leerlingen spelen."_s << u"de leerlingen spelen."_s << u"de leerlingen spelen."_s;
        QTest::newRow("alleen het begin") << u"De leerlingen "_s << QString() << QString();
        QTest::newRow("regel vooraan") << u"\nTweede regel"_s << u"\nTweede regel"_s << u"Tweede regel"_s;
    }

    void kerntekst() {
        QFETCH(QString, tekst);
        const Onderwijsdoel d = doel(Soort::basis, tekst);
        QTEST(d.kerntekst(), "kern");
        QTEST(d.kopregel(), "kop");
    }

    void regels() {
        QCOMPARE(genormaliseerdeRichting(std::nullopt), std::nullopt);
        QCOMPARE(genormaliseerdeRichting(QString()), std::nullopt);
        QCOMPARE(genormaliseerdeRichting(u"Creërend"_s), u"creerend"_s);
        QCOMPARE(genormaliseerdeRichting(u"VERTOLKEND en creerend"_s), u"vertolkend"_s);
        QCOMPARE(richtingslabel(u"creerend"_s), u"Creërend"_s);
        QCOMPARE(richtingslabel(u"dans"_s), u"dans"_s);

        const QList<Onderwijsdoel> gemengd = {doel(Soort::basis), doel(Soort::specifiek), doel(Soort::basis)};
        QCOMPARE(telbareDoelen(gemengd).size(), 2);
        const QList<Onderwijsdoel> specifiek = {doel(Soort::specifiek)};
        QCOMPARE(telbareDoelen(specifiek), specifiek);
        QCOMPARE(soortwoord({doel(Soort::basis), doel(Soort::eigen)}), u"leerplandoelen"_s);
        QCOMPARE(soortwoord(gemengd), u"basiscompetenties"_s);
        QCOMPARE(soortwoord(specifiek), u"eindtermen"_s);
        QCOMPARE(soortwoord({}), u"eindtermen"_s);
    }
};

QTEST_GUILESS_MAIN(OnderwijsdoelTest)
#include "OnderwijsdoelTest.moc"
