#include "Kern/Administratie/Kortemeldingen.h"

#include "Kern/Basis/Uuid.h"

#include <QPointer>

void Kortemeldingen::zetKorteMelding(const std::optional<Kortemelding>& melding) {
    if (melding == m_melding)
        return;
    m_melding = melding;
    emit korteMeldingGewijzigd();
}

void Kortemeldingen::toonKorteMelding(const QString& tekst, bool bezig) {
    const Kortemelding melding{nieuweUuid(), tekst, bezig};
    zetKorteMelding(melding);
    if (bezig)
        return;
    // Holds the holder weakly: a signed-out teacher's store is not kept alive by a waiting notice.
    m_wekker.na(levensduur, [zwak = QPointer(this), id = melding.id] {
        if (zwak && zwak->m_melding && zwak->m_melding->id == id)
            zwak->zetKorteMelding(std::nullopt);
    });
}
