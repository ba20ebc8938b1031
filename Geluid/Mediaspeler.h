#pragma once

#include "Geluid/Speler.h"

#include <QPointer>

class QMediaPlayer;

// The player of this computer: Qt Multimedia reading the bytes from memory.
class Mediaspeler : public Speler {
    Q_OBJECT

public:
    using Speler::Speler;

protected:
    bool begin(const QByteArray& data) override;
    void pauzeer() override;
    void beeindig() override;

private:
    // A new one for every recording, with its audio output and the buffer it reads as children.
    QPointer<QMediaPlayer> m_speler;
};
