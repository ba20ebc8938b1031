/*
 * Answers questions about an item source from its two lists, `punten` and `extra`, and ties the
 * links in `extra` to the plan they come from. `extraVan` copies a plan's works and attachments
 * into links, and `wisselExtraIn` goes the other way, writing a toggled goal into the plan's maps.
 * `extra` is therefore a snapshot: a toggle shows in it once `extraVan` has run again.
 */
#include "Kern/Jaarplannen/Itembron.h"

#include "Kern/Jaarplannen/Jaarplanregels.h"

using namespace Qt::StringLiterals;

QSet<QString> Itembron::gebruikteDoelen() const {
    return Jaarplanregels::gedekteDoelen(punten, extra);
}

QList<Koppeling> Itembron::werken() const {
    QList<Koppeling> werken;
    for (const Koppeling& koppeling : extra)
        if (koppeling.soort == Koppeling::Soort::werk)
            werken.append(koppeling);
    return werken;
}

QList<Koppeling> Itembron::bijlagen() const {
    QList<Koppeling> bijlagen;
    for (const Koppeling& koppeling : extra)
        if (koppeling.soort == Koppeling::Soort::bijlage)
            bijlagen.append(koppeling);
    return bijlagen;
}

QList<Koppelplek> Itembron::plekken(const QString& doelId) const {
    return Jaarplanregels::plekkenVanDoel(doelId, punten, extra);
}

QList<Koppeling> Itembron::extraVan(const QList<Koppeling>& werken, const Jaarplan& plan) {
    QList<Koppeling> extra;
    QSet<QString> gezien;
    for (const Koppeling& werk : werken) {
        if (gezien.contains(werk.id))
            continue;
        gezien.insert(werk.id);
        // The goals come from the plan's map by work id; a work without an entry there gets an
        // empty list.
        extra.append(
            {werk.id, Koppeling::Soort::werk, werk.titel, werk.omschrijving, plan.werkdoelen.value(werk.id)});
    }
    for (const Les::Bijlage& bijlage : plan.bijlagen) {
        // The title fills both text fields of the link, so an unnamed attachment is also described
        // as "Bijlage".
        const QString titel = bijlage.naam.isEmpty() ? u"Bijlage"_s : bijlage.naam;
        extra.append(
            {bijlage.id, Koppeling::Soort::bijlage, titel, titel, plan.bijlagedoelen.value(bijlage.id)});
    }
    return extra;
}

void Itembron::wisselExtraIn(Jaarplan& plan, const QString& doelId, const Koppeling& koppeling) {
    Jaarplanregels::wisselDoelkoppeling(doelId, koppeling.id,
                                        koppeling.soort == Koppeling::Soort::werk ? plan.werkdoelen
                                                                                  : plan.bijlagedoelen);
}
