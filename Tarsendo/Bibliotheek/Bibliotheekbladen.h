#pragma once

#include <functional>

class Bibliotheekmodel;
class QDialog;
class QWidget;

// The sheets the library opens from its state, each made by a maker of its own so that the screen
// that builds it can put its real sheet in the stand-in's place. A maker reads what it needs from
// the model (`bewerken`, `bekijken`, `lijstbeheer`, …); the library clears the flag when it closes.
struct Bibliotheekbladen {
    using Maker = std::function<QDialog*(Bibliotheekmodel&, QWidget* ouder)>;

    Maker werkbladen;      // the work editor, on `bewerken`
    Maker werkkaart;       // a work to look at, on `bekijken`
    Maker lijstbeheer;     // a managed list, on `lijstbeheer`
    Maker geleendebeheer;  // duplicates and hidden borrowed works
    Maker werkeninlezen;   // the works import
    Maker partiturenlezen; // reading score files

    // What every library uses; starts with the named stand-ins.
    static Bibliotheekbladen& huidige();
};
