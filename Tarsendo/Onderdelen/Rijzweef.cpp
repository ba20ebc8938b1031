/*
 * Tracks which table row lies under the pointer and paints a faint tint behind its cells. Mouse
 * events on the viewport, scrolling and selection changes lead to `werkBij`, which derives the row
 * from the global cursor position; a leaving pointer goes straight to `zet(-1)`. `zet` asks for a
 * repaint only when the row changes, and the delegate reads that row back while painting.
 */
#include "Tarsendo/Onderdelen/Rijzweef.h"

#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>

Rijzweefwachter::Rijzweefwachter(QAbstractItemView* tabel) : QObject(tabel), m_tabel(tabel) {
    // Without tracking, move events arrive only while a mouse button is held down.
    tabel->viewport()->setMouseTracking(true);
    tabel->viewport()->installEventFilter(this);
    // Scrolling moves other rows under a pointer that stands still, so the row is worked out again
    // without a mouse event.
    connect(tabel->verticalScrollBar(), &QScrollBar::valueChanged, this, &Rijzweefwachter::werkBij);
    // The table needs its model before this runs: only the selection model present now is
    // connected.
    if (auto* keuze = tabel->selectionModel())
        connect(keuze, &QItemSelectionModel::selectionChanged, this, &Rijzweefwachter::werkBij);
}

QColor Rijzweefwachter::kleur() {
    return Vorm::metDekking(Palet::primair(), 0.05);
}

void Rijzweefwachter::werkBij() {
    if (!m_tabel || !m_tabel->isVisible())
        return zet(-1);
    auto* vlak = m_tabel->viewport();
    const QPoint punt = vlak->mapFromGlobal(QCursor::pos());
    if (!vlak->rect().contains(punt))
        return zet(-1);
    const QModelIndex index = m_tabel->indexAt(punt);
    if (!index.isValid())
        return zet(-1);
    const auto* keuze = m_tabel->selectionModel();
    if (keuze && keuze->isRowSelected(index.row(), index.parent()))
        return zet(-1);
    zet(index.row());
}

void Rijzweefwachter::zet(int rij) {
    if (rij == m_rij)
        return;
    m_rij = rij;
    if (m_tabel)
        m_tabel->viewport()->update();
}

bool Rijzweefwachter::eventFilter(QObject* object, QEvent* gebeurtenis) {
    switch (gebeurtenis->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Wheel:
        werkBij();
        break;
    case QEvent::Leave:
        zet(-1);
        break;
    default:
        break;
    }
    return QObject::eventFilter(object, gebeurtenis);
}

Zweefdelegaat::Zweefdelegaat(Rijzweefwachter* wachter, QObject* ouder)
    : QStyledItemDelegate(ouder), m_wachter(wachter) {}

void Zweefdelegaat::paint(QPainter* schilder, const QStyleOptionViewItem& optie,
                          const QModelIndex& index) const {
    // Filled before the base class paints, so the cell's text and icon lie on top of the tint.
    if (m_wachter && index.row() == m_wachter->rij() && !(optie.state & QStyle::State_Selected))
        schilder->fillRect(optie.rect, Rijzweefwachter::kleur());
    QStyledItemDelegate::paint(schilder, optie, index);
}
