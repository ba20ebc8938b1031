/*
 * Counts, in one pass over each of the store's lists, the figures held by Zijbalkcijfers. The
 * result is a snapshot for the moment `nu`: nothing is kept between calls, so it has to be counted
 * again after a change or on a new day.
 */
#include "Tarsendo/Zijbalkcijfers.h"

#include "Kern/Administratie.h"
#include "Kern/Kalender.h"
#include "Kern/Weekdag.h"

#include <QSet>

using namespace Qt::StringLiterals;

Zijbalkcijfers Zijbalkcijfers::tel(const Administratie& a, const QDateTime& nu, const Kalender& kalender) {
    Zijbalkcijfers c;
    const QDate vandaag = kalender.dag(nu);
    const QDateTime begin = kalender.beginVanDag(nu);
    const Schooljaar jaarVanVandaag{Schooljaar::startJaarVoor(nu, kalender)};
    const Weekdag weekdag = Weekdagen::vanDatum(nu, kalender);

    for (const Lesuur& uur : a.lesuren()) {
        // Today's hours go by the school year `nu` falls in, `lesmomenten` by the year set in the
        // store. Setting another year thus leaves today's count alone.
        if (uur.schooljaar == jaarVanVandaag) {
            // A one-off hour counts on its own date, a weekly one on its weekday.
            if (uur.eenmaligOp ? kalender.dag(*uur.eenmaligOp) == vandaag : uur.weekdag == weekdag)
                ++c.vandaag;
        }
        if (!uur.eenmaligOp && uur.schooljaar == a.schooljaar())
            ++c.lesmomenten;
    }

    for (const Les& les : a.lessen()) {
        if (les.heeftInhoud())
            ++c.alleLessen;
        // Compared with the start of the day, so a lesson cancelled for this morning still counts
        // in the afternoon.
        if (les.afgelast && les.afgelast->reden != Les::Afgelasting::Reden::leerlingZiek &&
            les.datum >= begin)
            ++c.leswijzigingen;
        if (!les.isGroepsles())
            c.leerlingmateriaal += les.tekeningIds.size() + les.bijlagen.size() + les.opnames.size();
    }

    c.activiteiten = a.komendeActiviteiten(nu).size();
    // Here the day starts by the Belgian calendar, whichever `kalender` was passed.
    const Kalender brussel = belgischeKalender();
    const QDateTime beginInBrussel = brussel.beginVanDag(nu);
    for (const Activiteit& activiteit : a.activiteiten())
        if (activiteit.staatBijToonmomenten() &&
            (activiteit.datumVolgt || activiteit.laatsteDag(brussel) >= beginInBrussel))
            ++c.toonmomenten;

    // Borrowed works whose copy the teacher took over, or hid, are not counted twice.
    QSet<QString> overgenomen;
    for (const Werk& werk : a.werken()) {
        if (werk.favoriet)
            ++c.favorieten;
        // The separator keeps pairs apart: without it owner "ab" with work "c" and owner "a" with
        // work "bc" would give one key.
        if (werk.overgenomenVan)
            overgenomen.insert(werk.overgenomenVan->eigenaarId + QChar(0x0001) + werk.overgenomenVan->werkId);
    }
    const auto verborgen = a.bibliotheeklijsten().verborgenGeleend;
    const QSet<QString> verborgenSleutels(verborgen.cbegin(), verborgen.cend());
    // Starts from the own works; the loop adds the borrowed ones that are in neither set.
    c.alleWerken = a.werken().size();
    for (auto it = a.geleend().cbegin(); it != a.geleend().cend(); ++it)
        for (const Werk& werk : it.value())
            if (!overgenomen.contains(it.key() + QChar(0x0001) + werk.id) &&
                !verborgenSleutels.contains(it.key() + u'|' + werk.id))
                ++c.alleWerken;

    c.eigenMateriaal = a.materiaal().size();
    for (const Deling& deling : a.gedeeldDoorMij())
        c.delingenDoorMij += deling.isGebruikt() ? 1 : 0;
    for (const Deling& deling : a.gedeeldMetMij())
        c.geleendeBibliotheken += deling.isGebruikt() ? 1 : 0;
    for (const Leerling& leerling : a.leerlingen())
        c.alleLeerlingen += leerling.actief ? 1 : 0;
    for (const Ouderbericht& bericht : a.ouderberichten())
        c.ongelezenBerichten += bericht.gelezenOp ? 0 : 1;
    c.gearchiveerd = a.aantalGearchiveerd();
    return c;
}
