/*
 * Plays by keeping the output filled from a clock. `begin` opens the stream and the output at the
 * same rate, feeds a first stretch and sets the clock; each `tik` feeds more, publishes the
 * position and sets the clock again until the sound is over. Pausing keeps the feeder as it is,
 * while `beeindig` stops it too.
 */
#include "Geluid/Mediaspeler.h"

#include "Geluid/Geluidsstroom.h"
#include "Geluid/Geluidsuitvoer.h"
#include "Geluid/Sinkuitvoer.h"
#include "Kern/Basis/Wekker.h"
#include "Kern/Materiaal/Geluid.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr auto tikduur = 100ms;
constexpr int frequentie = int(Geluid::bemonsteringsfrequentie);
constexpr qint64 blok = 4096;

} // namespace

Mediaspeler::Mediaspeler(QObject* ouder)
    : Mediaspeler(std::make_unique<Sinkuitvoer>(), Wekker::systeem(), ouder) {}

Mediaspeler::Mediaspeler(std::unique_ptr<Geluidsuitvoer> uitvoer, Wekker& wekker, QObject* ouder)
    : Speler(ouder), m_uitvoer(std::move(uitvoer)), m_wekker(&wekker) {}

Mediaspeler::~Mediaspeler() {
    // The pending alarm holds `this`, so it must be cancelled before the object goes.
    beeindig();
}

bool Mediaspeler::begin(const QByteArray& data) {
    beeindig();
    std::unique_ptr<Geluidsstroom> stroom = Geluidsstroom::open(data, frequentie, 2);
    if (!stroom || !m_uitvoer->open(frequentie, stroom->kanalen()))
        return false;
    zetDuur(stroom->duur());
    m_voeder.begin(std::move(stroom));
    m_voeder.voed(*m_uitvoer, blok);
    // Nothing decodable at all: no sound, so nothing plays.
    if (m_voeder.geschreven() == 0 && m_voeder.uitgelezen()) {
        beeindig();
        return false;
    }
    m_klok = m_wekker->na(tikduur, [this] { tik(); });
    return true;
}

void Mediaspeler::pauzeer() {
    zetKlokStil();
    m_uitvoer->sluit();
}

void Mediaspeler::beeindig() {
    zetKlokStil();
    m_uitvoer->sluit();
    m_voeder.stop();
}

void Mediaspeler::tik() {
    // This alarm has gone off, so its number is dropped and cannot be cancelled later.
    m_klok.reset();
    if (!m_voeder.stroom())
        return;
    m_voeder.voed(*m_uitvoer, blok);
    const qint64 gebufferd = m_uitvoer->gebufferd();
    // With 44,100 frames written and 8,820 still waiting, 35,280 were heard: 0.8 seconds.
    zetPositie(double(std::max<qint64>(m_voeder.geschreven() - gebufferd, 0)) / frequentie);
    // Both are needed: after the last write, the output still has to play out what it holds.
    if (m_voeder.alGeschreven() && gebufferd <= 0) {
        afgelopen();
        return;
    }
    m_klok = m_wekker->na(tikduur, [this] { tik(); });
}

void Mediaspeler::zetKlokStil() {
    if (m_klok)
        m_wekker->annuleer(*m_klok);
    m_klok.reset();
}
