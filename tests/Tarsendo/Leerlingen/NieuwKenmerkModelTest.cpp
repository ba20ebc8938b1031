// The sheet "Kenmerk toevoegen" without a display: when "Bewaar" is allowed, and what it hands over.
#include "../../Kern/Opstelling.h"

#include "Tarsendo/Leerlingen/NieuwKenmerkModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Members are initialised in declaration order, so the clock and the list exist before the model
// that uses them. The callback holds this, so a copied or moved Blad would still append to the old
// list.
struct Blad {
    VasteKlok klok{dagInBrussel(2025, 10, 15)};
    QList<Kenmerk> bewaard;
    NieuwKenmerkModel model{[this](const Kenmerk& k) { bewaard.append(k); }, klok};
};

} // namespace

class NieuwKenmerkModelTest : public QObject {
    Q_OBJECT

private slots:
    // Both dates start on the clock's day, 15 October 2025. The end already has a value while
    // heeftEinde() is false, so only that flag says whether it counts.
    void begintLeegOpNu() {
        Blad b;
        QCOMPARE(b.model.naam(), QString());
        QCOMPARE(b.model.vanaf(), dagInBrussel(2025, 10, 15));
        QCOMPARE(b.model.tot(), dagInBrussel(2025, 10, 15));
        QVERIFY(!b.model.heeftEinde());
        QVERIFY(!b.model.kanBewaren());
    }

    // Spaces and tabs go from both ends only: the double space inside "Blokjes op  de tanden" must
    // survive.
    void naam_data() {
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<bool>("kanBewaren");
        QTest::addColumn<QString>("bewaard");
        QTest::newRow("leeg") << QString() << false << QString();
        QTest::newRow("spaties en tabs") << u" \t  "_s << false << QString();
        QTest::newRow("met spaties rond") << u"  Dyslexie\t"_s << true << u"Dyslexie"_s;
        QTest::newRow("binnenin blijft")
            << u" Blokjes op  de tanden "_s << true << u"Blokjes op  de tanden"_s;
    }
    void naam() {
        QFETCH(QString, getypt);
        QFETCH(bool, kanBewaren);
        QFETCH(QString, bewaard);
        Blad b;
        QSignalSpy sluiten(&b.model, &NieuwKenmerkModel::sluiten);
        b.model.zetNaam(getypt);
        QCOMPARE(b.model.kanBewaren(), kanBewaren);
        // Called even when kanBewaren() is false, because bewaar() itself has to refuse: no trait
        // handed over and no sluiten signal, so the sheet stays open.
        b.model.bewaar();
        QCOMPARE(b.bewaard.size(), kanBewaren ? 1 : 0);
        QCOMPARE(sluiten.count(), kanBewaren ? 1 : 0);
        if (kanBewaren)
            QCOMPARE(b.bewaard.first().naam, bewaard);
    }

    // An end equal to the start is fine; one before it blocks "Bewaar" and marks "Tot", also when the
    // start moves past it; unticking drops it.
    void einddatum_data() {
        QTest::addColumn<QDateTime>("vanaf");
        QTest::addColumn<QDateTime>("tot");
        QTest::addColumn<bool>("fout");
        QTest::newRow("gelijk") << dagInBrussel(2025, 10, 15) << dagInBrussel(2025, 10, 15) << false;
        QTest::newRow("later") << dagInBrussel(2025, 10, 15) << dagInBrussel(2026, 6, 30) << false;
        QTest::newRow("eerder") << dagInBrussel(2025, 10, 15) << dagInBrussel(2025, 10, 14) << true;
        QTest::newRow("start erna") << dagInBrussel(2025, 10, 16) << dagInBrussel(2025, 10, 15) << true;
    }
    void einddatum() {
        QFETCH(QDateTime, vanaf);
        QFETCH(QDateTime, tot);
        QFETCH(bool, fout);
        Blad b;
        b.model.zetNaam(u"Bril"_s);
        b.model.zetVanaf(vanaf);
        b.model.zetTot(tot);
        // The end is set before the box is ticked, so in the row "eerder" the 14th already lies
        // before the 15th here and still gives no error. Ticking alone turns it into one.
        QVERIFY(!b.model.totFout()); // not ticked: the end plays no part
        b.model.zetHeeftEinde(true);
        QCOMPARE(b.model.totFout(), fout);
        QCOMPARE(b.model.kanBewaren(), !fout);
        b.model.bewaar();
        QCOMPARE(b.bewaard.size(), fout ? 0 : 1);
        if (!fout)
            QCOMPARE(b.bewaard.first().tot, std::optional(tot));
    }

    // The end of 30 June 2026 is valid, so a trait saved without it shows that unticking removed
    // it, not that it was rejected.
    void uitvinkenBewaartGeenEinde() {
        Blad b;
        b.model.zetNaam(u"Bril"_s);
        b.model.zetHeeftEinde(true);
        b.model.zetTot(dagInBrussel(2026, 6, 30));
        b.model.zetHeeftEinde(false);
        b.model.bewaar();
        QCOMPARE(b.bewaard.size(), 1);
        QCOMPARE(b.bewaard.first().tot, std::nullopt);
    }

    void hetNieuweKenmerk() {
        Blad b;
        b.model.zetNaam(u"Dyslexie"_s);
        b.model.zetVanaf(dagInBrussel(2025, 9, 1));
        b.model.bewaar();
        // value(0) gives an empty Kenmerk when nothing was saved, so the checks below fail
        // normally instead of reading past the list.
        const Kenmerk k = b.bewaard.value(0);
        QCOMPARE(k.type, u"eigen"_s);
        QCOMPARE(k.soort, std::nullopt);
        QCOMPARE(k.waarde, std::nullopt);
        QVERIFY(!k.gevoelig);
        QCOMPARE(k.vanaf, dagInBrussel(2025, 9, 1));
        // QUuid::fromString gives a null id for text that is no UUID, so this checks the form as
        // well as the presence.
        QVERIFY(!QUuid::fromString(k.id).isNull());
        // Saving again on the same model hands over a second trait, and that one needs an id of
        // its own.
        b.model.bewaar();
        QVERIFY(b.bewaard.at(1).id != k.id);
    }
};

// Runs with a QCoreApplication only, so the model under test must work without widgets.
QTEST_GUILESS_MAIN(NieuwKenmerkModelTest)
#include "NieuwKenmerkModelTest.moc"
