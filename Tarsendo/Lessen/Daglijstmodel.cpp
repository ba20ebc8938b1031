/*
 * Answers what the day list shows and offers for one picked day, reading the administration afresh
 * on each call. Nearly every path starts at opslagdag(), which turns the picked moment into the
 * Brussels day used for lookups and writes; secties() then builds the hours with their rows, and
 * legeDag() covers a day without hours. The menu methods return items whose actions run later:
 * some write to the administration directly, others only pass a request to a callback in Acties.
 * The actions keep the day and ids they were built with, but also hold this or the administration,
 * so both must still exist when one is chosen.
 */
#include "Tarsendo/Lessen/Daglijstmodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Lessen/Afgelastingen.h"
#include "Kern/Lessen/Lesdagen.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Reden = Les::Afgelasting::Reden;

bool heeftLid(const QList<Inschrijving>& leden, const QString& inschrijvingId) {
    return std::any_of(leden.cbegin(), leden.cend(),
                       [&](const Inschrijving& i) { return i.id == inschrijvingId; });
}

// The separator and destructive flags stay false and the submenu empty; a caller that needs one
// sets it on the result, as uurmenu() does for the delete item.
Daglijstmodel::Menuitem item(QString titel, std::function<void()> actie, bool actief = true) {
    Daglijstmodel::Menuitem uit;
    uit.titel = std::move(titel);
    uit.actie = std::move(actie);
    uit.actief = actief;
    return uit;
}

} // namespace

// The administration and the clock are held by reference and must outlive the model. The other
// arguments are owned copies.
Daglijstmodel::Daglijstmodel(Administratie& administratie, QDateTime datum, Kalender kalender,
                             const Klok& klok, Acties acties)
    : m_administratie(administratie)
    , m_datum(std::move(datum))
    , m_kalender(std::move(kalender))
    , m_klok(klok)
    , m_acties(std::move(acties)) {}

// The calendar day is carried over, not the instant. 23:30 on 4 March in New York is already 05:30
// on 5 March in Brussels, yet the answer is 4 March.
QDateTime Daglijstmodel::opslagdag() const {
    return belgischeKalender().zelfdeDagUit(m_datum, m_kalender);
}

QList<Lesuur> Daglijstmodel::lesuren() const {
    // Read in Brussels for the picked day: one-off dates and lesson-free days are kept there.
    return Lesdagen::lesurenOpDatum(m_administratie, opslagdag(), belgischeKalender());
}

// The day's hours ----------------------------------------------------------------------------------

QList<Daglijstmodel::Sectie> Daglijstmodel::secties() const {
    const QDateTime dag = opslagdag();
    // With a single academy the dot would tell nothing apart, so it is left out for the whole day.
    const bool stippen = m_administratie.academies().size() >= 2;
    QList<Sectie> uit;
    // Starts without a value, which differs from every string, so the first hour always gets its
    // place. Places A, A, B, A put a heading on the first, third and fourth hour.
    std::optional<QString> vorigePlaats;
    for (const Lesuur& lesuur : lesuren()) {
        Sectie s;
        s.lesuur = lesuur;
        s.begintijd = lesuur.begintijd();
        s.eindtijd = lesuur.eindtijd();
        const QString plaats = m_administratie.academieEnVestiging(lesuur);
        // The dot belongs to the place heading: an hour that continues under the same heading has
        // neither.
        if (plaats != vorigePlaats) {
            s.plaats = plaats;
            if (stippen)
                s.academiestip = lesuur.academieId;
        }
        vorigePlaats = plaats;
        s.lokaal = lesuur.lokaal;
        if (lesuur.vak)
            s.vak = lesuur.vak->toLower();
        // The members of that day: a change of hours since then does not reach back.
        const QList<Inschrijving> leden = m_administratie.inschrijvingenVanLesuur(lesuur.id, dag);
        // An hour with a vak is a group lesson and leaves its occupancy text to the
        // administration. Otherwise the day's members are set against the maximum: three pupils in
        // an hour for four gives "3/4".
        s.bezetting = lesuur.vak
                          ? m_administratie.bezettingVanLesuur(lesuur)
                          : QString::number(leden.size()) + u'/' + QString::number(lesuur.maxLeerlingen);
        // A group hour is never marked full here. The comparison also catches an hour above its
        // maximum, such as five pupils where four fit.
        s.vol = !lesuur.vak && leden.size() >= lesuur.maxLeerlingen;
        // Having a value is what marks the hour as cancelled, so a cancellation without text is
        // stored as an empty string and not as nullopt.
        if (Afgelastingen::isLesuurAfgelastOpDatum(m_administratie, lesuur.id, dag))
            s.afgelast = Afgelastingen::afgelastingstekstVanLesuur(m_administratie, lesuur.id, dag)
                             .value_or(QString());
        s.losseLes = lesuur.eenmaligOp.has_value();
        // A section holds either the placeholder text or rows. A group hour gets one row for all
        // its members together, another hour one row per member.
        if (leden.isEmpty())
            s.leeg = niemand;
        else if (lesuur.vak)
            s.rijen.append(groepsrij(lesuur, dag));
        else
            for (const Inschrijving& inschrijving : leden)
                s.rijen.append(leerlingrij(inschrijving, dag));
        uit.append(std::move(s));
    }
    return uit;
}

// Returns nullopt as soon as the day has hours, so this and a filled secties() exclude each other.
std::optional<Daglijstmodel::LegeDag> Daglijstmodel::legeDag() const {
    const QDateTime dag = opslagdag();
    const Kalender brussel = belgischeKalender();
    if (!Lesdagen::lesurenOpDatum(m_administratie, dag, brussel).isEmpty())
        return std::nullopt;
    LegeDag leeg;
    const QStringList redenen = Lesdagen::lesvrijeRedenen(m_administratie, dag, brussel);
    // A reason makes it a lesson-free day, with each reason as a title of its own; without one it
    // is simply a day on which nothing is planned.
    leeg.symbool = redenen.isEmpty() ? u"moon.zzz"_s : u"beach.umbrella"_s;
    leeg.titels = redenen;
    // The weekday is named from the user's own date and calendar, not from the Brussels day.
    if (redenen.isEmpty())
        leeg.titels = {u"Geen les op "_s + Weekdagen::naam(Weekdagen::vanDatum(m_datum, m_kalender))};
    // The order matters: without any weekly hours the hint about the timetable wins, even on a
    // lesson-free day. With a timetable and no reason there is no hint.
    if (Lesdagen::wekelijkseLesuren(m_administratie).isEmpty())
        leeg.uitleg = u"Zet je rooster op bij Beheer › Lesmomenten."_s;
    else if (!redenen.isEmpty())
        leeg.uitleg = u"Lesvrije dagen beheer je bij Activiteiten."_s;
    if (const std::optional<QDateTime> volgende =
            Lesdagen::volgendeDagMetLesuren(m_administratie, dag, brussel)) {
        // The same number of days on from the picked moment, its time of day kept.
        const qint64 dagen = brussel.dag(dag).daysTo(brussel.dag(*volgende));
        // Adding days in the user's time zone keeps the clock time, also across a change to summer
        // time. From Friday the 6th at 18:00 to lessons on Monday the 9th is 3 days, which gives
        // Monday at 18:00. With no later day found, naar and naarTekst stay empty.
        leeg.naar = m_datum.toTimeZone(m_kalender.tijdzone()).addDays(dagen);
        leeg.naarTekst =
            u"Naar "_s + m_kalender.locale().toString(m_kalender.dag(*leeg.naar), u"dddd d MMMM"_s);
    }
    return leeg;
}

// Rows ---------------------------------------------------------------------------------------------

Daglijstmodel::Rij Daglijstmodel::leerlingrij(const Inschrijving& inschrijving) const {
    return leerlingrij(inschrijving, opslagdag());
}

Daglijstmodel::Rij Daglijstmodel::leerlingrij(const Inschrijving& inschrijving, const QDateTime& dag) const {
    Rij rij;
    rij.id = inschrijving.id;
    // An enrolment whose pupil is not found still gets a row, with a dash for a name and no avatar
    // or birthday.
    const std::optional<Leerling> leerling = m_administratie.leerlingMetId(inschrijving.leerlingId);
    rij.naam = leerling ? leerling->volledigeNaam() : u"—"_s;
    if (leerling) {
        rij.leerlingId = leerling->id;
        // Birth dates are kept as days in Brussels, like lessons: read them on the picked day there,
        // with the user's today carried over for "Jarig vandaag".
        const Kalender brussel = belgischeKalender();
        if (leerling->isJarigOp(dag, brussel))
            rij.verjaardag = leerling->verjaardagstekst(
                dag, brussel, VasteKlok(brussel.zelfdeDagUit(m_klok.nu(), m_kalender)));
    }
    rij.onderschrift = Lesdagen::instrumentEnLeerjaar(inschrijving);
    if (rij.onderschrift.isEmpty())
        rij.onderschrift = u"Nog toe te wijzen"_s;
    // The lesson may not exist yet; then the recording, cancellation and mail fields keep their
    // defaults. The waiting reason comes from the administration as a whole and is only set next
    // to the mails it explains.
    if (const std::optional<Les> les =
            Lesdagen::lesVanInschrijvingOpDatum(m_administratie, inschrijving.id, dag)) {
        rij.opname = !les->opnames.isEmpty();
        if (les->afgelast)
            rij.afgelast = les->afgelast->omschrijving();
        rij.mails = les->mails;
        rij.wachtreden = m_administratie.wachtreden();
    }
    return rij;
}

Daglijstmodel::Rij Daglijstmodel::groepsrij(const Lesuur& lesuur) const {
    return groepsrij(lesuur, opslagdag());
}

Daglijstmodel::Rij Daglijstmodel::groepsrij(const Lesuur& lesuur, const QDateTime& dag) const {
    Rij rij;
    // The group lesson is looked up under an id derived from the hour, in the place of an
    // enrolment id, so the same lookup serves both kinds of row.
    rij.id = Les::groepsinschrijvingId(lesuur.id);
    rij.groep = true;
    rij.naam = m_administratie.groepsuurnaam(lesuur);
    const QList<Inschrijving> leden = m_administratie.inschrijvingenVanLesuur(lesuur.id, dag);
    const std::optional<Les> les = Lesdagen::lesVanInschrijvingOpDatum(m_administratie, rij.id, dag);
    // Only pupils still in the hour count as absent.
    const qsizetype afwezig = les ? std::count_if(leden.cbegin(), leden.cend(),
                                                  [&](const Inschrijving& i) { return les->isAfwezig(i.id); })
                                  : 0;
    // Five members of whom two are absent read "Groepsles · 5 leerlingen, 2 afwezig"; the absence
    // part is dropped at zero.
    rij.onderschrift =
        u"Groepsles · "_s +
        (leden.size() == 1 ? u"1 leerling"_s : QString::number(leden.size()) + u" leerlingen"_s);
    if (afwezig > 0)
        rij.onderschrift += u", "_s + QString::number(afwezig) + u" afwezig"_s;
    if (les) {
        rij.opname = !les->opnames.isEmpty();
        if (les->afgelast)
            rij.afgelast = les->afgelast->omschrijving();
        rij.mails = les->mails;
        rij.wachtreden = m_administratie.wachtreden();
    }
    return rij;
}

// Menus --------------------------------------------------------------------------------------------

Lesmoment Daglijstmodel::moment(const QString& lesuurId, const std::optional<QString>& inschrijvingId) const {
    // Without an enrolment the moment stands for the whole hour.
    return Lesmoment{lesuurId, opslagdag(), inschrijvingId};
}

// Asks only when the administration returns moments, and passes on that list instead of the one
// given. The callback is tested first because Acties may be left empty, and calling an empty
// std::function throws.
void Daglijstmodel::vraagTochdoor(const QList<Lesmoment>& momenten) const {
    if (const std::optional<QList<Lesmoment>> gebleven =
            m_administratie.tochdoorMomenten(momenten, m_kalender))
        if (m_acties.tochdoor)
            m_acties.tochdoor(*gebleven);
}

// Gives one parent item with a reason per submenu entry, wrapped in a list so that it can be
// returned as a menu or appended to one. Only the parent is disabled by actief. With leerlingZiek
// false the pupil's illness is left out, as uurmenu() does for a whole hour.
QList<Daglijstmodel::Menuitem> Daglijstmodel::redenen(const QString& titel, bool leerlingZiek, bool actief,
                                                      std::function<void(Reden)> kies) const {
    Menuitem menu;
    menu.titel = titel;
    menu.actief = actief;
    // Each entry copies both kies and its reason, since it runs after this method has returned.
    for (const Reden reden : Les::Afgelasting::alleRedenen())
        if (leerlingZiek || reden != Reden::leerlingZiek)
            menu.submenu.append(item(Les::Afgelasting::omschrijving(reden), [kies, reden] { kies(reden); }));
    return {menu};
}

QList<Daglijstmodel::Menuitem> Daglijstmodel::dagmenu() const {
    // On a day without hours the items stay listed but disabled.
    const bool metUren = !lesuren().isEmpty();
    // Captured by value below, so a later zetDatum() does not redirect a menu that is already
    // open.
    const QDateTime dag = opslagdag();
    return {item(
                u"Dag verplaatsen…"_s,
                [this, dag] {
                    if (m_acties.leswijziging)
                        m_acties.leswijziging(Leswijzigingverzoek::verplaatsDag(dag));
                },
                metUren),
            item(
                u"Afwezigheid melden…"_s,
                [this, dag] {
                    if (m_acties.leswijziging)
                        m_acties.leswijziging(Leswijzigingverzoek::afwezig(dag));
                },
                metUren)};
}

QList<Daglijstmodel::Menuitem> Daglijstmodel::uurmenu(const QString& lesuurId) const {
    const std::optional<Lesuur> lesuur = m_administratie.lesuurMetId(lesuurId);
    // An id that is no longer known gives an empty menu.
    if (!lesuur)
        return {};
    const QDateTime dag = opslagdag();
    const Lesmoment uur = moment(lesuurId);
    const bool afgelast = Afgelastingen::isLesuurAfgelastOpDatum(m_administratie, lesuurId, dag);
    const bool metLeden = !m_administratie.inschrijvingenVanLesuur(lesuurId, dag).isEmpty();
    // Capturing this reference by reference binds to the administration itself, not to the local
    // name, so the actions below stay valid after the return.
    Administratie& a = m_administratie;

    QList<Menuitem> menu;
    menu.append(item(u"Lesmoment bewerken…"_s, [this, lesuurId] {
        if (m_acties.bewerken)
            m_acties.bewerken(lesuurId);
    }));
    menu.append(Menuitem::scheidingslijn());
    // Moving is left out altogether when the hour is cancelled or has no members that day, while
    // the reasons further down stay visible and are only disabled.
    if (!afgelast && metLeden)
        menu.append(item(lesuur->vak ? u"Groepsles verplaatsen…"_s : u"Lesuur verplaatsen…"_s, [this, uur] {
            if (m_acties.verplaatsen)
                m_acties.verplaatsen(Verplaatsverzoek{uur, std::nullopt});
        }));
    // Unlike the item in dagmenu(), this request also carries the hour.
    menu.append(item(u"Afwezigheid melden…"_s, [this, dag, uur] {
        if (m_acties.leswijziging)
            m_acties.leswijziging(Leswijzigingverzoek::afwezig(dag, uur));
    }));
    menu.append(Menuitem::scheidingslijn());
    // Withdrawing the cancellation, by writing nullopt, comes before vraagTochdoor(), so that the
    // administration is asked about an hour that is on again.
    if (afgelast)
        menu.append(item(u"Toch doorgegaan"_s, [this, &a, lesuurId, dag, uur] {
            a.zetAfgelastingVanLesuur(lesuurId, dag, std::nullopt);
            vraagTochdoor({uur});
        }));
    else
        menu.append(redenen(u"Dit uur ging niet door"_s, false, metLeden, [&a, lesuurId, dag](Reden reden) {
            a.zetAfgelastingVanLesuur(lesuurId, dag, reden);
        }));
    menu.append(Menuitem::scheidingslijn());
    // Choosing this deletes nothing yet: the deletion is wrapped in a Verwijdering and handed
    // over. The description is made now, while the hour is known to exist.
    Menuitem weg = item(lesuur->eenmaligOp ? u"Losse les verwijderen…"_s : u"Lesuur verwijderen…"_s,
                        [this, &a, lesuurId, wat = u"Het lesuur van "_s + lesuur->omschrijving()] {
                            if (m_acties.verwijdering)
                                m_acties.verwijdering(
                                    Verwijdering::maak(wat, [&a, lesuurId] { a.verwijderLesuur(lesuurId); }));
                        });
    weg.destructief = true;
    menu.append(weg);
    return menu;
}

QList<Daglijstmodel::Menuitem> Daglijstmodel::leerlingmenu(const QString& inschrijvingId) const {
    const QDateTime dag = opslagdag();
    const QList<Lesuur> uren = lesuren();
    Administratie& a = m_administratie;
    // Finds the first of the day's hours that has this enrolment as a member; with
    // alleenIndividueel, group hours are passed over.
    const auto eersteUur = [&](bool alleenIndividueel) -> std::optional<Lesuur> {
        for (const Lesuur& lesuur : uren)
            if (!(alleenIndividueel && lesuur.vak) &&
                heeftLid(a.inschrijvingenVanLesuur(lesuur.id, dag), inschrijvingId))
                return lesuur;
        return std::nullopt;
    };

    const std::optional<Les> les = Lesdagen::lesVanInschrijvingOpDatum(a, inschrijvingId, dag);
    // A cancelled lesson offers only its return. A lesson that does not exist yet falls through to
    // the ordinary menu.
    if (les && les->afgelast) {
        // Group hours count here too. If no hour is found, the cancellation is still withdrawn and
        // only the follow-up question is dropped.
        const std::optional<Lesuur> uur = eersteUur(false);
        const std::optional<Lesmoment> tochdoor =
            uur ? std::optional<Lesmoment>(moment(uur->id, inschrijvingId)) : std::nullopt;
        return {item(u"Toch doorgegaan"_s, [this, &a, inschrijvingId, dag, tochdoor] {
            a.zetAfgelasting(inschrijvingId, dag, std::nullopt);
            if (tochdoor)
                vraagTochdoor({*tochdoor});
        })};
    }
    QList<Menuitem> menu =
        redenen(u"Deze les ging niet door"_s, true, true,
                [&a, inschrijvingId, dag](Reden reden) { a.zetAfgelasting(inschrijvingId, dag, reden); });
    // A pupil who is that day only in a group hour gets no move item. The moment names the hour
    // alone; the enrolment travels beside it in the request.
    if (const std::optional<Lesuur> uur = eersteUur(true))
        menu.append(item(u"Deze les verplaatsen…"_s, [this, inschrijvingId, verzoek = moment(uur->id)] {
            if (m_acties.verplaatsen)
                m_acties.verplaatsen(Verplaatsverzoek{verzoek, inschrijvingId});
        }));
    return menu;
}
