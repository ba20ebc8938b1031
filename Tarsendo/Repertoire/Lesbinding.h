#pragma once

#include "Kern/Lessen/Les.h"

#include <functional>

class Lesbladstaat;

// The lesson being written on the same sheet, as a card beside it sees it: the sheet's own copy is read
// and written back through here, and the sheet saves it like any other edit.
struct Lesbinding {
    std::function<Les()> lees;
    std::function<void(Les)> schrijf;

    // The working copy of an open lesson sheet: only the lesson's two lists of works are written
    // back, through the sheet's quiet-time save, so edits made meanwhile elsewhere on it stay.
    static Lesbinding van(Lesbladstaat& staat);

    // Changes the copy as it stands now and writes it back.
    void wijzig(const std::function<void(Les&)>& wijziging) const {
        Les les = lees();
        wijziging(les);
        schrijf(std::move(les));
    }
};
