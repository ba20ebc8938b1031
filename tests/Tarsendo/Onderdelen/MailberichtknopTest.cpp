// The envelope of the personal mail message: filled once there is more than white space, the tooltip
// repeating the stored text, and the popover editor that changes the bound text at every keystroke.
#include "Tarsendo/Onderdelen/Mailberichtknop.h"
#include "Tarsendo/Onderdelen/MailberichtknopModel.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;

class MailberichtknopTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setPalette(Palet::applicatiepalet(false)); }

    void bericht_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("heeft");
        QTest::addColumn<QString>("tooltip");
        const QString leeg = u"Een woordje klaarzetten voor de mail over deze les"_s;
        QTest::newRow("leeg") << QString() << false << leeg;
        QTest::newRow("spaties en regels") << u"  \n\t \n"_s << false << leeg;
        QTest::newRow("met witruimte ervoor")
            << u"\n  Goed gewerkt"_s << true << u"Het woordje voor de mail: \n  Goed gewerkt"_s;
        QTest::newRow("opmaak letterlijk")
            << u"<b>x</b>"_s << true << u"Het woordje voor de mail: <b>x</b>"_s;
    }
    void bericht() {
        QFETCH(QString, tekst);
        QFETCH(bool, heeft);
        QFETCH(QString, tooltip);
        MailberichtknopModel model(tekst);
        QCOMPARE(model.heeftBericht(), heeft);
        QCOMPARE(model.symbool(), heeft ? u"envelope.fill"_s : u"envelope"_s);
        QCOMPARE(model.tooltip(), tooltip);
        QCOMPARE(model.tekst(), tekst); // never trimmed

        Mailberichtknop knop(tekst);
        // The tooltip shows the text literally, spaces and line breaks included.
        QTextDocument getoond;
        getoond.setHtml(knop.toolTip());
        QCOMPARE(getoond.toPlainText().replace(QChar::Nbsp, u' '), tooltip);
        QCOMPARE(knop.kleur(), heeft ? Palet::accent() : Palet::tertiair());
    }

    void kleur_data() {
        QTest::addColumn<bool>("donker");
        QTest::addColumn<QColor>("kleur");
        QTest::newRow("licht") << false << QColor(0x6B4C15);
        QTest::newRow("donker") << true << QColor(0xE4C083);
    }
    void kleur() {
        QFETCH(bool, donker);
        QFETCH(QColor, kleur);
        QApplication::setPalette(Palet::applicatiepalet(donker));
        QCOMPARE(Mailberichtknop(u"Tot volgende week"_s).kleur().rgb(), kleur.rgb());
    }

    // Only the teacher's typing goes back to the host; the host's own text does not echo.
    void alleenTypenGaatTerug() {
        MailberichtknopModel model;
        QSignalSpy terug(&model, &MailberichtknopModel::tekstGewijzigd);
        model.zetTekst(u"van de les"_s);
        QCOMPARE(terug.count(), 0);
        model.typ(u"van de les!"_s);
        QCOMPARE(terug.count(), 1);
        QCOMPARE(terug.first().first().toString(), u"van de les!"_s);
    }

    // The popover edits the bound text at every keystroke; emptying it makes the envelope hollow at
    // once while the popover stays; a click on the button closes it again.
    void ballon() {
        QWidget scherm;
        scherm.resize(300, 100);
        auto* knop = new Mailberichtknop(u"Hallo"_s, &scherm);
        knop->move(20, 20);
        scherm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scherm));
        QSignalSpy terug(knop, &Mailberichtknop::tekstGewijzigd);
        knop->click();
        QVERIFY(knop->model().open());
        QPlainTextEdit* editor = knop->editor();
        QVERIFY(editor);
        QCOMPARE(editor->toPlainText(), u"Hallo"_s);
        QCOMPARE(editor->window()->width(), Mailberichtknop::ballonbreedte);
        QCOMPARE(editor->placeholderText(), u"Bijvoorbeeld: goed gewerkt vandaag"_s);

        QTest::keyClick(editor, Qt::Key_Exclam);
        QCOMPARE(terug.count(), 1);
        QCOMPARE(terug.last().first().toString(), u"Hallo!"_s);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QCOMPARE(terug.last().first().toString(), QString());
        QCOMPARE(knop->model().symbool(), u"envelope"_s);
        QCOMPARE(knop->kleur(), Palet::tertiair());
        QVERIFY(knop->editor());

        knop->click();
        QVERIFY(!knop->model().open());
        QVERIFY(!knop->editor());
    }

    // Escape in the field closes the popover and leaves the text as typed; the next click opens it
    // again with that text.
    void escapeSluit() {
        QWidget scherm;
        auto* knop = new Mailberichtknop(QString(), &scherm);
        scherm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scherm));
        knop->click();
        QPlainTextEdit* editor = knop->editor();
        QVERIFY(editor);
        QTest::keyClicks(editor, u"Top"_s);
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!knop->model().open());
        QCOMPARE(knop->model().tekst(), u"Top"_s);
        knop->click();
        QVERIFY(knop->editor());
        QCOMPARE(knop->editor()->toPlainText(), u"Top"_s);
    }

    // The field grows from 3 to 8 lines, then scrolls.
    void veldGroeit() {
        QWidget scherm;
        auto* knop = new Mailberichtknop(QString(), &scherm);
        scherm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scherm));
        knop->click();
        QPlainTextEdit* editor = knop->editor();
        const int lijn = editor->fontMetrics().lineSpacing();
        const int drie = editor->height();
        QCOMPARE(drie, 3 * lijn + 16);
        knop->zetTekst(u"1\n2\n3\n4\n5"_s);
        QCOMPARE(editor->height(), 5 * lijn + 16);
        knop->zetTekst(u"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11"_s);
        QCOMPARE(editor->height(), 8 * lijn + 16);
    }
};

QTEST_MAIN(MailberichtknopTest)
#include "MailberichtknopTest.moc"
