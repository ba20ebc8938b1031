#include "Tarsendo/Instellingen/Instellingenpaginas.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Instellingen/Academieinstellingen.h"

namespace Instellingenpaginas {

std::optional<Paginamaker> maker(Instelling pagina) {
    switch (pagina) {
    case Instelling::academies:
        return Paginamaker([](HoofdSchermModel& hoofd) -> QWidget* {
            Administratie* store = &hoofd.administratie();
            AcademieinstellingenModel::Vestigingacties acties{
                [store](const QString& academieId, const QString& naam) {
                    return store->maakVestiging(academieId, naam);
                },
                [store](const QString& vestigingId, const QString& academieId) {
                    store->verwijderVestiging(vestigingId, academieId);
                }};
            return new Academieinstellingen(hoofd.administratie(), &hoofd, std::move(acties));
        });
    case Instelling::schooljaar:
    case Instelling::jaarplannen:
    case Instelling::ouderportaal:
    case Instelling::mijnAccount:
        break;
    }
    return std::nullopt;
}

} // namespace Instellingenpaginas
