/*
 * Shows the pupils in a table with filters above and a selection bar below, and ties that view to
 * LeerlingentabelModel, which holds the selection and the sort order. Selection travels both ways,
 * through naarModelselectie and naarTabelselectie, with m_volgt keeping one from answering the
 * other. The column layout lives in m_indeling and is saved when the user changes it; m_pastToe
 * marks header changes made by the code itself. After a refresh of the rows naRijen restores the
 * current row, selection, sort arrow and empty text. The main window receives the number selected
 * and can ask for editing, both through its Stand.
 */
#include "Tarsendo/Leerlingen/Leerlingentabel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"
#include "Tarsendo/Leerlingen/Bulkbewerking.h"
#include "Tarsendo/Leerlingen/Leerlingacties.h"
#include "Tarsendo/Leerlingen/LeerlingentabelModel.h"
#include "Tarsendo/Leerlingen/Leerlingentabelcel.h"
#include "Tarsendo/Leerlingen/Leerlingentabelfilters.h"
#include "Tarsendo/Leerlingen/Leerlingentabelrijen.h"
#include "Tarsendo/Leerlingen/Leerlingentabelselectie.h"
#include "Tarsendo/Leerlingen/Leerlingmenu.h"
#include "Tarsendo/Leerlingen/Lesmomentencel.h"
#include "Tarsendo/Onderdelen/Allesselectie.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Tabelstijl.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGraphicsOpacityEffect>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Kolom = LeerlingentabelModel::Kolom;

namespace {

constexpr int rijhoogte = 26;

// The place in kolommen() is also the logical section number in the header, which does not change
// when the user moves columns. An unknown id gives -1, and pasIndelingToe skips it.
int kolomnummer(const QString& id) {
    const auto& kolommen = LeerlingentabelModel::kolommen();
    for (int i = 0; i < kolommen.size(); ++i)
        if (kolommen[i].id == id)
            return i;
    return -1;
}

} // namespace

Leerlingentabel::Leerlingentabel(HoofdSchermModel& hoofd, Voorkeuren* voorkeuren, QWidget* ouder)
    : QWidget(ouder), m_voorkeuren(voorkeuren), m_hoofd(&hoofd), m_indeling(Kolomindeling::standaard()) {
    setObjectName(u"leerlingentabel"_s);
    // Without preferences from the caller the table keeps its own in memory, so m_voorkeuren can
    // be used below without a null test. The layout then lasts as long as this widget.
    if (!m_voorkeuren) {
        m_eigenVoorkeuren = std::make_unique<Geheugenvoorkeuren>();
        m_voorkeuren = m_eigenVoorkeuren.get();
    }
    Administratie& administratie = hoofd.administratie();
    // The callbacks are kept by other objects and may be called late, so they hold a QPointer and
    // do nothing once their target is gone.
    QPointer<HoofdSchermModel> h(&hoofd);
    m_model = new LeerlingentabelModel(
        administratie,
        [h](const QString& id) {
            if (h)
                h->naarLeerling(id);
        },
        this);
    QPointer<LeerlingentabelModel> m(m_model);
    m_acties = new Leerlingacties(
        administratie, this,
        [m] {
            if (m)
                m->klaar();
        },
        [m](const QString& tekst) {
            if (m)
                m->meld(tekst);
        });
    m_rijen = new Leerlingentabelrijen(*m_model, this);

    m_kolommenmenu = new QMenu(this);
    m_kolommenmenu->setObjectName(u"kolommenmenu"_s);
    connect(m_kolommenmenu, &QMenu::aboutToShow, this, &Leerlingentabel::vulKolommenmenu);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    m_filters = new Leerlingentabelfilters(*m_model, *m_voorkeuren, m_kolommenmenu);
    lagen->addWidget(m_filters);
    lagen->addWidget(new Balklijn);
    // Uses m_model, m_rijen and m_kolommenmenu, so those three must exist by now; the layout then
    // takes the table made here.
    bouwTabel();
    lagen->addWidget(m_tabel, 1);
    m_selectielijn = new Balklijn;
    lagen->addWidget(m_selectielijn);
    m_selectiebalk = new Leerlingentabelselectie(*m_model, m_acties->model());
    lagen->addWidget(m_selectiebalk);

    // The order matters: the stored layout first, then the header that follows it, then the menu,
    // whose check marks are read from m_indeling.
    leesIndeling();
    pasIndelingToe();
    vulKolommenmenu();

    connect(m_rijen, &Leerlingentabelrijen::ververst, this, &Leerlingentabel::naRijen);
    // The table takes over the selection first; volgSelectie then shows or hides the bar and
    // passes on the count.
    connect(m_model, &LeerlingentabelModel::selectieGewijzigd, this, [this] {
        naarTabelselectie();
        volgSelectie();
    });
    connect(m_model, &LeerlingentabelModel::bulkBewerkenGewijzigd, this, &Leerlingentabel::volgBulk);
    connect(&hoofd, &HoofdSchermModel::gewijzigd, this, &Leerlingentabel::volgHoofd);
    // The rows and the model existed before their signals were connected, so the first state is
    // taken over by hand.
    naRijen();
    toonSelectiebalk();
    // The window may still hold the count or the request of a table shown before; it hears of this
    // one once it is done building it.
    QMetaObject::invokeMethod(this, &Leerlingentabel::volgSelectie, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &Leerlingentabel::volgHoofd, Qt::QueuedConnection);
}

Leerlingentabel::~Leerlingentabel() {
    // The sheet asks the model when it closes; it goes first.
    delete m_blad;
}

void Leerlingentabel::bouwTabel() {
    m_tabel = new QTableView;
    m_tabel->setObjectName(u"tabel"_s);
    m_tabel->setModel(m_rijen);
    m_cellen = new Leerlingentabelcel(m_model->administratie(), *m_rijen, m_tabel);
    m_tabel->setItemDelegate(m_cellen);
    Tabelstijl::pasToe(*m_tabel, rijhoogte, Leerlingentabelcel::rand);
    m_tabel->setAttribute(Qt::WA_MacShowFocusRect, false);
    QHeaderView* kop = m_tabel->horizontalHeader();
    kop->setSectionsMovable(true);
    kop->setSectionsClickable(true);
    kop->setSortIndicatorShown(true);
    kop->setStretchLastSection(false);
    kop->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(kop, &QHeaderView::customContextMenuRequested, this,
            [this, kop](const QPoint& plek) { m_kolommenmenu->popup(kop->mapToGlobal(plek)); });
    // The click only goes to the model, which keeps the order; the arrow is set from there in
    // werkSorteringBij once the rows are refreshed.
    connect(kop, &QHeaderView::sectionClicked, this, [this](int kolom) {
        if (kolom >= 0 && kolom < m_rijen->columnCount())
            m_model->klikKop(Leerlingentabelrijen::kolom(kolom));
    });
    connect(kop, &QHeaderView::sectionMoved, this, &Leerlingentabel::kolomVerplaatst);
    connect(kop, &QHeaderView::sectionResized, this,
            [this](int kolom, int, int breedte) { kolomVergroot(kolom, breedte); });

    // setModel gives the view a new selection model, so this connection has to come after it.
    // Another setModel later would leave the connection on the old one.
    connect(m_tabel->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Leerlingentabel::naarModelselectie);
    connect(m_tabel, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const QString id = m_rijen->id(index);
        if (!id.isEmpty())
            m_model->primaireActie(m_model->menuIds(id));
    });
    new Allesselectie(m_tabel, [this] { m_model->allesSelecteren(); });
    // Keys arrive at the table itself, but mouse, resize and context menu events at its viewport,
    // so the filter goes on both.
    m_tabel->installEventFilter(this);
    m_tabel->viewport()->installEventFilter(this);
    // Without tracking, Qt sends mouse moves only while a button is down, and zweef would miss
    // plain hovering.
    m_tabel->viewport()->setMouseTracking(true);

    // One cell over the hovered lesson-moments cell: its popup without a widget per row.
    m_zweefcel = new Lesmomentencel(Leerlingrij{}, m_tabel->viewport());
    m_zweefcel->hide();
    // The table draws the text with the row's selection behind it; the cell brings only its popup.
    auto* onzichtbaar = new QGraphicsOpacityEffect(m_zweefcel);
    onzichtbaar->setOpacity(0);
    m_zweefcel->setGraphicsEffect(onzichtbaar);
    m_zweefcel->installEventFilter(this);
    // The cell keeps its place on the viewport while the table moves beneath it. After a scroll or
    // a change of the header it would cover the wrong row or column, so it hides until the next
    // mouse move.
    for (QScrollBar* balk : {m_tabel->verticalScrollBar(), m_tabel->horizontalScrollBar()})
        connect(balk, &QScrollBar::valueChanged, m_zweefcel, &QWidget::hide);
    connect(kop, &QHeaderView::geometriesChanged, m_zweefcel, &QWidget::hide);
}

// Column layout ----------------------------------------------------------------------------------

void Leerlingentabel::leesIndeling() {
    // A text that is no layout leaves the default, and is overwritten at the next change.
    const QString tekst = m_voorkeuren->tekst(indelingsleutel).value_or(QString());
    if (tekst.isEmpty())
        return;
    if (const std::optional<Kolomindeling> gelezen = Kolomindeling::lees(tekst))
        m_indeling = *gelezen;
}

void Leerlingentabel::pasIndelingToe() {
    QHeaderView* kop = m_tabel->horizontalHeader();
    // Moving and resizing sections emits sectionMoved and sectionResized at once. Without the
    // flag, kolomVerplaatst and kolomVergroot would store a half applied layout over the one being
    // read.
    m_pastToe = true;
    const QList<Kolomindeling::Kolom>& kolommen = m_indeling.kolommen();
    for (int plaats = 0; plaats < kolommen.size(); ++plaats) {
        const int kolom = kolomnummer(kolommen[plaats].id);
        if (kolom < 0)
            continue;
        // Places are filled from left to right, so a move shifts only columns that are still to
        // come. From A B C to C A B, the first turn moves C from 2 to 0, and A and B are then
        // right already. The visual index is asked anew each turn because earlier moves have
        // changed it.
        if (const int nu = kop->visualIndex(kolom); nu != plaats)
            kop->moveSection(nu, plaats);
        // Hidden columns get their width too: QHeaderView remembers the size of a hidden section
        // and gives it back when the menu shows it again.
        kop->resizeSection(kolom, kolommen[plaats].breedte);
        kop->setSectionHidden(kolom, !kolommen[plaats].zichtbaar);
    }
    m_pastToe = false;
}

void Leerlingentabel::bewaarIndeling() {
    m_voorkeuren->zet(indelingsleutel, QCborValue(m_indeling.tekst()));
}

void Leerlingentabel::vulKolommenmenu() {
    m_kolommenmenu->clear();
    for (const auto& definitie : LeerlingentabelModel::kolommen()) {
        // The name column gets no entry, so this menu cannot hide it.
        if (definitie.kolom == Kolom::naam)
            continue;
        QAction* actie = m_kolommenmenu->addAction(definitie.titel);
        actie->setObjectName(definitie.id);
        actie->setCheckable(true);
        // Set before toggled is connected, so that filling the menu does not count as a choice and
        // saves nothing.
        actie->setChecked(m_indeling.zichtbaar(definitie.id));
        const QString id = definitie.id;
        connect(actie, &QAction::toggled, this, [this, id](bool aan) {
            m_indeling.zetZichtbaar(id, aan);
            // Hiding a section makes QHeaderView report a resize to 0, and showing it another
            // resize; neither is a width the user chose.
            m_pastToe = true;
            m_tabel->horizontalHeader()->setSectionHidden(kolomnummer(id), !aan);
            m_pastToe = false;
            bewaarIndeling();
        });
    }
}

void Leerlingentabel::kolomVerplaatst() {
    if (m_pastToe)
        return;
    // Reads the whole order back from the header instead of replaying the one move. With columns
    // 0, 1, 2 and the last dragged to the front, logicalIndex gives 2, 0, 1. count() includes
    // hidden sections, so these keep their place in the stored order.
    const QHeaderView* kop = m_tabel->horizontalHeader();
    QStringList volgorde;
    for (int plaats = 0; plaats < kop->count(); ++plaats)
        volgorde.append(LeerlingentabelModel::kolommen().at(kop->logicalIndex(plaats)).id);
    m_indeling.zetVolgorde(volgorde);
    bewaarIndeling();
}

void Leerlingentabel::kolomVergroot(int kolom, int breedte) {
    QHeaderView* kop = m_tabel->horizontalHeader();
    if (m_pastToe || kop->isSectionHidden(kolom) || breedte <= 0)
        return;
    const QString id = LeerlingentabelModel::kolommen().at(kolom).id;
    // Too narrow a width is not stored but corrected, and the correction comes back here as a new
    // signal. With a minimum of 80, a drag to 50 resizes to 80; that nested call stores 80, and
    // the outer one only has to return.
    if (const int minimum = Kolomindeling::minimum(id); breedte < minimum) {
        kop->resizeSection(kolom, minimum);
        return;
    }
    // An unchanged width is not written, which spares the preferences a save for nothing.
    if (m_indeling.breedte(id) == breedte)
        return;
    m_indeling.zetBreedte(id, breedte);
    bewaarIndeling();
}

// Rows and selection ------------------------------------------------------------------------------

void Leerlingentabel::naRijen() {
    // The cell was filled from a row that may have moved, changed or gone.
    m_zweefcel->hide();
    // After every change the current row is the first selected one, scrolled into view, as it was when
    // every change reset the view.
    m_tabel->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    naarTabelselectie();
    werkSorteringBij();
    werkLeegBij();
}

void Leerlingentabel::naarModelselectie(const QItemSelection& gekozen, const QItemSelection& losgelaten) {
    // Rows that filters hide keep their place in the selection.
    if (m_volgt || m_rijen->werktBij())
        return;
    // Starts from the model's selection and applies only the difference. Taking the view's
    // selection as a whole would lose the selected pupils that have no row at the moment.
    QSet<QString> selectie = m_model->selectie();
    // indexes() lists cells, so the same pupil passes once per selected column; the set makes that
    // harmless.
    for (const QModelIndex& index : losgelaten.indexes())
        selectie.remove(m_rijen->id(index));
    for (const QModelIndex& index : gekozen.indexes())
        selectie.insert(m_rijen->id(index));
    // An index without a pupil gives an empty id, which must not reach the model as a selected
    // pupil.
    selectie.remove(QString());
    m_volgt = true;
    m_model->zetSelectie(std::move(selectie));
    m_volgt = false;
}

void Leerlingentabel::naarTabelselectie() {
    if (m_volgt)
        return;
    const QSet<QString>& selectie = m_model->selectie();
    const int kolommen = m_rijen->columnCount();
    QItemSelection rijen;
    int begin = -1;
    const int n = m_rijen->rowCount();
    // Joins neighbouring selected rows into one range. With rows 1, 2, 3 and 5 selected, it gives
    // 1 to 3 and 5 to 5. The loop runs one past the last row, where gekozen is false, so that a
    // range reaching the end is closed too.
    for (int r = 0; r <= n; ++r) {
        const bool gekozen = r < n && selectie.contains(m_rijen->rij(r).id);
        if (gekozen && begin < 0)
            begin = r;
        if (!gekozen && begin >= 0) {
            rijen.select(m_rijen->index(begin, 0), m_rijen->index(r - 1, kolommen - 1));
            begin = -1;
        }
    }
    m_volgt = true;
    QItemSelectionModel* model = m_tabel->selectionModel();
    // Replaces what the view had selected; selectionChanged follows at once, and naarModelselectie
    // ignores it because of m_volgt.
    model->select(rijen, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // A valid current row stays where it is, so a selection made by the user does not move the
    // keyboard position. NoUpdate sets the row without changing the selection just made.
    if (!model->currentIndex().isValid() && !rijen.isEmpty())
        model->setCurrentIndex(rijen.first().topLeft(), QItemSelectionModel::NoUpdate);
    m_volgt = false;
}

void Leerlingentabel::toonSelectiebalk() {
    const bool iets = !m_model->selectie().isEmpty();
    m_selectielijn->setVisible(iets);
    m_selectiebalk->setVisible(iets);
}

void Leerlingentabel::volgSelectie() {
    toonSelectiebalk();
    const qint64 aantal = m_model->selectie().size();
    // Written only when the number differs, so that the main model does not report a change at
    // each call.
    if (m_hoofd && m_hoofd->stand().tabelselectie != aantal)
        m_hoofd->wijzig([aantal](HoofdSchermModel::Stand& s) { s.tabelselectie = aantal; });
}

void Leerlingentabel::volgHoofd() {
    if (!m_hoofd || !m_hoofd->stand().tabelBewerken)
        return;
    // The request is taken, also when nothing is selected to edit.
    m_hoofd->wijzig([](HoofdSchermModel::Stand& s) { s.tabelBewerken = false; });
    m_model->vraagBewerken();
}

void Leerlingentabel::volgBulk() {
    // One sheet at a time: while one is open, a further signal opens no second.
    if (!m_model->bulkBewerken() || m_blad)
        return;
    QPointer<LeerlingentabelModel> m(m_model);
    m_blad = Bulkbewerking::open(
        m_model->administratie(), m_model->geselecteerdeIds(),
        [m](qint64 aantal) {
            if (m)
                m->bijgewerkt(aantal);
        },
        this);
    // finished tells that the dialog was closed, destroyed covers a sheet deleted without that.
    // After an ordinary close both may come, so sluitBulk can be called twice for one sheet.
    connect(m_blad, &QObject::destroyed, m_model, &LeerlingentabelModel::sluitBulk);
    connect(m_blad, &QDialog::finished, m_model, &LeerlingentabelModel::sluitBulk);
}

Bulkbewerking* Leerlingentabel::bulkblad() const {
    return m_blad;
}

void Leerlingentabel::werkSorteringBij() {
    const QList<LeerlingentabelModel::Sortering>& volgorde = m_model->volgorde();
    if (volgorde.isEmpty())
        return;
    const LeerlingentabelModel::Sortering& eerste = volgorde.constFirst();
    // The header has one arrow, so only the first sort key is shown. The logical number keeps the
    // arrow on its column after that was moved.
    m_tabel->horizontalHeader()->setSortIndicator(Leerlingentabelrijen::nummer(eerste.kolom),
                                                  eerste.oplopend ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void Leerlingentabel::werkLeegBij() {
    const std::optional<QString> leeg = m_model->leegtekst();
    Placeholder::legOver(m_leeg, leeg, m_tabel->viewport());
}

// Menus, keys and the pointer -------------------------------------------------------------------

QMenu* Leerlingentabel::maakMenu(const QString& leerlingId) {
    auto* menu = new QMenu(this);
    menu->setObjectName(u"leerlingmenu"_s);
    // popup returns at once, so the menu has to clear itself away when it closes. A menu that is
    // not shown does not close, which is why eventFilter deletes an empty one itself.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Fixed when the menu is made: the actions keep this copy, so they act on the same pupils even
    // if the selection changes while the menu is open.
    const QStringList ids = m_model->menuIds(leerlingId);
    menu->setProperty("ids", ids);
    QPointer<LeerlingentabelModel> m(m_model);
    for (const LeerlingentabelModel::Menuitem& item : LeerlingentabelModel::menuitems(ids)) {
        connect(menu->addAction(item.titel), &QAction::triggered, m_model, [m, item, ids] {
            if (m)
                m->kies(item, ids);
        });
    }
    if (!ids.isEmpty()) {
        menu->addSeparator();
        Leerlingmenu::vul(*menu, ids, *m_acties);
    }
    return menu;
}

void Leerlingentabel::zweef(const QPoint& plek) {
    const QModelIndex index = m_tabel->indexAt(plek);
    // column() is the logical number, so the test also holds after the user has moved the columns.
    // A cell without lesson moments has nothing to pop up.
    if (!index.isValid() || Leerlingentabelrijen::kolom(index.column()) != Kolom::lesmomenten ||
        m_rijen->rij(index.row()).lesmomenten.isEmpty()) {
        m_zweefcel->hide();
        return;
    }
    m_zweefcel->zetRij(m_rijen->rij(index.row()));
    // Leaves the margin free on both sides. With a rand of 6, a table cell at x 100 and 90 wide
    // gets this one at 106, 78 wide.
    m_zweefcel->setGeometry(
        m_tabel->visualRect(index).adjusted(Leerlingentabelcel::rand, 0, -Leerlingentabelcel::rand, 0));
    m_zweefcel->setProperty("rij", index.row());
    if (!m_zweefcel->isVisible()) {
        m_zweefcel->show();
        m_zweefcel->raise();
    }
}

bool Leerlingentabel::eventFilter(QObject* object, QEvent* gebeurtenis) {
    QWidget* vlak = m_tabel->viewport();
    if (object == m_zweefcel) {
        switch (gebeurtenis->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            // The cell only shows the popup; the table takes the clicks as on any other cell.
            auto* muis = static_cast<QMouseEvent*>(gebeurtenis);
            // The position is turned into viewport coordinates: with the cell at (106, 52), a
            // click at (4, 3) arrives as (110, 55). The global position needs no change. The copy
            // passes through this filter again as a viewport event, so a move also reaches zweef,
            // which can shift or hide the cell.
            QMouseEvent kopie(muis->type(), m_zweefcel->mapTo(vlak, muis->position()), muis->globalPosition(),
                              muis->button(), muis->buttons(), muis->modifiers());
            QApplication::sendEvent(vlak, &kopie);
            return true;
        }
        case QEvent::ContextMenu: {
            auto* vraag = static_cast<QContextMenuEvent*>(gebeurtenis);
            QContextMenuEvent kopie(vraag->reason(), m_zweefcel->mapTo(vlak, vraag->pos()),
                                    vraag->globalPos(), vraag->modifiers());
            QApplication::sendEvent(vlak, &kopie);
            return true;
        }
        case QEvent::Wheel:
            // If this scrolls the table, valueChanged of the scroll bar hides the cell.
            QApplication::sendEvent(vlak, gebeurtenis);
            return true;
        case QEvent::Leave:
            m_zweefcel->hide();
            return false;
        default:
            return false;
        }
    }
    if (object == vlak) {
        switch (gebeurtenis->type()) {
        case QEvent::MouseMove:
            zweef(static_cast<QMouseEvent*>(gebeurtenis)->position().toPoint());
            break;
        case QEvent::Leave:
            // When the pointer is on the cell itself, the cell stays; hiding it then would take
            // its popup away.
            if (!m_zweefcel->underMouse())
                m_zweefcel->hide();
            break;
        case QEvent::Resize:
            // Keeps the empty text over the whole viewport when the table changes size.
            if (m_leeg)
                m_leeg->setGeometry(vlak->rect());
            break;
        case QEvent::ContextMenu: {
            auto* vraag = static_cast<QContextMenuEvent*>(gebeurtenis);
            const QString id = m_rijen->id(m_tabel->indexAt(vraag->pos()));
            // Below the last row there is no pupil, so no menu opens, but the event still counts
            // as handled.
            if (id.isEmpty())
                return true;
            QMenu* menu = maakMenu(id);
            if (menu->isEmpty())
                menu->deleteLater();
            else
                menu->popup(vraag->globalPos());
            return true;
        }
        default:
            break;
        }
        // The viewport's moves, leaves and resizes are only watched here; false lets the table
        // handle them as usual.
        return false;
    }
    if (object == m_tabel && gebeurtenis->type() == QEvent::KeyPress) {
        auto* toets = static_cast<QKeyEvent*>(gebeurtenis);
        if ((toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter) &&
            toets->modifiers() == Qt::NoModifier) {
            // Acts on the selected pupils, not on the current row, and true keeps the view's own
            // answer to the key from following.
            m_model->primaireActie(m_model->geselecteerdeIds());
            return true;
        }
    }
    return QWidget::eventFilter(object, gebeurtenis);
}
