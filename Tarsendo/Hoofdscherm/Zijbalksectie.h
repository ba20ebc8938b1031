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

private:
    QVBoxLayout* m_lagen;
    QLabel* m_kop;
};
