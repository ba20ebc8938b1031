// Files in memory for the attachment lists' tests; a transfer waits while `traag` until the test lets
// it through, and an upload of data beginning with "faal" fails (and is logged like any upload).
#pragma once

#include "../../Kern/Nepbestandsopslag.h"

#include <QCoreApplication>
#include <QList>
#include <QTest>
#include <QTimer>

#include <coroutine>

class Sluisopslag : public Nepbestandsopslag {
public:
    using Nepbestandsopslag::Nepbestandsopslag;
    bool traag = false;
    QList<std::coroutine_handle<>> wachtend;

    struct Wacht {
        Sluisopslag* opslag;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { opslag->wachtend.append(h); }
        void await_resume() const noexcept {}
    };
    void laatDoor() {
        QVERIFY(!wachtend.isEmpty());
        QTimer::singleShot(0, [h = wachtend.takeFirst()] { h.resume(); });
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    QCoro::Task<> laadOp(QByteArray data, QString p, QString mime, Voortgang v) override {
        if (traag)
            co_await Wacht{this};
        if (data.startsWith("faal")) {
            g->log.append(QStringLiteral("laadOp ") + p);
            throw Nepfout("opladen mislukt");
        }
        QCoro::Task<> opladen =
            Nepbestandsopslag::laadOp(std::move(data), std::move(p), std::move(mime), std::move(v));
        co_await std::move(opladen);
    }
    QCoro::Task<QByteArray> haalOp(QString p) override {
        if (traag)
            co_await Wacht{this};
        QCoro::Task<QByteArray> halen = Nepbestandsopslag::haalOp(std::move(p));
        co_return co_await std::move(halen);
    }
};
