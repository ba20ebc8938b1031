/*
 * Turns the library into a flat list of rows: works that pass the filters, sorted by title, each
 * opened one followed by its parts. Almost every change ends in herbouw, which reads library and
 * settings again, rebuilds the lists and then either resets the model or, when the rows are equal,
 * only asks for a new layout through verfris. How a work stands on the target is not stored:
 * werkrij, deelregels, data and flags ask the host's callbacks at the moment of use. m_regels
 * holds indexes into m_getoond, so the two must be replaced together.
 */
#include "Tarsendo/Repertoire/Werkdelenkiezermodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Detailregel.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Bibliotheek/Kolomvoorkeuren.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// The icon of a row without parts and of a part entry: a tick when on, else a plus.
void zetVinkjeOfPlus(bool erop, bool net, Werkdelenkiezermodel::Icoon& icoon,
                     Werkdelenkiezermodel::Kleur& kleur) {
    // `erop` alone picks the icon, while `net` goes first for the colour. On and removable gives a
    // green tick, on but fixed a secondary one, and off an accent plus. deelregels passes kanWeg
    // as `net`.
    icoon = erop ? Werkdelenkiezermodel::Icoon::vinkje : Werkdelenkiezermodel::Icoon::plus;
    kleur = net    ? Werkdelenkiezermodel::Kleur::groen
            : erop ? Werkdelenkiezermodel::Kleur::secundair
                   : Werkdelenkiezermodel::Kleur::accent;
}

} // namespace

// The three callbacks may be empty: every use tests them first and falls back to a default
// standing, or skips the call.
Werkdelenkiezermodel::Werkdelenkiezermodel(Administratie& administratie, QString titel, QString ondertitel,
                                           QString waarop, Rijstandvraag rijstand, Standvraag stand,
                                           Wissel wissel, Voorkeuren* voorkeuren, QObject* ouder)
    : QAbstractListModel(ouder)
    , m_administratie(&administratie)
    , m_titel(std::move(titel))
    , m_ondertitel(std::move(ondertitel))
    , m_waarop(std::move(waarop))
    , m_rijstand(std::move(rijstand))
    , m_stand(std::move(stand))
    , m_wissel(std::move(wissel))
    , m_voorkeuren(voorkeuren) {
    // The braced list needs a single pointer type, so a signal added here must have the same
    // signature as these four.
    for (auto signaal : {&Administratie::werkenGewijzigd, &Administratie::geleendGewijzigd,
                         &Administratie::gedeeldMetMijGewijzigd, &Administratie::bibliotheeklijstenGewijzigd})
        connect(&administratie, signaal, this, &Werkdelenkiezermodel::herbouw);
    // This connection is also what makes a filter change visible when settings are stored: the
    // write functions do not rebuild in that case but count on this signal.
    if (voorkeuren)
        connect(voorkeuren, &Voorkeuren::gewijzigd, this, [this](const QString& sleutel) {
            if (Kolomvoorkeuren::isKolomsleutel(sleutel))
                herbouw();
        });
    // The lists are filled before the constructor returns. Nobody outside can be connected yet, so
    // the first state has to be read from the getters and not awaited through gewijzigd.
    herbouw();
}

// Call this only while the administration exists: the pointer is dereferenced without a test,
// whereas herbouw returns early once it is null.
Administratie& Werkdelenkiezermodel::administratie() const {
    return *m_administratie;
}

// Settings ---------------------------------------------------------------------------------------

bool Werkdelenkiezermodel::leesFavorieten() const {
    // The pointer is null without preferences, but also after they are destroyed; reading then
    // goes over to the model's own value.
    if (!m_voorkeuren)
        return m_eigenFavorieten;
    return Kolomvoorkeuren::enkelFavorieten(*m_voorkeuren);
}

QString Werkdelenkiezermodel::leesGradentekst() const {
    if (!m_voorkeuren)
        return m_eigenGradentekst;
    return Kolomvoorkeuren::bewaardeGradentekst(*m_voorkeuren);
}

// Without preferences there is no change signal, so this branch rebuilds itself. The stored branch
// leaves that to the connection made in the constructor.
void Werkdelenkiezermodel::schrijfFavorieten(bool aan) {
    if (!m_voorkeuren) {
        m_eigenFavorieten = aan;
        herbouw();
        return;
    }
    Kolomvoorkeuren::zetEnkelFavorieten(*m_voorkeuren, aan);
}

void Werkdelenkiezermodel::schrijfGradentekst(const QString& tekst) {
    if (!m_voorkeuren) {
        m_eigenGradentekst = tekst;
        herbouw();
        return;
    }
    // One raw value or none: written in the column's own form.
    Kolomvoorkeuren::zetGekozenGraden(*m_voorkeuren, Kolomvoorkeuren::leesGraden(tekst));
}

bool Werkdelenkiezermodel::enkelFavorieten() const {
    return leesFavorieten();
}

void Werkdelenkiezermodel::zetEnkelFavorieten(bool aan) {
    if (aan != leesFavorieten())
        schrijfFavorieten(aan);
}

QString Werkdelenkiezermodel::gradentekst() const {
    return leesGradentekst();
}

// The comparison is with the whole stored text, not with the active grade. If the text is "x,y"
// and x is chosen, x may already be the filter, yet the text differs and is replaced by "x" alone.
void Werkdelenkiezermodel::kiesGraad(std::optional<Werk::Graad> graad) {
    const QString tekst = graad ? Werk::ruweWaarde(*graad) : QString();
    if (tekst != leesGradentekst())
        schrijfGradentekst(tekst);
}

void Werkdelenkiezermodel::zetZoek(const QString& zoek) {
    if (zoek == m_zoek)
        return;
    m_zoek = zoek;
    herbouw();
}

// The list -----------------------------------------------------------------------------------------

bool Werkdelenkiezermodel::laatZien(const Kastwerk& kastwerk) const {
    const Werk& werk = kastwerk.werk;
    // This test comes before the one on clicked works, so a work with accompaniments only is never
    // listed.
    if (werk.heeftEnkelBegeleidingen())
        return false;
    // A clicked work stays in the list whatever the filters say, so that it can be clicked again
    // to undo. With favourites only on, a clicked work that loses its favourite mark remains
    // visible.
    if (m_gekozen.contains(kastwerk.sleutel()))
        return true;
    if (leesFavorieten() && !werk.favoriet)
        return false;
    if (m_gekozenGraad && !werk.pastBijGraad(*m_gekozenGraad))
        return false;
    return m_zoek.isEmpty() || werk.pastBijZoekterm(m_zoek);
}

void Werkdelenkiezermodel::herbouw() {
    // Without an administration the last lists stay as they are.
    if (!m_administratie)
        return;
    m_lijst = Bibliotheekgegevens::alleWerken(*m_administratie);

    // Grades are gathered from the whole library, parts included, before any filter. Choosing a
    // grade therefore does not shrink the choice offered next.
    QSet<Werk::Graad> graden;
    for (const Kastwerk& kastwerk : std::as_const(m_lijst)) {
        for (Werk::Graad graad : kastwerk.werk.graden())
            graden.insert(graad);
        for (const QString& deel : kastwerk.werk.opsomming)
            for (Werk::Graad graad : kastwerk.werk.gradenVanDeel(deel))
                graden.insert(graad);
    }
    m_aanwezigeGraden = Werk::oplopend(graden);

    // The first valid piece decides; when that grade is not in the library, there is no filter.
    m_gekozenGraad.reset();
    // Pieces that are no grade are passed over. With "?,x,y", where x is a grade the library
    // lacks, the loop stops at x without a filter and never tries y.
    for (const QString& stuk : leesGradentekst().split(u',', Qt::SkipEmptyParts))
        if (const std::optional<Werk::Graad> graad = Werk::uitRuweWaarde(stuk)) {
            if (graden.contains(*graad))
                m_gekozenGraad = graad;
            break;
        }

    // laatZien reads m_gekozenGraad, so this has to come after the grade has been settled above.
    QList<Kastwerk> getoond;
    for (const Kastwerk& kastwerk : std::as_const(m_lijst))
        if (laatZien(kastwerk))
            getoond.append(kastwerk);
    // One key per title, made once; the stable sort keeps own works before borrowed ones.
    QList<QCollatorSortKey> sleutels;
    sleutels.reserve(getoond.size());
    for (const Kastwerk& kastwerk : std::as_const(getoond))
        sleutels.append(Naamvolgorde::sleutel(kastwerk.werk.titel));
    // Positions are sorted instead of works, so each key stays at the index of its work. Titles C,
    // A, B give the order 1, 2, 0, and the works are then copied in that order.
    QList<qsizetype> volgorde(getoond.size());
    std::iota(volgorde.begin(), volgorde.end(), 0);
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](qsizetype a, qsizetype b) { return sleutels.at(a).compare(sleutels.at(b)) < 0; });
    QList<Kastwerk> gesorteerd;
    gesorteerd.reserve(getoond.size());
    for (qsizetype i : std::as_const(volgorde))
        gesorteerd.append(getoond.at(i));

    // A work without parts followed by an opened one with two parts gives five rows: work, work,
    // whole, first part, second part. The last four carry the same work index.
    QList<Regel> regels;
    for (qsizetype i = 0; i < gesorteerd.size(); ++i) {
        const Werk& werk = gesorteerd.at(i).werk;
        regels.append({i, false, std::nullopt});
        // The key of an opened work stays in m_open while a filter hides it, so the work comes
        // back opened.
        if (werk.opsomming.isEmpty() || !m_open.contains(gesorteerd.at(i).sleutel()))
            continue;
        regels.append({i, true, std::nullopt});
        for (const QString& deel : werk.opsomming)
            regels.append({i, true, deel});
    }

    // A reset makes views drop their current item and selection. When neither rows nor works
    // differ it is avoided, but the host's answers may have changed, so a refresh is still needed.
    if (regels == m_regels && gesorteerd == m_getoond) {
        verfris();
        return;
    }
    // Both lists change between begin and end, so no view reads a row whose index points into the
    // other generation of works.
    beginResetModel();
    m_getoond = std::move(gesorteerd);
    m_regels = std::move(regels);
    endResetModel();
    emit gewijzigd();
}

// The rows stay where they are; what they show, and so their height, may differ.
void Werkdelenkiezermodel::verfris() {
    // No row moves, so there are no persistent indexes to update; the pair of signals makes views
    // lay out again and ask for new sizes.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
    emit gewijzigd();
}

// Searches the shown works only, so a filtered-out key gives null. The pointer leads into
// m_getoond and dies at the next rebuild, which is why the click handlers copy the work first.
const Kastwerk* Werkdelenkiezermodel::werkMetSleutel(const QString& sleutel) const {
    for (const Kastwerk& kastwerk : m_getoond)
        if (kastwerk.sleutel() == sleutel)
            return &kastwerk;
    return nullptr;
}

std::optional<qsizetype> Werkdelenkiezermodel::rijVanWerk(const QString& sleutel) const {
    // Part rows carry the index of the same work and are skipped, so the answer is the row of the
    // work itself.
    for (qsizetype i = 0; i < m_regels.size(); ++i)
        if (!m_regels.at(i).isDeel && m_getoond.at(m_regels.at(i).werk).sleutel() == sleutel)
            return i;
    return std::nullopt;
}

QString Werkdelenkiezermodel::telregel() const {
    if (m_getoond.size() == 1)
        return u"1 werk"_s;
    return u"%1 werken"_s.arg(m_getoond.size());
}

std::optional<QString> Werkdelenkiezermodel::leegtekst() const {
    if (!m_getoond.isEmpty())
        return std::nullopt;
    if (m_lijst.isEmpty())
        return u"Je bibliotheek is nog leeg."_s;
    // The favourites text is given only when that filter stands alone; with a search or grade
    // beside it, the favourites need not be the cause.
    if (leesFavorieten() && m_zoek.isEmpty() && !m_gekozenGraad)
        return u"Nog geen favorieten."_s;
    return u"Niets gevonden."_s;
}

// Rows -------------------------------------------------------------------------------------------

Werkdelenkiezermodel::Werkrij Werkdelenkiezermodel::werkrij(const Kastwerk& kastwerk) const {
    const Werk& werk = kastwerk.werk;
    Werkrij rij;
    rij.kastwerk = kastwerk;
    rij.heeftDelen = !werk.opsomming.isEmpty();
    rij.stand = m_rijstand ? m_rijstand(kastwerk) : Kiesrijstand();
    rij.isOpen = m_open.contains(kastwerk.sleutel());
    // A work with parts is never marked this way, even when it is on the target, because its row
    // must stay clickable to open the parts.
    rij.alErop = !rij.heeftDelen && rij.stand.erop && !rij.stand.net;

    if (rij.heeftDelen) {
        rij.icoon = rij.isOpen ? Icoon::chevronOpen : Icoon::chevron;
        rij.icoonkleur = rij.stand.net ? Kleur::groen : Kleur::accent;
        rij.hulptekst = u"Kies het hele werk of een deel"_s;
    } else {
        zetVinkjeOfPlus(rij.stand.erop, rij.stand.net, rij.icoon, rij.icoonkleur);
        rij.hulptekst = rij.alErop      ? u"Staat al op "_s + m_waarop
                        : rij.stand.net ? u"Haal het weer van "_s + m_waarop
                                        : u"Zet het op "_s + m_waarop;
    }

    rij.titel = werk.titel;
    rij.herkomst =
        detailregel({kastwerk.eigenaarnaam ? std::optional(u"van "_s + *kastwerk.eigenaarnaam) : std::nullopt,
                     werk.componist});
    // A borrowed work shows no number, even when it has one. The last piece is the host's own
    // status text.
    rij.gegevens = detailregel({
        werk.graadtekst(),
        !kastwerk.isGeleend() && werk.nummer ? std::optional(u"nr. "_s + werk.nummertekst()) : std::nullopt,
        rij.heeftDelen ? std::optional(u"%1 delen"_s.arg(werk.opsomming.size())) : std::nullopt,
        rij.stand.staat,
    });
    // Without an active grade the set stays empty; otherwise it holds that single grade.
    QSet<Werk::Graad> gradenset;
    if (m_gekozenGraad)
        gradenset.insert(*m_gekozenGraad);
    rij.delenVoorGraad = werk.delenPerGraad(gradenset);

    // Recordings are listened to elsewhere; the eye only shows what can be read.
    for (const Werk::Bestand& bestand : werk.bestanden)
        if (bestand.soort != Werk::Bestand::Soort::opname)
            rij.bekijkbaar.append(bestand);
    // One readable file is named in the hint and several ask for a choice. With none the hint
    // stays empty, and the empty list makes the cell leave out the eye.
    if (rij.bekijkbaar.size() == 1)
        rij.ooghulptekst = u"Bekijk "_s + rij.bekijkbaar.first().naam;
    else if (rij.bekijkbaar.size() > 1)
        rij.ooghulptekst = u"Kies welke partituur je bekijkt"_s;
    return rij;
}

QList<Werkdelenkiezermodel::Deelregel> Werkdelenkiezermodel::deelregels(const Kastwerk& kastwerk) const {
    const Werk& werk = kastwerk.werk;
    // The whole work comes first as nullopt, followed by the parts in their own order, so two
    // parts give three entries. herbouw lays out its rows in the same order.
    QList<std::optional<QString>> delen{std::nullopt};
    for (const QString& deel : werk.opsomming)
        delen.append(deel);
    QList<Deelregel> regels;
    for (const std::optional<QString>& deel : std::as_const(delen)) {
        Deelregel regel;
        regel.deel = deel;
        regel.label = deel ? werk.deelMetGraad(*deel) : u"Heel het werk"_s;
        regel.stand = m_stand ? m_stand(kastwerk, deel) : Repertoirekeuzestand();
        regel.alErop = regel.stand.vinkje && !regel.stand.kanWeg;
        zetVinkjeOfPlus(regel.stand.vinkje, regel.stand.kanWeg, regel.icoon, regel.icoonkleur);
        // The order of the tests matters: fixed entries are caught first, then removable ones, and
        // only what is left is offered for adding, worded for a part or for the whole.
        regel.hulptekst = regel.alErop         ? u"Staat al op "_s + m_waarop
                          : regel.stand.kanWeg ? u"Haal het weer van "_s + m_waarop
                          : deel               ? u"Zet dit deel op "_s + m_waarop
                                               : u"Zet het hele werk op "_s + m_waarop;
        regels.append(regel);
    }
    return regels;
}

// Actions ----------------------------------------------------------------------------------------

void Werkdelenkiezermodel::klikWerk(const QString& sleutel) {
    const Kastwerk* gevonden = werkMetSleutel(sleutel);
    if (!gevonden)
        return;
    // A copy, because the host's callback may change the library and so start a rebuild that
    // replaces m_getoond while the work is still in use.
    const Kastwerk kastwerk = *gevonden;
    if (!kastwerk.werk.opsomming.isEmpty()) {
        // remove() returns true when the key was there, so one call both closes an opened work and
        // tells that a closed one must be opened.
        if (!m_open.remove(sleutel))
            m_open.insert(sleutel);
        herbouw();
        return;
    }
    if (werkrij(kastwerk).alErop)
        return;
    // Recorded before the host is called: if the callback triggers a rebuild, laatZien must
    // already know this key or the work could drop out of a filtered list.
    m_gekozen.insert(sleutel);
    if (m_wissel)
        m_wissel(kastwerk, std::nullopt);
    // Rebuilds even when the host sends no signal. If the works are unchanged this ends in
    // verfris, which shows the new standing.
    herbouw();
}

void Werkdelenkiezermodel::klikDeel(const QString& sleutel, const std::optional<QString>& deel) {
    const Kastwerk* gevonden = werkMetSleutel(sleutel);
    // A part must still belong to the work; no part at all means the whole work and passes.
    if (!gevonden || (deel && !gevonden->werk.opsomming.contains(*deel)))
        return;
    const Kastwerk kastwerk = *gevonden;
    const Repertoirekeuzestand stand = m_stand ? m_stand(kastwerk, deel) : Repertoirekeuzestand();
    // The same condition by which flags disables the entry, tested again here because a call need
    // not come through the view.
    if (stand.vinkje && !stand.kanWeg)
        return;
    m_gekozen.insert(sleutel);
    if (m_wissel)
        m_wissel(kastwerk, deel);
    herbouw();
}

void Werkdelenkiezermodel::bekijk(const QString& sleutel, const QString& bestandId) {
    const Kastwerk* kastwerk = werkMetSleutel(sleutel);
    if (!kastwerk)
        return;
    // An unknown id or a recording ends the loop without effect, and an earlier choice in m_kijken
    // stays.
    for (const Werk::Bestand& bestand : kastwerk->werk.bestanden)
        if (bestand.id == bestandId && bestand.soort != Werk::Bestand::Soort::opname) {
            // Set before the signal goes out, so a receiver that reads kijken() already finds the
            // new choice.
            m_kijken = Partituurkeuze{kastwerk->werk, bestand, kastwerk->eigenaarId};
            emit bekijken(*m_kijken);
            return;
        }
}

void Werkdelenkiezermodel::sluitKijken() {
    m_kijken.reset();
}

void Werkdelenkiezermodel::gereed() {
    emit sluit();
}

// The list model ---------------------------------------------------------------------------------

int Werkdelenkiezermodel::rowCount(const QModelIndex& ouder) const {
    // A flat list: a valid parent is itself a row and has no children.
    return ouder.isValid() ? 0 : int(m_regels.size());
}

QVariant Werkdelenkiezermodel::data(const QModelIndex& index, int rol) const {
    if (!index.isValid() || index.row() >= m_regels.size())
        return {};
    const Regel& regel = m_regels.at(index.row());
    const Kastwerk& kastwerk = m_getoond.at(regel.werk);
    if (rol != Qt::DisplayRole && rol != Qt::ToolTipRole)
        return {};
    if (!regel.isDeel) {
        if (rol == Qt::DisplayRole)
            return kastwerk.werk.titel;
        return werkrij(kastwerk).hulptekst;
    }
    if (rol == Qt::DisplayRole)
        return regel.deel ? kastwerk.werk.deelMetGraad(*regel.deel) : u"Heel het werk"_s;
    // Tooltips for parts come from the same entries that are drawn. The whole work matches as
    // nullopt, as in the cell's paint.
    for (const Deelregel& deel : deelregels(kastwerk))
        if (deel.deel == regel.deel)
            return deel.hulptekst;
    return {};
}

// Rows are enabled or not, never selectable. A disabled row is one that is on and cannot be taken
// off here; a work with parts stays enabled, since werkrij never marks it alErop.
Qt::ItemFlags Werkdelenkiezermodel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= m_regels.size())
        return Qt::NoItemFlags;
    const Regel& regel = m_regels.at(index.row());
    const Kastwerk& kastwerk = m_getoond.at(regel.werk);
    bool aan = true;
    if (!regel.isDeel) {
        aan = !werkrij(kastwerk).alErop;
    } else {
        // Asks the host about this one entry, where deelregels would ask about every part of the
        // work.
        const Repertoirekeuzestand stand = m_stand ? m_stand(kastwerk, regel.deel) : Repertoirekeuzestand();
        aan = !(stand.vinkje && !stand.kanWeg);
    }
    return aan ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}
