#include "Tarsendo/Instellingen/Instellingenpaginas.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Hoofdscherm/Schermregister.h"
#include "Tarsendo/Instellingen/Academieinstellingen.h"
#include "Tarsendo/Instellingen/Schooljaarinstellingen.h"
#include "Wolk/Wolkapp.h"

#include <QDialog>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// With a cloud account a server does the yearly clean-up; the embedded backend has none.
bool metWolk() {
    const Wolkapp* wolk = Wolkapp::standaard();
    return wolk && !wolk->isIngebouwd();
}

Schooljaarinstellingen* schooljaarpagina(HoofdSchermModel& hoofd) {
    // A stand-in sheet until the change-of-year sheet exists; its closing counts the years again.
    return new Schooljaarinstellingen(hoofd.administratie(), metWolk(), [](QWidget* ouder) {
        QPointer<Schooljaarinstellingen> pagina = qobject_cast<Schooljaarinstellingen*>(ouder);
        QDialog* blad = Schermregister::standinblad(u"Jaarovergang"_s, 540, ouder);
        blad->setWindowModality(Qt::WindowModal);
        QObject::connect(blad, &QDialog::finished, blad, [blad, pagina] {
            blad->deleteLater();
            if (pagina)
                pagina->jaarovergangGesloten();
        });
        blad->open();
    });
}

} // namespace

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
        return Paginamaker([](HoofdSchermModel& hoofd) -> QWidget* { return schooljaarpagina(hoofd); });
    case Instelling::jaarplannen:
    case Instelling::ouderportaal:
    case Instelling::mijnAccount:
        break;
    }
    return std::nullopt;
}

} // namespace Instellingenpaginas
