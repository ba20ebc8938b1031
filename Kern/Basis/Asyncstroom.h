#pragma once

#include "Kern/Basis/Stroomsein.h"

#include <QList>

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// A stream of values that a watcher reads one by one, on the main thread; a waiting reader resumes
// through the event loop, never inside the call that delivers. The stream ends when its
// source closes it or when the reader stops it; stopping tells the source (once) so that it can
// let go of its listener.
template <typename T>
class Asyncstroom {
    struct Staat {
        QList<T> wachtrij;
        bool klaar = false;
        // A reader waits for one wake-up; waking it twice before it runs would resume it twice.
        bool wachtend = false;
        std::function<void()> bijStoppen;
        std::function<bool()> achterhaald;
        void wek() {
            if (!wachtend)
                return;
            wachtend = false;
            emit sein.veranderd();
        }
        Stroomsein sein;
    };

public:
    // The side that delivers values.
    class Bron {
    public:
        void geef(T waarde) const {
            if (m_staat->klaar)
                return;
            m_staat->wachtrij.append(std::move(waarde));
            m_staat->wek();
        }
        void sluit() const {
            if (m_staat->klaar)
                return;
            m_staat->klaar = true;
            m_staat->wek();
        }
        // The reader stopped: nothing more is taken.
        bool isGestopt() const { return m_staat->klaar; }
        // For a source of whole states: whether a newer state is on its way. While it is, what waits
        // in the queue is out of date (it lacks writes the reader's side made since) and is not
        // handed out; the reader waits for the newer one.
        void zetAchterhaald(std::function<bool()> achterhaald) const {
            m_staat->achterhaald = std::move(achterhaald);
        }

    private:
        friend class Asyncstroom;
        explicit Bron(std::shared_ptr<Staat> staat) : m_staat(std::move(staat)) {}
        std::shared_ptr<Staat> m_staat;
    };

    // A source that does not keep the stream alive: once every reader's copy is gone the stream
    // goes too (its `bijStoppen` with it), and what is given after that is dropped. A listener holds
    // this one, so that a stream nobody reads no longer keeps its listener.
    class ZwakkeBron {
    public:
        explicit ZwakkeBron(const Bron& bron) : m_staat(bron.m_staat) {}
        void geef(T waarde) const {
            if (const auto staat = m_staat.lock())
                Bron(staat).geef(std::move(waarde));
        }
        void sluit() const {
            if (const auto staat = m_staat.lock())
                Bron(staat).sluit();
        }

    private:
        std::weak_ptr<Staat> m_staat;
    };

    // A new open stream and its source; `bijStoppen` runs when the reader stops the stream.
    static std::pair<Asyncstroom, Bron> maak(std::function<void()> bijStoppen = {}) {
        auto staat = std::make_shared<Staat>();
        staat->bijStoppen = std::move(bijStoppen);
        return {Asyncstroom(staat), Bron(staat)};
    }

    // A stream that has ended already, without a value.
    static Asyncstroom leeg() {
        auto staat = std::make_shared<Staat>();
        staat->klaar = true;
        return Asyncstroom(staat);
    }

    // The next value, or nothing once the stream has ended. Values given before the end are
    // still delivered; after `stop` nothing is.
    QCoro::Task<std::optional<T>> volgende() const {
        const std::shared_ptr<Staat> staat = m_staat; // the frame keeps the stream alive
        while (true) {
            while (staat->wachtrij.isEmpty() && !staat->klaar) {
                staat->wachtend = true;
                co_await qCoro(&staat->sein, &Stroomsein::veranderd);
            }
            if (staat->wachtrij.isEmpty())
                co_return std::nullopt;
            if (staat->klaar || !staat->achterhaald || !staat->achterhaald())
                co_return staat->wachtrij.takeFirst();
            staat->wachtrij.clear();
        }
    }

    // Ends the stream for its reader: a waiting `volgende` answers nothing.
    void stop() const {
        const bool wasOpen = !m_staat->klaar;
        m_staat->klaar = true;
        m_staat->wachtrij.clear();
        if (auto bijStoppen = std::exchange(m_staat->bijStoppen, {}))
            bijStoppen();
        if (wasOpen)
            m_staat->wek();
    }

    bool isGeeindigd() const { return m_staat->klaar && m_staat->wachtrij.isEmpty(); }

private:
    explicit Asyncstroom(std::shared_ptr<Staat> staat) : m_staat(std::move(staat)) {}
    std::shared_ptr<Staat> m_staat;
};
