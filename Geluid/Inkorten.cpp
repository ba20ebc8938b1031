/*
 * Computes a waveform or cuts out a stretch on a worker thread, with the calling coroutine waiting
 * for the result. Both first write the bytes to a temporary copy, since the helpers read by path.
 * The waveform decodes that copy twice, once to count the frames and once to sort them into bins.
 * Cutting tries one or two methods in turn and keeps the first whose output can be read back and
 * lasts long enough; a failure travels back as a value and becomes an exception only in the
 * coroutine.
 */
#include "Geluid/Inkorten.h"

#include "Geluid/Aacschrijver.h"
#include "Geluid/Ffmpeginvoer.h"
#include "Geluid/Geluidsbestand.h"
#include "Geluid/Geluidsstroom.h"
#include "Geluid/Inkortfout.h"
#include "Kern/Materiaal/Geluid.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFile>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <span>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 blok = 16384;
// Steps per second in which the cut points are rounded before they are converted to the time base
// of the stream.
constexpr int tijdschaal = 44100;
constexpr double kortsteDuur = 0.5;

// Only makes up a name and creates nothing. The new UUID keeps runs at the same time from sharing
// a file.
QString tijdelijk(const QString& voorvoegsel, const QString& extensie) {
    return QDir(QDir::tempPath())
        .filePath(voorvoegsel + QUuid::createUuid().toString(QUuid::WithoutBraces) + u"."_s + extensie);
}

// The input copy, removed when it goes out of scope.
class Kopie {
public:
    // A copy counts only when every byte was accepted. A partial one is removed right here,
    // because the destructor removes the file only when `m_geschreven` is set.
    Kopie(const QByteArray& data, const QString& soort)
        : m_pad(tijdelijk(u"inkorten-"_s, soort == u"audio/mpeg"_s ? u"mp3"_s : u"m4a"_s)) {
        QFile bestand(m_pad);
        if (!bestand.open(QIODevice::WriteOnly))
            return;
        m_geschreven = bestand.write(data) == data.size();
        bestand.close();
        if (!m_geschreven)
            QFile::remove(m_pad);
    }
    ~Kopie() {
        if (m_geschreven)
            QFile::remove(m_pad);
    }
    // Two objects with one path would remove the file while the other still used it.
    Kopie(const Kopie&) = delete;
    Kopie& operator=(const Kopie&) = delete;

    bool geschreven() const { return m_geschreven; }
    const QString& pad() const { return m_pad; }

private:
    QString m_pad;
    bool m_geschreven = false;
};

// Counts the frames by decoding them all, as the duration in the container may be absent. Gives 0
// for what cannot be opened, and for damaged sound the number of frames before the damage.
qint64 tel(const QString& pad) {
    auto stroom = Geluidsstroom::openBestand(pad);
    if (!stroom)
        return 0;
    qint64 frames = 0;
    for (;;) {
        const qint64 n = stroom->sla(blok);
        if (n <= 0)
            return frames;
        frames += n;
    }
}

// A cut of the AAC packets in the range into a new m4a, without decoding.
bool geefDoor(const QString& in, const QString& uit, double van, double tot) {
    QFile bestand(in);
    if (!bestand.open(QIODevice::ReadOnly))
        return false;
    // `bestand` is declared before `invoer`, so it is destroyed after it and can be read for as
    // long as the input exists.
    std::optional<Ffmpeginvoer> invoer = Ffmpeginvoer::open(bestand);
    if (!invoer)
        return false;
    AVStream* instroom = invoer->invoer->streams[invoer->stroom];
    if (instroom->codecpar->codec_id != AV_CODEC_ID_AAC)
        return false;

    // Cleans up on every way out, success included. The file is closed first, because freeing the
    // context does not close it.
    struct Uitvoer {
        AVFormatContext* c = nullptr;
        ~Uitvoer() {
            if (c && c->pb)
                avio_closep(&c->pb);
            avformat_free_context(c);
        }
    } u;
    const QByteArray padBytes = QFile::encodeName(uit);
    if (avformat_alloc_output_context2(&u.c, nullptr, "ipod", padBytes.constData()) < 0 || !u.c)
        return false;
    AVStream* uitstroom = avformat_new_stream(u.c, nullptr);
    if (!uitstroom || avcodec_parameters_copy(uitstroom->codecpar, instroom->codecpar) < 0)
        return false;
    // The tag belongs to the source container; 0 lets the muxer choose one that fits the new file.
    uitstroom->codecpar->codec_tag = 0;
    uitstroom->time_base = instroom->time_base;
    // Writing the header may change the time base of `uitstroom`, which is why each packet is
    // rescaled to it further on.
    if (avio_open(&u.c->pb, padBytes.constData(), AVIO_FLAG_WRITE) < 0 ||
        avformat_write_header(u.c, nullptr) < 0)
        return false;

    const AVRational schaal{1, tijdschaal};
    // For `van` 1.5 this is step 66,150, which becomes 72,000 in a time base of 1/48,000.
    const int64_t begin = av_rescale_q(std::llround(van * tijdschaal), schaal, instroom->time_base);
    const int64_t einde = av_rescale_q(std::llround(tot * tijdschaal), schaal, instroom->time_base);
    Ffmpeg::Pakket pakket(av_packet_alloc());
    if (!pakket)
        return false;
    std::optional<int64_t> eerste;
    for (;;) {
        const int r = av_read_frame(invoer->invoer.get(), pakket.get());
        if (r == AVERROR_EOF)
            break;
        if (r < 0)
            return false;
        // A packet is taken when any part of it lies in the range, so the cut can be slightly
        // wider than asked. With 1,024-frame packets at 44,100 Hz and `van` 1, the packet at
        // 43,008 ends at 44,032 and is left out; the one at 44,032 is taken although it starts
        // before 44,100.
        const bool neem = pakket->stream_index == invoer->stroom && pakket->pts != AV_NOPTS_VALUE &&
                          pakket->pts + pakket->duration > begin && pakket->pts < einde;
        if (neem) {
            if (!eerste)
                eerste = pakket->pts;
            // The new file starts at 0: with a first packet at 44,032, the next at 45,056 moves to
            // 1,024.
            pakket->pts -= *eerste;
            pakket->dts = pakket->dts == AV_NOPTS_VALUE ? pakket->pts : pakket->dts - *eerste;
            // The new file has a single stream, and the byte position in the old file means
            // nothing here.
            pakket->stream_index = 0;
            pakket->pos = -1;
            av_packet_rescale_ts(pakket.get(), instroom->time_base, uitstroom->time_base);
            if (av_interleaved_write_frame(u.c, pakket.get()) < 0)
                return false;
        }
        // Needed for packets that were passed over; a written one was already taken over by the
        // muxer and is empty by now.
        av_packet_unref(pakket.get());
    }
    // Without a packet in the range there is nothing to finish. The trailer holds the index,
    // without which an m4a cannot be played.
    return eerste && av_write_trailer(u.c) >= 0;
}

// Decodes the range and encodes it to AAC with the recorder's encoder (mono, 44,100 Hz).
bool codeerOpnieuw(const QString& in, const QString& uit, double van, double tot) {
    auto stroom = Geluidsstroom::openBestand(in, int(Geluid::bemonsteringsfrequentie), 1);
    if (!stroom)
        return false;
    const qint64 begin = std::llround(van * Geluid::bemonsteringsfrequentie);
    const qint64 einde = std::llround(tot * Geluid::bemonsteringsfrequentie);
    // A start beyond the end of the sound fails here, before an output file is opened.
    if (stroom->sla(begin) < begin)
        return false;
    auto schrijver = Aacschrijver::open(uit);
    if (!schrijver)
        return false;
    QList<float> stalen;
    for (qint64 positie = begin; positie < einde;) {
        stalen.clear();
        const qint64 n = stroom->lees(stalen, std::min(blok, einde - positie));
        if (n < 0)
            return false;
        // An end beyond the sound is no error: the result stops where the sound does.
        if (n == 0)
            break;
        if (!schrijver->schrijf(std::span<const float>(stalen.constData(), size_t(stalen.size()))))
            return false;
        positie += n;
    }
    return schrijver->sluit();
}

// What the worker brings back. `fout` counts only while `ingekort` is empty, so a default one
// already means failure.
struct Uitkomst {
    std::optional<Inkorten::Ingekort> ingekort;
    Inkortfout::Soort fout = Inkortfout::lukteNiet;
};

Uitkomst kortInNu(const QByteArray& data, const QString& soort, double van, double tot) {
    const Kopie kopie(data, soort);
    if (!kopie.geschreven())
        return {};
    using Manier = std::function<bool(const QString&, const QString&, double, double)>;
    // Tried in this order. The packet cut accepts only AAC, so for an MP3 it is left out
    // beforehand.
    QList<Manier> manieren;
    if (soort != u"audio/mpeg"_s)
        manieren << geefDoor;
    manieren << codeerOpnieuw;

    Uitkomst uitkomst;
    for (const Manier& manier : manieren) {
        const QString uit = tijdelijk(u"ingekort-"_s, u"m4a"_s);
        const bool gelukt = manier(kopie.pad(), uit, van, tot);
        QByteArray bytes;
        std::optional<Geluidsbestand::Kenmerken> kenmerken;
        // The bytes and the duration are both taken from the finished file, so this must come
        // before it is removed.
        if (gelukt) {
            QFile bestand(uit);
            if (bestand.open(QIODevice::ReadOnly))
                bytes = bestand.readAll();
            kenmerken = Geluidsbestand::onderzoekBestand(uit);
        }
        QFile::remove(uit);
        if (!gelukt || bytes.isEmpty() || !kenmerken) {
            // The last attempt decides the reason: a first cut that was too short followed by an
            // encoding that failed reports `lukteNiet`.
            uitkomst.fout = Inkortfout::lukteNiet;
            continue;
        }
        // Exactly 0.5 seconds passes, 0.4 does not. A duration that is not a finite number is
        // refused here too.
        if (!std::isfinite(kenmerken->duur) || kenmerken->duur < kortsteDuur) {
            uitkomst.fout = Inkortfout::teKort;
            continue;
        }
        uitkomst.ingekort = Inkorten::Ingekort{bytes, kenmerken->duur};
        return uitkomst;
    }
    return uitkomst;
}

} // namespace

QList<float> Inkorten::golfNu(const QByteArray& data, const QString& soort, int aantal) {
    if (aantal < 1)
        return {};
    const Kopie kopie(data, soort);
    if (!kopie.geschreven())
        return {};
    // The total must be known first, because the bin of a frame depends on its place in the whole.
    const qint64 lengte = tel(kopie.pad());
    auto stroom = lengte > 0 ? Geluidsstroom::openBestand(kopie.pad()) : nullptr;
    if (!stroom)
        return {};
    const int kanalen = stroom->kanalen();
    QList<float> bakken(aantal, 0.0f);
    QList<float> buffer;
    buffer.reserve(blok * kanalen);
    for (qint64 positie = 0; positie < lengte;) {
        buffer.clear();
        const qint64 n = stroom->lees(buffer, blok);
        if (n <= 0)
            break;
        for (qint64 j = 0; j < n; ++j) {
            // Of 1,000 frames in 10 bins, frame 250 lands at 2.5 and so in bin 2. The limit below
            // keeps rounding from reaching past the last bin. With more bins than frames some stay
            // 0: 4 frames in 8 bins fill 0, 2, 4 and 6.
            const double plek = double(positie + j) / double(lengte) * double(aantal);
            const qsizetype bak = qsizetype(std::min<double>(std::floor(plek), aantal - 1));
            float& waarde = bakken[bak];
            for (int k = 0; k < kanalen; ++k)
                waarde = std::max(waarde, std::abs(buffer[j * kanalen + k]));
        }
        positie += n;
    }
    // There is at least one bin here, so the maximum exists. For silence it is 0 and the division
    // is skipped; otherwise a bin of 0.2 under a peak of 0.5 becomes 0.4.
    const float piek = *std::max_element(bakken.cbegin(), bakken.cend());
    if (piek > 0)
        for (float& waarde : bakken)
            waarde = std::min(waarde / piek, 1.0f);
    return bakken;
}

QCoro::Task<QList<float>> Inkorten::golf(QByteArray data, QString soort, int aantal) {
    // The lambda has its own copies, so the worker does not depend on the coroutine's parameters.
    QFuture<QList<float>> werk =
        QtConcurrent::run([data, soort, aantal] { return golfNu(data, soort, aantal); });
    QList<float> golf = co_await werk;
    co_return golf;
}

QCoro::Task<Inkorten::Ingekort> Inkorten::kortIn(QByteArray data, QString soort, double van, double tot) {
    QFuture<Uitkomst> werk =
        QtConcurrent::run([data, soort, van, tot] { return kortInNu(data, soort, van, tot); });
    const Uitkomst uitkomst = co_await werk;
    // Thrown after the wait, so the error reaches whoever awaits this task and not the worker
    // thread.
    if (!uitkomst.ingekort)
        throw Inkortfout(uitkomst.fout);
    co_return *uitkomst.ingekort;
}
