#include "../../Kern/Opstelling.h"
#include "../Hulpkaartkeuze.h"

#include "Diensten/Sessie.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Hoofdscherm/Zijbalk.h"
#include "Tarsendo/Hulp/Hulpblad.h"
#include "Tarsendo/Hulp/Hulpvenster.h"
#include "Tarsendo/Toegang/Toegangspoort.h"
#include "Tarsendo/Venster/Hoofdmenu.h"
#include "Tarsendo/Venster/Hoofdpagina.h"
#include "Tarsendo/Venster/Hoofdvenster.h"
#include "Tarsendo/Venster/TarsendoApp.h"
#include "Tarsendo/Venster/Vensterplaatser.h"
#include "Tarsendo/Venster/Werkplek.h"
#include "Wachten.h"
#include "Wolk/Wolkapp.h"

#include <QAbstractButton>
#include <QAction>
#include <QCborArray>
#include <QCborMap>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The application's windows on the embedded backend, with a new local account: the first window,
// a second window and a tab of the same teacher, their sizes, and signing out.
class VenstersTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_map;
    Geheugenvoorkeuren m_voorkeuren;
    std::unique_ptr<TarsendoApp> m_app;

    static QList<Hoofdvenster*> vensters() {
        QList<Hoofdvenster*> lijst;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<Hoofdvenster*>(w); v && v->isVisible())
                lijst << v;
        return lijst;
    }
    static HoofdScherm* scherm(Hoofdpagina* pagina) { return pagina->scherm(); }
    static bool actief(QWidget* venster) {
        venster->activateWindow();
        return QTest::qWaitForWindowActive(venster);
    }
    static QList<Hulpvenster*> hulpvensters() {
        QList<Hulpvenster*> lijst;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<Hulpvenster*>(w); h && h->isVisible())
                lijst << h;
        return lijst;
    }

private slots:
    void initTestCase() {
        Wolkapp::configureer(m_map.path());
        m_app = std::make_unique<TarsendoApp>(m_voorkeuren);
    }
    void cleanupTestCase() { m_app.reset(); }

    void eersteVensterToontDePoort() {
        m_app->openHoofdvenster(std::nullopt);
        QCOMPARE(vensters().size(), 1);
        Hoofdvenster* venster = vensters().first();
        QVERIFY(QTest::qWaitForWindowExposed(venster));
        QCOMPARE(venster->windowTitle(), u"Palvaro"_s);
        QCOMPARE(venster->size(), QSize(1280, 820));
        QVERIFY(!venster->toontTabbalk());
        QVERIFY(!venster->tabbladen()->tabBar()->isVisible());
        // The content keeps 900 by 560 below the menu bar, also at the window's smallest.
        venster->resize(400, 300);
        QTRY_VERIFY(venster->huidigePagina()->width() >= 900 && venster->huidigePagina()->height() >= 560);
        QVERIFY(venster->height() >= 560 + venster->menuBar()->height());
        venster->resize(1280, 820);
        QVERIFY(venster->menu()->actie(u"Nieuw venster"_s)->isEnabled());
        QVERIFY(!venster->menu()->actie(u"Vandaag"_s)->isEnabled());
    }

    void aangemeldToontHetHoofdschermMetZijbalk() {
        wacht(m_app->sessie().registreer(u"an@voorbeeld.be"_s, u"geheim1"_s));
        // A new account answers the terms, name and code questions first; this one wants no code.
        wacht(m_app->sessie().aanvaardVoorwaarden());
        wacht(m_app->sessie().bewaarNaam(u"An"_s));
        wacht(m_app->sessie().bewaarSlot(false, Omgeving::mac));
        wacht(m_app->sessie().bewaarIPadSlot(false));
        QVERIFY(m_app->sessie().status().leerkracht());
        Hoofdvenster* venster = vensters().first();
        HoofdScherm* hoofd = scherm(venster->huidigePagina());
        QVERIFY(hoofd);
        QVERIFY(hoofd->zijbalk());
        QCOMPARE(venster->windowTitle(), u"Vandaag"_s);
        QVERIFY(venster->menu()->actie(u"Vandaag"_s)->isEnabled());
        QCOMPARE(m_app->werkplek().actief(), hoofd->administratie());

        // Ctrl+8 goes to the library.
        QVERIFY(actief(venster));
        QTest::keyClick(venster, Qt::Key_8, Qt::ControlModifier);
        QCOMPARE(hoofd->keuze(), Zijbalkkeuze::bibliotheek);
        QCOMPARE(venster->windowTitle(), u"Bibliotheek - Alle werken"_s);
    }

    // Ctrl+? opens the one help window; asking again brings that same window forward. A question
    // unfolds the card that answers it best, and Return on its "Toon me" brings the main window forward
    // at that card's place. Typed in the help window itself the command asks nothing.
    void hulpUitHetMenu() {
        Hoofdvenster* venster = vensters().first();
        HoofdScherm* hoofd = scherm(venster->huidigePagina());
        QSignalSpy gevraagd(hoofd, &HoofdScherm::hulpGevraagd);
        const QKeySequence hulptoets(Qt::CTRL | Qt::Key_Question);
        QVERIFY(actief(venster));
        QTest::keySequence(venster, hulptoets);
        QCOMPARE(gevraagd.size(), 1);
        QVERIFY(!hoofd->model().stand().hulp); // true only for the moment of asking
        QTRY_COMPARE(hulpvensters().size(), 1);
        QPointer<Hulpvenster> hulp = hulpvensters().first();
        QVERIFY(QTest::qWaitForWindowActive(hulp));
        QCOMPARE(hulp->windowTitle(), u"Help"_s);
        QCOMPARE(hulp->size(), QSize(700, 680));
        QCOMPARE(QApplication::focusWidget(), hulp->blad()->vraagveld());
        QCOMPARE(m_app->werkplek().hulpbron(), venster);

        QTest::keySequence(hulp, hulptoets);
        QCOMPARE(gevraagd.size(), 1);

        const auto kaart = hulpkaartNaarEenGebied(hulp->blad()->model()->zoeker(), *hoofd->keuze());
        QVERIFY(kaart);
        QTest::keyClicks(hulp->blad()->vraagveld(), kaart->titel);
        QCOMPARE(hulp->blad()->model()->gekozen(), std::optional(kaart->id));
        QCOMPARE(hulp->blad()->model()->resultaten().first().id, kaart->id);
        QVERIFY(hulp->blad()->kaartrij(kaart->id)->findChild<QWidget*>(u"toonMe"_s));

        // Asked again from the main window: the same window comes forward as it was.
        QVERIFY(actief(venster));
        QTest::keySequence(venster, hulptoets);
        QCOMPARE(gevraagd.size(), 2);
        QTRY_COMPARE(QApplication::activeWindow(), hulp.data());
        QCOMPARE(hulpvensters().size(), 1);
        QCOMPARE(hulp->blad()->model()->vraag(), kaart->titel);
        QCOMPARE(hulp->blad()->model()->gekozen(), std::optional(kaart->id));

        QTest::keyClick(hulp->blad()->vraagveld(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::activeWindow(), venster);
        QCOMPARE(hoofd->keuze(), Zijbalkkeuzes::uit(Hulpbestemming::naam(kaart->bestemming->soort)));
        QVERIFY(hulp->isVisible()); // it stays open behind, unchanged
        QCOMPARE(hulp->blad()->model()->vraag(), kaart->titel);
        hulp->close();
        QTRY_VERIFY(!hulp);
    }

    void nieuwVensterDeeltDeAdministratie() {
        Hoofdvenster* eerste = vensters().first();
        QVERIFY(actief(eerste));
        eerste->menu()->actie(u"Nieuw venster"_s)->trigger();
        QTRY_COMPARE(vensters().size(), 2);
        Hoofdvenster* tweede = vensters().at(0) == eerste ? vensters().at(1) : vensters().at(0);
        QCOMPARE(tweede->size(), QSize(1216, 779));
        HoofdScherm* hoofd = scherm(tweede->huidigePagina());
        QVERIFY(hoofd);
        QCOMPARE(hoofd->keuze(), Zijbalkkeuze::vandaag);
        QCOMPARE(hoofd->administratie(), scherm(eerste->huidigePagina())->administratie());
        QCOMPARE(m_app->werkplek().schermen(), 2);

        // Its size is kept once a resize has come to rest; the first window keeps its whole frame
        // apart, never as the size of a new window, and the second one's moves change nothing.
        QVERIFY(QTest::qWaitForWindowExposed(tweede));
        tweede->resize(1100, 700);
        QTRY_COMPARE(m_voorkeuren.waarde(u"vensterkader.hoofdvenster"_s),
                     QCborValue(QCborArray{1100.0, 700.0}));
        m_voorkeuren.verwijder(u"vensterkader.hoofdvenster"_s);
        m_voorkeuren.verwijder(u"vensterkader.startvenster"_s);
        tweede->move(40, 30);
        eerste->setGeometry(30, 20, 1000, 640);
        QTRY_COMPARE(m_voorkeuren.waarde(Vensterplaatser::kadersleutel()),
                     QCborValue(QCborMap{{u"x"_s, 30},
                                         {u"y"_s, 20},
                                         {u"breedte"_s, 1000},
                                         {u"hoogte"_s, 640},
                                         {u"gemaximaliseerd"_s, false}}));
        QVERIFY(!m_voorkeuren.bevat(u"vensterkader.hoofdvenster"_s));
        eerste->setGeometry(QRect(QPoint(0, 0), Werkplek::beginmaat));
    }

    // With two main windows the help window serves the one that asked last: asked from the second
    // while it is open, it comes forward unchanged, and its "Toon me" takes the second window there.
    void hulpDientHetLaatsteVenster() {
        const QList<Hoofdvenster*> beide = vensters();
        QCOMPARE(beide.size(), 2);
        Hoofdvenster* eerste = beide.at(0);
        Hoofdvenster* tweede = beide.at(1);
        const QKeySequence hulptoets(Qt::CTRL | Qt::Key_Question);
        QVERIFY(actief(eerste));
        QTest::keySequence(eerste, hulptoets);
        QTRY_COMPARE(hulpvensters().size(), 1);
        QPointer<Hulpvenster> hulp = hulpvensters().first();
        const auto kaart = hulpkaartNaarEenGebied(hulp->blad()->model()->zoeker(), Zijbalkkeuze::vandaag);
        QVERIFY(kaart);
        hulp->blad()->model()->zetVraag(kaart->titel);

        const std::optional<Zijbalkkeuze> eersteKeuze = scherm(eerste->huidigePagina())->keuze();
        QVERIFY(actief(tweede));
        QTest::keySequence(tweede, hulptoets);
        QTRY_COMPARE(QApplication::activeWindow(), hulp.data());
        QCOMPARE(hulpvensters().size(), 1);
        QCOMPARE(hulp->blad()->model()->gekozen(), std::optional(kaart->id));
        QTest::keyClick(hulp->blad()->vraagveld(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::activeWindow(), tweede);
        QCOMPARE(scherm(tweede->huidigePagina())->keuze(),
                 Zijbalkkeuzes::uit(Hulpbestemming::naam(kaart->bestemming->soort)));
        QCOMPARE(scherm(eerste->huidigePagina())->keuze(), eersteKeuze);
        hulp->close();
        QTRY_VERIFY(!hulp);
    }

    void tabbladKomtBijHetBronvenster() {
        Hoofdvenster* eerste = vensters().first();
        QVERIFY(actief(eerste));
        Zijbalk::openApart(&m_app->werkplek(), Zijbalkkeuze::berichten, false, true);
        QTRY_COMPARE(eerste->paginas().size(), 2);
        QCOMPARE(vensters().size(), 2);
        QVERIFY(eerste->toontTabbalk());
        QTRY_VERIFY(eerste->tabbladen()->tabBar()->isVisible());
        HoofdScherm* hoofd = scherm(eerste->huidigePagina());
        QVERIFY(hoofd && hoofd->zijbalk());
        QCOMPARE(hoofd->keuze(), Zijbalkkeuze::berichten);
        QCOMPARE(eerste->tabbladen()->tabText(1), u"Berichten"_s);
        // At the window's least size the page still has its own least room below the menu and tab bars.
        const QSize eerder = eerste->size();
        eerste->resize(400, 300);
        QTRY_VERIFY(eerste->huidigePagina()->width() >= 900 && eerste->huidigePagina()->height() >= 560);
        eerste->resize(eerder);
        // The menu follows the tab in front.
        QTest::keyClick(eerste, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(hoofd->keuze(), Zijbalkkeuze::vandaag);

        // A tab's own cross closes that tab, not the one in front; one page is left and no tab bar.
        auto* kruis =
            qobject_cast<QAbstractButton*>(eerste->tabbladen()->tabBar()->tabButton(0, QTabBar::RightSide));
        QVERIFY(kruis);
        kruis->click();
        QCOMPARE(eerste->paginas().size(), 1);
        QCOMPARE(scherm(eerste->huidigePagina()), hoofd);
        QVERIFY(!eerste->toontTabbalk());
    }

    void vensterMetTabbladenBewaartGeenMaat() {
        Hoofdvenster* eerste = vensters().first();
        QVERIFY(actief(eerste));
        Zijbalk::openApart(&m_app->werkplek(), Zijbalkkeuze::activiteiten, true, false);
        QTRY_COMPARE(vensters().size(), 3);
        Hoofdvenster* apart = nullptr;
        for (auto* v : vensters())
            if (scherm(v->huidigePagina()) &&
                scherm(v->huidigePagina())->keuze() == Zijbalkkeuze::activiteiten)
                apart = v;
        QVERIFY(apart);
        QVERIFY(!scherm(apart->huidigePagina())->zijbalk());
        QVERIFY(actief(apart));
        Zijbalk::openApart(&m_app->werkplek(), Zijbalkkeuze::berichten, false, true);
        QTRY_COMPARE(apart->paginas().size(), 2);
        QVERIFY(QTest::qWaitForWindowExposed(apart));
        apart->resize(1111, 777);
        QTest::qWait(500);
        QVERIFY(!m_voorkeuren.bevat(u"vensterkader.activiteiten"_s));
        apart->close();
    }

    void apartevenstersPerWaarde() {
        QWidget* hulp = m_app->toonHulp();
        QCOMPARE(m_app->toonHulp(), hulp);
        QCOMPARE(hulp->windowTitle(), u"Help"_s);
        QWidget* plan = m_app->openApart(TarsendoApp::Apartvenster::jaarplan, u"i1"_s);
        QCOMPARE(m_app->openApart(TarsendoApp::Apartvenster::jaarplan, u"i1"_s), plan);
        QVERIFY(m_app->openApart(TarsendoApp::Apartvenster::jaarplan, u"i2"_s) != plan);
        QCOMPARE(plan->size(), QSize(1240, 860));
    }

    // A template window shows the template of the store the main windows use, once per template, and
    // goes when its template is deleted; one whose template the store lacks never opens.
    void sjabloonvensterGaatMetSjabloon() {
        const std::shared_ptr<Administratie> a = m_app->werkplek().actief();
        QVERIFY(a);
        Jaarplansjabloon s;
        s.id = u"s1"_s;
        s.naam = u"Trompet 2.3"_s;
        a->bewaarJaarplansjabloon(s);
        s.id = u"s2"_s;
        s.naam = u"Piano"_s;
        a->bewaarJaarplansjabloon(s);
        m_app->werkplek().openSjabloon(a, u"s1"_s);
        QPointer<QWidget> venster = m_app->openApart(TarsendoApp::Apartvenster::sjabloon, u"s1"_s);
        QVERIFY(venster);
        QCOMPARE(venster->windowTitle(), u"Sjabloon \u00B7 Trompet 2.3"_s);
        QCOMPARE(venster->size(), QSize(1240, 860));
        QVERIFY(venster->isVisible());
        QCOMPARE(m_app->openApart(TarsendoApp::Apartvenster::sjabloon, u"s1"_s), venster.data());
        QVERIFY(!m_app->openApart(TarsendoApp::Apartvenster::sjabloon, u"s9"_s));
        a->verwijderJaarplansjabloon(u"s2"_s);
        QVERIFY(venster);
        a->verwijderJaarplansjabloon(u"s1"_s);
        QTRY_VERIFY(!venster);
        QVERIFY(!m_app->werkplek().sjablonen.contains(u"s1"_s));
    }

    // The help window closes with Escape and with Ctrl+W.
    void hulpvensterSluitMetToetsen_data() {
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("met");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }
    void hulpvensterSluitMetToetsen() {
        QFETCH(int, toets);
        QFETCH(int, met);
        // Closing deletes it.
        QPointer<QWidget> hulp = m_app->toonHulp();
        QVERIFY(QTest::qWaitForWindowActive(hulp));
        QTest::keyClick(hulp, Qt::Key(toets), Qt::KeyboardModifiers(met));
        QTRY_VERIFY(!hulp);
    }

    void afmeldenLaatDeAdministratieLos() {
        std::weak_ptr<Administratie> administratie = m_app->werkplek().actief();
        QVERIFY(!administratie.expired());
        // An open template window goes with the teacher.
        Jaarplansjabloon s;
        s.id = u"s3"_s;
        s.naam = u"Hobo"_s;
        administratie.lock()->bewaarJaarplansjabloon(s);
        m_app->werkplek().openSjabloon(administratie.lock(), u"s3"_s);
        QPointer<QWidget> sjabloon = m_app->openApart(TarsendoApp::Apartvenster::sjabloon, u"s3"_s);
        QVERIFY(sjabloon);
        m_app->sessie().meldAf();
        QTRY_VERIFY(!sjabloon);
        for (auto* v : vensters())
            QVERIFY(!scherm(v->huidigePagina()));
        QTRY_VERIFY(!m_app->werkplek().actief());
        QTRY_VERIFY(administratie.expired());
        QCOMPARE(m_app->werkplek().schermen(), 0);
        QVERIFY(!vensters().first()->menu()->actie(u"Vandaag"_s)->isEnabled());
    }

    // A later start of the program: the main window in front last comes back, minimised or behind
    // another window; without a main window a new one opens.
    void laterStartBrengtHetVensterNaarVoren() {
        QVERIFY(vensters().size() >= 2);
        Hoofdvenster* laatst = vensters().at(1);
        QVERIFY(actief(vensters().at(0)));
        QVERIFY(actief(laatst));
        laatst->showMinimized();
        QVERIFY(actief(m_app->toonHulp()));

        m_app->brengNaarVoren();
        QVERIFY(!laatst->isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), laatst);

        for (auto* v : vensters())
            v->close();
        QTRY_VERIFY(vensters().isEmpty());
        m_app->brengNaarVoren();
        QCOMPARE(vensters().size(), 1);
    }
};

QTEST_MAIN(VenstersTest)
#include "VenstersTest.moc"
