// What the started programs of `startmeting` tell it on standard output: "@venster" as soon as a
// window of theirs is on screen (its first expose, before it paints), then "@geladen <records> <CPU ms>"
// at the first idle moment of the event loop once `geladen` holds, after which the program quits.
#pragma once

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>

class Startsignaal : public QObject {
public:
    // `geladen` gives the number of records once the program counts as loaded, nothing before.
    explicit Startsignaal(std::function<std::optional<qsizetype>()> geladen) : m_geladen(std::move(geladen)) {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &Startsignaal::rust);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* ontvanger, QEvent* gebeurtenis) override {
        if (!m_venster && gebeurtenis->type() == QEvent::Expose) {
            auto* venster = qobject_cast<QWindow*>(ontvanger);
            if (venster && venster->isExposed()) {
                m_venster = true;
                std::printf("@venster\n");
                std::fflush(stdout);
                qApp->removeEventFilter(this);
            }
        }
        return false;
    }

private:
    void rust() {
        if (!m_venster)
            return;
        if (const std::optional<qsizetype> records = m_geladen()) {
            std::printf("@geladen %lld %.1f\n", qlonglong(*records),
                        1000.0 * double(std::clock()) / CLOCKS_PER_SEC);
            std::fflush(stdout);
            disconnect(QAbstractEventDispatcher::instance(), nullptr, this, nullptr);
            QCoreApplication::quit();
        }
    }

    std::function<std::optional<qsizetype>()> m_geladen;
    bool m_venster = false;
};
