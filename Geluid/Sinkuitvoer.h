#pragma once

#include "Geluid/Geluidsuitvoer.h"

#include <memory>

class QAudioSink;
class QIODevice;

// The sound device of this computer: a `QAudioSink` on the default output, fed by pushing.
class Sinkuitvoer final : public Geluidsuitvoer {
public:
    Sinkuitvoer();
    ~Sinkuitvoer() override;

    bool open(int frequentie, int kanalen) override;
    qint64 ruimte() const override;
    qint64 schrijf(std::span<const float> stalen) override;
    qint64 gebufferd() const override;
    void sluit() override;

private:
    bool kapot() const;

    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_apparaat = nullptr;
    int m_kanalen = 1;
};
