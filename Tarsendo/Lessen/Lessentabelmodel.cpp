/*
 * Turns the store's lessons into filtered, sorted rows for a table view and holds the search,
 * academy filter, sort keys, selection and pending deletion that go with them. Each change to the
 * store, a filter or the order runs through werkBij, which rebuilds all rows in one model reset
 * and then emits gewijzigd. The selection is a set of lesson ids apart from the rows, so it
 * survives rebuilds and may name lessons that a filter hides. Menus and deletions therefore narrow
 * the ids to the visible rows first.
 */
#include "Tarsendo/Lessen/Lessentabelmodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Tarsendo/Lessen/LessenoverzichtModel.h"
#include "Tarsendo/Lessen/Lesverwijdering.h"
#include "Tarsendo/Onderdelen/GemaildvinkjeModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const QString Lessentabelmodel::zoekprompt = u"Zoek op naam of in de lestekst"_s;
const QString Lessentabelmodel::wisFiltersTitel = u"Wis filters"_s;
const QString Lessentabelmodel::toonLesTitel = u"Toon les"_s;

// The position in this list is the column number everywhere: in data, headerData and sort as well
// as in the view's header. Moving an entry moves the column, while the sort keys name a Kolom and
// stay valid.
const QList<Lessentabelmodel::Kolomdefinitie>& Lessentabelmodel::kolommen() {
    static const QList<Kolomdefinitie> lijst{
        {Kolom::datum, u"Datum"_s, 100, 120, std::nullopt},
        {Kolom::leerling, u"Leerling"_s, 140, 180, std::nullopt},
        {Kolom::vak, u"Vak"_s, 90, 110, std::nullopt},
        {Kolom::leerjaar, u"Leerjaar"_s, 60, 72, std::nullopt},
        {Kolom::gemaild, u"Gemaild"_s, 56, 60, 70},
        {Kolom::lesinhoud, u"Lesinhoud"_s, 160, 280, std::nullopt},
        {Kolom::opdrachten, u"Opdrachten"_s, 140, 220, std::nullopt},
        {Kolom::academie, u"Academie"_s, 100, 150, std::nullopt},
    };
    return lijst;
}

namespace {

// Brings a difference of any size back to -1, 0 or 1, so no large value is cut off on its way to
// an int.
int teken(qint64 verschil) {
    return verschil < 0 ? -1 : (verschil > 0 ? 1 : 0);
}

int vergelijkData(const QDateTime& a, const QDateTime& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Code-point order, case-sensitive, the same in every locale.
int vergelijkTekst(const QString& a, const QString& b) {
    return teken(QString::compare(a, b, Qt::CaseSensitive));
}

} // namespace

// Gives a negative, zero or positive result for ascending order; voor turns it round for
// descending.
int Lessentabelmodel::vergelijk(const Lestabelrij& a, const Lestabelrij& b, Kolom kolom) {
    switch (kolom) {
    case Kolom::datum:
        return vergelijkData(a.datum, b.datum);
    case Kolom::leerling:
        return vergelijkTekst(a.leerling, b.leerling);
    case Kolom::vak:
        return teken(Naamvolgorde::vergelijk(a.instrument, b.instrument));
    case Kolom::leerjaar:
        return vergelijkTekst(a.leerjaar, b.leerjaar);
    case Kolom::gemaild:
        // A lesson without a mail time goes before one that has it: 0 - 1 gives -1. Two without
        // are equal and leave the decision to the next sort key. Both values are present past this
        // line, so they can be dereferenced.
        if (!a.gemaild || !b.gemaild)
            return int(a.gemaild.has_value()) - int(b.gemaild.has_value());
        return vergelijkData(*a.gemaild, *b.gemaild);
    case Kolom::lesinhoud:
        return vergelijkTekst(a.lesinhoud, b.lesinhoud);
    case Kolom::opdrachten:
        return vergelijkTekst(a.opdrachten, b.opdrachten);
    case Kolom::academie:
        break;
    }
    return vergelijkTekst(a.academie, b.academie);
}

Lessentabelmodel::Lessentabelmodel(Administratie& administratie, std::function<void(const QString&)> toonLes,
                                   Kalender kalender, QObject* ouder)
    : QAbstractTableModel(ouder)
    , m_administratie(&administratie)
    , m_toonLes(std::move(toonLes))
    , m_kalender(std::move(kalender)) {
    // A row holds copied texts such as the pupil and the academy, so a change in any of these
    // records makes the rows stale.
    for (const auto signaal : {&Administratie::lessenGewijzigd, &Administratie::inschrijvingenGewijzigd,
                               &Administratie::leerlingenGewijzigd, &Administratie::lesurenGewijzigd,
                               &Administratie::academiesGewijzigd})
        connect(&administratie, signaal, this, &Lessentabelmodel::werkBij);
    // Fills the rows before anyone can be connected; a view built on this model has to make its
    // own first update.
    werkBij();
}

// A valid parent is a cell, and cells have no children in a flat table.
int Lessentabelmodel::rowCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : int(m_rijen.size());
}

int Lessentabelmodel::columnCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : int(kolommen().size());
}

QVariant Lessentabelmodel::data(const QModelIndex& index, int rol) const {
    if (!index.isValid() || index.row() >= m_rijen.size() || index.column() >= kolommen().size())
        return {};
    const Lestabelrij& rij = m_rijen.at(index.row());
    // Answered before the column is looked at, so every cell of a row gives the lesson's id.
    // Selection, double click and context menu in the view rely on that.
    if (rol == IdRol)
        return rij.id;
    if (rol == Qt::ToolTipRole) {
        // The mailed column says when the last mail left, or that it still waits in the outbox.
        if (kolommen().at(index.column()).kolom != Kolom::gemaild || rij.mails.isEmpty())
            return {};
        return GemaildvinkjeModel::mailtijd(rij.mails.last(), m_kalender,
                                            m_administratie ? m_administratie->wachtreden() : std::nullopt);
    }
    if (rol != Qt::DisplayRole)
        return {};
    switch (kolommen().at(index.column()).kolom) {
    case Kolom::datum:
        return rij.datumTekst;
    case Kolom::leerling:
        return rij.leerling;
    case Kolom::vak:
        return rij.instrument;
    case Kolom::leerjaar:
        return rij.leerjaar;
    case Kolom::gemaild:
        return {}; // the cell draws the mailed mark
    case Kolom::lesinhoud:
        return rij.lesinhoud;
    case Kolom::opdrachten:
        return rij.opdrachten;
    case Kolom::academie:
        break;
    }
    return rij.academie;
}

QVariant Lessentabelmodel::headerData(int sectie, Qt::Orientation richting, int rol) const {
    if (richting != Qt::Horizontal || rol != Qt::DisplayRole || sectie < 0 || sectie >= kolommen().size())
        return {};
    return kolommen().at(sectie).titel;
}

// Puts the chosen column in front and keeps the others as tie-breakers in their old order. With
// date descending and then pupil ascending, sorting on pupil descending gives pupil descending,
// then date descending.
void Lessentabelmodel::sort(int kolom, Qt::SortOrder volgorde) {
    if (kolom < 0 || kolom >= kolommen().size())
        return;
    const Sortering eerste{kolommen().at(kolom).kolom, volgorde == Qt::AscendingOrder};
    QList<Sortering> nieuw{eerste};
    for (const Sortering& s : std::as_const(m_volgorde))
        if (s.kolom != eerste.kolom)
            nieuw.append(s);
    zetVolgorde(std::move(nieuw));
}

// The text is kept as typed, so spaces at the ends take part in the search and in heeftFilters.
void Lessentabelmodel::zetZoek(const QString& zoek) {
    if (m_zoek == zoek)
        return;
    m_zoek = zoek;
    werkBij();
}

void Lessentabelmodel::zetAcademieFilter(std::optional<QString> academieId) {
    if (m_academieFilter == academieId)
        return;
    m_academieFilter = std::move(academieId);
    werkBij();
}

bool Lessentabelmodel::heeftFilters() const {
    return !m_zoek.isEmpty() || m_academieFilter.has_value();
}

void Lessentabelmodel::wisFilters() {
    if (!heeftFilters())
        return;
    // Both are cleared before the single rebuild, so listeners never see a state with only one of
    // them gone.
    m_zoek.clear();
    m_academieFilter.reset();
    werkBij();
}

// The comparison also absorbs a sort request from the view for the order that already holds.
void Lessentabelmodel::zetVolgorde(QList<Sortering> volgorde) {
    if (m_volgorde == volgorde)
        return;
    m_volgorde = std::move(volgorde);
    werkBij();
}

// Lessons without content are left out before the filters, so they do not count in the total
// either.
QList<Lestabelrij> Lessentabelmodel::alleRijen() const {
    QList<Lestabelrij> uit;
    if (!m_administratie)
        return uit;
    for (const Les& les : m_administratie->lessen())
        if (les.heeftInhoud())
            uit.append(Lestabelrij::vanLes(*m_administratie, les, m_kalender));
    return uit;
}

// The academy is compared by id. Its name is not part of the text search, nor are the date and the
// school year.
bool Lessentabelmodel::pastInFilters(const Lestabelrij& rij) const {
    if (m_academieFilter && rij.academieId != *m_academieFilter)
        return false;
    return m_zoek.isEmpty() || rij.leerling.contains(m_zoek, Qt::CaseInsensitive) ||
           rij.instrument.contains(m_zoek, Qt::CaseInsensitive) ||
           rij.lesinhoud.contains(m_zoek, Qt::CaseInsensitive) ||
           rij.opdrachten.contains(m_zoek, Qt::CaseInsensitive);
}

// The first key on which the rows differ decides. Rows equal on all keys give false both ways,
// also in descending order, as the sort requires; being stable, it then keeps them in the order of
// the store.
bool Lessentabelmodel::voor(const Lestabelrij& a, const Lestabelrij& b) const {
    for (const Sortering& s : m_volgorde) {
        const int uitkomst = vergelijk(a, b, s.kolom);
        if (uitkomst != 0)
            return s.oplopend ? uitkomst < 0 : uitkomst > 0;
    }
    return false;
}

void Lessentabelmodel::werkBij() {
    const QList<Lestabelrij> alle = alleRijen();
    QList<Lestabelrij> rijen;
    for (const Lestabelrij& rij : alle)
        if (pastInFilters(rij))
            rijen.append(rij);
    std::stable_sort(rijen.begin(), rijen.end(),
                     [this](const Lestabelrij& a, const Lestabelrij& b) { return voor(a, b); });
    // The new rows are complete before the reset starts, so the view never reads a half-built
    // list. gewijzigd comes after endResetModel, because its listeners select rows again by their
    // new indexes.
    beginResetModel();
    m_rijen = std::move(rijen);
    m_totaal = alle.size();
    endResetModel();
    emit gewijzigd();
}

// Five of twelve rows gives "5 van 12". A filter that hides nothing still gives the plain count.
QString Lessentabelmodel::teltekst() const {
    if (m_rijen.size() == m_totaal)
        return LessenoverzichtModel::aantal(m_totaal);
    return QString::number(m_rijen.size()) + u" van "_s + QString::number(m_totaal);
}

std::optional<QString> Lessentabelmodel::leegtekst() const {
    if (!m_rijen.isEmpty())
        return std::nullopt;
    return heeftFilters() ? u"Niets gevonden met deze filters."_s
                          : u"Nog geen lessen ingevuld dit schooljaar."_s;
}

// The ids are not checked against the rows, since a hidden lesson may stay selected. The equality
// test stops needless signals between view and model.
void Lessentabelmodel::zetSelectie(QSet<QString> selectie) {
    if (m_selectie == selectie)
        return;
    m_selectie = std::move(selectie);
    emit selectieGewijzigd();
}

// A row outside the selection is acted on alone. With A, B and C selected and B hidden, the menu
// on A gives A and C, and the menu on D only D. The ids follow the order of the table, not that of
// the set.
QStringList Lessentabelmodel::menuIds(const QString& id) const {
    if (!m_selectie.contains(id))
        return {id};
    // Rows a filter hides are not what the teacher sees, so they are not acted on.
    QStringList ids;
    for (const Lestabelrij& rij : m_rijen)
        if (m_selectie.contains(rij.id))
            ids.append(rij.id);
    return ids;
}

// No ids leave both entries out, one id gives both, and several give only the deletion with their
// number in its text.
Lessentabelmodel::Menu Lessentabelmodel::menu(const QStringList& ids) {
    Menu menu;
    menu.ids = ids;
    menu.toonLes = ids.size() == 1;
    if (ids.size() == 1)
        menu.verwijderen = u"Verwijderen…"_s;
    else if (ids.size() > 1)
        menu.verwijderen = QString::number(ids.size()) + u" lessen verwijderen…"_s;
    return menu;
}

void Lessentabelmodel::toonLes(const QString& id) {
    if (m_toonLes)
        m_toonLes(id);
}

void Lessentabelmodel::primaireActie(const QStringList& ids) {
    if (ids.size() == 1)
        toonLes(ids.first());
}

void Lessentabelmodel::verwijder(const QStringList& ids) {
    if (!m_administratie)
        return;
    // The ids may date from when a menu was opened. Lessons that have left the view since then are
    // dropped, and when none remain no question is asked.
    QStringList getoond;
    for (const QString& id : ids)
        if (std::any_of(m_rijen.begin(), m_rijen.end(),
                        [&id](const Lestabelrij& rij) { return rij.id == id; }))
            getoond.append(id);
    if (getoond.isEmpty())
        return;
    // The callback is stored with the question, so it checks that the model still exists.
    QPointer<Lessentabelmodel> model(this);
    m_verwijdering = lesverwijdering(
        getoond, *m_administratie,
        [model, getoond] {
            if (!model)
                return;
            // Starts from the selection at the moment the callback runs, not from when the
            // question was asked. Only the lessons in this deletion leave it, in one change and
            // with one signal.
            QSet<QString> over = model->m_selectie;
            for (const QString& id : getoond)
                over.remove(id);
            model->zetSelectie(std::move(over));
        },
        m_kalender);
    emit verwijderingGewijzigd();
}

// Does nothing when no question is pending, so closing twice signals once.
void Lessentabelmodel::verwijderingGesloten() {
    if (!m_verwijdering)
        return;
    m_verwijdering.reset();
    emit verwijderingGewijzigd();
}

// Only for use while the store exists; alleRijen and verwijder test the pointer themselves.
Administratie& Lessentabelmodel::administratie() const {
    return *m_administratie;
}
