#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class Bestandswachtrij;
class Postvak;
class QLabel;
class QProgressBar;
class QVBoxLayout;
class Verbinding;
class Weigeringen;

// The bar at the foot of the main window that tells what has not reached the cloud yet: a status
// line while offline, catching up or while mails or files wait, and one entry per failed mail, failed
// file and refused change, each dismissed with "OK". With nothing to tell it is hidden.
class Offlinebalk : public QWidget {
    Q_OBJECT
public:
    struct Melding {
        QString id;
        QString titel;
        QString fout;
        std::function<void()> weg;
    };

    Offlinebalk(Verbinding& verbinding, Postvak& postvak, Bestandswachtrij& bestanden,
                Weigeringen& weigeringen, QWidget* ouder = nullptr);

    QList<Melding> meldingen() const;
    // The sentence of the status line; empty while it is hidden.
    QString standtekst() const;

private:
    void werkBij();

    Verbinding& m_verbinding;
    Postvak& m_postvak;
    Bestandswachtrij& m_bestanden;
    Weigeringen& m_weigeringen;
    QVBoxLayout* m_rijen;
    QWidget* m_standlijn;
    QLabel* m_standicoon;
    QProgressBar* m_bezig;
    QLabel* m_standtekst;
};
