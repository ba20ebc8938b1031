/*
 * Filters the active pupils by the optional ids and then by the search text. Each call reads the
 * store again, so the result follows its changes.
 */
#include "Tarsendo/Ouderportaal/OuderportaalkiezerModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Tarsendo/Onderdelen/Zoekkeuzelijst.h"

using namespace Qt::StringLiterals;

OuderportaalkiezerModel::OuderportaalkiezerModel(Administratie& administratie,
                                                 std::optional<QStringList> leerlingIds)
    : m_administratie(&administratie), m_leerlingIds(std::move(leerlingIds)) {}

QList<std::pair<QString, QString>> OuderportaalkiezerModel::treffers(const QString& zoek) const {
    if (!m_administratie)
        return {};
    QList<std::pair<QString, QString>> uit;
    const QList<Leerling> kandidaten = Leerlinggegevens::actieveLeerlingen(*m_administratie);
    for (const Leerling& leerling : kandidaten) {
        // No list lets everyone through, while an empty list lets nobody through.
        if (m_leerlingIds && !m_leerlingIds->contains(leerling.id))
            continue;
        // The placeholder is filled in before the search, so a nameless pupil can be found by it.
        const QString naam =
            leerling.volledigeNaam().isEmpty() ? u"Naamloze leerling"_s : leerling.volledigeNaam();
        if (Zoekkeuzelijst::vindt(naam, zoek))
            uit.append({leerling.id, naam});
    }
    return uit;
}
