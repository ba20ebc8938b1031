/*
 * Works out what the lesson-moment list shows and what its gestures do, without touching a widget.
 * The weekly hours pass through pastInFilter into zichtbareUren, groepen divides them into
 * sections, and volgorde flattens these into the order that the gestures use. A new selection is
 * not stored here directly: zetSelectie writes it to the main window, and volgHoofd copies it back
 * into m_gekozen and reports it. Changes in the data or a filter come together in werkBij, which
 * trims the selection if other hours are shown. The sheets exist here only as state with a signal
 * for the list to follow.
 */
#include "Tarsendo/Lesmomenten/LesmomentenlijstModel.h"

#include "Kern/Academies/Academiegegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Lesmomenten/Lesmomentverwijdering.h"
#include "Tarsendo/Onderdelen/Academiefilter.h"

using namespace Qt::StringLiterals;

const QString LesmomentenlijstModel::zonderVestigingTitel = u"Zonder vestiging"_s;
const QString LesmomentenlijstModel::toevoegtitel = u"Lesmoment toevoegen…"_s;
const QString LesmomentenlijstModel::uitleg =
    u"Zet ze in het weekrooster: klik op een vrije plek voor een lesuur."_s;
const QString LesmomentenlijstModel::weekroosterknop = u"Open het weekrooster"_s;

QList<Keuze> LesmomentenlijstModel::dagkeuzes() {
    QList<Keuze> keuzes;
    for (const Weekdag dag : Weekdagen::alle()) {
        QString naam = Weekdagen::naam(dag);
        // Turns "maandag" into "Maandag"; indexing the first character requires that no day name
        // is empty.
        naam[0] = naam[0].toUpper();
        keuzes.append({naam, QVariant::fromValue(int(dag))});
    }
    return keuzes;
}

LesmomentenlijstModel::LesmomentenlijstModel(HoofdSchermModel& hoofd, QObject* ouder)
    : QObject(ouder), m_hoofd(&hoofd), m_gekozen(hoofd.stand().geselecteerdeLesuren) {
    connect(&hoofd, &HoofdSchermModel::gewijzigd, this, &LesmomentenlijstModel::volgHoofd);
    Administratie* a = &hoofd.administratie();
    // One loop can connect all four because these signals share one pointer type; a signal with a
    // different signature would need its own connect.
    for (const auto signaal : {&Administratie::lesurenGewijzigd, &Administratie::academiesGewijzigd,
                               &Administratie::schooljaarGewijzigd, &Administratie::inschrijvingenGewijzigd})
        connect(a, signaal, this, &LesmomentenlijstModel::werkBij);
    // What the main window selected before the list was shown stays until the shown hours change.
    m_zichtbaar = zichtbareIds();
}

Administratie& LesmomentenlijstModel::administratie() const {
    return m_hoofd->administratie();
}

QSet<QString> LesmomentenlijstModel::selectie() const {
    return m_gekozen;
}

// The main window reports every kind of change through one signal, so the comparison lets only a
// different selection through. m_gekozen is updated before the signal because the listeners read
// it through selectie().
void LesmomentenlijstModel::volgHoofd() {
    if (m_hoofd && m_hoofd->stand().geselecteerdeLesuren != m_gekozen) {
        m_gekozen = m_hoofd->stand().geselecteerdeLesuren;
        emit selectieGewijzigd();
    }
}

// Leaves m_gekozen alone: that follows in volgHoofd once the main window reports the change, so a
// choice made here takes the same path as one made elsewhere.
void LesmomentenlijstModel::zetSelectie(const QSet<QString>& selectie) {
    if (m_hoofd)
        m_hoofd->wijzig([&selectie](HoofdSchermModel::Stand& s) { s.geselecteerdeLesuren = selectie; });
}

// Runs after each change in the data or a filter. The selection is trimmed only when the shown ids
// or their order differ from last time, so an unrelated change does not drop a selected hour that
// the filters hide.
void LesmomentenlijstModel::werkBij() {
    if (!m_hoofd)
        return;
    const QStringList zichtbaar = zichtbareIds();
    if (zichtbaar != m_zichtbaar) {
        m_zichtbaar = zichtbaar;
        const QSet<QString> over = Lesmomentselectiemodel::bijgesneden(m_gekozen, zichtbaar);
        if (over != m_gekozen)
            zetSelectie(over);
    }
    // Sent even when the ids are the same, because what a row shows about its hour may have
    // changed.
    emit gewijzigd();
}

void LesmomentenlijstModel::zetFilter(std::optional<QString> academieId) {
    if (academieId == m_filter)
        return;
    m_filter = std::move(academieId);
    werkBij();
}

void LesmomentenlijstModel::zetDagFilter(std::optional<Weekdag> dag) {
    if (dag == m_dagFilter)
        return;
    m_dagFilter = dag;
    werkBij();
}

bool LesmomentenlijstModel::pastInFilter(const Lesuur& uur) const {
    // With fewer than two academies the academy filter is hidden and cannot narrow anything.
    const std::optional<QString> academie =
        Academiefilter::geldend(m_filter, administratie().academies().size());
    // An empty filter lets everything through and both must agree: with academy A and Monday set,
    // an hour of A on Tuesday is left out.
    return (!academie || uur.academieId == *academie) && (!m_dagFilter || uur.weekdag == *m_dagFilter);
}

// True for an unknown academy as well as for a branch id the academy does not have. Such hours
// match no branch in groepen and would otherwise be missing from the list.
bool LesmomentenlijstModel::zonderVestiging(const Lesuur& uur) const {
    const std::optional<Academie> academie = administratie().academieMetId(uur.academieId);
    return !academie || !academie->vestigingMetId(uur.vestiging);
}

QList<Lesuur> LesmomentenlijstModel::zichtbareUren() const {
    QList<Lesuur> uren = Lesdagen::wekelijkseLesuren(administratie());
    uren.removeIf([this](const Lesuur& uur) { return !pastInFilter(uur); });
    return uren;
}

QStringList LesmomentenlijstModel::zichtbareIds() const {
    QStringList ids;
    for (const Lesuur& uur : zichtbareUren())
        ids.append(uur.id);
    return ids;
}

// Sections follow the order of the academies and of the branches within each, and a branch without
// shown hours gets none. Within a section the hours keep the order of zichtbareUren. An academy
// "AB" with branch "Noord" gives the title "AB - Noord".
QList<LesmomentenlijstModel::Sectie> LesmomentenlijstModel::groepen() const {
    const QList<Lesuur> uren = zichtbareUren();
    QList<Sectie> secties;
    for (const Academie& academie : administratie().academies()) {
        for (const Academie::Vestiging& vestiging :
             Academiegegevens::vestigingenVanAcademie(administratie(), academie.id)) {
            Sectie sectie{academie.afkorting() + u" - "_s + vestiging.naam, {}};
            for (const Lesuur& uur : uren)
                if (uur.academieId == academie.id && uur.vestiging == vestiging.id)
                    sectie.uren.append(uur);
            if (!sectie.uren.isEmpty())
                secties.append(std::move(sectie));
        }
    }
    // Collects the hours that no branch above could claim, always as the last section.
    Sectie zonder{zonderVestigingTitel, {}};
    for (const Lesuur& uur : uren)
        if (zonderVestiging(uur))
            zonder.uren.append(uur);
    if (!zonder.uren.isEmpty())
        secties.append(std::move(zonder));
    return secties;
}

// Unlike zichtbareIds this goes by section: a Monday hour of the second branch comes after a
// Tuesday hour of the first. Gestures must use this order, or a range would not match the rows on
// screen.
QStringList LesmomentenlijstModel::volgorde() const {
    QStringList ids;
    for (const Sectie& sectie : groepen())
        for (const Lesuur& uur : sectie.uren)
            ids.append(uur.id);
    return ids;
}

// Only exactly one is singular, so an empty list reads "0 lesmomenten".
QString LesmomentenlijstModel::aantaltekst() const {
    const qsizetype aantal = zichtbareUren().size();
    return aantal == 1 ? u"1 lesmoment"_s : QString::number(aantal) + u" lesmomenten"_s;
}

bool LesmomentenlijstModel::zonderUren() const {
    return Lesdagen::wekelijkseLesuren(administratie()).isEmpty();
}

// Nothing to say while there are rows, or while the timetable card takes their place.
std::optional<QString> LesmomentenlijstModel::leegtekst() const {
    if (zonderUren() || !zichtbareUren().isEmpty())
        return std::nullopt;
    // If the day filter is not set, only the academy filter can have hidden the hours. With both
    // set, the text about the day is used.
    return m_dagFilter ? u"Geen lesmomenten op deze dag."_s : u"Geen lesmomenten in deze academie."_s;
}

bool LesmomentenlijstModel::toevoegbaar() const {
    return !administratie().academies().isEmpty();
}

void LesmomentenlijstModel::voegToe() {
    // The flag prevents a second sheet while one is open, and without an academy there is nothing
    // to add an hour to.
    if (m_nieuw || !toevoegbaar())
        return;
    m_nieuw = true;
    emit nieuwGewijzigd();
}

void LesmomentenlijstModel::nieuwKlaar(const QString& lesuurId) {
    // The anchor stays where it was.
    zetSelectie({lesuurId});
}

// The check ends the circle in which the signal makes the list close its sheet, whose `finished`
// calls this method again.
void LesmomentenlijstModel::nieuwGesloten() {
    if (!m_nieuw)
        return;
    m_nieuw = false;
    emit nieuwGewijzigd();
}

void LesmomentenlijstModel::naarWeekrooster() {
    // Later, not from inside the click: the switch replaces this list.
    QPointer<HoofdSchermModel> h(m_hoofd);
    // With this model as context, Qt drops the queued call if the model is destroyed first; the
    // QPointer covers the main window in the same way.
    QMetaObject::invokeMethod(
        this,
        [h] {
            if (h)
                h->naarWeekrooster();
        },
        Qt::QueuedConnection);
}

void LesmomentenlijstModel::klik(const QString& id, Qt::KeyboardModifiers toetsen) {
    zetSelectie(m_selectie.klik(volgorde(), m_gekozen, id, toetsen));
}

// The answer tells the list whether to consume the arrow key; without a new selection nothing is
// written.
bool LesmomentenlijstModel::stap(int richting) {
    const std::optional<QSet<QString>> nieuw = m_selectie.stap(volgorde(), m_gekozen, richting);
    if (nieuw)
        zetSelectie(*nieuw);
    return nieuw.has_value();
}

bool LesmomentenlijstModel::kiesAlles(Qt::KeyboardModifiers toetsen) {
    if (zonderUren())
        return false;
    // Called on the class and not on m_selectie, so selecting everything leaves the anchor as it
    // was.
    const std::optional<QSet<QString>> nieuw = Lesmomentselectiemodel::kiesAlles(volgorde(), toetsen);
    if (nieuw)
        zetSelectie(*nieuw);
    return nieuw.has_value();
}

std::optional<QString> LesmomentenlijstModel::scrolldoel() const {
    if (m_gekozen.size() != 1)
        return std::nullopt;
    return *m_gekozen.cbegin();
}

// A row inside the selection stands for all of it, a row outside only for itself. With a, b and c
// selected, the menu on b offers "Bewerk 3 lesmomenten…", while on d it offers just "Verwijderen…"
// for d. Ids taken from the selection come in no fixed order, since a QSet has none.
LesmomentenlijstModel::Menu LesmomentenlijstModel::contextmenu(const QString& id) const {
    Menu menu;
    menu.ids = m_gekozen.contains(id) ? QStringList(m_gekozen.cbegin(), m_gekozen.cend()) : QStringList{id};
    const QString aantal = QString::number(menu.ids.size());
    if (menu.ids.size() >= 2) {
        menu.bewerken = u"Bewerk "_s + aantal + u" lesmomenten…"_s;
        menu.verwijderen = u"Verwijder "_s + aantal + u" lesmomenten…"_s;
    } else {
        menu.verwijderen = u"Verwijderen…"_s;
    }
    return menu;
}

void LesmomentenlijstModel::bewerk(const QStringList& ids) {
    m_bulk = ids;
    emit bulkGewijzigd();
}

// Does nothing when already closed, for the same reason as nieuwGesloten.
void LesmomentenlijstModel::bulkGesloten() {
    if (!m_bulk)
        return;
    m_bulk.reset();
    emit bulkGewijzigd();
}

Verwijdering LesmomentenlijstModel::verwijdering(const QStringList& ids) {
    QPointer<HoofdSchermModel> h(m_hoofd);
    return verwijderingVanLesmomenten(ids, administratie(), [h, ids] {
        if (h)
            h->wijzig([&ids](HoofdSchermModel::Stand& s) {
                // Takes out just these ids instead of clearing the selection, so that other hours
                // selected by then stay selected.
                for (const QString& id : ids)
                    s.geselecteerdeLesuren.remove(id);
            });
    });
}
