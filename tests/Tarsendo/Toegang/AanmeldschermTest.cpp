/*
 * Drives the sign-in screen with simulated keys and clicks inside a shown Toegangspoort window and
 * reads the outcome back from the widgets and the session's status. Input runs from the fields and
 * buttons through the Sessie to two services that share one Wolkapp. Their answers come back
 * through the event loop, which is why those outcomes are polled with QTRY macros, while checks
 * the form makes itself are compared at once. init() gives each test a new directory, session and
 * gate, so an account made in one test is unknown in the next.
 */
#include "Tarsendo/Toegang/Aanmeldscherm.h"
#include "../Afdruk.h"
#include "Diensten/Aanmeldfout.h"
#include "Diensten/FirebaseAanmelding.h"
#include "Diensten/FirestoreToegangsboek.h"
#include "Diensten/Sessie.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Tarsendo/Onderdelen/Foutblok.h"
#include "Tarsendo/Onderdelen/Melding.h"
#include "Tarsendo/Onderdelen/Merkknop.h"
#include "Tarsendo/Onderdelen/VraagtInternet.h"
#include "Tarsendo/Toegang/Codevraag.h"
#include "Tarsendo/Toegang/Naamvraag.h"
#include "Tarsendo/Toegang/Ontgrendelscherm.h"
#include "Tarsendo/Toegang/Poort.h"
#include "Tarsendo/Toegang/Toegangspoort.h"
#include "Tarsendo/Toegang/Voorwaardenvraag.h"
#include "Wolk/Wolkapp.h"

#include "Wachten.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The sign-in screen through its widgets, on the embedded accounts of a fresh computer.
class AanmeldschermTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    // Both services inside m_sessie get this as a raw pointer, so it has to outlive the session.
    std::unique_ptr<Wolkapp> m_app;
    std::unique_ptr<Sessie> m_sessie;
    std::unique_ptr<Geheugenvoorkeuren> m_voorkeuren;
    // Handed to m_poort but owned here, so that a test can emit its system signals and look at its
    // lock screen.
    std::unique_ptr<Poort> m_gedeeld;
    std::unique_ptr<Toegangspoort> m_poort;

    // Asks the gate for the screen at each call, so no test holds a pointer of its own across a
    // sign-out and a new sign-in.
    Aanmeldscherm& scherm() { return *m_poort->aanmeldscherm(); }
    // With PALVARO_AFDRUKMAP set, a picture of what the window shows, to look at.
    void afdruk(const QString& naam) {
        if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
            return;
        // Gives the window 300 ms of event loop to lay out and paint before the picture is taken.
        QTest::qWait(300);
        ::afdruk(*m_poort, naam);
    }
    void typ(const QString& email, const QString& wachtwoord) {
        // Without clearing, a second attempt would be typed behind the first: "kort" and then
        // "geheim1" would become "kortgeheim1".
        scherm().emailveld()->clear();
        scherm().wachtwoordveld()->clear();
        QTest::keyClicks(scherm().emailveld(), email);
        QTest::keyClicks(scherm().wachtwoordveld(), wachtwoord);
    }

private slots:
    void init() {
        // Built from the bottom up, as each constructor takes what was made before it. Assigning
        // m_map also removes the directory of the previous test, which is possible here because
        // cleanup() has already let go of the Wolkapp that worked in it.
        m_map = std::make_unique<QTemporaryDir>();
        m_app = std::make_unique<Wolkapp>(m_map->path());
        m_sessie = std::make_unique<Sessie>(std::make_shared<FirebaseAanmelding>(m_app.get()),
                                            std::make_shared<FirestoreToegangsboek>(m_app.get()));
        m_voorkeuren = std::make_unique<Geheugenvoorkeuren>();
        m_gedeeld = std::make_unique<Poort>(*m_voorkeuren, std::make_unique<Systeemsignalen>());
        m_poort = std::make_unique<Toegangspoort>(*m_sessie, *m_gedeeld, *m_voorkeuren);
        m_poort->resize(900, 600);
        m_poort->show();
        // The tests check focus, visibility and positions, which need a window that is really on
        // the screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_poort.get()));
    }
    // The reverse of the order in init(): the gate was built on the session and the shared Poort,
    // and the session's services point to the app. The preferences and the directory stay until
    // the next init() replaces them, when nothing uses them any more.
    void cleanup() {
        m_poort.reset();
        m_gedeeld.reset();
        m_sessie.reset();
        m_app.reset();
    }

    // One long test, because each part needs the state the previous one left: the account is made,
    // answers its three questions, is locked and unlocked, signs out, is refused once and signs in
    // again.
    void nieuwAccountAfmeldenEnWeerAanmelden() {
        QCOMPARE(m_poort->currentWidget(), m_poort->aanmeldscherm());
        QCOMPARE(scherm().hoofdknop()->text(), u"Aanmelden"_s);
        // The fields are still empty. An address alone is enough to enable this button, as
        // wachtwoordVergetenLegtUit shows.
        QVERIFY(!scherm().vergetenknop()->isEnabled());

        QTest::mouseClick(scherm().wisselknop(), Qt::LeftButton);
        QCOMPARE(scherm().hoofdknop()->text(), u"Account aanmaken"_s);
        QCOMPARE(scherm().wisselknop()->text(), u"Ik heb al een account"_s);

        // The four characters of "kort" are refused on the spot, so the message can be compared
        // without waiting and the session stays signed out.
        typ(u"an@voorbeeld.be"_s, u"kort"_s);
        QTest::mouseClick(scherm().hoofdknop(), Qt::LeftButton);
        QCOMPARE(scherm().foutblok()->tekst(), Aanmeldformulier::teKortWachtwoord());
        QVERIFY(m_sessie->status().isNietAangemeld());

        typ(u"an@voorbeeld.be"_s, u"geheim1"_s);
        QTest::mouseClick(scherm().hoofdknop(), Qt::LeftButton);
        // A new account answers the terms, its name and the code question before its content shows.
        QTRY_COMPARE_WITH_TIMEOUT(m_poort->vraag(), Toegangspoort::Vraag::voorwaarden, 20000);
        afdruk(u"voorwaarden"_s);
        // The wait for the question has to come first: qobject_cast gives null while another
        // widget is the question screen.
        QTest::mouseClick(qobject_cast<Voorwaardenvraag*>(m_poort->vraagscherm())->akkoordknop(),
                          Qt::LeftButton);
        QTRY_COMPARE(m_poort->vraag(), Toegangspoort::Vraag::naam);
        afdruk(u"naam"_s);
        auto* naam = qobject_cast<Naamvraag*>(m_poort->vraagscherm());
        QTest::keyClicks(naam->naamveld(), u"An Peeters"_s);
        QTest::keyClick(naam->naamveld(), Qt::Key_Return);
        QTRY_COMPARE(m_poort->vraag(), Toegangspoort::Vraag::code);
        auto* code = qobject_cast<Codevraag*>(m_poort->vraagscherm());
        QTest::keyClicks(code->codeveld(), u"2468"_s);
        // The repetition first ends in 1 instead of 8, so that the picture catches two codes that
        // differ. It is cleared and typed correctly before Return sends it.
        QTest::keyClicks(code->herhaalveld(), u"2461"_s);
        afdruk(u"code"_s);
        code->herhaalveld()->clear();
        QTest::keyClicks(code->herhaalveld(), u"2468"_s);
        QTest::keyClick(code->herhaalveld(), Qt::Key_Return);
        QTRY_COMPARE(m_poort->currentWidget(), m_poort->inhoudhouder());
        QVERIFY(m_sessie->status().leerkracht()->ontgrendelcode.has_value());
        // With the lock on this computer, sleep brings the lock screen.
        wacht(m_sessie->bewaarSlot(true, Omgeving::mac));
        // Emitted by hand in place of the system's own signal; the lock screen must be up as soon
        // as the emit returns.
        emit m_gedeeld->signalen().slaaptIn();
        QVERIFY(m_gedeeld->slotscherm.getoond());
        // No Return follows: the fourth digit by itself checks the code and opens the lock.
        QTest::keyClicks(m_gedeeld->slotscherm.lagen().first(), u"2468"_s);
        QVERIFY(!m_gedeeld->slotscherm.getoond());

        m_sessie->meldAf();
        QCOMPARE(m_poort->currentWidget(), m_poort->aanmeldscherm());
        // The screen starts over: empty fields, signing in.
        QVERIFY(scherm().emailveld()->text().isEmpty());
        QCOMPARE(scherm().hoofdknop()->text(), u"Aanmelden"_s);

        // The address exists by now and only the password is wrong, yet the message is the same
        // one that aanmeldenStuurtHetBijgesnedenAdres gets for an address without an account.
        typ(u"an@voorbeeld.be"_s, u"fout123"_s);
        QTest::mouseClick(scherm().hoofdknop(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(scherm().foutblok()->tekst(),
                                  Aanmeldfout(Aanmeldfout::Soort::onbekendeCombinatie).melding(), 20000);
        QTRY_VERIFY(scherm().wachtwoordveld()->hasFocus());
        if (qEnvironmentVariableIsSet("PALVARO_SCHERMAFDRUK")) {
            QTest::qWait(600); // the shake comes to rest
            m_poort->grab().save(qEnvironmentVariable("PALVARO_SCHERMAFDRUK"));
        }

        typ(u"an@voorbeeld.be"_s, u"geheim1"_s);
        QVERIFY(scherm().foutblok()->isHidden()); // typing clears the error
        QTest::mouseClick(scherm().hoofdknop(), Qt::LeftButton);
        // Signed in again: the answers were kept, so the content shows at once.
        QTRY_COMPARE_WITH_TIMEOUT(m_poort->currentWidget(), m_poort->inhoudhouder(), 20000);
        QCOMPARE(m_sessie->status().leerkracht()->naam, u"An Peeters"_s);
    }

    // The address is trimmed for the test and the password is not.
    void hoofdknopVraagtAdresEnWachtwoord_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("wachtwoord");
        QTest::addColumn<bool>("aan");
        QTest::newRow("niets") << QString() << QString() << false;
        QTest::newRow("adres van spaties") << u"   "_s << u"geheim1"_s << false;
        QTest::newRow("zonder wachtwoord") << u"an@voorbeeld.be"_s << QString() << false;
        QTest::newRow("wachtwoord van een spatie") << u"an@voorbeeld.be"_s << u" "_s << true;
        QTest::newRow("adres met spaties rond") << u"  an@voorbeeld.be "_s << u"x"_s << true;
    }
    void hoofdknopVraagtAdresEnWachtwoord() {
        QFETCH(QString, email);
        QFETCH(QString, wachtwoord);
        QFETCH(bool, aan);
        // The button follows the text directly, so its state can be compared right after the last
        // key.
        typ(email, wachtwoord);
        QCOMPARE(scherm().hoofdknop()->isEnabled(), aan);
    }

    // Signing in checks no length and sends the address without the spaces around it: the account
    // is looked up, so the answer is the unknown combination, not a short password or a bad address.
    void aanmeldenStuurtHetBijgesnedenAdres() {
        // No account exists in this test's new directory, so the lookup itself must fail. A length
        // check in the form would have shown another message.
        typ(u"  an@voorbeeld.be  "_s, u"kort1"_s);
        QTest::keyClick(scherm().wachtwoordveld(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(scherm().foutblok()->tekst(),
                                  Aanmeldfout(Aanmeldfout::Soort::onbekendeCombinatie).melding(), 20000);
        // The password is selected, so the next try replaces it.
        QTRY_VERIFY(scherm().wachtwoordveld()->hasFocus());
        QCOMPARE(scherm().wachtwoordveld()->selectedText(), u"kort1"_s);
    }

    // An error line grows the card downwards: what stands above it keeps its place on the screen,
    // when it comes and when it goes.
    void kaartBlijftStaanBijEenFout() {
        // Creating an account is the quickest way to an error line: the short password is refused
        // without a service being asked.
        QTest::mouseClick(scherm().wisselknop(), Qt::LeftButton);
        typ(u"an@voorbeeld.be"_s, u"kort"_s);
        QTest::qWait(50);
        // Gives the top left corners in window coordinates, in the order address, password, switch
        // button. The first two are compared while the error shows; all three are compared once it
        // has gone.
        auto plekken = [this] {
            const QList<QWidget*> delen{scherm().emailveld(), scherm().wachtwoordveld(),
                                        scherm().wisselknop()};
            QList<QPoint> uit;
            for (QWidget* deel : delen)
                uit << deel->mapTo(deel->window(), QPoint());
            return uit;
        };
        const QList<QPoint> zonderFout = plekken();
        const QPoint knop = scherm().hoofdknop()->mapTo(m_poort.get(), QPoint());
        QTest::keyClick(scherm().wachtwoordveld(), Qt::Key_Return);
        QCOMPARE(scherm().foutblok()->tekst(), Aanmeldformulier::teKortWachtwoord());
        // The main button stands below the error line, so its larger y shows that the new layout
        // is in place. Comparing the fields earlier could pass simply because nothing had moved
        // yet.
        QTRY_VERIFY(scherm().hoofdknop()->mapTo(m_poort.get(), QPoint()).y() > knop.y());
        // The card may still be shaking sideways; once it rests, nothing above the error has moved.
        QCOMPARE(plekken().first().y(), zonderFout.first().y());
        QCOMPARE(plekken().at(1).y(), zonderFout.at(1).y());
        // Now x counts too, so this waits until the sideways shake has ended; the password field
        // can then be compared without waiting.
        QTRY_COMPARE(plekken().first(), zonderFout.first());
        QCOMPARE(plekken().at(1), zonderFout.at(1));
        QTest::keyClicks(scherm().wachtwoordveld(), u"x"_s);
        QVERIFY(scherm().foutblok()->isHidden());
        QTRY_COMPARE(scherm().hoofdknop()->mapTo(m_poort.get(), QPoint()), knop);
        QTRY_COMPARE(plekken(), zonderFout);
    }

    void ongeldigAdresZetFocusOpAdres() {
        // The text is not blank, so the button is enabled and the attempt goes through to the
        // refusal. The focus then goes to the address, where an unknown combination puts it on the
        // password.
        typ(u"geen adres"_s, u"geheim1"_s);
        QTest::mouseClick(scherm().hoofdknop(), Qt::LeftButton);
        QTRY_COMPARE(scherm().foutblok()->tekst(), Aanmeldfout(Aanmeldfout::Soort::ongeldigAdres).melding());
        QTRY_VERIFY(scherm().emailveld()->hasFocus());
    }

    // Offline the notice shows and what needs the server waits; the fields stay usable. A failed
    // provider shows its message under the provider buttons, without a shake.
    void offlineEnMerken() {
        // A connection of the test's own, so that its state can be set by hand. It is declared
        // before the screen that uses it and therefore outlives it.
        Verbinding verbinding;
        Aanmeldscherm eigen(*m_sessie, *m_voorkeuren, verbinding, true);
        eigen.resize(600, 700);
        eigen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&eigen));
        QVERIFY(eigen.offlinemelding()->isHidden());
        QTest::keyClicks(eigen.emailveld(), u"an@voorbeeld.be"_s);
        QTest::keyClicks(eigen.wachtwoordveld(), u"geheim1"_s);
        QVERIFY(eigen.hoofdknop()->isEnabled());

        verbinding.zetStand(Verbinding::Stand::offline);
        QVERIFY(eigen.offlinemelding()->isVisible());
        QVERIFY(!eigen.hoofdknop()->isEnabled());
        QVERIFY(!eigen.vergetenknop()->isEnabled());
        QVERIFY(!eigen.merkknoppen()->isEnabled());
        QCOMPARE(eigen.hoofdknop()->toolTip(), VraagtInternet::uitleg);
        QVERIFY(eigen.emailveld()->isEnabled() && eigen.wisselknop()->isEnabled());
        // Return does not pass through the disabled button, so the form has to hold the attempt
        // back itself.
        QTest::keyClick(eigen.wachtwoordveld(), Qt::Key_Return);
        QVERIFY(m_sessie->status().isNietAangemeld());

        verbinding.zetStand(Verbinding::Stand::bijwerken); // counts as online
        QVERIFY(eigen.offlinemelding()->isHidden());
        QVERIFY(eigen.hoofdknop()->isEnabled());

        // Called on the form directly, without a click on a provider button. The failure arrives
        // in the session's status, and the screen shows it in merkfout() while foutblok() stays
        // hidden.
        eigen.formulier().google();
        QTRY_VERIFY(m_sessie->status().isMislukt());
        QVERIFY(eigen.merkfout()->isVisible());
        QCOMPARE(eigen.merkfout()->tekst(), Aanmeldfout(Aanmeldfout::Soort::googleNietIngesteld).melding());
        QVERIFY(eigen.foutblok()->isHidden());
        QCOMPARE(eigen.formulier().schud(), 0);
        QTest::keyClicks(eigen.emailveld(), u"x"_s);
        QVERIFY(m_sessie->status().isNietAangemeld()); // typing clears the failure
        QVERIFY(eigen.merkfout()->isHidden());
    }

    void wachtwoordVergetenLegtUit() {
        // The empty password shows that only the address counts here. The service answers with an
        // explanation, which appears in the ordinary error block.
        typ(u" an@voorbeeld.be "_s, {});
        QVERIFY(scherm().vergetenknop()->isEnabled());
        QTest::mouseClick(scherm().vergetenknop(), Qt::LeftButton);
        QTRY_COMPARE(scherm().foutblok()->tekst(), FirebaseAanmelding::geenWachtwoordmail());
    }
};

QTEST_MAIN(AanmeldschermTest)
#include "AanmeldschermTest.moc"
