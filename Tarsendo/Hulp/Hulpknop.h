#pragma once

#include <QAbstractButton>

class Focusring;
class QVariantAnimation;

// The round floating help button over the detail area: a question mark on a translucent disc.
class Hulpknop : public QAbstractButton {
    Q_OBJECT
public:
    explicit Hulpknop(QWidget* ouder = nullptr);

    QSize sizeHint() const override { return {40, 40}; }

    // Fades in or out while its window is on screen, and is shown or hidden at once otherwise. While
    // it fades out it takes no clicks.
    void zetGetoond(bool getoond);
    // Where it is going: shown, or hidden once the fade is done.
    bool getoond() const { return m_getoond; }
    qreal dekking() const { return m_dekking; }
    // The fade under way, if any; none once it is done.
    const QVariantAnimation* overgang() const;

protected:
    void paintEvent(QPaintEvent*) override;
    // Only the circle reacts to clicks.
    bool hitButton(const QPoint& punt) const override;

private:
    QVariantAnimation* m_overgang;
    bool m_getoond = true;
    qreal m_dekking = 1.0;
    Focusring* m_focusring;
};
