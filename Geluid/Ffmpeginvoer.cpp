/*
 * Lets FFmpeg read a container from a QIODevice through two callbacks, one for reading and one for
 * seeking. Opening builds the I/O context first, hangs it on a format context as `pb`, then probes
 * the streams and picks the best audio one. Each early return leaves cleanup to the owners already
 * filled.
 */
#include "Geluid/Ffmpeginvoer.h"

namespace {

constexpr int blokgrootte = 16384;

int lees(void* bron, uint8_t* buffer, int grootte) {
    const qint64 gelezen = static_cast<QIODevice*>(bron)->read(reinterpret_cast<char*>(buffer), grootte);
    return gelezen > 0 ? int(gelezen) : AVERROR_EOF;
}

int64_t zoek(void* bron, int64_t plek, int vanaf) {
    auto* apparaat = static_cast<QIODevice*>(bron);
    // FFmpeg asks for the total size this way, so the device must not move.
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

} // namespace

std::optional<Ffmpeginvoer> Ffmpeginvoer::open(QIODevice& apparaat) {
    Ffmpeginvoer g;
    auto* buffer = static_cast<unsigned char*>(av_malloc(blokgrootte));
    if (!buffer)
        return std::nullopt;
    g.io.reset(avio_alloc_context(buffer, blokgrootte, 0, &apparaat, lees, nullptr, zoek));
    if (!g.io) {
        // Only a created I/O context takes over the buffer; until then it is freed by hand.
        av_free(buffer);
        return std::nullopt;
    }
    AVFormatContext* invoer = avformat_alloc_context();
    if (!invoer)
        return std::nullopt;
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
