#pragma once

#include "Tarsendo/Ouderportaal/OuderportaalkiezerModel.h"

#include <QFrame>

#include <functional>

class QVBoxLayout;
class Zoekpil;

// The popover of the portal picker, 280 wide under its button: "Zoek een leerling" and the pupils it
// finds (at most 360 high, then it scrolls), or "Niemand gevonden."; a choice closes it first.
class Ouderportaalkeuzelijst : public QFrame {
    Q_OBJECT

public:
    using Kies = std::function<void(const QString& leerlingId)>;

    Ouderportaalkeuzelijst(OuderportaalkiezerModel model, Kies kies, QWidget* ouder = nullptr);

    // Shows the popover under `knop`, its search empty; gone once closed.
    static Ouderportaalkeuzelijst* toon(OuderportaalkiezerModel model, Kies kies, QWidget* knop);

    Zoekpil* zoekpil() const { return m_zoek; }
    // The names offered, in order.
    QStringList namen() const;
    void kies(const QString& leerlingId);

private:
    void vul();

    OuderportaalkiezerModel m_model;
    Kies m_kies;
    Zoekpil* m_zoek;
    QWidget* m_lijst;
    QVBoxLayout* m_rijen;
};
