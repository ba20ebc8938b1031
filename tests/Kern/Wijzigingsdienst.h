// A mail service that answers the lesson-change mail as told and remembers what it was handed.
#pragma once

#include "Kern/Administratie/GeenDeeldienst.h"

class Wijzigingsdienst : public GeenDeeldienst {
public:
    Verzendantwoord antwoord = Verzendantwoord::vertrokken();
    int keer = 0;
    QList<Moment> momenten;
    QString bericht;
    std::optional<bool> doorgaan;
    QString omschrijving;
    std::optional<QString> reden; // why mail waits beyond the network

    std::optional<QString> wachtreden() const override { return reden; }

    QCoro::Task<Antwoord> stuurLeswijzigingen(QList<Moment> m, QString b, bool d, QString o,
                                              Voortgang) override {
        ++keer;
        momenten = m;
        bericht = b;
        doorgaan = d;
        omschrijving = o;
        co_return antwoord;
    }
};
