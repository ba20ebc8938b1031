#include "Tarsendo/Leerlingen/Leerlingacties.h"

#include "Kern/Administratie/Administratie.h"

#include <QWidget>

Leerlingacties::Leerlingacties(Administratie& administratie, QWidget* host, std::function<void()> klaar,
                               std::function<void(const QString&)> melding)
    : QObject(host)
    , m_administratie(&administratie)
    , m_host(host)
    , m_klaar(std::move(klaar))
    , m_melding(std::move(melding)) {}

Leerlingacties::~Leerlingacties() = default;

void Leerlingacties::klaar() const {
    if (m_klaar)
        m_klaar();
}

void Leerlingacties::meld(const QString& tekst) const {
    if (m_melding)
        m_melding(tekst);
}

void Leerlingacties::vraag(Leerlingvraag vraag) {
    m_vraag = std::move(vraag);
    emit gewijzigd();
}

void Leerlingacties::verwijder(Verwijdering verwijdering) {
    m_verwijdering = std::move(verwijdering);
    emit gewijzigd();
}
