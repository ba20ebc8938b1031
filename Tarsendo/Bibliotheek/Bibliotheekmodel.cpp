/*
 * Keeps the state of a library screen (search, filters, selection, sort order, columns and the
 * sheets that are open) and derives its rows from the store through a cache. Setters compare
 * before they assign: gegevensGewijzigd tells the view to read the rows again, toestandGewijzigd
 * that other state changed. The rows are not pushed but fetched by kastgegevens, which builds a
 * key from the store's version and the filters. Putting works on a repertoire starts at
 * repertoirekiezer, whose callback comes back into zetWerkenOpRepertoire, where the targets are
 * looked up again.
 */
#include "Tarsendo/Bibliotheek/Bibliotheekmodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Import/Werkimport.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

using namespace Qt::StringLiterals;

// `deelBeheren` may be empty and `voorkeuren` null: without the first there is no sharing entry in
// the menu, without the second the columns start at the standard ones and zetKolommen stores
// nothing. The store and the wekker are used throughout, the wekker even in the destructor, so
// both must outlive the model.
Bibliotheekmodel::Bibliotheekmodel(Administratie& administratie, bool ingebed, bool enkelFavorieten,
                                   std::function<void()> deelBeheren, Voorkeuren* voorkeuren, Wekker& wekker,
                                   QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_ingebed(ingebed)
    , m_enkelFavorieten(enkelFavorieten)
    , m_deelBeheren(std::move(deelBeheren))
    , m_voorkeuren(voorkeuren)
    , m_wekker(wekker)
    , m_kolommen(voorkeuren ? Bibliotheekkolommen::uit(*voorkeuren) : Bibliotheekkolommen::standaard()) {
    // Passing the signal on is enough: the store's version is part of kastsleutel, so the next
    // call of kastgegevens asks the cache with a different key.
    connect(&m_administratie, &Administratie::bibliotheekversieGewijzigd, this,
            &Bibliotheekmodel::gegevensGewijzigd);
}

Bibliotheekmodel::~Bibliotheekmodel() {
    // The pending wake-up captures `this`, so it has to be cancelled before the members go.
    if (m_zoekwekker)
        m_wekker.annuleer(*m_zoekwekker);
}

void Bibliotheekmodel::beheerDelen() const {
    if (m_deelBeheren)
        m_deelBeheren();
}

// Two texts are kept: m_zoek as typed, for the search field, and m_zoekVertraagd, by which the
// rows are filtered. Typing "ba" and then "bac" within the delay cancels the first wake-up, so the
// rows are read again once, for "bac".
void Bibliotheekmodel::zetZoek(const QString& zoek) {
    if (zoek == m_zoek)
        return;
    m_zoek = zoek;
    // Raised before the branch for an empty text, so clearing the search outdates an earlier
    // wake-up as well.
    ++m_zoekgeneratie;
    if (m_zoekwekker) {
        m_wekker.annuleer(*m_zoekwekker);
        m_zoekwekker.reset();
    }
    emit toestandGewijzigd();
    // Clearing takes effect without the delay. When the text was typed and erased before the
    // wake-up came, the rows never followed it, and gegevensGewijzigd is left out.
    if (zoek.isEmpty()) {
        if (!m_zoekVertraagd.isEmpty()) {
            m_zoekVertraagd.clear();
            emit gegevensGewijzigd();
        }
        return;
    }
    const quint64 generatie = m_zoekgeneratie;
    m_zoekwekker = m_wekker.na(zoekvertraging, [this, generatie] {
        // A wake-up that slipped past its cancelling must not bring an older text back.
        if (generatie != m_zoekgeneratie)
            return;
        m_zoekwekker.reset();
        // Happens when the text returns to the settled one within the delay: "bach", "bachs",
        // "bach" again leaves the rows as they are.
        if (m_zoekVertraagd == m_zoek)
            return;
        m_zoekVertraagd = m_zoek;
        emit gegevensGewijzigd();
    });
}

// Unlike the search, this filter and those below count at once, since there is no typing to wait
// for.
void Bibliotheekmodel::zetGraadFilter(std::optional<Werk::Graad> graad) {
    if (graad == m_graadFilter)
        return;
    m_graadFilter = graad;
    emit gegevensGewijzigd();
}

void Bibliotheekmodel::zetCategorieFilter(std::optional<QString> categorie) {
    if (categorie == m_categorieFilter)
        return;
    m_categorieFilter = std::move(categorie);
    emit gegevensGewijzigd();
}

void Bibliotheekmodel::zetTagFilters(QSet<QString> tags) {
    if (tags == m_tagFilters)
        return;
    m_tagFilters = std::move(tags);
    emit gegevensGewijzigd();
}

void Bibliotheekmodel::zetVanFilter(std::optional<QString> van) {
    if (van == m_vanFilter)
        return;
    m_vanFilter = std::move(van);
    emit gegevensGewijzigd();
}

void Bibliotheekmodel::zetFavorietFilter(bool aan) {
    if (aan == m_favorietFilter)
        return;
    m_favorietFilter = aan;
    emit gegevensGewijzigd();
}

// Looks at the text as typed, so it is true from the first character, before the rows follow. The
// restriction m_enkelFavorieten from the constructor is not counted here, and wisFilters leaves it
// alone.
bool Bibliotheekmodel::filtersActief() const {
    return !m_zoek.isEmpty() || m_graadFilter || m_categorieFilter || !m_tagFilters.isEmpty() ||
           m_vanFilter || m_favorietFilter;
}

void Bibliotheekmodel::wisFilters() {
    // Each setter would announce its own change, and the view would read the rows up to six times
    // with some filters still on. Blocked signals are dropped, not queued, so both are emitted by
    // hand after unblocking, even when no filter was set.
    QSignalBlocker stil(this);
    zetZoek(QString());
    zetGraadFilter(std::nullopt);
    zetCategorieFilter(std::nullopt);
    zetTagFilters({});
    zetVanFilter(std::nullopt);
    zetFavorietFilter(false);
    stil.unblock();
    emit toestandGewijzigd();
    emit gegevensGewijzigd();
}

// Holds keys, not rows, and a filter change does not touch it: it can name works that are not
// listed at the moment. inToonvolgorde gives those a place too.
void Bibliotheekmodel::zetSelectie(QSet<QString> sleutels) {
    if (sleutels == m_selectie)
        return;
    m_selectie = std::move(sleutels);
    emit toestandGewijzigd();
}

// Gives each selected key once, in three steps: the rows as shown, then visible works the filters
// hide, then keys found in neither. With a, b and c selected, rows c and a shown and b filtered
// away, the result is c, a, b. The later steps run only while keys are still missing.
QStringList Bibliotheekmodel::inToonvolgorde(const QSet<QString>& sleutels) {
    QStringList uit;
    QSet<QString> gezien;
    const auto neem = [&](const QString& sleutel) {
        if (sleutels.contains(sleutel) && !gezien.contains(sleutel)) {
            gezien.insert(sleutel);
            uit.append(sleutel);
        }
    };
    for (const Werkrij& rij : kastgegevens().rijen)
        neem(rij.sleutel);
    if (uit.size() < sleutels.size())
        for (const Kastwerk& werk : zichtbareWerken())
            neem(werk.sleutel());
    if (uit.size() < sleutels.size()) {
        QStringList rest;
        for (const QString& sleutel : sleutels)
            if (!gezien.contains(sleutel))
                rest.append(sleutel);
        // A QSet has no fixed order of iteration; sorting makes the tail the same on every call.
        Sorteren::stabiel(
            rest, [](const QString& a, const QString& b) { return Sorteren::codepuntvolgorde(a, b) < 0; });
        uit.append(rest);
    }
    return uit;
}

// Follows the order of `sleutels` and ignores the filters, so a selected work that is filtered
// away is still found. A key with no visible work is left out, which can make the result shorter
// than the input.
QList<Kastwerk> Bibliotheekmodel::kastwerkenMetSleutels(const QStringList& sleutels) const {
    QHash<QString, Kastwerk> perSleutel;
    for (const Kastwerk& werk : zichtbareWerken())
        perSleutel.insert(werk.sleutel(), werk);
    QList<Kastwerk> uit;
    for (const QString& sleutel : sleutels)
        if (const auto gevonden = perSleutel.constFind(sleutel); gevonden != perSleutel.cend())
            uit.append(*gevonden);
    return uit;
}

void Bibliotheekmodel::zetVolgorde(QList<Werkvolgorde::Sleutel> volgorde) {
    if (volgorde == m_volgorde)
        return;
    m_volgorde = std::move(volgorde);
    emit gegevensGewijzigd();
}

// Columns are not part of what the cache is asked with, so the rows stay and only
// toestandGewijzigd is emitted.
void Bibliotheekmodel::zetKolommen(Bibliotheekkolommen kolommen) {
    if (kolommen == m_kolommen)
        return;
    m_kolommen = std::move(kolommen);
    if (m_voorkeuren)
        m_kolommen.bewaarIn(*m_voorkeuren);
    emit toestandGewijzigd();
}

namespace {

// Assigns only when the value differs and returns whether it did, so callers emit only for a real
// change. Both arguments must have exactly the same type, as T is deduced from each.
template <typename T>
bool zet(T& veld, T waarde) {
    if (veld == waarde)
        return false;
    veld = std::move(waarde);
    return true;
}

} // namespace

void Bibliotheekmodel::zetBewerken(std::optional<Werk> werk) {
    if (zet(m_bewerken, std::move(werk)))
        emit toestandGewijzigd();
}

void Bibliotheekmodel::zetBekijken(std::optional<Kastwerk> werk) {
    if (zet(m_bekijken, std::move(werk)))
        emit toestandGewijzigd();
}

void Bibliotheekmodel::zetGeleendeBeheren(bool open) {
    if (zet(m_geleendeBeheren, open))
        emit toestandGewijzigd();
}

void Bibliotheekmodel::zetInlezen(bool open) {
    if (zet(m_inlezen, open))
        emit toestandGewijzigd();
}

void Bibliotheekmodel::zetPartiturenInlezen(bool open) {
    if (zet(m_partiturenInlezen, open))
        emit toestandGewijzigd();
}

void Bibliotheekmodel::zetLijstbeheer(std::optional<Bibliotheekinstellingen::Lijst> lijst) {
    if (zet(m_lijstbeheer, lijst))
        emit toestandGewijzigd();
}

void Bibliotheekmodel::zetExporteren(bool open) {
    // Closing also drops the text to save, while opening keeps it because `!open` stops the `&&`.
    // It is evaluated ahead of the `||` below, which would otherwise skip it as soon as
    // m_exporteren changed; both changes share one signal.
    const bool teBewaren = !open && zet(m_teBewaren, std::optional<QString>());
    if (zet(m_exporteren, open) || teBewaren)
        emit toestandGewijzigd();
}

void Bibliotheekmodel::zetKijken(std::optional<Partituurkeuze> keuze) {
    if (zet(m_kijken, std::move(keuze)))
        emit toestandGewijzigd();
}

void Bibliotheekmodel::zetDelen(std::optional<Partituurkeuze> keuze) {
    if (zet(m_delen, std::move(keuze)))
        emit toestandGewijzigd();
}

void Bibliotheekmodel::zetNaarRepertoire(std::optional<Werkselectie> selectie) {
    if (zet(m_naarRepertoire, std::move(selectie)))
        emit toestandGewijzigd();
}

void Bibliotheekmodel::zetVerwijdering(std::optional<Verwijdering> verwijdering) {
    // A request carries an action, so two are never compared: each new one is news.
    if (!verwijdering && !m_verwijdering)
        return;
    m_verwijdering = std::move(verwijdering);
    emit toestandGewijzigd();
}

// Only builds the work; nothing is stored here. With a grade filter on, the work starts in that
// grade with its next number, otherwise both fields keep their defaults.
Werk Bibliotheekmodel::nieuwWerk() const {
    Werk werk;
    werk.id = nieuweUuid();
    if (m_graadFilter) {
        werk.graad = *m_graadFilter;
        werk.nummer = Bibliotheekgegevens::volgendWerknummer(m_administratie, *m_graadFilter);
    }
    return werk;
}

// Steps through the own works in the order shown and passes over borrowed ones. With rows A, a
// colleague's X, and B, `richting` 1 from A gives B, and from B gives nothing, as there is no
// wrapping round. Nothing is returned either when the work itself is filtered out of the rows.
std::optional<Werk> Bibliotheekmodel::buurwerk(const QString& id, int richting) {
    QStringList eigen;
    for (const Werkrij& rij : kastgegevens().rijen)
        if (!rij.eigenaarnaam)
            eigen.append(rij.id);
    const qsizetype plaats = eigen.indexOf(id);
    if (plaats < 0)
        return std::nullopt;
    const qsizetype doel = plaats + richting;
    if (doel < 0 || doel >= eigen.size())
        return std::nullopt;
    for (const Kastwerk& werk : zichtbareWerken())
        if (!werk.isGeleend() && werk.id() == eigen[doel])
            return werk.werk;
    return std::nullopt;
}

// Changes a copy and hands it back to the store. The model emits nothing itself, so the view hears
// of it through the store's signal connected in the constructor.
void Bibliotheekmodel::wisselFavoriet(const QString& id) {
    std::optional<Werk> werk = m_administratie.werkMetId(id);
    if (!werk)
        return;
    werk->favoriet = !werk->favoriet;
    m_administratie.bewaarWerk(*std::move(werk));
}

QString Bibliotheekmodel::sterhulp(const Werkrij& rij) {
    if (rij.eigenaarnaam)
        return QStringLiteral("De ster van ") + *rij.eigenaarnaam;
    return rij.favoriet ? QStringLiteral("Haal de ster weg") : QStringLiteral("Zet er een ster bij");
}

QList<Bibliotheekmodel::Menuitem> Bibliotheekmodel::meerMenu() const {
    using S = Menuitem::Soort;
    QList<Menuitem> uit{
        {S::categorieen, QStringLiteral("Categorieën beheren…")},
        {S::tags, QStringLiteral("Trefwoorden beheren…")},
        {S::instrumenten, QStringLiteral("Instrumenten beheren…")},
        {S::importeren, QStringLiteral("Importeren…"), true},
        {S::bestandenInlezen, QStringLiteral("Bestanden inlezen…")},
        {S::exporteren, QStringLiteral("Exporteren…")},
    };
    // Offered on the same condition under which beheerDelen does something.
    if (m_deelBeheren)
        uit.append({S::delen, QStringLiteral("Delen…"), true});
    if (!Bibliotheekgegevens::geleendeBibliotheken(m_administratie).isEmpty())
        uit.append({S::geleende, QStringLiteral("Dubbels/Verborgen…")});
    return uit;
}

void Bibliotheekmodel::kies(Menuitem::Soort soort) {
    using S = Menuitem::Soort;
    using L = Bibliotheekinstellingen::Lijst;
    // There is no default label, so a compiler that checks switches can point out a Soort added
    // without a case here.
    switch (soort) {
    case S::categorieen:
        return zetLijstbeheer(L::categorieen);
    case S::tags:
        return zetLijstbeheer(L::tags);
    case S::instrumenten:
        return zetLijstbeheer(L::instrumenten);
    case S::importeren:
        return zetInlezen(true);
    case S::bestandenInlezen:
        return zetPartiturenInlezen(true);
    case S::exporteren:
        return exporteer();
    case S::delen:
        return beheerDelen();
    case S::geleende:
        return zetGeleendeBeheren(true);
    }
}

// Starts from the rows as now filtered and ordered, so a search text still within its delay does
// not count yet.
void Bibliotheekmodel::exporteer() {
    exporteer(Kastgegevens::exportwerken(m_administratie, kastgegevens().rijen));
}

// Sets the text and the open state together, so a listener never sees the export open without its
// text. The text stays until zetExporteren closes it.
void Bibliotheekmodel::exporteer(const QList<Werk>& werken) {
    m_teBewaren = Werkimport::exporttekst(werken);
    m_exporteren = true;
    emit toestandGewijzigd();
}

std::optional<QString> Bibliotheekmodel::leegtekst() {
    if (!kastgegevens().rijen.isEmpty())
        return std::nullopt;
    return filtersActief() ? QStringLiteral("Niets gevonden met deze filters.")
                           : QStringLiteral("Nog geen werken. Voeg er een toe of lees een lijst in.");
}

// The filters reach the cache through this key alone, so a new filter that is not added here would
// change nothing in the rows. It takes the delayed search text, so typing does not ask for new
// rows at every character. The sort order is not in it and is passed separately.
Kastsleutel Bibliotheekmodel::kastsleutel() const {
    return Kastsleutel{m_administratie.bibliotheekversie(),
                       m_enkelFavorieten,
                       m_graadFilter,
                       m_categorieFilter,
                       m_tagFilters,
                       m_vanFilter,
                       m_favorietFilter,
                       m_zoekVertraagd};
}

// The result refers to data behind the cache, so do not hold on to it across a change of filter,
// order or store. The callable lets the cache fetch the works from the store when it needs them.
const Kastgegevens& Bibliotheekmodel::kastgegevens() {
    const Kastsleutel sleutel = kastsleutel();
    return m_kastcache.gegevens(sleutel, m_volgorde, [this](bool enkelFavorieten) {
        return Kastvoorraad(m_administratie, enkelFavorieten);
    });
}

const Kastcache::Geordend& Bibliotheekmodel::geordendeKast() {
    // Called for its effect: it brings the cache up to date with the filters and order before the
    // ordered form is read.
    kastgegevens();
    return m_kastcache.geordend();
}

QList<Kastwerk> Bibliotheekmodel::zichtbareWerken() const {
    return Kastgegevens::zichtbareWerken(m_administratie, m_enkelFavorieten);
}

QString Bibliotheekmodel::aantaltekst() {
    const Kastgegevens& gegevens = kastgegevens();
    return Kastgegevens::aantaltekst(gegevens.rijen.size(), gegevens.totaal);
}

// The id is that of the lesson hour, while leerlingdoelen uses enrolment ids. That is why the
// `groep` flag has to travel with an id: it tells zetWerkenOpRepertoire which list to search.
Bibliotheekmodel::Repertoiredoel Bibliotheekmodel::groepsdoel(const Lesuur& lesuur) {
    return Repertoiredoel{lesuur.id, naamVanGroepsuur(lesuur), Repertoiredoel::Soort::groep};
}

// Fills the chooser with what is to be put on and where it can go. One own work that still exists
// is quoted by its title with its parts offered; three works become "3 werken" without parts.
Repertoirekiezerinvoer Bibliotheekmodel::repertoirekiezer(const Werkselectie& selectie) {
    Repertoirekiezerinvoer invoer;
    const qsizetype aantal = selectie.werken.size();
    // A colleague's work has no parts to choose here, even when an own work shares its id.
    const std::optional<Werk> werk = aantal == 1 && !selectie.werken.constFirst().isGeleend()
                                         ? m_administratie.werkMetId(selectie.werken.constFirst().id())
                                         : std::nullopt;
    if (werk) {
        invoer.werken = u"\u201C"_s + werk->titel + u"\u201D"_s;
        for (const QString& deel : werk->opsomming)
            invoer.delen.append({deel, werk->deelMetGraad(deel)});
    } else {
        // One work that is not quoted is still one work, not "1 werken".
        invoer.werken = aantal == 1 ? u"1 werk"_s : QString::number(aantal) + u" werken"_s;
    }
    for (const Repertoiredoel& doel : leerlingdoelen())
        invoer.leerlingen.append({doel.id, doel.naam});
    for (const Repertoiredoel& doel : groepsdoelen())
        invoer.groepen.append({doel.id, doel.naam});
    invoer.schooljaar = m_administratie.schooljaar().label();
    // The callback may be kept longer than the model lives; the QPointer is then null and the
    // choice does nothing. The selection is captured by value, so later changes on the screen do
    // not alter what is put on.
    QPointer<Bibliotheekmodel> zwak(this);
    invoer.kies = [zwak, selectie](const QString& id, bool groep, const QStringList& delen) {
        if (zwak)
            zwak->zetWerkenOpRepertoire(id, groep, delen, selectie);
    };
    return invoer;
}

// Gives one target per enrolment, not per pupil: those of active pupils in the store's current
// school year, without group subjects. A pupil An with two such enrolments appears as "An — piano"
// and "An — viool"; with one, as plain "An".
QList<Bibliotheekmodel::Repertoiredoel> Bibliotheekmodel::leerlingdoelen() const {
    QHash<QString, Leerling> actief;
    for (const Leerling& leerling : Leerlinggegevens::actieveLeerlingen(m_administratie))
        if (!actief.contains(leerling.id))
            actief.insert(leerling.id, leerling);
    const Schooljaar jaar = m_administratie.schooljaar();
    QList<Inschrijving> behouden;
    QHash<QString, int> perLeerling;
    for (const Inschrijving& inschrijving : m_administratie.inschrijvingen())
        if (inschrijving.schooljaar == jaar && actief.contains(inschrijving.leerlingId) &&
            !m_administratie.isGroepsvak(inschrijving)) {
            behouden.append(inschrijving);
            // Counts only enrolments that are kept, so one from another year does not add the
            // instrument to a name. The names need the full count, hence the second loop.
            ++perLeerling[inschrijving.leerlingId];
        }
    QList<Repertoiredoel> doelen;
    for (const Inschrijving& inschrijving : std::as_const(behouden)) {
        QString naam = actief.value(inschrijving.leerlingId).volledigeNaam();
        if (naam.isEmpty())
            naam = u"Naamloze leerling"_s;
        if (perLeerling.value(inschrijving.leerlingId) > 1 && !inschrijving.instrument.isEmpty())
            naam += u" \u2014 "_s + inschrijving.instrument;
        doelen.append(Repertoiredoel{inschrijving.id, naam, Repertoiredoel::Soort::inschrijving});
    }
    Sorteren::stabiel(doelen, [](const Repertoiredoel& a, const Repertoiredoel& b) {
        return Sorteren::opNaam(a.naam, b.naam);
    });
    return doelen;
}

QList<Bibliotheekmodel::Repertoiredoel> Bibliotheekmodel::groepsdoelen() const {
    QList<Repertoiredoel> doelen;
    for (const Lesuur& lesuur : m_administratie.lesuren())
        if (lesuur.vak)
            doelen.append(groepsdoel(lesuur));
    Sorteren::stabiel(doelen, [](const Repertoiredoel& a, const Repertoiredoel& b) {
        return Sorteren::opNaam(a.naam, b.naam);
    });
    return doelen;
}

// Adds the works of the selection one by one to a single target, then reports once. Empty `delen`
// means the whole work; otherwise the same parts are asked for with each work.
void Bibliotheekmodel::zetWerkenOpRepertoire(const QString& doelId, bool groep, const QStringList& delen,
                                             const Werkselectie& selectie) {
    // The target is searched again because the store may have changed while the chooser was open.
    // If the enrolment or lesson hour is no longer offered, nothing is added and no message
    // appears.
    std::optional<Repertoiredoel> doel;
    for (const Repertoiredoel& kandidaat : groep ? groepsdoelen() : leerlingdoelen())
        if (kandidaat.id == doelId) {
            doel = kandidaat;
            break;
        }
    if (!doel)
        return;
    qint64 toegevoegd = 0;
    qint64 mislukt = 0;
    for (const Kastwerk& gekozen : selectie.werken) {
        // An own work deleted meanwhile is put on nowhere (a colleague's of its id is not it either).
        if (!gekozen.isGeleend() && !m_administratie.werkMetId(gekozen.id()))
            continue;
        // A colleague's work is copied into the own library first; when that fails it is not "there
        // already" but could not be put on at all. An own work is taken by its id alone, so a
        // colleague's work of the same id is never put on in its place, nor the other way round.
        const std::optional<QString> eigen =
            gekozen.eigenaarId ? m_administratie.eigenWerkId(gekozen.werk, *gekozen.eigenaarId)
                               : std::optional<QString>(gekozen.id());
        if (!eigen) {
            ++mislukt;
            continue;
        }
        const QString& werkId = *eigen;
        bool erbij = false;
        if (!groep && delen.isEmpty()) {
            erbij = m_administratie.nieuwRepertoireItem(werkId, doel->id, std::nullopt, {}).has_value();
        } else if (!groep) {
            erbij = m_administratie.voegDelenToe(delen, werkId, doel->id);
        } else if (delen.isEmpty()) {
            // The effect is read from the size of the repertoire before and after. A group in
            // which two members receive the work grows by two items but counts as one work added;
            // when nothing was added the size stays equal.
            const qsizetype voor = m_administratie.repertoire().size();
            m_administratie.voegWerkToeAanGroepsuur(werkId, doel->id);
            erbij = m_administratie.repertoire().size() > voor;
        } else {
            erbij = m_administratie.voegDelenToeAanGroepsuur(delen, werkId, doel->id);
        }
        if (erbij)
            ++toegevoegd;
    }
    m_administratie.toonKorteMelding(
        repertoiremelding(toegevoegd, mislukt, selectie.werken.size(), doel->naam), false);
}

// With 3 works, 2 added and 1 failed it reads "2 werken op het repertoire van An; 1 werk kon niet
// overgenomen worden". Works that were there already are not mentioned once at least one was
// added.
QString Bibliotheekmodel::repertoiremelding(qint64 toegevoegd, qint64 mislukt, qint64 aantal,
                                            const QString& naam) {
    const QString niet = mislukt == 1
                             ? u"1 werk kon niet overgenomen worden"_s
                             : QString::number(mislukt) + u" werken konden niet overgenomen worden"_s;
    // Only when every work failed does the message open with the refusal; otherwise the failures
    // follow at the end, after a semicolon.
    if (mislukt > 0 && mislukt == aantal)
        return u"Niet op het repertoire van "_s + naam + u" gezet: "_s + niet;
    // When nothing was added, `aantal - mislukt` picks singular or plural: 2 works of which 1
    // failed leave one, so "Stond al".
    QString tekst;
    if (toegevoegd == 1)
        tekst = u"Op het repertoire van "_s;
    else if (toegevoegd > 1)
        tekst = QString::number(toegevoegd) + u" werken op het repertoire van "_s;
    else if (aantal - mislukt == 1)
        tekst = u"Stond al op het repertoire van "_s;
    else
        tekst = u"Stonden al op het repertoire van "_s;
    tekst += naam;
    if (mislukt > 0)
        tekst += u"; "_s + niet;
    return tekst;
}
