#pragma once

#include "Kern/Basis/LeesbareFout.h"

#include <QByteArray>
#include <QString>

#include <exception>

// New names for the library lists that were not kept: the stored settings they belong with could not
// be read, and the lists in memory only stand in for them.
class Lijstnamenfout : public std::exception, public LeesbareFout {
public:
    QString melding() const override {
        return QStringLiteral("Je bibliotheekinstellingen konden niet gelezen worden, dus de nieuwe namen "
                              "staan niet in je lijstjes.");
    }
    const char* what() const noexcept override { return "bibliotheekinstellingen niet gelezen"; }
};
