#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The text in place of an empty list on a material card: quiet, centred, wrapping onto as many lines
// as it needs, in a dashed box 12 points in from the card's sides and bottom.
class Materiaalleeg : public QWidget {
    Q_OBJECT

public:
    static constexpr int rand = 12;

    explicit Materiaalleeg(const QString& tekst, QWidget* ouder = nullptr);

    const QString& tekst() const { return m_tekst; }
    QLabel* label() const { return m_label; }
    // The dashed box, in the widget's own coordinates.
    QRectF kader() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_tekst;
    QLabel* m_label;
};
