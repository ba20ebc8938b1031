// A start with the lock on, in the application as it is put together: a teacher who asks her code on
// this computer, with one academy and none of the first steps done, starts the program again. Until
// her code is typed nothing but the keypad takes a key, and the step plan waits for the unlock.
#include "Diensten/Sessie.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Hoofdscherm/Stappenplan.h"
#include "Tarsendo/Hoofdscherm/Stappenplankaart.h"
#include "Tarsendo/Toegang/Codeinvoer.h"
#include "Tarsendo/Toegang/Ontgrendelscherm.h"
#include "Tarsendo/Venster/Hoofdmenu.h"
#include "Tarsendo/Venster/Hoofdpagina.h"
#include "Tarsendo/Venster/Hoofdvenster.h"
#include "Tarsendo/Venster/TarsendoApp.h"
#include "Wachten.h"
#include "Wolk/Wolkapp.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

using namespace Qt::StringLiterals;

class VergrendeldeStartTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_map;
    Geheugenvoorkeuren m_voorkeuren;
    std::unique_ptr<TarsendoApp> m_app;

    static Hoofdvenster* venster() {
        Hoofdvenster* gevonden = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<Hoofdvenster*>(w); v && v->isVisible())
                gevonden = v;
        return gevonden;
    }
    static int aantalVensters() {
        int aantal = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            aantal += w->isVisible() && qobject_cast<Hoofdvenster*>(w) ? 1 : 0;
        return aantal;
    }
    static Ontgrendelscherm* klavier() {
        Hoofdvenster* v = venster();
        if (!v)
            return nullptr;
        for (Ontgrendelscherm* laag : v->findChildren<Ontgrendelscherm*>())
            if (laag->isVisible() && laag->klavier())
                return laag;
        return nullptr;
    }
    static Stappenplankaart* kaart() {
        Hoofdvenster* v = venster();
        return v ? v->findChild<Stappenplankaart*>() : nullptr;
    }
    // A menu, popover or other popup in sight anywhere.
    static QWidget* openPopup() {
        if (QWidget* actief = QApplication::activePopupWidget())
            return actief;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && (w->windowType() == Qt::Popup || qobject_cast<QMenu*>(w)))
                return w;
        return nullptr;
    }
    static bool dialoogOpen() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QDialog*>(w))
                return true;
        return false;
    }
    // A field of the covered window, and a list there that can scroll.
    static QLineEdit* bedektVeld() {
        for (QLineEdit* veld : venster()->findChildren<QLineEdit*>())
            if (veld->isVisible() && veld->isEnabled())
                return veld;
        return nullptr;
    }
    static QAbstractScrollArea* bedekteLijst() {
        for (QAbstractScrollArea* lijst : venster()->findChildren<QAbstractScrollArea*>())
            if (lijst->isVisible() && lijst->verticalScrollBar()->maximum() > 0)
                return lijst;
        return nullptr;
    }
    // What the keyboard gives: each key to the widget with the focus; the context-menu key also
    // makes the window system ask the focused window for a context menu.
    static void druk(const QKeySequence& toetsen) {
        for (int i = 0; i < toetsen.count(); ++i) {
            const QKeyCombination toets = toetsen[i];
            QTest::keyClick(QApplication::focusWidget(), toets.key(), toets.keyboardModifiers());
            QWindow* raam = QApplication::focusWindow();
            if (!raam && QApplication::activeWindow())
                raam = QApplication::activeWindow()->windowHandle();
            if (toets.key() == Qt::Key_Menu && raam) {
                QContextMenuEvent vraag(QContextMenuEvent::Keyboard, {}, {});
                QApplication::sendEvent(raam, &vraag);
            }
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(m_map.isValid());
        Wolkapp::configureer(m_map.path());
        // The first start: the account with its code asked on this computer, and her academy.
        m_app = std::make_unique<TarsendoApp>(m_voorkeuren);
        Sessie& sessie = m_app->sessie();
        wacht(sessie.registreer(u"an@voorbeeld.be"_s, u"geheim1"_s));
        wacht(sessie.aanvaardVoorwaarden());
        wacht(sessie.bewaarNaam(u"An Peeters"_s));
        wacht(sessie.bewaarIPadSlot(false));
        wacht(sessie.bewaarOntgrendelcode(u"2468"_s));
        wacht(sessie.bewaarSlot(true, Omgeving::mac));
        {
            std::shared_ptr<Administratie> administratie =
                m_app->maakAdministratie(*sessie.status().leerkracht());
            wacht(administratie->laad());
            QVERIFY(wacht(administratie->maakAcademie(u"Academie De Klank"_s)));
        }
        m_app.reset();

        // The start again: the lock is closed, the keypad over the window.
        m_app = std::make_unique<TarsendoApp>(m_voorkeuren);
        m_app->openHoofdvenster(Vensterstart::maak(Zijbalkkeuze::bibliotheek, false, false));
        QTRY_VERIFY(venster());
        QVERIFY(QTest::qWaitForWindowExposed(venster()));
        QTRY_VERIFY(klavier());
        QTRY_VERIFY(kaart() && kaart()->isVisible());
        QTRY_COMPARE(kaart()->teltekst(), u"0 van 7"_s);
    }
    void cleanupTestCase() { m_app.reset(); }
    // What a case left open goes, so the next starts from the keypad alone.
    void cleanup() {
        for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i)
            QApplication::activePopupWidget()->close();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() &&
                (qobject_cast<QDialog*>(w) || (qobject_cast<Hoofdvenster*>(w) && w != venster())))
                w->close();
        QApplication::setActiveWindow(venster());
        if (klavier())
            klavier()->setFocus();
    }

    // The step plan, due to open by itself, waits: nothing stands over the keypad, which keeps the
    // keyboard.
    void stappenplanWacht() {
        QTRY_VERIFY(kaart()->wachtOpSlot());
        QVERIFY(!kaart()->isOpen());
        QCOMPARE(openPopup(), nullptr);
        QCOMPARE(QApplication::focusWidget(), klavier());
    }

    // Whatever is typed, in the keypad or in a covered field that took the focus (a screen done
    // loading), no menu opens, no command runs and no window or sheet comes; the keypad keeps the
    // keyboard and counts no digit.
    void toetsenBereikenNiets_data() {
        QTest::addColumn<QKeySequence>("toetsen");
        QTest::addColumn<bool>("veldNeemtFocus");
        QTest::newRow("Alt, dan omlaag")
            << QKeySequence(Qt::ALT | Qt::Key_Alt, QKeyCombination(Qt::Key_Down)) << false;
        QTest::newRow("Alt, omlaag, Return")
            << QKeySequence(Qt::ALT | Qt::Key_Alt, QKeyCombination(Qt::Key_Down),
                            QKeyCombination(Qt::Key_Return))
            << false;
        QTest::newRow("Alt, dan Return")
            << QKeySequence(Qt::ALT | Qt::Key_Alt, QKeyCombination(Qt::Key_Return)) << false;
        QTest::newRow("F10, dan omlaag") << QKeySequence(Qt::Key_F10, Qt::Key_Down) << false;
        QTest::newRow("Nieuw venster") << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N) << false;
        QTest::newRow("Leerlingen exporteren") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E) << false;
        QTest::newRow("contextmenutoets") << QKeySequence(Qt::Key_Menu) << false;
        QTest::newRow("contextmenutoets in een bedekt veld") << QKeySequence(Qt::Key_Menu) << true;
        QTest::newRow("Alt, dan omlaag in een bedekt veld")
            << QKeySequence(Qt::ALT | Qt::Key_Alt, QKeyCombination(Qt::Key_Down)) << true;
        QTest::newRow("Nieuw venster in een bedekt veld")
            << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N) << true;
        QTest::newRow("typen in een bedekt veld") << QKeySequence(Qt::Key_1, Qt::Key_2) << true;
    }
    void toetsenBereikenNiets() {
        QFETCH(QKeySequence, toetsen);
        QFETCH(bool, veldNeemtFocus);
        QSignalSpy nieuwVenster(venster()->menu()->actie(u"Nieuw venster"_s), &QAction::triggered);
        QSignalSpy exporteren(venster()->menu()->actie(u"Leerlingen exporteren…"_s), &QAction::triggered);
        int uitgevoerd = 0;
        QObject luisteraar;
        for (QAction* actie : venster()->findChildren<QAction*>())
            connect(actie, &QAction::triggered, &luisteraar, [&uitgevoerd] { ++uitgevoerd; });
        QLineEdit* veld = bedektVeld();
        QVERIFY(veld);
        const QString tekst = veld->text();
        if (veldNeemtFocus) {
            veld->setFocus();
            QCOMPARE(QApplication::focusWidget(), veld);
        }

        druk(toetsen);
        QCOMPARE(openPopup(), nullptr);
        QVERIFY(!venster()->menuBar()->hasFocus());
        QCOMPARE(nieuwVenster.size(), 0);
        QCOMPARE(exporteren.size(), 0);
        QCOMPARE(uitgevoerd, 0);
        QCOMPARE(veld->text(), tekst);
        QCoreApplication::processEvents();
        QCOMPARE(aantalVensters(), 1);
        QVERIFY(!dialoogOpen());
        QCOMPARE(openPopup(), nullptr);
        QTRY_COMPARE(QApplication::focusWidget(), klavier());
        QCOMPARE(klavier()->invoer()->aantal(), 0);
    }

    // A right click on a covered field opens no menu, and the wheel scrolls nothing that is covered.
    void muisBereiktNiets() {
        QLineEdit* veld = bedektVeld();
        QTest::mouseClick(venster()->windowHandle(), Qt::RightButton, {},
                          veld->mapTo(venster(), veld->rect().center()));
        QCOMPARE(openPopup(), nullptr);

        venster()->resize(venster()->minimumSize());
        QTRY_VERIFY(bedekteLijst());
        QAbstractScrollArea* lijst = bedekteLijst();
        const int stand = lijst->verticalScrollBar()->value();
        const QPointF plek = QRectF(lijst->viewport()->rect()).center();
        QWheelEvent wiel(plek, lijst->viewport()->mapToGlobal(plek), {}, QPoint(0, -480), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(lijst->viewport(), &wiel);
        QCOMPARE(lijst->verticalScrollBar()->value(), stand);
        venster()->resize(1280, 820);
    }

    // The code typed on the keyboard lifts the lock; then the step plan opens beside its card, and the
    // menu bar answers Alt again.
    void naOntgrendelen() {
        QTest::keyClicks(QApplication::focusWidget(), u"2468"_s);
        QTRY_VERIFY(!klavier());
        QTRY_VERIFY(kaart()->isOpen());
        QVERIFY(!kaart()->wachtOpSlot());
        QCOMPARE(QApplication::activePopupWidget(), kaart()->plan());
        QTest::keyClick(kaart()->plan(), Qt::Key_Escape);
        QTRY_VERIFY(!kaart()->isOpen());

        // From the window's field, as every row above tried, Alt and Down open "Bestand" now.
        bedektVeld()->setFocus();
        druk(QKeySequence(Qt::ALT | Qt::Key_Alt, QKeyCombination(Qt::Key_Down)));
        QAction* bestand = venster()->menuBar()->actions().first();
        QCOMPARE(bestand->text(), u"Bestand"_s);
        QTRY_VERIFY(bestand->menu()->isVisible());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }
};

QTEST_MAIN(VergrendeldeStartTest)
#include "VergrendeldeStartTest.moc"
