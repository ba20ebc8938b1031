// The reminder cards on screen: no room without a reminder, a click on a card shows the activity, the
// cross takes the card away.
#include "Tarsendo/Agenda/Herinneringen.h"

#include "../../Kern/Opstelling.h"
#include "Afdruk.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Puts the reminder cards in a real window and drives them with mouse clicks, from an empty store
// to two cards and back to none. Changes go through the store, and the banner rebuilds from it;
// where that happens in a later turn of the event loop the test waits with QTRY. Widgets are found
// by object name, "herinnering-" plus the activity's id for a card, with "titel", "volg" and "weg"
// inside it.
Activiteit herinnering(const QString& id, const QString& titel, const QDateTime& datum) {
    Activiteit a;
    a.id = id;
    a.titel = titel;
    a.datum = datum;
    a.schooljaar = Schooljaar{2025};
    a.herinnerOp = dagInBrussel(2025, 10, 15, 0);
    a.plaats = u"Aula"_s;
    return a;
}

} // namespace

class HerinneringenTest : public QObject {
    Q_OBJECT

private slots:
    void kaarten() {
        Opstelling o;
        Administratie& a = o.maak();
        // Declared after the store, so the window and the banner in it are destroyed before the
        // data they refer to.
        QWidget houder;
        auto* kolom = new QVBoxLayout(&houder);
        // Without margins the column starts at 0, which makes the position check on the stretch
        // below exact.
        kolom->setContentsMargins(0, 0, 0, 0);
        auto* banier = new Herinneringen(a, o.klok, belgischeKalender());
        kolom->addWidget(banier);
        kolom->addStretch(1);
        houder.resize(360, 300);
        houder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&houder));
        QVERIFY(banier->isHidden());
        // Item 1 is the stretch under the banner; its top moves down as soon as the banner takes
        // any height.
        QCOMPARE(kolom->itemAt(1)->geometry().top(), 0); // no room, not even the padding

        // The markup in the title must appear as typed, so the label has to be plain text.
        a.zetActiviteiten({herinnering(u"x"_s, u"<b>Klasconcert</b>"_s, dagInBrussel(2025, 10, 16, 19)),
                           herinnering(u"y"_s, u"Opendeurdag"_s, dagInBrussel(2025, 10, 18, 10))});
        QTRY_VERIFY(banier->isVisible());
        QList<QWidget*> kaarten = banier->findChildren<QWidget*>(QRegularExpression(u"^herinnering-"_s));
        QCOMPARE(kaarten.size(), 2);
        auto* titel = banier->findChild<QWidget*>(u"herinnering-x"_s)->findChild<QLabel*>(u"titel"_s);
        QCOMPARE(titel->text(), u"<b>Klasconcert</b>"_s);
        QCOMPARE(titel->textFormat(), Qt::PlainText);
        auto* volg = banier->findChild<QWidget*>(u"herinnering-x"_s)->findChild<QAbstractButton*>(u"volg"_s);
        QCOMPARE(volg->toolTip(), u"Naar Activiteiten"_s);
        QTest::qWait(50);
        afdruk(houder, u"herinneringen"_s);

        std::optional<QString> naar;
        banier->zetNaarActiviteiten([&](const std::optional<QString>& id) { naar = id; });
        // The callback and the dismissal are both checked straight after the click, without
        // waiting.
        QTest::mouseClick(volg, Qt::LeftButton);
        QCOMPARE(naar, std::optional(u"x"_s));
        QVERIFY(a.activiteiten().first().herinneringWeg);

        // Wait for the card of "x" to go before looking for the other button; titel and volg
        // pointed into that card and must not be used from here on.
        QTRY_VERIFY(!banier->findChild<QWidget*>(u"herinnering-x"_s));
        auto* weg = banier->findChild<QWidget*>(u"herinnering-y"_s)->findChild<QAbstractButton*>(u"weg"_s);
        QCOMPARE(weg->toolTip(), u"Deze herinnering wegklikken"_s);
        QTest::mouseClick(weg, Qt::LeftButton);
        QTRY_VERIFY(a.activiteiten().last().herinneringWeg);
        QTRY_VERIFY(banier->isHidden());
        // The cross on "y" left the callback alone, so the last id followed is still "x".
        QCOMPARE(naar, std::optional(u"x"_s));
    }
};

QTEST_MAIN(HerinneringenTest)
#include "HerinneringenTest.moc"
