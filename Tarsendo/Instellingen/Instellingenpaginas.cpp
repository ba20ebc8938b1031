/*
 * Builds the widget for each settings page on request. maker turns a page key into a factory
 * function, and the caller runs that function later with the main model, the preferences, the
 * workspace and the sign-in. The factories give the pages callbacks into the store, the workspace
 * or the main model, so the pages need not know where those come from. Such callbacks run long
 * after the factory has returned, so they hold plain pointers to the store or QPointers that are
 * tested on use.
 */
#include "Tarsendo/Instellingen/Instellingenpaginas.h"

#include "Diensten/Verbinding.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Wekker.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Instellingen/Academieinstellingen.h"
#include "Tarsendo/Instellingen/Jaarovergang.h"
#include "Tarsendo/Instellingen/Jaarplaninstellingen.h"
#include "Tarsendo/Instellingen/MijnAccount.h"
#include "Tarsendo/Instellingen/Ouderportaalinstellingen.h"
#include "Tarsendo/Instellingen/Schooljaarinstellingen.h"
#include "Tarsendo/Venster/Werkplek.h"
#include "Wolk/Wolkapp.h"

#include <QDialog>
#include <QPointer>

namespace {

// With a cloud account a server does the yearly clean-up; the embedded backend has none.
bool metWolk() {
    // Without a standard app object the answer is false, the same as for the embedded backend; the
    // null test has to stand before the call.
    const Wolkapp* wolk = Wolkapp::standaard();
    return wolk && !wolk->isIngebouwd();
}

Schooljaarinstellingen* schooljaarpagina(HoofdSchermModel& hoofd, Voorkeuren* voorkeuren) {
    Administratie* store = &hoofd.administratie();
    // The callback keeps the store's address, not a copy, so the administration has to outlive the
    // page.
    return new Schooljaarinstellingen(
        *store, metWolk(),
        [store](QWidget* ouder) {
            // The cast gives null when the parent is not this page, and the QPointer turns null
            // when the page is destroyed; the finished handler tests for both at once.
            QPointer<Schooljaarinstellingen> pagina = qobject_cast<Schooljaarinstellingen*>(ouder);
            // The sheet deletes itself when it closes; then the page counts the years again.
            auto* blad = new Jaarovergang(*store, ouder);
            blad->setWindowModality(Qt::WindowModal);
            // With ouder as context object the connection disappears together with the page.
            QObject::connect(blad, &QDialog::finished, ouder, [pagina] {
                if (pagina)
                    pagina->jaarovergangGesloten();
            });
            // open returns at once instead of waiting for an answer, so whatever must follow the
            // closing has to hang on finished.
            blad->open();
        },
        voorkeuren);
}

} // namespace

namespace Instellingenpaginas {

std::optional<Paginamaker> maker(Instelling pagina) {
    switch (pagina) {
    case Instelling::academies:
        return Paginamaker([](HoofdSchermModel& hoofd, Voorkeuren*, Werkplek*, Sessie*) -> QWidget* {
            Administratie* store = &hoofd.administratie();
            // Both actions capture only the store pointer by value, because they are called after
            // this factory's local variables are gone.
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
        return Paginamaker([](HoofdSchermModel& hoofd, Voorkeuren* voorkeuren, Werkplek*,
                              Sessie*) -> QWidget* { return schooljaarpagina(hoofd, voorkeuren); });
    case Instelling::jaarplannen:
        return Paginamaker([](HoofdSchermModel& hoofd, Voorkeuren*, Werkplek* werkplek, Sessie*) -> QWidget* {
            // Without a workspace the opener stays an empty function, and the page receives it in
            // that state.
            JaarplaninstellingenModel::Opener opener;
            if (werkplek)
                opener = [plek = QPointer<Werkplek>(werkplek),
                          a = QPointer<Administratie>(&hoofd.administratie())](const QString& id) {
                    // The template window keeps the store alive: only the workspace's shared store goes
                    // along.
                    if (plek && a && plek->actief().get() == a.data())
                        plek->openSjabloon(plek->actief(), id);
                };
            return new Jaarplaninstellingen(hoofd.administratie(), std::move(opener));
        });
    case Instelling::ouderportaal:
        return Paginamaker([](HoofdSchermModel& hoofd, Voorkeuren*, Werkplek*, Sessie*) -> QWidget* {
            QPointer<HoofdSchermModel> h(&hoofd);
            OuderportaalinstellingenModel::Toegangsbinding binding{
                [h]() -> std::optional<QString> { return h ? h->stand().portaaltoegangVoor : std::nullopt; },
                [h] {
                    // The request lives in the main model's state, so clearing it goes through
                    // wijzig; once the model is gone, reading gives nullopt and clearing does
                    // nothing.
                    if (h)
                        h->wijzig([](HoofdSchermModel::Stand& s) { s.portaaltoegangVoor.reset(); });
                }};
            auto* pagina = new Ouderportaalinstellingen(hoofd.administratie(), std::move(binding));
            // The window's "Toegang geven" sets the request while the page is shown.
            QPointer<Ouderportaalinstellingen> p(pagina);
            // The queued connection runs the handler from the event loop, after the code that
            // emitted the change has returned. Visibility is therefore judged at that later
            // moment, and a hidden page leaves the request untouched.
            QObject::connect(
                &hoofd, &HoofdSchermModel::gewijzigd, pagina,
                [p] {
                    if (p && p->isVisible())
                        p->model().neemToegangVoor();
                },
                Qt::QueuedConnection);
            return pagina;
        });
    case Instelling::mijnAccount:
        return Paginamaker(
            [](HoofdSchermModel& hoofd, Voorkeuren* voorkeuren, Werkplek*, Sessie* sessie) -> QWidget* {
                // The hidden hints live with the teacher's preferences, where the hints were put away.
                Voorkeuren& hints = voorkeuren ? *voorkeuren : hoofd.administratie().voorkeuren();
                return new MijnAccount(sessie, hints, Verbinding::gedeeld(), Wekker::systeem(),
                                       &hoofd.administratie());
            });
    }
    // Reached for a page without a case above: the caller gets no factory at all, rather than one
    // that returns null.
    return std::nullopt;
}

} // namespace Instellingenpaginas
