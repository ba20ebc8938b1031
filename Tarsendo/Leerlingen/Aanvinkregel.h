#pragma once

#include <QWidget>

class QCheckBox;
class QGraphicsOpacityEffect;

// A form row led by a checkbox (120 wide) that switches its content on; the content is disabled and
// dimmed to 0.4 while the box is off. Every row but the first of its group has a line above it.
class Aanvinkregel : public QWidget {
    Q_OBJECT

public:
    Aanvinkregel(const QString& label, QWidget* inhoud, bool eerste = false, QWidget* ouder = nullptr);

    QCheckBox* vink() const { return m_vink; }
    QWidget* inhoud() const { return m_inhoud; }
    bool aan() const;
    // Sets the box without reporting it back.
    void zetAan(bool aan);
    bool heeftLijn() const { return m_lijn != nullptr; }
    qreal dekking() const;

signals:
    void omgezet(bool aan);

private:
    void toon(bool aan);

    QCheckBox* m_vink;
    QWidget* m_inhoud;
    QGraphicsOpacityEffect* m_dimmer;
    QWidget* m_lijn = nullptr;
};
