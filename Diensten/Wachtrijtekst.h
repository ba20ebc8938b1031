#pragma once

#include "Diensten/Verbinding.h"

#include <QString>

class Bestandswachtrij;
class Postvak;
class Weigeringen;

// The sentence of the offline bar, from the connection state and what still waits, and whether the
// bar has anything to show.
class Wachtrijtekst {
public:
    // The services the bar reads.
    struct Bronnen {
        const Verbinding& verbinding;
        const Postvak& postvak;
        const Bestandswachtrij& bestanden;
        const Weigeringen& weigeringen;

        // The application's shared ones.
        static Bronnen gedeeld();
    };

    // "1 mail en 2 bestanden"; empty with nothing waiting.
    static QString aantallen(qint64 mails, qint64 bestanden);
    static QString tekst(Verbinding::Stand stand, qint64 mails, qint64 bestanden);

    static QString huidig(const Bronnen& bronnen);
    static bool ietsOnderweg(const Bronnen& bronnen);
    static bool zichtbaar(const Bronnen& bronnen);
    static QString huidig() { return huidig(Bronnen::gedeeld()); }
    static bool ietsOnderweg() { return ietsOnderweg(Bronnen::gedeeld()); }
    static bool zichtbaar() { return zichtbaar(Bronnen::gedeeld()); }
};
