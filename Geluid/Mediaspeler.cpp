#include "Geluid/Mediaspeler.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QMediaPlayer>
#include <QUrl>

bool Mediaspeler::begin(const QByteArray& data) {
    beeindig();
    auto* speler = new QMediaPlayer(this);
    if (!speler->isAvailable()) {
        delete speler;
        return false;
    }
    auto* uitgang = new QAudioOutput(speler);
    speler->setAudioOutput(uitgang);
    auto* buffer = new QBuffer(speler);
    buffer->setData(data);
    buffer->open(QIODevice::ReadOnly);
    m_speler = speler;

    // Only the current player reports: one that was dropped is disconnected in `beeindig`.
    connect(speler, &QMediaPlayer::durationChanged, this,
            [this](qint64 ms) { zetDuur(static_cast<double>(ms) / 1000.0); });
    connect(speler, &QMediaPlayer::positionChanged, this,
            [this](qint64 ms) { zetPositie(static_cast<double>(ms) / 1000.0); });
    connect(speler, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            afgelopen();
        else if (status == QMediaPlayer::InvalidMedia)
            geweigerd();
    });
    connect(speler, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error fout) {
        if (fout != QMediaPlayer::NoError)
            geweigerd();
    });

    // Qt's GStreamer form ignores a device that comes without a name; the kind is read from the bytes.
    speler->setSourceDevice(buffer, QUrl(QStringLiteral("opname")));
    if (speler->error() != QMediaPlayer::NoError)
        return false;
    speler->play();
    return speler->error() == QMediaPlayer::NoError;
}

void Mediaspeler::pauzeer() {
    if (m_speler)
        m_speler->pause();
}

void Mediaspeler::beeindig() {
    QMediaPlayer* speler = m_speler;
    m_speler = nullptr;
    if (!speler)
        return;
    disconnect(speler, nullptr, this, nullptr);
    speler->stop();
    // Later: this may run inside one of the player's own signals.
    speler->deleteLater();
}
