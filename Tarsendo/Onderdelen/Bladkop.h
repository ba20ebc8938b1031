#pragma once

#include <QWidget>

#include <optional>

class QLabel;

// The head of a sheet: a title of 19 points on one line, an optional subtitle, a line below.
class Bladkop : public QWidget {
    Q_OBJECT

public:
    explicit Bladkop(const QString& titel, std::optional<QString> ondertitel = std::nullopt,
                     QWidget* ouder = nullptr);

    QLabel* titel() const { return m_titel; }
    QLabel* ondertitel() const { return m_ondertitel; }

private:
    QLabel* m_titel;
    QLabel* m_ondertitel = nullptr;
};

// The foot of a sheet: a line above a row with buttons at the left and at the right.
class Bladvoet : public QWidget {
    Q_OBJECT

public:
    explicit Bladvoet(const QList<QWidget*>& links, const QList<QWidget*>& rechts, QWidget* ouder = nullptr);
};

// A line of one point in the separator colour across the full width.
class Balklijn : public QWidget {
    Q_OBJECT

public:
    explicit Balklijn(QWidget* ouder = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};
