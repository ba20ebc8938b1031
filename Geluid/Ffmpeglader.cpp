// FFmpeg's functions this module calls, each handed on to the library it lives in, which is loaded on
// the first call. Linked at start, libavformat and libavcodec with the codec libraries they pull in
// (some ninety) cost every start some 17 MB of resident memory, though most starts never touch a
// recording. The program is linked against these definitions, not against FFmpeg: FFmpeg's own headers
// declare every one of them, so a signature that differs from this FFmpeg's does not compile. A
// library that cannot be loaded is said once on the console, and its functions then fail as FFmpeg's
// own fail (an error code or no object), so a sound that cannot be read says so instead of stopping
// the program.
#include "Geluid/Ffmpeglader.h"

// Hidden, as FFmpeg's headers declare them here: where the module is a shared library these
// definitions stay its own, and FFmpeg's calls between its own libraries never come back through them.
#pragma GCC visibility push(hidden)
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mathematics.h>
#include <libswresample/swresample.h>
}
#pragma GCC visibility pop

#include "Geluid/Ffmpeg.h"

#include <cerrno>
#include <cstdio>
#include <type_traits>

#include <dlfcn.h>

namespace {

enum class Bibliotheek { avutil, avcodec, avformat, swresample };

// The library by the soname of the headers this was compiled with, loaded once, never unloaded.
void* handvat(Bibliotheek bibliotheek) {
    const auto laad = [](const char* naam) {
        void* h = dlopen(naam, RTLD_NOW | RTLD_LOCAL);
        if (!h)
            std::fprintf(stderr, "FFmpeg ontbreekt (%s): geluid kan niet gelezen of opgenomen worden.\n",
                         dlerror());
        return h;
    };
    switch (bibliotheek) {
    case Bibliotheek::avutil: {
        static void* const h = laad("libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR));
        return h;
    }
    case Bibliotheek::avcodec: {
        static void* const h = laad("libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR));
        return h;
    }
    case Bibliotheek::avformat: {
        static void* const h = laad("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR));
        return h;
    }
    case Bibliotheek::swresample: {
        static void* const h = laad("libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR));
        return h;
    }
    }
    return nullptr;
}

void* symbool(Bibliotheek bibliotheek, const char* naam) {
    void* h = handvat(bibliotheek);
    return h ? dlsym(h, naam) : nullptr;
}

// What a function gives when its library is missing: FFmpeg's own failures.
template <typename T>
T mislukt() {
    if constexpr (std::is_void_v<T>)
        return;
    else if constexpr (std::is_pointer_v<T>)
        return nullptr;
    else if constexpr (std::is_same_v<T, int>)
        return AVERROR(ENOSYS);
    else
        return T{};
}

} // namespace

bool Ffmpeglader::laadNu() {
    return handvat(Bibliotheek::avutil) && handvat(Bibliotheek::avcodec) && handvat(Bibliotheek::avformat) &&
           handvat(Bibliotheek::swresample);
}

// One function: its library, result, parameters and the names handed on. The real one is looked up
// once, on the first call (a function-local static, so also safe from the decoding threads).
#define PALVARO_FFMPEG(bibliotheek, uitkomst, naam, parameters, argumenten)                                  \
    extern "C" uitkomst naam parameters {                                                                    \
        static const auto echt =                                                                             \
            reinterpret_cast<decltype(&naam)>(symbool(Bibliotheek::bibliotheek, #naam));                     \
        if (!echt)                                                                                           \
            return mislukt<uitkomst>();                                                                      \
        return echt argumenten;                                                                              \
    }

PALVARO_FFMPEG(avutil, int, av_channel_layout_copy, (AVChannelLayout * dst, const AVChannelLayout* src),
               (dst, src))
PALVARO_FFMPEG(avutil, void, av_channel_layout_default, (AVChannelLayout * layout, int kanalen),
               (layout, kanalen))
PALVARO_FFMPEG(avutil, void, av_channel_layout_uninit, (AVChannelLayout * layout), (layout))
PALVARO_FFMPEG(avutil, AVFrame*, av_frame_alloc, (void), ())
PALVARO_FFMPEG(avutil, void, av_frame_free, (AVFrame * *frame), (frame))
PALVARO_FFMPEG(avutil, int, av_frame_get_buffer, (AVFrame * frame, int uitlijning), (frame, uitlijning))
PALVARO_FFMPEG(avutil, int, av_frame_make_writable, (AVFrame * frame), (frame))
PALVARO_FFMPEG(avutil, void, av_frame_unref, (AVFrame * frame), (frame))
PALVARO_FFMPEG(avutil, void, av_free, (void* p), (p))
PALVARO_FFMPEG(avutil, void, av_freep, (void* p), (p))
PALVARO_FFMPEG(avutil, int, av_get_bytes_per_sample, (enum AVSampleFormat formaat), (formaat))
PALVARO_FFMPEG(avutil, void, av_log_set_level, (int niveau), (niveau))
PALVARO_FFMPEG(avutil, void*, av_malloc, (size_t grootte), (grootte))
PALVARO_FFMPEG(avutil, int64_t, av_rescale_q, (int64_t a, AVRational bq, AVRational cq), (a, bq, cq))
PALVARO_FFMPEG(avutil, int, av_sample_fmt_is_planar, (enum AVSampleFormat formaat), (formaat))
PALVARO_FFMPEG(avutil, int, av_strerror, (int fout, char* buffer, size_t grootte), (fout, buffer, grootte))

PALVARO_FFMPEG(avcodec, AVPacket*, av_packet_alloc, (void), ())
PALVARO_FFMPEG(avcodec, void, av_packet_free, (AVPacket * *pakket), (pakket))
PALVARO_FFMPEG(avcodec, void, av_packet_rescale_ts, (AVPacket * pakket, AVRational van, AVRational naar),
               (pakket, van, naar))
PALVARO_FFMPEG(avcodec, void, av_packet_unref, (AVPacket * pakket), (pakket))
PALVARO_FFMPEG(avcodec, AVCodecContext*, avcodec_alloc_context3, (const AVCodec* codec), (codec))
PALVARO_FFMPEG(avcodec, const AVCodec*, avcodec_find_decoder, (enum AVCodecID id), (id))
PALVARO_FFMPEG(avcodec, const AVCodec*, avcodec_find_encoder_by_name, (const char* naam), (naam))
PALVARO_FFMPEG(avcodec, void, avcodec_free_context, (AVCodecContext * *context), (context))
PALVARO_FFMPEG(avcodec, const char*, avcodec_get_name, (enum AVCodecID id), (id))
PALVARO_FFMPEG(avcodec, int, avcodec_open2,
               (AVCodecContext * context, const AVCodec* codec, AVDictionary** opties),
               (context, codec, opties))
PALVARO_FFMPEG(avcodec, int, avcodec_parameters_copy,
               (AVCodecParameters * doel, const AVCodecParameters* bron), (doel, bron))
PALVARO_FFMPEG(avcodec, int, avcodec_parameters_from_context,
               (AVCodecParameters * parameters, const AVCodecContext* context), (parameters, context))
PALVARO_FFMPEG(avcodec, int, avcodec_parameters_to_context,
               (AVCodecContext * context, const AVCodecParameters* parameters), (context, parameters))
PALVARO_FFMPEG(avcodec, int, avcodec_receive_frame, (AVCodecContext * context, AVFrame* frame),
               (context, frame))
PALVARO_FFMPEG(avcodec, int, avcodec_receive_packet, (AVCodecContext * context, AVPacket* pakket),
               (context, pakket))
PALVARO_FFMPEG(avcodec, int, avcodec_send_frame, (AVCodecContext * context, const AVFrame* frame),
               (context, frame))
PALVARO_FFMPEG(avcodec, int, avcodec_send_packet, (AVCodecContext * context, const AVPacket* pakket),
               (context, pakket))

PALVARO_FFMPEG(avformat, int, av_find_best_stream,
               (AVFormatContext * context, enum AVMediaType soort, int gevraagd, int verwant,
                const AVCodec** decoder, int vlaggen),
               (context, soort, gevraagd, verwant, decoder, vlaggen))
PALVARO_FFMPEG(avformat, int, av_interleaved_write_frame, (AVFormatContext * context, AVPacket* pakket),
               (context, pakket))
PALVARO_FFMPEG(avformat, int, av_read_frame, (AVFormatContext * context, AVPacket* pakket), (context, pakket))
PALVARO_FFMPEG(avformat, int, av_write_trailer, (AVFormatContext * context), (context))
PALVARO_FFMPEG(avformat, AVFormatContext*, avformat_alloc_context, (void), ())
PALVARO_FFMPEG(avformat, int, avformat_alloc_output_context2,
               (AVFormatContext * *context, const AVOutputFormat* formaat, const char* formaatnaam,
                const char* bestand),
               (context, formaat, formaatnaam, bestand))
PALVARO_FFMPEG(avformat, void, avformat_close_input, (AVFormatContext * *context), (context))
PALVARO_FFMPEG(avformat, int, avformat_find_stream_info, (AVFormatContext * context, AVDictionary** opties),
               (context, opties))
PALVARO_FFMPEG(avformat, void, avformat_free_context, (AVFormatContext * context), (context))
PALVARO_FFMPEG(avformat, AVStream*, avformat_new_stream, (AVFormatContext * context, const AVCodec* codec),
               (context, codec))
PALVARO_FFMPEG(avformat, int, avformat_open_input,
               (AVFormatContext * *context, const char* adres, const AVInputFormat* formaat,
                AVDictionary** opties),
               (context, adres, formaat, opties))
PALVARO_FFMPEG(avformat, int, avformat_write_header, (AVFormatContext * context, AVDictionary** opties),
               (context, opties))
PALVARO_FFMPEG(avformat, AVIOContext*, avio_alloc_context,
               (unsigned char* buffer, int grootte, int schrijft, void* eigen,
                int (*lees)(void* eigen, uint8_t* buffer, int grootte),
                int (*schrijf)(void* eigen, uint8_t* buffer, int grootte),
                int64_t (*zoek)(void* eigen, int64_t plaats, int vanaf)),
               (buffer, grootte, schrijft, eigen, lees, schrijf, zoek))
PALVARO_FFMPEG(avformat, int, avio_closep, (AVIOContext * *io), (io))
PALVARO_FFMPEG(avformat, void, avio_context_free, (AVIOContext * *io), (io))
PALVARO_FFMPEG(avformat, int, avio_open, (AVIOContext * *io, const char* adres, int vlaggen),
               (io, adres, vlaggen))

PALVARO_FFMPEG(swresample, int, swr_alloc_set_opts2,
               (struct SwrContext * *context, AVChannelLayout* uitlayout, enum AVSampleFormat uitformaat,
                int uitsnelheid, AVChannelLayout* inlayout, enum AVSampleFormat informaat, int insnelheid,
                int logverschuiving, void* logcontext),
               (context, uitlayout, uitformaat, uitsnelheid, inlayout, informaat, insnelheid, logverschuiving,
                logcontext))
PALVARO_FFMPEG(swresample, int, swr_convert,
               (struct SwrContext * context, uint8_t** uit, int uitaantal, const uint8_t** in, int inaantal),
               (context, uit, uitaantal, in, inaantal))
PALVARO_FFMPEG(swresample, void, swr_free, (struct SwrContext * *context), (context))
PALVARO_FFMPEG(swresample, int, swr_get_out_samples, (struct SwrContext * context, int aantal),
               (context, aantal))
PALVARO_FFMPEG(swresample, int, swr_init, (struct SwrContext * context), (context))
