#include "Geluid/Geluidsduur.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QMediaPlayer>
#include <QUrl>

#include <qcoro/qcorosignal.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// A player that never reports must not hold the import up for good.
constexpr auto geduld = 10s;

} // namespace

QCoro::Task<double> Geluidsduur::van(QByteArray data) {
    auto speler = std::make_unique<QMediaPlayer>();
    if (!speler->isAvailable())
        co_return 0.0;
    // Without an output GStreamer loads the media but never learns its length; muted, it plays nothing.
    auto* uitgang = new QAudioOutput(speler.get());
    uitgang->setMuted(true);
    speler->setAudioOutput(uitgang);
    auto* buffer = new QBuffer(speler.get());
    buffer->setData(data);
    buffer->open(QIODevice::ReadOnly);
    // Qt's GStreamer form ignores a device that comes without a name; the kind is read from the bytes.
    speler->setSourceDevice(buffer, QUrl(QStringLiteral("duur")));
    for (;;) {
        if (speler->error() != QMediaPlayer::NoError)
            co_return 0.0;
        const QMediaPlayer::MediaStatus status = speler->mediaStatus();
        if (status == QMediaPlayer::InvalidMedia)
            co_return 0.0;
        if (status != QMediaPlayer::NoMedia && status != QMediaPlayer::LoadingMedia &&
            status != QMediaPlayer::StalledMedia)
            break;
        if (!co_await qCoro(speler.get(), &QMediaPlayer::mediaStatusChanged, geduld))
            co_return 0.0;
    }
    // Some backends tell the length only just after the media is loaded.
    if (speler->duration() <= 0 && !co_await qCoro(speler.get(), &QMediaPlayer::durationChanged, 2s))
        co_return 0.0;
    co_return std::max<qint64>(0, speler->duration()) / 1000.0;
}
