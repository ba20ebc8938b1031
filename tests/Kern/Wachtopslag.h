// A file store that runs a hook while an upload is under way, and can refuse every upload.
#pragma once

#include "Nepbestandsopslag.h"

#include <functional>

class Wachtopslag : public Nepbestandsopslag {
public:
    using Nepbestandsopslag::laadOp;
    using Nepbestandsopslag::Nepbestandsopslag;
    std::function<void()> tijdensOpladen;
    bool weigert = false;

    QCoro::Task<> laadOp(QByteArray data, QString pad, QString soort, Voortgang voortgang) override {
        if (tijdensOpladen)
            tijdensOpladen();
        if (weigert)
            throw Nepfout("opladen mislukt");
        co_await Nepbestandsopslag::laadOp(std::move(data), std::move(pad), std::move(soort),
                                           std::move(voortgang));
    }
};
