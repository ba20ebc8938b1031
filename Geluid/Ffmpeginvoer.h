#pragma once

#include "Geluid/Ffmpeg.h"

#include <QIODevice>

#include <optional>

// An opened container read by FFmpeg through a Qt device, with its first sound stream. The device
// must outlive it.
struct Ffmpeginvoer {
    Ffmpeg::Io io;
    Ffmpeg::Invoer invoer;
    int stroom = -1;

    // Nothing when FFmpeg finds no sound stream in it.
    static std::optional<Ffmpeginvoer> open(QIODevice& apparaat);
};
