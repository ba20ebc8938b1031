/*
 * Gathers what a printed year plan or template shows, then cuts it into blocks for the page
 * printer. `voorJaarplan` and `voorSjabloon` do all the reading from the administration and leave
 * plain texts and goal ids behind. `blokken` works from those copies and needs only a goal source,
 * for looking up the items' goals and the teacher's own wording. Coverage rests on `items` and
 * `werkdoelen` together, through `gedekteDoelen`, so a link missing from both prints as an
 * uncovered goal.
 */
#include "Kern/Jaarplannen/Jaarplanafdruk.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Doelrubriek.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Kern/Jaarplannen/Jaarplansjabloon.h"
#include "Kern/Lessen/Afdrukkeuze.h"
#include "Kern/Materiaal/Bijlagesoort.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString werkteken = u"\u266A "_s;
const QString bijlageteken = u"\U0001F4CE "_s;

// Only grade 1 takes "ste": 1 gives "1ste graad", 3 gives "3de graad".
QString graadtekst(qint64 graad) {
    return graad == 1 ? u"1ste graad"_s : QString::number(graad) + u"de graad"_s;
}

QString metComponist(QString regel, const std::optional<Werk>& werk) {
    // A missing and an empty composer are treated alike, so no line ends in a loose separator.
    if (werk && werk->componist && !werk->componist->isEmpty())
        regel += Weergave::labelscheiding.toString() + *werk->componist;
    return regel;
}

QStringList bijlageregels(const QList<Les::Bijlage>& bijlagen) {
    QStringList uit;
    for (const Les::Bijlage& bijlage : bijlagen)
        uit.append((bijlage.naam.isEmpty() ? u"Bijlage"_s : bijlage.naam) + u" ("_s +
                   Bijlagesoort::naam(bijlage.soort) + u')');
    return uit;
}

QList<Jaarplanafdruk::Werkdoelen> bijlagedoelen(const QList<Les::Bijlage>& bijlagen,
                                                const QMap<QString, QStringList>& doelen) {
    QList<Jaarplanafdruk::Werkdoelen> uit;
    for (const Les::Bijlage& bijlage : bijlagen) {
        const QStringList ids = doelen.value(bijlage.id);
        // Attachments without goals are left out here; they still appear in the list that
        // `bijlageregels` makes.
        if (!ids.isEmpty())
            uit.append({bijlageteken + (bijlage.naam.isEmpty() ? u"Bijlage"_s : bijlage.naam), ids});
    }
    return uit;
}

QString codeVan(const Onderwijsdoel& doel, const Doelenbron& bron) {
    return bron.heeftEigenFormulering(doel.id) ? doel.code + u'*' : doel.code;
}

} // namespace

// The enrolment supplies the plan, school year and goals in both cases; `groep` decides the
// heading and where the repertoire comes from. For a group the enrolment's id must be that of the
// hour, as `groepsinschrijving` sets it, because the plan is looked up by that id.
Jaarplanafdruk Jaarplanafdruk::voorJaarplan(const Administratie& administratie,
                                            const Inschrijving& inschrijving,
                                            const std::optional<Lesuur>& groep) {
    Jaarplanafdruk uit;
    const Jaarplan plan = Jaarplangegevens::jaarplanVan(administratie, inschrijving.id);
    const std::optional<QString> graad =
        inschrijving.leerjaar ? std::optional(graadtekst(inschrijving.leerjaar->graad)) : std::nullopt;
    QStringList gegevens;
    if (groep) {
        uit.leerling = (groep->vak && !groep->vak->isEmpty() ? *groep->vak : u"Groepsles"_s) + u' ' +
                       groep->dagtekst().toLower() + u' ' + groep->begintijd();
        gegevens.append(u"Groepsles"_s);
        // The count never takes the singular, as on the plan's own sheet.
        gegevens.append(QString::number(administratie.inschrijvingenVanLesuur(groep->id).size()) +
                        u" leerlingen"_s);
        // A group's enrolment may carry the lowest year of its most common grade (see
        // `groepsinschrijving`), so the grade is printed and the year is not.
        if (graad)
            gegevens.append(*graad);
        if (const std::optional<Academie> academie = administratie.academieMetId(groep->academieId))
            gegevens.append(academie->naam);
    } else {
        // A pupil who cannot be found prints as "Leerling" and without an academy; one who is
        // found but has no name prints as "Naamloze leerling".
        const std::optional<Leerling> leerling = administratie.leerlingMetId(inschrijving.leerlingId);
        if (!leerling)
            uit.leerling = u"Leerling"_s;
        else
            uit.leerling =
                leerling->volledigeNaam().isEmpty() ? u"Naamloze leerling"_s : leerling->volledigeNaam();
        gegevens.append(inschrijving.instrument);
        if (const std::optional<QString> leerjaar = inschrijving.leerjaartekst())
            gegevens.append(u"leerjaar "_s + *leerjaar);
        if (leerling)
            if (const std::optional<Academie> academie = administratie.academieMetId(leerling->academieId))
                gegevens.append(academie->naam);
    }
    uit.gegevens = Weergave::inEenRegel(gegevens);
    uit.schooljaar = inschrijving.schooljaar.label();

    // These are copies, so putting the work's title in `tekst` leaves the plan alone. It has to
    // happen here because `blokken` has no access to the works and prints `tekst` both as the
    // item's title and under each goal it covers. An item whose work is not found keeps its own
    // text.
    uit.items = plan.punten;
    for (Jaarplanpunt& punt : uit.items)
        if (const std::optional<Werk> werk = administratie.werkMetId(punt.werkId))
            punt.tekst = werk->titel;

    if (groep) {
        const QList<RepertoireItem> items =
            Bibliotheekgegevens::repertoireVanGroepsuur(administratie, groep->id);
        // A work id that no longer leads to a work is skipped here, whereas a template prints such
        // a work as "Werk".
        for (const QString& werkId : Bibliotheekgegevens::repertoirewerkenVan(administratie, groep->id))
            if (const std::optional<Werk> werk = administratie.werkMetId(werkId))
                uit.repertoire.append(metComponist(RepertoireItem::titelVoorWerk(items, werk, werkId), werk));
    } else {
        for (const auto& [item, werk] :
             Repertoiregegevens::jaarrepertoireVanInschrijving(administratie, inschrijving.id)) {
            QString regel = metComponist(item.titelMetDelen(werk), werk);
            // Only finished pieces get their status in brackets; other statuses are not mentioned.
            if (item.status == RepertoireStatus::afgewerkt)
                regel += u" ("_s + RepertoireStatussen::tekst(RepertoireStatus::afgewerkt).toLower() + u')';
            uit.repertoire.append(regel);
        }
    }

    uit.notitie = plan.notitie.trimmed();
    uit.bijlagen = bijlageregels(plan.bijlagen);

    for (auto it = plan.werkdoelen.cbegin(); it != plan.werkdoelen.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        // A work that cannot be found keeps its goals under the title "Werk", so they still count
        // as covered.
        const std::optional<Werk> werk = administratie.werkMetId(it.key());
        uit.werkdoelen.append({werkteken + (werk ? werk->titel : u"Werk"_s), it.value()});
    }
    // The map runs in order of work id, which means nothing to a reader, hence the sort by title.
    // All titles here start with the same sign, so the names decide. The attachments are appended
    // after the sort and so stay behind the works, in the plan's order.
    std::ranges::stable_sort(uit.werkdoelen, [](const Werkdoelen& a, const Werkdoelen& b) {
        return Naamvolgorde::vergelijk(a.titel, b.titel) < 0;
    });
    uit.werkdoelen.append(bijlagedoelen(plan.bijlagen, plan.bijlagedoelen));

    uit.soort = u"Jaarplan"_s;
    uit.doelen = Jaarplangegevens::onderwijsdoelenVoorInschrijving(administratie, inschrijving);
    uit.doelenbron = Jaarplangegevens::doelenbronnaamVanInschrijving(administratie, inschrijving);
    return uit;
}

// `schooljaar` stays empty, so the file name and footer leave it out. Works keep the template's
// own order and are not sorted by title.
Jaarplanafdruk Jaarplanafdruk::voorSjabloon(const Administratie& administratie,
                                            const Jaarplansjabloon& sjabloon) {
    Jaarplanafdruk uit;
    uit.leerling = sjabloon.naam;
    uit.gegevens = sjabloon.omschrijving();
    uit.items = sjabloon.punten;
    for (const QString& werkId : sjabloon.werken) {
        const std::optional<Werk> werk = administratie.werkMetId(werkId);
        const QString titel = werk ? werk->titel : u"Werk"_s;
        uit.repertoire.append(metComponist(titel, werk));
        // Goals are looked up per listed work, so an entry in the template's `werkdoelen` for a
        // work outside `werken` is not printed.
        const QStringList doelen = sjabloon.werkdoelen.value(werkId);
        if (!doelen.isEmpty())
            uit.werkdoelen.append({werkteken + titel, doelen});
    }
    uit.notitie = sjabloon.notitie.trimmed();
    uit.bijlagen = bijlageregels(sjabloon.bijlagen);
    uit.werkdoelen.append(bijlagedoelen(sjabloon.bijlagen, sjabloon.bijlagedoelen));
    uit.soort = u"Sjabloon"_s;
    uit.doelen = Jaarplangegevens::onderwijsdoelen(administratie, sjabloon.leerjaar, sjabloon.richting);
    // The goals are fetched with the direction as the template stores it; only the printed source
    // name uses its label.
    const std::optional<QString> richting =
        sjabloon.richting ? std::optional(richtingslabel(*sjabloon.richting)) : std::nullopt;
    uit.doelenbron = Jaarplangegevens::doelenbronnaam(sjabloon.leerjaar, richting);
    return uit;
}

QString Jaarplanafdruk::bestandsnaam() const {
    return Afdrukkeuze::alsBestandsnaam(Weergave::inEenRegel({soort, leerling, schooljaar}, u" "));
}

QString Jaarplanafdruk::voettekst() const {
    return Weergave::inEenRegel({soort, leerling, schooljaar});
}

QString Jaarplanafdruk::mislukt() const {
    // `soort` is printed text and also the mark that tells a template from a plan, so this literal
    // must stay equal to the one set in `voorSjabloon`.
    return soort == u"Sjabloon"_s ? u"Het sjabloon kon niet als pdf gemaakt worden."_s
                                  : u"Het jaarplan kon niet als pdf gemaakt worden."_s;
}

// The set may hold ids that are not in `doelen`. That does not inflate the coverage figures,
// because `blokken` goes through the listed goals and tests each against this set.
QSet<QString> Jaarplanafdruk::gedekteDoelen() const {
    QSet<QString> uit;
    for (const Jaarplanpunt& punt : items)
        uit.unite(QSet<QString>(punt.doelen.cbegin(), punt.doelen.cend()));
    for (const Werkdoelen& werk : werkdoelen)
        uit.unite(QSet<QString>(werk.doelen.cbegin(), werk.doelen.cend()));
    return uit;
}

// Headings are marked to stay with the next block, so none is left alone at the foot of a page;
// the blocks with content may be followed by a page break.
QList<Jaarplanafdruk::Blok> Jaarplanafdruk::blokken(const Doelenbron& bron) const {
    // The "Dit jaar" heading is always followed by a block, since an empty plan gets the line "Nog
    // geen items." instead.
    QList<Blok> uit{{Jaarplankop{soort, schooljaar, leerling, gegevens}, false},
                    {Afdrukkop{u"Dit jaar"_s, items.size(), std::nullopt}, true}};
    for (const Jaarplanpunt& punt : items) {
        QList<Onderwijsdoel> itemdoelen;
        for (const QString& id : punt.doelen)
            if (const std::optional<Onderwijsdoel> doel = bron.doelMetId(id))
                itemdoelen.append(*doel);
        // The sort is stable, so goals that `codevolgorde` ranks equal keep the order in which
        // they were linked.
        std::ranges::stable_sort(itemdoelen, codevolgorde);
        Itemafdruk item{punt.tekst, punt.periode, {}, punt.werkvormen, punt.vrijVeld};
        for (const Onderwijsdoel& doel : std::as_const(itemdoelen))
            item.doelen.append({codeVan(doel, bron), doel.kopregel()});
        uit.append({item, false});
    }
    if (items.isEmpty())
        uit.append({Afdrukgrijs{u"Nog geen items."_s}, false});

    // Without goals, for instance because the holder has no study year, the whole coverage section
    // is dropped rather than printed as 0 of 0.
    if (!doelen.isEmpty()) {
        const QSet<QString> gedekt = gedekteDoelen();
        const auto telGedekt = [&gedekt](const QList<Onderwijsdoel>& lijst) {
            return qint64(
                std::ranges::count_if(lijst, [&](const Onderwijsdoel& d) { return gedekt.contains(d.id); }));
        };
        // The overall figure counts only the goals `telbareDoelen` returns, while each rubric
        // heading below counts all goals of its rubric. The rubric figures therefore need not add
        // up to the overall one.
        const QList<Onderwijsdoel> geteld = telbareDoelen(doelen);
        // Looks at all goals of the plan, covered or not, because each of them is printed below
        // and may carry the "*" of `codeVan`.
        const bool eigen = std::ranges::any_of(
            doelen, [&bron](const Onderwijsdoel& d) { return bron.heeftEigenFormulering(d.id); });
        uit.append({Afdrukkop{u"Leerplandoelen"_s, std::nullopt, std::nullopt}, true});
        uit.append(
            {Dekkingafdruk{telGedekt(geteld), geteld.size(), soortwoord(doelen), doelenbron, eigen}, true});
        for (const Doelrubriek& rubriek : Doelrubriek::indeling(doelen)) {
            uit.append({Rubriekkop{rubrieknaam(rubriek.rubriek), telGedekt(rubriek.doelen),
                                   rubriek.doelen.size(), eersteIsSpecifiek(rubriek.doelen)},
                        true});
            for (const Onderwijsdoel& doel : rubriek.doelen) {
                // A goal nobody linked still gets its block, with an empty list, so gaps in the
                // coverage stay visible. With links, the items come first and then the works and
                // attachments, recognisable by the sign in their title.
                Doelafdruk afdruk{codeVan(doel, bron), doel.kerntekst(), {}};
                for (const Jaarplanpunt& punt : items)
                    if (punt.doelen.contains(doel.id))
                        afdruk.items.append(punt.tekst);
                for (const Werkdoelen& werk : werkdoelen)
                    if (werk.doelen.contains(doel.id))
                        afdruk.items.append(werk.titel);
                uit.append({afdruk, false});
            }
        }
    }

    // An empty list adds nothing, not even its heading.
    const auto regels = [&uit](const QString& kop, const QStringList& lijst) {
        if (lijst.isEmpty())
            return;
        uit.append({Afdrukkop{kop, lijst.size(), std::nullopt}, true});
        for (const QString& regel : lijst)
            uit.append({Afdrukregel{regel}, false});
    };
    regels(u"Repertoire"_s, repertoire);
    regels(u"Bijlagen"_s, bijlagen);

    if (!notitie.isEmpty()) {
        uit.append({Afdrukkop{u"Notitie"_s, std::nullopt, std::nullopt}, true});
        // One block per paragraph, so that a long note flows over the pages.
        static const QRegularExpression witregel(u"\\n\\s*\\n"_s);
        // Lines with only white space between two breaks separate paragraphs: "a\n \nb" gives two
        // blocks, while "a\nb" stays one block with its line break.
        for (const QString& alinea : notitie.split(witregel, Qt::SkipEmptyParts))
            uit.append({Afdrukregel{alinea.trimmed()}, false});
    }
    return uit;
}
