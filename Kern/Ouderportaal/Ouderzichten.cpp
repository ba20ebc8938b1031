/*
 * Builds the signed view that a pupil's family gets, out of the teacher's store. `ouderzichten`
 * picks the pupils and calls `ouderzicht` for each; that collects the enrolments, hours and keys
 * of the year in one `Invoer`, hands it to the section functions and signs the filled view at the
 * end. Nothing is kept between calls: the moment and the calendar come in as arguments. Group
 * lessons are filed under a key made from the hour's id, individual ones under the enrolment's id,
 * and `leerlingsleutels` holds both kinds, so that one lookup tells whether a lesson or programme
 * is the pupil's.
 */
#include "Kern/Ouderportaal/Ouderzichten.h"

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Toonprogramma.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Bibliotheek/RepertoireStatus.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesdagen.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Ouderzichten {

namespace {

// About 19 000 years either way: far beyond any lesson, and no overflow in the seconds.
constexpr qint64 minutengrens = qint64(10'000'000'000);

// The moment that many minutes later, counted in absolute time: a lesson's length; nothing when the
// moment cannot be held.
std::optional<QDateTime> plusMinuten(const QDateTime& moment, qint64 minuten) {
    // Tested before the multiplication below: at the bound it gives 600 000 000 000 seconds, which
    // a qint64 holds easily.
    if (!moment.isValid() || minuten > minutengrens || minuten < -minutengrens)
        return std::nullopt;
    const QDateTime uit = moment.addSecs(minuten * 60);
    if (!uit.isValid())
        return std::nullopt;
    return uit;
}

// The start of an hour's lesson on the day: its minute read on the clock in Brussels, where the
// academies keep their timetable, so that a 10:00 lesson stays at 10:00 on the two days a year the
// clocks change (midnight plus the minutes in absolute time would be 09:00 or 11:00). Nothing when
// the day and minute name no moment.
std::optional<QDateTime> lesbegin(QDate dag, qint64 beginMinuut) {
    constexpr qint64 perDag = 24 * 60;
    if (!dag.isValid() || beginMinuut > minutengrens || beginMinuut < -minutengrens)
        return std::nullopt;
    // Minutes outside the day move to a neighbouring one: 1500 gives one day and minute 60, so
    // 01:00 the next day. Division rounds towards zero, so -30 first gives day 0 and minute -30;
    // the correction makes that minute 1410 of the day before, 23:30.
    qint64 dagen = beginMinuut / perDag;
    qint64 minuut = beginMinuut % perDag;
    if (minuut < 0) {
        minuut += perDag;
        --dagen;
    }
    // The minute is now 0 to 1439, so the milliseconds stay at or below 86 340 000 and fit an int.
    const QDateTime uit = belgischeKalender().tijdstip(
        dag.addDays(dagen), QTime::fromMSecsSinceStartOfDay(static_cast<int>(minuut * 60'000)));
    if (!uit.isValid())
        return std::nullopt;
    return uit;
}

// Spaces and tabs only; line breaks stay.
QString zonderSpatiesEnTabs(const QString& tekst) {
    return Bijsnijden::tekens(tekst, u" \t");
}

// A linear search in which the first of equal ids wins. The pointer leads into the store's own
// list, so use it at once and do not keep it; null when no item has the id.
const RepertoireItem* eersteItemMetId(const Administratie& administratie, const QString& id) {
    for (const RepertoireItem& item : administratie.repertoire())
        if (item.id == id)
            return &item;
    return nullptr;
}

// The end of the lesson: its start (`lesbegin`) plus the length of the hour; without an hour the
// start of the next day. The start of the day when the calendar cannot give either.
QDateTime eindeVanLesmoment(const QDateTime& datum, const std::optional<Lesuur>& lesuur,
                            const Kalender& kalender) {
    // Serves as the moment from which a report may be seen. An hour at minute 600 of 50 minutes
    // gives 10:50; without an hour the whole day has to pass first.
    const QDateTime dagbegin = kalender.beginVanDag(datum);
    std::optional<QDateTime> einde;
    if (lesuur) {
        if (const std::optional<QDateTime> begin = lesbegin(kalender.dag(datum), lesuur->beginMinuut))
            einde = plusMinuten(*begin, lesuur->duurMinuten);
    } else {
        const QDateTime volgende = kalender.beginVanDag(kalender.dag(datum).addDays(1));
        if (volgende.isValid())
            einde = volgende;
    }
    return einde.value_or(dagbegin);
}

// Having no value means that the lesson was not called off, so callers can tell that apart from a
// cancellation by the optional alone.
std::optional<QString> afgelastTekst(const Les& les) {
    if (!les.afgelast)
        return std::nullopt;
    return les.afgelast->omschrijving();
}

} // namespace

// The steps build on each other: first the enrolments, from these the ids and hours, from the
// hours the group keys, and last the union of both key sets.
std::optional<Invoer> invoer(const Administratie& administratie, const Leerling& leerling,
                             const QString& leerkrachtId, const QDateTime& datum, const Kalender& kalender) {
    Invoer uit;
    uit.nu = datum;
    uit.kalender = kalender;
    uit.leerkrachtId = leerkrachtId;
    // Both tests are needed: a pupil who stays on for years has enrolments of earlier years under
    // the same pupil id.
    for (const Inschrijving& inschrijving : administratie.inschrijvingen())
        if (inschrijving.leerlingId == leerling.id && inschrijving.schooljaar == administratie.schooljaar())
            uit.inschrijvingen.append(inschrijving);
    // Stopping here makes `ouderzicht` return nothing, rather than a signed view with empty
    // sections.
    if (uit.inschrijvingen.isEmpty())
        return std::nullopt;
    // `std::as_const` keeps the range loop from detaching, and so copying, the shared Qt list.
    for (const Inschrijving& inschrijving : std::as_const(uit.inschrijvingen)) {
        uit.inschrijvingIds.insert(inschrijving.id);
        uit.lesuren.append(administratie.lesurenVanInschrijving(inschrijving));
    }
    for (const Lesuur& lesuur : std::as_const(uit.lesuren))
        if (lesuur.vak) {
            uit.groepsuren.append(lesuur);
            uit.groepssleutels.insert(Les::groepsinschrijvingId(lesuur.id));
        }
    // With enrolment "a" and group hour "u" the set holds "a" and the group key of "u"; lessons,
    // programmes and rehearsal slots are matched against it.
    uit.leerlingsleutels = uit.inschrijvingIds + uit.groepssleutels;
    return uit;
}

QList<Ouderzicht> ouderzichten(const Administratie& administratie, const QDateTime& datum,
                               const Kalender& kalender) {
    const std::optional<Leerkracht> gebruiker = administratie.gebruiker();
    if (!gebruiker)
        return {};
    // The sections filter on the store's school year while `komend` counts from `datum`, so the
    // two have to lie in the same year for the view to hang together.
    if (administratie.schooljaar().startJaar != Schooljaar::startJaarVoor(datum, kalender))
        return {};
    // Gathered once, so that each pupil costs a set lookup instead of a walk through the
    // academies.
    QSet<QString> academieIds;
    for (const Academie& academie : administratie.academies())
        academieIds.insert(academie.id);
    QList<Ouderzicht> uit;
    for (const Leerling& leerling : administratie.leerlingen()) {
        // The cheap tests come first: a pupil dropped here costs no walk through lessons,
        // repertoire and timetable.
        if (!leerling.actief || !academieIds.contains(leerling.academieId) ||
            leerling.portaaladressen().isEmpty())
            continue;
        if (std::optional<Ouderzicht> zicht =
                ouderzicht(administratie, leerling, gebruiker->id, datum, kalender))
            uit.append(std::move(*zicht));
    }
    return uit;
}

std::optional<Ouderzicht> ouderzicht(const Administratie& administratie, const Leerling& leerling,
                                     const QString& leerkrachtId, const QDateTime& datum,
                                     const Kalender& kalender) {
    // Made once and shared by the sections, so that they agree on the enrolments, the moment and
    // the calendar.
    const std::optional<Invoer> in = invoer(administratie, leerling, leerkrachtId, datum, kalender);
    if (!in)
        return std::nullopt;
    Ouderzicht zicht;
    zicht.vakken = vakken(administratie, *in);
    zicht.lessen = lessen(administratie, *in);
    zicht.komend = komend(administratie, *in);
    zicht.activiteiten = activiteiten(administratie, leerling, *in);
    zicht.repertoire = repertoire(administratie, *in);
    zicht.leerkrachtId = leerkrachtId;
    zicht.leerlingId = leerling.id;
    zicht.adressen = leerling.portaaladressen();
    zicht.voornaam = leerling.voornaam;
    zicht.familienaam = leerling.familienaam;
    // The name is that of whoever is signed in, the id is the caller's. They belong together when
    // the caller passes the signed-in teacher's id, as `ouderzichten` does.
    if (const std::optional<Leerkracht> gebruiker = administratie.gebruiker())
        zicht.leerkracht = gebruiker->naam;
    if (const std::optional<Academie> academie = administratie.academieMetId(leerling.academieId))
        zicht.school = academie->naam;
    zicht.schooljaar = administratie.schooljaar().startJaar;
    // Signing has to stay last: a field set after it would not be part of what was signed.
    return zicht.ondertekend();
}

QList<Ouderzicht::Vak> vakken(const Administratie& administratie, const Invoer& invoer) {
    QList<Inschrijving> volgorde = invoer.inschrijvingen;
    // True only for an individual subject against a group subject. Two of a kind compare equal and
    // the stable sort keeps their order: group A, individual B, group C, individual D becomes B,
    // D, A, C.
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](const Inschrijving& a, const Inschrijving& b) {
        return !administratie.isGroepsvak(a) && administratie.isGroepsvak(b);
    });
    QList<Ouderzicht::Vak> uit;
    for (const Inschrijving& inschrijving : std::as_const(volgorde)) {
        Ouderzicht::Vak vak;
        vak.naam = inschrijving.instrument;
        vak.groep = administratie.isGroepsvak(inschrijving);
        // One-off hours are no fixed lesson time and stay out. The second test lists group hours
        // with a group subject only, and individual hours with an individual one.
        for (const Lesuur& lesuur : administratie.lesurenVanInschrijving(inschrijving))
            if (!lesuur.eenmaligOp && lesuur.vak.has_value() == vak.groep)
                vak.lesmomenten.append(lesuur.omschrijving());
        uit.append(vak);
    }
    return uit;
}

std::optional<QString> titelVoorOuders(const Administratie& administratie, const RepertoireItem& item) {
    // A work that is found decides the title, even a blank one: the item's own title counts only
    // when there is no work. White space alone is trimmed to empty and gives nothing, so callers
    // leave the piece out.
    const std::optional<Werk> werk = Bibliotheekgegevens::werkOfGeleendWerkMetId(administratie, item.werkId);
    const QString titel =
        Bijsnijden::witruimteEnRegeleinden(werk ? werk->titel : item.titel.value_or(QString()));
    if (titel.isEmpty())
        return std::nullopt;
    // With the title "Sonate" and the parts text "deel 2" this gives "Sonate · deel 2".
    if (const std::optional<QString> delen = item.delentekst(werk))
        return titel + u" · "_s + *delen;
    return titel;
}

QList<Ouderzicht::Bestand> stukbestanden(const Administratie& administratie, const QString& werkId,
                                         const QString& leerkrachtId) {
    // Both places are searched, but the teacher's own work goes before a borrowed one with the
    // same id.
    const std::optional<std::pair<Werk, QString>> geleend =
        Bibliotheekgegevens::geleendWerkMetId(administratie, werkId);
    const std::optional<Werk> eigen = administratie.werkMetId(werkId);
    if (!eigen && !geleend)
        return {};
    // The return above leaves at least one of the two filled, so `geleend` is read only when it
    // has a value. The reference points into these local optionals, which must live as long as the
    // loop.
    const Werk& werk = eigen ? *eigen : geleend->first;
    // The files lie in the store of whoever owns the work they are listed from.
    const QString eigenaarId = eigen ? leerkrachtId : geleend->second;
    QList<Ouderzicht::Bestand> uit;
    // With the sharing of scores on, each file passes; with it off, recordings only.
    for (const Werk::Bestand& bestand : werk.bestanden)
        if (administratie.ouderportaalPartituren() || bestand.soort == Werk::Bestand::Soort::opname)
            uit.append({bestand.id, bestand.naam, Werk::Bestand::naamVan(bestand.soort), bestand.opslagPad,
                        eigenaarId});
    return uit;
}

// Works in two passes, items first and then works noted in group lessons, because the second needs
// to know what the first already lists. Sorting waits until both are done.
QList<Ouderzicht::Stuk> repertoire(const Administratie& administratie, const Invoer& invoer) {
    QList<Ouderzicht::Stuk> uit;
    for (const RepertoireItem& item : administratie.repertoire()) {
        if (item.schooljaar != administratie.schooljaar() ||
            !invoer.inschrijvingIds.contains(item.inschrijvingId))
            continue;
        const std::optional<QString> titel = titelVoorOuders(administratie, item);
        if (!titel)
            continue;
        const std::optional<Werk> werk =
            Bibliotheekgegevens::werkOfGeleendWerkMetId(administratie, item.werkId);
        // Supplies the subject's name and tells whether it is a group subject. The ids tested
        // above come from this same list, so an `Invoer` made by `invoer` has a match here.
        const auto inschrijving =
            std::find_if(invoer.inschrijvingen.cbegin(), invoer.inschrijvingen.cend(),
                         [&](const Inschrijving& i) { return i.id == item.inschrijvingId; });
        const bool metInschrijving = inschrijving != invoer.inschrijvingen.cend();
        Ouderzicht::Stuk stuk;
        stuk.id = item.id;
        stuk.titel = *titel;
        // The work's composer goes first; the item's own is used when the work is unknown or names
        // none.
        const std::optional<QString> componist = werk && werk->componist ? werk->componist : item.componist;
        stuk.componist = zonderSpatiesEnTabs(componist.value_or(QString()));
        stuk.status = RepertoireStatussen::tekst(item.status);
        stuk.bestanden = stukbestanden(administratie, item.werkId, invoer.leerkrachtId);
        stuk.vak = metInschrijving ? inschrijving->instrument : QString();
        // An item can belong to a group through its own hour or through its enrolment. The flag
        // decides the place in the sorted list and whether the piece covers a noted work below.
        stuk.groep = item.groepsuurId || (metInschrijving && administratie.isGroepsvak(*inschrijving));
        uit.append(stuk);
    }

    for (const Lesuur& uur : invoer.groepsuren) {
        const QString sleutel = Les::groepsinschrijvingId(uur.id);
        // Only group pieces cover a work. One that the pupil also studies alone therefore gets two
        // lines: the individual piece and the one from the group.
        QSet<QString> gedekt;
        for (const Ouderzicht::Stuk& stuk : std::as_const(uit))
            if (stuk.groep)
                if (const RepertoireItem* item = eersteItemMetId(administratie, stuk.id))
                    gedekt.insert(item->werkId);
        QStringList genoteerd;
        for (const qsizetype plaats : administratie.plaatsenVanLessen(sleutel)) {
            const Les& les = administratie.lessen().at(plaats);
            // The places come by key alone, so the year is tested here to keep lessons of other
            // years out.
            if (les.inschrijvingId == sleutel && les.schooljaar == administratie.schooljaar())
                genoteerd.append(les.werkIds);
        }
        QSet<QString> gezien;
        for (const QString& werkId : std::as_const(genoteerd)) {
            if (gedekt.contains(werkId) || gezien.contains(werkId))
                continue;
            // Marked before the lookup, so a work noted in three lessons gives one line, and an
            // unknown one is looked up once for this hour.
            gezien.insert(werkId);
            const std::optional<Werk> werk =
                Bibliotheekgegevens::werkOfGeleendWerkMetId(administratie, werkId);
            if (!werk)
                continue;
            // There is no repertoire item behind this piece, so its id is put together: hour "u1"
            // and work "w7" give "groep-u1-w7", the same on each run. Without an item there are no
            // chosen parts or status either, hence the bare title and the fixed status.
            uit.append({u"groep-"_s + uur.id + u'-' + werkId, werk->titel,
                        zonderSpatiesEnTabs(werk->componist.value_or(QString())),
                        RepertoireStatussen::tekst(RepertoireStatus::inStudie),
                        stukbestanden(administratie, werkId, invoer.leerkrachtId), naamVanGroepsuur(uur),
                        true});
        }
    }

    // Keys made once; titles equal but for case keep the order in which they came.
    QList<std::pair<QCollatorSortKey, Ouderzicht::Stuk>> gesorteerd;
    gesorteerd.reserve(uit.size());
    // Braces evaluate from left to right, so the key is made from the title before the piece is
    // moved away.
    for (Ouderzicht::Stuk& stuk : uit)
        gesorteerd.append({Naamvolgorde::sleutel(stuk.titel), std::move(stuk)});
    // Individual pieces go before group pieces whatever their titles; the title key counts only
    // within one kind.
    std::stable_sort(gesorteerd.begin(), gesorteerd.end(), [](const auto& a, const auto& b) {
        if (a.second.groep != b.second.groep)
            return !a.second.groep;
        return a.first.compare(b.first) < 0;
    });
    // The pieces left in the list were moved from, so it is emptied before the sorted ones return.
    uit.clear();
    for (auto& paar : gesorteerd)
        uit.append(std::move(paar.second));
    return uit;
}

std::optional<Lesuur> lesuurVanLes(const Administratie& administratie, const Inschrijving& inschrijving,
                                   const QDateTime& datum, const Kalender& kalender) {
    // Days are compared, not moments: the time within `datum` plays no part in finding the hour.
    const QDate dag = kalender.dag(datum);
    // The one-off hours go first: with a weekly hour on Tuesday and a one-off hour on that same
    // Tuesday, the one-off gives the lesson its length and end.
    for (const Lesuur& lesuur : administratie.lesuren())
        if (lesuur.eenmaligOp && !lesuur.vak && kalender.dag(*lesuur.eenmaligOp) == dag &&
            lesuur.deelnemers.contains(inschrijving.id))
            return lesuur;
    const Weekdag weekdag = Weekdagen::vanDatum(datum, kalender);
    for (const Lesuur& lesuur : administratie.lesurenVanInschrijving(inschrijving))
        if (lesuur.weekdag == weekdag && !lesuur.vak)
            return lesuur;
    return std::nullopt;
}

// A group lesson and an individual one take separate paths after the shared fields. The first is
// tied to the pupil through the hour's id, the second through the enrolment's id.
std::optional<Ouderzicht::Lesverslag> lesverslag(const Administratie& administratie, const Les& les,
                                                 const QList<Inschrijving>& inschrijvingen,
                                                 const Kalender& kalender) {
    Ouderzicht::Lesverslag verslag;
    verslag.id = les.id;
    verslag.datum = les.datum;
    verslag.opdrachten = Bijsnijden::witruimteEnRegeleinden(les.opdrachten);
    verslag.bericht = Bijsnijden::witruimteEnRegeleinden(les.mailbericht);
    verslag.afgelast = afgelastTekst(les);
    verslag.bestanden = Ouderzicht::lesbestanden(les);

    if (const std::optional<QString> uurId = les.groepslesuurId()) {
        const std::optional<Lesuur> uur = administratie.lesuurMetId(*uurId);
        // Absences and notes of a group lesson are stored per enrolment, so the pupil's own
        // enrolment is sought first, as the one that lists this hour.
        const auto eigen = std::find_if(inschrijvingen.cbegin(), inschrijvingen.cend(),
                                        [&](const Inschrijving& i) { return i.lesuurIds.contains(*uurId); });
        const QString sleutel = eigen != inschrijvingen.cend() ? eigen->id : QString();
        // The hour may be gone from the store. `eindeVanLesmoment` then gives the start of the
        // next day, and the report still comes out.
        verslag.zichtbaarVanaf = eindeVanLesmoment(les.datum, uur, kalender);
        verslag.vak = naamVanGroepsuur(uur);
        verslag.groep = true;
        // The empty key is nobody's: such a pupil is not absent and has no note.
        verslag.afwezig = !sleutel.isEmpty() && les.afwezig.contains(sleutel);
        // Only the pupil's own key is read, so that notes on others in the group never reach this
        // family.
        if (!sleutel.isEmpty())
            verslag.notitie = Bijsnijden::witruimteEnRegeleinden(les.notities.value(sleutel));
        return verslag;
    }

    const auto inschrijving = std::find_if(inschrijvingen.cbegin(), inschrijvingen.cend(),
                                           [&](const Inschrijving& i) { return i.id == les.inschrijvingId; });
    if (inschrijving == inschrijvingen.cend())
        return std::nullopt;
    verslag.zichtbaarVanaf = eindeVanLesmoment(
        les.datum, lesuurVanLes(administratie, *inschrijving, les.datum, kalender), kalender);
    verslag.vak = inschrijving->instrument;
    verslag.groep = false;
    // The scales come first and the titles of the works are added after them.
    verslag.gewerktAan = les.toonladders;
    // The sheets name the works a lesson covered, each by the pupil's items of that work; older lessons
    // named the items themselves.
    const auto voegToe = [&](const RepertoireItem& item) {
        if (const std::optional<QString> titel = titelVoorOuders(administratie, item))
            verslag.gewerktAan.append(*titel);
    };
    // Each id is tried as an item's first, and as a work's when no item has it. A work with two
    // items in this enrolment, say for different parts, gives two titles.
    for (const QString& id : les.repertoireIds) {
        if (const RepertoireItem* item = eersteItemMetId(administratie, id)) {
            voegToe(*item);
            continue;
        }
        for (const RepertoireItem& item : administratie.repertoire())
            if (item.inschrijvingId == les.inschrijvingId && item.werkId == id)
                voegToe(item);
    }
    return verslag;
}

QList<Ouderzicht::Lesverslag> lessen(const Administratie& administratie, const Invoer& invoer) {
    QList<Ouderzicht::Lesverslag> uit;
    for (const Les& les : administratie.lessen()) {
        // The key set lets group lessons through as well as individual ones, so one pass over the
        // store finds both.
        if (les.schooljaar != administratie.schooljaar() ||
            !invoer.leerlingsleutels.contains(les.inschrijvingId))
            continue;
        if (std::optional<Ouderzicht::Lesverslag> verslag =
                lesverslag(administratie, les, invoer.inschrijvingen, invoer.kalender))
            uit.append(std::move(*verslag));
    }
    // Latest first; reports with the same moment keep the store's order.
    std::stable_sort(
        uit.begin(), uit.end(),
        [](const Ouderzicht::Lesverslag& a, const Ouderzicht::Lesverslag& b) { return a.datum > b.datum; });
    return uit;
}

QList<Ouderzicht::Komendeles> komend(const Administratie& administratie, const Invoer& invoer) {
    const Kalender& kalender = invoer.kalender;
    // Two calendars on purpose: the one given decides which days are shown, the Belgian one
    // decides on which day a stored lesson falls.
    const Kalender gedeeld = belgischeKalender();
    const QDate vandaag = kalender.dag(invoer.nu);
    QList<Ouderzicht::Komendeles> uit;
    // Eight weeks, n from 0 for today to 55. Days are added to the date, not hours to a moment, so
    // a clock change neither skips nor repeats one.
    for (int n = 0; n < 56; ++n) {
        const QDateTime dag = kalender.beginVanDag(vandaag.addDays(n));
        if (!dag.isValid())
            continue;
        const QDate gedeeldeDag = gedeeld.dag(dag);
        for (const Lesuursluiting& paar : Lesdagen::lesurenMetSluiting(administratie, dag, kalender)) {
            const Lesuur& uur = paar.uur;
            // A one-off hour names its participants itself, a weekly hour is named by the
            // enrolment. The first match is enough, so an hour shared by two of the pupil's
            // enrolments gives one line per day.
            const auto inschrijving = std::find_if(
                invoer.inschrijvingen.cbegin(), invoer.inschrijvingen.cend(), [&](const Inschrijving& i) {
                    return uur.eenmaligOp ? uur.deelnemers.contains(i.id) : i.lesuurIds.contains(uur.id);
                });
            if (inschrijving == invoer.inschrijvingen.cend())
                continue;
            // A lesson whose start cannot be worked out begins with the day, and one without a
            // usable end stops when it begins; neither case breaks off the list.
            const QDateTime begin = lesbegin(vandaag.addDays(n), uur.beginMinuut).value_or(dag);
            const QDateTime einde = plusMinuten(begin, uur.duurMinuten).value_or(begin);
            // A lesson from 10:00 to 10:50 is still listed at 10:30 and gone at 10:50 exactly.
            if (einde <= invoer.nu)
                continue;
            const QString sleutel = uur.vak ? Les::groepsinschrijvingId(uur.id) : inschrijving->id;
            const Les* opgeslagen = nullptr;
            // The timetable does not know what was noted for one lesson, such as its being called
            // off, so the stored lesson of this key and day is sought as well.
            for (const qsizetype plaats : administratie.plaatsenVanLessen(sleutel)) {
                const Les& les = administratie.lessen().at(plaats);
                if (les.inschrijvingId == sleutel && gedeeld.dag(les.datum) == gedeeldeDag) {
                    opgeslagen = &les;
                    break;
                }
            }
            Ouderzicht::Komendeles les;
            les.begin = begin;
            les.einde = einde;
            les.vak = uur.vak ? naamVanGroepsuur(uur) : inschrijving->instrument;
            les.lokaal = uur.lokaal;
            // What was noted on the lesson itself goes before the closure of the day. A stored
            // lesson that was not called off leaves the closure in force. Cancelled lessons stay
            // in the list, so that the family reads that they are off.
            les.afgelast = opgeslagen && opgeslagen->afgelast ? afgelastTekst(*opgeslagen) : paar.sluiting;
            les.extra = uur.eenmaligOp.has_value();
            // Only a noted cancellation can name a new moment; a closure brings none.
            if (opgeslagen && opgeslagen->afgelast)
                les.verplaatstNaar = opgeslagen->afgelast->naar;
            les.inPlaatsVan = uur.inPlaatsVan;
            uit.append(les);
        }
    }
    return uit;
}

std::optional<Ouderzicht::Activiteitregel> activiteitregel(const Administratie& administratie,
                                                           const Activiteit& activiteit,
                                                           const QSet<QString>& leerlingsleutels,
                                                           const Leerling& leerling) {
    // The first programme of this activity under one of the pupil's keys is used; later ones are
    // not joined to it.
    const Toonprogramma* programma = nullptr;
    for (const Toonprogramma& p : administratie.toonprogrammas())
        if (p.activiteitId == activiteit.id && leerlingsleutels.contains(p.inschrijvingId)) {
            programma = &p;
            break;
        }
    const std::optional<Repetitieuur> repetitie = activiteit.uurVan(leerlingsleutels);
    // These conditions bind the general route only. An activity whose date is still to follow does
    // appear for a pupil with a programme or a rehearsal slot, and `datumVolgt` then tells so.
    const bool algemeen = activiteit.academieId && *activiteit.academieId == leerling.academieId &&
                          activiteit.soort == Activiteit::Soort::andere && !activiteit.datumVolgt;
    if (!programma && !repetitie && !algemeen)
        return std::nullopt;

    Ouderzicht::Activiteitregel regel;
    regel.id = activiteit.id;
    regel.soort = Activiteit::naam(activiteit.soort);
    regel.titel = activiteit.weergavetitel();
    regel.datum = activiteit.datum;
    regel.einde = activiteit.einde;
    regel.heleDag = activiteit.heleDag;
    regel.datumVolgt = activiteit.datumVolgt;
    regel.plaats = activiteit.plaats;
    if (programma) {
        for (const Programmastuk& stuk : programma->stukken) {
            // A piece names its work directly or through a repertoire item. When neither leads to
            // a work, `omschrijving` gets an empty one and works from the piece itself; an empty
            // line is left out.
            std::optional<QString> werkId = stuk.werkId;
            if (!werkId && stuk.repertoireId)
                if (const RepertoireItem* item = eersteItemMetId(administratie, *stuk.repertoireId))
                    werkId = item->werkId;
            const std::optional<Werk> werk =
                werkId ? Bibliotheekgegevens::werkOfGeleendWerkMetId(administratie, *werkId)
                       : std::optional<Werk>();
            const QString lijn = stuk.omschrijving(werk);
            if (!lijn.isEmpty())
                regel.programma.append(lijn);
        }
        regel.programmanotitie = Bijsnijden::witruimteEnRegeleinden(programma->notitie);
        // The programme's id and its attachments are set together, so the one is never there
        // without the other.
        if (!programma->bijlagen.isEmpty()) {
            regel.programmaId = programma->id;
            QList<Ouderzicht::Programmabijlage> bijlagen;
            for (const Les::Bijlage& bijlage : programma->bijlagen)
                bijlagen.append({bijlage.id, bijlage.naam, bijlage.soort});
            regel.bijlagen = bijlagen;
        }
    }
    if (repetitie) {
        regel.repetitieBegin = repetitie->begin;
        regel.repetitieEinde = repetitie->einde;
    }
    // Trimmed first, so that a field of mere spaces leaves the warm-up room unset instead of
    // blank.
    const QString inspeellokaal = zonderSpatiesEnTabs(activiteit.inspeellokaal);
    if (!inspeellokaal.isEmpty())
        regel.inspeellokaal = inspeellokaal;
    regel.notitie = activiteit.notitieVoorThuis();
    return regel;
}

QList<Ouderzicht::Activiteitregel> activiteiten(const Administratie& administratie, const Leerling& leerling,
                                                const Invoer& invoer) {
    QList<Ouderzicht::Activiteitregel> uit;
    for (const Activiteit& activiteit : administratie.activiteiten()) {
        // One gone from its calendar is there no more: a family must not come to it.
        if (activiteit.schooljaar != administratie.schooljaar() || activiteit.verborgen ||
            activiteit.lesvrij || activiteit.verdwenen)
            continue;
        if (std::optional<Ouderzicht::Activiteitregel> regel =
                activiteitregel(administratie, activiteit, invoer.leerlingsleutels, leerling))
            uit.append(std::move(*regel));
    }
    // Earliest first, the reverse of the lesson reports; activities on the same moment keep the
    // store's order.
    std::stable_sort(uit.begin(), uit.end(),
                     [](const Ouderzicht::Activiteitregel& a, const Ouderzicht::Activiteitregel& b) {
                         return a.datum < b.datum;
                     });
    return uit;
}

} // namespace Ouderzichten
