/*
 * Runs the probe inside the coroutine without suspending, turning no result into 0.
 */
#include "Geluid/Geluidsduur.h"

#include "Geluid/Geluidsbestand.h"

QCoro::Task<double> Geluidsduur::van(QByteArray data) {
    const std::optional<Geluidsbestand::Kenmerken> kenmerken = Geluidsbestand::onderzoek(data);
    co_return kenmerken ? kenmerken->duur : 0.0;
}
