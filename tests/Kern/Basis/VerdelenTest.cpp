/*
 * Tests that Verdelen::inStukken covers a range of indexes completely when it calls a function on
 * pieces of it, possibly from several threads. The function receives a half-open range, from van
 * up to but not including tot. One case counts the visits to each element, the other occupies the
 * whole global thread pool first.
 */
#include "Kern/Basis/Verdelen.h"

#include <QMutex>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <vector>

class VerdelenTest : public QObject {
    Q_OBJECT

private slots:
    // Every element is handed out exactly once, whatever the count, and the call returns only
    // when all of them are done.
    void elkElementEenKeer_data() {
        QTest::addColumn<qsizetype>("aantal");
        QTest::addColumn<qsizetype>("minimum");

        QTest::newRow("niets") << qsizetype(0) << qsizetype(10);
        QTest::newRow("één") << qsizetype(1) << qsizetype(0);
        // Below the minimum the work must arrive as one single piece, here 0 to 99.
        QTest::newRow("onder het minimum") << qsizetype(99) << qsizetype(100);
        QTest::newRow("net het minimum") << qsizetype(100) << qsizetype(100);
        QTest::newRow("minder dan stukken") << qsizetype(3) << qsizetype(0);
        QTest::newRow("veel") << qsizetype(100'003) << qsizetype(512);
    }
    void elkElementEenKeer() {
        QFETCH(qsizetype, aantal);
        QFETCH(qsizetype, minimum);

        // Atomic counters, so that an element handed to two threads at once is counted as 2 and no
        // increment is lost.
        std::vector<std::atomic<int>> keer(static_cast<size_t>(aantal));
        QMutex slot;
        std::vector<std::pair<qsizetype, qsizetype>> reeksen;
        Verdelen::inStukken(aantal, minimum, [&](qsizetype van, qsizetype tot) {
            for (qsizetype i = van; i < tot; ++i)
                ++keer[size_t(i)];
            // Appending can move the vector's storage, so it needs the lock. The counting above
            // stays outside it, which lets pieces run side by side.
            const QMutexLocker vast(&slot);
            reeksen.emplace_back(van, tot);
        });
        for (qsizetype i = 0; i < aantal; ++i)
            QCOMPARE(keer[size_t(i)].load(), 1);
        // An empty piece is never handed out, so with 0 elements the function may not be called at
        // all.
        for (const auto& [van, tot] : reeksen)
            QVERIFY(van < tot);
        if (aantal > 0 && aantal < minimum)
            QCOMPARE(reeksen.size(), size_t(1));
    }

    // With every pool thread taken, the calling thread does all the work itself.
    void volleThreadpool() {
        QThreadPool* pool = QThreadPool::globalInstance();
        QSemaphore los;
        std::atomic<int> bezet{0};
        for (int i = 0; i < pool->maxThreadCount(); ++i)
            pool->start([&] {
                ++bezet;
                los.acquire();
            });
        // Starting a task only queues it; wait until each one really holds a thread, or a free
        // thread could still help.
        while (bezet.load() < pool->maxThreadCount())
            QThread::yieldCurrentThread();

        std::atomic<qsizetype> gedaan{0};
        // The pool threads are released only after this call, so an implementation that waited for
        // one of them would hang here.
        Verdelen::inStukken(10'000, 16, [&](qsizetype van, qsizetype tot) { gedaan += tot - van; });
        QCOMPARE(gedaan.load(), qsizetype(10'000));

        // One permit for each blocked task. The wait that follows is needed because the tasks
        // refer to local variables of this function.
        los.release(pool->maxThreadCount());
        pool->waitForDone();
    }
};

QTEST_GUILESS_MAIN(VerdelenTest)
#include "VerdelenTest.moc"
