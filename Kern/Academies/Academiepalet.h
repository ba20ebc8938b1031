#pragma once

#include "Kern/Academies/Academie.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

struct Paletkleur {
    const char16_t* naam;
    const char16_t* kleur;
};

// The ten academy colours, shared with the academy colour picker; the position counts.
inline constexpr std::array<Paletkleur, 10> academiepalet{{
    {u"Indigo", u"#332288"},
    {u"Cyaan", u"#88CCEE"},
    {u"Zeegroen", u"#44AA99"},
    {u"Groen", u"#117733"},
    {u"Olijf", u"#999933"},
    {u"Zand", u"#DDCC77"},
    {u"Rozerood", u"#CC6677"},
    {u"Wijnrood", u"#882255"},
    {u"Paars", u"#AA4499"},
    {u"Leigrijs", u"#5A6570"},
}};

// The position in the palette that an academy id falls on.
int paletplaats(QStringView id);
// `voorkeur` when none of the academies shows it (its own colour, else the one its id falls on),
// else the first palette colour none shows, so a new academy stands apart; nothing when every
// colour is taken.
std::optional<QString> vrijeAcademiekleur(const QList<Academie>& academies,
                                          const std::optional<QString>& voorkeur = std::nullopt);
