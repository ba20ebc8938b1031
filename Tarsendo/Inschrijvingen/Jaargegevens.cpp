#include "Tarsendo/Inschrijvingen/Jaargegevens.h"

#include "Tarsendo/Onderdelen/Onderdeelstandin.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Jaargegevens::Jaargegevens(Administratie&, const QString&, Sleepsoort sleepsoort, OpenVoorraad openVoorraad,
                           QWidget* ouder)
    : QWidget(ouder), m_sleepsoort(sleepsoort), m_openVoorraad(std::move(openVoorraad)) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->addWidget(onderdeelstandin(u"Jaargegevens"_s, u"list.bullet"_s));
}

void Jaargegevens::zetSleepsoort(Sleepsoort sleepsoort) {
    m_sleepsoort = sleepsoort;
}

void Jaargegevens::zetOpenVoorraad(OpenVoorraad openVoorraad) {
    m_openVoorraad = std::move(openVoorraad);
}
