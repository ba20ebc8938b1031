#pragma once

#include <QAbstractButton>

// The round floating help button over the detail area: a question mark on a translucent disc.
class Hulpknop : public QAbstractButton {
    Q_OBJECT
public:
    explicit Hulpknop(QWidget* ouder = nullptr);

    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent*) override;
    // Only the circle reacts to clicks.
    bool hitButton(const QPoint& punt) const override;
};
