#pragma once

#include "Kern/Administratie/Bevestiging.h"
#include "Kern/Leerlingen/Leerling.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class Administratie;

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

    // Sets the photo key (none: no photo) on the copy, and `bewaarNu` hands the pupil to the store at
    // once, followed until the repository answered; a refused write puts the former key back. Answers
    // that answer (nothing at all when the copy or the store is gone).
    static QCoro::Task<Bevestiging> zetFoto(QPointer<Leerlingkopie> kopie,
                                            QPointer<Administratie> administratie,
                                            std::function<void()> bewaarNu, std::optional<QString> sleutel);

signals:
    void gewijzigd();

private:
    Leerling m_leerling;
};
