#pragma once

#include <QString>

namespace Leerlingimport {

// A row of an imported file that is not taken: skipped as a duplicate or refused, with one reason.
// The pupil and the works import both report rows so.
struct Overgeslagen {
    qsizetype regelnummer = 0; // the row's place in the table read, header counted, 1-based
    QString omschrijving;      // what the row holds, for the teacher to recognise it
    QString reden;

    bool operator==(const Overgeslagen&) const = default;
};

} // namespace Leerlingimport
