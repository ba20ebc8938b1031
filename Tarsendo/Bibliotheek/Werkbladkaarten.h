#pragma once

class QWidget;
class Werkbladmodel;

// The cards of the work editor that come with the next screen: one maker each, so that screen puts
// its real card in the stand-in's place.
struct Werkbladkaarten {
    static QWidget* instrumenten(Werkbladmodel& model, QWidget* ouder);
    static QWidget* trefwoorden(Werkbladmodel& model, QWidget* ouder);
    static QWidget* bestanden(Werkbladmodel& model, QWidget* ouder);
};
