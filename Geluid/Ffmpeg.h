#pragma once

// Ownership of FFmpeg's objects, for the sound files of this module only.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <QString>

#include <memory>

namespace Ffmpeg {

struct CodecWeg {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameWeg {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PakketWeg {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct OmzetterWeg {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
// A read context whose I/O this module gave: closing it leaves `pb` to its owner.
struct InvoerWeg {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct IoWeg {
    void operator()(AVIOContext* io) const {
        if (io)
            av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

using Codec = std::unique_ptr<AVCodecContext, CodecWeg>;
using Frame = std::unique_ptr<AVFrame, FrameWeg>;
using Pakket = std::unique_ptr<AVPacket, PakketWeg>;
using Omzetter = std::unique_ptr<SwrContext, OmzetterWeg>;
using Invoer = std::unique_ptr<AVFormatContext, InvoerWeg>;
using Io = std::unique_ptr<AVIOContext, IoWeg>;

inline QString tekst(int fout) {
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(fout, buffer, sizeof buffer);
    return QString::fromUtf8(buffer);
}

} // namespace Ffmpeg
