/*
 * Wraps the general segment control in a typed choice: presentations go in as raw strings and come
 * back out through uitRuweWaarde().
 */
#include "Tarsendo/Agenda/Activiteitenpil.h"

namespace {

QList<Keuze> keuzes() {
    QList<Keuze> uit;
    for (Activiteitenweergave w : Weergaven::alle())
        uit.append({Weergaven::label(w), Weergaven::ruweWaarde(w)});
    return uit;
}

} // namespace

Activiteitenpil::Activiteitenpil(Activiteitenweergave keuze, QWidget* ouder)
    : Pilsegmenten(Weergaven::ruweWaarde(keuze), keuzes(), false, ouder) {
    setObjectName(QStringLiteral("weergave"));
    connect(this, &Pilsegmenten::selectieGekozen, this, [this](const QVariant& waarde) {
        // A value that matches no presentation is dropped without a signal.
        if (const std::optional<Activiteitenweergave> w = Weergaven::uitRuweWaarde(waarde.toString()))
            emit gekozen(*w);
    });
}

Activiteitenweergave Activiteitenpil::keuze() const {
    // A selection that cannot be read counts as the list, so callers get a valid presentation.
    return Weergaven::uitRuweWaarde(selectie().toString()).value_or(Activiteitenweergave::lijst);
}

void Activiteitenpil::zetKeuze(Activiteitenweergave keuze) {
    zetSelectie(Weergaven::ruweWaarde(keuze));
}
