#pragma once

#include <QWidget>

class Leerlingkopie;

// The "Persoonlijk" card: names, birth date, address and society of the working copy.
class Persoonlijkblok : public QWidget {
    Q_OBJECT
public:
    explicit Persoonlijkblok(Leerlingkopie& kopie, QWidget* ouder = nullptr);

private:
    Leerlingkopie& m_kopie;
};
