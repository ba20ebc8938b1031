// The waveform of a 180-second recording (the longest the recorder makes) through `Inkorten::golfNu`,
// which counts the frames and then reads the file in blocks, against a plain loop that decodes the whole
// sound into memory and bins it.
#include "Geluid/Aacschrijver.h"
#include "Geluid/Geluidsbestand.h"
#include "Geluid/Inkorten.h"
#include "Meting.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <cmath>
#include <numbers>
#include <span>

namespace {

// Also the length of a block in `opname`, so that each block holds one second, and the rate
// `heelDecoderen` asks the decoder for.
constexpr int frequentie = 44100;
constexpr int aantal = 2000;

// Goes through a temporary file with a unique name, removed once it is read back. An empty result
// means that nothing could be read, which `main` checks before it measures.
QByteArray opname(double seconden) {
    const QString pad =
        QDir(QDir::tempPath())
            .filePath(
                QStringLiteral("golfmeting-%1.m4a").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    auto schrijver = Aacschrijver::open(pad);
    QList<float> blok(frequentie);
    const qint64 frames = qint64(seconden * frequentie);
    // Only whole blocks are written, so a length that is no whole number of seconds is rounded up:
    // 10.5 s would give 11 blocks.
    for (qint64 begin = 0; schrijver && begin < frames; begin += blok.size()) {
        // A tone that swells and fades every ten seconds, so that the bins differ.
        for (qsizetype i = 0; i < blok.size(); ++i) {
            // Counted from the start of the recording, not of the block, so that the tone runs on
            // without a jump between blocks.
            const double t = double(begin + i) / frequentie;
            blok[i] = float(0.8 * std::abs(std::sin(std::numbers::pi * t / 10)) *
                            std::sin(2 * std::numbers::pi * 440 * t));
        }
        schrijver->schrijf(std::span<const float>(blok.constData(), size_t(blok.size())));
    }
    // Closed before the file is read back, as the writer itself lives until the function returns.
    if (schrijver)
        schrijver->sluit();
    QFile bestand(pad);
    QByteArray data;
    if (bestand.open(QIODevice::ReadOnly))
        data = bestand.readAll();
    QFile::remove(pad);
    return data;
}

// Keeps the loudest absolute sample of all channels in each bin, then scales the bins so that the
// highest is 1. A sound that can't be decoded gives an empty list, which fails the size check in
// `main`.
QList<float> heelDecoderen(const QByteArray& data) {
    const auto klank = Geluidsbestand::decodeer(data, frequentie);
    if (!klank || klank->kanalen.isEmpty())
        return {};
    const qsizetype lengte = klank->kanalen.first().size();
    QList<float> bakken(aantal, 0.0f);
    for (const QList<float>& kanaal : klank->kanalen)
        for (qsizetype i = 0; i < lengte; ++i) {
            // With 7,938,000 frames, frame 4000 gives 1.008 and so falls in bin 1. The upper limit
            // keeps rounding near the last frame from reaching past the list.
            float& bak =
                bakken[std::min<qsizetype>(qsizetype(double(i) / double(lengte) * aantal), aantal - 1)];
            bak = std::max(bak, std::abs(kanaal[i]));
        }
    const float piek = *std::max_element(bakken.cbegin(), bakken.cend());
    // Silence stays at zero instead of being divided by zero.
    if (piek > 0)
        for (float& bak : bakken)
            bak = std::min(bak / piek, 1.0f);
    return bakken;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Aacschrijver::zwijg();
    const QByteArray data = opname(kleineMeting() ? 10 : 180);
    if (!klopt(!data.isEmpty(), "de opname is gemaakt"))
        return 1;

    const QList<float> golf = Inkorten::golfNu(data, QStringLiteral("audio/mp4"), aantal);
    const QList<float> geheel = heelDecoderen(data);
    // The sizes come first: when one differs, the loop below never indexes either list.
    bool gelijk = golf.size() == aantal && geheel.size() == aantal;
    for (int i = 0; gelijk && i < aantal; ++i)
        gelijk = std::abs(golf[i] - geheel[i]) < 1e-5f;
    if (!klopt(gelijk, "beide golven zijn gelijk"))
        return 1;

    const int keer = herhalingen(5);
    const QList<double> gemeten = meet(
        keer, [&] { [[maybe_unused]] auto g = Inkorten::golfNu(data, QStringLiteral("audio/mp4"), aantal); });
    // Both sides start from the same bytes in memory, so making the recording counts in neither
    // time.
    const QList<double> vergelijking = meet(keer, [&] { [[maybe_unused]] auto g = heelDecoderen(data); });
    meldRij(
        QStringLiteral("golf van een opname van %1 s, %2 bakken").arg(kleineMeting() ? 10 : 180).arg(aantal),
        gemeten, vergelijking, QStringLiteral("≤ 2,5x het hele decoderen, zonder de klank in het geheugen"));
    return 0;
}
