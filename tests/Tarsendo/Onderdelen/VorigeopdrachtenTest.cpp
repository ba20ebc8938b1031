// The previous-assignments block: the earlier lesson's day and month, the one button that is off
// once the assignments are in, Return as the button, and a long list scrolling inside its limit.
#include "Tarsendo/Onderdelen/Vorigeopdrachten.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Groeirolvlak.h"
#include "Tarsendo/Onderdelen/Kader.h"
#include "Tarsendo/Onderdelen/VorigeopdrachtenModel.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Kalender brussel() {
    return Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s));
}

Les vorige(const QString& opdrachten, QDate dag = QDate(2025, 10, 6)) {
    Les les;
    les.id = u"ins_20251006"_s;
    les.datum = QDateTime(dag, QTime(0, 0), QTimeZone("Europe/Brussels"));
    les.opdrachten = opdrachten;
    return les;
}

} // namespace

class VorigeopdrachtenTest : public QObject {
    Q_OBJECT

private slots:
    // Day and month only, also from another calendar year.
    void label_data() {
        QTest::addColumn<QDate>("dag");
        QTest::addColumn<QString>("label");
        QTest::newRow("dit jaar") << QDate(2025, 10, 6) << u"Opdrachten van 6 oktober"_s;
        QTest::newRow("vorig jaar") << QDate(2024, 12, 23) << u"Opdrachten van 23 december"_s;
    }
    void label() {
        QFETCH(QDate, dag);
        QFETCH(QString, label);
        QCOMPARE(VorigeopdrachtenModel(vorige(u"x"_s, dag), false, {}, brussel()).label(), label);
        Vorigeopdrachten blok(vorige(u"x"_s, dag), false, {}, brussel());
        QCOMPARE(blok.label()->getoond(), label.toUpper());
    }

    void knop_data() {
        QTest::addColumn<bool>("alOvergenomen");
        QTest::addColumn<QString>("titel");
        QTest::newRow("nog niet") << false << u"Overnemen in deze les"_s;
        QTest::newRow("al overgenomen") << true << u"Staat al in deze les"_s;
    }
    // The button and Return take over only while the assignments are not in the lesson yet.
    void knop() {
        QFETCH(bool, alOvergenomen);
        QFETCH(QString, titel);
        int keer = 0;
        Vorigeopdrachten blok(
            vorige(u"Toonladder C"_s), alOvergenomen, [&keer] { ++keer; }, brussel());
        blok.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blok));
        QCOMPARE(blok.knop()->text(), titel);
        QCOMPARE(blok.knop()->isEnabled(), !alOvergenomen);
        QVERIFY(blok.knop()->vol());
        QTest::keyClick(&blok, Qt::Key_Return);
        QCOMPARE(keer, alOvergenomen ? 0 : 1);
        blok.knop()->click();
        QCOMPARE(keer, alOvergenomen ? 0 : 2);
    }

    // The assignments can be selected (not taken over by that) and show markup literally; a long
    // list scrolls within 320 while the label and the button stay.
    void tekst() {
        int keer = 0;
        const QString lang = QStringList(40, u"<b>Etude</b> nummer zoveel, twee keer per dag"_s).join(u'\n');
        Vorigeopdrachten blok(
            vorige(lang), false, [&keer] { ++keer; }, brussel());
        blok.adjustSize();
        blok.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blok));
        QCOMPARE(blok.width(), Vorigeopdrachten::breedte);
        QCOMPARE(blok.opdrachten()->textFormat(), Qt::PlainText);
        QCOMPARE(blok.opdrachten()->text(), lang);
        QVERIFY(blok.opdrachten()->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(blok.rolvlak()->height(), Vorigeopdrachten::hoogste);
        QVERIFY(blok.rolvlak()->verticalScrollBar()->maximum() > 0);
        QVERIFY(blok.knop()->geometry().bottom() < blok.height());
        QCOMPARE(keer, 0);

        Vorigeopdrachten kort(vorige(u"Toonladder G"_s), false, {}, brussel());
        kort.adjustSize();
        kort.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kort));
        QVERIFY(kort.rolvlak()->height() < 60);
        QCOMPARE(kort.rolvlak()->verticalScrollBar()->maximum(), 0);
    }
};

QTEST_MAIN(VorigeopdrachtenTest)
#include "VorigeopdrachtenTest.moc"
