#include "Tarsendo/Leerlingen/LeerlingficheModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"

#include <algorithm>

LeerlingficheModel::LeerlingficheModel(Administratie& administratie, const Leerling& leerling, Acties acties,
                                       Voorkeuren* voorkeuren, Werkplek* werkplek, const Klok& klok,
                                       Wekker& wekker, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_kopie(new Leerlingkopie(leerling, this))
    , m_acties(std::move(acties))
    , m_voorkeuren(voorkeuren)
    , m_werkplek(werkplek)
    , m_klok(klok)
    , m_bewaarder(bewaarNaRust<Leerling>(
          leerling,
          [this](const Leerling& l) {
              if (!m_vergeten)
                  m_administratie.bewaarLeerling(l);
          },
          0, 1.0, wekker)) {
    connect(m_kopie, &Leerlingkopie::gewijzigd, this, [this] {
        m_bewaarder->zetWaarde(m_kopie->leerling());
        emit gewijzigd();
    });
    for (auto sein : {&Administratie::inschrijvingenGewijzigd, &Administratie::academiesGewijzigd,
                      &Administratie::schooljaarGewijzigd, &Administratie::nevenroosterGewijzigd})
        connect(&administratie, sein, this, &LeerlingficheModel::gewijzigd);
}

LeerlingficheModel::~LeerlingficheModel() = default;

const Leerling& LeerlingficheModel::leerling() const {
    return m_kopie->leerling();
}

QString LeerlingficheModel::naam() const {
    return isNaamloos() ? naamloos : leerling().volledigeNaam();
}

bool LeerlingficheModel::isNaamloos() const {
    return leerling().volledigeNaam().isEmpty();
}

Schooljaar LeerlingficheModel::getoondJaar() const {
    const std::optional<Schooljaar> gekozen = m_acties.gekozenJaar ? m_acties.gekozenJaar() : std::nullopt;
    if (gekozen) {
        const QList<Inschrijving> alle =
            Leerlinggegevens::alleInschrijvingenVanLeerling(m_administratie, leerling().id);
        if (std::any_of(alle.begin(), alle.end(),
                        [&](const Inschrijving& i) { return i.schooljaar == *gekozen; }))
            return *gekozen;
    }
    return m_administratie.schooljaar();
}

std::optional<QString> LeerlingficheModel::buur(qint64 stap) const {
    return m_acties.buur ? m_acties.buur(stap) : std::nullopt;
}

void LeerlingficheModel::naarBuur(const QString& leerlingId) {
    if (m_acties.naarBuur)
        m_acties.naarBuur(leerlingId);
}

void LeerlingficheModel::naarLesweergave(const Inschrijving& inschrijving,
                                         const std::optional<QDateTime>& datum) {
    if (m_acties.naarLesweergave)
        m_acties.naarLesweergave(inschrijving, datum);
}

void LeerlingficheModel::naarBibliotheek() {
    if (m_acties.naarBibliotheek)
        m_acties.naarBibliotheek();
}

void LeerlingficheModel::sluitFiche() {
    if (m_acties.sluitFiche)
        m_acties.sluitFiche();
}

void LeerlingficheModel::bewaarNu() {
    if (!m_vergeten)
        m_bewaarder->bewaarNu();
}

void LeerlingficheModel::vergeet() {
    m_vergeten = true;
}

void LeerlingficheModel::volg(QObject* venster) {
    m_bewaarder->volg(venster);
}
