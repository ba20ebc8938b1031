// The goal editor: which mode a goal opens in, what its fields start with, when "Bewaar" may be
// pressed, and the one store write each press makes.
#include "Doelenwinkel.h"

#include "Tarsendo/Jaarplannen/DoelbewerkingModel.h"

#include <QTest>

// Each test opens a DoelbewerkingModel on the administration of a fresh Doelenwinkel, reads or
// sets its fields, and then looks at the stored adjustments or the write log. A Doelbewerking says
// what to open: an existing goal by id, or a new one by grade and optional direction.
class DoelbewerkingModelTest : public QObject {
    Q_OBJECT

private slots:
    void identiteit_data() {
        QTest::addColumn<QString>("identiteit");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("doel") << Doelbewerking::doel(u"G2a"_s).identiteit() << u"G2a"_s;
        // Without a direction the last dash stays, with nothing after it; an existing goal is
        // identified by its bare id.
        QTest::newRow("nieuw zonder richting")
            << Doelbewerking::nieuw(4, std::nullopt).identiteit() << u"nieuw-4-"_s;
        QTest::newRow("nieuw met richting")
            << Doelbewerking::nieuw(4, u"vertolkend"_s).identiteit() << u"nieuw-4-vertolkend"_s;
    }

    void identiteit() {
        QFETCH(QString, identiteit);
        QFETCH(QString, verwacht);
        QCOMPARE(identiteit, verwacht);
        // An absent direction and an empty one are different values, so equality must look at the
        // optional and not just at its text.
        QVERIFY(Doelbewerking::nieuw(4, std::nullopt) != Doelbewerking::nieuw(4, QString()));
    }

    // The first column is a key that modi() translates into a setup and a Doelbewerking; the other
    // columns are what the model should then show.
    void modi_data() {
        QTest::addColumn<QString>("geval");
        QTest::addColumn<bool>("officieel");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("ondertitel");
        QTest::addColumn<QString>("kaart");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("code");
        QTest::newRow("officieel") << u"officieel"_s << true << u"Doel D2.1"_s
                                   << u"2de graad · Beleven en ervaren"_s << u"Jouw tekst"_s
                                   << u"De leerlingen zingen."_s << u"D2.1"_s;
        // Differs from the row above in the text field alone: own wording leaves mode, title and
        // code those of the official goal.
        QTest::newRow("eigen tekst") << u"eigen tekst"_s << true << u"Doel D2.1"_s
                                     << u"2de graad · Beleven en ervaren"_s << u"Jouw tekst"_s
                                     << u"Luid zingen."_s << u"D2.1"_s;
        QTest::newRow("eigen doel") << u"eigen doel"_s << false << u"Doel T2.1"_s << u"2de graad · Andere"_s
                                    << u"Doel"_s << u"Improviseren"_s << u"T2.1"_s;
        // An id that no longer exists opens as a non-official goal with empty fields and the bare
        // title "Doel".
        QTest::newRow("verdwenen") << u"weg"_s << false << u"Doel"_s << QString() << u"Doel"_s << QString()
                                   << QString();
        // The direction is stored in lower case and shown with a capital. Without one, as in the
        // next row, the separator dot disappears too.
        QTest::newRow("nieuw met richting")
            << u"nieuw 4"_s << false << u"Eigen doel"_s << u"4de graad · Vertolkend"_s << u"Doel"_s
            << QString() << QString();
        QTest::newRow("nieuw zonder richting") << u"nieuw 2"_s << false << u"Eigen doel"_s << u"2de graad"_s
                                               << u"Doel"_s << QString() << QString();
    }

    // The mode follows the official list, the fields the goal as the teacher sees it.
    void modi() {
        QFETCH(QString, geval);
        QFETCH(bool, officieel);
        QFETCH(QString, titel);
        QFETCH(QString, ondertitel);
        QFETCH(QString, kaart);
        QFETCH(QString, tekst);
        QFETCH(QString, code);
        Doelenwinkel w;
        // G2a gets an own text for each row; the "officieel" row takes it back with herstelDoel,
        // so the two official rows differ in this step alone.
        w.a.zetDoelaanpassingen(
            {doelaanpassing(u"G2a"_s, u"Luid zingen."_s, false, u"De leerlingen zingen."_s)});
        if (geval == u"officieel"_s)
            w.a.herstelDoel(u"G2a"_s);
        const QString eigen = w.eigenDoel(u"T2.1"_s, u"Improviseren"_s);
        // Rubric 7 differs from the 0 expected in the other rows, so the rubriek check below
        // really proves that the stored value is read.
        w.a.pasEigenDoelAan(eigen, u"T2.1"_s, u"Improviseren"_s, 7);
        // "officieel" and "eigen tekst" have no branch of their own: both fall through to G2a at
        // the end.
        const Doelbewerking bewerking = geval == u"nieuw 4"_s      ? Doelbewerking::nieuw(4, u"vertolkend"_s)
                                        : geval == u"nieuw 2"_s    ? Doelbewerking::nieuw(2, std::nullopt)
                                        : geval == u"eigen doel"_s ? Doelbewerking::doel(eigen)
                                        : geval == u"weg"_s        ? Doelbewerking::doel(u"eigen-WEG"_s)
                                                                   : Doelbewerking::doel(u"G2a"_s);
        DoelbewerkingModel m(w.a, bewerking);
        QCOMPARE(m.isOfficieel(), officieel);
        QCOMPARE(m.titel(), titel);
        QCOMPARE(m.ondertitel(), ondertitel);
        QCOMPARE(m.kaarttitel(), kaart);
        QCOMPARE(m.tekst(), tekst);
        QCOMPARE(m.code(), code);
        QCOMPARE(m.rubriek(), geval == u"eigen doel"_s ? 7 : 0);
        // officieelDoel() is dereferenced for official goals alone. It keeps the official wording
        // even when tekst() gives the teacher's own.
        if (officieel)
            QCOMPARE(m.officieelDoel()->tekst, u"De leerlingen zingen."_s);
    }

    void bewaren_data() {
        QTest::addColumn<bool>("nieuw");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("kan");
        QTest::newRow("nieuw leeg") << true << QString() << false;
        // Line breaks and tabs count as blank too, so a new goal of whitespace cannot be saved.
        QTest::newRow("nieuw spaties en regels") << true << u"  \n\t \n"_s << false;
        QTest::newRow("nieuw met tekst") << true << u" x "_s << true;
        // An official goal may be saved empty, since that means going back to the official text;
        // officieelBewaren shows the result.
        QTest::newRow("officieel leeg") << false << QString() << true;
        QTest::newRow("officieel spaties") << false << u"   "_s << true;
    }

    void bewaren() {
        QFETCH(bool, nieuw);
        QFETCH(QString, tekst);
        QFETCH(bool, kan);
        Doelenwinkel w;
        DoelbewerkingModel m(w.a,
                             nieuw ? Doelbewerking::nieuw(2, std::nullopt) : Doelbewerking::doel(u"G2a"_s));
        m.zetTekst(tekst);
        QCOMPARE(m.kanBewaren(), kan);
    }

    // Saving an official goal unchanged keeps it without own text; emptying an own text restores the
    // official one.
    void officieelBewaren() {
        Doelenwinkel w;
        {
            // The inner scope ends the first model, so the next one must get its text from the
            // store and not from leftover fields.
            DoelbewerkingModel m(w.a, Doelbewerking::doel(u"G2a"_s));
            m.bewaar();
            QVERIFY(w.a.doelaanpassingen().isEmpty());
            m.zetTekst(u"Luid zingen."_s);
            m.bewaar();
            QCOMPARE(w.a.aanpassingVanDoel(u"G2a"_s).tekst, std::optional(u"Luid zingen."_s));
        }
        DoelbewerkingModel m(w.a, Doelbewerking::doel(u"G2a"_s));
        QCOMPARE(m.tekst(), u"Luid zingen."_s);
        // Clears the log of the earlier saves, so the comparison below sees the last press alone.
        w.wisSchrijven();
        m.zetTekst(QString());
        m.bewaar();
        // Emptying removes the adjustment instead of storing an empty text, and the combined list
        // falls back to the official wording.
        QCOMPARE(w.schrijven(), QStringList{u"verwijderDoelaanpassing G2a"_s});
        QCOMPARE(w.a.doelenstand().perId.value(u"G2a"_s).tekst, u"De leerlingen zingen."_s);
    }

    // A new goal starts on the first core competence; an own goal keeps its id when changed.
    void eigenBewaren() {
        Doelenwinkel w;
        DoelbewerkingModel nieuw(w.a, Doelbewerking::nieuw(4, u"vertolkend"_s));
        nieuw.zetCode(u"V4.9"_s);
        nieuw.zetTekst(u"Samen spelen"_s);
        nieuw.bewaar();
        QCOMPARE(w.a.doelaanpassingen().size(), 1);
        // A copy, so the id and first values remain usable while the store changes below.
        const Doelaanpassing a = w.a.doelaanpassingen().first();
        QCOMPARE(a.eigen->graad, 4);
        QCOMPARE(a.eigen->richting, std::optional(u"vertolkend"_s));
        // zetRubriek was not called, so 0 is the starting value of a new goal.
        QCOMPARE(a.eigen->rubriek, 0);
        QCOMPARE(a.eigen->code, u"V4.9"_s);

        DoelbewerkingModel oud(w.a, Doelbewerking::doel(a.id));
        QVERIFY(!oud.isOfficieel());
        oud.zetRubriek(2);
        oud.zetCode(u"V4.10"_s);
        oud.bewaar();
        // Still one adjustment: the second save found the goal by its id and changed it in place,
        // where a new id would have made two.
        QCOMPARE(w.a.doelaanpassingen().size(), 1);
        QCOMPARE(w.a.aanpassingVanDoel(a.id).eigen->code, u"V4.10"_s);
        QCOMPARE(w.a.aanpassingVanDoel(a.id).eigen->rubriek, 2);
    }
};

QTEST_GUILESS_MAIN(DoelbewerkingModelTest)
#include "DoelbewerkingModelTest.moc"
