/*
 * Wake-ups wait in a map under a rising id, each with its absolute due time. `verzet` moves the
 * time forward and runs what falls due inside that call.
 */
#pragma once

#include "Kern/Basis/Wekker.h"

#include <map>
#include <utility>

// A wekker whose time stands still until a test moves it on; due wake-ups then run in time order.
class NepWekker final : public Wekker {
public:
    Id na(std::chrono::milliseconds wacht, std::function<void()> doe) override {
        const Id id = ++m_laatste;
        m_wachtend.emplace(id, std::pair{m_nu + wacht, std::move(doe)});
        return id;
    }
    void annuleer(Id id) override { m_wachtend.erase(id); }

    std::chrono::milliseconds nu() const override { return m_nu; }
    qsizetype wachtend() const { return qsizetype(m_wachtend.size()); }

    void verzet(std::chrono::milliseconds duur) {
        const auto einde = m_nu + duur;
        for (;;) {
            auto eerste = m_wachtend.end();
            // Ids ascend and the comparison is strict, so of two wake-ups due at the same time the
            // one asked for first runs first.
            for (auto it = m_wachtend.begin(); it != m_wachtend.end(); ++it)
                if (it->second.first <= einde &&
                    (eerste == m_wachtend.end() || it->second.first < eerste->second.first))
                    eerste = it;
            if (eerste == m_wachtend.end())
                break;
            // The time stands at the due moment and the entry is gone before the call, so the step
            // may itself plan or cancel. In `verzet(10ms)` from 0, a step due at 4 that asks for 5
            // more also runs, at 9.
            m_nu = eerste->second.first;
            auto doe = std::move(eerste->second.second);
            m_wachtend.erase(eerste);
            doe();
        }
        m_nu = einde;
    }

private:
    Id m_laatste = 0;
    std::chrono::milliseconds m_nu{0};
    std::map<Id, std::pair<std::chrono::milliseconds, std::function<void()>>> m_wachtend;
};
