#pragma once

#include <QAbstractButton>

// One pen colour of the drawing sheet: a circle of 18 points in the stroke's colour, 3 points of room
// around it, and over that room a ring in the warm ink while it is the pen's colour.
class Kleurstaal : public QAbstractButton {
    Q_OBJECT

public:
    // `kleur` is a stroke colour text ("#RRGGBBAA"), `naam` its help and accessible name.
    Kleurstaal(const QString& naam, const QString& kleur, QWidget* ouder = nullptr);

    const QString& kleur() const { return m_kleur; }
    bool gekozen() const { return m_gekozen; }
    void zetGekozen(bool gekozen);

    QSize sizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_kleur;
    bool m_gekozen = false;
};
