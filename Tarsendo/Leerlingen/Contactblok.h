#pragma once

#include <QWidget>

class Administratie;
class Leerlingkopie;

// The "Contact" card: e-mail addresses and phone numbers of the working copy, with their ticks and,
// given a store, the parent-portal invitations.
class Contactblok : public QWidget {
    Q_OBJECT
public:
    // `administratie` may be null: a pupil that is not stored yet has no invitation part.
    Contactblok(Leerlingkopie& kopie, Administratie* administratie, QWidget* ouder = nullptr);

private:
    Leerlingkopie& m_kopie;
    Administratie* m_administratie;
};
