#pragma once

#include <QWidget>

class QLabel;

// A red-tinted block with an error message and a warning symbol; the text can be selected, and is
// announced to screen readers when the block appears and when its text changes.
class Foutblok : public QWidget {
    Q_OBJECT

public:
    explicit Foutblok(const QString& tekst, QWidget* ouder = nullptr);

    void zetTekst(const QString& tekst);
    QString tekst() const;
    QLabel* label() const { return m_label; }

signals:
    void aangekondigd(const QString& tekst);

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void kondigAan();

    QLabel* m_label;
};

// The sideways shake of a wrong entry: at rest for every whole t, 10 points out at t = 0.125.
qreal schudverschuiving(qreal t);
// Shakes the widget once, twice to each side, back where it started.
void schud(QWidget* doel);
