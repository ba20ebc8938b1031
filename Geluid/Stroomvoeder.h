#pragma once

#include <QList>

#include <memory>

class Geluidsstroom;
class Geluidsuitvoer;

// A decoding stream that feeds an output while it plays: it decodes a block at a time and keeps what
// the output did not take yet, so a long sound is never decoded whole. Both players feed through it.
class Stroomvoeder {
public:
    Stroomvoeder();
    ~Stroomvoeder();

    // Starts over on `stroom` (none: nothing to play); `uitgelezen` when there is nothing left to read.
    void begin(std::unique_ptr<Geluidsstroom> stroom, bool uitgelezen = false);
    // Drops the stream and what waits; what was written stays counted until the next `begin`.
    void stop();

    Geluidsstroom* stroom() const { return m_stroom.get(); }
    // Writes what the output has room for, decoding blocks of at most `blok` frames. A damaged stretch
    // ends the sound where it begins.
    void voed(Geluidsuitvoer& uitvoer, qint64 blok);
    // The frames handed to the output since `begin`.
    qint64 geschreven() const { return m_geschreven; }
    bool uitgelezen() const { return m_uitgelezen; }
    // Read to its end and all of it handed to the output.
    bool alGeschreven() const { return m_uitgelezen && m_wachtendVanaf >= m_wachtend.size(); }

private:
    std::unique_ptr<Geluidsstroom> m_stroom;
    // Decoded but not yet taken by the output, interleaved, from `m_wachtendVanaf` on.
    QList<float> m_wachtend;
    qsizetype m_wachtendVanaf = 0;
    qint64 m_geschreven = 0;
    bool m_uitgelezen = false;
};
