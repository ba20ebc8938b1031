#include "Tarsendo/Instellingen/Instellingenpaginas.h"

#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Instellingen/Academieinstellingen.h"

namespace Instellingenpaginas {

std::optional<Paginamaker> maker(Instelling pagina) {
    switch (pagina) {
    case Instelling::academies:
        return Paginamaker([](HoofdSchermModel& hoofd) -> QWidget* {
            return new Academieinstellingen(hoofd.administratie(), &hoofd);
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
