#include "Geluid/Mediaspeler.h"

#include "Geluid/Geluidsstroom.h"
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
    beeindig();
}

bool Mediaspeler::begin(const QByteArray& data) {
    beeindig();
    m_stroom = Geluidsstroom::open(data, frequentie, 2);
    if (!m_stroom || !m_uitvoer->open(frequentie, m_stroom->kanalen())) {
        m_stroom.reset();
        return false;
    }
    zetDuur(m_stroom->duur());
    voed();
    // Nothing decodable at all: no sound, so nothing plays.
    if (m_geschreven == 0 && m_uitgelezen) {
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
    m_stroom.reset();
    m_wachtend.clear();
    m_wachtendVanaf = 0;
    m_geschreven = 0;
    m_uitgelezen = false;
}

void Mediaspeler::tik() {
    m_klok.reset();
    if (!m_stroom)
        return;
    voed();
    const qint64 gebufferd = m_uitvoer->gebufferd();
    zetPositie(double(std::max<qint64>(m_geschreven - gebufferd, 0)) / frequentie);
    if (m_uitgelezen && m_wachtendVanaf >= m_wachtend.size() && gebufferd <= 0) {
        afgelopen();
        return;
    }
    m_klok = m_wekker->na(tikduur, [this] { tik(); });
}

void Mediaspeler::voed() {
    const int kanalen = m_stroom->kanalen();
    // Bounded: each round writes frames, reads the next block or ends the input.
    for (qint64 ruimte = m_uitvoer->ruimte(); ruimte > 0;) {
        if (m_wachtendVanaf >= m_wachtend.size()) {
            if (m_uitgelezen)
                return;
            m_wachtend.clear();
            m_wachtendVanaf = 0;
            if (m_stroom->lees(m_wachtend, blok) <= 0) {
                // A damaged stretch ends the sound where it begins.
                m_uitgelezen = true;
                return;
            }
        }
        const qint64 genomen = m_uitvoer->schrijf(std::span<const float>(
            m_wachtend.constData() + m_wachtendVanaf, size_t(m_wachtend.size() - m_wachtendVanaf)));
        if (genomen <= 0)
            return;
        m_wachtendVanaf += genomen * kanalen;
        m_geschreven += genomen;
        ruimte -= genomen;
    }
}

void Mediaspeler::zetKlokStil() {
    if (m_klok)
        m_wekker->annuleer(*m_klok);
    m_klok.reset();
}
