#include "Geluid/Fragmentspeler.h"

#include "Geluid/Geluidsbestand.h"
#include "Geluid/Sinkuitvoer.h"
#include "Kern/Basis/Wekker.h"
#include "Kern/Materiaal/Geluid.h"

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace std::chrono_literals;

namespace {

constexpr auto tikduur = 30ms;
constexpr int frequentie = int(Geluid::bemonsteringsfrequentie);

} // namespace

Fragmentspeler::Fragmentspeler(const QByteArray& data, QObject* ouder)
    : Fragmentspeler(data, std::make_unique<Sinkuitvoer>(), Wekker::systeem(), ouder) {}

Fragmentspeler::Fragmentspeler(const QByteArray& data, std::unique_ptr<Geluidsuitvoer> uitvoer,
                               Wekker& wekker, QObject* ouder)
    : QObject(ouder), m_uitvoer(std::move(uitvoer)), m_wekker(&wekker) {
    const std::optional<Geluidsbestand::Klank> klank = Geluidsbestand::decodeer(data, frequentie);
    if (!klank || klank->kanalen.isEmpty() || klank->kanalen.first().isEmpty())
        return;
    // Stereo at most: what a sound device surely takes.
    m_kanalen = int(std::min<qsizetype>(klank->kanalen.size(), 2));
    m_frames = klank->kanalen.first().size();
    m_stalen.resize(m_frames * m_kanalen);
    for (int k = 0; k < m_kanalen; ++k)
        for (qint64 i = 0; i < m_frames; ++i)
            m_stalen[i * m_kanalen + k] = klank->kanalen[k][i];
}

Fragmentspeler::~Fragmentspeler() {
    if (m_klok)
        m_wekker->annuleer(*m_klok);
    m_uitvoer->sluit();
}

double Fragmentspeler::duur() const {
    return double(m_frames) / frequentie;
}

void Fragmentspeler::speel(double van, double tot) {
    if (m_frames == 0)
        return;
    pauzeer();
    einde = tot;
    m_begin = std::clamp<qint64>(std::llround(van * frequentie), 0, m_frames);
    m_leesplek = m_begin;
    m_geschreven = 0;
    zetPositie(van);
    // Without a device the stretch is over at the first tick.
    m_open = m_uitvoer->open(frequentie, m_kanalen);
    voed();
    zetSpeelt(true);
    m_klok = m_wekker->na(tikduur, [this] { tik(); });
}

void Fragmentspeler::pauzeer() {
    if (m_klok)
        m_wekker->annuleer(*m_klok);
    m_klok.reset();
    m_uitvoer->sluit();
    m_open = false;
    zetSpeelt(false);
}

void Fragmentspeler::tik() {
    m_klok.reset();
    voed();
    const qint64 gebufferd = m_open ? m_uitvoer->gebufferd() : 0;
    const qint64 gehoord = m_begin + std::max<qint64>(m_geschreven - gebufferd, 0);
    zetPositie(double(gehoord) / frequentie);
    const bool klinkt = m_open && (m_leesplek < m_frames || gebufferd > 0);
    if (!klinkt || m_positie >= einde) {
        pauzeer();
        return;
    }
    m_klok = m_wekker->na(tikduur, [this] { tik(); });
}

void Fragmentspeler::voed() {
    if (!m_open || m_leesplek >= m_frames)
        return;
    const qint64 n = std::min(m_uitvoer->ruimte(), m_frames - m_leesplek);
    if (n <= 0)
        return;
    const qint64 genomen = m_uitvoer->schrijf(
        std::span<const float>(m_stalen.constData() + m_leesplek * m_kanalen, size_t(n * m_kanalen)));
    m_leesplek += std::max<qint64>(genomen, 0);
    m_geschreven += std::max<qint64>(genomen, 0);
}

void Fragmentspeler::zetSpeelt(bool aan) {
    if (m_speelt == aan)
        return;
    m_speelt = aan;
    emit gewijzigd();
}

void Fragmentspeler::zetPositie(double seconden) {
    if (m_positie == seconden)
        return;
    m_positie = seconden;
    emit gewijzigd();
}
