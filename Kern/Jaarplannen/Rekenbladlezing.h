#pragma once

#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Eigendoelenbestand.h"
#include "Kern/Jaarplannen/Jaarplansjabloonbestand.h"
#include "Kern/Jaarplannen/OnbekendRekenblad.h"
#include "Kern/Jaarplannen/Onderwijsdoelen.h"

#include <QByteArray>
#include <QStringList>

#include <variant>

// Any spreadsheet the teacher picks to read: templates first; a file without a Sjabloon column is
// tried as own curriculum goals. Reads only; storing what it found is the store's.
namespace Rekenbladlezing {

// A template file that names no template is `leeg` and is not tried as goals; nor are bytes that are no
// list.
using Uitkomst =
    std::variant<Jaarplansjabloonbestand::Inlezing, Eigendoelenbestand::Inlezing,
                 Jaarplansjabloonbestand::Fout, Eigendoelenbestand::Fout, OnbekendRekenblad, Lijstweigering>;

Uitkomst lees(const QByteArray& bytes, const Doelenbron& doelenbron,
              const QStringList& rubrieknamen = Onderwijsdoelen::rubrieknamen());

} // namespace Rekenbladlezing
