#include "Tarsendo/Bibliotheek/Bibliotheekbladen.h"

#include "Kern/Bibliotheek/Kastwerk.h"
#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"
#include "Tarsendo/Bibliotheek/Geleendebeheer.h"
#include "Tarsendo/Bibliotheek/Lijstbeheer.h"
#include "Tarsendo/Bibliotheek/Partiturenlezenblad.h"
#include "Tarsendo/Bibliotheek/Werkbladen.h"
#include "Tarsendo/Bibliotheek/Werkkaart.h"
#include "Tarsendo/Importeren/Werkeninlezen.h"

#include <QDialog>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The work editor on the work the library opened, stepping through the library's shown order.
QDialog* maakWerkbladen(Bibliotheekmodel& model, QWidget* ouder) {
    if (!model.bewerken())
        return nullptr;
    QPointer<Bibliotheekmodel> zwak(&model);
    return new Werkbladen(
        model.administratie(), *model.bewerken(),
        [zwak](const QString& id, int richting) -> std::optional<Werk> {
            return zwak ? zwak->buurwerk(id, richting) : std::nullopt;
        },
        model.voorkeuren(), ouder);
}

// A colleague's work, read-only with its take-over.
QDialog* maakWerkkaart(Bibliotheekmodel& model, QWidget* ouder) {
    const std::optional<Kastwerk>& werk = model.bekijken();
    if (!werk)
        return nullptr;
    return new Werkkaart(model.administratie(), werk->werk, werk->eigenaarId.value_or(QString()),
                         werk->eigenaarnaam.value_or(QString()), ouder);
}

// Many score and recording files at once.
QDialog* maakPartiturenlezen(Bibliotheekmodel& model, QWidget* ouder) {
    if (!model.partiturenInlezen())
        return nullptr;
    return new Partiturenlezenblad(model.administratie(), ouder);
}

// A list of works from a file or pasted text.
QDialog* maakWerkeninlezen(Bibliotheekmodel& model, QWidget* ouder) {
    if (!model.inlezen())
        return nullptr;
    return new Werkeninlezen(model.administratie(), ouder);
}

// The managed list the library asked for.
QDialog* maakLijstbeheer(Bibliotheekmodel& model, QWidget* ouder) {
    if (!model.lijstbeheer())
        return nullptr;
    return new Lijstbeheer(model.administratie(), *model.lijstbeheer(), ouder);
}

QDialog* maakGeleendebeheer(Bibliotheekmodel& model, QWidget* ouder) {
    return new Geleendebeheer(model.administratie(), ouder);
}

} // namespace

Bibliotheekbladen& Bibliotheekbladen::huidige() {
    static Bibliotheekbladen bladen{
        maakWerkbladen,     maakWerkkaart,     maakLijstbeheer,
        maakGeleendebeheer, maakWerkeninlezen, maakPartiturenlezen,
    };
    return bladen;
}
