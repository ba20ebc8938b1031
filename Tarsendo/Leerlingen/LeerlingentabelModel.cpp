/*
 * Rows pass through a chain of lazily filled caches: bron() picks the pupils, alle() turns them
 * into rows, gefilterd() and alleGesorteerd() each derive from those, and geordend() arranges what
 * rijen() hands out. Store signals and a change of `toon` go through bronGewijzigd(), which drops
 * the whole chain; filters and search only emit gewijzigd, which drops the filtered and visible
 * rows. The setters change their fields before they emit, because the model's own slots on
 * gewijzigd read those fields. m_gesorteerd holds the ids of the last header order, checked
 * against the visible pupils after each change. The selection and the bulk flag stand outside this
 * chain and have their own signals.
 */
#include "Tarsendo/Leerlingen/LeerlingentabelModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Tarsendo/Leerlingen/LeerlingactiesModel.h"
#include "Tarsendo/Leerlingen/Leerlingvraag.h"

#include <QHash>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

// These texts also serve as the values of toonkeuzes() and are read back by uitRuweWaarde(), so
// they must stay distinct from one another.
QString LeerlingentabelModel::ruweWaarde(Toon toon) {
    switch (toon) {
    case Toon::actief:
        return u"actief"_s;
    case Toon::gearchiveerd:
        return u"gearchiveerd"_s;
    case Toon::alle:
        break;
    }
    return u"alle"_s;
}

// Compares with the output of ruweWaarde() instead of keeping a second table, so the two
// directions can't drift apart. The match is exact: "Actief" with a capital gives nullopt. A new
// Toon value must be added to this list too, or its text is not recognised.
std::optional<LeerlingentabelModel::Toon> LeerlingentabelModel::uitRuweWaarde(const QString& tekst) {
    for (const Toon toon : {Toon::actief, Toon::gearchiveerd, Toon::alle})
        if (ruweWaarde(toon) == tekst)
            return toon;
    return std::nullopt;
}

QList<Keuze> LeerlingentabelModel::toonkeuzes() {
    return {{u"Actief"_s, ruweWaarde(Toon::actief)},
            {u"Gearchiveerd"_s, ruweWaarde(Toon::gearchiveerd)},
            {u"Alle"_s, ruweWaarde(Toon::alle)}};
}

const QList<LeerlingentabelModel::Kolomdefinitie>& LeerlingentabelModel::kolommen() {
    // Holds each Kolom value once. The last two numbers are minimum and ideaal, and the minimum
    // stays below the ideal width, as in 60 and 72 for the grade. The list is built at the first
    // call and lives on, so callers may keep the reference.
    static const QList<Kolomdefinitie> lijst{
        {Kolom::naam, u"Naam"_s, u"naam"_s, 140, 190},
        {Kolom::leerjaar, u"Leerjaar"_s, u"leerjaar"_s, 60, 72},
        {Kolom::vak, u"Vak"_s, u"vak"_s, 90, 120},
        {Kolom::doelgroep, u"Doelgroep"_s, u"doelgroep"_s, 80, 105},
        {Kolom::richting, u"Richting"_s, u"richting"_s, 70, 100},
        {Kolom::optie, u"Optie"_s, u"optie"_s, 70, 100},
        {Kolom::vereniging, u"Vereniging"_s, u"vereniging"_s, 90, 140},
        {Kolom::lesmomenten, u"Lesmomenten"_s, u"lesmomenten"_s, 110, 180},
        {Kolom::academie, u"Academie"_s, u"academie"_s, 100, 150},
    };
    return lijst;
}

QString LeerlingentabelModel::sorteerwaarde(const Leerlingrij& rij, Kolom kolom) {
    switch (kolom) {
    case Kolom::naam:
        return rij.naam;
    case Kolom::leerjaar:
        return rij.leerjaar;
    case Kolom::vak:
        return rij.instrument;
    case Kolom::doelgroep:
        return rij.doelgroep;
    case Kolom::richting:
        return rij.richting;
    case Kolom::optie:
        return rij.optie;
    case Kolom::vereniging:
        return rij.vereniging;
    case Kolom::lesmomenten:
        return rij.lesmoment;
    case Kolom::academie:
        break;
    }
    return rij.academie;
}

LeerlingentabelModel::LeerlingentabelModel(Administratie& administratie,
                                           std::function<void(const QString&)> toonFiche, QObject* ouder)
    : QObject(ouder), m_administratie(administratie), m_toonFiche(std::move(toonFiche)) {
    // First of all reactions to a change: the rows of before are gone. Between two changes the
    // rows are built once, however often the table, the count and the hint ask for them.
    connect(this, &LeerlingentabelModel::gewijzigd, this, [this] {
        m_gefilterd.reset();
        m_zichtbaar.reset();
    });
    // Signals in this braced list must share one member pointer type, since the loop deduces a
    // single type for them; one with other parameters needs its own connect.
    for (const auto signaal : {&Administratie::leerlingenGewijzigd, &Administratie::inschrijvingenGewijzigd,
                               &Administratie::academiesGewijzigd, &Administratie::lesurenGewijzigd,
                               &Administratie::schooljaarGewijzigd, &Administratie::nevenroosterGewijzigd})
        connect(&administratie, signaal, this, &LeerlingentabelModel::bronGewijzigd);
    // Checked at every change, not only when drawn: a pupil that leaves and comes back in between
    // still means a new order.
    connect(this, &LeerlingentabelModel::gewijzigd, this, &LeerlingentabelModel::sorteerBijAndereRijen);
    laadArchief();
}

void LeerlingentabelModel::bronGewijzigd() {
    // Raised before the signal goes out, so a listener that compares versions already sees the new
    // number.
    ++m_bronversie;
    // Only the caches that depend on the store or on `toon` are dropped here; the filtered and
    // visible rows go through the slot on gewijzigd. Leaving out the emit would keep those two
    // stale.
    m_alle.reset();
    m_leerjaarwaarden.reset();
    m_vakwaarden.reset();
    m_alleGesorteerd.reset();
    emit gewijzigd();
}

QCoro::Task<> LeerlingentabelModel::laadArchief() {
    // The store fetches the archived pupils once and keeps quiet when that fails: the next change of
    // `toon` tries again. The rows follow the store's change signal.
    if (m_toon == Toon::actief)
        co_return;
    // Nothing of the model is used after the wait, so the fetch may finish after the model is
    // gone.
    QPointer<Administratie> administratie = &m_administratie;
    co_await administratie->laadArchief();
}

void LeerlingentabelModel::zetZoek(const QString& zoek) {
    if (m_zoek == zoek)
        return;
    m_zoek = zoek;
    emit gewijzigd();
}

void LeerlingentabelModel::zetAcademieFilter(std::optional<QString> academieId) {
    if (m_academieFilter == academieId)
        return;
    m_academieFilter = std::move(academieId);
    emit gewijzigd();
}

void LeerlingentabelModel::zetLeerjaarFilter(std::optional<QString> leerjaar) {
    if (m_leerjaarFilter == leerjaar)
        return;
    m_leerjaarFilter = std::move(leerjaar);
    emit gewijzigd();
}

void LeerlingentabelModel::zetInstrumentFilter(std::optional<QString> instrument) {
    if (m_instrumentFilter == instrument)
        return;
    m_instrumentFilter = std::move(instrument);
    emit gewijzigd();
}

void LeerlingentabelModel::zetToon(Toon toon) {
    if (m_toon == toon)
        return;
    m_toon = toon;
    // Needs the new m_toon, which it reads to decide whether to fetch. It does not hold up the
    // switch: the rows are rebuilt right after from what the store has now, and archived pupils
    // that arrive later come in through the store's signal.
    laadArchief();
    // A plain gewijzigd is not enough here, because m_alle was built from the pupils of the
    // previous choice.
    bronGewijzigd();
}

void LeerlingentabelModel::wisFilters() {
    m_zoek.clear();
    m_academieFilter.reset();
    m_leerjaarFilter.reset();
    m_instrumentFilter.reset();
    // One signal for the four fields together, so the rows are worked out once. It is sent even
    // when no filter was set.
    emit gewijzigd();
}

void LeerlingentabelModel::zetVolgorde(QList<Sortering> volgorde) {
    m_volgorde = std::move(volgorde);
    // Must go before gesorteerd() is called, which would otherwise pick from rows still sorted by
    // the previous order.
    m_alleGesorteerd.reset();
    // Set before the signal, so sorteerBijAndereRijen() finds the same pupils and leaves this
    // order alone. It is also the first moment at which an order gets fixed: until then
    // m_gesorteerd is empty and the rows are sorted at each rebuild.
    m_gesorteerd = ids(gesorteerd());
    emit gewijzigd();
}

void LeerlingentabelModel::klikKop(Kolom kolom) {
    QList<Sortering> volgorde = m_volgorde;
    if (!volgorde.isEmpty() && volgorde.constFirst().kolom == kolom) {
        volgorde.first().oplopend = !volgorde.constFirst().oplopend;
    } else {
        // Earlier columns stay behind the clicked one as tie breakers and keep their direction.
        // From [naam up], a click on vak gives [vak up, naam up], a second click [vak down, naam
        // up], and a click on naam then [naam up, vak down]. Removing the old entry first keeps
        // each column in the list at most once.
        volgorde.removeIf([kolom](const Sortering& s) { return s.kolom == kolom; });
        volgorde.prepend({kolom, true});
    }
    zetVolgorde(std::move(volgorde));
}

QList<Leerling> LeerlingentabelModel::bron() const {
    switch (m_toon) {
    case Toon::actief:
        return Leerlinggegevens::actieveLeerlingen(m_administratie);
    case Toon::gearchiveerd:
        return Leerlinggegevens::gearchiveerdeLeerlingen(m_administratie);
    case Toon::alle:
        break;
    }
    QList<Leerling> alle = Leerlinggegevens::actieveLeerlingen(m_administratie);
    alle.append(Leerlinggegevens::gearchiveerdeLeerlingen(m_administratie));
    // Appending puts all archived pupils after the active ones; sorting again mixes the two groups
    // into one order, which is also the order that ties fall back on in sorteer().
    Volgordes::sorteerLeerlingen(alle);
    return alle;
}

qsizetype LeerlingentabelModel::totaal() const {
    // Counted before search and filters, but within the choice of `toon`.
    return alle().size();
}

// Filters that are set must all pass. Grade and subject look in the row's lists, so a pupil with
// several enrolment values matches on any one of them. The search needs to occur in either the
// name or the instrument text, ignoring case; as spaces count, "piano " does not match "Piano".
bool LeerlingentabelModel::doorFilters(const Leerlingrij& rij) const {
    if (m_academieFilter && *m_academieFilter != rij.academieId)
        return false;
    if (m_leerjaarFilter && !rij.leerjaren.contains(*m_leerjaarFilter))
        return false;
    if (m_instrumentFilter && !rij.instrumenten.contains(*m_instrumentFilter))
        return false;
    return m_zoek.isEmpty() || rij.naam.contains(m_zoek, Qt::CaseInsensitive) ||
           rij.instrument.contains(m_zoek, Qt::CaseInsensitive);
}

// The reference points into the cache and is valid until bronGewijzigd() resets it, so don't hold
// it across a change of the store or of `toon`.
const QList<Leerlingrij>& LeerlingentabelModel::alle() const {
    if (!m_alle)
        m_alle = Leerlingrij::van(m_administratie, bron());
    return *m_alle;
}

const QList<Leerlingrij>& LeerlingentabelModel::alleGesorteerd() const {
    if (!m_alleGesorteerd) {
        // Sorted in a copy, because m_alle has to keep the order of bron() for the next sort's
        // ties.
        QList<Leerlingrij> rijen = alle();
        sorteer(rijen);
        m_alleGesorteerd = std::move(rijen);
    }
    return *m_alleGesorteerd;
}

QList<Leerlingrij> LeerlingentabelModel::gefilterd() const {
    if (m_gefilterd)
        return *m_gefilterd;
    QList<Leerlingrij> rijen;
    for (const Leerlingrij& rij : alle()) {
        if (doorFilters(rij))
            rijen.append(rij);
    }
    m_gefilterd = rijen;
    return rijen;
}

// The filtered rows sorted: the sort is stable and the filter keeps the order, so picking from all
// rows sorted once gives what sorting the filtered rows would.
QList<Leerlingrij> LeerlingentabelModel::gesorteerd() const {
    QList<Leerlingrij> rijen;
    for (const Leerlingrij& rij : alleGesorteerd()) {
        if (doorFilters(rij))
            rijen.append(rij);
    }
    return rijen;
}

void LeerlingentabelModel::sorteer(QList<Leerlingrij>& rijen) const {
    // The first column with a difference decides, and a descending column turns round only its own
    // comparison. With [vak down, naam up], the rows Piano/An, Viool/Bert, Viool/An become
    // Viool/An, Viool/Bert, Piano/An. Rows equal in every column must give false, as a strict
    // ordering requires; the stable sort then leaves them in the order of alle().
    Sorteren::stabiel(rijen, [this](const Leerlingrij& a, const Leerlingrij& b) {
        for (const Sortering& s : m_volgorde) {
            const int c = Naamvolgorde::vergelijk(sorteerwaarde(a, s.kolom), sorteerwaarde(b, s.kolom));
            if (c != 0)
                return s.oplopend ? c < 0 : c > 0;
        }
        return false;
    });
}

void LeerlingentabelModel::sorteerBijAndereRijen() {
    // Without a fixed order there is nothing to renew: geordend() sorts afresh each time.
    if (!m_gesorteerd)
        return;
    QList<Leerlingrij> rijen = gefilterd();
    const QSet<QString> vorige(m_gesorteerd->cbegin(), m_gesorteerd->cend());
    // Equal size plus every row known means the same pupils, given that ids are unique. With a, b,
    // c fixed, an edited value of b changes nothing, while a search that leaves a and b, or a swap
    // of c for d, leads to a new sort.
    if (vorige.size() == rijen.size() && std::all_of(rijen.cbegin(), rijen.cend(), [&](const Leerlingrij& r) {
            return vorige.contains(r.id);
        }))
        return;
    // Another set of pupils: sorted anew, and that order stays put in turn.
    m_gesorteerd = ids(gesorteerd());
}

QList<Leerlingrij> LeerlingentabelModel::rijen() const {
    if (!m_zichtbaar)
        m_zichtbaar = geordend();
    return *m_zichtbaar;
}

QList<Leerlingrij> LeerlingentabelModel::geordend() const {
    QList<Leerlingrij> rijen = gefilterd();
    if (m_gesorteerd) {
        // Maps each id to its place in the fixed order, so a row whose value changed keeps its
        // place: with b, a, c fixed, the rows a, b, c come out as b, a, c whatever they now
        // contain.
        QHash<QString, qsizetype> plaats;
        for (qsizetype i = 0; i < m_gesorteerd->size(); ++i)
            plaats.insert(m_gesorteerd->at(i), i);
        // The fixed order is used only if it covers exactly the filtered rows. Otherwise, some
        // rows would have no place and value() would put them at 0, mixed with the first; then the
        // current sort is used instead.
        const bool zelfde = plaats.size() == rijen.size() &&
                            std::all_of(rijen.cbegin(), rijen.cend(),
                                        [&](const Leerlingrij& r) { return plaats.contains(r.id); });
        if (zelfde) {
            // An unstable sort is enough, since no two ids share a place.
            std::sort(rijen.begin(), rijen.end(), [&plaats](const Leerlingrij& a, const Leerlingrij& b) {
                return plaats.value(a.id) < plaats.value(b.id);
            });
            return rijen;
        }
    }
    return gesorteerd();
}

QStringList LeerlingentabelModel::ids(const QList<Leerlingrij>& rijen) {
    QStringList uit;
    for (const Leerlingrij& rij : rijen)
        uit.append(rij.id);
    return uit;
}

QStringList LeerlingentabelModel::zichtbareIds() const {
    return ids(rijen());
}

bool LeerlingentabelModel::filterActief() const {
    return !m_zoek.isEmpty() || m_academieFilter || m_leerjaarFilter || m_instrumentFilter;
}

QString LeerlingentabelModel::telling() const {
    const qsizetype totaal = this->totaal();
    const qsizetype zichtbaar = rijen().size();
    // The short form depends on the numbers, not on whether a filter is set: a filter that hides
    // nobody still gives "10 leerlingen". With one pupil hidden out of one, the text is "0 van 1".
    if (zichtbaar != totaal)
        return QString::number(zichtbaar) + u" van "_s + QString::number(totaal);
    return totaal == 1 ? u"1 leerling"_s : QString::number(totaal) + u" leerlingen"_s;
}

std::optional<QString> LeerlingentabelModel::leegtekst() const {
    if (!rijen().isEmpty())
        return std::nullopt;
    // `toon` does not count as a filter, so an empty archive without search or filters gives the
    // second text.
    return filterActief() ? u"Niets gevonden met deze filters."_s : u"Nog geen leerlingen."_s;
}

bool LeerlingentabelModel::iemandNietIngeschreven() const {
    // Kept in a local because rijen() returns by value: cbegin() and cend() taken from two
    // separate calls would belong to two temporaries.
    const QList<Leerlingrij> zichtbaar = rijen();
    return std::any_of(zichtbaar.cbegin(), zichtbaar.cend(),
                       [](const Leerlingrij& r) { return r.nietIngeschreven; });
}

const QStringList& LeerlingentabelModel::leerjaarwaarden() const {
    if (m_leerjaarwaarden)
        return *m_leerjaarwaarden;
    // Taken from all enrolments of the year in view, not from the visible rows, so a filter in use
    // never shrinks its own list of choices. Enrolments without a grade text are skipped and
    // duplicates appear once.
    QStringList waarden;
    for (const Inschrijving& i : m_administratie.inschrijvingen())
        if (i.schooljaar == m_administratie.schooljaar())
            if (const std::optional<QString> tekst = i.leerjaartekst(); tekst && !waarden.contains(*tekst))
                waarden.append(*tekst);
    Sorteren::stabiel(
        waarden, [](const QString& a, const QString& b) { return Sorteren::codepuntvolgorde(a, b) < 0; });
    return m_leerjaarwaarden.emplace(std::move(waarden));
}

const QStringList& LeerlingentabelModel::vakwaarden() const {
    if (m_vakwaarden)
        return *m_vakwaarden;
    QStringList waarden;
    // Enrolments without an instrument give no choice; as with the grades, only the store's year
    // in view counts and not `toon`.
    for (const Inschrijving& i : m_administratie.inschrijvingen())
        if (i.schooljaar == m_administratie.schooljaar() && !i.instrument.isEmpty() &&
            !waarden.contains(i.instrument))
            waarden.append(i.instrument);
    Sorteren::stabiel(waarden, Naamvolgorde());
    return m_vakwaarden.emplace(std::move(waarden));
}

QList<Keuze> LeerlingentabelModel::filterkeuzes(const QStringList& waarden) {
    // "Alle" carries an invalid QVariant and the others a string, which tells no filter apart from
    // a filter on some text.
    QList<Keuze> keuzes{{u"Alle"_s, QVariant()}};
    for (const QString& waarde : waarden)
        keuzes.append({waarde, waarde});
    return keuzes;
}

double LeerlingentabelModel::naamOpaciteit(const Leerlingrij& rij) {
    return rij.nietIngeschreven ? 0.45 : 1.0;
}

QString LeerlingentabelModel::naamTooltip(const Leerlingrij& rij) const {
    if (!rij.nietIngeschreven)
        return {};
    return u"Niet ingeschreven voor "_s + m_administratie.schooljaar().label();
}

QStringList LeerlingentabelModel::geselecteerdeIds() const {
    return QStringList(m_selectie.cbegin(), m_selectie.cend());
}

void LeerlingentabelModel::zetSelectie(QSet<QString> selectie) {
    // An equal selection gives no signal, so a view that writes back what it was just told doesn't
    // start another round.
    if (m_selectie == selectie)
        return;
    m_selectie = std::move(selectie);
    emit selectieGewijzigd();
}

void LeerlingentabelModel::allesSelecteren() {
    const QStringList ids = zichtbareIds();
    // Replaces the selection instead of adding to it: ids selected earlier but now hidden by a
    // filter drop out.
    zetSelectie(QSet<QString>(ids.cbegin(), ids.cend()));
}

void LeerlingentabelModel::nietsSelecteren() {
    zetSelectie({});
}

QString LeerlingentabelModel::selectietekst() const {
    return m_selectie.size() == 1 ? u"1 geselecteerd"_s
                                  : QString::number(m_selectie.size()) + u" geselecteerd"_s;
}

bool LeerlingentabelModel::terugzettenGetoond() const {
    return std::any_of(m_selectie.cbegin(), m_selectie.cend(), [this](const QString& id) {
        const std::optional<Leerling> leerling = m_administratie.leerlingMetId(id);
        // Ids the store doesn't know are passed over. One archived pupil is enough, even among
        // active ones.
        return leerling && !leerling->actief;
    });
}

void LeerlingentabelModel::terugzetten(LeerlingactiesModel& acties) {
    // Passes the whole selection, so in a mixed one the active pupils go along with the archived.
    acties.zetTerug(geselecteerdeIds());
}

void LeerlingentabelModel::archiveren(LeerlingactiesModel& acties) {
    acties.vraag(Leerlingvraag::archiveren(geselecteerdeIds()));
}

void LeerlingentabelModel::verwijderen(LeerlingactiesModel& acties) {
    acties.vraagVerwijdering(geselecteerdeIds());
}

void LeerlingentabelModel::meld(const QString& tekst) {
    m_melding = tekst;
    // The notice travels on the general signal, so the filtered and visible rows are rebuilt as
    // well, while m_alle stays. The same text twice is signalled twice.
    emit gewijzigd();
}

QStringList LeerlingentabelModel::menuIds(const QString& id) const {
    if (m_selectie.contains(id))
        return geselecteerdeIds();
    // A click on a row outside the selection acts on that row alone and leaves the selection as it
    // is.
    return {id};
}

QList<LeerlingentabelModel::Menuitem> LeerlingentabelModel::menuitems(const QStringList& ids) {
    QList<Menuitem> items;
    // One id gives "Toon fiche" and "Bewerk deze leerling…", four ids only "Bewerk 4 leerlingen…",
    // and an empty list no items.
    if (ids.size() == 1)
        items.append({Menuitem::Soort::toonFiche, u"Toon fiche"_s});
    if (!ids.isEmpty())
        items.append(
            {Menuitem::Soort::bewerk,
             u"Bewerk "_s +
                 (ids.size() == 1 ? u"deze leerling"_s : QString::number(ids.size()) + u" leerlingen"_s) +
                 u"\u2026"_s});
    return items;
}

void LeerlingentabelModel::kies(const Menuitem& item, const QStringList& ids) {
    if (ids.isEmpty())
        return;
    switch (item.soort) {
    case Menuitem::Soort::toonFiche:
        primaireActie(ids);
        return;
    case Menuitem::Soort::bewerk:
        // The selection is replaced by the menu's ids before the flag is raised, so whoever reacts
        // to bulkBewerkenGewijzigd finds the pupils to edit already in place.
        zetSelectie(QSet<QString>(ids.cbegin(), ids.cend()));
        m_bulkBewerken = true;
        emit bulkBewerkenGewijzigd();
        return;
    }
}

void LeerlingentabelModel::primaireActie(const QStringList& ids) {
    // The callback may be empty; calling an empty std::function throws, hence the check. With
    // several ids nothing opens.
    if (ids.size() == 1 && m_toonFiche)
        m_toonFiche(ids.constFirst());
}

void LeerlingentabelModel::vraagBewerken() {
    // A request while bulk editing is already open is dropped too, so the signal marks a real
    // change of the flag here.
    if (m_selectie.isEmpty() || m_bulkBewerken)
        return;
    m_bulkBewerken = true;
    emit bulkBewerkenGewijzigd();
}

void LeerlingentabelModel::sluitBulk() {
    if (!m_bulkBewerken)
        return;
    m_bulkBewerken = false;
    emit bulkBewerkenGewijzigd();
}

void LeerlingentabelModel::bijgewerkt(qint64 aantal) {
    meld(aantal == 1 ? u"1 leerling bijgewerkt"_s : QString::number(aantal) + u" leerlingen bijgewerkt"_s);
}
