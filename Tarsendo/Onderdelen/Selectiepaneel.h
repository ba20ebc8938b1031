#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

// The detail column while several records are chosen: on the page colour, a panel at most 640 wide at
// the top left, and the notice of the last action on them all, which stays until another replaces it.
class Selectiepaneel : public QWidget {
    Q_OBJECT

public:
    QLabel* melding() const { return m_meldingtekst; }

protected:
    // `meldingruimte`: the room above the notice.
    Selectiepaneel(const QString& naam, int meldingruimte, QWidget* ouder);

    // The panel's column, top to bottom.
    QVBoxLayout* kolom() const { return m_kolom; }
    // The notice's row, hidden until a notice comes, for the panel to place.
    QWidget* meldingsrij() const { return m_melding; }
    // Shows the notice; none leaves the last one standing.
    void toonMelding(const std::optional<QString>& tekst);

private:
    QVBoxLayout* m_kolom;
    QWidget* m_melding;
    QLabel* m_meldingbeeld;
    QLabel* m_meldingtekst;
};
