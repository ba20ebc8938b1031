#pragma once

#include "Kern/Materiaal/Materiaalstuk.h"

#include <QWidget>

class Administratie;

// The square picture of one piece of material: a drawing's card, an image's own picture, and for
// every other kind its symbol on a tile. It fetches nothing itself: the cards it holds do.
class Materiaalminiatuur : public QWidget {
    Q_OBJECT

public:
    enum class Soort { tekening, beeld, symbool };

    // Decided on `soort`, a drawing first: "tekening", then an image type, then anything else.
    static Soort soortVan(const QString& soort);
    // The symbol of a piece shown on a tile: exactly "application/pdf" "doc.richtext", a sound
    // "waveform", anything else "doc".
    static QString symboolVan(const QString& soort);

    // `lesId` is the folder the piece's file lies in: the own material's, or a lesson's id.
    Materiaalminiatuur(Administratie& administratie, const Materiaalstuk& stuk, QSize maat,
                       const QString& lesId, QWidget* ouder = nullptr);

    Soort soort() const { return m_soort; }
    // The card or tile shown.
    QWidget* inhoud() const { return m_inhoud; }

private:
    Soort m_soort;
    QWidget* m_inhoud;
};
