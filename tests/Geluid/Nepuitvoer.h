#pragma once

#include "Geluid/Geluidsuitvoer.h"
#include "Kern/Basis/NepWekker.h"

#include <algorithm>

// A sound output that hears in step with a `NepWekker`: what was written is heard at the rate it was
// opened with, from the moment it was opened, and it holds `capaciteit` frames at most.
class Nepuitvoer final : public Geluidsuitvoer {
public:
    explicit Nepuitvoer(const NepWekker& wekker, qint64 capaciteit = 22050)
        : m_wekker(wekker), m_capaciteit(capaciteit) {}

    // False: there is no device.
    bool kanOpen = true;
    bool isOpen = false;
    int geopend = 0;
    int kanalen = 0;
    qint64 geschreven = 0;

    bool open(int frequentie, int k) override {
        isOpen = false;
        if (!kanOpen)
            return false;
        isOpen = true;
        ++geopend;
        m_frequentie = frequentie;
        kanalen = k;
        geschreven = 0;
        m_begin = m_wekker.nu();
        return true;
    }
    qint64 ruimte() const override { return isOpen ? m_capaciteit - gebufferd() : 0; }
    qint64 schrijf(std::span<const float> stalen) override {
        const qint64 n = std::min(qint64(stalen.size()) / std::max(kanalen, 1), ruimte());
        geschreven += n;
        return n;
    }
    qint64 gebufferd() const override { return isOpen ? geschreven - gehoord() : 0; }
    void sluit() override { isOpen = false; }

private:
    qint64 gehoord() const {
        return std::min(geschreven, qint64((m_wekker.nu() - m_begin).count()) * m_frequentie / 1000);
    }

    const NepWekker& m_wekker;
    qint64 m_capaciteit;
    int m_frequentie = 44100;
    std::chrono::milliseconds m_begin{0};
};
