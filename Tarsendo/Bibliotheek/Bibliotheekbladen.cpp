#include "Tarsendo/Bibliotheek/Bibliotheekbladen.h"

#include "Tarsendo/Hoofdscherm/Schermregister.h"

#include <QDialog>

using namespace Qt::StringLiterals;

namespace {

Bibliotheekbladen::Maker standin(const QString& naam, int breedte) {
    return [naam, breedte](Bibliotheekmodel&, QWidget* ouder) {
        return Schermregister::standinblad(naam, breedte, ouder);
    };
}

} // namespace

Bibliotheekbladen& Bibliotheekbladen::huidige() {
    static Bibliotheekbladen bladen{
        standin(u"Werk bewerken"_s, 640),     standin(u"Werk bekijken"_s, 560),
        standin(u"Lijst beheren"_s, 460),     standin(u"Dubbels en verborgen werken"_s, 560),
        standin(u"Werken importeren"_s, 640), standin(u"Bestanden inlezen"_s, 640),
    };
    return bladen;
}
