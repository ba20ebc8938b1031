#pragma once

#include <QDateTime>
#include <QWidget>

class Lesbladbasismodel;
class QToolButton;
class QVBoxLayout;

// The frame of a lesson sheet's top strip, a pupil's or a group's: the avatar at the leading edge, the
// title line with the steps to the previous and next lesson (Ctrl+[ and Ctrl+]), and the lines under
// the title.
class Lesbladkopbasis : public QWidget {
    Q_OBJECT

public:
    QToolButton* vorigeknop() const { return m_vorige; }
    QToolButton* volgendeknop() const { return m_volgende; }

signals:
    // The previous or next lesson day, asked again at the click.
    void dagGevraagd(const QDateTime& datum);

protected:
    explicit Lesbladkopbasis(Lesbladbasismodel& model, QWidget* ouder = nullptr);

    // Lays the strip out: `titel` on the title line, then the steps and `achter`, if any. The column
    // returned takes the lines under the title.
    QVBoxLayout* bouw(QWidget* avatar, QWidget* titel, QWidget* achter = nullptr);
    // The steps as the model has them now.
    void toonStappen();

private:
    void stap(bool vooruit);

    Lesbladbasismodel& m_model;
    QToolButton* m_vorige;
    QToolButton* m_volgende;
};
