/*
 * Holds finished recordings until someone takes them. `stop` puts a new one in `m_klaar`, or in
 * `m_daarna` while the first still waits, so `m_daarna` is filled only when `m_klaar` is.
 */
#include "Geluid/Opnamebalie.h"

#include "Geluid/StilleOpnemer.h"

#include <QUuid>

Opnamebalie::Opnamebalie(std::unique_ptr<Opnemer> opnemer, QObject* ouder)
    : QObject(ouder), m_opnemer(opnemer ? std::move(opnemer) : std::make_unique<StilleOpnemer>()) {}

Opnamebalie::~Opnamebalie() = default;

void Opnamebalie::zetKlaar(std::optional<Opname> opname) {
    m_klaar = std::move(opname);
    m_daarna.reset();
    emit klaarGewijzigd();
}

void Opnamebalie::stop() {
    std::optional<Opnemer::Opname> opname = m_opnemer->stop();
    if (!opname)
        return;
    Opname klaar{QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), std::move(opname->data),
                 opname->duur};
    // An untaken recording is kept: the sheet takes both in order.
    if (m_klaar)
        m_daarna = std::move(klaar);
    else
        m_klaar = std::move(klaar);
    emit klaarGewijzigd();
}

std::optional<Opnamebalie::Opname> Opnamebalie::neemKlaarOver() {
    // The inner exchange runs first: with A and B waiting, B moves up to `m_klaar`, `m_daarna`
    // empties and A is returned.
    std::optional<Opname> opname = std::exchange(m_klaar, std::exchange(m_daarna, std::nullopt));
    if (opname)
        emit klaarGewijzigd();
    return opname;
}
