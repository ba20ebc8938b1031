/*
 * Turns the library, the preferences, the search text and the repertoire into one filtered list of
 * rows, and tells the views only what really changed. werkKastBij fetches and sorts the works,
 * werkBij filters them and pasToe works the difference into m_rijen; a change of repertoire takes
 * the shorter way through werkRepertoireBij. The index from key to row, m_plaatsen, must be
 * renewed whenever rows come, go or move. The model also holds which file is being shown or shared
 * until the sheet for it closes.
 */
#include "Tarsendo/Bibliotheek/Bibliotheekkolommodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Detailregel.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Bibliotheek/Deelstukken.h"
#include "Kern/Bibliotheek/Kolomvoorkeuren.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"

#include <algorithm>

using namespace Qt::StringLiterals;

Bibliotheekkolommodel::Bibliotheekkolommodel(Administratie& administratie,
                                             std::optional<Inschrijving> inschrijving, Lesbladstaat* les,
                                             std::optional<Lesuur> groep, Voorkeuren& voorkeuren,
                                             QObject* ouder)
    : QAbstractListModel(ouder)
    , m_administratie(&administratie)
    , m_inschrijving(std::move(inschrijving))
    , m_les(les)
    , m_groep(std::move(groep))
    , m_voorkeuren(voorkeuren) {
    // Not the store's library version: that moves with every pupil and enrolment as well, which the
    // rows do not show. The shares and the lists decide which borrowed works are offered.
    for (auto sein : {&Administratie::werkenGewijzigd, &Administratie::geleendGewijzigd,
                      &Administratie::gedeeldMetMijGewijzigd, &Administratie::bibliotheeklijstenGewijzigd})
        connect(&administratie, sein, this, &Bibliotheekkolommodel::werkKastBij);
    connect(&administratie, &Administratie::repertoireGewijzigd, this,
            &Bibliotheekkolommodel::werkRepertoireBij);
    // A group's items count only while their enrolment is held.
    if (m_groep)
        connect(&administratie, &Administratie::inschrijvingenGewijzigd, this,
                &Bibliotheekkolommodel::werkRepertoireBij);
    // The favourites and grade switches only write the preferences; this connection brings the
    // change back into the rows. It also brings in a choice made in another column over the same
    // preferences.
    connect(&voorkeuren, &Voorkeuren::gewijzigd, this, [this](const QString& sleutel) {
        if (Kolomvoorkeuren::isKolomsleutel(sleutel))
            werkBij();
    });
    // The connections stand before the first fill. Nobody can be listening to this model yet, so
    // its owner has to read the first state itself.
    werkKastBij();
}

// The sorted works are kept in m_alle, so a keystroke in the search field only filters and does
// not fetch and sort again.
void Bibliotheekkolommodel::werkKastBij() {
    if (!m_administratie)
        return;
    m_alle = Bibliotheekgegevens::alleWerkenGesorteerd(*m_administratie);
    QSet<Werk::Graad> aanwezig;
    for (const Kastwerk& kastwerk : std::as_const(m_alle)) {
        for (Werk::Graad g : kastwerk.werk.graden())
            aanwezig.insert(g);
        // Grades of the separate parts count as well as those of the work, so that a grade found
        // on a part alone is offered too.
        for (const QString& deel : kastwerk.werk.opsomming)
            for (Werk::Graad g : kastwerk.werk.gradenVanDeel(deel))
                aanwezig.insert(g);
    }
    // Gathered from the whole library and not from the filtered rows; otherwise choosing one grade
    // could take the other pills away.
    m_kastgraden = Werk::oplopend(aanwezig);
    werkBij();
}

// The group goes before the enrolment when both are given. With neither the result is empty and no
// row counts as on the repertoire. Callers check m_administratie first.
QHash<QString, QList<RepertoireItem>> Bibliotheekkolommodel::repertoirePerWerk() const {
    // The repertoire the column compares with, grouped by work once.
    QHash<QString, QList<RepertoireItem>> perWerk;
    const Administratie& a = *m_administratie;
    if (m_groep) {
        for (const Repertoireregel& r : Repertoiregegevens::groepsrepertoireregels(a, *m_groep))
            perWerk[r.item.werkId].append(r.item);
    } else if (m_inschrijving) {
        for (const auto& [item, werk] :
             Repertoiregegevens::repertoireVanInschrijving(a, m_inschrijving->id)) {
            // Works with only accompaniments are left out here as voldoet leaves them out of the
            // rows. An item whose work is not found stays in.
            const std::optional<Werk> eigen = a.werkMetId(item.werkId);
            if (eigen && eigen->heeftEnkelBegeleidingen())
                continue;
            perWerk[item.werkId].append(item);
        }
    }
    return perWerk;
}

// Filters the kept works against the current choices, then compares with the previous state to
// decide what to announce. When nothing differs, no signal goes out.
void Bibliotheekkolommodel::werkBij() {
    if (!m_administratie)
        return;
    const Administratie& a = *m_administratie;
    // Read afresh each time, because the preferences and not this model own these choices; the
    // members only remember what was last shown.
    const bool enkelFavorieten = Kolomvoorkeuren::enkelFavorieten(m_voorkeuren);
    QSet<Werk::Graad> gekozenGraden = Kolomvoorkeuren::gekozenGraden(m_voorkeuren);
    const bool eigenBibliotheekLeeg = a.werken().isEmpty();

    // Items name own works only: a colleague's work of the same id is on no repertoire.
    const QHash<QString, QList<RepertoireItem>> perWerk = repertoirePerWerk();
    QList<Rij> nieuw;
    for (const Kastwerk& kastwerk : std::as_const(m_alle))
        if (voldoet(kastwerk.werk, enkelFavorieten, gekozenGraden, m_zoek))
            nieuw.append(Rij{kastwerk, kastwerk.isGeleend() ? QList<RepertoireItem>()
                                                            : perWerk.value(kastwerk.werk.id)});

    // Has to be worked out before the members below take their new values, since afterwards old
    // and new would be equal. For the same reason the grades found in m_kastgraden reach
    // m_aangebodenGraden only here.
    const bool kopAnders = !m_gevuld || enkelFavorieten != m_enkelFavorieten ||
                           gekozenGraden != m_gekozenGraden || m_kastgraden != m_aangebodenGraden ||
                           eigenBibliotheekLeeg != m_eigenBibliotheekLeeg;
    // The chosen grades enter a row's text through delenregel, so a row can need redrawing
    // although its own value is the same.
    const bool tekstenAnders = gekozenGraden != m_gekozenGraden;
    m_enkelFavorieten = enkelFavorieten;
    m_gekozenGraden = std::move(gekozenGraden);
    m_aangebodenGraden = m_kastgraden;
    m_eigenBibliotheekLeeg = eigenBibliotheekLeeg;
    if (!m_gevuld) {
        // Before any view: no rows to announce.
        m_gevuld = true;
        m_rijen = std::move(nieuw);
        onthoudPlaatsen();
        emit gewijzigd();
        return;
    }
    // Must be compared before the new rows are moved away.
    const bool rijenAnders = nieuw != m_rijen;
    if (rijenAnders || tekstenAnders)
        pasToe(std::move(nieuw), tekstenAnders);
    if (kopAnders || rijenAnders || tekstenAnders)
        emit gewijzigd();
}

// Whether a row is listed, and where, does not depend on its repertoire items. So no rows come or
// go here, m_plaatsen stays right, and the views keep their scroll position and selection.
void Bibliotheekkolommodel::werkRepertoireBij() {
    if (!m_administratie)
        return;
    const QHash<QString, QList<RepertoireItem>> perWerk = repertoirePerWerk();
    std::vector<bool> anders(size_t(m_rijen.size()), false);
    bool iets = false;
    for (qsizetype i = 0; i < m_rijen.size(); ++i) {
        Rij& rij = m_rijen[i];
        // A borrowed work gets no items even when its id equals that of an own work, just as in
        // werkBij.
        QList<RepertoireItem> items =
            rij.kastwerk.isGeleend() ? QList<RepertoireItem>() : perWerk.value(rij.kastwerk.werk.id);
        if (items == rij.items)
            continue;
        rij.items = std::move(items);
        anders[size_t(i)] = true;
        iets = true;
    }
    if (!iets)
        return;
    meldAnders(anders);
    emit gewijzigd();
}

namespace {

// The positions of the longest run of `reeks` that rises, in order: those elements can stay where they
// are while the others move around them.
std::vector<bool> stijgendeDeel(const std::vector<qsizetype>& reeks) {
    std::vector<qsizetype> staarten; // per length, the index of the smallest last element
    std::vector<qsizetype> vorige(reeks.size(), -1);
    // For 2, 0, 1, 3 the 0 replaces the 2 as the best end of a run of one, then 1 and 3 each make
    // the run longer. Walking back from the 3 marks 3, 1 and 0, so only the first element has to
    // move.
    for (size_t i = 0; i < reeks.size(); ++i) {
        // The ends grow with the length of the run, which makes a binary search possible and keeps
        // the whole at n log n steps.
        const auto plek =
            std::lower_bound(staarten.begin(), staarten.end(), reeks[i],
                             [&](qsizetype j, qsizetype waarde) { return reeks[size_t(j)] < waarde; });
        if (plek != staarten.begin())
            vorige[i] = *(plek - 1);
        if (plek == staarten.end())
            staarten.push_back(qsizetype(i));
        else
            *plek = qsizetype(i);
    }
    std::vector<bool> blijft(reeks.size(), false);
    // Follows the predecessors from the end of the longest run; -1 marks its start, and also
    // covers an empty series.
    for (qsizetype i = staarten.empty() ? -1 : staarten.back(); i >= 0; i = vorige[size_t(i)])
        blijft[size_t(i)] = true;
    return blijft;
}

} // namespace

// Changes m_rijen into the new list with removals and insertions, so that views keep what stays.
// From A, B, C, D to A, C, X, B: A and C stay, D and then B are removed, and X and B are inserted
// together after C. The keys must be unique, as rows are matched by them.
void Bibliotheekkolommodel::pasToe(QList<Rij> nieuw, bool tekstenAnders) {
    QHash<QString, qsizetype> nieuwePlaats;
    nieuwePlaats.reserve(nieuw.size());
    for (qsizetype i = 0; i < nieuw.size(); ++i)
        nieuwePlaats.insert(nieuw[i].kastwerk.sleutel(), i);

    // The rows that stay: still listed, and in the order of the new list among themselves. A row whose
    // place among the others changed (a title edited) goes and comes back at its new place.
    std::vector<qsizetype> plaatsen;
    std::vector<qsizetype> oud;
    for (qsizetype i = 0; i < m_rijen.size(); ++i)
        if (const auto p = nieuwePlaats.constFind(m_rijen[i].kastwerk.sleutel()); p != nieuwePlaats.cend()) {
            // The two lists run side by side: the new place of a row that is still listed, and its
            // old position. In the example they are 0, 3, 1 and 0, 1, 2.
            plaatsen.push_back(*p);
            oud.push_back(i);
        }
    const std::vector<bool> blijft = stijgendeDeel(plaatsen);
    std::vector<bool> houd(size_t(m_rijen.size()), false);
    for (size_t k = 0; k < oud.size(); ++k)
        if (blijft[k])
            houd[size_t(oud[k])] = true;

    // Away, from the end, a run of neighbours at a time.
    for (qsizetype i = m_rijen.size() - 1; i >= 0;) {
        // Working from the end leaves the positions before the removed run unchanged, so houd
        // still matches the rows yet to be visited.
        if (houd[size_t(i)]) {
            --i;
            continue;
        }
        qsizetype eerste = i;
        while (eerste > 0 && !houd[size_t(eerste - 1)])
            --eerste;
        // Qt needs the change to the data to lie between the begin and end calls, with first and
        // last row both counted in.
        beginRemoveRows({}, int(eerste), int(i));
        m_rijen.remove(eerste, i - eerste + 1);
        endRemoveRows();
        i = eerste - 1;
    }

    // What is left is in the new order: the new rows go in between, the kept ones take their new value.
    std::vector<bool> anders;
    anders.reserve(size_t(nieuw.size()));
    qsizetype j = 0;
    for (qsizetype i = 0; i < nieuw.size();) {
        // j walks the rows that were kept and i the new list. Equal keys mean the same work, whose
        // value may still differ, for instance after an edit or a change of repertoire.
        if (j < m_rijen.size() && m_rijen[j].kastwerk.sleutel() == nieuw[i].kastwerk.sleutel()) {
            const bool rijAnders = m_rijen[j] != nieuw[i];
            if (rijAnders)
                m_rijen[j] = std::move(nieuw[i]);
            anders.push_back(rijAnders || tekstenAnders);
            ++i;
            ++j;
            continue;
        }
        const QString volgende = j < m_rijen.size() ? m_rijen[j].kastwerk.sleutel() : QString();
        qsizetype einde = i + 1;
        // Collects all new rows up to the next kept one, or up to the end when none is left, so
        // that they go in with one announcement.
        while (einde < nieuw.size() && (j >= m_rijen.size() || nieuw[einde].kastwerk.sleutel() != volgende))
            ++einde;
        // The last row is included: with j at 2, i at 2 and einde at 4, two rows come in as rows 2
        // and 3.
        beginInsertRows({}, int(j), int(j + einde - i - 1));
        // Makes room with empty rows and fills them before the insertion is reported as done, so
        // views are told of them only when they are complete.
        m_rijen.insert(j, einde - i, Rij{});
        for (qsizetype k = i; k < einde; ++k)
            m_rijen[j + k - i] = std::move(nieuw[k]);
        endInsertRows();
        // The insertion itself makes views draw these rows, so they need no separate notice. The
        // entries are still added, to keep anders in step with the rows.
        anders.insert(anders.end(), size_t(einde - i), false);
        j += einde - i;
        i = einde;
    }
    // Comes before the notices of change, so that a listener looking up a row by its key finds its
    // new place.
    onthoudPlaatsen();
    meldAnders(anders);
}

// Joins neighbours into one signal: flags false, true, true, false, true give one for rows 1 to 2
// and one for row 4.
void Bibliotheekkolommodel::meldAnders(const std::vector<bool>& anders) {
    for (size_t i = 0; i < anders.size();) {
        if (!anders[i]) {
            ++i;
            continue;
        }
        size_t einde = i + 1;
        while (einde < anders.size() && anders[einde])
            ++einde;
        emit dataChanged(index(int(i)), index(int(einde - 1)));
        i = einde;
    }
}

// Saves searching all rows on each lookup by key.
void Bibliotheekkolommodel::onthoudPlaatsen() {
    m_plaatsen.clear();
    m_plaatsen.reserve(m_rijen.size());
    for (qsizetype i = 0; i < m_rijen.size(); ++i)
        m_plaatsen.insert(m_rijen[i].kastwerk.sleutel(), int(i));
}

// A list has no levels below its rows, so a valid parent has no children.
int Bibliotheekkolommodel::rowCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : int(m_rijen.size());
}

QVariant Bibliotheekkolommodel::data(const QModelIndex& index, int rol) const {
    if (!index.isValid() || index.row() >= m_rijen.size())
        return {};
    const Rij& rij = m_rijen[index.row()];
    switch (rol) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return rij.werk().titel;
    case Qt::AccessibleDescriptionRole: {
        // Not each work has all of these lines; the empty ones go out before joining, or the
        // spoken text would have loose full stops in it.
        QStringList regels{herkomstregel(rij.kastwerk), graadregel(rij.werk()),
                           delenregel(rij.werk()).value_or(QString()), rijtip(rij)};
        regels.removeAll(QString());
        return regels.join(u". "_s);
    }
    case sleutelRol:
        return rij.kastwerk.sleutel();
    default:
        return {};
    }
}

Qt::ItemFlags Bibliotheekkolommodel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= m_rijen.size())
        return Qt::NoItemFlags;
    Qt::ItemFlags vlaggen = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // Uses the same rule as the drag itself, so a work already on the repertoire can be selected
    // but not dragged.
    if (sleepId(m_rijen[index.row()]))
        vlaggen |= Qt::ItemIsDragEnabled;
    return vlaggen;
}

// A key that the filters hide gives an invalid index, just as an unknown one does.
QModelIndex Bibliotheekkolommodel::indexVan(const QString& sleutel) const {
    const auto plaats = m_plaatsen.constFind(sleutel);
    return plaats == m_plaatsen.cend() ? QModelIndex() : index(*plaats);
}

void Bibliotheekkolommodel::zetZoek(const QString& zoek) {
    if (zoek == m_zoek)
        return;
    m_zoek = zoek;
    werkBij();
}

// Only writes the preference. m_enkelFavorieten follows when the preferences report the change,
// which is why it is not set here.
void Bibliotheekkolommodel::wisselFavorieten() {
    Kolomvoorkeuren::zetEnkelFavorieten(m_voorkeuren, !m_enkelFavorieten);
}

QString Bibliotheekkolommodel::favorietentip() const {
    return m_enkelFavorieten ? u"Toon ze allemaal weer"_s : u"Alleen je favorieten"_s;
}

void Bibliotheekkolommodel::wisselGraad(Werk::Graad graad) {
    Kolomvoorkeuren::wisselGraad(m_voorkeuren, graad);
}

QString Bibliotheekkolommodel::graadtip(Werk::Graad graad, bool gekozen) {
    return gekozen ? u"Toon ook de andere graden weer"_s : u"Alleen de "_s + Werk::tekst(graad);
}

// A work must pass each filter that is on. The choices come in as arguments because werkBij tests
// with the new ones while the members still hold the old.
bool Bibliotheekkolommodel::voldoet(const Werk& werk, bool enkelFavorieten, const QSet<Werk::Graad>& graden,
                                    const QString& zoek) {
    if (werk.heeftEnkelBegeleidingen())
        return false;
    if (enkelFavorieten && !werk.favoriet)
        return false;
    // One matching grade is enough, and no chosen grade means no filter; without the check on
    // empty, none_of would reject every work.
    if (!graden.isEmpty() &&
        std::none_of(graden.cbegin(), graden.cend(), [&werk](Werk::Graad g) { return werk.pastBijGraad(g); }))
        return false;
    if (!zoek.isEmpty() && !werk.pastBijZoekterm(zoek))
        return false;
    return true;
}

// Gives a copy, which stays good when the list changes afterwards.
std::optional<Bibliotheekkolommodel::Rij> Bibliotheekkolommodel::rij(const QString& sleutel) const {
    const auto plaats = m_plaatsen.constFind(sleutel);
    if (plaats == m_plaatsen.cend())
        return std::nullopt;
    return m_rijen.at(*plaats);
}

// The order matters: an empty own library goes before the filters as the reason. The favourites
// text is given only when that is the sole filter; with a search text or a grade as well, the
// cause may lie there.
QString Bibliotheekkolommodel::leegtekst() const {
    if (m_eigenBibliotheekLeeg)
        return u"Je bibliotheek is nog leeg."_s;
    if (m_enkelFavorieten && m_zoek.isEmpty() && m_gekozenGraden.isEmpty())
        return u"Nog geen favorieten."_s;
    return u"Niets gevonden."_s;
}

QString Bibliotheekkolommodel::herkomstregel(const Kastwerk& kastwerk) {
    std::optional<QString> van;
    if (kastwerk.eigenaarId && kastwerk.eigenaarnaam)
        van = u"van "_s + *kastwerk.eigenaarnaam;
    return detailregel({van, kastwerk.werk.componist}).value_or(QString());
}

QString Bibliotheekkolommodel::graadregel(const Werk& werk) {
    std::optional<QString> nummer;
    if (werk.nummer)
        nummer = u"nr. "_s + werk.nummertekst();
    return detailregel({werk.graadtekst(), nummer}).value_or(QString());
}

// Depends on the chosen grades, so a change of those must redraw the rows.
std::optional<QString> Bibliotheekkolommodel::delenregel(const Werk& werk) const {
    return werk.delenPerGraad(m_gekozenGraden);
}

QString Bibliotheekkolommodel::toevoegsymbool(const Rij& rij) {
    return rij.opRepertoire() ? u"checkmark.circle"_s : u"plus.circle"_s;
}

// A work with parts can be added to at any time, since another part may be chosen; one without
// parts goes on once.
bool Bibliotheekkolommodel::toevoegbaar(const Rij& rij) {
    return !rij.werk().opsomming.isEmpty() || !rij.opRepertoire();
}

QString Bibliotheekkolommodel::toevoegtip(const Rij& rij) {
    if (!rij.werk().opsomming.isEmpty())
        return u"Zet het hele werk of een deel op het repertoire"_s;
    return rij.opRepertoire() ? u"Staat al op het repertoire"_s : u"Zet het op het repertoire"_s;
}

QString Bibliotheekkolommodel::toevoegtekst(const Kastwerk& kastwerk) {
    return kastwerk.isGeleend() ? u"Overnemen en op het repertoire zetten"_s : u"Op het repertoire zetten"_s;
}

bool Bibliotheekkolommodel::heelWerkGekozen(const Rij& rij) {
    const QStringList& delen = rij.werk().opsomming;
    // all_of is true for an empty list, so a work without items has to be ruled out first. Each
    // item must cover the whole: with parts 1 and 2, separate items for 1 and for 2 do not count
    // as the whole work. For a work without parts any item does.
    return !rij.items.isEmpty() &&
           std::all_of(rij.items.cbegin(), rij.items.cend(), [&](const RepertoireItem& i) {
               return i.heleWerk() || std::all_of(delen.cbegin(), delen.cend(),
                                                  [&](const QString& d) { return i.delen.contains(d); });
           });
}

QList<Bibliotheekkolommodel::Menuregel> Bibliotheekkolommodel::delenmenu(const Rij& rij) {
    // The first entry carries no part, which zetOpRepertoire receives as the whole work.
    QList<Menuregel> menu{{u"Heel het werk"_s, std::nullopt, heelWerkGekozen(rij)}};
    for (const QString& deel : rij.werk().opsomming) {
        // One item naming the part is enough for its tick, unlike the strict rule for the whole
        // work.
        const bool gekozen = std::any_of(rij.items.cbegin(), rij.items.cend(),
                                         [&](const RepertoireItem& i) { return i.delen.contains(deel); });
        menu.append({rij.werk().deelMetGraad(deel), deel, gekozen});
    }
    return menu;
}

QString Bibliotheekkolommodel::rijtip(const Rij& rij) {
    return rij.opRepertoire() ? u"Staat al op het repertoire"_s : QString();
}

QString Bibliotheekkolommodel::bestandssymbool(const Werk& werk) {
    if (werk.bestanden.isEmpty())
        return {};
    // The play symbol is for a single recording; with several files there is a choice to make, so
    // even recordings alone get the document symbol.
    if (werk.bestanden.size() == 1 && werk.bestanden.first().isGeluid())
        return u"play.circle"_s;
    return u"doc.text.magnifyingglass"_s;
}

QString Bibliotheekkolommodel::bestandstip(const Werk& werk) {
    if (werk.bestanden.isEmpty())
        return {};
    if (werk.bestanden.size() > 1)
        return u"Toon een van de partituren"_s;
    return werk.bestanden.first().isGeluid() ? u"Speel de opname af"_s : u"Toon de partituur"_s;
}

QString Bibliotheekkolommodel::deeltitel(const Werk& werk) {
    return Werk::deeltekst(werk.bestanden);
}

QString Bibliotheekkolommodel::bestandslabel(const Werk::Bestand& bestand) {
    return bestand.naam + u" \u2014 "_s + Werk::Bestand::naamVan(bestand.soort);
}

// Entering the same row again is silent, which saves the views a redraw.
void Bibliotheekkolommodel::komBinnen(const QString& sleutel) {
    if (m_zweeftOver == sleutel)
        return;
    m_zweeftOver = sleutel;
    emit zweefGewijzigd();
}

void Bibliotheekkolommodel::gaWeg(const QString& sleutel) {
    // The pointer may have entered the next row before this one hears it left.
    if (m_zweeftOver != sleutel)
        return;
    m_zweeftOver.reset();
    emit zweefGewijzigd();
}

bool Bibliotheekkolommodel::gemarkeerd(const Rij& rij) const {
    // An empty m_zweeftOver equals no key, so without a pointer over the list no row is marked.
    return !rij.opRepertoire() && m_zweeftOver == rij.kastwerk.sleutel();
}

std::optional<QString> Bibliotheekkolommodel::sleepId(const Rij& rij) {
    if (rij.opRepertoire())
        return std::nullopt;
    // The key goes along and not the bare work id, because a borrowed work may have the same id as
    // an own one.
    return rij.kastwerk.sleutel();
}

// Puts a work or one of its parts on the repertoire of the group or the enrolment, and then notes
// it in the lesson if there is one. The rows are not touched here; they follow when the
// administration reports the changed repertoire.
void Bibliotheekkolommodel::zetOpRepertoire(const Kastwerk& kastwerk, const std::optional<QString>& deel) {
    if (!m_administratie || (!m_groep && !m_inschrijving))
        return;
    Administratie& a = *m_administratie;
    // A colleague's work becomes its own copy first; an own work deleted meanwhile goes on nowhere.
    const std::optional<QString> gekozen = kastwerk.eigenaarId
                                               ? a.eigenWerkId(kastwerk.werk, *kastwerk.eigenaarId)
                                               : std::optional(kastwerk.id());
    // From here on the id must name a work in the own library, whether it was there already or was
    // just taken over.
    if (!gekozen || !a.werkMetId(*gekozen))
        return;
    const QString& werkId = *gekozen;
    std::optional<QString> eigenId;
    if (m_groep)
        eigenId = a.zetOpRepertoireVanGroepsuur(werkId, deel, m_groep->id);
    else if (m_inschrijving) {
        // The id is taken from the item that was made, so the lesson names the same work as the
        // repertoire does.
        if (const std::optional<RepertoireItem> item =
                a.zetOpRepertoire(werkId, deel, m_inschrijving->id, {}))
            eigenId = item->werkId;
    } else
        return;
    // Nothing came back when the repertoire stood as asked already (keep an own work on the lesson) or
    // when a colleague's work could not be taken over: a colleague's id never goes into the lesson.
    if (!eigenId && a.werkMetId(werkId))
        eigenId = werkId;
    // Beside a pupil's record there is no lesson, and the repertoire is all that changes.
    if (!eigenId || !m_les)
        return;
    const QString id = *eigenId;
    // A group lesson lists its works in werkIds and a single lesson in repertoireIds. The check in
    // both keeps a work from being noted twice and leaves the lesson alone when nothing would
    // change.
    if (m_groep) {
        if (!m_les->les().werkIds.contains(id))
            m_les->wijzig([&id](Les& les) { les.werkIds.append(id); });
    } else if (!m_les->les().repertoireIds.contains(id)) {
        m_les->wijzig([&id](Les& les) { les.repertoireIds.append(id); });
    }
}

// Signals even when the same file is chosen again, so its sheet can be opened anew. A choice still
// standing is replaced.
void Bibliotheekkolommodel::kijk(const Kastwerk& kastwerk, const Werk::Bestand& bestand) {
    m_kijken = Partituurkeuze{kastwerk.werk, bestand, kastwerk.eigenaarId};
    emit kijkenGewijzigd();
}

// Closing twice is harmless: without a choice no signal is sent.
void Bibliotheekkolommodel::sluitKijken() {
    if (!m_kijken)
        return;
    m_kijken.reset();
    emit kijkenGewijzigd();
}

// Kept apart from the file being shown, so starting to share does not end the viewing.
void Bibliotheekkolommodel::deel(const Kastwerk& kastwerk, const Werk::Bestand& bestand) {
    m_delen = Partituurkeuze{kastwerk.werk, bestand, kastwerk.eigenaarId};
    emit delenGewijzigd();
}

void Bibliotheekkolommodel::sluitDelen() {
    if (!m_delen)
        return;
    m_delen.reset();
    emit delenGewijzigd();
}

// Worked out on each request and not stored, so it follows the administration as it is at that
// moment.
std::optional<Deelstuk> Bibliotheekkolommodel::deelstuk() const {
    if (!m_delen || !m_administratie)
        return std::nullopt;
    return Deelstukken::deelstukVanWerkbestand(*m_administratie, m_delen->bestand, m_delen->werk,
                                               m_delen->eigenaarId);
}

// Only an enrolment points to one pupil; with a group alone there is none to give.
std::optional<Leerling> Bibliotheekkolommodel::deelleerling() const {
    if (!m_inschrijving || !m_administratie)
        return std::nullopt;
    return m_administratie->leerlingMetId(m_inschrijving->leerlingId);
}

Administratie& Bibliotheekkolommodel::administratie() const {
    return *m_administratie;
}
