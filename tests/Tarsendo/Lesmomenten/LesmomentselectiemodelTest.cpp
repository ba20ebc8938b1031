/*
 * Tests the rules for selecting hours by mouse and keyboard, apart from any widget. A gesture gets
 * the shown order and the current selection, and gives back the new selection, or nothing when the
 * key is not handled. The model itself remembers just the anchor, the hour from which a Shift
 * range or an arrow step starts. The table gives for each gesture the state before and after, and
 * gebaren() turns its word into the matching call.
 */
#include "Tarsendo/Lesmomenten/Lesmomentselectiemodel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Makes lists comparable as sets, so the order in which a row names its ids does not matter.
QSet<QString> set(const QStringList& ids) {
    return QSet<QString>(ids.cbegin(), ids.cend());
}

} // namespace

class LesmomentselectiemodelTest : public QObject {
    Q_OBJECT

private slots:
    // Every gesture on the shown order A–E, from a selection and an anchor (set by a plain click first).
    void gebaren_data() {
        QTest::addColumn<QStringList>("volgorde");
        QTest::addColumn<QStringList>("voor");
        // An empty text stands for "no anchor", here and in ankerNa.
        QTest::addColumn<QString>("anker");
        QTest::addColumn<QString>("gebaar");
        // Used by the click gestures only; the arrow and Ctrl+A rows leave it empty.
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("behandeld");
        QTest::addColumn<QStringList>("na");
        QTest::addColumn<QString>("ankerNa");

        const QStringList v{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s};
        const QStringList alles = v;
        QTest::newRow("klik: alleen dit uur") << v << QStringList{u"A"_s, u"C"_s} << QString() << u"klik"_s
                                              << u"D"_s << true << QStringList{u"D"_s} << u"D"_s;
        QTest::newRow("Ctrl voegt toe") << v << QStringList{u"A"_s} << u"A"_s << u"ctrl"_s << u"C"_s << true
                                        << QStringList{u"A"_s, u"C"_s} << u"C"_s;
        // Ctrl on a selected hour takes it out. B stays the anchor although it is no longer
        // selected.
        QTest::newRow("Ctrl op het enige laat niets over")
            << v << QStringList{u"B"_s} << u"B"_s << u"ctrl"_s << u"B"_s << true << QStringList{} << u"B"_s;
        // With both keys down, C and B between A and D stay out: it is a toggle, not a range.
        QTest::newRow("Ctrl gaat voor Shift") << v << QStringList{u"A"_s} << u"A"_s << u"ctrlshift"_s
                                              << u"D"_s << true << QStringList{u"A"_s, u"D"_s} << u"D"_s;
        // The range runs from anchor B to D, positions 1 to 3, and replaces the selection, so E is
        // lost. The anchor stays at B, so a next Shift click measures from B again.
        QTest::newRow("Shift: bereik omlaag, de rest valt weg")
            << v << QStringList{u"B"_s, u"E"_s} << u"B"_s << u"shift"_s << u"D"_s << true
            << QStringList{u"B"_s, u"C"_s, u"D"_s} << u"B"_s;
        QTest::newRow("Shift: bereik omhoog") << v << QStringList{u"D"_s} << u"D"_s << u"shift"_s << u"B"_s
                                              << true << QStringList{u"B"_s, u"C"_s, u"D"_s} << u"D"_s;
        // The selected A does not serve as a start here: without an anchor Shift selects just C,
        // which becomes the anchor.
        QTest::newRow("Shift zonder anker is een klik") << v << QStringList{u"A"_s} << QString() << u"shift"_s
                                                        << u"C"_s << true << QStringList{u"C"_s} << u"C"_s;
        // X is not in the shown order, so no range can be measured from it.
        QTest::newRow("Shift met verborgen anker is een klik")
            << v << QStringList{} << u"X"_s << u"shift"_s << u"C"_s << true << QStringList{u"C"_s} << u"C"_s;
        QTest::newRow("omlaag zonder iets: het eerste uur")
            << v << QStringList{} << QString() << u"neer"_s << QString() << true << QStringList{u"A"_s}
            << u"A"_s;
        // An arrow moves the selection instead of growing it, and takes the anchor along: from B
        // at position 1 to C at 2.
        QTest::newRow("omlaag vanaf het anker") << v << QStringList{u"B"_s} << u"B"_s << u"neer"_s
                                                << QString() << true << QStringList{u"C"_s} << u"C"_s;
        // At the end the step stops and does not wrap round to A. It still counts as handled, so
        // the key goes no further.
        QTest::newRow("omlaag op het laatste blijft") << v << QStringList{u"E"_s} << u"E"_s << u"neer"_s
                                                      << QString() << true << QStringList{u"E"_s} << u"E"_s;
        QTest::newRow("omhoog op het eerste blijft") << v << QStringList{u"A"_s} << u"A"_s << u"op"_s
                                                     << QString() << true << QStringList{u"A"_s} << u"A"_s;
        // Unlike Shift, an arrow without an anchor does look at the selection: from C at position
        // 2 one back is B.
        QTest::newRow("omhoog zonder anker: vanaf de selectie")
            << v << QStringList{u"C"_s} << QString() << u"op"_s << QString() << true << QStringList{u"B"_s}
            << u"B"_s;
        // Once an anchor is set but not shown, the selected D is not used either; the step begins
        // again at the top.
        QTest::newRow("omlaag met verborgen anker: het eerste uur")
            << v << QStringList{u"D"_s} << u"X"_s << u"neer"_s << QString() << true << QStringList{u"A"_s}
            << u"A"_s;
        // With no hour to go to the result is empty: the key is left to others, and the selection
        // keeps X even though it is not shown.
        QTest::newRow("pijl in een lege lijst gaat verder")
            << QStringList{} << QStringList{u"X"_s} << QString() << u"neer"_s << QString() << false
            << QStringList{u"X"_s} << QString();
        // The anchor stays at B, so a Shift click after it still starts there.
        QTest::newRow("Ctrl+A kiest alles en houdt het anker")
            << v << QStringList{u"B"_s} << u"B"_s << u"alles"_s << QString() << true << alles << u"B"_s;
        QTest::newRow("a zonder Ctrl gaat verder") << v << QStringList{u"B"_s} << u"B"_s << u"a"_s
                                                   << QString() << false << QStringList{u"B"_s} << u"B"_s;
    }
    void gebaren() {
        QFETCH(QStringList, volgorde);
        QFETCH(QStringList, voor);
        QFETCH(QString, anker);
        QFETCH(QString, gebaar);
        QFETCH(QString, id);
        QFETCH(bool, behandeld);
        QFETCH(QStringList, na);
        QFETCH(QString, ankerNa);

        Lesmomentselectiemodel model;
        // The anchor can only be set through a gesture, so a plain click does it and its result is
        // dropped. This also works for X, which is not in the order. The selection under test is
        // passed separately below.
        if (!anker.isEmpty())
            model.klik(volgorde, {}, anker, Qt::NoModifier);
        const QSet<QString> selectie = set(voor);
        std::optional<QSet<QString>> uit;
        if (gebaar == u"klik"_s)
            uit = model.klik(volgorde, selectie, id, Qt::NoModifier);
        else if (gebaar == u"ctrl"_s)
            uit = model.klik(volgorde, selectie, id, Qt::ControlModifier);
        else if (gebaar == u"shift"_s)
            uit = model.klik(volgorde, selectie, id, Qt::ShiftModifier);
        else if (gebaar == u"ctrlshift"_s)
            uit = model.klik(volgorde, selectie, id, Qt::ControlModifier | Qt::ShiftModifier);
        else if (gebaar == u"op"_s)
            uit = model.stap(volgorde, selectie, -1);
        else if (gebaar == u"neer"_s)
            uit = model.stap(volgorde, selectie, 1);
        else if (gebaar == u"alles"_s)
            uit = Lesmomentselectiemodel::kiesAlles(volgorde, Qt::ControlModifier);
        else
            uit = Lesmomentselectiemodel::kiesAlles(volgorde, Qt::NoModifier);

        QCOMPARE(uit.has_value(), behandeld);
        // Without a result the old selection stands, so rows with behandeld false repeat voor in
        // na.
        QCOMPARE(uit.value_or(selectie), set(na));
        QCOMPARE(model.anker().value_or(QString()), ankerNa);
    }

    // Trimming keeps only the selected ids that are also in the second list: X goes, and B is not
    // added. With an empty list nothing stays selected.
    void bijsnijden() {
        QCOMPARE(Lesmomentselectiemodel::bijgesneden({u"A"_s, u"X"_s, u"C"_s}, {u"A"_s, u"B"_s, u"C"_s}),
                 set({u"A"_s, u"C"_s}));
        QCOMPARE(Lesmomentselectiemodel::bijgesneden({u"X"_s}, {}), QSet<QString>());
    }
};

// The model needs no widgets, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(LesmomentselectiemodelTest)
#include "LesmomentselectiemodelTest.moc"
