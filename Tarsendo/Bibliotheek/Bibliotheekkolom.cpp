#include "Tarsendo/Bibliotheek/Bibliotheekkolom.h"

#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Onderdeelstandin.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Bibliotheekkolom::Bibliotheekkolom(Administratie&, std::optional<Inschrijving>, std::function<void()>,
                                   QWidget* ouder)
    : QWidget(ouder) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(12, 12, 12, 12);
    lagen->addWidget(new Blokkaart(onderdeelstandin(u"Bibliotheek"_s, u"books.vertical"_s)));
    lagen->addStretch(1);
}
