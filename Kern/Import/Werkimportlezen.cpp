// Reading the data rows of a works list into new works and updates of the library.
#include "Kern/Basis/Padsegment.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Import/Werkimport.h"

#include <QHash>

#include <limits>

using namespace Qt::StringLiterals;

namespace Werkimport {

namespace {

using L = Bibliotheekinstellingen::Lijst;

// Puts the text between curly double quotes, so a warning shows exactly which cell it is about.
QString aangehaald(const QString& tekst) {
    return u"\u201C"_s + tekst + u"\u201D"_s;
}

// An id from the file names the new work's document, so it must be one short plain path segment.
bool isBruikbaarId(const QString& id) {
    // The length counts UTF-16 code units: 64 passes, 65 does not. An id refused here does not
    // cost the row, as `lees` gives the work a fresh one.
    return id.size() <= 64 && Padsegment::isVeilig(id);
}

// The highest number per grade among the library's works that have both.
QHash<Werk::Graad, qint64> hoogsteNummers(const QList<Werk>& werken) {
    QHash<Werk::Graad, qint64> hoogste;
    for (const Werk& w : werken)
        if (w.graad && w.nummer) {
            auto it = hoogste.find(*w.graad);
            if (it == hoogste.end())
                hoogste.insert(*w.graad, *w.nummer);
            else
                *it = std::max(*it, *w.nummer);
        }
    return hoogste;
}

// Finds the library's work that a row is about, or null. The pointer points into `werken`, so it
// holds only as long as that list is unchanged.
const Werk* gevondenWerk(const QList<Werk>& werken, const QString& id, const QString& titel,
                         const QString& componist) {
    // An id decides alone. When no work has it, the title is not tried, so a row with an unknown
    // id becomes a new work even if title and composer match one in the library.
    if (!id.isEmpty()) {
        for (const Werk& w : werken)
            if (w.id == id)
                return &w;
        return nullptr;
    }
    const QString titelvorm = zoekvorm(titel);
    const QString componistvorm = zoekvorm(componist);
    // Both sides are compared in search form and the first match wins. A work without a composer
    // compares as an empty text.
    for (const Werk& w : werken)
        if (zoekvorm(w.titel) == titelvorm && zoekvorm(w.componist.value_or(QString())) == componistvorm)
            return &w;
    return nullptr;
}

// An unknown text keeps the grade and gives the warning.
std::optional<QString> leesGraad(const QString& cel, Werk& werk) {
    // `lees` calls this only for an assigned column, so an empty cell is a deliberate clearing of
    // the grade and its range.
    if (cel.isEmpty()) {
        werk.graad.reset();
        werk.vanGraad.reset();
        werk.totGraad.reset();
        return std::nullopt;
    }
    const std::optional<Werk::Graadbereik> bereik = Werk::bereikUitTekst(cel);
    if (!bereik)
        return aangehaald(cel) + u" herkennen we niet als graad"_s;
    const auto [laag, hoog] = *bereik;
    // A grade already inside the range stays. With a range of 2 to 4, a work in grade 3 keeps 3,
    // while one in grade 5, or without a grade, gets 2.
    if (!werk.graad || *werk.graad < laag || *werk.graad > hoog)
        werk.graad = laag;
    // A range of a single grade is stored as the grade alone, without bounds.
    if (laag == hoog) {
        werk.vanGraad.reset();
        werk.totGraad.reset();
    } else {
        werk.vanGraad = laag;
        werk.totGraad = hoog;
    }
    return std::nullopt;
}

// An empty number continues the count of the work's grade; at the largest number there is no next.
void nummer(Werk& werk, QHash<Werk::Graad, qint64>& hoogste) {
    if (!werk.graad)
        return;
    // A grade not met before starts at 0 here, so its first work gets number 1.
    qint64& hoogsteVanGraad = hoogste[*werk.graad];
    // A number already set also raises the count. With 7 as the highest, a row numbered 12 makes
    // the next row without a number 13.
    if (werk.nummer)
        hoogsteVanGraad = std::max(hoogsteVanGraad, *werk.nummer);
    else if (hoogsteVanGraad < std::numeric_limits<qint64>::max())
        werk.nummer = ++hoogsteVanGraad;
}

} // namespace

// Goes through the rows once, in file order. The highest numbers, the keys already seen and the
// new names carry over from row to row, so what a row gets can depend on the rows before it. The
// works themselves are only read; changes go into copies.
Resultaat lees(const QList<QStringList>& rijen, const Toewijzing& toewijzing, const QList<Werk>& werken,
               const Bibliotheekinstellingen& instellingen, qsizetype eersteRegel,
               const QSet<QString>& geleend) {
    QHash<Werk::Graad, qint64> hoogste = hoogsteNummers(werken);
    Resultaat uit;
    QSet<QString> sleutels;
    const auto toegewezen = [&](const QString& sleutel) { return isToegewezen(sleutel, toewijzing); };

    for (qsizetype i = 0; i < rijen.size(); ++i) {
        const QStringList& rij = rijen[i];
        const qsizetype regelnummer = eersteRegel + i;
        const auto waarde = [&](const QString& sleutel) { return cel(sleutel, toewijzing, rij); };
        // A refused row is reported with its filled cells as they stand in the file, assigned to a
        // column or not, so the user can recognise it.
        const auto weiger = [&](const QString& reden) {
            QStringList gevuld;
            for (const QString& c : rij)
                if (!c.isEmpty())
                    gevuld.append(c);
            uit.ongeldig.append({regelnummer, gevuld.join(u" \u00B7 "_s), reden});
        };

        const QString titel = waarde(u"Titel"_s);
        const QString componist = waarde(u"Componist"_s);
        const QString id = waarde(u"Id"_s);
        if (!id.isEmpty())
            uit.heeftIdKolom = true;
        if (titel.isEmpty()) {
            weiger(u"geen titel"_s);
            continue;
        }
        if (componist.isEmpty()) {
            weiger(u"geen componist"_s);
            continue;
        }
        // Looked up before the check on `geleend`, so an id that is in `werken` leads to an update
        // even when it is also in that set.
        const Werk* gevonden = gevondenWerk(werken, id, titel, componist);
        // The store does not write a colleague's work into the own library: it would show as added.
        if (!gevonden && !id.isEmpty() && geleend.contains(id)) {
            weiger(u"het Id hoort bij een werk van een collega"_s);
            continue;
        }
        // The key that tells repeated rows apart: the id when there is one, else title and
        // composer in search form. The prefix "id:" marks the first kind.
        const QString sleutel = id.isEmpty() ? zoekvorm(titel) + u'|' + zoekvorm(componist) : u"id:"_s + id;
        // The first row with a key is taken and later ones are only reported. Refused rows never
        // get this far, so they do not block a later row with the same key.
        if (sleutels.contains(sleutel)) {
            uit.dubbels.append(
                {regelnummer, titel + u" \u2014 "_s + componist, u"staat meermaals in de lijst"_s});
            continue;
        }
        sleutels.insert(sleutel);

        QStringList waarschuwingen;
        // Kept apart until the end, so this warning comes after those about the cells.
        std::optional<QString> idWaarschuwing;
        Werk werk;
        // An update starts from a copy of the library's work, so fields whose column is not
        // assigned keep their value.
        if (gevonden) {
            werk = *gevonden;
        } else if (!id.isEmpty() && isBruikbaarId(id)) {
            // A usable id from the file is kept for the new work, so reading the same list again
            // later can find it by that id.
            werk.id = id;
        } else {
            werk.id = nieuweUuid();
            if (!id.isEmpty())
                idWaarschuwing = aangehaald(id) + u" is geen bruikbaar Id; het werk krijgt een nieuw Id"_s;
        }
        werk.titel = titel;
        werk.componist = componist;
        // This pattern returns below: an assigned column with an empty cell clears the field, an
        // unassigned column leaves it alone.
        if (toegewezen(u"Arrangeur"_s)) {
            const QString arrangeur = waarde(u"Arrangeur"_s);
            werk.arrangeur = arrangeur.isEmpty() ? std::nullopt : std::optional(arrangeur);
        }
        if (toegewezen(u"Graad"_s))
            if (std::optional<QString> waarschuwing = leesGraad(waarde(u"Graad"_s), werk))
                waarschuwingen.append(*std::move(waarschuwing));
        // Unlike the other columns, an empty cell here does not clear: the work keeps the number
        // it had. Only the last run of digits counts, so "3.12" gives 12.
        if (const QString kast = waarde(u"Kastnummer"_s); !kast.isEmpty()) {
            if (const std::optional<qint64> getal = laatsteGetal(kast))
                werk.nummer = getal;
            else
                waarschuwingen.append(aangehaald(kast) + u" is geen nummer"_s);
        }
        // Has to come after the grade and the number are read, as it counts per grade. It runs for
        // updates too, so a library work with a grade but no number gets one.
        nummer(werk, hoogste);
        if (toegewezen(u"Categorie"_s)) {
            const QString categorie = waarde(u"Categorie"_s);
            // `nieuweNamen` is shared by all rows, so a name the list does not know keeps one
            // spelling throughout the reading.
            werk.categorie =
                categorie.isEmpty()
                    ? std::nullopt
                    : std::optional(naamInLijst(categorie, L::categorieen, instellingen, uit.nieuweNamen));
        }
        if (toegewezen(u"Tags"_s))
            werk.tags = namenInLijst(lijst(waarde(u"Tags"_s)), L::tags, instellingen, uit.nieuweNamen);
        if (toegewezen(u"Instrumenten"_s))
            werk.instrumenten = namenInLijst(lijst(waarde(u"Instrumenten"_s)), L::instrumenten, instellingen,
                                             uit.nieuweNamen);
        if (toegewezen(u"Opsomming"_s))
            werk.opsomming = lijst(waarde(u"Opsomming"_s));
        // Done before the comparison below, so the reported changes are those of the normalised
        // work.
        werk.normaliseer();
        if (toegewezen(u"Favoriet"_s))
            werk.favoriet = isJa(waarde(u"Favoriet"_s));
        if (idWaarschuwing)
            waarschuwingen.append(*std::move(idWaarschuwing));

        // `gevonden` still points at the untouched library work, which serves as the old side of
        // the comparison. An update is added even when nothing differs; its list of changes is
        // then empty.
        if (gevonden)
            uit.bijwerkingen.append({regelnummer, werk, veranderingen(*gevonden, werk), waarschuwingen});
        else
            uit.nieuwe.append({regelnummer, werk, waarschuwingen});
    }
    return uit;
}

} // namespace Werkimport
