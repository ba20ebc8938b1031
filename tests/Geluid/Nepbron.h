// A sound source the test feeds by hand, as fast as it likes: a sine tone in blocks of a second.
#pragma once

#include "Geluid/Geluidsbron.h"

#include <QList>

#include <cmath>
#include <numbers>

class Nepbron : public Geluidsbron {
public:
    std::optional<QString> weigering; // why `begin` fails, when set
    bool vangt = false;
    bool aanwezig = true; // a device to capture from

    bool beschikbaar() const override { return aanwezig; }

    std::optional<QString> begin() override {
        vangt = !weigering;
        return weigering;
    }
    void stop() override { vangt = false; }

    // `seconden` of a 440-Hz tone at 44,100 Hz; only while capturing, as a real device does.
    void geef(double seconden) {
        const qint64 totaal = qint64(seconden * 44100);
        for (qint64 gegeven = 0; gegeven < totaal && vangt;) {
            const qint64 blok = std::min<qint64>(44100, totaal - gegeven);
            QList<float> stalen(blok);
            for (qint64 i = 0; i < blok; ++i)
                stalen[i] = float(0.5 * std::sin(2 * std::numbers::pi * 440 * double(m_frame + i) / 44100));
            m_frame += blok;
            gegeven += blok;
            emit this->stalen(stalen);
        }
    }
    void breekAf() { emit afgebroken(QStringLiteral("apparaat weg")); }

private:
    qint64 m_frame = 0;
};
