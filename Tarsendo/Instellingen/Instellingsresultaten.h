#pragma once

#include "Tarsendo/Instellingen/Instellingskaart.h"

#include <QWidget>

#include <functional>

// The search results of the settings list: one clickable row per card found (the page's symbol, the
// card's title and its page), or a line that nothing was found.
class Instellingsresultaten : public QWidget {
    Q_OBJECT

public:
    using Kies = std::function<void(const Instellingskaart&)>;

    static inline const QString nietsGevonden =
        QStringLiteral("Niets gevonden. Probeer een ander woord, of zoek in de hulp.");

    Instellingsresultaten(const QList<Instellingskaart>& resultaten, Kies kies, QWidget* ouder = nullptr);

    const QList<Instellingskaart>& resultaten() const { return m_resultaten; }

private:
    QList<Instellingskaart> m_resultaten;
};
