#pragma once

#include <QAbstractButton>

class Focusring;
#include <QColor>

// A count tile of an import's preview: the number large, a title and a subtitle in the tile's colour,
// on a tint of it; a 2-point rim of the colour marks the tile whose rows are shown.
class Teltegel : public QAbstractButton {
    Q_OBJECT

public:
    Teltegel(const QColor& kleur, QWidget* ouder = nullptr);

    void zet(qsizetype aantal, const QString& titel, const QString& ondertitel);
    qsizetype aantal() const { return m_aantal; }
    const QString& titel() const { return m_titel; }
    const QString& ondertitel() const { return m_ondertitel; }
    bool gekozen() const { return m_gekozen; }
    void zetGekozen(bool gekozen);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_kleur;
    qsizetype m_aantal = 0;
    QString m_titel;
    QString m_ondertitel;
    bool m_gekozen = false;
    Focusring* m_focusring;
};
