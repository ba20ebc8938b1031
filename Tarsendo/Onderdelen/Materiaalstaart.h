#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QMenu;

// The end of a material row: its length (hidden until set) and the "Meer" button, whose menu `vul` fills
// each time it opens, so that it shows the player, folders and days of that moment.
class Materiaalstaart : public QWidget {
public:
    explicit Materiaalstaart(std::function<void(QMenu*)> vul, QWidget* ouder = nullptr);

    QLabel* duur() const { return m_duur; }

private:
    QLabel* m_duur = nullptr;
};
