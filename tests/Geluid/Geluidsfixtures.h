/*
 * Makes sound in memory for the tests and hands it back as the bytes of an encoded file. A
 * function such as the one from toon() gives each sample its value, stalen() turns it into a list
 * of mono floats, and m4a() or mp3() encodes that list to a file of its own in the temporary
 * folder. lees() then takes the bytes and removes the file. A failed encoding shows as an empty
 * array from m4a() and as nullopt from mp3(), so look at the result before using it.
 */
#pragma once

// Sound files the tests make themselves: AAC in m4a through the recorder's own encoder, MP3 through
// libavcodec's LAME encoder.
#include "Geluid/Aacschrijver.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QUuid>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <span>

namespace Geluidsfixtures {

constexpr int frequentie = 44100;

// `seconden` of mono samples, sample i given by `staal(i)`.
inline QList<float> stalen(double seconden, const std::function<float(qint64)>& staal) {
    // Rounded to a whole sample: 0.5 s gives 22050 of them.
    QList<float> uit(qsizetype(std::llround(seconden * frequentie)));
    for (qsizetype i = 0; i < uit.size(); ++i)
        uit[i] = staal(i);
    return uit;
}

// `sterkte` is the peak. At 440 Hz one period takes about 100.2 samples. The lambda copies its
// arguments, so it may outlive this call.
inline std::function<float(qint64)> toon(float sterkte, double hz = 440) {
    return [=](qint64 i) {
        return sterkte * float(std::sin(2 * std::numbers::pi * hz * double(i) / frequentie));
    };
}

// A file that can't be opened gives an empty array, as an empty file does.
inline QByteArray lees(const QString& pad) {
    QFile bestand(pad);
    QByteArray data;
    if (bestand.open(QIODevice::ReadOnly))
        data = bestand.readAll();
    QFile::remove(pad);
    return data;
}

// Only makes up the path. The temporary folder is asked for at each call, so a test that sets
// TMPDIR first gets its files there.
inline QString pad(const char* extensie) {
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("fixture-%1.%2")
                      .arg(QUuid::createUuid().toString(QUuid::WithoutBraces), QLatin1StringView(extensie)));
}

inline QByteArray m4a(const QList<float>& s) {
    const QString p = pad("m4a");
    auto schrijver = Aacschrijver::open(p);
    if (!schrijver || !schrijver->schrijf(std::span<const float>(s.constData(), size_t(s.size()))) ||
        !schrijver->sluit())
        return {};
    // The writer goes before its file is read back and removed.
    schrijver.reset();
    return lees(p);
}

// Nothing when this libavcodec was built without LAME.
inline std::optional<QByteArray> mp3(const QList<float>& s) {
    const AVCodec* codec = avcodec_find_encoder_by_name("libmp3lame");
    if (!codec)
        return std::nullopt;
    const QString p = pad("mp3");
    const QByteArray padBytes = QFile::encodeName(p);
    AVFormatContext* uit = nullptr;
    if (avformat_alloc_output_context2(&uit, nullptr, "mp3", padBytes.constData()) < 0)
        return std::nullopt;
    AVCodecContext* c = avcodec_alloc_context3(codec);
    c->sample_rate = frequentie;
    // Planar: each channel has a buffer of its own, data[0] and data[1] in the loop below.
    c->sample_fmt = AV_SAMPLE_FMT_FLTP;
    c->bit_rate = 128000;
    av_channel_layout_default(&c->ch_layout, 2);
    bool goed = avcodec_open2(c, codec, nullptr) >= 0;
    AVStream* stroom = goed ? avformat_new_stream(uit, nullptr) : nullptr;
    // Stops at the first step that fails. The parameters are copied after avcodec_open2(), once
    // the encoder has settled them.
    goed = stroom && avcodec_parameters_from_context(stroom->codecpar, c) >= 0 &&
           avio_open(&uit->pb, padBytes.constData(), AVIO_FLAG_WRITE) >= 0 &&
           avformat_write_header(uit, nullptr) >= 0;
    AVFrame* frame = av_frame_alloc();
    AVPacket* pakket = av_packet_alloc();
    // Takes packets until the encoder wants more input or, after the flush, has none left. The
    // muxer may have chosen another time base for the stream, hence the rescaling.
    auto ontvang = [&] {
        while (avcodec_receive_packet(c, pakket) >= 0) {
            av_packet_rescale_ts(pakket, c->time_base, stroom->time_base);
            pakket->stream_index = 0;
            av_interleaved_write_frame(uit, pakket);
        }
    };
    // One encoder frame a turn, the last one shorter: with 1152 samples a frame, 5 s (220500
    // samples) takes 191 full frames and one of 468.
    for (qsizetype i = 0; goed && i < s.size(); i += c->frame_size) {
        frame->nb_samples = int(std::min<qsizetype>(c->frame_size, s.size() - i));
        frame->format = c->sample_fmt;
        av_channel_layout_copy(&frame->ch_layout, &c->ch_layout);
        frame->pts = i;
        goed = av_frame_get_buffer(frame, 0) >= 0;
        // The mono samples go unchanged into both the left and the right channel.
        for (int k = 0; goed && k < 2; ++k)
            std::copy_n(s.constData() + i, frame->nb_samples, reinterpret_cast<float*>(frame->data[k]));
        goed = goed && avcodec_send_frame(c, frame) >= 0;
        // This also resets the frame's fields, which is why format and layout are set anew each
        // turn.
        av_frame_unref(frame);
        if (goed)
            ontvang();
    }
    if (goed) {
        // A null frame starts the flush. The encoder still holds samples, and their packets must
        // be written before the trailer.
        avcodec_send_frame(c, nullptr);
        ontvang();
        av_write_trailer(uit);
    }
    av_packet_free(&pakket);
    av_frame_free(&frame);
    avcodec_free_context(&c);
    // Null when the file was never opened. Closing it writes out what is still buffered, so it
    // comes before the reading.
    if (uit->pb)
        avio_closep(&uit->pb);
    avformat_free_context(uit);
    // Done after a failure too, since lees() is what removes the file.
    const QByteArray data = lees(p);
    if (!goed || data.isEmpty())
        return std::nullopt;
    return data;
}

} // namespace Geluidsfixtures
