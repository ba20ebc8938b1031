#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Sound in any form FFmpeg reads, held in memory or in a file.
namespace Geluidsbestand {

struct Kenmerken {
    QString codec; // FFmpeg's name: "aac", "pcm_s16le", …
    int kanalen = 0;
    int frequentie = 0; // Hz
    qint64 bitsPerSeconde = 0;
    double duur = 0; // seconds
};

// Float samples, one list per channel.
struct Klank {
    int frequentie = 0;
    QList<QList<float>> kanalen;
};

// Nothing when FFmpeg finds no sound in it.
std::optional<Kenmerken> onderzoek(const QByteArray& data);
std::optional<Kenmerken> onderzoekBestand(const QString& pad);

// The first sound stream as float samples at `frequentie` Hz, its channels kept.
std::optional<Klank> decodeer(const QByteArray& data, int frequentie);

} // namespace Geluidsbestand
