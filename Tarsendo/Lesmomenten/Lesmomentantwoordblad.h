#pragma once

#include "Tarsendo/Lesmomenten/LesmomentantwoordbladModel.h"

#include <QDialog>

class Bladkop;
class QCheckBox;
class Bladknop;
class QVBoxLayout;

// The sheet "Antwoord van de leerling", window-modal over its opener: the cards of its model between a
// head and a foot with "Vraag intrekken", "Later" and "Overnemen". Each button closes it.
class Lesmomentantwoordblad : public QDialog {
    Q_OBJECT

public:
    Lesmomentantwoordblad(Administratie& administratie, Lesmomentvraag vraag, QWidget* ouder = nullptr);

    LesmomentantwoordbladModel& model() const { return *m_model; }
    Bladknop* overneemknop() const { return m_overnemen; }
    Bladknop* intrekknop() const { return m_intrekken; }
    Bladknop* laterknop() const { return m_later; }

    // 400 to 700 high by the room its window leaves; 640 without a window.
    static int dak(std::optional<int> beschikbaar);

private:
    void planBijwerken();
    void werkBij();

    LesmomentantwoordbladModel* m_model;
    Bladkop* m_kop;
    QVBoxLayout* m_kaarten;
    Bladknop* m_intrekken;
    Bladknop* m_later;
    Bladknop* m_overnemen;
    bool m_gepland = false;
};
