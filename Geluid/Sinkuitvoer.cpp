#include "Geluid/Sinkuitvoer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace {

// Half a second: more than the players' longest tick, so the device never runs dry between two.
constexpr double bufferduur = 0.5;

// A device that failed after it started takes a second at a time and holds nothing, so that a player
// runs silently to its end instead of waiting for it forever.
constexpr qint64 alles = 44100;

} // namespace

Sinkuitvoer::Sinkuitvoer() = default;

bool Sinkuitvoer::kapot() const {
    const QAudio::Error fout = m_sink->error();
    return fout != QAudio::NoError && fout != QAudio::UnderrunError;
}

Sinkuitvoer::~Sinkuitvoer() {
    sluit();
}

bool Sinkuitvoer::open(int frequentie, int kanalen) {
    sluit();
    const QAudioDevice apparaat = QMediaDevices::defaultAudioOutput();
    if (apparaat.isNull())
        return false;
    QAudioFormat formaat;
    formaat.setSampleRate(frequentie);
    formaat.setChannelCount(kanalen);
    formaat.setSampleFormat(QAudioFormat::Float);
    m_sink = std::make_unique<QAudioSink>(apparaat, formaat);
    m_sink->setBufferSize(qsizetype(bufferduur * frequentie) * kanalen * qsizetype(sizeof(float)));
    m_apparaat = m_sink->start();
    if (!m_apparaat || m_sink->error() != QAudio::NoError) {
        sluit();
        return false;
    }
    m_kanalen = kanalen;
    return true;
}

qint64 Sinkuitvoer::ruimte() const {
    if (!m_apparaat)
        return 0;
    if (kapot())
        return alles;
    return m_sink->bytesFree() / (m_kanalen * qsizetype(sizeof(float)));
}

qint64 Sinkuitvoer::schrijf(std::span<const float> stalen) {
    if (!m_apparaat)
        return 0;
    if (kapot())
        return qint64(stalen.size()) / m_kanalen;
    const qint64 frames = std::min<qint64>(qint64(stalen.size()) / m_kanalen, ruimte());
    const qint64 geschreven = m_apparaat->write(reinterpret_cast<const char*>(stalen.data()),
                                                frames * m_kanalen * qint64(sizeof(float)));
    return geschreven > 0 ? geschreven / (m_kanalen * qint64(sizeof(float))) : 0;
}

qint64 Sinkuitvoer::gebufferd() const {
    if (!m_apparaat || kapot())
        return 0;
    return (m_sink->bufferSize() - m_sink->bytesFree()) / (m_kanalen * qsizetype(sizeof(float)));
}

void Sinkuitvoer::sluit() {
    if (m_sink)
        m_sink->stop();
    m_apparaat = nullptr;
    m_sink.reset();
}
