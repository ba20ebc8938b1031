#pragma once

#include "Kern/Leerlingen/Inschrijving.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class Administratie;

// A pupil's repertoire list, drawn as a card on the record. Not built yet: a named stand-in that
// already takes what the record gives it.
class Repertoireoverzicht : public QWidget {
    Q_OBJECT

public:
    Repertoireoverzicht(Administratie& administratie, const QString& leerlingId,
                        std::optional<Inschrijving> inschrijving, std::function<void()> toonBibliotheek,
                        QWidget* ouder = nullptr);

    // Empty: no link to open the library beside it.
    const std::function<void()>& toonBibliotheek() const { return m_toonBibliotheek; }
    void zetToonBibliotheek(std::function<void()> actie) { m_toonBibliotheek = std::move(actie); }

private:
    std::function<void()> m_toonBibliotheek;
};
