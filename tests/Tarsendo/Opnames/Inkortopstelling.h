// What the trim sheet's tests share: a recording they encode themselves, a file store whose fetches
// and uploads wait until the test lets them through, and a repository that serves share links.
#pragma once

#include "../../Kern/Nepbestandsopslag.h"
#include "../../Kern/Opstelling.h"

#include "Geluid/Aacschrijver.h"
#include "Kern/Lessen/Les.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QUuid>

#include <cmath>
#include <coroutine>
#include <numbers>
#include <span>

// `seconden` of a tone that swells and fades every two seconds, through the recorder's encoder.
inline QByteArray inkortfrase(double seconden) {
    Aacschrijver::zwijg();
    const QString pad =
        QDir(QDir::tempPath())
            .filePath(QStringLiteral("inkortfrase-") + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                      QStringLiteral(".m4a"));
    auto schrijver = Aacschrijver::open(pad);
    if (!schrijver)
        return {};
    QList<float> stalen(qsizetype(seconden * 44100));
    for (qsizetype i = 0; i < stalen.size(); ++i) {
        const double t = double(i) / 44100;
        const double omhullende =
            0.15 + 0.7 * std::pow(std::sin(std::numbers::pi * std::fmod(t, 2.0) / 2), 2);
        stalen[i] = float(omhullende * std::sin(2 * std::numbers::pi * 330 * t));
    }
    schrijver->schrijf(std::span<const float>(stalen.constData(), size_t(stalen.size())));
    schrijver->sluit();
    schrijver.reset();
    QFile bestand(pad);
    QByteArray data;
    if (bestand.open(QIODevice::ReadOnly))
        data = bestand.readAll();
    QFile::remove(pad);
    return data;
}

// Holds the coroutines that wait on it until the test lets them through.
struct Inkortpoort {
    QList<std::coroutine_handle<>> wachtend;
    struct Wacht {
        Inkortpoort* poort;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { poort->wachtend.append(h); }
        void await_resume() const noexcept {}
    };
    Wacht operator co_await() { return Wacht{this}; }
    void laatDoor() {
        while (!wachtend.isEmpty())
            QTimer::singleShot(0, [h = wachtend.takeFirst()] { h.resume(); });
        QCoreApplication::processEvents();
    }
};

// Fetches and uploads wait at `poort` while `traag`; uploads fail while `weigert`.
class Inkortopslag : public Nepbestandsopslag {
public:
    using Nepbestandsopslag::laadOp;
    using Nepbestandsopslag::Nepbestandsopslag;
    bool traag = false;
    bool weigert = false;
    Inkortpoort poort;

    QCoro::Task<QByteArray> haalOp(QString p) override {
        if (traag)
            co_await poort;
        QCoro::Task<QByteArray> halen = Nepbestandsopslag::haalOp(std::move(p));
        co_return co_await std::move(halen);
    }
    QCoro::Task<> laadOp(QByteArray data, QString p, QString soort, Voortgang voortgang) override {
        if (traag)
            co_await poort;
        if (weigert)
            throw Nepfout("opladen mislukt");
        QCoro::Task<> opladen =
            Nepbestandsopslag::laadOp(std::move(data), std::move(p), std::move(soort), std::move(voortgang));
        co_await std::move(opladen);
    }
};

// Serves the share links it holds and keeps those saved.
class Inkortlinks : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    QList<Deellink> links;
    QList<Deellink> bewaard;

    QCoro::Task<QList<Deellink>> haalDeellinks(QString) override {
        QList<Deellink> uit = links;
        co_return uit;
    }
    QCoro::Task<> bewaarDeellink(Deellink link) override {
        bewaard.append(link);
        co_return;
    }
};
