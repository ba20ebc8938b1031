#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

// The waveform of a recording and cutting a stretch out of it. `soort` is the MIME type of `data`:
// "audio/mpeg" is MP3, anything else MPEG-4 audio. Both work off the main thread on a copy in the
// temporary folder ("inkorten-{UUID}.mp3|m4a") that is gone when they return.
namespace Inkorten {

struct Ingekort {
    QByteArray data; // an m4a file with AAC
    double duur = 0; // seconds, measured on the written file
};

// `aantal` bins in time order, each the loudest sample of its stretch over all channels, scaled so
// that the loudest bin is 1; all zeros for silence, empty for data that is no sound.
QCoro::Task<QList<float>> golf(QByteArray data, QString soort, int aantal);

// The stretch from `van` to `tot` seconds as a new m4a: an MPEG-4 recording is first cut without
// encoding again, an MP3 (or a cut that failed) is encoded to AAC. Throws `Inkortfout`.
QCoro::Task<Ingekort> kortIn(QByteArray data, QString soort, double van, double tot);

// The same, on the calling thread.
QList<float> golfNu(const QByteArray& data, const QString& soort, int aantal);

} // namespace Inkorten
