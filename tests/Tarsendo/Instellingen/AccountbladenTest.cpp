// The account page's two sheets as drawn: adding a password from entry to done with its keys, and the
// deletion sheet's buttons ticked, unticked and offline.
#include "Diensten/Sessie.h"
#include "Diensten/Verbinding.h"
#include "Tarsendo/Instellingen/Accountverwijdering.h"
#include "Tarsendo/Instellingen/Wachtwoordtoevoeging.h"
#include "Tarsendo/Onderdelen/Melding.h"
#include "Tarsendo/Onderdelen/Merkknop.h"
#include "Tarsendo/Onderdelen/VraagtInternet.h"

#include "Afdruk.h"
#include "Nepsessie.h"
#include "Wachten.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class Appledienst2 : public NepAanmelding {
public:
    bool apple = false;
    QCoro::Task<Aanmeldmethoden> aanmeldmethoden() override {
        // Reads the flag at the moment of the call, so it has to be set before signing in. No
        // address is given here, which leaves the account as the source of the one in the password
        // sheet.
        co_return Aanmeldmethoden{apple, false, std::nullopt};
    }
};

} // namespace

class AccountbladenTest : public QObject {
    Q_OBJECT

    std::shared_ptr<Appledienst2> m_dienst;
    // Shared with the session, so a test can read the counts while the session uses the same
    // object.
    std::shared_ptr<NepBoek> m_boek;
    std::unique_ptr<Sessie> m_sessie;
    std::unique_ptr<QWidget> m_pagina;

    // Waits for the sign-in, as there is no teacher to dereference before it. The sign-in methods
    // may come later still, which is why the deletion test waits for them separately.
    Leerkracht meldAan(bool apple) {
        m_dienst->apple = apple;
        wacht(m_sessie->meldAanMetEmail(u"an@x.be"_s, u"geheim1"_s));
        return *m_sessie->status().leerkracht();
    }

private slots:
    void init() {
        m_dienst = std::make_shared<Appledienst2>();
        m_boek = std::make_shared<NepBoek>();
        m_sessie = std::make_unique<Sessie>(m_dienst, m_boek);
        m_pagina = std::make_unique<QWidget>();
        m_pagina->resize(1440, 900);
        m_pagina->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pagina.get()));
    }
    // The page goes first: a sheet still open on it was given the session and must not outlast it.
    void cleanup() {
        m_pagina.reset();
        m_sessie.reset();
    }

    // The address comes from the account; Return adds once the input holds, then closes the done state.
    void wachtwoordToevoegen() {
        // A QPointer, because a closed sheet may be deleted; it then turns null instead of
        // dangling.
        QPointer<Wachtwoordtoevoeging> blad =
            Wachtwoordtoevoeging::open(m_pagina.get(), *m_sessie, meldAan(true));
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QCOMPARE(blad->width(), Wachtwoordtoevoeging::breedte);
        QCOMPARE(blad->adresveld()->text(), u"an@x.be"_s);
        QVERIFY(!blad->toevoegknop()->isEnabled());
        QTest::keyClicks(blad->wachtwoordveld(), u"geheim"_s);
        // As long as the first entry but with two letters swapped, so the hint is about the
        // difference and not the length.
        QTest::keyClicks(blad->herhaalveld(), u"gehiem"_s);
        QVERIFY(blad->hint()->isVisible());
        afdruk(*blad, u"wachtwoordtoevoeging"_s);
        // Return must respect the same condition as the button: with unequal entries nothing is
        // linked.
        QTest::keyClick(blad->herhaalveld(), Qt::Key_Return);
        QVERIFY(m_dienst->gekoppeld.isEmpty());
        blad->herhaalveld()->clear();
        QTest::keyClicks(blad->herhaalveld(), u"geheim"_s);
        QVERIFY(blad->hint()->isHidden());
        QVERIFY(blad->toevoegknop()->isEnabled());
        QTest::keyClick(blad->herhaalveld(), Qt::Key_Return);
        // Adding runs asynchronously, so the done state is polled for.
        QTRY_VERIFY(blad->succes()->isVisible());
        // Once added, the password no longer stands in either field.
        QVERIFY(blad->wachtwoordveld()->text().isEmpty() && blad->herhaalveld()->text().isEmpty());
        QCOMPARE(blad->succes()->tekst(),
                 u"Klaar. Je kunt je nu ook aanmelden met an@x.be. We stuurden een mail om "
                 u"dat adres te bevestigen."_s);
        afdruk(*blad, u"wachtwoordtoevoeging-klaar"_s);
        QTest::keyClick(blad, Qt::Key_Return);
        QTRY_VERIFY(!blad || !blad->isVisible());
    }

    // Unticked the buttons are off (the Apple one faded); offline they stay off with the reason; Return
    // never deletes and Escape closes.
    void verwijderblad_data() {
        QTest::addColumn<bool>("apple");
        QTest::newRow("met wachtwoord") << false;
        QTest::newRow("met Apple") << true;
    }
    void verwijderblad() {
        QFETCH(bool, apple);
        Verbinding verbinding;
        const Leerkracht leerkracht = meldAan(apple);
        // Without this wait the sheet could open before the session knows about Apple and show the
        // other button.
        QTRY_COMPARE(m_sessie->aanmeldmethoden().apple, apple);
        QPointer<Accountverwijdering> blad =
            Accountverwijdering::open(m_pagina.get(), *m_sessie, leerkracht, verbinding);
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QCOMPARE(blad->width(), Accountverwijdering::breedte);
        // The two buttons have different types; casting one to QWidget* gives both branches a
        // common type.
        QWidget* knop = apple ? static_cast<QWidget*>(blad->appleknop()) : blad->verwijderknop();
        QVERIFY(knop->isVisible());
        QVERIFY(!(apple ? static_cast<QWidget*>(blad->verwijderknop()) : blad->appleknop())->isVisible());
        QVERIFY(!knop->isEnabled());
        if (apple)
            QCOMPARE(static_cast<QGraphicsOpacityEffect*>(knop->graphicsEffect())->opacity(), 0.4);
        const QString naam = apple ? u"accountverwijdering-apple"_s : u"accountverwijdering"_s;
        afdruk(*blad, naam);
        // Clicks near the left edge, where the box is drawn; the middle of a wide check box can
        // lie beside its box and text.
        QTest::mouseClick(blad->vinkje(), Qt::LeftButton, {}, QPoint(4, blad->vinkje()->height() / 2));
        QVERIFY(blad->vinkje()->isChecked());
        QVERIFY(knop->isEnabled());
        if (apple)
            QCOMPARE(static_cast<QGraphicsOpacityEffect*>(knop->graphicsEffect())->opacity(), 1.0);
        // The tick stays on, so the connection alone switches the button off.
        verbinding.zetStand(Verbinding::Stand::offline);
        QVERIFY(!knop->isEnabled());
        QVERIFY(knop->toolTip().contains(VraagtInternet::uitleg));
        afdruk(*blad, naam + u"-offline"_s);
        // Back online with the tick set the deletion is possible again, so the Return that follows
        // has something it could wrongly start.
        verbinding.zetStand(Verbinding::Stand::online);
        QTest::keyClick(blad, Qt::Key_Return);
        QCOMPARE(m_boek->verwijderd, 0);
        QVERIFY(blad->isVisible());
        QTest::keyClick(blad, Qt::Key_Escape);
        QTRY_VERIFY(!blad || !blad->isVisible());
        QCOMPARE(m_boek->verwijderd, 0);
    }
};

// Starts a QApplication, which the widgets need; the guiless variant has none.
QTEST_MAIN(AccountbladenTest)
#include "AccountbladenTest.moc"
