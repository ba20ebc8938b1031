#pragma once

#include "Geluid/Speler.h"

#include <QByteArray>
#include <QStringList>

// The player that makes no sound, for tests and screenshots: it takes any bytes but none, plays them
// for `lengte` seconds and moves only when told (`zetPositie`, `afgelopen`).
class StilleSpeler : public Speler {
    Q_OBJECT

public:
    using Speler::Speler;

    double lengte = 187.6;
    // What the player was asked, in order: "begin", "pauzeer", "beeindig".
    QStringList gevraagd;
    // The bytes of the last `begin`.
    QByteArray gekregen;

    using Speler::afgelopen;
    using Speler::geweigerd;
    using Speler::zetPositie;

protected:
    bool begin(const QByteArray& data) override {
        gevraagd << QStringLiteral("begin");
        gekregen = data;
        if (data.isEmpty())
            return false;
        zetDuur(lengte);
        return true;
    }
    void pauzeer() override { gevraagd << QStringLiteral("pauzeer"); }
    void beeindig() override { gevraagd << QStringLiteral("beeindig"); }
};
