/*
 * Works out, from the window's state and the store, how the main window looks: its layout, title,
 * subtitle and failure text, and which list, wide screen or detail it shows. Each column answer is
 * a freshly filled `Kolom`; nothing is cached, so the answers follow every change of state.
 * `indeling()` decides whether `breedscherm()` or the pair `lijst()` and `detail()` applies. Those
 * three branch on `bestemming()`, which reads no choice as `vandaag`. Day arithmetic runs through
 * `lesmoment`, so that the teacher's calendar and the Brussels one name the same day. The detail
 * on screen can add its own title and button, which count only while its key is still the current
 * one.
 */
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Bestandsoplading.h"
#include "Kern/Administratie/Mailverzending.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Dagmail.h"
#include "Kern/Lessen/Lesdagen.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// The layout and the columns of the main window.

namespace {

using Z = Zijbalkkeuze;

// Keep this list in step with the cases of `breedscherm()`. A destination named here without a
// case there shows the pupil table, and one left out here gets the three-column layout.
bool isTweeKolommen(Z k) {
    switch (k) {
    case Z::lessentabel:
    case Z::leerlingentabel:
    case Z::bibliotheek:
    case Z::bibliotheekFavorieten:
    case Z::eigenMateriaal:
    case Z::leerlingmateriaal:
    case Z::leswijzigingen:
    case Z::activiteiten:
    case Z::toonmomenten:
    case Z::berichten:
    case Z::jaarplannen:
        return true;
    default:
        return false;
    }
}

// The day of a lesson sheet's key: its calendar day in Brussels, where lessons are stored, so the
// key names the same day as the lesson the sheet edits, whatever the computer's zone.
QString sleuteldag(const QDateTime& moment) {
    // Gives, for instance, "2025-03-04": no time of day, so two moments on one Brussels day make
    // the same key and keep the same widget.
    return belgischeKalender().dag(moment).toString(Qt::ISODate);
}

} // namespace

// Layout -----------------------------------------------------------------------------------------

HoofdSchermModel::Indeling HoofdSchermModel::indeling() const {
    // An empty academy list means a first start only once the store has loaded; without the first
    // test, the start screen would also show while loading.
    if (m_administratie->geladen() && m_administratie->academies().isEmpty())
        return Indeling::eersteStart;
    return isTweeKolommen(bestemming()) ? Indeling::tweeKolommen : Indeling::drieKolommen;
}

// A content-only window keeps its own flag and answers only `alle` or `zonderZijbalk`, never
// `automatisch`.
HoofdSchermModel::Kolommen HoofdSchermModel::kolomzichtbaarheid() const {
    if (!m_alleenInhoud)
        return m_stand.zichtbaar;
    return m_stand.zijbalkErbij ? Kolommen::alle : Kolommen::zonderZijbalk;
}

// In a content-only window only `alle` brings the sidebar in. `automatisch` is stored as no
// sidebar and reads back as `zonderZijbalk`. The other field of the state stays untouched.
void HoofdSchermModel::zetKolomzichtbaarheid(Kolommen kolommen) {
    const bool alleen = m_alleenInhoud;
    wijzig([kolommen, alleen](Stand& s) {
        if (alleen)
            s.zijbalkErbij = kolommen == Kolommen::alle;
        else
            s.zichtbaar = kolommen;
    });
}

QString HoofdSchermModel::titel() const {
    if (const Detailbijdrage* bijdrage = detailbijdrage())
        return bijdrage->titel;
    // Passes the choice itself and not `bestemming()`, so a window without a choice is passed on
    // as none instead of as today.
    return Zijbalkkeuzes::venstertitel(m_stand.keuze);
}

QString HoofdSchermModel::ondertitel() const {
    if (const Detailbijdrage* bijdrage = detailbijdrage())
        return bijdrage->ondertitel;
    if (m_stand.keuze == Z::toonmomenten)
        return u"Toonmomenten"_s;
    return Leerlinggegevens::roosterschooljaar(*m_administratie).label();
}

std::optional<QString> HoofdSchermModel::foutmelding() const {
    const std::optional<QString>& fout = m_administratie->laadfout();
    if (!fout)
        return std::nullopt;
    // A failed save says so in its own words; only a failed load is announced as one.
    if (!m_laadfoutBijLaden)
        return *fout;
    return u"De gegevens konden niet geladen worden.\n"_s + *fout;
}

// Columns ----------------------------------------------------------------------------------------

HoofdSchermModel::Kolom HoofdSchermModel::lijst() const {
    // Outside the pupil list the key stays empty: the kind alone tells these lists apart.
    Kolom k;
    switch (bestemming()) {
    case Z::vandaag:
        k.soort = Kolomsoort::daglijst;
        break;
    case Z::alleLessen:
        k.soort = Kolomsoort::lessenoverzicht;
        break;
    case Z::lesmomenten:
        k.soort = Kolomsoort::lesmomentenlijst;
        break;
    case Z::lesNietIngevuld:
        k.soort = Kolomsoort::ontbrekendelessen;
        break;
    case Z::instellingen:
        k.soort = Kolomsoort::instellingenlijst;
        break;
    default:
        // One pupil list for the four destinations that show it: it keeps its own state among them.
        k.soort = Kolomsoort::leerlingenlijst;
        k.sleutel = u"leerlingen"_s;
        break;
    }
    return k;
}

// The week timetable has a key of its own here, although `lijst()` gives it the shared pupil list.
// So this key and the one in `lijst()` are not interchangeable.
QString HoofdSchermModel::kolomsleutel() const {
    switch (bestemming()) {
    case Z::vandaag:
        return u"vandaag"_s;
    case Z::alleLessen:
        return u"lessen"_s;
    case Z::weekrooster:
        return u"weekrooster"_s;
    case Z::lesmomenten:
        return u"lesmomenten"_s;
    case Z::lesNietIngevuld:
        return u"nietIngevuld"_s;
    case Z::instellingen:
        return u"instellingen"_s;
    default:
        return u"leerlingen"_s;
    }
}

// Has a meaning only for the destinations of `isTweeKolommen`. The default serves the pupil table,
// but also answers for every destination that has no wide screen.
HoofdSchermModel::Kolom HoofdSchermModel::breedscherm() const {
    Kolom k;
    switch (bestemming()) {
    case Z::lessentabel:
        k.soort = Kolomsoort::lessentabel;
        break;
    case Z::bibliotheek:
        k.soort = Kolomsoort::bibliotheek;
        break;
    case Z::bibliotheekFavorieten:
        k.soort = Kolomsoort::bibliotheek;
        // Favourites and the full library share one kind, so the key has to differ: otherwise the
        // widget would be kept when going from one to the other.
        k.sleutel = u"favorieten"_s;
        k.enkelFavorieten = true;
        break;
    case Z::eigenMateriaal:
        k.soort = Kolomsoort::eigenmateriaal;
        break;
    case Z::leerlingmateriaal:
        k.soort = Kolomsoort::leerlingmateriaal;
        break;
    case Z::leswijzigingen:
        k.soort = Kolomsoort::leswijzigingen;
        break;
    case Z::activiteiten:
        k.soort = Kolomsoort::activiteiten;
        break;
    case Z::toonmomenten:
        k.soort = Kolomsoort::toonmomenten;
        break;
    case Z::berichten:
        k.soort = Kolomsoort::berichten;
        break;
    case Z::jaarplannen:
        k.soort = Kolomsoort::jaarplannen;
        break;
    default:
        k.soort = Kolomsoort::leerlingentabel;
        break;
    }
    return k;
}

// The key stays empty, so two placeholders with different texts count as the same column. Whoever
// shows one must also compare or refresh its text and icon.
HoofdSchermModel::Kolom HoofdSchermModel::placeholder(const QString& tekst,
                                                      const std::optional<QString>& icoon) const {
    Kolom k;
    k.soort = Kolomsoort::placeholder;
    k.tekst = tekst;
    k.icoon = icoon;
    return k;
}

// Looks the id up again on every call and returns a copy. A lesson that has left the store gives
// none, even while the state still holds its id.
std::optional<Les> HoofdSchermModel::geselecteerdeLesRecord() const {
    if (!m_stand.geselecteerdeLes)
        return std::nullopt;
    for (const Les& les : m_administratie->lessen())
        if (les.id == *m_stand.geselecteerdeLes)
            return les;
    return std::nullopt;
}

// Every case returns its own column, except those that reach the default: these go on to the pupil
// selection below the switch. A selected id that the store no longer knows ends in a placeholder.
HoofdSchermModel::Kolom HoofdSchermModel::detail() const {
    const Administratie& a = *m_administratie;
    switch (bestemming()) {
    case Z::instellingen: {
        Kolom k;
        k.soort = Kolomsoort::instellingenpagina;
        // Fills in the page before the key is taken from it, so no chosen page and an explicit
        // choice of the school year give the same key and the same widget.
        k.pagina = m_stand.geselecteerdeInstelling.value_or(Instelling::schooljaar);
        k.sleutel = Instellingen::ruw(*k.pagina);
        return k;
    }
    case Z::weekrooster: {
        Kolom k;
        k.soort = Kolomsoort::weekrooster;
        return k;
    }
    case Z::lesmomenten: {
        const QSet<QString>& uren = m_stand.geselecteerdeLesuren;
        if (uren.size() >= 2) {
            Kolom k;
            k.soort = Kolomsoort::lesmomentselectie;
            k.onderbalk = true;
            return k;
        }
        // Exactly one id is left here, so the first element is the selection. If the store does
        // not have it, control falls to the placeholder, which keeps the bar.
        if (!uren.isEmpty()) {
            if (const std::optional<Lesuur> lesuur = a.lesuurMetId(*uren.cbegin())) {
                Kolom k;
                k.soort = Kolomsoort::lesmomentfiche;
                k.sleutel = lesuur->id;
                k.lesuur = lesuur;
                return k;
            }
        }
        Kolom k = placeholder(u"Kies een lesmoment om het te bekijken."_s, u"clock"_s);
        k.onderbalk = true;
        return k;
    }
    case Z::alleLessen: {
        const std::optional<Les> les = geselecteerdeLesRecord();
        if (les) {
            // A group lesson is opened through its lesson hour. When that hour is not found, the
            // search goes on among the enrolments.
            if (const std::optional<QString> uurId = les->groepslesuurId()) {
                if (const std::optional<Lesuur> lesuur = a.lesuurMetId(*uurId)) {
                    Kolom k;
                    k.soort = Kolomsoort::groepslesblad;
                    // The key is the lesson's id and not its day, so the sheet stays in place when
                    // the date of the selected lesson changes.
                    k.sleutel = les->id;
                    k.lesuur = lesuur;
                    // The stored moment is read as a day in Brussels first, then turned into a
                    // moment that falls on that date in both calendars. The lookup below uses the
                    // lesson's own moment instead.
                    k.datum = lesmoment(belgischeKalender().dag(les->datum));
                    k.les =
                        Lesdagen::lesOpDatumVoorLesblad(a, Les::groepsinschrijvingId(lesuur->id), les->datum);
                    return k;
                }
            }
            for (const Inschrijving& inschrijving : a.inschrijvingen()) {
                if (inschrijving.id != les->inschrijvingId)
                    continue;
                Kolom k;
                k.soort = Kolomsoort::lesblad;
                k.sleutel = les->id;
                k.inschrijving = inschrijving;
                k.datum = lesmoment(belgischeKalender().dag(les->datum));
                k.les = Lesdagen::lesOpDatumVoorLesblad(a, inschrijving.id, les->datum);
                return k;
            }
        }
        return placeholder(u"Kies een les in de lijst."_s, u"book"_s);
    }
    case Z::lesNietIngevuld: {
        const std::optional<OntbrekendeLes>& ontbrekend = m_stand.geselecteerdeOntbrekende;
        // The entry needs a group hour or an enrolment to open a sheet. The group hour wins if
        // both are there.
        if (ontbrekend && (ontbrekend->groepsuur() || ontbrekend->inschrijving())) {
            Kolom k;
            k.sleutel = ontbrekend->lesId();
            k.datum = lesmoment(belgischeKalender().dag(ontbrekend->datum()));
            if (ontbrekend->groepsuur()) {
                k.soort = Kolomsoort::groepslesblad;
                k.lesuur = ontbrekend->groepsuur();
                // Looks up with the day just computed, so the sheet's header and the lesson it
                // edits agree on the date.
                k.les = Lesdagen::lesOpDatumVoorLesblad(a, Les::groepsinschrijvingId(k.lesuur->id), k.datum);
            } else {
                k.soort = Kolomsoort::lesblad;
                k.inschrijving = ontbrekend->inschrijving();
                k.les = Lesdagen::lesOpDatumVoorLesblad(a, k.inschrijving->id, k.datum);
            }
            return k;
        }
        return placeholder(u"Kies een les in de lijst."_s, u"book"_s);
    }
    case Z::vandaag:
        return dagdetail();
    default:
        break;
    }
    const QSet<QString>& leerlingen = m_stand.geselecteerdeLeerlingen;
    if (leerlingen.size() >= 2) {
        Kolom k;
        k.soort = Kolomsoort::leerlingselectie;
        return k;
    }
    if (leerlingen.size() == 1) {
        if (const std::optional<Leerling> leerling = a.leerlingMetId(*leerlingen.cbegin())) {
            Kolom k;
            k.soort = Kolomsoort::leerlingfiche;
            k.sleutel = leerling->id;
            k.leerlingId = leerling->id;
            return k;
        }
    }
    return placeholder(u"Kies een leerling om de fiche te bekijken."_s, u"person.2"_s);
}

// The selection in the day list is either a pupil's enrolment id or an id that stands for a
// group's lesson hour. The group form is tried first; an id that matches neither gives the general
// placeholder.
HoofdSchermModel::Kolom HoofdSchermModel::dagdetail() const {
    const Administratie& a = *m_administratie;
    const Kolom niets = placeholder(u"Kies een leerling om de les te bekijken."_s, u"pencil"_s);
    if (!m_stand.geselecteerdeInschrijving)
        return niets;
    const QString selectie = *m_stand.geselecteerdeInschrijving;
    // The day the list shows, the same for the sheet's header and for the lesson it saves.
    const QDateTime d = lesmomentVan(dag());
    if (const std::optional<QString> uurId = Les::groepslesuurIdUit(selectie)) {
        if (const std::optional<Lesuur> lesuur = a.lesuurMetId(*uurId)) {
            // Asks `lesOpen()` itself, so the group sheet and the help button, which hides when a
            // lesson is open, cannot disagree.
            if (!lesOpen())
                return placeholder(geenLesTekst(a.groepsuurnaam(lesuur)), std::nullopt);
            Kolom k;
            k.soort = Kolomsoort::groepslesblad;
            // Hour "a1" on 4 March 2025 gives "a1-2025-03-04". The day belongs in the key: the
            // same group on another day needs a new sheet instead of the old one with its
            // contents.
            k.sleutel = lesuur->id + u"-"_s + sleuteldag(d);
            k.lesuur = lesuur;
            k.datum = d;
            k.les = Lesdagen::lesOpDatumVoorLesblad(a, selectie, d);
            return k;
        }
    }
    for (const Inschrijving& inschrijving : a.inschrijvingen()) {
        if (inschrijving.id != selectie)
            continue;
        // The same test as in `lesOpen()` for an enrolment; change both together.
        if (!Lesdagen::heeftLesOpDatum(a, inschrijving, d, belgischeKalender())) {
            const std::optional<Leerling> leerling = a.leerlingMetId(inschrijving.leerlingId);
            // Three cases: the pupil is not in the store, the pupil has no name filled in, or the
            // full name is used.
            const QString naam = !leerling                              ? u"Deze leerling"_s
                                 : !leerling->volledigeNaam().isEmpty() ? leerling->volledigeNaam()
                                                                        : u"Naamloze leerling"_s;
            return placeholder(geenLesTekst(naam), std::nullopt);
        }
        Kolom k;
        k.soort = Kolomsoort::lesblad;
        k.sleutel = selectie + u"-"_s + sleuteldag(d);
        k.inschrijving = inschrijving;
        k.datum = d;
        // `dag()` may come from `lesdatum`, which overrides `datum`; the sheet is handed the
        // underlying `datum` to go back to.
        k.terugNaar = m_stand.datum;
        k.les = Lesdagen::lesOpDatumVoorLesblad(a, selectie, d);
        return k;
    }
    return niets;
}

QDateTime HoofdSchermModel::lesmoment(QDate dag) const {
    // With the teacher in New York, 4 March starts at 05:00 UTC, and in Brussels at 23:00 UTC the
    // evening before. The later one is 06:00 in Brussels, still 4 March in both places; the
    // earlier one would be 3 March at 18:00 in New York.
    return std::max(belgischeKalender().beginVanDag(dag), m_kalender.beginVanDag(dag));
}

QDateTime HoofdSchermModel::lesmomentVan(const QDateTime& moment) const {
    // The day is taken in the teacher's calendar: 4 March 20:00 in New York stays 4 March, though
    // it is already 5 March in Brussels.
    return lesmoment(m_kalender.dag(moment));
}

QDateTime HoofdSchermModel::inBrussel(const QDateTime& moment) const {
    // Keeps the clock reading and changes the zone, so this is not a conversion: 20:00 in New York
    // becomes 20:00 in Brussels, a different instant.
    return QDateTime(m_kalender.dag(moment), moment.toTimeZone(m_kalender.tijdzone()).time(),
                     belgischeKalender().tijdzone());
}

QString HoofdSchermModel::datumtekst(const QDateTime& datum) const {
    // The weekday, day and month in the calendar's language, without a year: in Dutch "dinsdag 4
    // maart".
    return m_kalender.locale().toString(m_kalender.dag(datum), u"dddd d MMMM"_s);
}

QString HoofdSchermModel::geenLesTekst(const QString& naam) const {
    return naam + u" heeft geen les op "_s + datumtekst(dag()) + u".\nKies een les in de lijst."_s;
}

bool HoofdSchermModel::lesOpen() const {
    const Administratie& a = *m_administratie;
    switch (bestemming()) {
    case Z::vandaag: {
        if (!m_stand.geselecteerdeInschrijving)
            return false;
        const QString selectie = *m_stand.geselecteerdeInschrijving;
        const QDateTime d = lesmomentVan(dag());
        if (const std::optional<QString> uurId = Les::groepslesuurIdUit(selectie)) {
            // A group has a lesson when its hour falls on that day, or else when a lesson is
            // stored for that day. The second test keeps a recorded lesson reachable on a day
            // without that hour.
            const QList<Lesuur> uren = Lesdagen::lesurenOpDatum(a, d, belgischeKalender());
            if (std::any_of(uren.cbegin(), uren.cend(), [&](const Lesuur& u) { return u.id == *uurId; }))
                return true;
            return Lesdagen::lesVanInschrijvingOpDatum(a, selectie, d).has_value();
        }
        for (const Inschrijving& inschrijving : a.inschrijvingen())
            if (inschrijving.id == selectie)
                return Lesdagen::heeftLesOpDatum(a, inschrijving, d, belgischeKalender());
        return false;
    }
    case Z::alleLessen:
        return geselecteerdeLesRecord().has_value();
    case Z::lesNietIngevuld:
        return m_stand.geselecteerdeOntbrekende.has_value();
    default:
        return false;
    }
}

bool HoofdSchermModel::hulpknopZichtbaar() const {
    // Comes before the list below, because `vandaag` and `alleLessen` are in it and would
    // otherwise show the button over an open lesson sheet.
    if (lesOpen())
        return false;
    switch (bestemming()) {
    case Z::vandaag:
    case Z::alleLessen:
    case Z::lessentabel:
    case Z::bibliotheek:
    case Z::bibliotheekFavorieten:
    case Z::eigenMateriaal:
    case Z::leerlingmateriaal:
    case Z::instellingen:
        return true;
    default:
        return false;
    }
}

bool HoofdSchermModel::lesmomentpil() const {
    return bestemming() == Z::weekrooster || bestemming() == Z::lesmomenten;
}

// Steps through the pupil order without wrapping round. With the order a, b, c and b shown, a step
// of 1 gives c, while 2 gives place 3, past the end, and so none. None also follows when not
// exactly one pupil is shown or that pupil is not in the order.
std::optional<QString> HoofdSchermModel::buur(qint64 stap) const {
    const std::optional<QString> getoond = enigeGeselecteerdeLeerling();
    if (!getoond)
        return std::nullopt;
    const qsizetype plaats = m_stand.leerlingvolgorde.indexOf(*getoond);
    if (plaats < 0)
        return std::nullopt;
    // Added as signed numbers, so a step back from the first place gives -1 and is caught by the
    // test below.
    const qint64 doel = qint64(plaats) + stap;
    if (doel < 0 || doel >= m_stand.leerlingvolgorde.size())
        return std::nullopt;
    return m_stand.leerlingvolgorde.at(qsizetype(doel));
}

void HoofdSchermModel::zetDetailbijdrage(const QString& sleutel, std::optional<Detailbijdrage> bijdrage) {
    if (!bijdrage && sleutel != m_detailsleutel)
        return;
    // Only the detail shown contributes: a screen on its way out (its successor is already made)
    // would otherwise take the toolbar back from it, and the two would hand it to and fro.
    if (bijdrage && sleutel != detail().sleutel)
        return;
    // Compares what can be seen of a contribution. The button's action is a `std::function`, which
    // has no equality, so a contribution that differs only in its action is stored without a
    // notice.
    const auto gelijk = [](const std::optional<Detailbijdrage>& a, const std::optional<Detailbijdrage>& b) {
        if (!a || !b)
            return !a && !b;
        if (a->titel != b->titel || a->ondertitel != b->ondertitel ||
            a->knop.has_value() != b->knop.has_value())
            return false;
        return !a->knop || (a->knop->titel == b->knop->titel && a->knop->symbool == b->knop->symbool &&
                            a->knop->hulp == b->knop->hulp && a->knop->ingeschakeld == b->knop->ingeschakeld);
    };
    // Must be worked out before the two assignments, which overwrite the old values it compares
    // with. They in turn come before `meld()`, so that listeners read the new title.
    const bool zelfde = sleutel == m_detailsleutel && gelijk(bijdrage, m_detailbijdrage);
    m_detailsleutel = sleutel;
    m_detailbijdrage = std::move(bijdrage);
    if (!zelfde)
        meld();
}

// Filters at reading time: a contribution stays stored after its detail has gone, but no longer
// counts. The layout is tested too, because `detail()` also answers for wide destinations, where a
// pupil still selected could give the matching key. The pointer refers to the member itself, so
// use it at once and do not keep it past the next `zetDetailbijdrage`.
const HoofdSchermModel::Detailbijdrage* HoofdSchermModel::detailbijdrage() const {
    if (!m_detailbijdrage || indeling() != Indeling::drieKolommen || detail().sleutel != m_detailsleutel)
        return nullptr;
    return &*m_detailbijdrage;
}
