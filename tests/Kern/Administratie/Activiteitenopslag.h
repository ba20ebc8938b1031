// A repository that keeps every activity written, in order, and fails the writes when asked.
#pragma once

#include "Nepbewaarplaats.h"

#include <stdexcept>

class Activiteitenopslag : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    QList<Activiteit> bewaard;
    bool weiger = false;

    QCoro::Task<> bewaarActiviteit(Activiteit activiteit) override {
        if (weiger)
            throw std::runtime_error("kon het document niet coderen");
        bewaard.append(activiteit);
        co_return;
    }
};
