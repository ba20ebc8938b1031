#pragma once

#include <QWidget>

// The time column of an hour in the day list: its start over its end, drawn by the column itself (a
// day shows many hours, and a label for each time costs more than the time).
class Uurtijden : public QWidget {
    Q_OBJECT

public:
    static constexpr int breedte = 46;

    Uurtijden(const QString& begin, const QString& einde, QWidget* ouder = nullptr);

    const QString& begin() const { return m_begin; }
    const QString& einde() const { return m_einde; }
    // Where the two times are drawn, and the width the wider of them needs.
    QRect beginvak() const;
    QRect eindevak() const;
    int tekstbreedte() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_begin;
    QString m_einde;
};
