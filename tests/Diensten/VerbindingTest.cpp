#include "Diensten/Verbinding.h"
#include "Kern/Basis/NepWekker.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

class VerbindingTest : public QObject {
    Q_OBJECT

    static void verwerk() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

private slots:
    // Online until told otherwise; a usable path while online runs nothing.
    void begintOnline() {
        Verbinding v;
        int hersteld = 0;
        v.voegHerstelactieToe([&] { ++hersteld; });
        QCOMPARE(v.stand(), Verbinding::Stand::online);
        v.verwerkPad(true);
        QCOMPARE(v.stand(), Verbinding::Stand::online);
        QCOMPARE(hersteld, 0);
    }

    // Back after offline: catching up, the recovery actions in order, and online again at the first of
    // the two signals of that period; signals of an earlier period do nothing.
    void herstelNaOffline() {
        NepWekker wekker;
        QList<std::function<void()>> schrijfwachters;
        Verbinding v;
        v.zetBijwerken([&](std::function<void()> klaar) { schrijfwachters.append(std::move(klaar)); },
                       &wekker);
        QStringList acties;
        v.voegHerstelactieToe([&] { acties << u"wachtrij"_qs; });
        v.voegHerstelactieToe([&] { acties << u"tweede"_qs; });

        v.verwerkPad(false);
        QCOMPARE(v.stand(), Verbinding::Stand::offline);
        v.verwerkPad(true);
        QCOMPARE(v.stand(), Verbinding::Stand::bijwerken);
        QCOMPARE(acties, (QStringList{u"wachtrij"_qs, u"tweede"_qs}));
        v.verwerkPad(true); // twice in a row runs nothing twice
        QCOMPARE(acties.size(), 2);

        // Offline and back within the period: the first period's signals leave the second alone.
        v.verwerkPad(false);
        v.verwerkPad(true);
        QCOMPARE(v.beurt(), 2);
        schrijfwachters.first()();
        verwerk();
        QCOMPARE(v.stand(), Verbinding::Stand::bijwerken);
        wekker.verzet(100s);
        schrijfwachters.last()();
        verwerk();
        QCOMPARE(v.stand(), Verbinding::Stand::online);

        // Without confirmation the period ends after 120 seconds.
        v.verwerkPad(false);
        v.verwerkPad(true);
        wekker.verzet(119s);
        QCOMPARE(v.stand(), Verbinding::Stand::bijwerken);
        wekker.verzet(1s);
        QCOMPARE(v.stand(), Verbinding::Stand::online);
    }
};

QTEST_GUILESS_MAIN(VerbindingTest)
#include "VerbindingTest.moc"
