#pragma once

#include <QWidget>

class Pilknop;
class QAbstractButton;
class QLabel;

// The header over the week and month calendars: the period's title, "Vandaag" (idle while the
// period holds today) and the arrows to the previous and next period. It only reports the press.
class Kalenderkop : public QWidget {
    Q_OBJECT

public:
    Kalenderkop(const QString& titel, bool toontVandaag, QWidget* ouder = nullptr);

    QLabel* titel() const { return m_titel; }
    Pilknop* vandaagknop() const { return m_vandaag; }
    QAbstractButton* vorigeknop() const { return m_vorige; }
    QAbstractButton* volgendeknop() const { return m_volgende; }

signals:
    void vorige();
    void volgende();
    void vandaag();

private:
    QLabel* m_titel;
    Pilknop* m_vandaag;
    QAbstractButton* m_vorige;
    QAbstractButton* m_volgende;
};
