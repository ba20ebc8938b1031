/*
 * Checks how hints that can be clicked away are keyed, named, listed and hidden. It all hangs on
 * one kind of preference key, "hint.weg." plus the hint's own key: Infoknop::sleutel builds it
 * from a title and a text, Hints::verborgenHints finds the stored ones, and Hints::hintTitel gives
 * the part after the prefix a readable title. The tests that store something make their own
 * Geheugenvoorkeuren, so none sees what another has hidden.
 */
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Tarsendo/Onderdelen/Infoknop.h"
#include "Tarsendo/Onderdelen/Wegklikbarehint.h"

#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

class HintsTest : public QObject {
    Q_OBJECT

private slots:
    void infosleutel_data() {
        QTest::addColumn<QString>("titel"); // null: no title
        QTest::addColumn<QString>("sleutel");
        QTest::newRow("zonder titel") << QString() << u"hint.weg.info.Wat je deelt, zie je hier."_s;
        QTest::newRow("met titel") << u"Huiswerk"_s << u"hint.weg.info.Huiswerk.Wat je deelt, zie je hier."_s;
        QTest::newRow("lege titel") << u""_s << u"hint.weg.info..Wat je deelt, zie je hier."_s;
    }
    void infosleutel() {
        QFETCH(QString, titel);
        QFETCH(QString, sleutel);
        // A data column cannot hold an optional, so a null string stands for nullopt. An empty
        // title is still a title and keeps its place in the key: "info..Wat" against "info.Wat"
        // without one.
        const auto t = titel.isNull() ? std::nullopt : std::optional(titel);
        QCOMPARE(Infoknop::sleutel(u"Wat je deelt, zie je hier."_s, t), sleutel);
    }

    // A known key has a fixed title, an "info." key shows the rest of the key behind a circled i,
    // and an unknown key is shown as it is.
    void hintTitel_data() {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<QString>("titel");
        QTest::newRow("bekend") << u"vandaag.rechtsklik"_s
                                << u"Vandaag: rechtsklik om lessen te verplaatsen of afwezigheid te melden"_s;
        QTest::newRow("info") << u"info.Huiswerk.Uitleg"_s << u"\u24D8 Huiswerk.Uitleg"_s;
        QTest::newRow("onbekend") << u"nieuw.ding"_s << u"nieuw.ding"_s;
    }
    void hintTitel() {
        QFETCH(QString, sleutel);
        QFETCH(QString, titel);
        QCOMPARE(Hints::hintTitel(sleutel), titel);
    }

    void verborgenHints() {
        Geheugenvoorkeuren voorkeuren;
        QVERIFY(Hints::verborgenHints(voorkeuren).isEmpty());
        voorkeuren.zet(u"hint.weg.materiaal.mappen"_s, true);
        voorkeuren.zet(u"hint.weg.vandaag.rechtsklik"_s, false);   // not hidden
        voorkeuren.zet(u"hint.weg.zijbalk.rechtsklik"_s, u"ja"_s); // not a Boolean
        voorkeuren.zet(u"hint.weg.les 10"_s, true);
        voorkeuren.zet(u"hint.weg.Les 2"_s, true);
        // A key without the "hint.weg." prefix must stay out of the list.
        voorkeuren.zet(u"kolombreedte.lessen"_s, 300.0);
        // The order follows the titles, not the keys or the order of storing: by key,
        // "materiaal.mappen" would come after both lessons, and "les 10" was stored before "Les
        // 2".
        const QList<Verborgenhint> verwacht{
            {u"hint.weg.materiaal.mappen"_s, u"Eigen materiaal: mappen en slepen"_s},
            {u"hint.weg.Les 2"_s, u"Les 2"_s},
            {u"hint.weg.les 10"_s, u"les 10"_s},
        };
        QCOMPARE(Hints::verborgenHints(voorkeuren), verwacht);
    }

    void wegklikkenGeldtVoorElkeHintMetDeSleutel() {
        Geheugenvoorkeuren voorkeuren;
        QWidget scherm;
        // The layout belongs to scherm, so each widget added becomes its child and is deleted with
        // it. The preferences are declared first and so outlive the hints that use them.
        auto* laag = new QVBoxLayout(&scherm);
        auto* a = new Wegklikbarehint(voorkeuren, u"Rechtsklik op een regel."_s, u"repertoire.rechtsklik"_s);
        auto* b = new Wegklikbarehint(voorkeuren, u"Rechtsklik op een regel."_s, u"repertoire.rechtsklik"_s);
        auto* c = new Wegklikbarehint(voorkeuren, u"Iets anders."_s, u"materiaal.kopie"_s);
        auto* info = new Infoknop(voorkeuren, u"Uitleg"_s, u"Titel"_s);
        for (auto* w : std::initializer_list<QWidget*>{a, b, c, info})
            laag->addWidget(w);
        scherm.show();
        QVERIFY(a->isVisible() && b->isVisible() && c->isVisible() && info->isVisible());

        a->verberg();
        QCOMPARE(voorkeuren.waarheid(u"hint.weg.repertoire.rechtsklik"_s), true);
        // Hiding one hint also hides the other with the same key, at once and without a turn of
        // the event loop.
        QVERIFY(!a->isVisible() && !b->isVisible());
        QVERIFY(c->isVisible());

        info->nietMeerTonen();
        QVERIFY(!info->isVisible());
        QCOMPARE(voorkeuren.waarheid(u"hint.weg.info.Titel.Uitleg"_s), true);

        // Brought back from the account screen.
        voorkeuren.verwijder(u"hint.weg.repertoire.rechtsklik"_s);
        QVERIFY(a->isVisible() && b->isVisible());
    }
};

QTEST_MAIN(HintsTest)
#include "HintsTest.moc"
