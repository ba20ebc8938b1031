#pragma once

#include "Tarsendo/Onderdelen/Materiaalrij.h"

class Administratie;
class LesbijlagerijModel;
class QLabel;
class QMenu;
class QToolButton;
class Speelknop;

// The row of one drawing or file in a lesson's attachments block: its card, tile or play button, its
// title and kind, the time of a sound, a wheel while a PDF is fetched, and its menu, also on a right
// click. A click on the row (on a sound's play button only) does what the model says.
class Lesbijlagerij : public Materiaalrij {
    Q_OBJECT

public:
    // `model` becomes the row's child.
    Lesbijlagerij(LesbijlagerijModel* model, Administratie& administratie, QWidget* ouder = nullptr);

    LesbijlagerijModel* model() const { return m_model; }
    // Null but for a sound.
    Speelknop* speelknop() const { return m_speelknop; }
    // Null but for a sound with a length.
    QLabel* tijd() const { return m_tijd; }
    // Null but for a PDF.
    QWidget* wiel() const { return m_wiel; }
    QToolButton* menuknop() const { return m_menuknop; }
    // The row's menu as it is now.
    QMenu* maakMenu(QWidget* ouder);

protected:
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    void contextMenuEvent(QContextMenuEvent* gebeurtenis) override;

private:
    void vulMenu(QMenu& menu);
    void werkBij();

    LesbijlagerijModel* m_model;
    Speelknop* m_speelknop = nullptr;
    QLabel* m_tijd = nullptr;
    QWidget* m_wiel = nullptr;
    QToolButton* m_menuknop = nullptr;
};
