#pragma once

#include "../Kern/Opstelling.h"

#include "Tarsendo/Hoofdscherm/HoofdScherm.h"

#include <QTimeZone>

#include <functional>
#include <memory>

// A main window on the settings area over a store with two academies, drawn offscreen at 1200 × 800.
struct Hoofdschermopstelling {
    using Model = HoofdSchermModel;

    Opstelling o;
    std::shared_ptr<Administratie> a;
    std::unique_ptr<HoofdScherm> scherm;

    Hoofdschermopstelling() {
        a = std::shared_ptr<Administratie>(o.maakOp(std::make_shared<Nepbewaarplaats>(o.g)).release());
        a->zetAcademies({academie(u"A1"_s, u"Academie Noord"_s), academie(u"A2"_s, u"Muziekschool"_s)});
        a->zetGeladen(true);
    }

    // `vooraf` sets the window's state before it is drawn.
    HoofdScherm& maak(const std::function<void(Model::Stand&)>& vooraf) {
        auto model =
            std::make_unique<Model>(*a, Model::Opties{Zijbalkkeuze::instellingen, false, true}, o.klok,
                                    Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s)));
        model->wijzig(vooraf);
        scherm = std::make_unique<HoofdScherm>(a, std::move(model), Schermregister());
        scherm->resize(1200, 800);
        scherm->show();
        return *scherm;
    }
};
