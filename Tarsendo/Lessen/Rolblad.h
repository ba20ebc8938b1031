#pragma once

#include <QDialog>

class Bladknop;
class QScrollArea;
class QVBoxLayout;

// A window-modal sheet of a fixed size whose middle scrolls: the head with its title, a page-coloured
// column with room around and between its parts, and a foot with "Annuleer" at the left and the
// sheet's own button at the right, which Return presses.
class Rolblad : public QDialog {
    Q_OBJECT

public:
    QScrollArea* schuif() const { return m_schuif; }

protected:
    Rolblad(const QString& naam, const QString& titel, int breedte, int hoogte, QWidget* ouder);

    // Where the sheet's parts go, top to bottom.
    QVBoxLayout* kolom() const { return m_kolom; }
    // Ends the column and adds the foot; answers the sheet's own button, for the sheet to connect.
    Bladknop* sluitAf(const QString& knoptekst, const QString& knopnaam);

private:
    QScrollArea* m_schuif;
    QWidget* m_inhoud;
    QVBoxLayout* m_kolom;
};
