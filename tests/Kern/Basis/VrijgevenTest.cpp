#include "Kern/Basis/Vrijgeven.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

class VrijgevenTest : public QObject {
    Q_OBJECT

private slots:
    // What is handed over is freed, and not on the thread that handed it over.
    void vrijOpEenAndereDraad() {
        std::atomic<Qt::HANDLE> draad{nullptr};
        auto waarde = std::shared_ptr<int>(new int(1), [&draad](int* p) {
            delete p;
            draad = QThread::currentThreadId();
        });
        geefVrijOpAchtergrond(std::move(waarde));
        QTRY_VERIFY(draad.load() != nullptr);
        QVERIFY(draad.load() != QThread::currentThreadId());
    }
};

QTEST_GUILESS_MAIN(VrijgevenTest)
#include "VrijgevenTest.moc"
