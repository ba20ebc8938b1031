// The drawing's name sheet: the name shown with the focus in the field, the text handed on untrimmed
// and once, by "Bewaar" and by Return alike; "Annuleer" hands on nothing.
#include "../Afdruk.h"

#include "Tarsendo/Tekenen/Tekeningnaamblad.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

// The callback writes into a local of the test, which is declared before the sheet and so outlives
// it.
class TekeningnaambladTest : public QObject {
    Q_OBJECT

private slots:
    // The last two rows fix that the sheet does not judge the name: two spaces and an empty text
    // are handed on as they are, not refused or replaced by the old name.
    void bevestigen_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<bool>("metReturn");
        QTest::newRow("bewaar") << u"Ritme in 3/4"_s << false;
        QTest::newRow("return") << u"Ritme in 3/4"_s << true;
        QTest::newRow("spaties blijven") << u"  "_s << false;
        QTest::newRow("leeg") << QString() << true;
    }

    void bevestigen() {
        QFETCH(QString, getypt);
        QFETCH(bool, metReturn);
        QStringList bewaard;
        Tekeningnaamblad blad(u"Toonladder"_s, [&](const QString& naam) { bewaard.append(naam); });
        blad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&blad));
        QCOMPARE(blad.width(), Tekeningnaamblad::breedte);
        QCOMPARE(blad.veld()->text(), u"Toonladder"_s);
        QCOMPARE(blad.focusWidget(), blad.veld());
        afdruk(blad, u"tekeningnaamblad"_s);
        // The field opens with "Toonladder", so without clearing it the typed text would not stand
        // alone and the "leeg" row would not be empty.
        blad.veld()->clear();
        QTest::keyClicks(blad.veld(), getypt);
        if (metReturn)
            QTest::keyClick(blad.veld(), Qt::Key_Return);
        else
            blad.findChild<QAbstractButton*>(u"bewaar"_s)->click();
        // Comparing with a list of one entry checks the text and the number of calls together.
        QCOMPARE(bewaard, QStringList{getypt});
        QCOMPARE(blad.result(), int(QDialog::Accepted));
        // The sheet is already accepted but still exists; another click must not hand the name on
        // again.
        blad.findChild<QAbstractButton*>(u"bewaar"_s)->click();
        QCOMPARE(bewaard.size(), 1);
    }

    void annuleren() {
        bool bewaard = false;
        Tekeningnaamblad blad(u"Toonladder"_s, [&](const QString&) { bewaard = true; });
        blad.show();
        blad.findChild<QAbstractButton*>(u"annuleer"_s)->click();
        QVERIFY(!bewaard);
        QCOMPARE(blad.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TekeningnaambladTest)
#include "TekeningnaambladTest.moc"
