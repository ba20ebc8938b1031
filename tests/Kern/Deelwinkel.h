// A store on a recording repository whose mail service is the test's own fake, reachable as `delen`.
#pragma once

#include "Opstelling.h"

#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Basis/NepWekker.h"

// Builds a store for tests from the members declared ahead of it. Their order matters: o, wekker
// and delen must exist before a is initialised, and a is destroyed first, while &o.doelen still
// points at a live object. Dienst needs a default constructor.
template <typename Dienst>
struct Deelwinkel {
    Opstelling o;
    NepWekker wekker;
    std::shared_ptr<Dienst> delen = std::make_shared<Dienst>();
    Administratie a{std::make_shared<Nepbewaarplaats>(o.g),
                    std::nullopt,
                    std::make_shared<GeenBestandsopslag>(),
                    delen,
                    std::make_shared<GeenDelingsdienst>(),
                    std::make_shared<GeenLesmomentvraagdienst>(),
                    std::make_shared<GeenAgendadienst>(),
                    &o.doelen,
                    o.klok,
                    o.voorkeuren,
                    wekker};
};
