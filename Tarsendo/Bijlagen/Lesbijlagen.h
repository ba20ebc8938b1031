#pragma once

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

private:
    QPointer<Lesbladstaat> m_staat;
};
