#pragma once

#include <QWidget>

class Leerlingkopie;

// The "Notitie" card: a note of two to six lines on the working copy.
class Notitieblok : public QWidget {
    Q_OBJECT
public:
    explicit Notitieblok(Leerlingkopie& kopie, QWidget* ouder = nullptr);

private:
    Leerlingkopie& m_kopie;
};
