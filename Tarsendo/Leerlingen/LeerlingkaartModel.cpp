/*
 * Links the working copy to the store: each change of the copy goes to a delayed saver, which
 * writes the pupil once editing rests, and then out as gewijzigd. Closing and photo changes skip
 * the delay by calling bewaarNu.
 */
#include "Tarsendo/Leerlingen/LeerlingkaartModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"
#include "Tarsendo/Venster/Bladhoogte.h"

LeerlingkaartModel::LeerlingkaartModel(Administratie& administratie, const Leerling& leerling,
                                       std::function<void()> naarFiche, Wekker& wekker, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_kopie(new Leerlingkopie(leerling, this))
    , m_naarFiche(std::move(naarFiche))
    , m_bewaarder(bewaarNaRust<Leerling>(
          leerling, [this](const Leerling& l) { m_administratie.bewaarLeerling(l); }, 0, 1.0, wekker)) {
    // The saver gets the new value before the signal goes out, so a listener that saves or closes
    // at once does not lose the edit.
    connect(m_kopie, &Leerlingkopie::gewijzigd, this, [this] {
        m_bewaarder->zetWaarde(m_kopie->leerling());
        emit gewijzigd();
    });
    // These can change the summary while the copy stays the same, so they only pass on the signal
    // and start no save.
    for (auto sein : {&Administratie::inschrijvingenGewijzigd, &Administratie::academiesGewijzigd,
                      &Administratie::schooljaarGewijzigd})
        connect(&administratie, sein, this, &LeerlingkaartModel::gewijzigd);
}

int LeerlingkaartModel::hoogte(std::optional<int> beschikbaar) {
    return bladhoogte(beschikbaar, laagste, hoogste);
}

const Leerling& LeerlingkaartModel::leerling() const {
    return m_kopie->leerling();
}

QString LeerlingkaartModel::naam() const {
    return isNaamloos() ? naamloos : leerling().volledigeNaam();
}

bool LeerlingkaartModel::isNaamloos() const {
    return leerling().volledigeNaam().isEmpty();
}

QString LeerlingkaartModel::samenvatting() const {
    return Leerlinggegevens::leerlingsamenvatting(m_administratie, leerling());
}

void LeerlingkaartModel::naarFiche() {
    if (m_naarFiche)
        m_naarFiche();
}

// Appends without looking for duplicates: the same characteristic handed over twice appears twice.
void LeerlingkaartModel::voegKenmerkToe(const Kenmerk& kenmerk) {
    m_kopie->wijzig([&](Leerling& l) { l.kenmerken.append(kenmerk); });
}

// The save runs through a QPointer, since the model may go while the task is still under way.
QCoro::Task<Bevestiging> LeerlingkaartModel::zetFoto(std::optional<QString> sleutel) {
    return Leerlingkopie::zetFoto(
        m_kopie, &m_administratie,
        [zelf = QPointer(this)] {
            if (zelf)
                zelf->m_bewaarder->bewaarNu();
        },
        std::move(sleutel));
}

void LeerlingkaartModel::sluit() {
    // Must come before the signal, because sluiten can lead to the deletion of the card and this
    // model.
    m_bewaarder->bewaarNu();
    emit sluiten();
}
