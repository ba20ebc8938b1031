/*
 * Passes each call on with the listener's id; without a living databank, verwijder does nothing
 * and heeftNieuwere answers false.
 */
#include "Wolk/Luisterregistratie.h"

#include "Wolk/Documentdatabank.h"

Luisterregistratie::Luisterregistratie(Documentdatabank* databank, qint64 id)
    : m_databank(databank), m_id(id) {}

void Luisterregistratie::verwijder() {
    if (m_databank) {
        m_databank->verwijderLuisteraar(m_id);
    }
}

bool Luisterregistratie::heeftNieuwere() const {
    return m_databank && m_databank->heeftNieuwereMomentopname(m_id);
}
