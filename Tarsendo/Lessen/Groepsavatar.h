#pragma once

#include <QColor>
#include <QWidget>

// The round picture that stands for a group where pupils and groups are listed side by side, the
// same size as a pupil's avatar: always three people on a warm disc, with a thin ring in the chosen
// look. No photo and no initials.
class Groepsavatar : public QWidget {
    Q_OBJECT

public:
    explicit Groepsavatar(qreal maat, bool gekozen = false, QWidget* ouder = nullptr);

    qreal maat() const { return m_maat; }
    bool gekozen() const { return m_gekozen; }
    void zetGekozen(bool gekozen);

    // The symbol's size: 0.36 of the avatar.
    qreal symboolmaat() const { return m_maat * 0.36; }
    // Colours of the appearance the avatar is drawn in; the ring is transparent unless chosen.
    QColor vlakkleur() const;
    QColor symboolkleur() const;
    QColor ringkleur() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    qreal m_maat;
    bool m_gekozen;
};
