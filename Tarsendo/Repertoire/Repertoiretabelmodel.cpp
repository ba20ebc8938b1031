/*
 * Turns a pupil's repertoire items in the store into text rows for a table. regels() fetches the
 * items, rijVan makes a row of each, and rijen() filters, searches and sorts them; the count, the
 * empty text and the menu for one id build on those same rows. The filter, the search text and the
 * sort keys are the only view state, and their setters emit gewijzigd after a real change. The
 * store is held weakly, so once it is gone the queries give empty results.
 */
#include "Tarsendo/Repertoire/Repertoiretabelmodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Returns a reference into the row, so the row must outlive it. Status is returned after the
// switch, which gives every path a return value; a column added without its own case would show up
// as the status.
const QString& veld(const Repertoiretabelrij& rij, Repertoiretabelmodel::Kolom kolom) {
    using Kolom = Repertoiretabelmodel::Kolom;
    switch (kolom) {
    case Kolom::titel:
        return rij.titel;
    case Kolom::componist:
        return rij.componist;
    case Kolom::jaar:
        return rij.jaar;
    case Kolom::leerjaar:
        return rij.leerjaar;
    case Kolom::categorie:
        return rij.categorie;
    case Kolom::status:
        break;
    }
    return rij.status;
}

// Below zero puts a first, and zero leaves the decision to the next sort key. For jaar, "2023-24"
// comes before "2024-25".
int vergelijk(const Repertoiretabelrij& a, const Repertoiretabelrij& b, Repertoiretabelmodel::Kolom kolom) {
    // School years sort as plain text: their labels are made to.
    if (kolom == Repertoiretabelmodel::Kolom::jaar)
        return Sorteren::codepuntvolgorde(a.jaar, b.jaar);
    return Naamvolgorde::vergelijk(veld(a, kolom), veld(b, kolom));
}

} // namespace

// Built at the first call and kept, so the reference stays valid. The entries follow the order of
// Kolom.
const QList<Repertoiretabelmodel::Kolominfo>& Repertoiretabelmodel::kolommen() {
    static const QList<Kolominfo> lijst{
        {Kolom::titel, u"Titel"_s, 160, 260},        {Kolom::componist, u"Componist"_s, 110, 170},
        {Kolom::jaar, u"Schooljaar"_s, 90, 110},     {Kolom::leerjaar, u"Leerjaar"_s, 70, 90},
        {Kolom::categorie, u"Categorie"_s, 90, 130}, {Kolom::status, u"Status"_s, 90, 130},
    };
    return lijst;
}

Repertoiretabelmodel::Repertoiretabelmodel(Administratie& administratie, QString leerlingId,
                                           std::optional<Inschrijving> vak, Repertoirefilter filter,
                                           QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_leerlingId(std::move(leerlingId))
    , m_vak(std::move(vak))
    , m_filter(std::move(filter)) {
    // A row draws on items, works, pupils and enrolments, so a change in any of them is passed on
    // as gewijzigd. The braced list needs one common type: a signal with other parameters needs
    // its own connect.
    for (const auto sein : {&Administratie::repertoireGewijzigd, &Administratie::werkenGewijzigd,
                            &Administratie::leerlingenGewijzigd, &Administratie::inschrijvingenGewijzigd})
        connect(&administratie, sein, this, &Repertoiretabelmodel::gewijzigd);
}

QList<Repertoireregel> Repertoiretabelmodel::regels() const {
    if (!m_administratie)
        return {};
    return Repertoiregegevens::repertoireVanLeerling(*m_administratie, m_leerlingId, m_vak);
}

// An item whose work is missing still gets a row, with componist and categorie left empty.
Repertoiretabelrij Repertoiretabelmodel::rijVan(const Repertoireregel& regel) {
    Repertoiretabelrij rij;
    rij.id = regel.item.id;
    rij.werkId = regel.item.werkId;
    rij.titel = regel.item.titelMetDelen(regel.werk);
    if (regel.werk) {
        rij.componist = regel.werk->componist.value_or(QString());
        rij.categorie = regel.werk->categorie.value_or(QString());
    }
    rij.jaar = regel.item.schooljaar.kortLabel();
    rij.leerjaar = regel.inschrijving.leerjaartekst().value_or(QString());
    rij.status = regel.item.standtekst();
    return rij;
}

QString Repertoiretabelmodel::leerlingnaam() const {
    if (!m_administratie)
        return {};
    const std::optional<Leerling> leerling = m_administratie->leerlingMetId(m_leerlingId);
    if (!leerling)
        return {};
    const QString naam = leerling->volledigeNaam();
    return naam.isEmpty() ? u"Naamloze leerling"_s : naam;
}

// Skips the filter, the search and the sorting, so the rows keep the order in which regels() gives
// them.
QList<Repertoiretabelrij> Repertoiretabelmodel::alleRijen() const {
    QList<Repertoiretabelrij> uit;
    for (const Repertoireregel& regel : regels())
        uit.append(rijVan(regel));
    return uit;
}

QList<Repertoiretabelrij> Repertoiretabelmodel::rijen() const {
    QList<Repertoiretabelrij> uit;
    for (const Repertoireregel& regel : regels()) {
        if (!m_filter.toont(regel.item, regel.werk))
            continue;
        Repertoiretabelrij rij = rijVan(regel);
        // Typed as is: spaces count, and so do accents.
        if (!m_zoek.isEmpty()) {
            // The search text must fit inside one column: "2024" finds a row of "2024-25", but a
            // composer and a year typed together find nothing, since the columns are never joined.
            // The list holds pointers to avoid copying the six texts.
            const bool gevonden = std::ranges::any_of(
                std::initializer_list<const QString*>{&rij.titel, &rij.componist, &rij.jaar, &rij.leerjaar,
                                                      &rij.categorie, &rij.status},
                [this](const QString* tekst) { return tekst->contains(m_zoek, Qt::CaseInsensitive); });
            if (!gevonden)
                continue;
        }
        uit.append(std::move(rij));
    }
    sorteer(uit, m_volgorde);
    return uit;
}

// With 12 items of which 3 show, this gives "3 van 12"; with all of them showing, "12 werken". A
// filter or search that hides nothing therefore leaves the plain total.
QString Repertoiretabelmodel::telling() const {
    const qsizetype totaal = regels().size();
    const qsizetype getoond = rijen().size();
    if (getoond != totaal)
        return QString::number(getoond) + u" van "_s + QString::number(totaal);
    return totaal == 1 ? u"1 werk"_s : QString::number(totaal) + u" werken"_s;
}

// Tells two empty tables apart: a pupil without any items, and items that are all hidden by the
// filter or the search.
std::optional<QString> Repertoiretabelmodel::leegtekst() const {
    if (!rijen().isEmpty())
        return std::nullopt;
    return regels().isEmpty() ? u"Deze leerling heeft nog geen repertoire."_s : u"Niets gevonden."_s;
}

QStringList Repertoiretabelmodel::categorieen() const {
    if (!m_administratie)
        return {};
    QList<RepertoireItem> items;
    for (const Repertoireregel& regel : regels())
        items.append(regel.item);
    return Repertoiregegevens::repertoirecategorieen(*m_administratie, items);
}

// The comparison keeps gewijzigd for real changes, so a listener that sets the same value again
// while handling the signal doesn't start a loop. zetZoek and zetVolgorde do the same.
void Repertoiretabelmodel::zetFilter(const Repertoirefilter& filter) {
    if (filter == m_filter)
        return;
    m_filter = filter;
    emit gewijzigd();
}

void Repertoiretabelmodel::zetZoek(const QString& zoek) {
    if (zoek == m_zoek)
        return;
    m_zoek = zoek;
    emit gewijzigd();
}

void Repertoiretabelmodel::zetVolgorde(QList<Sleutel> volgorde) {
    if (volgorde == m_volgorde)
        return;
    m_volgorde = std::move(volgorde);
    emit gewijzigd();
}

// Only the first key is looked at, and the new order always has one key. From the initial
// descending jaar, a click on jaar makes it ascending; a click on titel then sorts by titel
// ascending, and a second one descending.
void Repertoiretabelmodel::klikKolom(Kolom kolom) {
    if (!m_volgorde.isEmpty() && m_volgorde.first().kolom == kolom)
        zetVolgorde({{kolom, !m_volgorde.first().oplopend}});
    else
        zetVolgorde({{kolom, true}});
}

void Repertoiretabelmodel::sorteer(QList<Repertoiretabelrij>& rijen, const QList<Sleutel>& volgorde) {
    if (volgorde.isEmpty())
        return;
    // Later keys count only when the earlier ones are equal. With jaar descending, a in "2023-24"
    // and b in "2024-25", b is compared with a, c is positive and a doesn't go first. Rows equal
    // on every key must give false, as the sort requires a strict order.
    std::ranges::stable_sort(rijen, [&volgorde](const Repertoiretabelrij& a, const Repertoiretabelrij& b) {
        for (const Sleutel& sleutel : volgorde) {
            // Reversed by swapping the rows, so equal rows keep their order either way.
            const int c = sleutel.oplopend ? vergelijk(a, b, sleutel.kolom) : vergelijk(b, a, sleutel.kolom);
            if (c != 0)
                return c < 0;
        }
        return false;
    });
}

QStringList Repertoiretabelmodel::menuIds(const QStringList& selectie, const QString& geklikt) {
    if (geklikt.isEmpty())
        return {};
    return selectie.contains(geklikt) ? selectie : QStringList{geklikt};
}

// Several ids are passed on without looking up their rows. A single id is looked up in rijen(), so
// a row hidden by the filter or the search gives no menu.
std::optional<Repertoiretabelmodel::Rijmenu> Repertoiretabelmodel::menu(const QStringList& ids) const {
    if (ids.isEmpty() || !m_administratie)
        return std::nullopt;
    Rijmenu menu;
    menu.ids = ids;
    if (ids.size() > 1)
        return menu;
    for (const Repertoiretabelrij& rij : rijen())
        if (rij.id == ids.first())
            menu.rij = rij;
    if (!menu.rij)
        return std::nullopt;
    // The work may be absent from the store; the menu is still returned, with only its row filled
    // in.
    menu.werk = m_administratie->werkMetId(menu.rij->werkId);
    return menu;
}

Verwijdering Repertoiretabelmodel::vraagVerwijdering(const Repertoiretabelrij& rij) {
    const QString wat = u"Het werk \u201C"_s + rij.titel + u"\u201D van "_s + rij.jaar;
    // The action captures a weak pointer and a copy of the id instead of this model or the row, so
    // it can outlive both and does nothing once the store is gone. The id is the repertoire
    // item's, not that of the work.
    QPointer<Administratie> administratie = m_administratie;
    const QString id = rij.id;
    return Verwijdering::maak(wat, [administratie, id] {
        if (administratie)
            administratie->verwijderRepertoireItem(id);
    });
}

// Call this only while the store exists: a reference has no empty value to return.
Administratie& Repertoiretabelmodel::administratie() const {
    return *m_administratie;
}
