#include "Geluid/Opnamebalie.h"

#include "Geluid/StilleOpnemer.h"

Opnamebalie::Opnamebalie(std::unique_ptr<Opnemer> opnemer, QObject* ouder)
    : QObject(ouder), m_opnemer(opnemer ? std::move(opnemer) : std::make_unique<StilleOpnemer>()) {}

Opnamebalie::~Opnamebalie() = default;

void Opnamebalie::zetKlaar(std::optional<Opname> opname) {
    if (m_klaar == opname)
        return;
    m_klaar = std::move(opname);
    emit klaarGewijzigd();
}

std::optional<Opnamebalie::Opname> Opnamebalie::neemKlaarOver() {
    std::optional<Opname> opname = std::move(m_klaar);
    if (opname) {
        m_klaar.reset();
        emit klaarGewijzigd();
    }
    return opname;
}
