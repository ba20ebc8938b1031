#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Onderdelen/Getekendeknop.h"
#include "Tarsendo/Onderdelen/Zoekveldsleutel.h"

#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

class ZoekpilTest : public QObject {
    Q_OBJECT

private slots:
    // Outside a sheet, a pill that takes the shortcut publishes its focus action to its window while
    // it is shown; the window's menu command calls it. Others publish nothing.
    void publiceertDeZoekactie_data() {
        QTest::addColumn<bool>("sneltoets");
        QTest::addColumn<bool>("inBlad");
        QTest::addColumn<bool>("gepubliceerd");
        QTest::newRow("sneltoets") << true << false << true;
        QTest::newRow("geen sneltoets") << false << false << false;
        QTest::newRow("in een blad") << true << true << false;
    }
    void publiceertDeZoekactie() {
        QFETCH(bool, sneltoets);
        QFETCH(bool, inBlad);
        QFETCH(bool, gepubliceerd);
        QWidget venster;
        auto* rij = new QVBoxLayout(&venster);
        auto* ander = new QLineEdit;
        rij->addWidget(ander);
        auto* pil = new Zoekpil(u"Zoek"_s, sneltoets, inBlad);
        rij->addWidget(pil);
        Zoekveldsleutel* sleutel = Zoekveldsleutel::van(&venster);
        QVERIFY(!sleutel->heeftActie()); // not shown yet
        venster.show();
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        ander->setFocus();
        QCOMPARE(sleutel->heeftActie(), gepubliceerd);
        if (!gepubliceerd)
            return;
        sleutel->actie()();
        QTRY_VERIFY(pil->focus());

        QSignalSpy gewijzigd(sleutel, &Zoekveldsleutel::gewijzigd);
        pil->hide();
        QVERIFY(!sleutel->heeftActie());
        pil->show();
        QVERIFY(sleutel->heeftActie());
        delete pil;
        QVERIFY(!sleutel->heeftActie());
        QVERIFY(gewijzigd.size() >= 3);
    }

    // Two pills: the one shown last is served; when it goes, the other again.
    void laatstGetoondeWint() {
        QWidget venster;
        auto* rij = new QVBoxLayout(&venster);
        auto* eerste = new Zoekpil(u"Een"_s, true, false);
        auto* tweede = new Zoekpil(u"Twee"_s, true, false);
        rij->addWidget(eerste);
        rij->addWidget(tweede);
        tweede->hide();
        venster.show();
        QVERIFY(QTest::qWaitForWindowActive(&venster));
        tweede->show();
        Zoekveldsleutel::van(&venster)->actie()();
        QTRY_VERIFY(tweede->focus());
        delete tweede;
        Zoekveldsleutel::van(&venster)->actie()();
        QTRY_VERIFY(eerste->focus());
    }

    // Inside a sheet the pill takes Ctrl+F itself.
    void sneltoetsInEenBlad() {
        QDialog blad;
        auto* rij = new QVBoxLayout(&blad);
        auto* ander = new QLineEdit;
        rij->addWidget(ander);
        auto* pil = new Zoekpil(u"Zoek"_s, true, true);
        rij->addWidget(pil);
        blad.show();
        QVERIFY(QTest::qWaitForWindowActive(&blad));
        ander->setFocus();
        QTest::keyClick(&blad, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(pil->focus());
    }

    // The cross appears with the first character and empties the text without moving the focus.
    void wissenLaatDeFocus() {
        Zoekpil pil(u"Zoek"_s, false, false);
        pil.show();
        QVERIFY(QTest::qWaitForWindowActive(&pil));
        QVERIFY(pil.wisknop()->isHidden());
        pil.veld()->setFocus();
        QTest::keyClicks(pil.veld(), u"a"_s);
        QVERIFY(!pil.wisknop()->isHidden());
        QTest::mouseClick(pil.wisknop(), Qt::LeftButton);
        QCOMPARE(pil.tekst(), QString());
        QVERIFY(pil.wisknop()->isHidden());
        QVERIFY(pil.focus());
    }
};

QTEST_MAIN(ZoekpilTest)
#include "ZoekpilTest.moc"
