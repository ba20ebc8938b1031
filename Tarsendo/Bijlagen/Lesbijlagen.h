#pragma once

#include "Tarsendo/Materiaal/Materiaalstappen.h"

#include <QPointer>
#include <QWidget>

class Administratie;
class Lesbladstaat;

// The attachments of a lesson, drawn as a card on the lesson sheet. Not built yet: a named stand-in
// that already takes what the sheet gives it.
class Lesbijlagen : public QWidget {
    Q_OBJECT

public:
    // `staat` holds the lesson the attachments belong to.
    Lesbijlagen(Administratie& administratie, Lesbladstaat& staat, QWidget* ouder = nullptr);

    Lesbladstaat* staat() const;
    // Its busy flag and notice.
    Materiaalstappen* stappen() const { return m_stappen; }

    // Keeps a drawing or file of the lesson in the own material through `kopie`, and tells where
    // the copy went in an alert.
    QCoro::Task<> bewaarInEigenMateriaal(Materiaalstappen::Kopie kopie);

private:
    void toonMelding();

    QPointer<Lesbladstaat> m_staat;
    Materiaalstappen* m_stappen;
};
