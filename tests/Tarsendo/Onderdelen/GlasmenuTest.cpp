#include "Tarsendo/Onderdelen/Glasmenu.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"

#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

class GlasmenuTest : public QObject {
    Q_OBJECT

    static void klikOp(Glasmenu& menu, QAction* actie) {
        QTest::mouseClick(menu.menu(), Qt::LeftButton, {}, menu.menu()->actionGeometry(actie).center());
    }

private slots:
    // A chosen entry closes the menu first and acts once, on a later turn of the event loop; an entry
    // that acts directly leaves the menu open.
    void keuzesSluitenEerstDirecteBlijvenOpen() {
        Glasmenu menu(u"Leswijziging toevoegen"_s, u"plus"_s, false);
        menu.show();
        QList<bool> openBijActie;
        int direct = 0;
        QAction* afwezigheid =
            menu.voegToe(u"Afwezigheid toevoegen\u2026"_s, {}, [&] { openBijActie << menu.isOpen(); });
        QAction* teller = menu.voegDirectToe(u"Nog een"_s, {}, [&] { ++direct; });

        menu.open();
        QTRY_VERIFY(menu.isOpen());
        klikOp(menu, teller);
        klikOp(menu, teller);
        QCOMPARE(direct, 2);
        QVERIFY(menu.isOpen());

        klikOp(menu, afwezigheid);
        QVERIFY(!menu.isOpen());
        QVERIFY(openBijActie.isEmpty()); // not yet: after the current event
        QTRY_COMPARE(openBijActie, QList<bool>{false});
        QTest::qWait(20);
        QCOMPARE(openBijActie.size(), 1);
    }

    // An entry that cannot be chosen now reads weaker than the others.
    void uitgeschakeldeKeuzeIsZwakker() {
        Glasmenu menu(u"Meer"_s, {}, false);
        QAction* aan = menu.voegToe(u"Opnieuw van nul"_s, {}, [] {});
        QAction* uit = menu.voegToe(u"Voorstel wissen"_s, {}, [] {});
        uit->setEnabled(false);
        menu.open();
        QTRY_VERIFY(menu.isOpen());
        const QImage beeld = menu.menu()->grab().toImage();
        const auto donkerste = [&](QAction* actie) {
            int grijs = 255;
            const QRect vak = menu.menu()->actionGeometry(actie) & beeld.rect();
            for (int y = vak.top(); y <= vak.bottom(); ++y)
                for (int x = vak.left(); x <= vak.right(); ++x)
                    grijs = qMin(grijs, qGray(beeld.pixel(x, y)));
            return grijs;
        };
        QVERIFY2(donkerste(uit) > donkerste(aan) + 40,
                 qPrintable(QString::number(donkerste(uit)) + u" / "_s + QString::number(donkerste(aan))));
    }

    // Return on a direct entry acts without closing, too.
    void toetsenbordOpDirecteKeuze() {
        Glasmenu menu(u"Toevoegen"_s, u"plus"_s, false);
        int direct = 0;
        QAction* teller = menu.voegDirectToe(u"Nog een"_s, {}, [&] { ++direct; });
        menu.open();
        QTRY_VERIFY(menu.isOpen());
        menu.menu()->setActiveAction(teller);
        QTest::keyClick(menu.menu(), Qt::Key_Return);
        QCOMPARE(direct, 1);
        QVERIFY(menu.isOpen());
    }

    // The button toggles the menu; an action chosen runs even when the button is gone by then.
    void knopWisseltEnActieOverleeftDeKnop() {
        auto* menu = new Glasmenu(u"Toevoegen"_s, u"plus"_s, true);
        menu->open();
        QTRY_VERIFY(menu->isOpen());
        menu->open();
        QVERIFY(!menu->isOpen());

        int gedaan = 0;
        menu->kies([&] { ++gedaan; });
        delete menu;
        QTRY_COMPARE(gedaan, 1);
    }
};

QTEST_MAIN(GlasmenuTest)
#include "GlasmenuTest.moc"
