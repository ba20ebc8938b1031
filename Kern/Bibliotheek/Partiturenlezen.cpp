/*
 * Takes found files through to the list that will be uploaded. `maakRegels` makes a row with a
 * proposed target for each find, `pasNieuweWerkenToe` gives a target to rows without a work, and
 * `zetBezwaren` marks the rows that cannot go along. Choices by hand go through `kies`, which
 * marks the list again; `hoortIn` and `opTeLaden` read only what the rows hold. So after targets
 * change in another way, `zetBezwaren` must run before rows are counted or uploaded.
 */
#include "Kern/Bibliotheek/Partiturenlezen.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Bibliotheek/Bestandstypen.h"

#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace Partiturenlezen {

using Soort = Werk::Bestand::Soort;

// Name and folder are first parsed with the help of the known composers, and the outcome is then
// matched against the works. Without a match the row keeps the title and composer that were read,
// and its target and certainty stay at their defaults.
Regel maakRegel(const Vondst& vondst, const Partituurkoppeling::Kaartenbak& kaartenbak) {
    const Partituurkoppeling::Ontleding ontleding =
        Partituurkoppeling::ontleed(vondst.naam, vondst.map, kaartenbak.componisten);
    const std::optional<Partituurkoppeling::Treffer> treffer =
        Partituurkoppeling::treffer(ontleding, kaartenbak);
    Regel regel;
    // The path is the id by which `kies` finds the row again, so it has to be unique in the list.
    regel.id = vondst.pad;
    regel.url = vondst.url;
    regel.naam = vondst.naam;
    regel.bytes = vondst.bytes;
    regel.titel = ontleding.titel;
    regel.componist = ontleding.componist;
    regel.soort = ontleding.soort;
    if (treffer) {
        regel.doel = Regel::Doel::werk(treffer->werkId);
        regel.zekerheid = treffer->zekerheid;
    }
    return regel;
}

QList<Regel> maakRegels(const QList<Vondst>& vondsten, const Partituurkoppeling::Kaartenbak& kaartenbak) {
    QList<Regel> regels;
    regels.reserve(vondsten.size());
    for (const Vondst& vondst : vondsten)
        regels.append(maakRegel(vondst, kaartenbak));
    return regels;
}

void pasNieuweWerkenToe(QList<Regel>& regels, bool maakNieuweWerken) {
    // Rows with a work or a choice by hand are left alone, so the setting can be switched to and
    // fro: the others go from new to skipped and back.
    for (Regel& regel : regels)
        if (!regel.handmatig && !regel.doel.isWerk())
            regel.doel = maakNieuweWerken ? Regel::Doel::nieuw() : Regel::Doel::overslaan();
}

bool hoortIn(Vak vak, const Regel& regel) {
    using Zekerheid = Partituurkoppeling::Zekerheid;
    // An objection outweighs the rest: a row with a certain match and an objection is in
    // `blijftLiggen`, not in `zeker`. A work chosen by hand has no certainty left, so without an
    // objection it is counted under `alles` only.
    const bool vrij = !regel.bezwaar;
    switch (vak) {
    case Vak::alles:
        return true;
    case Vak::zeker:
        return vrij && regel.zekerheid == Zekerheid::zeker;
    case Vak::voorstel:
        return vrij && regel.zekerheid == Zekerheid::voorstel;
    case Vak::nieuw:
        return vrij && regel.doel.geval == Regel::Doel::Geval::nieuw;
    case Vak::blijftLiggen:
        return !vrij || regel.doel.geval == Regel::Doel::Geval::overslaan;
    }
    return false;
}

qsizetype aantal(Vak vak, const QList<Regel>& regels) {
    return std::count_if(regels.begin(), regels.end(), [vak](const Regel& r) { return hoortIn(vak, r); });
}

QList<Regel> getoond(const QList<Regel>& regels, Vak vak) {
    QList<Regel> uit;
    for (const Regel& regel : regels)
        if (hoortIn(vak, regel))
            uit.append(regel);
    return uit;
}

std::optional<QString> bezwaarVoor(const Regel& regel, const Administratie& administratie) {
    // The name the row was read under: `naam` is what is shown, the address what was found.
    const QString bestandsnaam = regel.url.isEmpty() ? regel.naam : regel.url.fileName();
    // Sound files have a limit of their own. A file of exactly the limit still passes, and the
    // size is tested before the target, so a new or skipped row can get this objection too.
    const qint64 grens = Bestandstypen::isGeluid(bestandsnaam) ? grootsteGeluid : grootsteBestand;
    if (regel.bytes > grens)
        return teGroot;
    if (!regel.doel.isWerk())
        return std::nullopt;
    const std::optional<Werk> werk = administratie.werkMetId(regel.doel.werkId);
    if (!werk)
        return std::nullopt;
    // Names are compared exactly, capitals included: "Etude.pdf" does not clash with "etude.pdf".
    for (const Werk::Bestand& bestand : werk->bestanden)
        if (bestand.naam == regel.naam)
            return staatErAlBij;
    return std::nullopt;
}

void zetBezwaren(QList<Regel>& regels, const Administratie& administratie) {
    QSet<QString> onderweg; // work id and name of each row that goes along so far
    // Each objection is worked out afresh, and the first row in list order wins. Of two rows
    // "Sonate.pdf" for the same work, the first goes along and the second gets `staatErAlBij`. A
    // row that already has an objection does not claim its name.
    for (Regel& regel : regels) {
        regel.bezwaar = bezwaarVoor(regel, administratie);
        if (regel.bezwaar || !regel.doel.isWerk())
            continue;
        const QString sleutel = regel.doel.werkId + u'/' + regel.naam;
        if (onderweg.contains(sleutel))
            regel.bezwaar = staatErAlBij;
        else
            onderweg.insert(sleutel);
    }
}

bool kies(QList<Regel>& regels, const QString& regelId, const Regel::Doel& doel,
          const Administratie& administratie) {
    const auto gevonden =
        std::find_if(regels.begin(), regels.end(), [&](const Regel& r) { return r.id == regelId; });
    // An unknown id changes nothing, and the caller is told so.
    if (gevonden == regels.end())
        return false;
    gevonden->doel = doel;
    // `handmatig` keeps `pasNieuweWerkenToe` from undoing the choice. The certainty spoke of the
    // match that was just replaced, so it goes.
    gevonden->handmatig = true;
    gevonden->zekerheid.reset();
    // The whole list: leaving a work can free a row of the same name that was held back for it.
    zetBezwaren(regels, administratie);
    return true;
}

bool kiesWerk(QList<Regel>& regels, const QString& regelId, const QString& werkId,
              const Administratie& administratie) {
    return kies(regels, regelId, Regel::Doel::werk(werkId), administratie);
}

bool kiesNieuw(QList<Regel>& regels, const QString& regelId, const Administratie& administratie) {
    return kies(regels, regelId, Regel::Doel::nieuw(), administratie);
}

bool kiesOverslaan(QList<Regel>& regels, const QString& regelId, const Administratie& administratie) {
    return kies(regels, regelId, Regel::Doel::overslaan(), administratie);
}

void sorteer(QList<Regel>& regels) {
    Sorteren::opNaamsleutel(regels, [](const Regel& r) { return r.naam; });
}

QList<Regel> opTeLaden(const QList<Regel>& regels) {
    QList<Regel> uit;
    // The exact opposite of `Vak::blijftLiggen`: a row is either in that section or in this list,
    // so the two tests must change together.
    for (const Regel& regel : regels)
        if (!regel.bezwaar && regel.doel.geval != Regel::Doel::Geval::overslaan)
            uit.append(regel);
    return uit;
}

Werk nieuwWerk(const Regel& regel) {
    // Only the title and the composer come from the file; the other fields keep the defaults of
    // `Werk`.
    Werk werk;
    werk.titel = regel.titel;
    werk.componist = regel.componist;
    return werk;
}

QString werksleutel(const Regel& regel) {
    // Taken from the work the row would become, so rows that would give the same title and
    // composer share a key.
    return dubbelsleutel(nieuwWerk(regel));
}

// The three score kinds are counted as one group, and groups of zero are left out. Two solo parts,
// one accompaniment and one recording give "3 partituren en 1 opname opgeladen"; with two
// attachments as well it is "3 partituren, 1 opname en 2 bijlagen opgeladen".
QString uitkomsttekst(const Opgeladen& opgeladen) {
    struct Item {
        int aantal;
        QString een;
        QString meer;
    };
    const Item items[] = {
        {opgeladen.value(Soort::solo) + opgeladen.value(Soort::begeleiding) +
             opgeladen.value(Soort::verzameling),
         u"partituur"_s, u"partituren"_s},
        {opgeladen.value(Soort::opname), u"opname"_s, u"opnames"_s},
        {opgeladen.value(Soort::anders), u"bijlage"_s, u"bijlagen"_s},
    };
    QStringList delen;
    for (const Item& item : items)
        if (item.aantal > 0)
            delen.append(QString::number(item.aantal) + u' ' + (item.aantal == 1 ? item.een : item.meer));
    if (delen.isEmpty())
        return u"Niets opgeladen"_s;
    // The last piece is taken off because "en" comes before it instead of a comma. This needs the
    // empty case to be handled above, as `takeLast` requires a list that is not empty.
    const QString laatste = delen.takeLast();
    const QString reeks = delen.isEmpty() ? laatste : delen.join(u", "_s) + u" en "_s + laatste;
    return reeks + u" opgeladen"_s;
}

} // namespace Partiturenlezen
