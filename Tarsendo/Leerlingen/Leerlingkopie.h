#pragma once

#include "Kern/Leerlingen/Leerling.h"

#include <QObject>

#include <functional>

// The working copy of one pupil that the cards of a screen edit together. The cards change only
// this copy; the screen that holds it decides when, and whether, it reaches the store.
class Leerlingkopie : public QObject {
    Q_OBJECT
public:
    explicit Leerlingkopie(Leerling leerling, QObject* ouder = nullptr);

    const Leerling& leerling() const { return m_leerling; }
    // Replaces the copy; `gewijzigd` only when it differs.
    void zet(Leerling leerling);
    // Changes the copy in place; `gewijzigd` only when it differs afterwards.
    void wijzig(const std::function<void(Leerling&)>& wijziging);

signals:
    void gewijzigd();

private:
    Leerling m_leerling;
};
