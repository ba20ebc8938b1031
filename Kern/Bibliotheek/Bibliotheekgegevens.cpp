/*
 * Answers questions about own and borrowed works by walking the lists of the Administratie passed
 * in; nothing is cached, so each answer fits the store as it is at the call. Borrowed works sit in
 * lists per owner id, while the shares say whose library is open and under which name, and the
 * functions differ in which of the two they consult. Own works go before borrowed ones wherever an
 * id could mean either. Names are compared by zoekvorm, ids, parts and paths exactly. The refusals
 * give the first reason that applies, so the order of their checks decides the text.
 */
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Lijstregels.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Padsegment.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"
#include "Kern/Lessen/Les.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace Bibliotheekgegevens {

bool isGeleendWerk(const Administratie& administratie, const QString& id) {
    // An own work keeps its id even when a colleague's work has the same one.
    return !administratie.werkMetId(id) && geleendWerkMetId(administratie, id).has_value();
}

QList<Geleendebibliotheek> geleendeBibliotheken(const Administratie& administratie) {
    QList<Geleendebibliotheek> uit;
    for (const Deling& deling : administratie.gedeeldMetMij())
        if (deling.ontvangerId && !deling.ontvangerId->isEmpty())
            uit.append(Geleendebibliotheek{deling.eigenaarId, deling.eigenaarNaam});
    return uit;
}

namespace {

// One library per colleague: a second share of the same library adds nothing.
QList<Geleendebibliotheek> eenPerEigenaar(const Administratie& administratie) {
    // The first share of a colleague wins, so its name is the one shown with the works.
    QList<Geleendebibliotheek> uit;
    QSet<QString> gezien;
    for (const Geleendebibliotheek& bibliotheek : geleendeBibliotheken(administratie))
        if (!gezien.contains(bibliotheek.eigenaarId)) {
            gezien.insert(bibliotheek.eigenaarId);
            uit.append(bibliotheek);
        }
    return uit;
}

// The stored keys have the form of Kastwerk::maakVerbergsleutel, with owner and work id together,
// so hiding one colleague's work leaves another's with the same id in view.
QSet<QString> verborgenSleutels(const Administratie& administratie) {
    const QStringList& lijst = administratie.bibliotheeklijsten().verborgenGeleend;
    return QSet<QString>(lijst.cbegin(), lijst.cend());
}

} // namespace

// Runs in two passes. The first adds the own works and gathers the origins of those that were
// taken over; the second needs that set complete before it can leave those works out of the
// libraries. A library without a share that names a receiver adds nothing, even if its works are
// still in the store.
QList<Kastwerk> alleWerken(const Administratie& administratie) {
    QList<Kastwerk> uit;
    qsizetype geleend = 0;
    for (const QList<Werk>& werken : administratie.geleend())
        geleend += werken.size();
    // Room for every own and borrowed work; works left out below only leave some of it unused.
    uit.reserve(administratie.werken().size() + geleend);
    QSet<QString> overgenomen;
    for (const Werk& werk : administratie.werken()) {
        uit.append(Kastwerk{werk, std::nullopt, std::nullopt});
        if (werk.overgenomenVan)
            overgenomen.insert(
                Lijstregels::overnamesleutel(werk.overgenomenVan->eigenaarId, werk.overgenomenVan->werkId));
    }
    const QSet<QString> verborgen = verborgenSleutels(administratie);
    for (const Geleendebibliotheek& bibliotheek : eenPerEigenaar(administratie)) {
        // An owner without an entry in the store gives an empty list here.
        const QList<Werk> vanEigenaar = Lijstregels::nogNietOvergenomen(
            administratie.geleend().value(bibliotheek.eigenaarId), bibliotheek.eigenaarId, overgenomen);
        for (const Werk& werk : vanEigenaar)
            if (!verborgen.contains(Kastwerk::maakVerbergsleutel(bibliotheek.eigenaarId, werk.id)))
                uit.append(Kastwerk{werk, bibliotheek.eigenaarId, bibliotheek.naam});
    }
    return uit;
}

QList<Kastwerk> alleWerkenGesorteerd(const Administratie& administratie) {
    QList<Kastwerk> alle = alleWerken(administratie);
    Volgordes::sorteerKastwerken(alle);
    return alle;
}

QList<Werk> werkenVanBibliotheek(const Administratie& administratie, const QString& eigenaarId,
                                 bool gesorteerd) {
    // Neither shares nor hidden keys are consulted; an unknown owner gives an empty list.
    QList<Werk> werken = administratie.geleend().value(eigenaarId);
    if (gesorteerd)
        Volgordes::sorteerWerken(werken);
    return werken;
}

// The counterpart of alleWerken: it keeps the works that one skips as hidden. It does not look at
// origins, so a hidden work that was also taken over is listed.
QList<Kastwerk> verborgenGeleendeWerken(const Administratie& administratie) {
    const QSet<QString> verborgen = verborgenSleutels(administratie);
    QList<Kastwerk> uit;
    for (const Geleendebibliotheek& bibliotheek : eenPerEigenaar(administratie))
        for (const Werk& werk : administratie.geleend().value(bibliotheek.eigenaarId))
            if (verborgen.contains(Kastwerk::maakVerbergsleutel(bibliotheek.eigenaarId, werk.id)))
                uit.append(Kastwerk{werk, bibliotheek.eigenaarId, bibliotheek.naam});
    Volgordes::sorteerKastwerken(uit);
    return uit;
}

std::optional<std::pair<Werk, QString>> geleendWerkMetId(const Administratie& administratie,
                                                         const std::optional<QString>& id) {
    if (!id)
        return std::nullopt;
    // The owners in the order of their ids.
    const std::optional<std::pair<QString, qsizetype>> plaats = administratie.plaatsVanGeleendWerk(*id);
    if (!plaats)
        return std::nullopt;
    // The place is an owner id and an index in that owner's list. The index holds because nothing
    // changes the store between the lookup and this line.
    return std::pair(administratie.geleend().value(plaats->first).at(plaats->second), plaats->first);
}

// Tries the key as an own id first, then builds the key of each borrowed work until one is equal.
// The borrowed works are searched without asking for a share.
std::optional<Kastwerk> kastwerkMetSleutel(const Administratie& administratie, const QString& sleutel) {
    if (std::optional<Werk> eigen = administratie.werkMetId(sleutel))
        return Kastwerk{*std::move(eigen), std::nullopt, std::nullopt};
    for (auto it = administratie.geleend().cbegin(); it != administratie.geleend().cend(); ++it)
        for (const Werk& werk : it.value())
            if (Kastwerk::maakVerbergsleutel(it.key(), werk.id) == sleutel) {
                // Stays empty when no share names this owner; the work is still returned, and its
                // owner id marks it as borrowed.
                QString naam;
                for (const Deling& deling : administratie.gedeeldMetMij())
                    if (deling.eigenaarId == it.key()) {
                        naam = deling.eigenaarNaam;
                        break;
                    }
                return Kastwerk{werk, it.key(), naam};
            }
    return std::nullopt;
}

std::optional<Werk> werkOfGeleendWerkMetId(const Administratie& administratie,
                                           const std::optional<QString>& id) {
    // An own work hides a borrowed one with the same id, the same precedence as in isGeleendWerk.
    if (std::optional<Werk> eigen = administratie.werkMetId(id))
        return eigen;
    if (std::optional<std::pair<Werk, QString>> geleend = geleendWerkMetId(administratie, id))
        return geleend->first;
    return std::nullopt;
}

QList<std::pair<Kastwerk, Werk>> dubbeleGeleendeWerken(const Administratie& administratie) {
    // Grouping the own works once makes each borrowed work a single lookup instead of a walk over
    // all own works.
    const QHash<QString, QList<Werk>> eigen = groepeerOpDubbelsleutel(administratie.werken());
    QList<std::pair<Kastwerk, Werk>> paren;
    for (const Kastwerk& kastwerk : alleWerkenGesorteerd(administratie)) {
        // The sorted shelf holds own works too; having no owner id is what tells them apart.
        if (!kastwerk.eigenaarId)
            continue;
        const auto groep = eigen.constFind(dubbelsleutel(kastwerk.werk));
        if (groep != eigen.cend() && !groep->isEmpty())
            paren.append({kastwerk, groep->first()});
    }
    return paren;
}

qint64 volgendWerknummer(const Administratie& administratie, Werk::Graad graad,
                         const std::optional<QString>& zonder) {
    // Starting at 0 gives 1 for a grade without numbers. Gaps are not filled: 1, 2 and 5 give 6,
    // and with the work numbered 5 as zonder the answer is 3.
    qint64 hoogste = 0;
    for (const Werk& werk : administratie.werken())
        if (werk.graad == graad && werk.nummer && (!zonder || werk.id != *zonder))
            hoogste = std::max(hoogste, *werk.nummer);
    return hoogste + 1;
}

qint64 aantalRepertoireMetDeel(const Administratie& administratie, const QString& werkId,
                               const QString& deel) {
    // The part must match exactly, capitals included, unlike the names of the library lists.
    return std::count_if(
        administratie.repertoire().cbegin(), administratie.repertoire().cend(),
        [&](const RepertoireItem& item) { return item.werkId == werkId && item.delen.contains(deel); });
}

// The search for a copy must run through all own works before the duplicate keys are tried. In a
// single loop, an earlier own work that merely has the same key would win over the real copy.
std::optional<Werk> eigenWerkVoor(const Administratie& administratie, const Kastwerk& geleendWerk) {
    if (!geleendWerk.eigenaarId)
        return std::nullopt;
    for (const Werk& werk : administratie.werken())
        if (werk.overgenomenVan && werk.overgenomenVan->werkId == geleendWerk.werk.id &&
            werk.overgenomenVan->eigenaarId == *geleendWerk.eigenaarId)
            return werk;
    const QString sleutel = dubbelsleutel(geleendWerk.werk);
    for (const Werk& werk : administratie.werken())
        if (dubbelsleutel(werk) == sleutel)
            return werk;
    return std::nullopt;
}

std::optional<Werk> overgenomenWerk(const Administratie& administratie, const QString& werkId,
                                    const QString& eigenaarId) {
    for (const Werk& werk : administratie.werken())
        if (werk.overgenomenVan && werk.overgenomenVan->werkId == werkId &&
            werk.overgenomenVan->eigenaarId == eigenaarId)
            return werk;
    return std::nullopt;
}

bool deeltNog(const Administratie& administratie, const QString& eigenaarId) {
    const QList<Deling>& delingen = administratie.gedeeldMetMij();
    // Every share counts here, also one without a receiver, which geleendeBibliotheken leaves out.
    // An empty id is refused first, so it cannot match a share with an empty owner.
    return !eigenaarId.isEmpty() && std::any_of(delingen.cbegin(), delingen.cend(),
                                                [&](const Deling& d) { return d.eigenaarId == eigenaarId; });
}

std::optional<QString> overnameweigering(const Administratie& administratie, const QString& werkId,
                                         const QString& eigenaarId) {
    // An existing copy ends the question before the colleague's library is looked at, so a work
    // that has since become private or vanished gives no refusal then.
    if (eigenaarId.isEmpty() || overgenomenWerk(administratie, werkId, eigenaarId))
        return std::nullopt;
    const QList<Werk> vanEigenaar = administratie.geleend().value(eigenaarId);
    const auto gevonden =
        std::find_if(vanEigenaar.cbegin(), vanEigenaar.cend(), [&](const Werk& w) { return w.id == werkId; });
    // A work still in the store is judged by its private mark alone; the share is not asked for.
    if (gevonden != vanEigenaar.cend())
        return gevonden->prive ? std::optional(u"de collega deelt dit werk niet meer."_s) : std::nullopt;
    // Only a work that is missing comes this far. The share tells whether the whole library went
    // or just this work.
    if (!deeltNog(administratie, eigenaarId))
        return u"de collega deelt de bibliotheek niet meer."_s;
    return u"het werk staat niet meer in de bibliotheek van de collega."_s;
}

bool isGeleendBestandspad(const QString& eigenaarId, const QString& pad) {
    // The owner id is checked as one segment before it is built into the folder name; an id with a
    // separator in it would otherwise shift the folder the path is compared with.
    if (!Padsegment::isVeilig(eigenaarId) || !Padsegment::isVeiligPad(pad))
        return false;
    const QString map = u"leerkrachten/"_s + eigenaarId + u"/werken/"_s;
    // The closing slash keeps owner "k1" out of "leerkrachten/k12/werken/", and the size test
    // refuses the bare folder, which names no file.
    return pad.startsWith(map) && pad.size() > map.size();
}

QList<RepertoireItem> repertoireVanGroepsuur(const Administratie& administratie, const QString& lesuurId) {
    QList<RepertoireItem> items;
    for (const RepertoireItem& item : administratie.repertoire())
        if (item.groepsuurId == lesuurId)
            items.append(item);
    Volgordes::sorteerRepertoire(items, std::less<QDateTime>());
    return items;
}

// Collects the work ids with repeats, in the order of the plan or the year's repertoire, and
// removes the repeats at the end.
QStringList repertoirewerkenVan(const Administratie& administratie, const QString& houderId) {
    QStringList werkIds;
    // A group's plan is held by an hour of the year in view; any other id is taken as an enrolment.
    const bool groep = std::any_of(administratie.lesuren().cbegin(), administratie.lesuren().cend(),
                                   [&](const Lesuur& l) { return l.id == houderId; });
    if (groep) {
        for (const RepertoireItem& item : repertoireVanGroepsuur(administratie, houderId))
            werkIds.append(item.werkId);
    } else {
        for (const auto& [item, werk] :
             Repertoiregegevens::jaarrepertoireVanInschrijving(administratie, houderId))
            werkIds.append(item.werkId);
    }
    // Starts empty, so only repeats within this list are dropped.
    QSet<QString> gezien;
    return Lijstregels::zonderDubbels(werkIds, gezien);
}

// The form of the participant's id decides the source: one that yields an hour id stands for a
// group, any other is taken as an enrolment. Each item then becomes one choice for the whole work
// or one per part.
QList<Repertoirekeuze> repertoirekeuzesVanDeelnemer(const Administratie& administratie,
                                                    const QString& deelnemerId) {
    QList<RepertoireItem> items;
    if (const std::optional<QString> lesuurId = Les::groepslesuurIdUit(deelnemerId)) {
        for (const RepertoireItem& item : administratie.repertoire())
            if (item.groepsuurId == *lesuurId)
                items.append(item);
        Volgordes::sorteerRepertoire(items, std::less<QDateTime>());
    } else {
        for (const auto& [item, werk] :
             Repertoiregegevens::repertoireVanInschrijving(administratie, deelnemerId))
            items.append(item);
    }
    QSet<QString> gezien;
    QList<Repertoirekeuze> uit;
    for (const RepertoireItem& item : std::as_const(items)) {
        // Looks among the own works only; an item whose work is not there offers nothing.
        const std::optional<Werk> werk = administratie.werkMetId(item.werkId);
        if (!werk)
            continue;
        QList<Repertoirekeuze> keuzes;
        // An item without parts stands for the whole work, so its choice carries no part.
        if (item.delen.isEmpty()) {
            keuzes.append(Repertoirekeuze{*werk, std::nullopt});
        } else {
            // Sorted on a copy, since the items are read as const here.
            QStringList delen = item.delen;
            sorteerVolgensVolgorde(delen, werk->opsomming);
            for (const QString& deel : std::as_const(delen))
                keuzes.append(Repertoirekeuze{*werk, deel});
        }
        uit += Lijstregels::keuzesZonderDubbels(keuzes, gezien);
    }
    return uit;
}

QStringList lijstnamenVanWerk(const Werk& werk, Bibliotheekinstellingen::Lijst lijst) {
    switch (lijst) {
    case Bibliotheekinstellingen::Lijst::categorieen:
        // A missing category becomes an empty list, not an empty name; aantalWerkenMet has to
        // allow for that.
        return werk.categorie ? QStringList{*werk.categorie} : QStringList();
    case Bibliotheekinstellingen::Lijst::tags:
        return werk.tags;
    case Bibliotheekinstellingen::Lijst::instrumenten:
        return werk.instrumenten;
    }
    // Reached only with a value outside the enumeration. Without a default label a compiler can
    // warn when a kind of list is added.
    return {};
}

// Works on its own copy of the work. With namen "barok" and the renaming "Jazz" to "Pop", the tags
// "Jazz", "BAROK", "Folk" become "Pop", "BAROK": the first is renamed, the second is still listed
// and keeps its spelling, the third is gone from the list. Each name is looked up once, so
// swapping two names in one save works.
Werk metBewaardeLijst(Werk werk, Bibliotheekinstellingen::Lijst lijst, const QStringList& namen,
                      const QMap<QString, QString>& hernoemingen) {
    QSet<QString> sleutels;
    for (const QString& naam : namen)
        sleutels.insert(zoekvorm(naam));
    QHash<QString, QString> nieuwPerSleutel;
    // Old names with the same search form share one entry; the map runs in key order, so the last
    // of them decides.
    for (auto it = hernoemingen.cbegin(); it != hernoemingen.cend(); ++it)
        nieuwPerSleutel.insert(zoekvorm(it.key()), it.value());
    QStringList nieuweNamen;
    for (const QString& naam : lijstnamenVanWerk(werk, lijst)) {
        const QString sleutel = zoekvorm(naam);
        // The renaming is asked first, so it also applies when the old name's search form is still
        // in the list.
        if (const auto nieuw = nieuwPerSleutel.constFind(sleutel); nieuw != nieuwPerSleutel.cend())
            nieuweNamen.append(*nieuw);
        else if (sleutels.contains(sleutel))
            nieuweNamen.append(naam);
    }
    switch (lijst) {
    case Bibliotheekinstellingen::Lijst::categorieen:
        // A work holds one category, so the first name left is taken, and none left clears it.
        werk.categorie = nieuweNamen.isEmpty() ? std::nullopt : std::optional<QString>(nieuweNamen.first());
        break;
    case Bibliotheekinstellingen::Lijst::tags:
        werk.tags = nieuweNamen;
        break;
    case Bibliotheekinstellingen::Lijst::instrumenten:
        werk.instrumenten = nieuweNamen;
        break;
    }
    return werk;
}

QStringList ontbrekendeLijstnamen(const Administratie& administratie, Bibliotheekinstellingen::Lijst lijst) {
    // Starts with the keys already on the list and grows with each name found, so one test covers
    // both listed names and repeats among the works.
    QSet<QString> gezien;
    for (const QString& naam : administratie.bibliotheeklijsten().lijst(lijst))
        gezien.insert(zoekvorm(naam));
    QStringList uit;
    for (const Werk& werk : administratie.werken())
        for (const QString& naam : lijstnamenVanWerk(werk, lijst)) {
            const QString sleutel = zoekvorm(naam);
            // A name such as "." has an empty search form and is never reported as lacking.
            if (sleutel.isEmpty() || gezien.contains(sleutel))
                continue;
            gezien.insert(sleutel);
            uit.append(naam);
        }
    // The works are walked in stored order, which settles the spelling kept; the sort only changes
    // the place of the names.
    Sorteren::stabiel(uit, Sorteren::opNaam);
    return uit;
}

qint64 aantalWerkenMet(const Administratie& administratie, const QString& naam,
                       Bibliotheekinstellingen::Lijst lijst) {
    const QString sleutel = zoekvorm(naam);
    return std::count_if(administratie.werken().cbegin(), administratie.werken().cend(),
                         [&](const Werk& werk) {
                             // The category is handled apart because a work without one must match
                             // an empty name. For tags and instruments an empty list matches
                             // nothing.
                             if (lijst == Bibliotheekinstellingen::Lijst::categorieen)
                                 return zoekvorm(werk.categorie.value_or(QString())) == sleutel;
                             const QStringList namen = lijstnamenVanWerk(werk, lijst);
                             return std::any_of(namen.cbegin(), namen.cend(),
                                                [&](const QString& n) { return zoekvorm(n) == sleutel; });
                         });
}

bool isEigenBestandspad(const Administratie& administratie, const QString& pad) {
    // Must come first: the lines below read the user's id without testing for a user again.
    if (!administratie.gebruiker() || administratie.gebruiker()->id.isEmpty())
        return false;
    const QString map = u"leerkrachten/"_s + administratie.gebruiker()->id + u'/';
    // Wider than isGeleendBestandspad: everything under the teacher's own folder counts, not just
    // what is below "werken/".
    return Padsegment::isVeilig(administratie.gebruiker()->id) && Padsegment::isVeiligPad(pad) &&
           pad.startsWith(map) && pad.size() > map.size();
}

// Goes from the library to the path to the work, and each step gives its own reason. The path is
// held against the owner's folder before it is looked up, so a file that a work lists outside that
// folder is refused as well.
std::optional<QString> leesweigering(const Administratie& administratie, const QString& eigenaarId,
                                     const QString& pad) {
    if (!deeltNog(administratie, eigenaarId))
        return u"de collega deelt de bibliotheek niet meer."_s;
    if (!isGeleendBestandspad(eigenaarId, pad))
        return u"het bestand ligt niet in de bibliotheek van de collega."_s;
    const QList<Werk> vanEigenaar = administratie.geleend().value(eigenaarId);
    // The path must equal a stored one exactly. The first work in the colleague's list that names
    // the file is the one whose private mark is read below.
    const auto metBestand = std::find_if(vanEigenaar.cbegin(), vanEigenaar.cend(), [&](const Werk& w) {
        return std::any_of(w.bestanden.cbegin(), w.bestanden.cend(),
                           [&](const Werk::Bestand& b) { return b.opslagPad == pad; });
    });
    if (metBestand == vanEigenaar.cend())
        return u"het bestand staat niet meer in de bibliotheek van de collega."_s;
    if (metBestand->prive)
        return u"de collega deelt dit werk niet meer."_s;
    return std::nullopt;
}

} // namespace Bibliotheekgegevens
