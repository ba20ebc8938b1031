// The teacher's verbs on curriculum goals: own wording, hiding, restoring and own goals, each with the
// documents it writes and deletes; and own goals taken in from a spreadsheet.
#include "Opstelling.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The grade is fixed at 2; a test that needs another grade sets it on the result. The remaining
// fields keep their defaults.
Onderwijsdoel doel(const QString& id, const QString& code, const QString& tekst) {
    Onderwijsdoel d;
    d.id = id;
    d.graad = 2;
    d.code = code;
    d.tekst = tekst;
    return d;
}

// Two official goals, O1 and O2, in a store of their own.
struct Winkel {
    // Members are built in this order, and the store takes its repository data, clock and
    // preferences from the first and a pointer to the second. It therefore has to stay last, which
    // also makes it the first to be destroyed.
    Opstelling o;
    Doelenbron bron{{doel(u"O1"_s, u"D2.1"_s, u"De leerlingen zingen."_s),
                     doel(u"O2"_s, u"D2.2"_s, u"De leerlingen luisteren."_s)}};
    Administratie a{std::make_shared<Nepbewaarplaats>(o.g),
                    std::nullopt,
                    std::make_shared<GeenBestandsopslag>(),
                    &bron,
                    o.klok,
                    o.voorkeuren};

    QStringList schrijven() const { return o.schrijfacties(); }
};

// With only an id and no wording the result carries nothing to keep; saving such a record counts
// as removing the adjustment.
Doelaanpassing aanpassing(const QString& id, std::optional<QString> tekst, bool verborgen = false,
                          std::optional<QString> officieel = std::nullopt) {
    Doelaanpassing a;
    a.id = id;
    a.tekst = std::move(tekst);
    a.verborgen = verborgen;
    a.officieel = std::move(officieel);
    return a;
}

} // namespace

// Each test builds its own Winkel, so the adjustments and the write log start empty and the exact
// counts below hold in any order of running.
class AdministratieDoelenTest : public QObject {
    Q_OBJECT

private slots:
    void eigenTekst_data() {
        QTest::addColumn<bool>("verborgen");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("na");   // the wording after, null: none
        QTest::addColumn<bool>("bewaard"); // still an adjustment
        QTest::newRow("nieuwe formulering")
            << false << u"  Ze zingen samen.\n"_s << u"Ze zingen samen."_s << true;
        QTest::newRow("de officiële tekst") << false << u"De leerlingen zingen."_s << QString() << false;
        QTest::newRow("alleen spaties") << false << u"   "_s << QString() << false;
        // The hidden flag alone is reason enough to keep the record, so the wording goes but the
        // adjustment is saved rather than deleted.
        QTest::newRow("verborgen blijft") << true << u"De leerlingen zingen."_s << QString() << true;
    }

    // Over an earlier wording of O1.
    void eigenTekst() {
        QFETCH(bool, verborgen);
        QFETCH(QString, tekst);
        QFETCH(QString, na);
        QFETCH(bool, bewaard);
        Winkel w;
        // Loading adjustments this way writes nothing: the log checked below holds just the one
        // entry from the new wording.
        w.a.zetDoelaanpassingen({aanpassing(u"O1"_s, u"Oud"_s, verborgen, u"De leerlingen zingen."_s)});
        w.a.zetEigenTekst(u"O1"_s, tekst);
        QCOMPARE(w.a.doelaanpassingen().size(), bewaard ? 1 : 0);
        QCOMPARE(w.schrijven(),
                 QStringList{(bewaard ? u"bewaarDoelaanpassing O1"_s : u"verwijderDoelaanpassing O1"_s)});
        if (!bewaard)
            return;
        const Doelaanpassing a = w.a.aanpassingVanDoel(u"O1"_s);
        QCOMPARE(a.tekst, na.isNull() ? std::nullopt : std::optional(na));
        // The wording and the official text it was written over come and go together; dropping the
        // first clears the second.
        QCOMPARE(a.officieel, na.isNull() ? std::nullopt : std::optional(u"De leerlingen zingen."_s));
        QCOMPARE(a.verborgen, verborgen);
        // A hidden goal is still found in perId, and without an own wording it shows the official
        // text.
        QCOMPARE(w.a.doelenstand().perId.value(u"O1"_s).tekst, na.isNull() ? u"De leerlingen zingen."_s : na);
    }

    void eigenDoelen() {
        Winkel w;
        const std::optional<Onderwijsdoel> nieuw =
            w.a.voegEigenDoelToe(3, u"Vertolking"_s, 1, u"  E3.1 "_s, u" Improviseren "_s);
        QVERIFY(nieuw);
        // The id is "eigen-" followed by a UUID in upper case and without braces; a lower-case
        // digit would fail here.
        QVERIFY(QRegularExpression(u"^eigen-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s)
                    .match(nieuw->id)
                    .hasMatch());
        QCOMPARE(nieuw->richting, std::optional(u"vertolkend"_s));
        QCOMPARE(nieuw->soort, Onderwijsdoel::Soort::eigen);
        QCOMPARE(nieuw->code, u"E3.1"_s);
        QCOMPARE(nieuw->tekst, u"Improviseren"_s);
        // A direction that is not recognised does not stop the goal from being made; it just gets
        // none. A blank text does stop it, so two goals exist after these three calls.
        QCOMPARE(w.a.voegEigenDoelToe(3, u"Dans"_s, 1, QString(), u"Bewegen"_s)->richting, std::nullopt);
        QCOMPARE(w.a.voegEigenDoelToe(3, std::nullopt, 1, QString(), u"  "_s), std::nullopt);
        QCOMPARE(w.a.doelaanpassingen().size(), 2);

        const QString id = nieuw->id;
        // On an own goal a blank wording must not remove the record, as it can for an official
        // goal: the next call still has to find it. The new wording then lands in the goal's own
        // text.
        w.a.zetEigenTekst(id, u"  "_s);
        w.a.zetEigenTekst(id, u"Vrij spelen"_s);
        w.a.zetDoelVerborgen(id, true);
        QCOMPARE(w.a.aanpassingVanDoel(id).eigen->tekst, u"Vrij spelen"_s);
        QVERIFY(w.a.aanpassingVanDoel(id).verborgen);
        // A blank text refuses the whole edit, so the valid code E3.2 beside it is not taken over
        // either.
        w.a.pasEigenDoelAan(id, u" E3.2 "_s, u"  "_s, 4);
        QCOMPARE(w.a.aanpassingVanDoel(id).eigen->code, u"E3.1"_s);
        // The last argument is the rubriek, which goes from 1 to 4; the grade stays the 3 it was
        // made with.
        w.a.pasEigenDoelAan(id, u" E3.2 "_s, u"Spelen"_s, 4);
        const Onderwijsdoel na = *w.a.aanpassingVanDoel(id).eigen;
        QCOMPARE((QList<QVariant>{na.code, na.tekst, na.rubriek, na.graad}),
                 (QList<QVariant>{u"E3.2"_s, u"Spelen"_s, 4, 3}));
        // Restoring and keeping are for official goals only; deleting for own goals only.
        w.a.herstelDoel(id);
        w.a.houdEigenTekst(id);
        w.a.verwijderEigenDoel(u"O1"_s);
        QVERIFY(w.a.aanpassingVanDoel(id).eigen);
        w.a.verwijderEigenDoel(id);
        QVERIFY(!w.a.aanpassingVanDoel(id).eigen);
        QCOMPARE(w.schrijven().last(), u"verwijderDoelaanpassing "_s + id);
    }

    void verbergenEnHouden() {
        Winkel w;
        w.a.zetDoelVerborgen(u"O2"_s, true);
        QVERIFY(w.a.doelenstand().isVerborgen(u"O2"_s));
        // Showing the goal again leaves an adjustment without content, so its document is deleted
        // instead of saved as an empty one.
        w.a.zetDoelVerborgen(u"O2"_s, false);
        QVERIFY(w.a.doelaanpassingen().isEmpty());
        QCOMPARE(w.schrijven(), (QStringList{u"bewaarDoelaanpassing O2"_s, u"verwijderDoelaanpassing O2"_s}));
        // A wording written over an older official text is kept over today's.
        w.a.houdEigenTekst(u"O1"_s);
        QCOMPARE(w.schrijven().size(), 2);
        w.a.zetDoelaanpassingen({aanpassing(u"O1"_s, u"Zingen"_s, false, u"Vroeger"_s)});
        w.a.houdEigenTekst(u"O1"_s);
        QCOMPARE(w.a.aanpassingVanDoel(u"O1"_s).officieel, std::optional(u"De leerlingen zingen."_s));
        QCOMPARE(w.a.aanpassingVanDoel(u"O1"_s).tekst, std::optional(u"Zingen"_s));
    }

    void allesHerstellen_data() {
        QTest::addColumn<bool>("ookEigen");
        QTest::addColumn<int>("over");
        QTest::addColumn<int>("verwijderd");
        QTest::newRow("eigen doelen blijven") << false << 1 << 2;
        QTest::newRow("alles weg") << true << 0 << 3;
    }

    void allesHerstellen() {
        QFETCH(bool, ookEigen);
        QFETCH(int, over);
        QFETCH(int, verwijderd);
        Winkel w;
        Doelaanpassing eigen = aanpassing(u"eigen-1"_s, std::nullopt);
        eigen.eigen = doel(u"eigen-1"_s, u"E1"_s, u"Eigen"_s);
        // Restoring without own goals deletes O1 and O2 and leaves eigen-1: two deletes, one left.
        // With own goals all three go.
        w.a.zetDoelaanpassingen(
            {aanpassing(u"O1"_s, u"Zingen"_s), eigen, aanpassing(u"O2"_s, std::nullopt, true)});
        w.a.herstelAlleDoelen(ookEigen);
        QCOMPARE(w.a.doelaanpassingen().size(), over);
        QCOMPARE(w.schrijven().size(), verwijderd);
        // Together with the count above this shows that every write was a delete and nothing was
        // saved again.
        QVERIFY(w.schrijven().filter(u"verwijderDoelaanpassing"_s).size() == verwijderd);
    }

    // The same record again: no assignment, no write, no signal; the source is told all the same.
    void gelijkeAanpassing() {
        Winkel w;
        const Doelaanpassing a = aanpassing(u"O1"_s, u"Zingen"_s, false, u"De leerlingen zingen."_s);
        w.a.bewaarDoelaanpassing(a);
        // The spy starts after the first save, so it counts signals of the repeated one only.
        QSignalSpy gewijzigd(&w.a, &Administratie::doelaanpassingenGewijzigd);
        w.a.bewaarDoelaanpassing(a);
        QCOMPARE(gewijzigd.size(), 0);
        QCOMPARE(w.schrijven().size(), 1);
        QSignalSpy bron(&w.bron, &Doelenbron::standGewijzigd);
        w.a.zetDoelaanpassingen(w.a.doelaanpassingen());
        QCOMPARE(gewijzigd.size(), 0);
        QCOMPARE(bron.size(), 1);
        // Removing what is not there deletes nothing.
        w.a.bewaarDoelaanpassing(aanpassing(u"O2"_s, std::nullopt));
        QCOMPARE(w.schrijven().size(), 1);
    }

    // An id that cannot name a document is never written.
    void ongeldigeId_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("leeg") << QString();
        QTest::newRow("schuine streep") << u"leerplandoelen/../x"_s;
    }

    void ongeldigeId() {
        QFETCH(QString, id);
        Winkel w;
        // This has to come before the call that warns; QTest also fails the test when the
        // announced message never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Leerplandoel niet bewaard"_s));
        w.a.zetDoelVerborgen(id, true);
        QVERIFY(w.a.doelaanpassingen().isEmpty());
        QVERIFY(w.schrijven().isEmpty());
    }

    void spreadsheet() {
        Winkel w;
        Onderwijsdoel eerste = doel(QString(), u"T2.1"_s, u"Eerste"_s);
        // Codes match without regard to case, but only within a grade: this row updates the T2.1
        // of grade 2, while the T2.1 of grade 3 becomes a goal of its own.
        Onderwijsdoel tweede = doel(QString(), u"t2.1"_s, u"  Tweede "_s);
        Onderwijsdoel anderGraad = doel(QString(), u"T2.1"_s, u"Derde graad"_s);
        anderGraad.graad = 3;
        Onderwijsdoel zonderTekst = doel(QString(), u"T9"_s, u"  "_s);
        // Two added, one updated; the row with a blank text is in neither count.
        QCOMPARE(w.a.voegEigenDoelenToe({eerste, tweede, anderGraad, zonderTekst}),
                 (Administratie::Doeleninlezing{2, 1}));
        QCOMPARE(w.a.doelaanpassingen().size(), 2);
        // The later row wins, with its text trimmed and its own spelling of the code, and keeps
        // the place of the first.
        QCOMPARE(w.a.doelaanpassingen().first().eigen->tekst, u"Tweede"_s);
        QCOMPARE(w.a.doelaanpassingen().first().eigen->code, u"t2.1"_s);
        // Read again: matched, counted, but nothing written.
        const qsizetype geschreven = w.schrijven().size();
        QCOMPARE(w.a.voegEigenDoelenToe({tweede}), (Administratie::Doeleninlezing{0, 1}));
        QCOMPARE(w.schrijven().size(), geschreven);
    }

    // Rows without a code name no goal: each is a goal of its own.
    void spreadsheetZonderCodes() {
        Winkel w;
        // An existing goal without a code must not be matched by the rows below, whose codes are
        // empty or blank; otherwise "Een" would overwrite "Bestaand" and "Twee" would overwrite
        // "Een".
        w.a.voegEigenDoelToe(2, std::nullopt, 0, QString(), u"Bestaand"_s);
        QCOMPARE(w.a.voegEigenDoelenToe(
                     {doel(QString(), QString(), u"Een"_s), doel(QString(), u" "_s, u"Twee"_s)}),
                 (Administratie::Doeleninlezing{2, 0}));
        QStringList teksten;
        for (const Doelaanpassing& a : w.a.doelaanpassingen())
            teksten.append(a.eigen->tekst);
        QCOMPARE(teksten, (QStringList{u"Bestaand"_s, u"Een"_s, u"Twee"_s}));
    }
};

// Runs the tests on a QCoreApplication, without a GUI. The moc output is included after it because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(AdministratieDoelenTest)
#include "AdministratieDoelenTest.moc"
