#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The areas of a main window, in the sidebar's order. The raw value of each is its name; it is
// stored in window start values and in the keys of remembered window sizes, so it never changes.
enum class Zijbalkkeuze {
    vandaag,
    alleLessen,
    lessentabel,
    weekrooster,
    lesmomenten,
    alleLeerlingen,
    onvolledigeLeerlingen,
    gearchiveerdeLeerlingen,
    leerlingentabel,
    bibliotheek,
    bibliotheekFavorieten,
    eigenMateriaal,
    leerlingmateriaal,
    lesNietIngevuld,
    leswijzigingen,
    activiteiten,
    toonmomenten,
    berichten,
    jaarplannen,
    instellingen,
};

namespace Zijbalkkeuzes {

inline constexpr int aantal = 20;

QString ruweWaarde(Zijbalkkeuze keuze);
// Exact and case-sensitive: any other text gives nothing.
std::optional<Zijbalkkeuze> uit(QStringView ruw);
// The window title while the area is chosen; no area counts as `vandaag`.
QString venstertitel(std::optional<Zijbalkkeuze> keuze);

} // namespace Zijbalkkeuzes

size_t qHash(Zijbalkkeuze keuze, size_t seed = 0);
