#include "Geluid/Geluidsbestand.h"

#include "Geluid/Ffmpeg.h"

#include <QBuffer>
#include <QFile>

namespace {

constexpr int blokgrootte = 16384;

int lees(void* bron, uint8_t* buffer, int grootte) {
    const qint64 gelezen = static_cast<QIODevice*>(bron)->read(reinterpret_cast<char*>(buffer), grootte);
    return gelezen > 0 ? int(gelezen) : AVERROR_EOF;
}

int64_t zoek(void* bron, int64_t plek, int vanaf) {
    auto* apparaat = static_cast<QIODevice*>(bron);
    if (vanaf & AVSEEK_SIZE)
        return apparaat->size();
    switch (vanaf & ~AVSEEK_FORCE) {
    case SEEK_CUR:
        plek += apparaat->pos();
        break;
    case SEEK_END:
        plek += apparaat->size();
        break;
    default:
        break;
    }
    return apparaat->seek(plek) ? plek : -1;
}

// An opened container read through a Qt device, with its first sound stream.
struct Geopend {
    Ffmpeg::Io io;
    Ffmpeg::Invoer invoer;
    int stroom = -1;
};

std::optional<Geopend> open(QIODevice& apparaat) {
    Geopend g;
    auto* buffer = static_cast<unsigned char*>(av_malloc(blokgrootte));
    g.io.reset(avio_alloc_context(buffer, blokgrootte, 0, &apparaat, lees, nullptr, zoek));
    if (!g.io) {
        av_free(buffer);
        return std::nullopt;
    }
    AVFormatContext* invoer = avformat_alloc_context();
    invoer->pb = g.io.get();
    if (avformat_open_input(&invoer, nullptr, nullptr, nullptr) < 0)
        return std::nullopt; // FFmpeg freed the context
    g.invoer.reset(invoer);
    if (avformat_find_stream_info(invoer, nullptr) < 0)
        return std::nullopt;
    g.stroom = av_find_best_stream(invoer, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (g.stroom < 0)
        return std::nullopt;
    return g;
}

std::optional<Geluidsbestand::Kenmerken> kenmerken(QIODevice& apparaat) {
    const std::optional<Geopend> g = open(apparaat);
    if (!g)
        return std::nullopt;
    const AVStream* stroom = g->invoer->streams[g->stroom];
    const AVCodecParameters* p = stroom->codecpar;
    Geluidsbestand::Kenmerken k;
    k.codec = QString::fromUtf8(avcodec_get_name(p->codec_id));
    k.kanalen = p->ch_layout.nb_channels;
    k.frequentie = p->sample_rate;
    k.bitsPerSeconde = p->bit_rate > 0 ? p->bit_rate : g->invoer->bit_rate;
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
    const std::optional<Geopend> g = open(buffer);
    if (!g)
        return std::nullopt;
    const AVCodecParameters* p = g->invoer->streams[g->stroom]->codecpar;
    const AVCodec* decoder = avcodec_find_decoder(p->codec_id);
    if (!decoder)
        return std::nullopt;
    Ffmpeg::Codec codec(avcodec_alloc_context3(decoder));
    if (avcodec_parameters_to_context(codec.get(), p) < 0 || avcodec_open2(codec.get(), decoder, nullptr) < 0)
        return std::nullopt;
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
        const int ruimte = swr_get_out_samples(omzetter.get(), f ? f->nb_samples : 0);
        if (ruimte <= 0)
            return true;
        for (int k = 0; k < kanalen; ++k) {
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
        av_packet_unref(pakket.get());
        if (!goed || (vanStroom && !ontvang()))
            return std::nullopt;
    }
    avcodec_send_packet(codec.get(), nullptr);
    if (!ontvang() || !zetOm(nullptr))
        return std::nullopt;
    return klank;
}
