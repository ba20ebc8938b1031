/*
 * Plays a stretch by pulling decoded blocks into an output on a repeating one-shot timer. Each
 * start opens a fresh stream, skips to the first frame and hands it to `m_voeder`; every tick then
 * feeds the output, works out what has been heard and either arms the next tick or stops. The
 * constructor only measures the sound, and a duration of 0 makes later starts do nothing.
 */
#include "Geluid/Fragmentspeler.h"

#include "Geluid/Geluidsstroom.h"
#include "Geluid/Geluidsuitvoer.h"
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
constexpr qint64 blok = 4096;
// Stereo at most: what a sound device surely takes.
constexpr int meesteKanalen = 2;

// The frames of the sound at its own rate, in seconds; a pass that keeps one block at a time.
double geteld(const QByteArray& data) {
    const std::unique_ptr<Geluidsstroom> stroom = Geluidsstroom::open(data, 0, 1);
    if (!stroom)
        return 0;
    qint64 frames = 0;
    for (qint64 n; (n = stroom->sla(16384)) > 0;)
        frames += n;
    return double(frames) / stroom->frequentie();
}

} // namespace

Fragmentspeler::Fragmentspeler(const QByteArray& data, QObject* ouder)
    : Fragmentspeler(data, std::make_unique<Sinkuitvoer>(), Wekker::systeem(), ouder) {}

Fragmentspeler::Fragmentspeler(const QByteArray& data, std::unique_ptr<Geluidsuitvoer> uitvoer,
                               Wekker& wekker, QObject* ouder)
    : QObject(ouder), m_data(data), m_uitvoer(std::move(uitvoer)), m_wekker(&wekker) {
    std::unique_ptr<Geluidsstroom> stroom = Geluidsstroom::open(m_data, frequentie, meesteKanalen);
    if (!stroom)
        return;
    // Sound that decodes to nothing at all is no sound.
    QList<float> eerste;
    if (stroom->lees(eerste, 1) <= 0)
        return;
    const double opgegeven = stroom->duur();
    // A declared duration that is NaN, infinite or not positive is replaced by counting: 24000
    // frames at 8000 Hz give 3 seconds.
    m_duur = std::isfinite(opgegeven) && opgegeven > 0 ? opgegeven : geteld(m_data);
}

Fragmentspeler::~Fragmentspeler() {
    // The timer's callback holds `this`, so it must be cancelled before the object goes. No signal
    // is emitted here, unlike in `pauzeer`.
    if (m_klok)
        m_wekker->annuleer(*m_klok);
    m_uitvoer->sluit();
}

void Fragmentspeler::speel(double van, double tot) {
    if (m_duur <= 0)
        return;
    // Clears the previous stretch, its timer included, so that two ticks never run side by side.
    pauzeer();
    einde = tot;
    m_begin = std::llround(std::clamp(van, 0.0, m_duur) * frequentie);
    std::unique_ptr<Geluidsstroom> stroom = Geluidsstroom::open(m_data, frequentie, meesteKanalen);
    // Fewer frames skipped than asked means the sound ends before the start point.
    const bool voorbij = !stroom || stroom->sla(m_begin) < m_begin;
    m_voeder.begin(std::move(stroom), voorbij);
    zetPositie(van);
    // Without a device the stretch is over at the first tick.
    m_open = m_voeder.stroom() && m_uitvoer->open(frequentie, m_voeder.stroom()->kanalen());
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
    m_voeder.stop();
    zetSpeelt(false);
}

void Fragmentspeler::tik() {
    m_klok.reset();
    voed();
    const qint64 gebufferd = m_open ? m_uitvoer->gebufferd() : 0;
    // Written frames still waiting in the output are not heard yet: begin 44100, 8192 written and
    // 4096 buffered give frame 48196. The floor of 0 keeps the position from falling before the
    // start.
    const qint64 gehoord = m_begin + std::max<qint64>(m_voeder.geschreven() - gebufferd, 0);
    zetPositie(double(gehoord) / frequentie);
    // After the last block is written, the stretch goes on until the output has drained.
    const bool klinkt = m_open && (!m_voeder.alGeschreven() || gebufferd > 0);
    if (!klinkt || m_positie >= einde) {
        pauzeer();
        return;
    }
    m_klok = m_wekker->na(tikduur, [this] { tik(); });
}

void Fragmentspeler::voed() {
    if (m_open)
        m_voeder.voed(*m_uitvoer, blok);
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
