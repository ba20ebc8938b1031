#include "Geluid/Aacschrijver.h"

#include "Geluid/Ffmpeg.h"
#include "Kern/Materiaal/Geluid.h"

#include <vector>

using namespace Qt::StringLiterals;

struct Aacschrijver::Staat {
    AVFormatContext* uit = nullptr;
    Ffmpeg::Codec codec;
    Ffmpeg::Frame frame;
    Ffmpeg::Pakket pakket;
    AVStream* stroom = nullptr;
    std::vector<float> wachtend;
    qint64 verzonden = 0; // samples handed to the encoder
    bool kop = false;
    bool gesloten = false;

    ~Staat() {
        if (uit) {
            if (kop && !gesloten)
                av_write_trailer(uit);
            avio_closep(&uit->pb);
            avformat_free_context(uit);
        }
    }

    // Hands one frame (or the end, for none) to the encoder and writes what comes out.
    bool stuur(const AVFrame* f) {
        if (avcodec_send_frame(codec.get(), f) < 0)
            return false;
        for (;;) {
            const int r = avcodec_receive_packet(codec.get(), pakket.get());
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            if (r < 0)
                return false;
            av_packet_rescale_ts(pakket.get(), codec->time_base, stroom->time_base);
            pakket->stream_index = stroom->index;
            if (av_interleaved_write_frame(uit, pakket.get()) < 0)
                return false;
        }
    }

    bool stuurStalen(const float* stalen, int aantal) {
        if (av_frame_make_writable(frame.get()) < 0)
            return false;
        frame->nb_samples = aantal;
        std::copy_n(stalen, aantal, reinterpret_cast<float*>(frame->data[0]));
        frame->pts = verzonden;
        verzonden += aantal;
        return stuur(frame.get());
    }
};

Aacschrijver::Aacschrijver(std::unique_ptr<Staat> staat) : m_staat(std::move(staat)) {}

Aacschrijver::~Aacschrijver() = default;

void Aacschrijver::zwijg() {
    av_log_set_level(AV_LOG_ERROR);
}

std::unique_ptr<Aacschrijver> Aacschrijver::open(const QString& pad, QString* fout) {
    auto mislukt = [fout](QString reden) -> std::unique_ptr<Aacschrijver> {
        if (fout)
            *fout = std::move(reden);
        return nullptr;
    };
    auto s = std::make_unique<Staat>();
    const QByteArray padBytes = pad.toUtf8();
    if (int r = avformat_alloc_output_context2(&s->uit, nullptr, "ipod", padBytes.constData()); r < 0)
        return mislukt(Ffmpeg::tekst(r));
    const AVCodec* aac = avcodec_find_encoder_by_name("aac");
    if (!aac)
        return mislukt(u"geen AAC-encoder"_s);
    s->codec.reset(avcodec_alloc_context3(aac));
    AVCodecContext* c = s->codec.get();
    c->sample_fmt = AV_SAMPLE_FMT_FLTP;
    c->sample_rate = int(Geluid::bemonsteringsfrequentie);
    c->bit_rate = Geluid::bitsPerSeconde;
    av_channel_layout_default(&c->ch_layout, 1);
    c->time_base = AVRational{1, c->sample_rate};
    if (s->uit->oformat->flags & AVFMT_GLOBALHEADER)
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (int r = avcodec_open2(c, aac, nullptr); r < 0)
        return mislukt(Ffmpeg::tekst(r));
    s->stroom = avformat_new_stream(s->uit, nullptr);
    if (!s->stroom)
        return mislukt(u"geen geluidsspoor"_s);
    avcodec_parameters_from_context(s->stroom->codecpar, c);
    s->stroom->time_base = c->time_base;
    if (int r = avio_open(&s->uit->pb, padBytes.constData(), AVIO_FLAG_WRITE); r < 0)
        return mislukt(Ffmpeg::tekst(r));
    if (int r = avformat_write_header(s->uit, nullptr); r < 0)
        return mislukt(Ffmpeg::tekst(r));
    s->kop = true;
    s->frame.reset(av_frame_alloc());
    s->pakket.reset(av_packet_alloc());
    s->frame->format = c->sample_fmt;
    s->frame->sample_rate = c->sample_rate;
    s->frame->nb_samples = c->frame_size;
    av_channel_layout_copy(&s->frame->ch_layout, &c->ch_layout);
    if (int r = av_frame_get_buffer(s->frame.get(), 0); r < 0)
        return mislukt(Ffmpeg::tekst(r));
    return std::unique_ptr<Aacschrijver>(new Aacschrijver(std::move(s)));
}

bool Aacschrijver::schrijf(std::span<const float> stalen) {
    Staat& s = *m_staat;
    if (s.gesloten)
        return false;
    s.wachtend.insert(s.wachtend.end(), stalen.begin(), stalen.end());
    const auto blok = size_t(s.codec->frame_size);
    size_t gebruikt = 0;
    for (; s.wachtend.size() - gebruikt >= blok; gebruikt += blok)
        if (!s.stuurStalen(s.wachtend.data() + gebruikt, int(blok)))
            return false;
    s.wachtend.erase(s.wachtend.begin(), s.wachtend.begin() + qsizetype(gebruikt));
    return true;
}

bool Aacschrijver::sluit() {
    Staat& s = *m_staat;
    if (s.gesloten)
        return false;
    bool goed = true;
    if (!s.wachtend.empty())
        goed = s.stuurStalen(s.wachtend.data(), int(s.wachtend.size()));
    s.wachtend.clear();
    goed = s.stuur(nullptr) && goed;
    goed = av_write_trailer(s.uit) >= 0 && goed;
    s.gesloten = true;
    goed = avio_closep(&s.uit->pb) >= 0 && goed;
    return goed;
}
