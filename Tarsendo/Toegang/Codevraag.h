#pragma once

#include "Kern/Account/Leerkracht.h"
#include "Kern/Account/Omgeving.h"
#include "Tarsendo/Toegang/CodevraagModel.h"

#include <QWidget>

#include <functional>

class Draaiwiel;
class Foutblok;
class Merkknop;
class QCheckBox;
class QDialog;
class QLineEdit;
class Sessie;

// Draws the unlock-code question: at the gate with the devices that ask it and "Afmelden", or, with a
// close action, as the account page's sheet that changes only the code.
class Codevraag : public QWidget {
    Q_OBJECT
public:
    static constexpr int bladbreedte = 420;

    Codevraag(Sessie& sessie, const Leerkracht& leerkracht, std::function<void()> sluit = {},
              QWidget* ouder = nullptr);

    // The sheet "Je code wijzigen" over `venster`, window-modal; it goes once closed.
    static QDialog* openBlad(QWidget* venster, Sessie& sessie, const Leerkracht& leerkracht);

    // A newer record of the same account: typed codes and ticks stay.
    void zetLeerkracht(const Leerkracht& leerkracht) { m_model.zetLeerkracht(leerkracht); }

    CodevraagModel& model() { return m_model; }
    QLineEdit* codeveld() const { return m_code; }
    QLineEdit* herhaalveld() const { return m_herhaling; }
    QWidget* codegroep() const { return m_codegroep; }
    // Nothing in the sheet.
    QCheckBox* vinkje(Omgeving omgeving) const;
    Merkknop* hoofdknop() const { return m_verder; }
    // "Afmelden" at the gate, "Annuleer" in the sheet.
    Merkknop* tweedeknop() const { return m_tweede; }
    Foutblok* foutblok() const { return m_fout; }

private:
    void toon();

    CodevraagModel m_model;
    int m_geschud = 0;
    QWidget* m_codegroep;
    QWidget* m_velden;
    QLineEdit* m_code;
    QLineEdit* m_herhaling;
    QCheckBox* m_tablet = nullptr;
    QCheckBox* m_computer = nullptr;
    Foutblok* m_fout;
    Merkknop* m_tweede;
    Merkknop* m_verder;
    Draaiwiel* m_bezigaanduiding;
};
