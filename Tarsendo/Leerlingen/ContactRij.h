#pragma once

#include "Kern/Leerlingen/Contactgegeven.h"

#include <QWidget>

#include <functional>

class ContactblokModel;
class Menuknop;
class QCheckBox;
class QLineEdit;
class Wisknop;

// One entry of the "Contact" card: whose it is, the address or number, for an e-mail address the
// "mailen" and "portaal" ticks, and the delete button.
class ContactRij : public QWidget {
    Q_OBJECT
public:
    ContactRij(ContactblokModel& model, const Contactgegeven& gegeven, std::function<void()> verwijder,
               QWidget* ouder = nullptr);

    const QString& id() const { return m_id; }
    Contactgegeven::Soort soort() const { return m_soort; }
    // Shows the entry as it is now, leaving a field that already shows its text alone.
    void toon(const Contactgegeven& gegeven);

    Menuknop* labelknop() const { return m_label; }
    QLineEdit* waardeveld() const { return m_waarde; }
    QCheckBox* mailvink() const { return m_mailen; }
    QCheckBox* portaalvink() const { return m_portaal; }
    Wisknop* wisknop() const { return m_wis; }
    QAction* verwijderactie() const { return m_verwijderactie; }

private:
    ContactblokModel& m_model;
    QString m_id;
    Contactgegeven::Soort m_soort;
    Menuknop* m_label;
    QLineEdit* m_waarde;
    QCheckBox* m_mailen = nullptr;
    QCheckBox* m_portaal = nullptr;
    Wisknop* m_wis;
    QAction* m_verwijderactie;
};
