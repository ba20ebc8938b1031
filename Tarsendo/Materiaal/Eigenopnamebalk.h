#pragma once

#include <QWidget>

class EigenmateriaalschermModel;
class QAbstractButton;
class QLabel;

// The bar beside the own-material title while the screen's own recorder runs: a red dot, the time
// recorded, the time left of the three minutes, and "Weg", which stops without keeping anything.
class Eigenopnamebalk : public QWidget {
    Q_OBJECT

public:
    explicit Eigenopnamebalk(EigenmateriaalschermModel& model, QWidget* ouder = nullptr);

    QLabel* opgenomen() const { return m_opgenomen; }
    QLabel* over() const { return m_over; }
    QAbstractButton* wegknop() const { return m_weg; }

private:
    void volg();

    EigenmateriaalschermModel& m_model;
    QLabel* m_opgenomen;
    QLabel* m_over;
    QAbstractButton* m_weg;
};
