/*
 * Records from the default input and sends mono float samples at one rate. `begin` settles on a
 * format, sets up a resampler if the device cannot give the wanted one, and starts the source;
 * `lees` then turns each arrival of bytes into a `stalen` signal. A null `m_omzetter` means that
 * the bytes already have the wanted form. `stop` takes everything down again and also serves as
 * the first step of `begin` and as its cleanup when starting fails.
 */
#include "Geluid/Microfoonbron.h"

#include "Geluid/Ffmpeg.h"
#include "Kern/Materiaal/Geluid.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

AVSampleFormat ffmpegvorm(QAudioFormat::SampleFormat vorm) {
    switch (vorm) {
    case QAudioFormat::UInt8:
        return AV_SAMPLE_FMT_U8;
    case QAudioFormat::Int16:
        return AV_SAMPLE_FMT_S16;
    case QAudioFormat::Int32:
        return AV_SAMPLE_FMT_S32;
    case QAudioFormat::Float:
        return AV_SAMPLE_FMT_FLT;
    default:
        // `begin` refuses this value, so such a format never reaches the resampler.
        return AV_SAMPLE_FMT_NONE;
    }
}

QString reden(QAudio::Error fout) {
    switch (fout) {
    case QAudio::OpenError:
        return u"de microfoon gaat niet open"_s;
    case QAudio::IOError:
        return u"de microfoon geeft geen geluid"_s;
    case QAudio::UnderrunError:
        return u"de microfoon geeft te weinig geluid"_s;
    case QAudio::FatalError:
        return u"de microfoon is niet meer bereikbaar"_s;
    case QAudio::NoError:
        break;
    }
    return {};
}

} // namespace

Microfoonbron::Microfoonbron(QObject* ouder) : Geluidsbron(ouder) {}

Microfoonbron::~Microfoonbron() {
    stop();
}

bool Microfoonbron::beschikbaar() const {
    return !QMediaDevices::defaultAudioInput().isNull();
}

std::optional<QString> Microfoonbron::begin() {
    // Clears an earlier run, so that a resampler left from it cannot be mistaken for one this
    // format needs.
    stop();
    const QAudioDevice apparaat = QMediaDevices::defaultAudioInput();
    if (apparaat.isNull())
        return u"deze computer heeft geen microfoon"_s;
    QAudioFormat gewenst;
    gewenst.setSampleRate(int(Geluid::bemonsteringsfrequentie));
    gewenst.setChannelCount(1);
    gewenst.setSampleFormat(QAudioFormat::Float);
    const QAudioFormat vorm = apparaat.isFormatSupported(gewenst) ? gewenst : apparaat.preferredFormat();
    const AVSampleFormat invoervorm = ffmpegvorm(vorm.sampleFormat());
    if (invoervorm == AV_SAMPLE_FMT_NONE || vorm.channelCount() < 1)
        return u"de microfoon geeft geluid in een onbekende vorm"_s;
    m_kanalen = vorm.channelCount();
    // For 16-bit stereo this is 4, so 4,096 bytes are 1,024 frames.
    m_bytesPerFrame = vorm.bytesPerFrame();
    if (vorm != gewenst) {
        AVChannelLayout in{};
        AVChannelLayout uit{};
        av_channel_layout_default(&in, m_kanalen);
        av_channel_layout_default(&uit, 1);
        const int r =
            swr_alloc_set_opts2(&m_omzetter, &uit, AV_SAMPLE_FMT_FLT, int(Geluid::bemonsteringsfrequentie),
                                &in, invoervorm, vorm.sampleRate(), 0, nullptr);
        // The resampler copied both layouts, so they are released whether or not it succeeded.
        av_channel_layout_uninit(&in);
        av_channel_layout_uninit(&uit);
        if (r < 0 || swr_init(m_omzetter) < 0) {
            swr_free(&m_omzetter);
            return u"het geluid van de microfoon is niet om te zetten"_s;
        }
    }
    m_bron = std::make_unique<QAudioSource>(apparaat, vorm);
    // An ordinary stop carries no error and stays silent; only a stop with one is passed on.
    connect(m_bron.get(), &QAudioSource::stateChanged, this, [this](QAudio::State toestand) {
        if (m_bron && toestand == QAudio::StoppedState && m_bron->error() != QAudio::NoError)
            emit afgebroken(reden(m_bron->error()));
    });
    // The source owns this device, so the pointer is valid only as long as `m_bron` lives.
    m_invoer = m_bron->start();
    if (!m_invoer || m_bron->error() != QAudio::NoError) {
        // Read before `stop`, which destroys the source that knows the error.
        const QString waarom = m_invoer ? reden(m_bron->error()) : u"de microfoon gaat niet open"_s;
        stop();
        return waarom;
    }
    connect(m_invoer, &QIODevice::readyRead, this, &Microfoonbron::lees);
    return std::nullopt;
}

void Microfoonbron::stop() {
    if (m_bron) {
        // Moved out and disconnected first, so that stopping on purpose cannot set off the state
        // handler above. May be called again when nothing runs.
        auto bron = std::move(m_bron);
        bron->disconnect(this);
        bron->stop();
    }
    m_invoer = nullptr;
    swr_free(&m_omzetter);
}

void Microfoonbron::lees() {
    if (!m_invoer)
        return;
    const QByteArray ruw = m_invoer->readAll();
    const int frames = int(ruw.size() / m_bytesPerFrame);
    if (frames == 0)
        return;
    QList<float> uit;
    if (!m_omzetter) {
        uit.resize(frames);
        // Possible only because the format is then exactly mono float, with one 4-byte sample per
        // frame.
        std::memcpy(uit.data(), ruw.constData(), size_t(frames) * sizeof(float));
    } else {
        // Room for the most that can come out, cut afterwards to the real number: 480 frames at
        // 48,000 Hz give about 441. A failed conversion leaves the list empty and sends nothing.
        uit.resize(swr_get_out_samples(m_omzetter, frames));
        const auto* in = reinterpret_cast<const uint8_t*>(ruw.constData());
        auto* naar = reinterpret_cast<uint8_t*>(uit.data());
        // The device gives interleaved samples, so one pointer covers all channels.
        const int n = swr_convert(m_omzetter, &naar, int(uit.size()), &in, frames);
        uit.resize(std::max(n, 0));
    }
    if (!uit.isEmpty())
        emit stalen(uit);
}
