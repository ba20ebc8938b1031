#pragma once

#include "Kern/Activiteiten/Repetitieuur.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Toonmomenten/Tijdvakkaart.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Pilknop;
class QLabel;
class QVBoxLayout;

// The card of slots in the rehearsal and play-moment sheets: its header with the add button, the hint
// while there are none, a card per slot and the line of who is in none. A slot's card is kept by its
// id while it stays, so a time being typed is not drawn over; what is done to a slot goes out as a
// signal with its id.
class Tijdvaklijst : public Blokkaart {
    Q_OBJECT

public:
    struct Teksten {
        QString titel;
        QString knoptekst;
        // The object names of the add button and of the line of who is in no slot.
        QString knopnaam;
        QString restnaam;
        QString hint;
        Tijdvakkaart::Teksten kaart;
    };
    // What the slots show now.
    struct Stand {
        QList<Repetitieuur> uren;
        // The participants in no slot, for the menus.
        QStringList ongeplaatst;
        std::function<QString(const QString& deelnemerId)> naam;
        std::function<QString(const Repetitieuur& uur)> aantaltekst;
        QString menuleegtekst;
        // Who is in no slot, as a sentence; none hides the line.
        std::optional<QString> rest;
    };

    explicit Tijdvaklijst(const Teksten& teksten, QWidget* ouder = nullptr);

    Pilknop* knop() const { return m_knop; }
    QLabel* hint() const { return m_hint; }
    QLabel* rest() const { return m_rest; }
    // The slot cards in the order of `uren`.
    QList<Tijdvakkaart*> kaarten(const QList<Repetitieuur>& uren) const;

    void toon(const Stand& stand);

signals:
    void toevoegen();
    void beginGewijzigd(const QString& uurId, const QDateTime& begin);
    void eindeGewijzigd(const QString& uurId, const QDateTime& einde);
    void plaatsen(const QString& uurId, const QString& deelnemerId);
    void uithalen(const QString& uurId, const QString& deelnemerId);
    void weghalen(const QString& uurId);

private:
    Tijdvakkaart* maakKaart(const QString& uurId);

    Tijdvakkaart::Teksten m_kaartteksten;
    Pilknop* m_knop;
    QLabel* m_hint;
    QVBoxLayout* m_kolom;
    QHash<QString, Tijdvakkaart*> m_kaarten;
    QLabel* m_rest;
};
