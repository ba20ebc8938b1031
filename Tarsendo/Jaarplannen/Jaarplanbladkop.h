#pragma once

#include <QWidget>

class JaarplanbladModel;
class QLabel;
class Pilknop;

// The header row of a year-plan sheet; a stand-in that shows whose plan it is and offers the two
// template sheets until the full header is built.
class Jaarplanbladkop : public QWidget {
    Q_OBJECT

public:
    explicit Jaarplanbladkop(JaarplanbladModel& model, QWidget* ouder = nullptr);

    QLabel* naam() const { return m_naam; }
    Pilknop* importeer() const { return m_importeer; }
    Pilknop* bewaar() const { return m_bewaar; }

private:
    void werkBij();

    JaarplanbladModel& m_model;
    QLabel* m_naam;
    Pilknop* m_importeer;
    Pilknop* m_bewaar;
};
