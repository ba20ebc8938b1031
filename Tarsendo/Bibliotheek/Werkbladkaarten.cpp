#include "Tarsendo/Bibliotheek/Werkbladkaarten.h"

#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Onderdeelstandin.h"

using namespace Qt::StringLiterals;

namespace {

QWidget* standinkaart(const QString& titel, const QString& symbool, QWidget* ouder) {
    auto* kaart = new Blokkaart(onderdeelstandin(titel, symbool), ouder);
    kaart->setObjectName(u"kaart:"_s + titel);
    return kaart;
}

} // namespace

QWidget* Werkbladkaarten::instrumenten(Werkbladmodel&, QWidget* ouder) {
    return standinkaart(u"Instrumenten"_s, u"music.quarternote.3"_s, ouder);
}

QWidget* Werkbladkaarten::trefwoorden(Werkbladmodel&, QWidget* ouder) {
    return standinkaart(u"Trefwoorden"_s, u"tag"_s, ouder);
}

QWidget* Werkbladkaarten::bestanden(Werkbladmodel&, QWidget* ouder) {
    return standinkaart(u"Bestanden"_s, u"doc.text"_s, ouder);
}
