#pragma once

#include "Kern/Lessen/Lessenbron.h"

#include <QHash>
#include <QList>
#include <QString>

#include <utility>

// The records of a lesson source by id, for a pass over many of its lessons: each id finds the first
// record with it, as the source's own lookups do, without searching the arrays again for every
// lesson. Made from the source as it is at that moment and pointing into it: the source outlives the
// index and stays unchanged meanwhile, so an index is made beside one loop and dropped after it.
class Lessenbronindex {
public:
    explicit Lessenbronindex(const Lessenbron& bron);

    const Lessenbron& bron() const { return m_bron; }

    const Inschrijving* inschrijving(const QString& id) const { return m_inschrijvingen.value(id); }
    const Lesuur* lesuur(const QString& id) const { return m_lesuren.value(id); }
    const Leerling* leerling(const QString& id) const { return m_leerlingen.value(id); }
    const RepertoireItem* repertoireItem(const QString& id) const { return m_repertoire.value(id); }
    // The enrolment's items of one work, in the source's order.
    QList<const RepertoireItem*> repertoireVanWerk(const QString& inschrijvingId,
                                                   const QString& werkId) const {
        return m_repertoirePerWerk.value({inschrijvingId, werkId});
    }
    const Academie* academie(const QString& id) const { return m_academies.value(id); }

private:
    const Lessenbron& m_bron;
    QHash<QString, const Inschrijving*> m_inschrijvingen;
    QHash<QString, const Lesuur*> m_lesuren;
    QHash<QString, const Leerling*> m_leerlingen;
    QHash<QString, const RepertoireItem*> m_repertoire;
    QHash<std::pair<QString, QString>, QList<const RepertoireItem*>> m_repertoirePerWerk;
    QHash<QString, const Academie*> m_academies;
};
