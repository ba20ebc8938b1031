/*
 * Turns the sidebar's counts and the chosen area into plain lists of titled rows, and turns a
 * clicked row back into an area for the window. The list building maps the chosen area to its row
 * first, fills the sections in display order, and slips in the attention entries when there are
 * some. Nothing is kept between calls: the same counts and area give an equal list, so a caller
 * can compare two results with == to see whether anything shown has changed.
 */
#include "Tarsendo/Hoofdscherm/Zijbalkinhoud.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace Zijbalkinhoud {

// A count of zero gives no entry, so the result runs from empty to two entries, with incomplete
// pupils ahead of lessons not filled in.
QList<Aandachtspunt> aandacht(const Zijbalkcijfers& c) {
    QList<Aandachtspunt> punten;
    if (c.onvolledigeLeerlingen > 0)
        punten.append({Zijbalkkeuze::onvolledigeLeerlingen, u"Leerlingen"_s,
                       u"person.crop.circle.badge.exclamationmark"_s, c.onvolledigeLeerlingen});
    if (c.ontbrekendeLessen > 0)
        punten.append({Zijbalkkeuze::lesNietIngevuld, u"Les niet ingevuld"_s, u"square.and.pencil"_s,
                       c.ontbrekendeLessen});
    return punten;
}

// The week timetable has no row of its own. Without this mapping no row would be marked while it
// is open. No chosen area passes through as none.
std::optional<Zijbalkkeuze> rijkeuze(std::optional<Zijbalkkeuze> keuze) {
    if (keuze == Zijbalkkeuze::weekrooster)
        return Zijbalkkeuze::lesmomenten;
    return keuze;
}

std::optional<Zijbalkkeuze> naRijkeuze(std::optional<Zijbalkkeuze> keuze, std::optional<Zijbalkkeuze> nieuw,
                                       Zijbalkkeuze lesmomentweergave) {
    // An empty `nieuw` also leaves here, because an empty optional differs from any area.
    if (nieuw != Zijbalkkeuze::lesmomenten)
        return nieuw;
    // Clicking the row that is already marked must not switch views: with `weekrooster` open,
    // writing `lesmomenten` gives `weekrooster` back. Coming from `vandaag`, the remembered view
    // decides instead.
    if (keuze == Zijbalkkeuze::weekrooster || keuze == Zijbalkkeuze::lesmomenten)
        return keuze;
    return lesmomentweergave;
}

// The halves are built separately because singular and plural differ, and a zero drops its half.
// For example, 1 and 3 give "1 collega leest mee in jouw bibliotheek · je leest mee in 3
// bibliotheken".
QString deeltekst(qint64 n, qint64 m) {
    QStringList delen;
    if (n == 1)
        delen << u"1 collega leest mee in jouw bibliotheek"_s;
    else if (n >= 2)
        delen << QString::number(n) + u" collega's lezen mee in jouw bibliotheek"_s;
    if (m == 1)
        delen << u"je leest mee in 1 bibliotheek"_s;
    else if (m >= 2)
        delen << u"je leest mee in "_s + QString::number(m) + u" bibliotheken"_s;
    if (delen.isEmpty())
        return u"Deel je bibliotheek met een collega, of lees mee met de hunne"_s;
    return delen.join(u" · "_s);
}

QList<Sectie> secties(const Zijbalkcijfers& c, std::optional<Zijbalkkeuze> keuze) {
    // Rows compare with this mapped area, not with `keuze` itself.
    const auto gekozen = rijkeuze(keuze);
    auto rij = [&](const QString& titel, const QString& symbool, Zijbalkkeuze k,
                   std::optional<qint64> aantal) {
        return Rij{titel, symbool, k, aantal, gekozen == k, false, std::nullopt};
    };
    // Tells a row without a number from a row showing 0: a zero passed through here shows nothing,
    // while a count passed directly, such as today's lesson hours, shows "0".
    auto nietNul = [](qint64 n) { return n > 0 ? std::optional<qint64>(n) : std::nullopt; };

    Sectie lessen{u"Lessen"_s, {}};
    lessen.rijen << rij(u"Vandaag"_s, u"calendar"_s, Zijbalkkeuze::vandaag, c.vandaag)
                 << rij(u"Alle lessen"_s, u"text.book.closed"_s, Zijbalkkeuze::alleLessen, c.alleLessen)
                 << rij(u"Tabelweergave"_s, u"tablecells"_s, Zijbalkkeuze::lessentabel, std::nullopt);
    // The row stays while its area is chosen, even at zero, so the marked row does not vanish
    // under the user. It then has no number.
    if (c.leswijzigingen > 0 || gekozen == Zijbalkkeuze::leswijzigingen)
        lessen.rijen << rij(u"Leswijzigingen"_s, u"calendar.badge.exclamationmark"_s,
                            Zijbalkkeuze::leswijzigingen, nietNul(c.leswijzigingen));

    Sectie agenda{u"Agenda"_s, {}};
    agenda.rijen << rij(u"Alle activiteiten"_s, u"calendar.badge.clock"_s, Zijbalkkeuze::activiteiten,
                        c.activiteiten)
                 << rij(u"Toonmomenten"_s, u"music.mic"_s, Zijbalkkeuze::toonmomenten, c.toonmomenten);

    Sectie bibliotheek{u"Bibliotheek"_s, {}};
    bibliotheek.rijen << rij(u"Alle werken"_s, u"books.vertical"_s, Zijbalkkeuze::bibliotheek, c.alleWerken);
    if (c.favorieten > 0 || gekozen == Zijbalkkeuze::bibliotheekFavorieten)
        bibliotheek.rijen << rij(u"Favorieten"_s, u"star"_s, Zijbalkkeuze::bibliotheekFavorieten,
                                 c.favorieten);
    bibliotheek.rijen << rij(u"Eigen materiaal"_s, u"folder"_s, Zijbalkkeuze::eigenMateriaal,
                             nietNul(c.eigenMateriaal))
                      << rij(u"Leerlingmateriaal"_s, u"person.crop.rectangle.stack"_s,
                             Zijbalkkeuze::leerlingmateriaal, nietNul(c.leerlingmateriaal));
    const qint64 gedeeld = c.delingenDoorMij + c.geleendeBibliotheken;
    // Built by hand because the helper needs an area and this row has none, so it can never be
    // marked as chosen. With 2 colleagues and 1 borrowed library it shows 3, and the help text
    // splits that sum.
    bibliotheek.rijen << Rij{u"Gedeeld"_s,
                             u"person.2"_s,
                             std::nullopt,
                             nietNul(gedeeld),
                             false,
                             false,
                             deeltekst(c.delingenDoorMij, c.geleendeBibliotheken)};

    Sectie leerlingen{u"Leerlingen"_s, {}};
    leerlingen.rijen << rij(u"Alle leerlingen"_s, u"person.2"_s, Zijbalkkeuze::alleLeerlingen,
                            c.alleLeerlingen)
                     << rij(u"Tabelweergave"_s, u"tablecells"_s, Zijbalkkeuze::leerlingentabel, std::nullopt)
                     << rij(u"Jaarplannen"_s, u"book"_s, Zijbalkkeuze::jaarplannen, std::nullopt);
    Rij berichten =
        rij(u"Berichten"_s, u"envelope"_s, Zijbalkkeuze::berichten, nietNul(c.ongelezenBerichten));
    berichten.opvallend = c.ongelezenBerichten > 0;
    leerlingen.rijen << berichten;
    if (c.gearchiveerd > 0)
        leerlingen.rijen << rij(u"Gearchiveerd"_s, u"archivebox"_s, Zijbalkkeuze::gearchiveerdeLeerlingen,
                                c.gearchiveerd);

    QList<Sectie> alle{lessen, agenda, bibliotheek, leerlingen};
    // Added only when there are entries, so no heading stands without rows.
    if (const auto punten = aandacht(c); !punten.isEmpty()) {
        Sectie sectie{u"Aandacht"_s, {}};
        for (const auto& punt : punten) {
            Rij r = rij(punt.titel, punt.symbool, punt.keuze, punt.aantal);
            r.opvallend = true;
            sectie.rijen << r;
        }
        alle << sectie;
    }
    Sectie beheer{u"Beheer"_s, {}};
    beheer.rijen << rij(u"Lesmomenten"_s, u"clock"_s, Zijbalkkeuze::lesmomenten, c.lesmomenten)
                 << rij(u"Instellingen"_s, u"gearshape"_s, Zijbalkkeuze::instellingen, std::nullopt);
    alle << beheer;
    return alle;
}

} // namespace Zijbalkinhoud
