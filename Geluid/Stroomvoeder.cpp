/*
 * Moves sound from a decoding stream to an output in small portions. `voed` is meant to be called
 * again and again: each call fills the room there is and leaves the rest in `m_wachtend` for the
 * next.
 */
#include "Geluid/Stroomvoeder.h"

#include "Geluid/Geluidsstroom.h"
#include "Geluid/Geluidsuitvoer.h"

#include <algorithm>
#include <span>

Stroomvoeder::Stroomvoeder() = default;
Stroomvoeder::~Stroomvoeder() = default;

void Stroomvoeder::begin(std::unique_ptr<Geluidsstroom> stroom, bool uitgelezen) {
    m_stroom = std::move(stroom);
    m_wachtend.clear();
    m_wachtendVanaf = 0;
    m_geschreven = 0;
    // No stream counts as read to its end, so `alGeschreven` holds at once.
    m_uitgelezen = uitgelezen || !m_stroom;
}

void Stroomvoeder::stop() {
    m_stroom.reset();
    m_wachtend.clear();
    m_wachtendVanaf = 0;
}

void Stroomvoeder::voed(Geluidsuitvoer& uitvoer, qint64 blok) {
    if (!m_stroom)
        return;
    const int kanalen = m_stroom->kanalen();
    // Bounded: each round writes frames, decodes the next block or ends the input.
    for (qint64 ruimte = uitvoer.ruimte(); ruimte > 0;) {
        if (m_wachtendVanaf >= m_wachtend.size()) {
            if (m_uitgelezen)
                return;
            m_wachtend.clear();
            m_wachtendVanaf = 0;
            // Never asks for more than fits: with `blok` 4096 and room for 1000 frames it asks for
            // 1000.
            if (m_stroom->lees(m_wachtend, std::min(blok, ruimte)) <= 0) {
                m_uitgelezen = true;
                return;
            }
        }
        const qint64 genomen = uitvoer.schrijf(std::span<const float>(
            m_wachtend.constData() + m_wachtendVanaf, size_t(m_wachtend.size() - m_wachtendVanaf)));
        if (genomen <= 0)
            return;
        // `genomen` counts frames, the list holds samples: 100 stereo frames move it by 200.
        m_wachtendVanaf += genomen * kanalen;
        m_geschreven += genomen;
        ruimte -= genomen;
    }
}
