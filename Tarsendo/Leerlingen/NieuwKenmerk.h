#pragma once

#include "Kern/Basis/Klok.h"
#include "Kern/Leerlingen/Kenmerk.h"

#include <QDialog>

#include <functional>

class Bladknop;
class Datumveld;
class Formregel;
class NieuwKenmerkModel;
class QCheckBox;
class QLineEdit;

// The sheet "Kenmerk toevoegen" (420 wide): a name, a start and maybe an end; "Bewaar" hands the new
// characteristic to the host.
class NieuwKenmerk : public QDialog {
    Q_OBJECT
public:
    using Bewaar = std::function<void(const Kenmerk&)>;
    explicit NieuwKenmerk(Bewaar bewaar, QWidget* ouder = nullptr, const Klok& klok = Klok::systeem());
    // Opens the sheet window-modal over `ouder`; it deletes itself once closed.
    static NieuwKenmerk* open(QWidget* ouder, Bewaar bewaar);

    NieuwKenmerkModel& model() const { return *m_model; }
    QLineEdit* naamveld() const { return m_naam; }
    Datumveld* vanafveld() const { return m_vanaf; }
    QCheckBox* eindvink() const { return m_einde; }
    Formregel* totregel() const { return m_totregel; }
    Datumveld* totveld() const { return m_tot; }
    Bladknop* bewaarknop() const { return m_bewaarknop; }
    Bladknop* annuleerknop() const { return m_annuleer; }

protected:
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void toon();
    void maatBij();

    NieuwKenmerkModel* m_model;
    QLineEdit* m_naam;
    Datumveld* m_vanaf;
    QCheckBox* m_einde;
    Formregel* m_totregel;
    Datumveld* m_tot;
    Bladknop* m_bewaarknop;
    Bladknop* m_annuleer;
};
