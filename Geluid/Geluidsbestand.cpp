/*
 * Probes and decodes sound through FFmpeg, from memory or from a file. Both probes share one
 * helper that reads the stream's parameters without keeping the container open. Decoding runs
 * packets through the decoder and its frames through a resampler, which turns them into planar
 * floats at the requested rate. At the end of the input the decoder is drained first and the
 * resampler after it.
 */
#include "Geluid/Geluidsbestand.h"

#include "Geluid/Ffmpeginvoer.h"

#include <QBuffer>
#include <QFile>

namespace {

std::optional<Geluidsbestand::Kenmerken> kenmerken(QIODevice& apparaat) {
    const std::optional<Ffmpeginvoer> g = Ffmpeginvoer::open(apparaat);
    if (!g)
        return std::nullopt;
    const AVStream* stroom = g->invoer->streams[g->stroom];
    const AVCodecParameters* p = stroom->codecpar;
    Geluidsbestand::Kenmerken k;
    k.codec = QString::fromUtf8(avcodec_get_name(p->codec_id));
    k.kanalen = p->ch_layout.nb_channels;
    k.frequentie = p->sample_rate;
    // A stream without a bit rate of its own gets that of the whole container, which counts its
    // other streams too.
    k.bitsPerSeconde = p->bit_rate > 0 ? p->bit_rate : g->invoer->bit_rate;
    // The stream counts in its own time base, the container in units of AV_TIME_BASE: 441000 ticks
    // of 1/44100 are 10 seconds. An unknown duration is negative in FFmpeg, so it fails both tests
    // and leaves 0.
    if (stroom->duration > 0)
        k.duur = double(stroom->duration) * av_q2d(stroom->time_base);
    else if (g->invoer->duration > 0)
        k.duur = double(g->invoer->duration) / AV_TIME_BASE;
    return k;
}

} // namespace

std::optional<Geluidsbestand::Kenmerken> Geluidsbestand::onderzoek(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return kenmerken(buffer);
}

std::optional<Geluidsbestand::Kenmerken> Geluidsbestand::onderzoekBestand(const QString& pad) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return std::nullopt;
    return kenmerken(bestand);
}

std::optional<Geluidsbestand::Klank> Geluidsbestand::decodeer(const QByteArray& data, int frequentie) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<Ffmpeginvoer> g = Ffmpeginvoer::open(buffer);
    if (!g)
        return std::nullopt;
    const AVCodecParameters* p = g->invoer->streams[g->stroom]->codecpar;
    const AVCodec* decoder = avcodec_find_decoder(p->codec_id);
    if (!decoder)
        return std::nullopt;
    Ffmpeg::Codec codec(avcodec_alloc_context3(decoder));
    if (avcodec_parameters_to_context(codec.get(), p) < 0 || avcodec_open2(codec.get(), decoder, nullptr) < 0)
        return std::nullopt;
    // Some files give a channel count but no arrangement; the resampler needs a real layout, so
    // the default one for that count is filled in.
    if (codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&codec->ch_layout, codec->ch_layout.nb_channels);

    SwrContext* ruw = nullptr;
    if (swr_alloc_set_opts2(&ruw, &codec->ch_layout, AV_SAMPLE_FMT_FLTP, frequentie, &codec->ch_layout,
                            codec->sample_fmt, codec->sample_rate, 0, nullptr) < 0)
        return std::nullopt;
    Ffmpeg::Omzetter omzetter(ruw);
    if (swr_init(omzetter.get()) < 0)
        return std::nullopt;

    const int kanalen = codec->ch_layout.nb_channels;
    Klank klank{frequentie, QList<QList<float>>(kanalen)};
    Ffmpeg::Pakket pakket(av_packet_alloc());
    Ffmpeg::Frame frame(av_frame_alloc());
    QList<float*> uit(kanalen);
    // Resamples one decoded frame (or, for none, what the resampler still holds) onto the channels.
    auto zetOm = [&](const AVFrame* f) {
        // An upper bound on what the resampler can return, so the lists are grown to it first and
        // cut back to the real count afterwards.
        const int ruimte = swr_get_out_samples(omzetter.get(), f ? f->nb_samples : 0);
        if (ruimte <= 0)
            return true;
        for (int k = 0; k < kanalen; ++k) {
            // With 1000 samples held and room for 1100, the list grows to 2100 and `uit` points at
            // sample 1000; if 1024 come out, it is cut to 2024. The pointers are taken anew each
            // time because growing can move the data.
            klank.kanalen[k].resize(klank.kanalen[k].size() + ruimte);
            uit[k] = klank.kanalen[k].data() + klank.kanalen[k].size() - ruimte;
        }
        const int n =
            swr_convert(omzetter.get(), reinterpret_cast<uint8_t**>(uit.data()), ruimte,
                        f ? const_cast<const uint8_t**>(f->extended_data) : nullptr, f ? f->nb_samples : 0);
        for (int k = 0; k < kanalen; ++k)
            klank.kanalen[k].resize(klank.kanalen[k].size() - ruimte + std::max(n, 0));
        return n >= 0;
    };
    auto ontvang = [&] {
        while (avcodec_receive_frame(codec.get(), frame.get()) >= 0) {
            const bool goed = zetOm(frame.get());
            av_frame_unref(frame.get());
            if (!goed)
                return false;
        }
        return true;
    };
    while (av_read_frame(g->invoer.get(), pakket.get()) >= 0) {
        const bool vanStroom = pakket->stream_index == g->stroom;
        const bool goed = !vanStroom || avcodec_send_packet(codec.get(), pakket.get()) >= 0;
        // The packet is released before the result is tested, so the early return and packets of
        // other streams also pass here.
        av_packet_unref(pakket.get());
        if (!goed || (vanStroom && !ontvang()))
            return std::nullopt;
    }
    // A null packet tells the decoder that the input is over, so it gives up the frames it held
    // back. Those must pass the resampler before `zetOm(nullptr)` empties it, or the tail would be
    // lost or out of order.
    avcodec_send_packet(codec.get(), nullptr);
    if (!ontvang() || !zetOm(nullptr))
        return std::nullopt;
    return klank;
}
