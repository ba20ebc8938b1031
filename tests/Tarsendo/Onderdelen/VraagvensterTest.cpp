/*
 * Checks the question dialog that `Vraagvenster` builds: which colours its buttons take and which
 * answer a key gives. Before each data row a fresh screen and dialog are made, and the test adds
 * the buttons it needs through `Vraagvenster::knop`. The colour test reads the buttons without
 * opening the dialog, while the key test opens it, sends a key and waits until the dialog has been
 * deleted.
 */
#include "Tarsendo/Onderdelen/Vraagvenster.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vraagknop.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

// The shared question dialog: its answers in the capsule look, coloured by role, with the dialog's keys.
class VraagvensterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> m_scherm;
    // Becomes null once the dialog is deleted, which is how the key test sees that it is gone and
    // why `cleanup` can delete it in either case.
    QPointer<QMessageBox> m_venster;

    // Outside the private slots, so Qt Test does not run it as a test. `QMessageBox::open` returns
    // at once, unlike `exec`, which leaves the test free to send keys.
    void open() {
        m_venster->open();
        QVERIFY(QTest::qWaitForWindowExposed(m_venster));
    }

private slots:
    void init() {
        m_scherm = std::make_unique<QWidget>();
        m_scherm->resize(500, 400);
        m_scherm->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_scherm.get()));
        m_venster = Vraagvenster::maak(m_scherm.get(), u"Afmelden?"_s, u"Je gegevens blijven staan."_s);
    }
    void cleanup() {
        delete m_venster;
        m_scherm.reset();
        // The palette belongs to the whole application, so without this the dark row would colour
        // the tests after it.
        QApplication::setPalette(Palet::applicatiepalet(false));
    }

    // A destructive answer is red in either appearance, filled once it is the default; the default
    // answer is filled with the accent colour.
    void kleurVolgtRol_data() {
        QTest::addColumn<bool>("donker");
        QTest::addColumn<bool>("destructiefStandaard");
        QTest::newRow("licht") << false << false;
        QTest::newRow("donker") << true << false;
        QTest::newRow("destructief als standaard") << false << true;
    }
    void kleurVolgtRol() {
        QFETCH(bool, donker);
        QFETCH(bool, destructiefStandaard);
        // Set before the buttons are made, so that they and the expected `Palet` colours start
        // from the same appearance.
        QApplication::setPalette(Palet::applicatiepalet(donker));
        auto* meldAf = qobject_cast<Vraagknop*>(
            Vraagvenster::knop(m_venster, u"Meld af"_s, QMessageBox::DestructiveRole));
        auto* annuleer =
            qobject_cast<Vraagknop*>(Vraagvenster::knop(m_venster, u"Annuleer"_s, QMessageBox::RejectRole));
        QVERIFY(meldAf && annuleer);
        QCOMPARE(m_venster->buttonRole(meldAf), QMessageBox::DestructiveRole);
        QVERIFY(meldAf->destructief() && !annuleer->destructief());
        m_venster->setDefaultButton(destructiefStandaard ? meldAf : annuleer);
        if (destructiefStandaard) {
            QCOMPARE(meldAf->vulling(), Palet::rood());
            QCOMPARE(meldAf->inkt(), QColor(Qt::white));
            QCOMPARE(annuleer->vulling(), Palet::kaartvlak());
        } else {
            QCOMPARE(meldAf->inkt(), Palet::rood());
            // `rgb()` leaves the alpha out of the comparison, so the border may be a translucent
            // red.
            QCOMPARE(meldAf->rand().rgb(), Palet::rood().rgb());
            QCOMPARE(annuleer->vulling(), Palet::systeemaccent());
        }
    }

    // Escape is always the cancelling answer; Return the default, which is the accepting answer unless
    // the caller chose the cancelling one (a sign-out not done by accident).
    void toetsenKiezenHetAntwoord_data() {
        QTest::addColumn<int>("toets");
        QTest::addColumn<bool>("annulerenStandaard");
        QTest::addColumn<QString>("gekozen");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << u"Annuleer"_s;
        QTest::newRow("Return, aanvaarden vanzelf standaard") << int(Qt::Key_Return) << false << u"Ja"_s;
        QTest::newRow("Return, annuleren als standaard") << int(Qt::Key_Return) << true << u"Annuleer"_s;
        QTest::newRow("Escape, annuleren als standaard") << int(Qt::Key_Escape) << true << u"Annuleer"_s;
    }
    void toetsenKiezenHetAntwoord() {
        QFETCH(int, toets);
        QFETCH(bool, annulerenStandaard);
        QFETCH(QString, gekozen);
        Vraagvenster::knop(m_venster, u"Ja"_s, QMessageBox::AcceptRole);
        QPushButton* annuleer = Vraagvenster::knop(m_venster, u"Annuleer"_s, QMessageBox::RejectRole);
        // Without this call the default is left to the dialog, and Return is then expected to give
        // "Ja".
        if (annulerenStandaard)
            m_venster->setDefaultButton(annuleer);
        QString antwoord;
        // Keeps the text and not the button, because the button is gone by the time the answer is
        // compared.
        connect(m_venster, &QMessageBox::buttonClicked, this,
                [&antwoord](QAbstractButton* knop) { antwoord = knop->text(); });
        open();
        QTest::keyClick(m_venster, Qt::Key(toets));
        QTRY_VERIFY(!m_venster); // answered and gone
        QCOMPARE(antwoord, gekozen);
    }
};

QTEST_MAIN(VraagvensterTest)
#include "VraagvensterTest.moc"
