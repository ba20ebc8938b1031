#include "Tarsendo/Bibliotheek/Bibliotheekbladen.h"

#include "Kern/Bibliotheek/Kastwerk.h"
#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"
#include "Tarsendo/Bibliotheek/Werkkaart.h"
#include "Tarsendo/Hoofdscherm/Schermregister.h"

#include <QDialog>

using namespace Qt::StringLiterals;

namespace {

Bibliotheekbladen::Maker standin(const QString& naam, int breedte) {
    return [naam, breedte](Bibliotheekmodel&, QWidget* ouder) {
        return Schermregister::standinblad(naam, breedte, ouder);
    };
}

// A colleague's work, read-only with its take-over.
QDialog* maakWerkkaart(Bibliotheekmodel& model, QWidget* ouder) {
    const std::optional<Kastwerk>& werk = model.bekijken();
    if (!werk)
        return nullptr;
    return new Werkkaart(model.administratie(), werk->werk, werk->eigenaarId.value_or(QString()),
                         werk->eigenaarnaam.value_or(QString()), ouder);
}

} // namespace

Bibliotheekbladen& Bibliotheekbladen::huidige() {
    static Bibliotheekbladen bladen{
        standin(u"Werk bewerken"_s, 640),     maakWerkkaart,
        standin(u"Lijst beheren"_s, 460),     standin(u"Dubbels en verborgen werken"_s, 560),
        standin(u"Werken importeren"_s, 640), standin(u"Bestanden inlezen"_s, 640),
    };
    return bladen;
}
