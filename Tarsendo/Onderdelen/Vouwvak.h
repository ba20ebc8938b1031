#pragma once

#include <QWidget>

class QGraphicsOpacityEffect;

// Shows part of its content's height, from nothing to all of it, and clips the rest: a part that
// unfolds (`open`) or folds away after a click, settling in half a second without overshoot like a
// well-damped spring. Folded away it hides. With `vervaagt` the content also fades in or out.
class Vouwvak : public QWidget {
    Q_OBJECT

public:
    static constexpr int duur = 500;

    Vouwvak(QWidget* inhoud, bool open, bool vervaagt = false, QWidget* ouder = nullptr);

    // How much of the content shows, 0 to 1; while it folds away the content takes no clicks.
    qreal deel() const { return m_deel; }
    qreal dekking() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breedte) const override { return qRound(volleHoogte(breedte) * m_deel); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent*) override { schik(); }

private:
    int volleHoogte(int breedte) const;
    void schik();

    QWidget* m_inhoud;
    qreal m_deel;
    QGraphicsOpacityEffect* m_dekking = nullptr;
};
