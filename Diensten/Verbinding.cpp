#include "Diensten/Verbinding.h"

Verbinding& Verbinding::gedeeld() {
    static Verbinding* verbinding = new Verbinding; // lives until the process ends
    return *verbinding;
}

void Verbinding::zetStand(Stand stand) {
    if (stand == m_stand)
        return;
    m_stand = stand;
    emit standGewijzigd(stand);
}
