#pragma once

#include "Kern/Bibliotheek/Kastwerk.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <optional>

class Administratie;

// The state of the sheet of borrowed duplicates and hidden works: the side, the ticked hiding keys
// and the notice after the last action. Hiding is a setting of the own library, kept by the store.
class GeleendebeheerModel : public QObject {
    Q_OBJECT

public:
    enum class Kant { dubbels, verborgen };

    struct Rij {
        QString sleutel;
        Kastwerk kastwerk;
        std::optional<QString> bijschrift;
    };

    static inline const QString geenDubbels =
        QStringLiteral("Geen dubbels gevonden. Een werk telt als dubbel wanneer de titel en de componist "
                       "gelijk zijn.");
    static inline const QString nietsVerborgen = QStringLiteral("Er staat nog niets verborgen.");

    explicit GeleendebeheerModel(Administratie& administratie, QObject* ouder = nullptr);

    Kant kant() const { return m_kant; }
    // Empties the ticks; the notice stays.
    void zetKant(Kant kant);

    QList<Rij> rijen() const;
    QString leegtekst() const { return m_kant == Kant::dubbels ? geenDubbels : nietsVerborgen; }
    // "1 werk", else the number and " werken".
    QString telling() const;
    QString knoptekst() const {
        return m_kant == Kant::dubbels ? QStringLiteral("Verberg") : QStringLiteral("Haal terug");
    }

    const QSet<QString>& aangevinkt() const { return m_aangevinkt; }
    void vink(const QString& sleutel, bool aan);
    void alles();
    void niets();
    bool kanUitvoeren() const { return !m_aangevinkt.isEmpty(); }
    // Hides or brings back the ticked works and says how many.
    void voerUit();
    const std::optional<QString>& melding() const { return m_melding; }

    // "Je hebt dit werk al in je bibliotheek staan", " (nr. {n})" when the own work has a number, ".".
    static QString dubbeluitleg(const Werk& eigen);
    // The title, and " · " and the composer when there is one.
    static QString regeltitel(const Werk& werk);

signals:
    void gewijzigd();

private:
    QPointer<Administratie> m_administratie;
    Kant m_kant = Kant::dubbels;
    QSet<QString> m_aangevinkt;
    std::optional<QString> m_melding;
};
