#pragma once

#include "Geluid/Speler.h"
#include "Geluid/Stroomvoeder.h"

#include <memory>
#include <optional>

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
    void zetKlokStil();

    std::unique_ptr<Geluidsuitvoer> m_uitvoer;
    Wekker* m_wekker;
    Stroomvoeder m_voeder;
    std::optional<quint64> m_klok;
};
