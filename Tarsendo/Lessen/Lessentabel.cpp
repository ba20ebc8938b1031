/*
 * Puts a search field, an academy filter and a count above a QTableView and keeps these widgets in
 * step with a Lessentabelmodel. Input goes to the model, which rebuilds its rows and signals;
 * werkBij then copies the count, filters and selection back into the widgets. The selection
 * travels both ways, through naarModelselectie and naarTabelselectie, and m_volgt stops one from
 * setting off the other. Events of the table's viewport arrive in eventFilter, which fits the
 * columns and opens the context menu.
 */
#include "Tarsendo/Lessen/Lessentabel.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Lessen/Lessentabelmodel.h"
#include "Tarsendo/Lessen/Lestabelcel.h"
#include "Tarsendo/Onderdelen/Academiefilter.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Tabelstijl.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int rijhoogte = 26;

} // namespace

Lessentabel::Lessentabel(HoofdSchermModel& hoofd, Kalender kalender, QWidget* ouder) : QWidget(ouder) {
    setObjectName(u"lessentabel"_s);
    // The model keeps this callback, so it holds a QPointer: opening a lesson does nothing once
    // the main window's model is gone.
    QPointer<HoofdSchermModel> h(&hoofd);
    // Comes before bouwKop and bouwTabel, which both read the model and connect to it.
    m_model = new Lessentabelmodel(
        hoofd.administratie(),
        [h](const QString& id) {
            if (h)
                h->toonLes(id);
        },
        std::move(kalender), this);
    m_vraag = new Verwijderingsvraag(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    auto* kop = new QWidget;
    kop->setObjectName(u"kop"_s);
    Palet::legPapier(kop);
    bouwKop(kop);
    lagen->addWidget(kop);
    lagen->addWidget(new Balklijn);
    bouwTabel();
    lagen->addWidget(m_tabel, 1);

    connect(m_model, &Lessentabelmodel::gewijzigd, this, &Lessentabel::werkBij);
    connect(m_model, &Lessentabelmodel::selectieGewijzigd, this, &Lessentabel::naarTabelselectie);
    connect(m_model, &Lessentabelmodel::verwijderingGewijzigd, this, &Lessentabel::volgVerwijdering);
    // The question also signals while it still holds a deletion. Only an empty one means it was
    // closed; without the check, asking could clear the model's pending deletion at once.
    connect(m_vraag, &Verwijderingsvraag::gewijzigd, this, [this] {
        if (!m_vraag->verwijdering())
            m_model->verwijderingGesloten();
    });
    // The model filled its rows in its own constructor, before the connections above existed, so
    // the first update is made by hand.
    werkBij();
}

Lessentabel::~Lessentabel() = default;

void Lessentabel::bouwKop(QWidget* kop) {
    auto* rij = new QHBoxLayout(kop);
    rij->setContentsMargins(14, 8, 14, 8);
    rij->setSpacing(8);
    m_zoekpil = new Zoekpil(Lessentabelmodel::zoekprompt, true, false);
    m_zoekpil->setMaximumWidth(260);
    connect(m_zoekpil, &Zoekpil::tekstGewijzigd, m_model, &Lessentabelmodel::zetZoek);
    rij->addWidget(m_zoekpil, 1);
    m_filter = new Academiefilter(&m_model->administratie(), m_model->academieFilter());
    connect(m_filter, &Academiefilter::academieGekozen, this,
            [this](const std::optional<QString>& id) { m_model->zetAcademieFilter(id); });
    rij->addWidget(m_filter);
    m_wisFilters = new QPushButton(Lessentabelmodel::wisFiltersTitel);
    m_wisFilters->setObjectName(u"wisFilters"_s);
    m_wisFilters->setFlat(true);
    m_wisFilters->setCursor(Qt::PointingHandCursor);
    m_wisFilters->setFont(Letters::callout());
    m_wisFilters->setStyleSheet(
        u"QPushButton { border: none; padding-left: 4px; color: %1; }"_s.arg(Palet::accent().name()));
    // Only the model is cleared here; the search field and the academy filter follow through
    // werkBij.
    connect(m_wisFilters, &QAbstractButton::clicked, m_model, &Lessentabelmodel::wisFilters);
    rij->addWidget(m_wisFilters);
    rij->addStretch(1);
    m_telling = tekstlabel(QString(), Letters::caption(), Palet::secundair());
    m_telling->setObjectName(u"telling"_s);
    rij->addWidget(m_telling);
}

void Lessentabel::bouwTabel() {
    m_tabel = new QTableView;
    m_tabel->setObjectName(u"tabel"_s);
    // Setting the model gives the view a new selection model, so the connection to
    // selectionModel() further down has to come after this.
    m_tabel->setModel(m_model);
    m_cellen = new Lestabelcel(*m_model, m_tabel);
    m_tabel->setItemDelegate(m_cellen);
    Tabelstijl::pasToe(*m_tabel, rijhoogte, Lestabelcel::rand);
    QHeaderView* kop = m_tabel->horizontalHeader();
    kop->setStretchLastSection(true);
    const auto& kolommen = Lessentabelmodel::kolommen();
    // These ideal widths are set before sectionResized is connected, so they do not count as
    // widths the teacher chose.
    for (int i = 0; i < kolommen.size(); ++i)
        kop->resizeSection(i, kolommen[i].ideaal);
    // Each column keeps between its own narrowest and widest.
    connect(kop, &QHeaderView::sectionResized, this, [this, kop](int kolom, int, int breedte) {
        // The last column follows the table's width by itself.
        if (m_schikt || kolom == kop->count() - 1)
            return;
        // From here on schikKolommen leaves the widths alone, also when the table is resized.
        m_eigenBreedtes = true;
        const auto& definitie = Lessentabelmodel::kolommen().at(kolom);
        const int passend =
            std::min(std::max(breedte, definitie.minimum), definitie.maximum.value_or(breedte));
        if (passend != breedte)
            kop->resizeSection(kolom, passend);
    });
    // The view asks the model to sort on a header click; the model's order is the starting one.
    const Lessentabelmodel::Sortering eerste = m_model->volgorde().value(0);
    for (int i = 0; i < kolommen.size(); ++i)
        if (kolommen[i].kolom == eerste.kolom)
            kop->setSortIndicator(i, eerste.oplopend ? Qt::AscendingOrder : Qt::DescendingOrder);
    // Enabling sorting makes the view sort at once by its indicator. The indicator therefore has
    // to stand on the model's first key already, or this call would replace the starting order.
    m_tabel->setSortingEnabled(true);

    connect(m_tabel->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Lessentabel::naarModelselectie);
    // menuIds returns the whole visible selection when the row is part of it, and primaireActie
    // opens a lesson only for a single id, so a double click within a larger selection opens
    // nothing.
    connect(m_tabel, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const QString id = index.data(Lessentabelmodel::IdRol).toString();
        if (!id.isEmpty())
            m_model->primaireActie(m_model->menuIds(id));
    });
    // The viewport, not the view, receives the resizes and context menu requests, and its
    // coordinates are the ones indexAt expects.
    m_tabel->viewport()->installEventFilter(this);
}

void Lessentabel::werkBij() {
    m_telling->setText(m_model->teltekst());
    m_wisFilters->setVisible(m_model->heeftFilters());
    // Text that already matches is left alone, so the update caused by typing does not set the
    // field again under the teacher's cursor. A difference arises when the model clears the search
    // itself.
    if (m_zoekpil->tekst() != m_model->zoek())
        m_zoekpil->zetTekst(m_model->zoek());
    if (m_filter->academieId() != m_model->academieFilter())
        m_filter->zetAcademieId(m_model->academieFilter());
    // A model reset empties the view's selection without a selectionChanged signal, so the model
    // still has its ids and the rows are selected again from them here.
    naarTabelselectie();
    werkLeegBij();
}

// Applies only the difference to the model's set. With A, B and C selected and C hidden by a
// filter, releasing A and picking D leaves B, C and D.
void Lessentabel::naarModelselectie(const QItemSelection& gekozen, const QItemSelection& losgelaten) {
    if (m_volgt)
        return;
    // Rows that filters hide keep their place in the selection.
    QSet<QString> selectie = m_model->selectie();
    // The indexes come per cell, so one id turns up once for each column; the set absorbs the
    // repeats.
    for (const QModelIndex& index : losgelaten.indexes())
        selectie.remove(index.data(Lessentabelmodel::IdRol).toString());
    for (const QModelIndex& index : gekozen.indexes())
        selectie.insert(index.data(Lessentabelmodel::IdRol).toString());
    selectie.remove(QString());
    // zetSelectie signals straight away. Without the flag naarTabelselectie would select again in
    // the view while the view is still reporting its own change.
    m_volgt = true;
    m_model->zetSelectie(std::move(selectie));
    m_volgt = false;
}

void Lessentabel::naarTabelselectie() {
    if (m_volgt)
        return;
    const QSet<QString>& selectie = m_model->selectie();
    const int kolommen = m_model->columnCount();
    QItemSelection rijen;
    const QList<Lestabelrij>& lijst = m_model->rijen();
    // Ids are translated to the current row numbers, since sorting and filtering move rows. A
    // selected id without a visible row is passed over and stays in the model.
    for (int r = 0; r < lijst.size(); ++r)
        if (selectie.contains(lijst[r].id))
            rijen.select(m_model->index(r, 0), m_model->index(r, kolommen - 1));
    // Selecting makes the view signal too; the flag keeps that from being taken for a choice of
    // the teacher.
    m_volgt = true;
    m_tabel->selectionModel()->select(rijen, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_volgt = false;
}

void Lessentabel::werkLeegBij() {
    const std::optional<QString> leeg = m_model->leegtekst();
    Placeholder::legOver(m_leeg, leeg, m_tabel->viewport());
}

// Asks only when the pending deletion is not the one already on display, so a repeated signal does
// not restart the question. A cleared deletion needs no action here.
void Lessentabel::volgVerwijdering() {
    const std::optional<Verwijdering>& verwijdering = m_model->verwijdering();
    if (verwijdering && (!m_vraag->verwijdering() || m_vraag->verwijdering()->id != verwijdering->id))
        m_vraag->vraag(*verwijdering);
}

void Lessentabel::schikKolommen() {
    if (m_eigenBreedtes)
        return;
    // Until the teacher sizes a column: the ideal widths, given up towards the narrowest widths as
    // far as the table is too narrow for them.
    const auto& kolommen = Lessentabelmodel::kolommen();
    int ideaal = 0;
    int speling = 0;
    // A column with a widest width ("Gemaild") is narrow already and keeps its ideal.
    const auto rekbaar = [](const auto& k) { return k.maximum ? 0 : k.ideaal - k.minimum; };
    for (const auto& k : kolommen) {
        ideaal += k.ideaal;
        speling += rekbaar(k);
    }
    // The shortage runs from nothing to all the room there is. The ideal widths add up to 1192 and
    // can give up 342: a viewport of 1000 is 192 short, one of 1300 is not short, and below 850
    // the columns stay at their narrowest.
    const int tekort = std::clamp(ideaal - m_tabel->viewport()->width(), 0, speling);
    // resizeSection signals sectionResized; without this flag the fitting itself would set
    // m_eigenBreedtes and would never run again.
    m_schikt = true;
    QHeaderView* kop = m_tabel->horizontalHeader();
    for (int i = 0; i < kolommen.size(); ++i) {
        // Rounded up, so the columns together never pass the table's edge.
        const int eraf = speling > 0 ? (tekort * rekbaar(kolommen[i]) + speling - 1) / speling : 0;
        kop->resizeSection(i, kolommen[i].ideaal - eraf);
    }
    m_schikt = false;
}

// The caller has to show the menu, which deletes itself on closing. The ids are fixed when it is
// made, so a selection that changes while it is open does not alter what its actions work on.
QMenu* Lessentabel::maakMenu(const QString& lesId) {
    auto* menu = new QMenu(this);
    menu->setObjectName(u"lesmenu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const Lessentabelmodel::Menu inhoud = Lessentabelmodel::menu(m_model->menuIds(lesId));
    menu->setProperty("ids", inhoud.ids);
    QPointer<Lessentabelmodel> m(m_model);
    // toonLes is set for exactly one id, which is what makes ids.first() valid.
    if (inhoud.toonLes)
        connect(menu->addAction(Lessentabelmodel::toonLesTitel), &QAction::triggered, this,
                [m, id = inhoud.ids.first()] {
                    if (m)
                        m->toonLes(id);
                });
    if (inhoud.verwijderen) {
        QAction* verwijder = menu->addAction(Iconen::icoon(u"trash"_s, Palet::rood()), *inhoud.verwijderen);
        connect(verwijder, &QAction::triggered, this, [m, ids = inhoud.ids] {
            if (m)
                m->verwijder(ids);
        });
    }
    return menu;
}

bool Lessentabel::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object != m_tabel->viewport())
        return QWidget::eventFilter(object, gebeurtenis);
    switch (gebeurtenis->type()) {
    case QEvent::Resize:
        schikKolommen();
        // The placeholder lies over the viewport outside any layout, so it has to be resized by
        // hand.
        if (m_leeg)
            m_leeg->setGeometry(m_tabel->viewport()->rect());
        break;
    case QEvent::ContextMenu: {
        auto* vraag = static_cast<QContextMenuEvent*>(gebeurtenis);
        const QString id = m_tabel->indexAt(vraag->pos()).data(Lessentabelmodel::IdRol).toString();
        // Below the last row indexAt gives an invalid index and so an empty id; the request is
        // swallowed without a menu.
        if (id.isEmpty())
            return true;
        maakMenu(id)->popup(vraag->globalPos());
        return true;
    }
    default:
        break;
    }
    // The viewport still has to handle the resize and the other events itself.
    return false;
}
