#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Bladknop;
class Bladkop;
class QLabel;
class QVBoxLayout;
class Verwijderingsvraag;

// The frame the rehearsal and play-moment sheets share: 600 wide, as high as the window leaves between
// 480 and 780, the header over a scrolling column of cards, the orange line of a refusal and the foot
// with "Annuleer" and the save button, which Return presses; and the question a removal asks.
class Tijdvakblad : public QDialog {
    Q_OBJECT

public:
    Verwijderingsvraag& vraag() const { return *m_vraag; }
    Bladkop* kop() const { return m_kop; }
    QLabel* melding() const { return m_melding; }
    Bladknop* annuleerknop() const { return m_annuleer; }
    Bladknop* bewaarknop() const { return m_bewaar; }

protected:
    // What differs between the sheets' frames.
    struct Kader {
        QString naam;
        QString titel;
        QString ondertitel;
        QString bewaartekst;
        // The scrolling content, made with `kaartkolom`.
        QWidget* inhoud = nullptr;
        // At the foot's leading end.
        QList<QWidget*> links;
        // Stores the sheet; true closes it.
        std::function<bool()> bewaar;
    };

    explicit Tijdvakblad(QWidget* ouder);

    void bouwKader(const Kader& kader);
    // Window-modal over its parent; it deletes itself once closed.
    void toonOverOuder();
    // The column of cards on `vlak`: paper, 20 in from the edges, 14 between the cards.
    static QVBoxLayout* kaartkolom(QWidget* vlak);
    // The orange line above the foot; none hides it.
    void zetMelding(const std::optional<QString>& melding);

private:
    Verwijderingsvraag* m_vraag;
    Bladkop* m_kop = nullptr;
    QLabel* m_melding = nullptr;
    Bladknop* m_annuleer = nullptr;
    Bladknop* m_bewaar = nullptr;
};
