#pragma once

#include "Tarsendo/Onderdelen/Kaartkop.h"

class QCheckBox;
class QGraphicsOpacityEffect;

// A form row led by a checkbox (120 wide) that switches its content on; the content is disabled and
// dimmed to 0.4 while the box is off. Every row but the first of its group has a line above it.
class Aanvinkregel : public Formregel {
    Q_OBJECT

public:
    Aanvinkregel(const QString& label, QWidget* inhoud, bool eerste = false, QWidget* ouder = nullptr);

    QCheckBox* vink() const { return m_vink; }
    QWidget* inhoud() const { return m_inhoud; }
    bool aan() const;
    // Sets the box without reporting it back.
    void zetAan(bool aan);
    qreal dekking() const;

signals:
    void omgezet(bool aan);

private:
    Aanvinkregel(QCheckBox* vink, QWidget* inhoud, bool eerste, QWidget* ouder);
    void toon(bool aan);

    QCheckBox* m_vink;
    QWidget* m_inhoud;
    QGraphicsOpacityEffect* m_dimmer;
};
