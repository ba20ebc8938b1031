#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

// A titled group of sidebar rows.
class Zijbalksectie : public QWidget {
    Q_OBJECT

public:
    explicit Zijbalksectie(const QString& titel, QWidget* ouder = nullptr);

    QString titel() const;
    void voegToe(QWidget* inhoud);
    // Less room around the heading and in the rows, for a sidebar that is short of room.
    void zetDicht(bool dicht);
    // The height the heading and the rows ask, at the present density.
    int hoogte() const;

private:
    QVBoxLayout* m_lagen;
    QLabel* m_kop;
};
