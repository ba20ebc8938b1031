#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Leerlingen/Kenmerk.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class Leerlingkopie;

// What the "Kenmerken" card shows of the working copy, and its two actions: adding goes to the host's
// sheet, deleting to the host's confirmation. The card itself never removes anything unasked.
class KenmerkenblokModel : public QObject {
    Q_OBJECT

public:
    struct Rij {
        QString id;
        QString naam;
        bool verlopen = false; // "Verlopen" in the secondary colour, else "Lopend" in the accent colour
        QString status;
        QString periode;
        bool eerste = false; // no line above it
        bool operator==(const Rij&) const = default;
    };

    static inline const QString titel = QStringLiteral("Kenmerken");
    static inline const QString geenKenmerken = QStringLiteral("Nog geen kenmerken.");
    static inline const QString lopend = QStringLiteral("Lopend");
    static inline const QString verlopen = QStringLiteral("Verlopen");

    KenmerkenblokModel(Leerlingkopie& kopie, std::function<void()> toon,
                       std::function<void(Verwijdering)> vraagVerwijdering,
                       const Klok& klok = Klok::systeem(), Kalender kalender = belgischeKalender(),
                       QObject* ouder = nullptr);

    // One row per characteristic, in the record's order.
    QList<Rij> rijen() const;

    // Moments, not days: only an end that has passed makes it expired; the start plays no part.
    static bool isVerlopen(const Kenmerk& kenmerk, const QDateTime& nu) { return kenmerk.isAfgelopenOp(nu); }
    // "<vanaf> →" without end, else "<vanaf> – <tot>", each as an abbreviated date.
    QString periode(const Kenmerk& kenmerk) const;

    // The add button: the host opens its sheet.
    void voegToe();
    // Hands the host the question for that characteristic; nothing for an unknown id.
    void vraagVerwijdering(const QString& id);
    // The question for one characteristic; confirming removes every characteristic with its id.
    Verwijdering verwijdering(const Kenmerk& kenmerk) const;

signals:
    // The copy changed: the rows may differ.
    void gewijzigd();

private:
    QString datum(const QDateTime& moment) const;

    QPointer<Leerlingkopie> m_kopie;
    std::function<void()> m_toon;
    std::function<void(Verwijdering)> m_vraagVerwijdering;
    const Klok& m_klok;
    Kalender m_kalender;
};
