#pragma once

#include "Tarsendo/Ouderportaal/OuderantwoordbladModel.h"

#include <QDialog>

#include <optional>

class Administratie;
class Bladknop;
class Draaiwiel;
class QLabel;
class Tekstvak;

// "Antwoord op bericht over …": the answer to one family's message, mailed from the portal's address
// with the message quoted under it. 560 wide, as high as the window leaves (420 to 640). Ctrl+Return
// sends when "Verstuur" can.
class Ouderantwoordblad : public QDialog {
    Q_OBJECT

public:
    Ouderantwoordblad(Administratie& administratie, Ouderbericht bericht, QWidget* ouder = nullptr,
                      Kalender kalender = Kalender::vanHetSysteem());

    // Opens the sheet window-modal over `ouder`; gone once closed.
    static Ouderantwoordblad* open(Administratie& administratie, const Ouderbericht& bericht, QWidget* ouder);
    // The sheet's height for the room a window leaves; 640 without a window.
    static int hoogte(std::optional<int> beschikbaar);

    OuderantwoordbladModel& model() const { return *m_model; }
    Tekstvak* vak() const { return m_vak; }
    Bladknop* verstuurknop() const { return m_verstuur; }
    QLabel* foutregel() const { return m_fout; }

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void werkBij();

    OuderantwoordbladModel* m_model;
    Tekstvak* m_vak;
    QWidget* m_foutblok;
    QLabel* m_fout;
    Draaiwiel* m_wiel;
    Bladknop* m_verstuur;
};
