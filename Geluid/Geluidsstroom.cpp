/*
 * Decodes sound piecewise: input packets go to the decoder, its frames go through the resampler in
 * slices, and the resulting interleaved floats wait in `rest` until a caller takes them. `maak`
 * builds that chain for both ways of opening, and a failing step there gives null. `lees` has
 * `vul` top up `rest` and then takes from its front; `sla` does the same through `lees` and throws
 * the samples away. All progress lives in `Staat`, so each read goes on where the last one
 * stopped, even halfway through a decoded frame.
 */
#include "Geluid/Geluidsstroom.h"

#include "Geluid/Ffmpeginvoer.h"

#include <QBuffer>
#include <QFile>
#include <QVarLengthArray>

#include <algorithm>

// The order of the members matters: they are destroyed from the last to the first, so `apparaat`
// outlives `invoer`, which reads from it.
struct Geluidsstroom::Staat {
    std::unique_ptr<QIODevice> apparaat;
    Ffmpeginvoer invoer;
    Ffmpeg::Codec codec;
    Ffmpeg::Omzetter omzetter;
    Ffmpeg::Pakket pakket;
    Ffmpeg::Frame frame;
    // `frequentie` and `kanalen` describe the samples handed out, `invoerfrequentie` the rate at
    // which the decoder gives them.
    int frequentie = 0;
    int invoerfrequentie = 0;
    int kanalen = 0;
    double duur = 0;
    // Converted samples not yet asked for, interleaved.
    QList<float> rest;
    // How far `frame` went through the resampler; -1 while it holds no frame.
    int frameplek = -1;
    // The end of the input went to the decoder.
    bool eindeGemeld = false;
    // No more samples will be added to `rest`, though some may still wait there. `beschadigd` goes
    // together with it, so damage also ends the filling.
    bool klaar = false;
    bool beschadigd = false;
};

Geluidsstroom::Geluidsstroom(std::unique_ptr<Staat> staat) : m_staat(std::move(staat)) {}
// Defaulted here, where `Staat` is complete; the header only declares it, and `unique_ptr` cannot
// delete an incomplete type.
Geluidsstroom::~Geluidsstroom() = default;

std::unique_ptr<Geluidsstroom> Geluidsstroom::open(const QByteArray& data, int frequentie,
                                                   int meesteKanalen) {
    auto buffer = std::make_unique<QBuffer>();
    // The buffer holds its own `QByteArray`, so the caller's bytes need not outlive the stream.
    buffer->setData(data);
    if (!buffer->open(QIODevice::ReadOnly))
        return nullptr;
    auto staat = maak(std::move(buffer), frequentie, meesteKanalen);
    return staat ? std::unique_ptr<Geluidsstroom>(new Geluidsstroom(std::move(staat))) : nullptr;
}

std::unique_ptr<Geluidsstroom> Geluidsstroom::openBestand(const QString& pad, int frequentie,
                                                          int meesteKanalen) {
    auto bestand = std::make_unique<QFile>(pad);
    if (!bestand->open(QIODevice::ReadOnly))
        return nullptr;
    auto staat = maak(std::move(bestand), frequentie, meesteKanalen);
    return staat ? std::unique_ptr<Geluidsstroom>(new Geluidsstroom(std::move(staat))) : nullptr;
}

int Geluidsstroom::frequentie() const {
    return m_staat->frequentie;
}

int Geluidsstroom::kanalen() const {
    return m_staat->kanalen;
}

double Geluidsstroom::duur() const {
    return m_staat->duur;
}

// Damage is reported only once `rest` is empty. That is why the result of `vul` is not looked at
// here: samples decoded before the damage go out first, and a later call returns -1.
qint64 Geluidsstroom::lees(QList<float>& uit, qint64 frames) {
    Staat& s = *m_staat;
    if (frames <= 0)
        return 0;
    // `vul` counts single samples, not frames: 100 stereo frames are 200 samples.
    vul(frames * s.kanalen);
    // `rest` may hold more than was asked, because whole slices are converted, or less at the end
    // of the sound.
    const qint64 n = std::min<qint64>(s.rest.size() / s.kanalen, frames);
    if (n == 0)
        return s.beschadigd ? -1 : 0;
    // What `uit` already held stays in front; a caller that reuses its list clears it first.
    const qsizetype voor = uit.size();
    uit.resize(voor + n * s.kanalen);
    std::copy_n(s.rest.constData(), n * s.kanalen, uit.data() + voor);
    s.rest.remove(0, n * s.kanalen);
    return n;
}

// Skipping still decodes, in pieces that keep the scratch list small: 40,000 frames go as 16,384,
// 16,384 and 7,232. Damage shows only as a count lower than asked, since the total so far is
// returned and not -1.
qint64 Geluidsstroom::sla(qint64 frames) {
    QList<float> weg;
    qint64 totaal = 0;
    while (totaal < frames) {
        weg.clear();
        const qint64 n = lees(weg, std::min<qint64>(frames - totaal, 16384));
        if (n <= 0)
            break;
        totaal += n;
    }
    return totaal;
}

// Fills `rest` until it holds at least `stalen` samples or the input is done. False means damage,
// but the samples already in `rest` stay usable.
bool Geluidsstroom::vul(qint64 stalen) {
    Staat& s = *m_staat;
    // Resamples `aantal` frames of input, or for none what the resampler still holds.
    auto zetOm = [&](const uint8_t* const* invoer, int aantal) {
        // This is an upper bound, as the resampler may keep some input back. `rest` grows by that
        // much and is cut to the real count after the conversion.
        const int ruimte = swr_get_out_samples(s.omzetter.get(), aantal);
        if (ruimte < 0)
            return false;
        if (ruimte == 0)
            return true;
        const qsizetype voor = s.rest.size();
        s.rest.resize(voor + qsizetype(ruimte) * s.kanalen);
        auto* uit = reinterpret_cast<uint8_t*>(s.rest.data() + voor);
        const int n =
            swr_convert(s.omzetter.get(), &uit, ruimte, const_cast<const uint8_t**>(invoer), aantal);
        s.rest.resize(voor + qsizetype(std::max(n, 0)) * s.kanalen);
        return n >= 0;
    };
    // The decoded frame goes through the resampler a slice at a time, each slice giving about `blok`
    // frames, until enough came: one packet of a sound at a few hertz read at 44,100 Hz would give
    // minutes of samples at once.
    constexpr qint64 blok = 16384;
    auto zetFrameOm = [&] {
        const AVFrame* f = s.frame.get();
        const auto formaat = static_cast<AVSampleFormat>(f->format);
        const bool vlak = av_sample_fmt_is_planar(formaat);
        // Planar sound has one plane per channel, packed sound has all channels in one. The step
        // in bytes follows from that: planar float moves 4 bytes per frame in each plane, packed
        // 16-bit stereo 4 bytes in its only plane.
        const int vlakken = vlak ? f->ch_layout.nb_channels : 1;
        const qsizetype stap =
            qsizetype(av_get_bytes_per_sample(formaat)) * (vlak ? 1 : f->ch_layout.nb_channels);
        // Input frames that give about `blok` output frames: from 48,000 to 44,100 Hz that is
        // 17,832. At 2 Hz the division gives 0, and the minimum of 1 keeps `frameplek` moving.
        const qint64 perSnede = std::max<qint64>(1, blok * s.invoerfrequentie / s.frequentie);
        QVarLengthArray<const uint8_t*, 8> invoer(vlakken);
        // Stops early once enough samples wait; `frameplek` then remembers where the next call
        // goes on in the same frame.
        while (s.frameplek < f->nb_samples && s.rest.size() < stalen) {
            const int aantal = int(std::min<qint64>(f->nb_samples - s.frameplek, perSnede));
            for (int v = 0; v < vlakken; ++v)
                invoer[v] = f->extended_data[v] + qsizetype(s.frameplek) * stap;
            if (!zetOm(invoer.data(), aantal))
                return false;
            s.frameplek += aantal;
        }
        // The frame is used up, so its buffers are released and -1 lets the loop ask the decoder
        // for another.
        if (s.frameplek >= f->nb_samples) {
            av_frame_unref(s.frame.get());
            s.frameplek = -1;
        }
        return true;
    };
    const auto beschadigd = [&s] {
        s.klaar = true;
        s.beschadigd = true;
    };
    // Every round converts a slice, takes a frame or reads one packet, so the loop ends with the input.
    while (!s.klaar && s.rest.size() < stalen) {
        // A frame in hand goes first, because receiving the next one would overwrite its
        // unconverted part.
        if (s.frameplek >= 0) {
            if (!zetFrameOm())
                beschadigd();
            continue;
        }
        const int ontvangen = avcodec_receive_frame(s.codec.get(), s.frame.get());
        if (ontvangen == 0) {
            s.frameplek = 0;
            continue;
        }
        if (ontvangen == AVERROR_EOF) {
            // The decoder is empty after the end of the input; the resampler gives its last samples.
            s.klaar = true;
            if (!zetOm(nullptr, 0))
                s.beschadigd = true;
            break;
        }
        // EAGAIN means the decoder wants more input. After the end was announced there is none to
        // give, so then it counts as damage, like any other error.
        if (ontvangen != AVERROR(EAGAIN) || s.eindeGemeld) {
            beschadigd();
            break;
        }
        const int r = av_read_frame(s.invoer.invoer.get(), s.pakket.get());
        if (r < 0) {
            // The null packet makes the decoder give up the frames it still holds, which later
            // rounds receive until AVERROR_EOF. A read error other than the end of the file stops
            // at once instead.
            s.eindeGemeld = true;
            if (r != AVERROR_EOF || avcodec_send_packet(s.codec.get(), nullptr) < 0)
                beschadigd();
            continue;
        }
        // Packets of other streams, such as a cover picture, are passed over and count as sent.
        const bool vanStroom = s.pakket->stream_index == s.invoer.stroom;
        const int verstuurd = vanStroom ? avcodec_send_packet(s.codec.get(), s.pakket.get()) : 0;
        // Released in both cases; the decoder keeps its own reference to what it was sent.
        av_packet_unref(s.pakket.get());
        if (verstuurd < 0 && verstuurd != AVERROR(EAGAIN))
            beschadigd();
    }
    return !s.beschadigd;
}

std::unique_ptr<Geluidsstroom::Staat> Geluidsstroom::maak(std::unique_ptr<QIODevice> apparaat, int frequentie,
                                                          int meesteKanalen) {
    auto s = std::make_unique<Geluidsstroom::Staat>();
    // Moved into place before the input opens, so that `invoer` refers to the device that lives as
    // long as the state.
    s->apparaat = std::move(apparaat);
    std::optional<Ffmpeginvoer> invoer = Ffmpeginvoer::open(*s->apparaat);
    if (!invoer)
        return nullptr;
    s->invoer = std::move(*invoer);
    const AVStream* stroom = s->invoer.invoer->streams[s->invoer.stroom];
    const AVCodecParameters* p = stroom->codecpar;
    const AVCodec* decoder = avcodec_find_decoder(p->codec_id);
    if (!decoder)
        return nullptr;
    s->codec.reset(avcodec_alloc_context3(decoder));
    if (!s->codec || avcodec_parameters_to_context(s->codec.get(), p) < 0 ||
        avcodec_open2(s->codec.get(), decoder, nullptr) < 0)
        return nullptr;
    AVCodecContext* c = s->codec.get();
    if (c->ch_layout.nb_channels <= 0 || c->sample_rate <= 0)
        return nullptr;
    // Some sources give only a number of channels. The resampler needs to know which speakers they
    // are to mix them, so the usual layout for that number is taken.
    if (c->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&c->ch_layout, c->ch_layout.nb_channels);

    s->frequentie = frequentie > 0 ? frequentie : c->sample_rate;
    s->invoerfrequentie = c->sample_rate;
    AVChannelLayout uitLayout;
    // Channels are only ever reduced: with a maximum of 2, six become stereo while mono stays
    // mono.
    if (meesteKanalen > 0 && c->ch_layout.nb_channels > meesteKanalen)
        av_channel_layout_default(&uitLayout, meesteKanalen);
    else if (av_channel_layout_copy(&uitLayout, &c->ch_layout) < 0)
        return nullptr;
    s->kanalen = uitLayout.nb_channels;
    SwrContext* ruw = nullptr;
    const int ingesteld = swr_alloc_set_opts2(&ruw, &uitLayout, AV_SAMPLE_FMT_FLT, s->frequentie,
                                              &c->ch_layout, c->sample_fmt, c->sample_rate, 0, nullptr);
    // The resampler has its own copy of the layout, so this one can go before the result is
    // checked.
    av_channel_layout_uninit(&uitLayout);
    if (ingesteld < 0)
        return nullptr;
    s->omzetter.reset(ruw);
    if (swr_init(s->omzetter.get()) < 0)
        return nullptr;
    s->pakket.reset(av_packet_alloc());
    s->frame.reset(av_frame_alloc());
    if (!s->pakket || !s->frame)
        return nullptr;
    // The stream's own duration counts in its time base: 441,000 at 1/44,100 is 10 seconds.
    // Failing that, the container's duration is used, which counts in microseconds.
    if (stroom->duration > 0 && stroom->duration != AV_NOPTS_VALUE)
        s->duur = double(stroom->duration) * av_q2d(stroom->time_base);
    else if (s->invoer.invoer->duration > 0)
        s->duur = double(s->invoer.invoer->duration) / AV_TIME_BASE;
    return s;
}
