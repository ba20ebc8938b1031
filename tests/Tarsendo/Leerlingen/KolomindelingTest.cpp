// The pupils table's column layout as JSON: what is written reads back the same, and a text that is
// no layout of these columns reads as nothing.
#include "Tarsendo/Leerlingen/Kolomindeling.h"

#include <QTest>

using namespace Qt::StringLiterals;

class KolomindelingTest : public QObject {
    Q_OBJECT

private slots:
    // Only three columns are named in the new order. The others keep their standard order behind
    // them, so leerjaar comes fourth after the round trip. The three setters each change a
    // different property, so a reader that loses order, visibility or width fails here.
    void rondgang() {
        Kolomindeling indeling = Kolomindeling::standaard();
        indeling.zetVolgorde({u"academie"_s, u"naam"_s, u"vak"_s});
        indeling.zetZichtbaar(u"richting"_s, false);
        indeling.zetBreedte(u"vak"_s, 231);
        const std::optional<Kolomindeling> terug = Kolomindeling::lees(indeling.tekst());
        QVERIFY(terug);
        QCOMPARE(*terug, indeling);
        QCOMPARE(terug->volgorde().mid(0, 4),
                 (QStringList{u"academie"_s, u"naam"_s, u"vak"_s, u"leerjaar"_s}));
        QVERIFY(!terug->zichtbaar(u"richting"_s));
        QCOMPARE(terug->breedte(u"vak"_s), 231);
        // The width of naam was not set above, so 190 is its standard width, carried through the
        // text unchanged.
        QCOMPARE(terug->breedte(u"naam"_s), 190);
    }

    void regels() {
        Kolomindeling indeling = Kolomindeling::standaard();
        // The name always shows; no column gets narrower than its minimum.
        indeling.zetZichtbaar(u"naam"_s, false);
        QVERIFY(indeling.zichtbaar(u"naam"_s));
        // A width of 10 is raised to the 60 that leerjaar needs at least; the call is not ignored,
        // which would leave the standard width.
        indeling.zetBreedte(u"leerjaar"_s, 10);
        QCOMPARE(indeling.breedte(u"leerjaar"_s), 60);
        // The text names two of the nine columns. The other seven are added behind them, starting
        // with leerjaar. The setters' rules hold for read values too: width 3 becomes 90 for vak,
        // 300.4 becomes 300, and naam shows despite its false.
        const std::optional<Kolomindeling> gelezen = Kolomindeling::lees(
            uR"({"kolommen":[{"id":"vak","zichtbaar":false,"breedte":3},{"id":"naam","zichtbaar":false,"breedte":300.4}]})"_s);
        QVERIFY(gelezen);
        QCOMPARE(gelezen->volgorde().size(), 9);
        QCOMPARE(gelezen->volgorde().mid(0, 3), (QStringList{u"vak"_s, u"naam"_s, u"leerjaar"_s}));
        QVERIFY(gelezen->zichtbaar(u"naam"_s));
        QVERIFY(!gelezen->zichtbaar(u"vak"_s));
        QCOMPARE(gelezen->breedte(u"vak"_s), 90);
        QCOMPARE(gelezen->breedte(u"naam"_s), 300);
        QVERIFY(gelezen->zichtbaar(u"academie"_s));
    }

    void kapot_data() {
        QTest::addColumn<QString>("tekst");
        QTest::newRow("leeg") << QString();
        QTest::newRow("geen JSON") << u"kolommen: naam"_s;
        QTest::newRow("afgebroken") << uR"({"kolommen":[{"id":"naam")"_s;
        QTest::newRow("lijst") << u"[]"_s;
        QTest::newRow("geen lijst") << uR"({"kolommen":5})"_s;
        QTest::newRow("onbekende kolom")
            << uR"({"kolommen":[{"id":"leeftijd","zichtbaar":true,"breedte":90}]})"_s;
        // Either entry would be valid on its own; the repeated id makes the whole text unreadable.
        QTest::newRow("dubbel") << uR"({"kolommen":[{"id":"vak","zichtbaar":true,"breedte":90},)"
                                   uR"({"id":"vak","zichtbaar":false,"breedte":90}]})"_s;
        QTest::newRow("zichtbaar als tekst")
            << uR"({"kolommen":[{"id":"vak","zichtbaar":"ja","breedte":90}]})"_s;
        QTest::newRow("breedte ontbreekt") << uR"({"kolommen":[{"id":"vak","zichtbaar":true}]})"_s;
        QTest::newRow("geen object") << uR"({"kolommen":["vak"]})"_s;
    }
    // One bad entry rejects the whole text, so a caller gets an empty optional and not a
    // half-filled layout.
    void kapot() {
        QFETCH(QString, tekst);
        QVERIFY(!Kolomindeling::lees(tekst));
    }
};

QTEST_MAIN(KolomindelingTest)
#include "KolomindelingTest.moc"
