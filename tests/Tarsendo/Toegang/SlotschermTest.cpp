#include "Tarsendo/Toegang/Slotscherm.h"

#include "Diensten/Sessie.h"
#include "Kern/Account/Ontgrendelcode.h"
#include "Kern/Account/Slot.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/VasteKlok.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Toegang/Codeinvoer.h"
#include "Tarsendo/Toegang/Ontgrendelscherm.h"

#include "Afdruk.h"
#include "Nepsessie.h"
#include "Wachten.h"

#include <QAction>
#include <QDialog>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A main window with a button, a field and a menu command under Ctrl+E, each counting what reached it.
struct Proefvenster {
    QMainWindow venster;
    QPushButton* knop = nullptr;
    QLineEdit* veld = nullptr;
    int geklikt = 0;
    int uitgevoerd = 0;

    explicit Proefvenster(const QString& titel) {
        venster.setWindowTitle(titel);
        auto* midden = new QWidget;
        knop = new QPushButton(u"Exporteer"_s, midden);
        knop->setGeometry(20, 20, 200, 40);
        veld = new QLineEdit(midden);
        veld->setGeometry(20, 80, 200, 30);
        venster.setCentralWidget(midden);
        QAction* exporteer = venster.menuBar()->addMenu(u"Archief"_s)->addAction(u"Exporteer"_s);
        exporteer->setShortcut(QKeySequence(u"Ctrl+E"_s));
        QObject::connect(knop, &QPushButton::clicked, [this] { ++geklikt; });
        QObject::connect(exporteer, &QAction::triggered, [this] { ++uitgevoerd; });
        venster.resize(900, 560);
    }
};

QList<Ontgrendelscherm*> lagenOp(const Slotscherm& scherm, const QWidget* drager) {
    QList<Ontgrendelscherm*> gevonden;
    for (const QPointer<Ontgrendelscherm>& laag : scherm.lagen())
        if (laag && laag->parentWidget() == drager)
            gevonden.append(laag);
    return gevonden;
}

} // namespace

// The lock's layers over several windows and a dialog: one keypad, notices elsewhere, nothing covered
// reachable by click, key or shortcut, and the layers rebuilt as dialogs and windows come and go.
class SlotschermTest : public QObject {
    Q_OBJECT

    std::shared_ptr<NepAanmelding> m_dienst;
    std::shared_ptr<NepBoek> m_boek;
    std::unique_ptr<Sessie> m_sessie;
    std::unique_ptr<Geheugenvoorkeuren> m_voorkeuren;
    std::unique_ptr<VasteKlok> m_klok;
    std::unique_ptr<Slot> m_slot;
    std::unique_ptr<Slotscherm> m_scherm;
    std::unique_ptr<Proefvenster> m_een;
    std::unique_ptr<Proefvenster> m_twee;

    void toonVensters() {
        m_een = std::make_unique<Proefvenster>(u"Een"_s);
        m_twee = std::make_unique<Proefvenster>(u"Twee"_s);
        m_een->venster.show();
        m_twee->venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_een->venster));
        QVERIFY(QTest::qWaitForWindowExposed(&m_twee->venster));
        QApplication::setActiveWindow(&m_twee->venster);
    }
    void klikOp(QWidget* doel) {
        QWidget* venster = doel->window();
        QTest::mouseClick(venster->windowHandle(), Qt::LeftButton, {},
                          doel->mapTo(venster, doel->rect().center()));
    }

private slots:
    void init() {
        m_dienst = std::make_shared<NepAanmelding>();
        m_boek = std::make_shared<NepBoek>();
        m_boek->vorm = [](Leerkracht& l) {
            l.voorwaardenVersie = u"2026-10-24"_s;
            l.naam = u"An Peeters"_s;
            l.codeslot = QMap<QString, bool>{{u"mac"_s, true}};
            l.ontgrendelcode = Ontgrendelcode::hash(u"2468"_s, l.id);
        };
        m_sessie = std::make_unique<Sessie>(m_dienst, m_boek);
        wacht(m_sessie->meldAanMetEmail(u"an@x.be"_s, u"geheim1"_s));
        QVERIFY(m_sessie->status().leerkracht());
        m_voorkeuren = std::make_unique<Geheugenvoorkeuren>();
        m_klok = std::make_unique<VasteKlok>(QDateTime::currentDateTimeUtc());
        m_slot = std::make_unique<Slot>(*m_klok);
        m_scherm = std::make_unique<Slotscherm>(*m_voorkeuren);
        // What the gate does: the layers go as the lock opens.
        connect(m_slot.get(), &Slot::dichtGewijzigd, m_scherm.get(), [this](bool dicht) {
            if (!dicht)
                m_scherm->verberg();
        });
    }
    void cleanup() {
        m_scherm.reset();
        m_een.reset();
        m_twee.reset();
        m_slot.reset();
        m_sessie.reset();
    }

    // The active window holds the keypad, every other window and dialog a notice; nothing behind a
    // layer takes a click, a key or a shortcut; the right code takes every layer away.
    void eenKlavierEnMeldingen() {
        toonVensters();
        QTest::keySequence(&m_twee->venster, QKeySequence(u"Ctrl+E"_s));
        QCOMPARE(m_twee->uitgevoerd, 1); // the shortcut works while open
        auto* dialoog = new QDialog(&m_een->venster);
        dialoog->setWindowTitle(u"Exporteer"_s);
        auto* dialoogknop = new QPushButton(u"Bewaar"_s, dialoog);
        int bewaard = 0;
        connect(dialoogknop, &QPushButton::clicked, [&] { ++bewaard; });
        dialoog->resize(300, 200);
        dialoog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialoog));
        QApplication::setActiveWindow(&m_twee->venster);

        m_scherm->toon(*m_sessie, *m_slot);
        m_scherm->toon(*m_sessie, *m_slot);
        QCOMPARE(m_scherm->lagen().size(), 3);
        QCOMPARE(lagenOp(*m_scherm, &m_een->venster).size(), 1);
        QCOMPARE(lagenOp(*m_scherm, dialoog).size(), 1);
        QCOMPARE(lagenOp(*m_scherm, &m_twee->venster).size(), 1);
        Ontgrendelscherm* klavier = m_scherm->klavierlaag();
        QVERIFY(klavier);
        QCOMPARE(klavier->parentWidget(), &m_twee->venster);
        QVERIFY(!lagenOp(*m_scherm, &m_een->venster).first()->klavier());
        QVERIFY(!lagenOp(*m_scherm, dialoog).first()->klavier());
        QVERIFY(lagenOp(*m_scherm, dialoog).first()->hierheenknop());
        QCOMPARE(klavier->stippen()->accessibleName(), u"0 van 4 cijfers"_s);
        QVERIFY(!klavier->wisknop()->isEnabled());

        // Clicks, keys, Tab and the menu's shortcut reach nothing covered.
        klikOp(m_een->knop);
        klikOp(m_twee->knop);
        klikOp(dialoogknop);
        QCOMPARE(m_een->geklikt + m_twee->geklikt + bewaard, 0);
        klikOp(m_een->veld);
        QVERIFY(!m_een->veld->hasFocus());
        QTest::keyClicks(m_een->venster.focusWidget(), u"12"_s);
        QTest::keyClick(dialoog->focusWidget(), Qt::Key_Escape);
        QVERIFY(dialoog->isVisible());
        QTest::keySequence(&m_twee->venster, QKeySequence(u"Ctrl+E"_s));
        QCOMPARE(m_een->uitgevoerd + m_twee->uitgevoerd, 1);
        QCOMPARE(m_een->veld->text(), QString());
        QCOMPARE(klavier->invoer()->aantal(), 0);

        // Typed into the keypad's window: Tab stays, digits count, a wrong code says so.
        QTest::keyClick(m_twee->venster.focusWidget(), Qt::Key_Tab);
        QCOMPARE(m_twee->venster.focusWidget(), klavier);
        QTest::keyClicks(m_twee->venster.focusWidget(), u"12"_s);
        QCOMPARE(klavier->stippen()->accessibleName(), u"2 van 4 cijfers"_s);
        afdruk(m_twee->venster, u"slot-klavier"_s);
        m_twee->venster.resize(1440, 900);
        QTRY_COMPARE(klavier->size(), QSize(1440, 900));
        afdruk(m_twee->venster, u"slot-klavier-groot"_s);
        QVERIFY(klavier->wisknop()->isEnabled());
        QTest::keyClicks(klavier, u"34"_s);
        QCOMPARE(klavier->fout(), u"Verkeerde code. Nog 4 pogingen."_s);
        afdruk(m_twee->venster, u"slot-verkeerd"_s);
        afdruk(m_een->venster, u"slot-melding"_s);
        const QPalette licht = QApplication::palette();
        QApplication::setPalette(Palet::applicatiepalet(true));
        m_scherm->haalKlavier(&m_twee->venster);
        klavier = m_scherm->klavierlaag();
        QTest::keyClicks(klavier, u"12"_s);
        afdruk(m_twee->venster, u"slot-donker"_s);
        afdruk(m_een->venster, u"slot-melding-donker"_s);
        QApplication::setPalette(licht);
        m_scherm->haalKlavier(&m_twee->venster);
        klavier = m_scherm->klavierlaag();
        QCOMPARE(m_twee->veld->text(), QString());

        QTest::keyClicks(klavier, u"2468"_s);
        QVERIFY(!m_slot->dicht());
        QVERIFY(!m_scherm->getoond());
        QVERIFY(m_scherm->lagen().isEmpty());
        QTRY_VERIFY(m_een->venster.findChildren<Ontgrendelscherm*>().isEmpty());
        QTRY_VERIFY(dialoog->findChildren<Ontgrendelscherm*>().isEmpty());
        QTest::keySequence(&m_twee->venster, QKeySequence(u"Ctrl+E"_s));
        QCOMPARE(m_twee->uitgevoerd, 2); // and works again once open
    }

    // A dialog opened while locked is covered within a few turns of the event loop and keeps the
    // keypad when its window has it; closing it rebuilds the layers without it.
    void dialoogTijdensSlot() {
        toonVensters();
        QApplication::setActiveWindow(&m_een->venster);
        m_scherm->toon(*m_sessie, *m_slot);
        QCOMPARE(m_scherm->klavierlaag()->parentWidget(), &m_een->venster);
        QTest::keyClicks(m_scherm->klavierlaag(), u"1"_s);
        auto* dialoog = new QDialog(&m_een->venster);
        dialoog->resize(300, 200);
        dialoog->open();
        QTRY_COMPARE(lagenOp(*m_scherm, dialoog).size(), 1);
        QCOMPARE(m_scherm->lagen().size(), 3);
        QCOMPARE(m_scherm->klavierlaag()->parentWidget(), dialoog);
        QCOMPARE(m_scherm->klavierlaag()->invoer()->aantal(), 0);
        dialoog->hide();
        QTRY_COMPARE(m_scherm->lagen().size(), 2);
        QVERIFY(m_scherm->klavierlaag());

        // A window opened while locked is covered too.
        Proefvenster derde(u"Drie"_s);
        derde.venster.show();
        QTRY_COMPARE(lagenOp(*m_scherm, &derde.venster).size(), 1);
        QCOMPARE(m_scherm->lagen().size(), 3);

        // The layer follows its window's size.
        Ontgrendelscherm* laag = lagenOp(*m_scherm, &derde.venster).first();
        derde.venster.resize(900, 640);
        QTRY_COMPARE(laag->geometry(), derde.venster.rect());
    }

    // "Code hier ingeven" moves the keypad to that window and makes it active; what was typed goes.
    void klavierHierheen() {
        toonVensters();
        m_scherm->toon(*m_sessie, *m_slot);
        Ontgrendelscherm* oud = m_scherm->klavierlaag();
        QCOMPARE(oud->parentWidget(), &m_twee->venster);
        QTest::keyClicks(oud, u"12"_s);
        Ontgrendelscherm* melding = lagenOp(*m_scherm, &m_een->venster).first();
        klikOp(melding->hierheenknop());
        QCOMPARE(m_scherm->lagen().size(), 2);
        Ontgrendelscherm* nieuw = m_scherm->klavierlaag();
        QCOMPARE(nieuw->parentWidget(), &m_een->venster);
        QCOMPARE(nieuw->invoer()->aantal(), 0);
        QTRY_COMPARE(QApplication::activeWindow(), &m_een->venster);
        QVERIFY(!lagenOp(*m_scherm, &m_twee->venster).first()->klavier());
        QTest::keyClicks(m_een->venster.focusWidget(), u"2468"_s);
        QVERIFY(!m_scherm->getoond());
    }

    // Menus, popups and floating cards open when the lock comes close, and one that opens under the
    // lock closes again; the keypad keeps the keyboard.
    void zwevendeVenstersSluiten() {
        toonVensters();
        QMenu* archief = m_twee->venster.menuBar()->actions().first()->menu();
        archief->popup(m_twee->venster.mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(archief));
        QWidget kaartje(&m_een->venster, Qt::Tool | Qt::FramelessWindowHint);
        kaartje.resize(120, 40);
        kaartje.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kaartje));

        m_scherm->toon(*m_sessie, *m_slot);
        QVERIFY(!archief->isVisible());
        QVERIFY(!kaartje.isVisible());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);

        QMenu later;
        later.addAction(u"Verwijder"_s);
        later.popup(m_twee->venster.mapToGlobal(QPoint(40, 40)));
        kaartje.show();
        QTRY_VERIFY(!later.isVisible());
        QTRY_VERIFY(!kaartje.isVisible());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QTRY_COMPARE(QApplication::focusWidget(), m_scherm->klavierlaag());
        QTest::keyClicks(QApplication::focusWidget(), u"24"_s);
        QCOMPARE(m_scherm->klavierlaag()->invoer()->aantal(), 2);
    }

    // Behind the lock nothing takes input: not a tool window, which has no layer, not a covered field
    // that asks for the focus (it goes back to the layer, so typing reaches the keypad), not a sheet
    // that takes dropped files.
    void bedektNeemtNiets() {
        toonVensters();
        QWidget gereedschap(&m_twee->venster, Qt::Tool);
        gereedschap.setWindowTitle(u"Gereedschap"_s);
        auto* knop = new QPushButton(u"Pas toe"_s, &gereedschap);
        auto* veld = new QLineEdit(&gereedschap);
        veld->move(0, 50);
        int toegepast = 0;
        connect(knop, &QPushButton::clicked, [&] { ++toegepast; });
        gereedschap.resize(240, 100);
        gereedschap.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gereedschap));
        QApplication::setActiveWindow(&m_twee->venster);

        struct Ontvanger : QDialog {
            int gevallen = 0;
            explicit Ontvanger(QWidget* ouder) : QDialog(ouder) { setAcceptDrops(true); }
            void dragEnterEvent(QDragEnterEvent* e) override { e->acceptProposedAction(); }
            void dropEvent(QDropEvent* e) override {
                ++gevallen;
                e->acceptProposedAction();
            }
        };
        auto* blad = new Ontvanger(&m_een->venster);
        blad->resize(300, 200);
        blad->open();
        QVERIFY(QTest::qWaitForWindowExposed(blad));
        QApplication::setActiveWindow(&m_twee->venster);

        m_scherm->toon(*m_sessie, *m_slot);
        QCOMPARE(m_scherm->lagen().size(), 3);
        klikOp(knop);
        QTest::keyClicks(veld, u"7"_s);
        QCOMPARE(toegepast, 0);
        QCOMPARE(veld->text(), QString());

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(u"/tmp/leerlingen.csv"_s)});
        QDragEnterEvent binnen(QPoint(150, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(blad->windowHandle(), &binnen);
        QVERIFY(!binnen.isAccepted());
        QDropEvent val(QPointF(150, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(blad->windowHandle(), &val);
        QCOMPARE(blad->gevallen, 0);

        m_twee->veld->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), m_scherm->klavierlaag());
        QTest::keyClicks(QApplication::focusWidget(), u"2468"_s);
        QCOMPARE(m_twee->veld->text(), QString());
        QVERIFY(!m_scherm->getoond());
        klikOp(knop);
        QCOMPARE(toegepast, 1); // and it works again once open
    }

    // Locked before any window shows: the first one that does is covered, with the keypad.
    void laterVenster() {
        m_scherm->toon(*m_sessie, *m_slot);
        QVERIFY(m_scherm->getoond());
        QVERIFY(m_scherm->lagen().isEmpty());
        Proefvenster later(u"Later"_s);
        QTimer::singleShot(300, &later.venster, [&] { later.venster.show(); });
        QTRY_COMPARE_WITH_TIMEOUT(m_scherm->lagen().size(), 1, 30000);
        QVERIFY(m_scherm->klavierlaag());
        m_scherm->verberg();
        m_scherm->verberg();
        QVERIFY(!m_scherm->getoond());
    }
};

QTEST_MAIN(SlotschermTest)
#include "SlotschermTest.moc"
