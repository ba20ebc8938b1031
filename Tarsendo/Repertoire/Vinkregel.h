#pragma once

#include "Tarsendo/Onderdelen/Getekendeknop.h"

// One row of a small choice popover: a checkmark whose place is always kept (visible only while the
// choice is on), then the label, across the popover's width; lit under the pointer like any choice row.
class Vinkregel : public Getekendeknop {
    Q_OBJECT

public:
    Vinkregel(const QString& tekst, bool aan, QWidget* ouder = nullptr);

    bool aan() const { return m_aan; }
    void zetAan(bool aan);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    qreal vinkmaat() const;

    bool m_aan;
};
