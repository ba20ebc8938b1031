#pragma once

#include "Kern/Academies/Academie.h"

#include <QString>

// One branch as filters and pickers list it: with its academy and the label "ABC - Centrum".
struct Vestigingsregel {
    QString academieId;
    Academie::Vestiging vestiging;
    QString label;

    bool operator==(const Vestigingsregel&) const = default;
};
