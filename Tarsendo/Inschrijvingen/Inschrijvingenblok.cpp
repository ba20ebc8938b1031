#include "Tarsendo/Inschrijvingen/Inschrijvingenblok.h"

#include "Tarsendo/Onderdelen/Onderdeelstandin.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Inschrijvingenblok::Inschrijvingenblok(Administratie&, const QString&,
                                       std::function<std::optional<Schooljaar>()>,
                                       std::function<void(const std::optional<Schooljaar>&)>,
                                       Sleepsoort sleepsoort, OpenVoorraad openVoorraad, QWidget* ouder)
    : QWidget(ouder), m_sleepsoort(sleepsoort), m_openVoorraad(std::move(openVoorraad)) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->addWidget(onderdeelstandin(u"Inschrijvingen"_s, u"graduationcap"_s));
}
