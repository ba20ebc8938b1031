#pragma once

#include <QDateTime>
#include <QWidget>

class Groepsavatar;
class Groepslesbladmodel;
class QLabel;
class QToolButton;

// The top strip of a group's lesson sheet: the group avatar and name, the way to the previous and
// next group lesson, the date line and the member line.
class Groepslesbladkop : public QWidget {
    Q_OBJECT

public:
    explicit Groepslesbladkop(Groepslesbladmodel& model, QWidget* ouder = nullptr);

    Groepsavatar* avatar() const { return m_avatar; }
    QLabel* titel() const { return m_titel; }
    QToolButton* vorigeknop() const { return m_vorige; }
    QToolButton* volgendeknop() const { return m_volgende; }
    QLabel* datumregel() const { return m_datum; }
    QLabel* ledenregel() const { return m_leden; }

signals:
    // The previous or next group lesson's day, asked again at the click.
    void dagGevraagd(const QDateTime& datum);

private:
    void toon();
    void stap(bool vooruit);

    Groepslesbladmodel& m_model;
    Groepsavatar* m_avatar;
    QLabel* m_titel;
    QToolButton* m_vorige;
    QToolButton* m_volgende;
    QLabel* m_datum;
    QLabel* m_leden;
};
