#pragma once

#include <QtGlobal>

#include <span>

// Where a player pushes its samples: interleaved float frames at one rate. Tests put in one that
// hears nothing and tells what it was given.
class Geluidsuitvoer {
public:
    virtual ~Geluidsuitvoer() = default;

    // Opens for `kanalen` channels at `frequentie` Hz, dropping what an earlier opening still held;
    // false when there is no device.
    virtual bool open(int frequentie, int kanalen) = 0;
    // Frames it takes now.
    virtual qint64 ruimte() const = 0;
    // Takes up to `ruimte` frames of `stalen`; the number taken.
    virtual qint64 schrijf(std::span<const float> stalen) = 0;
    // Frames taken but not yet heard.
    virtual qint64 gebufferd() const = 0;
    // Stops and drops what was not heard.
    virtual void sluit() = 0;
};
