#pragma once

class QWidget;
class Werkbladmodel;

// The list and file cards of the work editor, one maker each.
struct Werkbladkaarten {
    static QWidget* instrumenten(Werkbladmodel& model, QWidget* ouder);
    static QWidget* trefwoorden(Werkbladmodel& model, QWidget* ouder);
    static QWidget* bestanden(Werkbladmodel& model, QWidget* ouder);
};
