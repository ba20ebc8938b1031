/*
 * Shows the library as a column of rows whose controls are painted by the delegate m_cel and are
 * no widgets, so the list does the hit testing, hover, clicks, tips and drags itself. A mouse
 * press is remembered in m_neer, m_neerSleutel and m_neerKnop; moving on turns it into a drag,
 * releasing on the same control into druk(), where the keys arrive too. Rows are remembered by key
 * and looked up again when needed, because the model can change in between. Menus open without
 * blocking, so their handlers hold copies of the work and a guarded pointer to the model.
 */
#include "Tarsendo/Bibliotheek/Kolomlijst.h"

#include "Tarsendo/Bibliotheek/Bibliotheekkolommodel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Sleepvak.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDrag>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Rij = Bibliotheekkolommodel::Rij;
using Knop = Kolomrijcel::Knop;

// Fills the menu with the lines of delenmenu, one for each choice, and sends the chosen one to
// zetOpRepertoire. Used both for the add control and as a submenu of the context menu.
void vulDelenmenu(QMenu& menu, Bibliotheekkolommodel* model, const Rij& rij) {
    const QList<Bibliotheekkolommodel::Menuregel> regels = Bibliotheekkolommodel::delenmenu(rij);
    QPointer<Bibliotheekkolommodel> houder(model);
    const Kastwerk kastwerk = rij.kastwerk;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        // Sets the first line apart from the rest: with four lines the separator comes between the
        // first and the other three, with one line there is none.
        if (i == 1)
            menu.addSeparator();
        const Bibliotheekkolommodel::Menuregel& regel = regels[i];
        QAction* actie = menu.addAction(menutekst(regel.tekst));
        // A choice already made is ticked and disabled, so it cannot be made twice.
        if (regel.gekozen) {
            actie->setIcon(Iconen::icoon(u"checkmark"_s, Palet::secundair()));
            actie->setEnabled(false);
        }
        QObject::connect(actie, &QAction::triggered, &menu, [houder, kastwerk, deel = regel.deel] {
            if (houder)
                houder->zetOpRepertoire(kastwerk, deel);
        });
    }
}

void vulDeelopties(QMenu& menu, Bibliotheekkolommodel* model, const Rij& rij) {
    const QList<Werk::Bestand>& bestanden = rij.werk().bestanden;
    // Leaves before the separator is added. QMenu counts that as an action, and maakContextmenu
    // would then take a menu without choices for a filled one.
    if (bestanden.isEmpty())
        return;
    QPointer<Bibliotheekkolommodel> houder(model);
    const Kastwerk kastwerk = rij.kastwerk;
    const QIcon symbool = Iconen::icoon(u"square.and.arrow.up"_s, Palet::secundair());
    const QString titel = Bibliotheekkolommodel::deeltitel(rij.werk());
    menu.addSeparator();
    // Makes the handler for one file. Each handler gets its own copy, so it does not depend on the
    // row still being in the model at the click.
    auto deel = [houder, kastwerk](const Werk::Bestand& bestand) {
        return [houder, kastwerk, bestand] {
            if (houder)
                houder->deel(kastwerk, bestand);
        };
    };
    // One file is shared straight from the menu line; with more, the same title opens a submenu
    // with a line for each file.
    if (bestanden.size() == 1) {
        QObject::connect(menu.addAction(symbool, titel), &QAction::triggered, &menu, deel(bestanden.first()));
        return;
    }
    QMenu* sub = menu.addMenu(symbool, titel);
    for (const Werk::Bestand& bestand : bestanden)
        QObject::connect(sub->addAction(menutekst(Bibliotheekkolommodel::bestandslabel(bestand))),
                         &QAction::triggered, &menu, deel(bestand));
}

// The files of a work with several, each opened in the viewer.
void vulBestandenmenu(QMenu& menu, Bibliotheekkolommodel* model, const Rij& rij) {
    QPointer<Bibliotheekkolommodel> houder(model);
    const Kastwerk kastwerk = rij.kastwerk;
    for (const Werk::Bestand& bestand : rij.werk().bestanden)
        QObject::connect(menu.addAction(menutekst(Bibliotheekkolommodel::bestandslabel(bestand))),
                         &QAction::triggered, &menu, [houder, kastwerk, bestand] {
                             if (houder)
                                 houder->kijk(kastwerk, bestand);
                         });
}

} // namespace

Kolomlijst::Kolomlijst(Bibliotheekkolommodel& model, QWidget* ouder)
    : QListView(ouder), m_cel(new Kolomrijcel(model, this)), m_model(&model) {
    setObjectName(u"werken"_s);
    setAccessibleName(u"Bibliotheek"_s);
    setModel(&model);
    setItemDelegate(m_cel);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(12);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false); // the list starts its drags itself, with the row's picture
    setUniformItemSizes(false);
    setMouseTracking(true);
    // Reached by Tab; a click on a row or its controls leaves the focus where the teacher types.
    setFocusPolicy(Qt::TabFocus);
    setViewportMargins(0, 4, 0, 4);
    QPalette palet = palette();
    palet.setColor(QPalette::Base, Palet::kaartvlak());
    palet.setColor(QPalette::Window, Palet::kaartvlak());
    setPalette(palet);
    setAutoFillBackground(true);
    // The step that runs the drag, kept apart from sleep(), which prepares it. exec returns only
    // after the drop or a cancel.
    begin = [](QDrag* drag) { drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction); };

    // update has several overloads; the empty qOverload picks the one without arguments, which
    // repaints the whole viewport.
    connect(&model, &Bibliotheekkolommodel::zweefGewijzigd, viewport(), qOverload<>(&QWidget::update));
    // A row scrolled under the resting pointer is under it all the same.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // Scrolling sends no mouse move, so the position is asked from the cursor itself.
        const QPoint punt = viewport()->mapFromGlobal(QCursor::pos());
        if (viewport()->rect().contains(punt) && underMouse())
            zweef(punt);
    });
}

QString Kolomlijst::sleutelVan(const QModelIndex& index) const {
    return index.isValid() ? index.data(Bibliotheekkolommodel::sleutelRol).toString() : QString();
}

// Where a control of a row is now, in viewport coordinates. An empty rectangle means that the row
// is gone; a hit test on it fails, so callers need no check of their own.
QRect Kolomlijst::knopvak(const QString& sleutel, Kolomrijcel::Knop knop) const {
    if (!m_model)
        return {};
    const QModelIndex index = m_model->indexVan(sleutel);
    if (!index.isValid())
        return {};
    // A row number of the model is also the position in rijen(). The hit tests, the tips and the
    // drag in this class rely on that too.
    return m_cel->knopvak(visualRect(index), m_model->rijen().at(index.row()), knop);
}

// The caller owns the menu and has to show or delete it; nullptr means that the row is gone or has
// nothing to offer.
QMenu* Kolomlijst::maakContextmenu(const QString& sleutel, QWidget* ouder) const {
    if (!m_model)
        return nullptr;
    const std::optional<Rij> rij = m_model->rij(sleutel);
    if (!rij)
        return nullptr;
    auto* menu = new QMenu(ouder);
    Bibliotheekkolommodel* model = m_model;
    if (model->kanToevoegen()) {
        const QString tekst = Bibliotheekkolommodel::toevoegtekst(rij->kastwerk);
        // Three cases: a work with parts gets a submenu to choose from, a work already on the
        // repertoire a disabled line that says so, another work a line that adds it whole.
        if (!rij->werk().opsomming.isEmpty()) {
            vulDelenmenu(*menu->addMenu(menutekst(tekst)), model, *rij);
        } else if (rij->opRepertoire()) {
            menu->addAction(u"Staat al op het repertoire"_s)->setEnabled(false);
        } else {
            QPointer<Bibliotheekkolommodel> houder(model);
            connect(menu->addAction(menutekst(tekst)), &QAction::triggered, menu,
                    [houder, k = rij->kastwerk] {
                        if (houder)
                            houder->zetOpRepertoire(k, std::nullopt);
                    });
        }
    }
    vulDeelopties(*menu, model, *rij);
    if (menu->actions().isEmpty()) {
        delete menu;
        return nullptr;
    }
    return menu;
}

void Kolomlijst::zweef(const QPoint& punt) {
    if (!m_model)
        return;
    const QModelIndex index = indexAt(punt);
    // Without a row both the key and the control below stay empty, so moving onto empty space
    // clears the hover by the same path.
    const std::optional<QString> sleutel = index.isValid() ? std::optional(sleutelVan(index)) : std::nullopt;
    std::optional<std::pair<QString, Knop>> knop;
    bool hand = false;
    if (index.isValid()) {
        const Rij& rij = m_model->rijen().at(index.row());
        if (const std::optional<Knop> op = m_cel->knopOp(visualRect(index), rij, punt))
            knop = std::pair(*sleutel, *op);
        // The controls keep the ordinary pointer; the rest of a row that can be dragged shows the hand.
        hand = !knop && Bibliotheekkolommodel::sleepId(rij);
    }
    // Set before the early return below, so the pointer shape still follows when the row can no
    // longer be dragged but key and control are the same.
    if (hand)
        viewport()->setCursor(Qt::OpenHandCursor);
    else
        viewport()->unsetCursor();
    // Mouse moves within the same row and control stop here, without a repaint or a call to the
    // model.
    if (sleutel == m_zweeft && knop == m_zweefknop)
        return;
    // The old row leaves before the new one enters. Moving between two controls of one row skips
    // this, since the pointer never left the row.
    if (m_zweeft && m_zweeft != sleutel)
        m_model->gaWeg(*m_zweeft);
    m_zweeft = sleutel;
    if (sleutel)
        m_model->komBinnen(*sleutel);
    m_zweefknop = knop;
    m_cel->zetZwevendeKnop(knop);
    viewport()->update();
}

// Undoes all that zweef set: the row in the model, the control in the delegate and the pointer
// shape. Also needed after a drag, when the remembered row may no longer be under the pointer.
void Kolomlijst::zweefNietMeer() {
    if (m_zweeft && m_model)
        m_model->gaWeg(*m_zweeft);
    m_zweeft.reset();
    m_zweefknop.reset();
    m_cel->zetZwevendeKnop(std::nullopt);
    viewport()->unsetCursor();
    viewport()->update();
}

// Carries out a control for the mouse and the keys alike. Adding takes effect at once for a work
// without parts, and a single file opens at once; several parts or files first give a menu.
void Kolomlijst::druk(const QString& sleutel, Kolomrijcel::Knop knop) {
    if (!m_model)
        return;
    const std::optional<Rij> rij = m_model->rij(sleutel);
    if (!rij)
        return;
    const QRect vak = knopvak(sleutel, knop);
    auto opent = [&](QMenu* menu) {
        // popup returns at once, so nothing here can delete the menu afterwards; it does so itself
        // on closing.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The bottom of a QRect is its last row of pixels. A control at y 10 with height 20 has
        // bottom 29, so the menu starts at 30, just below it.
        menu->popup(viewport()->mapToGlobal(vak.bottomLeft() + QPoint(0, 1)));
    };
    if (knop == Knop::toevoegen) {
        // Tested here as well, so that a work the model refuses is not added by whatever route the
        // call came.
        if (!m_model->kanToevoegen() || !Bibliotheekkolommodel::toevoegbaar(*rij))
            return;
        if (!rij->werk().opsomming.isEmpty()) {
            auto* menu = new QMenu(this);
            vulDelenmenu(*menu, m_model, *rij);
            opent(menu);
            return;
        }
        m_model->zetOpRepertoire(rij->kastwerk, std::nullopt);
        return;
    }
    const QList<Werk::Bestand>& bestanden = rij->werk().bestanden;
    if (bestanden.isEmpty())
        return;
    if (bestanden.size() == 1) {
        m_model->kijk(rij->kastwerk, bestanden.first());
        return;
    }
    auto* menu = new QMenu(this);
    vulBestandenmenu(*menu, m_model, *rij);
    opent(menu);
}

void Kolomlijst::mousePressEvent(QMouseEvent* gebeurtenis) {
    QListView::mousePressEvent(gebeurtenis);
    if (gebeurtenis->button() != Qt::LeftButton || !m_model)
        return;
    const QPoint punt = gebeurtenis->position().toPoint();
    const QModelIndex index = indexAt(punt);
    // Drops what an earlier press left behind. A drag can swallow the release that would have
    // cleared it, and a press on empty space must not count as one on the previous row.
    m_neer.reset();
    m_neerKnop.reset();
    m_sleept = false;
    if (!index.isValid())
        return;
    m_neer = punt;
    m_neerSleutel = sleutelVan(index);
    // Empty for a press beside the controls, which is what allows mouseMoveEvent to start a drag.
    m_neerKnop = m_cel->knopOp(visualRect(index), m_model->rijen().at(index.row()), punt);
    // A menu opens at the press, as a tool button's does.
    if (m_neerKnop) {
        const Rij& rij = m_model->rijen().at(index.row());
        const bool menu = *m_neerKnop == Knop::toevoegen ? !rij.werk().opsomming.isEmpty()
                                                         : rij.werk().bestanden.size() > 1;
        if (menu) {
            const Knop knop = *m_neerKnop;
            // Forgets the press before the menu opens; otherwise the release would find the
            // control still pressed and open it a second time.
            m_neer.reset();
            m_neerKnop.reset();
            druk(m_neerSleutel, knop);
        }
    }
}

void Kolomlijst::mouseMoveEvent(QMouseEvent* gebeurtenis) {
    const QPoint punt = gebeurtenis->position().toPoint();
    if (m_neer && !m_neerKnop && !m_sleept && (gebeurtenis->buttons() & Qt::LeftButton) &&
        Sleepvlak::isSlepen(*m_neer, punt)) {
        // Set even if the row turns out not to be draggable, so the question is asked once in a
        // press and not at each further move.
        m_sleept = true;
        const QModelIndex index = m_model ? m_model->indexVan(m_neerSleutel) : QModelIndex();
        if (index.isValid() && (index.flags() & Qt::ItemIsDragEnabled))
            sleep(index);
        return;
    }
    // While the left button is down the hover stays where it was.
    if (!(gebeurtenis->buttons() & Qt::LeftButton))
        zweef(punt);
    QListView::mouseMoveEvent(gebeurtenis);
}

void Kolomlijst::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
    QListView::mouseReleaseEvent(gebeurtenis);
    if (gebeurtenis->button() != Qt::LeftButton)
        return;
    // exchange reads and clears in one step, so the early return below leaves no press behind.
    const std::optional<Knop> knop = std::exchange(m_neerKnop, std::nullopt);
    const bool sleepte = std::exchange(m_sleept, false);
    m_neer.reset();
    if (!knop || sleepte || !m_model)
        return;
    // A click is a press and a release on the same control.
    const QString sleutel = m_neerSleutel;
    // The area is worked out again from the key: if the rows moved since the press, the control
    // counts where it is now, and if the row is gone nothing happens.
    if (knopvak(sleutel, *knop).contains(gebeurtenis->position().toPoint()))
        druk(sleutel, *knop);
    // The press may have changed the row or its controls without the pointer moving, so the hover
    // is determined anew.
    zweef(gebeurtenis->position().toPoint());
}

void Kolomlijst::leaveEvent(QEvent* gebeurtenis) {
    QListView::leaveEvent(gebeurtenis);
    zweefNietMeer();
}

void Kolomlijst::keyPressEvent(QKeyEvent* gebeurtenis) {
    const QModelIndex index = currentIndex();
    const bool doe = gebeurtenis->key() == Qt::Key_Space || gebeurtenis->key() == Qt::Key_Return ||
                     gebeurtenis->key() == Qt::Key_Enter;
    if (doe && index.isValid() && gebeurtenis->modifiers() == Qt::NoModifier) {
        // The keys press the row's add control, or its file control where it has none.
        const QString sleutel = sleutelVan(index);
        // An empty area for the add control means the row shows none; Space or Return then goes to
        // its files.
        druk(sleutel, knopvak(sleutel, Knop::toevoegen).isNull() ? Knop::bestand : Knop::toevoegen);
        gebeurtenis->accept();
        return;
    }
    QListView::keyPressEvent(gebeurtenis);
}

void Kolomlijst::contextMenuEvent(QContextMenuEvent* gebeurtenis) {
    QModelIndex index;
    QPoint plek = gebeurtenis->globalPos();
    // The menu key is about the current row, wherever the pointer is. The menu then opens at the
    // row's lower edge, 12 pixels in from the left.
    if (gebeurtenis->reason() == QContextMenuEvent::Keyboard) {
        index = currentIndex();
        if (index.isValid())
            plek = viewport()->mapToGlobal(visualRect(index).bottomLeft() + QPoint(12, 0));
    } else {
        index = indexAt(viewport()->mapFromGlobal(gebeurtenis->globalPos()));
    }
    QMenu* menu = index.isValid() ? maakContextmenu(sleutelVan(index), this) : nullptr;
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(plek);
}

bool Kolomlijst::viewportEvent(QEvent* gebeurtenis) {
    // Tips depend on the spot within a row, so they are answered here from the delegate; other
    // events go on to QListView.
    if (gebeurtenis->type() == QEvent::ToolTip && m_model) {
        auto* hulp = static_cast<QHelpEvent*>(gebeurtenis);
        const QModelIndex index = indexAt(hulp->pos());
        QRect vak;
        const QString tip = index.isValid() ? m_cel->tip(visualRect(index), m_model->rijen().at(index.row()),
                                                         hulp->pos(), &vak)
                                            : QString();
        // The tip holds while the pointer stays on what it names.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(hulp->globalPos(), platteTip(tip), viewport(), vak);
        return true;
    }
    return QListView::viewportEvent(gebeurtenis);
}

void Kolomlijst::sleep(const QModelIndex& index) {
    const std::optional<QString> id = Bibliotheekkolommodel::sleepId(m_model->rijen().at(index.row()));
    if (!id)
        return;
    // The picture of the row as it is drawn.
    const QRect vak = visualRect(index);
    const qreal verhouding = devicePixelRatioF();
    // The pixmap is made in device pixels but painted in logical ones: a row of 400 by 40 at ratio
    // 1.5 gives 600 by 60, sharp at the same size on screen.
    QPixmap beeld(vak.size() * verhouding);
    beeld.setDevicePixelRatio(verhouding);
    beeld.fill(Palet::kaartvlak());
    {
        // The block ends the painter before the picture is handed on; a pixmap should not be
        // copied while it is being painted.
        QPainter schilder(&beeld);
        QStyleOptionViewItem optie;
        initViewItemOption(&optie);
        // Moves the row to the origin. With its place in the list, say y 120, it would be painted
        // outside a picture 40 high.
        optie.rect = QRect(QPoint(0, 0), vak.size());
        m_cel->paint(&schilder, optie, index);
    }
    // Events are handled while the drag runs, so the list itself can be gone when begin returns.
    QPointer<Kolomlijst> zelf(this);
    if (begin)
        begin(maakSleep(viewport(), *id, beeld));
    // The drop may have changed the row; the pointer is over whatever is there now.
    if (zelf)
        zelf->zweefNietMeer();
}
