// The daily mail sheet on screen: its cards, what a run locks while it goes, the address lines after
// it, and the typed messages kept when the sheet closes.
#include "Tarsendo/Lesmail/Dagmailblad.h"

#include "Afdruk.h"
#include "Dagmailopstelling.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>

Q_DECLARE_METATYPE(std::optional<int>)

namespace {

QWidget* kaart(QWidget& blad, const QString& id) {
    return blad.findChild<QWidget*>(u"regel-"_s + id);
}

QString tekstIn(QWidget* waar, const QString& naam) {
    QLabel* label = waar ? waar->findChild<QLabel*>(naam) : nullptr;
    return label ? label->text() : QString();
}

QStringList pillen(QWidget* waar) {
    QStringList uit;
    for (Statuspil* pil : waar->findChildren<Statuspil*>())
        uit.append(pil->getoond());
    return uit;
}

} // namespace

class DagmailbladTest : public QObject {
    Q_OBJECT

private slots:
    void tijdensEnNaEenRun() {
        Dagmailopstelling o;
        std::shared_ptr<Dagmail> dag = o.dag();
        Dagmailblad blad(dag);
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QCOMPARE(blad.width(), 560);
        QCOMPARE(blad.findChildren<Blokkaart*>().size(), 2);
        auto* verstuur = blad.findChild<Bladknop*>(u"verstuur"_s);
        QCOMPARE(verstuur->text(), u"Verstuur 2 mails"_s);
        QVERIFY(verstuur->isEnabled());
        QVERIFY(!blad.findChild<QWidget*>(u"bezig"_s)->isVisible());
        QCheckBox* mee = kaart(blad, u"ann"_s)->findChild<QCheckBox*>(u"mee"_s);
        QCOMPARE(mee->accessibleName(), u"De les van Ann Peeters mailen"_s);
        QVERIFY(kaart(blad, u"ann"_s)->findChild<QCheckBox*>(u"naar-mama.peeters@x.be"_s));
        QVERIFY(blad.findChild<QLabel*>(u"voetnoot"_s)->isVisible());
        afdruk(blad, u"dagmailblad"_s);
        // Ann goes first and is held up, the group waits its turn.
        o.delen->vertraging = 300;
        QTest::mouseClick(verstuur, Qt::LeftButton);
        QVERIFY(dag->isBezig());
        QTRY_VERIFY(!verstuur->isEnabled());
        QVERIFY(blad.findChild<QWidget*>(u"bezig"_s)->isVisible());
        QWidget* groep = kaart(blad, u"groep"_s);
        QVERIFY(!groep->findChild<QCheckBox*>(u"mee"_s)->isEnabled());
        QVERIFY(!groep->findChild<QWidget*>(u"lijst"_s)->isEnabled());
        QVERIFY(!groep->findChild<Pilknop*>(u"materiaalToevoegen"_s)->isEnabled());
        QVERIFY(!groep->findChild<QPlainTextEdit*>(u"bericht"_s)->isEnabled());
        QVERIFY(blad.findChild<Sluitkruis*>()->isEnabled());
        QTest::qWait(150);
        afdruk(blad, u"dagmailblad-bezig"_s);

        QTRY_VERIFY_WITH_TIMEOUT(!dag->isBezig(), 5000);
        QTRY_COMPARE(tekstIn(kaart(blad, u"groep"_s), u"adresregel"_s), u"Naar 2 adressen, in bcc."_s);
        QCOMPARE(tekstIn(kaart(blad, u"ann"_s), u"adresregel"_s),
                 u"Naar mama.peeters@x.be, papa.peeters@x.be."_s);
        QCOMPARE(pillen(kaart(blad, u"groep"_s)), QStringList{u"VERSTUURD"_s});
        // A sent card is read-only: no editing block, its checkbox locked.
        QVERIFY(!kaart(blad, u"groep"_s)->findChild<QPlainTextEdit*>());
        QVERIFY(!kaart(blad, u"groep"_s)->findChild<QCheckBox*>(u"mee"_s)->isEnabled());
        QCOMPARE(verstuur->text(), u"Alles verstuurd"_s);
        QVERIFY(!verstuur->isEnabled());
        afdruk(blad, u"dagmailblad-verstuurd"_s);
    }

    // A card taken out shows "Niet mee"; what was typed goes back to the lesson when the sheet closes.
    void nietMeeEnBerichtBewaard() {
        Dagmailopstelling o;
        std::shared_ptr<Dagmail> dag = o.dag();
        auto* blad = new Dagmailblad(dag);
        blad->setAttribute(Qt::WA_DeleteOnClose);
        blad->show();
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        kaart(*blad, u"groep"_s)->findChild<QCheckBox*>(u"mee"_s)->click();
        QTRY_COMPARE(pillen(kaart(*blad, u"groep"_s)), QStringList{u"NIET MEE"_s});
        QVERIFY(!kaart(*blad, u"groep"_s)->findChild<QWidget*>(u"bewerkblok"_s));
        QCOMPARE(blad->findChild<Bladknop*>(u"verstuur"_s)->text(), u"Verstuur 1 mail"_s);
        auto* bericht = kaart(*blad, u"ann"_s)->findChild<QPlainTextEdit*>(u"bericht"_s);
        QTest::keyClicks(bericht, u"Goed gewerkt"_s);
        QTest::keyClick(blad, Qt::Key_Escape);
        QTRY_COMPARE(o.a.lessen().constFirst().mailbericht, u"Goed gewerkt"_s);
    }

    // Without lessons to mail only the empty text shows, and the button is off.
    void leeg() {
        Dagmailopstelling o;
        o.a.zetLessen({});
        Dagmailblad blad(o.dag());
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QVERIFY(blad.findChild<QLabel*>(u"leeg"_s)->isVisible());
        QVERIFY(!blad.findChild<QLabel*>(u"voetnoot"_s));
        QVERIFY(blad.findChildren<Blokkaart*>().isEmpty());
        QVERIFY(!blad.findChild<Bladknop*>(u"verstuur"_s)->isEnabled());
    }

    void hoogte_data() {
        QTest::addColumn<std::optional<int>>("beschikbaar");
        QTest::addColumn<int>("dak");
        QTest::newRow("geen venster") << std::optional<int>() << 680;
        QTest::newRow("laag venster") << std::optional(300) << 360;
        QTest::newRow("hoog venster") << std::optional(1400) << 760;
        QTest::newRow("tussenin") << std::optional(600) << 600;
    }
    void hoogte() {
        QFETCH(std::optional<int>, beschikbaar);
        QFETCH(int, dak);
        QCOMPARE(Dagmailblad::dak(beschikbaar), dak);
    }
};

QTEST_MAIN(DagmailbladTest)
#include "DagmailbladTest.moc"
