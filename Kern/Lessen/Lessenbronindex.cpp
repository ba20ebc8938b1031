#include "Kern/Lessen/Lessenbronindex.h"

namespace {

// The first record of each id wins, as a search from the start would find it.
template <typename T>
QHash<QString, const T*> perId(const QList<T>& records) {
    QHash<QString, const T*> uit;
    uit.reserve(records.size());
    for (const T& record : records)
        if (!uit.contains(record.id))
            uit.insert(record.id, &record);
    return uit;
}

} // namespace

Lessenbronindex::Lessenbronindex(const Lessenbron& bron)
    : m_bron(bron)
    , m_inschrijvingen(perId(bron.inschrijvingen))
    , m_lesuren(perId(bron.lesuren))
    , m_leerlingen(perId(bron.leerlingen))
    , m_repertoire(perId(bron.repertoire))
    , m_academies(perId(bron.academies)) {
    for (const RepertoireItem& item : bron.repertoire)
        m_repertoirePerWerk[{item.inschrijvingId, item.werkId}].append(&item);
}
