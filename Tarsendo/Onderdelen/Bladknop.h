#pragma once

#include "Tarsendo/Onderdelen/Getekendeknop.h"

#include <QColor>

// A button of a sheet's foot ("Annuleer", "Bewaar"): a 28-point capsule; `vol` marks the default
// button (white on the platform accent while enabled), `rood` a destructive one.
class Bladknop : public Getekendeknop {
    Q_OBJECT

public:
    Bladknop(const QString& tekst, bool vol = false, bool rood = false, QWidget* ouder = nullptr);

    bool vol() const { return m_vol; }
    void zetVol(bool vol);
    bool rood() const { return m_rood; }
    // A filled button in another colour than the platform accent, for one that asks attention.
    void zetTint(const QColor& tint);
    // The small control size: a 22-point capsule in smaller letters, for a button inside a row.
    void zetKlein(bool klein);

    // Filled only while enabled.
    bool gevuld() const { return m_vol && isEnabled(); }
    QColor inkt() const;
    QColor vulling() const;
    qreal dekking() const { return isEnabled() ? 1.0 : 0.7; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool m_vol;
    bool m_rood;
    QColor m_tint;
    bool m_klein = false;
};
