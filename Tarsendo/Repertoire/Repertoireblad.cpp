/*
 * Shows a pupil's repertoire as a table with search, filters and a context menu. The table model
 * decides rows, order and texts; on its `gewijzigd` signal `toon` fills the adapter and the other
 * widgets anew. The chosen rows are kept as ids in `m_gekozen`, because filling the table drops
 * the view's own selection. `m_vult` tells a selection set by `toon` from one made by the user.
 */
#include "Tarsendo/Repertoire/Repertoireblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Bibliotheek/Deelstukken.h"
#include "Tarsendo/Bibliotheek/Deelbladen.h"
#include "Tarsendo/Bibliotheek/Partituurbladen.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Sluitkruis.h"
#include "Tarsendo/Onderdelen/Tabelstijl.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Onderdelen/Wegklikbarehint.h"
#include "Tarsendo/Onderdelen/Zoekpil.h"
#include "Tarsendo/Repertoire/Deelkeuze.h"
#include "Tarsendo/Repertoire/Repertoireacties.h"
#include "Tarsendo/Repertoire/Repertoireactiesmodel.h"
#include "Tarsendo/Repertoire/Repertoirefilterknoppen.h"
#include "Tarsendo/Repertoire/Repertoirekaartmodel.h"
#include "Tarsendo/Repertoire/Repertoirerijmodel.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int celrand = 8;

// A cell's text starts where its header's title starts.
class Celrand : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The style draws the cell without its text, so background and selection keep the platform's
    // look; the text is then drawn with the margin that the header also gets.
    void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& index) const override {
        QStyleOptionViewItem o = optie;
        initStyleOption(&o, index);
        const QString tekst = o.text;
        // Left in place, the text would be drawn twice, the first time at the style's own margin.
        o.text.clear();
        QStyle* stijl = o.widget ? o.widget->style() : QApplication::style();
        stijl->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        // A cell 100 wide leaves 84 for the text, and the text is shortened to that same width.
        const QRect vak = o.rect.adjusted(celrand, 0, -celrand, 0);
        p->save();
        p->setFont(o.font);
        // The style picks the text colour only for text it draws itself, so the selected state has
        // to be handled here.
        p->setPen(
            o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(vak, Qt::AlignLeft | Qt::AlignVCenter,
                    o.fontMetrics.elidedText(tekst, Qt::ElideRight, vak.width()));
        p->restore();
    }
};

} // namespace

// The rows as the table view reads them; the sheet's model decides what they are.
class Repertoiretabeladapter : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The reset makes the view forget its selection; `toon` puts it back afterwards.
    void zet(QList<Repertoiretabelrij> rijen, const QList<Repertoiretabelmodel::Sleutel>& volgorde) {
        beginResetModel();
        m_rijen = std::move(rijen);
        m_volgorde = volgorde;
        endResetModel();
    }
    const QList<Repertoiretabelrij>& rijen() const { return m_rijen; }

    int rowCount(const QModelIndex& ouder = {}) const override {
        // A table's cells have no children, so a valid parent has no rows.
        return ouder.isValid() ? 0 : int(m_rijen.size());
    }
    int columnCount(const QModelIndex& ouder = {}) const override {
        return ouder.isValid() ? 0 : int(Repertoiretabelmodel::kolommen().size());
    }
    QVariant data(const QModelIndex& index, int rol) const override {
        if (!index.isValid() || index.row() >= m_rijen.size())
            return {};
        const Repertoiretabelrij& rij = m_rijen[index.row()];
        const auto kolom = Repertoiretabelmodel::kolommen()[index.column()].kolom;
        using Kolom = Repertoiretabelmodel::Kolom;
        // Digits of equal width keep the years in line below each other.
        if (rol == Qt::FontRole && kolom == Kolom::jaar)
            return Letters::vasteBreedte(Letters::Stijl::body);
        // The cell may show the title shortened; the tooltip has it in full.
        if (rol == Qt::ToolTipRole && kolom == Kolom::titel)
            return rij.titel;
        if (rol != Qt::DisplayRole)
            return {};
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
            return rij.status;
        }
        return {};
    }
    QVariant headerData(int sectie, Qt::Orientation richting, int rol) const override {
        if (richting != Qt::Horizontal || rol != Qt::DisplayRole || sectie < 0 ||
            sectie >= Repertoiretabelmodel::kolommen().size())
            return {};
        return Repertoiretabelmodel::kolommen()[sectie].kop;
    }

private:
    QList<Repertoiretabelrij> m_rijen;
    QList<Repertoiretabelmodel::Sleutel> m_volgorde;
};

// Builds the sheet from top to bottom and ends with the first `toon`, which uses the name, count,
// filter buttons and table, so these all have to exist by then.
Repertoireblad::Repertoireblad(Administratie& administratie, Voorkeuren& voorkeuren,
                               const QString& leerlingId, const std::optional<Inschrijving>& vak,
                               const Repertoirefilter& filter, QWidget* ouder)
    : QDialog(ouder)
    , m_model(new Repertoiretabelmodel(administratie, leerlingId, vak, filter, this))
    , m_adapter(new Repertoiretabeladapter(this))
    , m_vraag(new Verwijderingsvraag(this)) {
    setObjectName(u"repertoireblad"_s);
    setWindowTitle(u"Repertoire"_s);
    setWindowModality(Qt::WindowModal);
    setMinimumSize(1110, 520);
    resize(1110, 560);
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    auto* kop = new Bladkop(u"Repertoire"_s, m_model->leerlingnaam());
    m_naam = kop->ondertitel();
    lagen->addWidget(Sluitkruis::metKop(kop, [this] { reject(); }));

    auto* balk = new QWidget;
    balk->setObjectName(u"balk"_s);
    auto* rij = new QHBoxLayout(balk);
    rij->setContentsMargins(20, 9, 20, 9);
    rij->setSpacing(12);
    m_zoek = new Zoekpil(Repertoiretabelmodel::zoekprompt, false, false);
    m_zoek->setObjectName(u"zoek"_s);
    m_zoek->setMaximumWidth(320);
    connect(m_zoek, &Zoekpil::tekstGewijzigd, m_model, &Repertoiretabelmodel::zetZoek);
    rij->addWidget(m_zoek, 1);
    // The filter buttons keep these callbacks, so they hold a guarded pointer and fall back on an
    // empty filter.
    QPointer<Repertoiretabelmodel> model(m_model);
    m_filterknoppen =
        new Repertoirefilterknoppen([model] { return model ? model->filter() : Repertoirefilter{}; },
                                    [model](const Repertoirefilter& f) {
                                        if (model)
                                            model->zetFilter(f);
                                    },
                                    m_model->categorieen());
    rij->addWidget(m_filterknoppen);
    rij->addStretch(1);
    m_telling = tekstlabel(QString(), Letters::caption(), Palet::secundair());
    m_telling->setObjectName(u"telling"_s);
    rij->addWidget(m_telling);
    lagen->addWidget(balk);
    lagen->addWidget(new Balklijn);

    m_tabel = new QTableView;
    m_tabel->setObjectName(u"tabel"_s);
    // This gives the view its selection model, to which a connection is made further down. Setting
    // another model later would bring a new selection model without that connection.
    m_tabel->setModel(m_adapter);
    m_tabel->setItemDelegate(new Celrand(m_tabel));
    Tabelstijl::pasToe(*m_tabel, 26, celrand);
    m_tabel->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabel->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tabel->setContextMenuPolicy(Qt::CustomContextMenu);
    QHeaderView* koppen = m_tabel->horizontalHeader();
    koppen->setSectionsClickable(true);
    koppen->setSortIndicatorShown(true);
    koppen->setStretchLastSection(true);
    for (int i = 0; i < Repertoiretabelmodel::kolommen().size(); ++i)
        koppen->resizeSection(i, Repertoiretabelmodel::kolommen()[i].ideaal);
    // One lower limit for all columns; the handler below adds each column's own minimum.
    koppen->setMinimumSectionSize(70);
    // No column may be dragged narrower than its minimum.
    connect(koppen, &QHeaderView::sectionResized, this, [koppen](int sectie, int, int breedte) {
        if (sectie < 0 || sectie >= Repertoiretabelmodel::kolommen().size())
            return;
        const int minimum = Repertoiretabelmodel::kolommen()[sectie].minimum;
        // Resizing here sends the signal again, now with exactly the minimum, so the second call
        // stops at this test.
        if (breedte < minimum)
            koppen->resizeSection(sectie, minimum);
    });
    connect(koppen, &QHeaderView::sectionClicked, this, [this](int sectie) {
        // The click only goes to the model. The view does not sort by itself, and `toon` sets the
        // arrow from the model's order.
        if (sectie >= 0 && sectie < Repertoiretabelmodel::kolommen().size())
            m_model->klikKolom(Repertoiretabelmodel::kolommen()[sectie].kolom);
    });
    connect(m_tabel->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // While `toon` fills the table, a changed selection is not the user's choice and must
        // leave `m_gekozen` alone.
        if (m_vult)
            return;
        // Rows hidden by the search stay chosen: only the shown rows' choice changes.
        for (const Repertoiretabelrij& r : m_adapter->rijen())
            m_gekozen.remove(r.id);
        // With A, B and C chosen and C hidden by the search, a click on A first removes A and B
        // and then adds A, which leaves A and C.
        for (const QModelIndex& index : m_tabel->selectionModel()->selectedRows())
            m_gekozen.insert(m_adapter->rijen()[index.row()].id);
    });
    connect(m_tabel, &QWidget::customContextMenuRequested, this, [this](const QPoint& plek) {
        const QModelIndex index = m_tabel->indexAt(plek);
        if (!index.isValid())
            return;
        // `popup` returns at once, so the menu has to live on by itself; see `maakMenu`.
        if (QMenu* menu = maakMenu(index.row()))
            menu->popup(m_tabel->viewport()->mapToGlobal(plek));
    });
    lagen->addWidget(m_tabel, 1);

    auto* hint =
        new Wegklikbarehint(voorkeuren, Repertoiretabelmodel::hinttekst, Repertoiretabelmodel::hintsleutel);
    hint->setObjectName(u"hint"_s);
    // On one line where the sheet is wide enough.
    hint->setMinimumWidth(900);
    lagen->addWidget(new Bladvoet({hint}, {}));

    connect(m_model, &Repertoiretabelmodel::gewijzigd, this, &Repertoireblad::toon);
    toon();
}

// The chosen ids among the rows now shown, in the order shown. A chosen row that the search hides
// is left out, so a menu does not act on rows the user can't see.
QStringList Repertoireblad::selectie() const {
    QStringList ids;
    for (const Repertoiretabelrij& r : m_adapter->rijen())
        if (m_gekozen.contains(r.id))
            ids.append(r.id);
    return ids;
}

// Brings all widgets in line with the model. It can run at any time after construction, as it
// keeps the user's choice by id.
void Repertoireblad::toon() {
    m_naam->setText(m_model->leerlingnaam());
    m_telling->setText(m_model->telling());
    m_filterknoppen->vernieuw(m_model->categorieen());
    // Has to be set before the adapter is filled and stay set until the selection is back.
    m_vult = true;
    m_adapter->zet(m_model->rijen(), m_model->volgorde());
    QItemSelection keuze;
    // Found again by id, since sorting, searching and filtering change the row numbers. The range
    // runs from the first to the last column because `selectedRows` only returns rows that are
    // selected in full.
    for (int i = 0; i < m_adapter->rijen().size(); ++i)
        if (m_gekozen.contains(m_adapter->rijen()[i].id))
            keuze.select(m_adapter->index(i, 0), m_adapter->index(i, m_adapter->columnCount() - 1));
    m_tabel->selectionModel()->select(keuze, QItemSelectionModel::ClearAndSelect);
    m_vult = false;
    const QList<Repertoiretabelmodel::Sleutel>& volgorde = m_model->volgorde();
    if (!volgorde.isEmpty()) {
        const auto& kolommen = Repertoiretabelmodel::kolommen();
        // The header can show one arrow, so it goes to the first sort key. Setting it does not
        // count as a click on the header, so the model is not called again.
        for (int i = 0; i < kolommen.size(); ++i)
            if (kolommen[i].kolom == volgorde.first().kolom)
                m_tabel->horizontalHeader()->setSortIndicator(
                    i, volgorde.first().oplopend ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
    Placeholder::legOver(m_leeg, m_model->leegtekst(), m_tabel);
}

// Makes the menu for a row, or returns null when the row does not exist or the model has no menu
// for it. The menu belongs to the sheet but deletes itself on closing.
QMenu* Repertoireblad::maakMenu(int rij) {
    if (rij < 0 || rij >= m_adapter->rijen().size())
        return nullptr;
    const QStringList ids = Repertoiretabelmodel::menuIds(selectie(), m_adapter->rijen()[rij].id);
    const std::optional<Repertoiretabelmodel::Rijmenu> rijmenu = m_model->menu(ids);
    if (!rijmenu)
        return nullptr;
    auto* menu = new QMenu(this);
    // Without this each right click would leave a menu behind until the sheet goes. Qt defers the
    // deletion, so the handler of the chosen entry, which is tied to the menu, still runs.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    vulMenu(*menu, *rijmenu);
    return menu;
}

// Fills the menu in blocks: the work's files with their share entries, the actions on the items,
// and the removal. The first and last appear only when `rijmenu` has a work or a row.
void Repertoireblad::vulMenu(QMenu& menu, const Repertoiretabelmodel::Rijmenu& rijmenu) {
    Administratie& administratie = m_model->administratie();
    // The entries run after this method has returned, so they hold guarded pointers and copies
    // instead of references to its arguments.
    QPointer<Administratie> a(&administratie);
    QPointer<Repertoireblad> zelf(this);
    if (rijmenu.werk) {
        const Werk& werk = *rijmenu.werk;
        // A disabled line takes the place of the files, so the menu says why there is nothing to
        // open.
        if (werk.bestanden.isEmpty())
            menu.addAction(Repertoirerijmodel::geenPartituur)->setEnabled(false);
        for (const Werk::Bestand& b : werk.bestanden)
            connect(menu.addAction(menutekst(b.menutekst())), &QAction::triggered, &menu, [a, zelf, werk, b] {
                if (a && zelf)
                    Partituurbladen::open(*a, Repertoirekaartmodel::keuze(werk, b), zelf);
            });
        const QString leerlingId = m_model->leerlingId();
        // The empty last value marks the work as an own one, so its recordings are offered as well
        // as its scores.
        Repertoireacties::vulDeelkeuze(
            menu, Deelkeuze{werk,
                            [a, zelf, leerlingId](const Werk& w, const Werk::Bestand& b) {
                                if (!a || !zelf)
                                    return;
                                Deelbladen::open(*a,
                                                 Deelstukken::deelstukVanWerkbestand(*a, b, w, std::nullopt),
                                                 a->leerlingMetId(leerlingId), zelf);
                            },
                            std::nullopt});
        menu.addSeparator();
    }
    // The model is a temporary; the entries keep their own copies of its callbacks.
    Repertoireacties::vul(menu, Repertoireactiesmodel(administratie, rijmenu.ids));
    if (rijmenu.rij) {
        menu.addSeparator();
        // A copy, because `rijmenu` is a local of `maakMenu` and is gone when the entry is chosen.
        const Repertoiretabelrij r = *rijmenu.rij;
        QAction* weg = menu.addAction(Iconen::icoon(u"trash", Palet::rood()), u"Van het repertoire halen"_s);
        weg->setObjectName(u"verwijder"_s);
        connect(weg, &QAction::triggered, &menu, [zelf, r] {
            // Choosing the entry only puts the question; nothing is removed at this point.
            if (zelf)
                zelf->m_vraag->vraag(zelf->m_model->vraagVerwijdering(r));
        });
    }
}
