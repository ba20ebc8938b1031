#pragma once

#include "Tarsendo/Onderdelen/Getekendeknop.h"

// The small capsule button of sheets, cards and popovers: quiet text in a capsule that can be
// filled, red (destructive, solid red under the pointer) or ringed in the accent colour (with its
// text in the full ink). Disabled, the whole pill is drawn at half strength.
class Pilknop : public Getekendeknop {
    Q_OBJECT

public:
    struct Stijl {
        bool gevuld = false;
        bool rood = false;
        bool sterkeRand = false;
    };

    Pilknop(const QString& tekst, const QString& symbool, Stijl stijl, QWidget* ouder = nullptr);

    const Stijl& stijl() const { return m_stijl; }
    // Solid red under the pointer: destructive, hovered and enabled.
    bool roodActief() const { return m_stijl.rood && erboven() && isEnabled(); }

    // Colours of the look, for the drawing and for tests.
    QColor inkt() const;
    QColor vulling() const;
    QColor rand() const;
    qreal dekking() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Stijl m_stijl;
};

// The capsule behind a selected or hovered row or pill.
namespace Pilachtergrond {
QColor vulling(bool gekozen, bool erboven);
}
