#pragma once

#include "Geluid/Geluidsbron.h"

#include <memory>

class QAudioSource;
class QIODevice;
struct SwrContext;

// The default input device through Qt Multimedia (on Linux: PulseAudio, which PipeWire also serves),
// resampled to mono 44,100 Hz when the device offers another format.
class Microfoonbron : public Geluidsbron {
    Q_OBJECT

public:
    explicit Microfoonbron(QObject* ouder = nullptr);
    ~Microfoonbron() override;

    bool beschikbaar() const override;
    std::optional<QString> begin() override;
    void stop() override;

private:
    void lees();

    std::unique_ptr<QAudioSource> m_bron;
    QIODevice* m_invoer = nullptr;
    SwrContext* m_omzetter = nullptr;
    int m_kanalen = 1;
    int m_bytesPerFrame = 4;
};
