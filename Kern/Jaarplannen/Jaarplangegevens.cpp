/*
 * Answers questions about year plans, their goals and their templates by reading the
 * administration, which stays unchanged; results are returned as copies. A plan's holder is an
 * enrolment or a lesson hour, and a holder id is tried on the enrolments first and then on the
 * hours. `groepsinschrijving` presents an hour as an enrolment, so that the functions for goals
 * and templates need to know only one kind of holder. An enrolment stores its direction as a code,
 * which `richtingsnaamVanInschrijving` turns into a name before goals or templates are matched.
 */
#include "Kern/Jaarplannen/Jaarplangegevens.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Lijstregels.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Jaarplannen/Doelenbron.h"

#include <QMap>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Jaarplangegevens {

// The result takes the hour's own id, so functions that look up a plan by holder id find the hour
// again. It is built afresh on each call and stored nowhere.
Inschrijving groepsinschrijving(const Administratie& administratie, const Lesuur& lesuur) {
    Inschrijving houder;
    houder.id = lesuur.id;
    houder.schooljaar = lesuur.schooljaar;
    houder.instrument = lesuur.vak.value_or(QString());
    houder.jaarplan = lesuur.jaarplan;
    const QList<Inschrijving> leden = administratie.inschrijvingenVanLesuur(lesuur.id);
    // `gedeeld` below takes the first member, so an empty group must leave here.
    if (leden.isEmpty())
        return houder;
    // Gives the field's value when all members agree, else an empty one: directions A, A and B
    // give none. One member without a value is enough to break the agreement.
    const auto gedeeld = [&leden](auto veld) {
        const auto eerste = leden.first().*veld;
        const bool iedereen = std::all_of(leden.cbegin(), leden.cend(),
                                          [&](const Inschrijving& lid) { return lid.*veld == eerste; });
        return iedereen ? eerste : decltype(eerste)();
    };
    houder.doelgroep = gedeeld(&Inschrijving::doelgroep);
    houder.richting = gedeeld(&Inschrijving::richting);
    houder.leerjaar = gedeeld(&Inschrijving::leerjaar);
    if (houder.leerjaar)
        return houder;
    // No shared study year: the grade most members have (the lower on a tie), at its lowest year.
    QMap<qint64, qint64> perGraad;
    for (const Inschrijving& lid : leden)
        if (lid.leerjaar)
            ++perGraad[lid.leerjaar->graad];
    std::optional<qint64> graad;
    // The map runs from the lowest grade up and only a strictly larger count replaces the choice,
    // which is what settles a tie. With two members in grade 2, two in grade 3 and one in grade 4,
    // grade 2 is taken first and stays.
    for (auto it = perGraad.cbegin(); it != perGraad.cend(); ++it)
        if (!graad || it.value() > perGraad.value(*graad))
            graad = it.key();
    if (!graad)
        return houder;
    // `houder.leerjaar` is still empty here, so the first member of the chosen grade fills it and
    // later ones replace it only with a lower year.
    for (const Inschrijving& lid : leden)
        if (lid.leerjaar && lid.leerjaar->graad == *graad &&
            (!houder.leerjaar || *lid.leerjaar < *houder.leerjaar))
            houder.leerjaar = lid.leerjaar;
    return houder;
}

// Directions and curriculum goals ----------------------------------------------------------------

std::optional<QString> richtingsnaam(const Administratie& administratie, const std::optional<QString>& code,
                                     const std::optional<QString>& academieId) {
    if (!code)
        return std::nullopt;
    QList<Academie> gezocht;
    // A known academy is the only one searched, even if it lacks the code. Without one, all
    // academies are searched and the first with that code gives the name, so the outcome then
    // depends on their order.
    if (const std::optional<Academie> academie = administratie.academieMetId(academieId))
        gezocht.append(*academie);
    else
        gezocht = administratie.academies();
    for (const Academie& academie : std::as_const(gezocht))
        for (const Academie::GraadDefinitie& graad : academie.graden)
            for (const Academie::Richting& richting : graad.richtingen)
                if (richting.code == *code)
                    return richting.naam;
    return std::nullopt;
}

QList<Onderwijsdoel> onderwijsdoelen(const Administratie& administratie,
                                     const std::optional<Leerjaar>& leerjaar,
                                     const std::optional<QString>& richting) {
    if (!leerjaar || !administratie.doelenbron())
        return {};
    return administratie.doelenbron()->doelenVoorGraad(leerjaar->graad, richting);
}

std::optional<QString> richtingsnaamVanInschrijving(const Administratie& administratie,
                                                    const Inschrijving& inschrijving) {
    if (!inschrijving.richting || inschrijving.richting->isEmpty())
        return std::nullopt;
    const std::optional<Leerling> leerling = administratie.leerlingMetId(inschrijving.leerlingId);
    const std::optional<QString> academieId =
        leerling ? std::optional<QString>(leerling->academieId) : std::nullopt;
    // A code that no academy explains is returned as it stands, so an empty result means that the
    // enrolment has no direction at all.
    return richtingsnaam(administratie, inschrijving.richting, academieId).value_or(*inschrijving.richting);
}

QList<Onderwijsdoel> onderwijsdoelenVoorInschrijving(const Administratie& administratie,
                                                     const Inschrijving& inschrijving) {
    const std::optional<QString> richting = richtingsnaamVanInschrijving(administratie, inschrijving);
    if (!inschrijving.leerjaar || !administratie.doelenbron())
        return {};
    return administratie.doelenbron()->doelenVoorGraad(inschrijving.leerjaar->graad, richting);
}

// Tells whether the enrolment still needs a usable direction. Without a study year or goal source
// there is nothing to judge, and a grade without directions needs none, so those cases give false.
bool richtingOntbreekt(const Administratie& administratie, const Inschrijving& inschrijving) {
    if (!inschrijving.leerjaar || !administratie.doelenbron())
        return false;
    if (administratie.doelenbron()->richtingenVoorGraad(inschrijving.leerjaar->graad).isEmpty())
        return false;
    const std::optional<QString> naam = richtingsnaamVanInschrijving(administratie, inschrijving);
    if (!naam)
        return true;
    // Having a direction is not enough: its name must contain one of these two stems. "Vertolkend"
    // passes through "vertolk", while a name with neither stem counts as missing.
    const QString vorm = gevouwen(*naam).toLower();
    return !(vorm.contains(u"vertolk"_s) || vorm.contains(u"creer"_s));
}

// Grade 1 has its own subject name; other grades, and a missing study year, fall under "muziek".
// Grade 3 with "Vertolkend" gives "muziek · 3de graad · vertolkend", and no year and no direction
// give just "muziek".
QString doelenbronnaam(const std::optional<Leerjaar>& leerjaar, const std::optional<QString>& richting) {
    QStringList delen{leerjaar && leerjaar->graad == 1 ? u"de domeinoverschrijdende initiatie"_s
                                                       : u"muziek"_s};
    if (leerjaar)
        delen.append(leerjaar->graad == 1 ? u"1ste graad"_s
                                          : QString::number(leerjaar->graad) + u"de graad"_s);
    if (richting)
        delen.append(richting->toLower());
    return Weergave::inEenRegel(delen);
}

QString doelenbronnaamVanInschrijving(const Administratie& administratie, const Inschrijving& inschrijving) {
    const QList<Onderwijsdoel> doelen = onderwijsdoelenVoorInschrijving(administratie, inschrijving);
    // The direction is named only if at least one of the goals found is tied to one; otherwise the
    // label would suggest a selection that was not made.
    const bool metRichting =
        std::ranges::any_of(doelen, [](const Onderwijsdoel& doel) { return doel.richting.has_value(); });
    return doelenbronnaam(inschrijving.leerjaar,
                          metRichting ? richtingsnaamVanInschrijving(administratie, inschrijving)
                                      : std::nullopt);
}

// Holders, plans and templates -------------------------------------------------------------------

Jaarplan jaarplanVan(const Administratie& administratie, const QString& houderId) {
    // An unknown id gives an empty plan, which looks the same as a holder with nothing planned.
    // Use `inschrijvingVoorJaarplan` where that difference matters.
    if (const std::optional<Inschrijving> inschrijving = administratie.inschrijvingMetId(houderId))
        return inschrijving->jaarplan;
    for (const Lesuur& lesuur : administratie.lesuren())
        if (lesuur.id == houderId)
            return lesuur.jaarplan;
    return {};
}

// Only the administration's current school year counts. The enrolments come first, then the group
// hours presented as enrolments.
QList<Inschrijving> jaarplanhouders(const Administratie& administratie) {
    QList<Inschrijving> houders;
    for (const Inschrijving& inschrijving : administratie.inschrijvingen())
        if (inschrijving.schooljaar == administratie.schooljaar())
            houders.append(inschrijving);
    // A one-off hour holds no plan of the year.
    for (const Lesuur& lesuur : administratie.lesuren())
        if (lesuur.schooljaar == administratie.schooljaar() && lesuur.isGroepsuur() && !lesuur.isEenmalig())
            houders.append(groepsinschrijving(administratie, lesuur));
    return houders;
}

QList<Jaarplansjabloon> passendeSjablonen(const Administratie& administratie, const Inschrijving& houder) {
    const std::optional<QString> richting = richtingsnaamVanInschrijving(administratie, houder);
    // Places first, copies only of what fits: a school's plans are each held against every template.
    const QList<Jaarplansjabloon>& alle = administratie.jaarplansjablonen();
    QList<qsizetype> plekken;
    for (qsizetype i = 0; i < alle.size(); ++i)
        if (alle.at(i).pastBij(houder, richting))
            plekken.append(i);
    // Templates with more characteristics come first, and the stable sort keeps the stored order
    // among equals: places 0, 2 and 5 with 1, 3 and 3 characteristics become 2, 5, 0.
    std::stable_sort(plekken.begin(), plekken.end(), [&alle](qsizetype a, qsizetype b) {
        return alle.at(a).aantalKenmerken() > alle.at(b).aantalKenmerken();
    });
    QList<Jaarplansjabloon> uit;
    uit.reserve(plekken.size());
    for (const qsizetype plek : std::as_const(plekken))
        uit.append(alle.at(plek));
    return uit;
}

// The first list holds the fitting templates, best match first; the second holds the others in
// stored order. The ids keep a template from appearing in both.
std::pair<QList<Jaarplansjabloon>, QList<Jaarplansjabloon>> sjablonenVoor(const Administratie& administratie,
                                                                          const Inschrijving& houder) {
    QList<Jaarplansjabloon> eerst = passendeSjablonen(administratie, houder);
    QSet<QString> ids;
    for (const Jaarplansjabloon& sjabloon : std::as_const(eerst))
        ids.insert(sjabloon.id);
    QList<Jaarplansjabloon> rest;
    for (const Jaarplansjabloon& sjabloon : administratie.jaarplansjablonen())
        if (!ids.contains(sjabloon.id))
            rest.append(sjabloon);
    return {eerst, rest};
}

QList<Jaarplansjabloon> sjablonenInJaarplan(const Administratie& administratie, const QString& houderId) {
    const Jaarplan plan = jaarplanVan(administratie, houderId);
    QList<Jaarplansjabloon> uit;
    // The order is that in which the plan lists its templates. An id whose template no longer
    // exists matches nothing and drops out.
    for (const QString& id : plan.sjablonen)
        for (const Jaarplansjabloon& sjabloon : administratie.jaarplansjablonen())
            if (sjabloon.id == id) {
                // The id in the plan is not enough: `heeftSjabloon` must also confirm that the
                // plan has the template.
                if (heeftSjabloon(plan, sjabloon))
                    uit.append(sjabloon);
                break;
            }
    return uit;
}

namespace {

// Adds up the lengths of the lists, so lists of 2 and 3 goals give 5; a goal that stands in two
// lists counts twice.
qint64 aantalOntbrekend(const Jaarplan& plan, const Jaarplansjabloon& sjabloon) {
    qint64 aantal = 0;
    for (const QStringList& doelen : ontbrekendeDoelen(plan, sjabloon))
        aantal += doelen.size();
    return aantal;
}

} // namespace

qint64 aantalNieuweSjabloondoelen(const Administratie& administratie, const QString& houderId) {
    const Jaarplan plan = jaarplanVan(administratie, houderId);
    qint64 aantal = 0;
    // Each template is held against the same plan, so a goal that two templates both report as
    // missing is counted for each.
    for (const Jaarplansjabloon& sjabloon : sjablonenInJaarplan(administratie, houderId))
        aantal += aantalOntbrekend(plan, sjabloon);
    return aantal;
}

// Does not ask whether the template was taken into the plan, unlike `aantalNieuweSjabloondoelen`.
// An unknown template gives 0.
qint64 aantalNieuweDoelenVanSjabloon(const Administratie& administratie, const QString& sjabloonId,
                                     const QString& houderId) {
    for (const Jaarplansjabloon& sjabloon : administratie.jaarplansjablonen())
        if (sjabloon.id == sjabloonId)
            return aantalOntbrekend(jaarplanVan(administratie, houderId), sjabloon);
    return 0;
}

std::optional<Inschrijving> inschrijvingVoorJaarplan(const Administratie& administratie, const QString& id) {
    if (std::optional<Inschrijving> inschrijving = administratie.inschrijvingMetId(id))
        return inschrijving;
    for (const Lesuur& lesuur : administratie.lesuren())
        if (lesuur.id == id)
            return groepsinschrijving(administratie, lesuur);
    return std::nullopt;
}

std::optional<Jaarplansjabloon> jaarplansjabloonMetNaam(const Administratie& administratie,
                                                        const QString& naam) {
    const QString gezocht = zoekvorm(naam);
    // Names are compared in their search form, so spellings that share one count as the same name;
    // the first stored match wins.
    for (const Jaarplansjabloon& sjabloon : administratie.jaarplansjablonen())
        if (zoekvorm(sjabloon.naam) == gezocht)
            return sjabloon;
    return std::nullopt;
}

// Only builds the template; storing it is left to the caller. An unknown holder or a name that is
// empty after trimming gives nothing.
std::optional<Jaarplansjabloon> sjabloonUitJaarplan(const Administratie& administratie,
                                                    const QString& houderId, const QString& naam) {
    const std::optional<Inschrijving> houder = inschrijvingVoorJaarplan(administratie, houderId);
    const QString bijgesneden = Bijsnijden::witruimteEnRegeleinden(naam);
    if (!houder || bijgesneden.isEmpty())
        return std::nullopt;
    // Without a target group this stays empty instead of false, so the template does not claim to
    // be for non-adults.
    const std::optional<bool> volwassenen =
        houder->doelgroep ? std::optional<bool>(houder->isVolwassene()) : std::nullopt;
    Jaarplansjabloon sjabloon =
        Jaarplansjabloon::uitJaarplan(bijgesneden, houder->instrument, houder->leerjaar, volwassenen,
                                      richtingsnaamVanInschrijving(administratie, *houder), houder->jaarplan);
    sjabloon.werken = Bibliotheekgegevens::repertoirewerkenVan(administratie, houderId);
    // `werken` must be filled before this line, because the goals are picked for exactly those
    // works.
    sjabloon.werkdoelen = Lijstregels::werkdoelenVan(houder->jaarplan.werkdoelen, sjabloon.werken);
    return sjabloon;
}

// An attachment counts as present when the plan has one whose name has the same search form; the
// contents are not compared. Names are gathered from the plan alone, so two new attachments with
// the same name are both returned.
QList<Les::Bijlage> nieuweBijlagen(const QList<Les::Bijlage>& bijlagen, const Jaarplan& plan) {
    QSet<QString> namen;
    for (const Les::Bijlage& bijlage : plan.bijlagen)
        namen.insert(zoekvorm(bijlage.naam));
    QList<Les::Bijlage> nieuw;
    for (const Les::Bijlage& bijlage : bijlagen)
        if (!namen.contains(zoekvorm(bijlage.naam)))
            nieuw.append(bijlage);
    return nieuw;
}

} // namespace Jaarplangegevens
