#pragma once

#include "Bewaren/BewaarNaRust.h"
#include "Kern/Administratie/Bevestiging.h"
#include "Kern/Basis/Wekker.h"
#include "Kern/Leerlingen/Leerling.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Administratie;
class Leerlingkopie;

// The compact card of one pupil without its drawing: the working copy every card of it edits,
// saved by itself a second after the last edit and at once when the card goes; the header's name
// and summary; the link to the full record when the presenter gives one.
class LeerlingkaartModel : public QObject {
    Q_OBJECT

public:
    static constexpr int breedte = 1040;
    static constexpr int laagste = 420;
    static constexpr int hoogste = 880;
    static inline const QString naamloos = QStringLiteral("Naamloze leerling");
    static inline const QString bewaartVanzelf = QStringLiteral("Bewaart vanzelf");
    static inline const QString fichelink = QStringLiteral("Naar de volledige fiche");
    static inline const QString fichehulp =
        QStringLiteral("De volledige fiche van deze leerling, met de inschrijvingen");

    // The copy is taken once: later changes of the stored pupil do not reach an open card.
    LeerlingkaartModel(Administratie& administratie, const Leerling& leerling,
                       std::function<void()> naarFiche, Wekker& wekker = Wekker::systeem(),
                       QObject* ouder = nullptr);

    // The height of the card for the room a sheet has: 880 without a window, else that room held
    // between 420 and 880.
    static int hoogte(std::optional<int> beschikbaar);

    Administratie& administratie() const { return m_administratie; }
    Leerlingkopie& kopie() const { return *m_kopie; }
    const Leerling& leerling() const;

    // The full name, or "Naamloze leerling" (in the secondary colour) when it is empty.
    QString naam() const;
    bool isNaamloos() const;
    QString samenvatting() const;

    bool heeftFichelink() const { return static_cast<bool>(m_naarFiche); }
    void naarFiche();

    // What the characteristics sheet hands back: appended to the copy, saved with the next save.
    void voegKenmerkToe(const Kenmerk& kenmerk);

    // A new photo key (or none) on the copy, saved at once and followed until the repository
    // answered: the old photo may only go once no saved pupil refers to it.
    QCoro::Task<Bevestiging> zetFoto(std::optional<QString> sleutel);

    // Saves what is waiting at once and asks the card to close.
    void sluit();
    // Saves at once when this window hides, closes or stops being active.
    void volg(QObject* venster) { m_bewaarder->volg(venster); }
    bool wachtend() const { return m_bewaarder->wachtend(); }

signals:
    // The name or summary may read differently.
    void gewijzigd();
    void sluiten();

private:
    Administratie& m_administratie;
    Leerlingkopie* m_kopie;
    std::function<void()> m_naarFiche;
    // Last: its destructor may still save through the members above.
    std::unique_ptr<BewaarNaRust<Leerling>> m_bewaarder;
};
