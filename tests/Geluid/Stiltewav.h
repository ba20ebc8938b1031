#pragma once

#include <QByteArray>
#include <QtEndian>

// 16-bit mono PCM samples at `frequentie` Hz in a RIFF/WAVE file.
inline QByteArray pcmWav(const QByteArray& stalen, quint32 frequentie) {
    QByteArray wav;
    const auto woord = [&wav](quint32 w) {
        char b[4];
        qToLittleEndian(w, b);
        wav.append(b, 4);
    };
    const auto half = [&wav](quint16 h) {
        char b[2];
        qToLittleEndian(h, b);
        wav.append(b, 2);
    };
    wav.append("RIFF");
    woord(36 + quint32(stalen.size()));
    wav.append("WAVEfmt ");
    woord(16);
    half(1); // PCM
    half(1); // mono
    woord(frequentie);
    woord(frequentie * 2);
    half(2);
    half(16);
    wav.append("data");
    woord(quint32(stalen.size()));
    wav.append(stalen);
    return wav;
}

// `ms` milliseconds of silence as 16-bit mono PCM at 8 kHz in a RIFF/WAVE file.
inline QByteArray stilteWav(quint32 ms) {
    constexpr quint32 frequentie = 8000;
    return pcmWav(QByteArray(static_cast<qsizetype>(frequentie / 1000 * 2 * ms), '\0'), frequentie);
}
