/*
 * Holds the palette colours to exact values in the light and the dark appearance, and checks how
 * an academy's colour text and id become a colour. The palette functions read the application
 * palette at the moment of the call, so a test sets that palette first and asks afterwards. The
 * palette is shared by the whole process and is not put back here, so a test added later must not
 * count on the light one.
 */
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Academiekleur.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

class PaletTest : public QObject {
    Q_OBJECT

private slots:
    void waardenVolgenHetApplicatiepalet_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QColor>("licht");
        QTest::addColumn<QColor>("donker");
        QTest::newRow("achtergrond") << u"achtergrond"_s << QColor(0xFA, 0xF7, 0xF2)
                                     << QColor(0x19, 0x18, 0x16);
        QTest::newRow("kaartvlak") << u"kaartvlak"_s << QColor(0xFF, 0xFF, 0xFF) << QColor(0x2A, 0x29, 0x26);
        QTest::newRow("accent") << u"accent"_s << QColor(0x6B, 0x4C, 0x15) << QColor(0xE4, 0xC0, 0x83);
        QTest::newRow("gekozenvlak") << u"gekozenvlak"_s << QColor(0xEE, 0xE8, 0xDD)
                                     << QColor(0x3A, 0x32, 0x26);
        // Shares its dark value with gekozenvlak, so just the light half of the test can tell
        // these two apart.
        QTest::newRow("avatarvlak") << u"avatarvlak"_s << QColor(0xEF, 0xE5, 0xD3)
                                    << QColor(0x3A, 0x32, 0x26);
        QTest::newRow("lichtvlak") << u"lichtvlak"_s << QColor(0xFD, 0xFB, 0xF8) << QColor(0x28, 0x27, 0x24);
    }
    void waardenVolgenHetApplicatiepalet() {
        QFETCH(QString, naam);
        QFETCH(QColor, licht);
        QFETCH(QColor, donker);
        // Holds functions, not colours, so that each call below reads the palette set just before
        // it. A row whose name is missing here would yield a null pointer and crash on the call.
        const QHash<QString, QColor (*)()> kleuren{
            {u"achtergrond"_s, &Palet::achtergrond}, {u"kaartvlak"_s, &Palet::kaartvlak},
            {u"accent"_s, &Palet::accent},           {u"gekozenvlak"_s, &Palet::gekozenvlak},
            {u"avatarvlak"_s, &Palet::avatarvlak},   {u"lichtvlak"_s, &Palet::lichtvlak}};
        QApplication::setPalette(Palet::applicatiepalet(false));
        QCOMPARE(kleuren[naam](), licht);
        QApplication::setPalette(Palet::applicatiepalet(true));
        QCOMPARE(kleuren[naam](), donker);
        // Any dark palette counts, not only ours.
        QPalette ander;
        // Only the window colour is set: 0x20 per channel is dark enough to choose the same dark
        // values.
        ander.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        QApplication::setPalette(ander);
        QCOMPARE(kleuren[naam](), donker);
    }

    void academiekleur_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("kleur");
        QTest::addColumn<QColor>("verwacht");
        QTest::newRow("met hekje") << u"x"_s << u"#CC6677"_s << QColor(204, 102, 119);
        QTest::newRow("zonder hekje") << u"x"_s << u"CC6677"_s << QColor(204, 102, 119);
        QTest::newRow("twee hekjes") << u"x"_s << u"##CC6677"_s << QColor(204, 102, 119);
        QTest::newRow("met 0x") << u"x"_s << u" 0xcc6677"_s << QColor(204, 102, 119);
        QTest::newRow("alleen hekjes") << u"x"_s << u"###"_s << QColor(0, 0, 0);
        QTest::newRow("geen cijfers") << u"x"_s << u"zwart"_s << QColor(0, 0, 0);
        // With eight digits the last six count: CC667780 gives 66, 77, 80.
        QTest::newRow("acht cijfers") << u"x"_s << u"#CC667780"_s << QColor(0x66, 0x77, 0x80);
        QTest::newRow("leeg: palet op id abc") << u"abc"_s << u""_s << QColor(0x99, 0x99, 0x33);
        QTest::newRow("palet op id a") << u"a"_s << QString() << QColor(0x88, 0x22, 0x55);
    }
    void academiekleur() {
        QFETCH(QString, id);
        QFETCH(QString, kleur);
        QFETCH(QColor, verwacht);
        // A null text in the table stands for an academy without a colour; a text that is merely
        // empty is passed on as present.
        const Academieschets academie{id, u"Academie"_s,
                                      kleur.isNull() ? std::nullopt : std::optional<QString>(kleur)};
        // The leading :: is needed, because the test slot of the same name hides the free
        // function.
        QCOMPARE(::academiekleur(academie), verwacht);
    }

    void zonderAcademieOfIdDeSecundaireInkt() {
        // Both sides are read under the same palette, so the outcome does not depend on which one
        // an earlier test left behind.
        QCOMPARE(::academiekleur(std::nullopt), Palet::secundair());
        QCOMPARE(::academiekleur(Academieschets{u""_s, u"Naamloos"_s, {}}), Palet::secundair());
    }
};

QTEST_MAIN(PaletTest)
#include "PaletTest.moc"
