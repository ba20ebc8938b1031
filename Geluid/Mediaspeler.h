#pragma once

#include "Geluid/Speler.h"

#include <QList>

#include <memory>
#include <optional>

class Geluidsstroom;
class Geluidsuitvoer;
class Wekker;

// The player of this computer: FFmpeg decodes the bytes while they play (a long MP3 is never decoded
// whole) and pushes the samples into a `Geluidsuitvoer`, the sound device unless a test gives another.
// A 0.1-second clock feeds it and publishes the position: the frames written minus those it still holds.
class Mediaspeler : public Speler {
    Q_OBJECT

public:
    explicit Mediaspeler(QObject* ouder = nullptr);
    Mediaspeler(std::unique_ptr<Geluidsuitvoer> uitvoer, Wekker& wekker, QObject* ouder = nullptr);
    ~Mediaspeler() override;

protected:
    bool begin(const QByteArray& data) override;
    void pauzeer() override;
    void beeindig() override;

private:
    void tik();
    void voed();
    void zetKlokStil();

    std::unique_ptr<Geluidsuitvoer> m_uitvoer;
    Wekker* m_wekker;
    std::unique_ptr<Geluidsstroom> m_stroom;
    std::optional<quint64> m_klok;
    // Decoded but not yet taken by the output, interleaved, from `m_wachtendVanaf` on.
    QList<float> m_wachtend;
    qsizetype m_wachtendVanaf = 0;
    qint64 m_geschreven = 0;
    bool m_uitgelezen = false;
};
