#include "Kern/Administratie/Bewaarplaats.h"

QCoro::Task<> Bewaarplaats::bewaarWerken(QList<Werk> werken) {
    for (Werk& werk : werken)
        co_await bewaarWerk(std::move(werk));
}

QCoro::Task<> Bewaarplaats::bewaarLeerlingenEnInschrijvingen(QList<Leerling> leerlingen,
                                                             QList<Inschrijving> inschrijvingen) {
    for (Leerling& leerling : leerlingen)
        co_await bewaarLeerling(std::move(leerling));
    for (Inschrijving& inschrijving : inschrijvingen)
        co_await bewaarInschrijving(std::move(inschrijving));
}
