#pragma once

#include <QAbstractButton>

// A round key of the unlock keypad: the face colour at rest, under the pointer and while pressed,
// with a thin rim. It never takes the focus, so the keys keep going to the lock screen.
class Cijfertoets : public QAbstractButton {
    Q_OBJECT
public:
    explicit Cijfertoets(const QString& label, QWidget* ouder = nullptr);

    QSize sizeHint() const override { return {60, 60}; }
    bool erboven() const { return m_erboven; }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* gebeurtenis) override;
    void leaveEvent(QEvent* gebeurtenis) override;
    bool hitButton(const QPoint& punt) const override;

private:
    bool m_erboven = false;
};
