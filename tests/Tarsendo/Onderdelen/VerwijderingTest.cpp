/*
 * Checks a deletion request and the question that carries it. `Verwijdering::maak` bundles a
 * subject, an action and the wording; `Verwijderingsvraag` keeps one such request pending and
 * shows it in a message box. Confirming runs the action and clears the request, cancelling clears
 * it without running anything, and the tests follow both paths with a counter inside the action.
 */
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

class VerwijderingTest : public QObject {
    Q_OBJECT

private slots:
    void titel_data() {
        QTest::addColumn<QString>("wat");
        QTest::addColumn<QString>("werkwoord");
        QTest::addColumn<QString>("titel");
        QTest::newRow("gewoon") << u"deze opname"_s << u"verwijderen"_s << u"Deze opname verwijderen?"_s;
        QTest::newRow("leeg") << u""_s << u"verwijderen"_s << u" verwijderen?"_s;
        QTest::newRow("aanhalingsteken")
            << u"“Sonatine”"_s << u"verwijderen"_s << u"“Sonatine” verwijderen?"_s;
        // The first character is already a capital, so the subject passes through unchanged.
        QTest::newRow("al een hoofdletter") << u"Het werk “Für Elise”"_s << u"van het repertoire halen"_s
                                            << u"Het werk “Für Elise” van het repertoire halen?"_s;
        QTest::newRow("rest blijft") << u"de academie “KASK”"_s << u"verwijderen"_s
                                     << u"De academie “KASK” verwijderen?"_s;
        // The capital of ß is two letters, so the title grows by one: changing a single character
        // in place would not give "SSen".
        QTest::newRow("ringel-s") << u"ßen"_s << u"wissen"_s << u"SSen wissen?"_s;
        QTest::newRow("getal") << u"3 lessen"_s << u"verwijderen"_s << u"3 lessen verwijderen?"_s;
    }
    void titel() {
        QFETCH(QString, wat);
        QFETCH(QString, werkwoord);
        QFETCH(QString, titel);
        QCOMPARE(Verwijdering::maak(wat, {}, werkwoord).titel(), titel);
    }

    // Equal input must still give different ids, so two requests with the same wording can be told
    // apart. The short call also pins down the default button label and explanation.
    void elkVerzoekEenEigenId() {
        const auto a = Verwijdering::maak(u"x"_s, {});
        const auto b = Verwijdering::maak(u"x"_s, {});
        QVERIFY(a.id != b.id);
        QCOMPARE(a.knop, u"Verwijder"_s);
        QCOMPARE(a.uitleg, u"Dit kan niet ongedaan gemaakt worden."_s);
    }

    void bevestigenVoertEenKeerUit() {
        QWidget scherm;
        Verwijderingsvraag vraag(&scherm);
        int uitgevoerd = 0;
        vraag.vraag(Verwijdering::maak(u"deze bijlage"_s, [&] { ++uitgevoerd; }));
        QCOMPARE(vraag.titel(), u"Deze bijlage verwijderen?"_s);
        QVERIFY(vraag.dialoog());
        QCOMPARE(vraag.dialoog()->text(), u"Deze bijlage verwijderen?"_s);
        QCOMPARE(vraag.dialoog()->informativeText(), u"Dit kan niet ongedaan gemaakt worden."_s);
        // The destructive button, as the teacher clicks it.
        QAbstractButton* knop = nullptr;
        // The button is found by the label from the request. Without a match `knop` stays null and
        // the check below ends the test before the click.
        for (auto* b : vraag.dialoog()->buttons())
            if (b->text() == u"Verwijder"_s)
                knop = b;
        QVERIFY(knop);
        knop->click();
        QCOMPARE(uitgevoerd, 1);
        QVERIFY(!vraag.verwijdering());
        QCOMPARE(vraag.titel(), QString());
        vraag.bevestig(); // nothing pending any more
        QCOMPARE(uitgevoerd, 1);
    }

    void annulerenOfSluitenVoertNietsUit() {
        QWidget scherm;
        Verwijderingsvraag vraag(&scherm);
        int uitgevoerd = 0;
        vraag.vraag(Verwijdering::maak(
            u"dit uur"_s, [&] { ++uitgevoerd; }, u"weghalen"_s, u"Haal weg"_s));
        // The request must be gone as soon as `reject` returns, since no event loop runs before
        // the checks.
        vraag.dialoog()->reject(); // Escape or the cancel button
        QCOMPARE(uitgevoerd, 0);
        QVERIFY(!vraag.verwijdering());

        // The same screen can ask again at once, with a new request.
        vraag.vraag(Verwijdering::maak(u"dit uur"_s, [&] { ++uitgevoerd; }));
        QVERIFY(vraag.verwijdering());
        // Cancels through the question itself rather than through its dialog; the outcome must be
        // the same.
        vraag.annuleer();
        QCOMPARE(uitgevoerd, 0);
        QVERIFY(!vraag.verwijdering());
    }
};

QTEST_MAIN(VerwijderingTest)
#include "VerwijderingTest.moc"
