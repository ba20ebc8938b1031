/*
 * Turns mouse events on a list into a click on a row's button, a click on the row, or a drag. The
 * press records its place, its row and whether it hit the button; move and release decide by those
 * and clear them. The left button's press and release do not reach QListView, so the current row
 * and the focus are set here.
 */
#include "Tarsendo/Onderdelen/Meerknoplijst.h"

#include "Tarsendo/Onderdelen/Sleepvak.h"

#include <QMouseEvent>

#include <utility>

Meerknoplijst::Meerknoplijst(QWidget* ouder) : Toetsrijenlijst(ouder) {}

bool Meerknoplijst::opKnop(const QModelIndex& index, const QPoint& plek) const {
    return index.isValid() && meerknop(index).contains(plek);
}

void Meerknoplijst::mousePressEvent(QMouseEvent* gebeurtenis) {
    if (gebeurtenis->button() != Qt::LeftButton) {
        QListView::mousePressEvent(gebeurtenis);
        return;
    }
    zetToetsfocus(false);
    const QPoint plek = gebeurtenis->position().toPoint();
    const QModelIndex index = indexAt(plek);
    // A press beside the rows leaves no place behind, so neither a drag nor a click can follow
    // from it.
    m_neer = index.isValid() ? std::optional(plek) : std::nullopt;
    m_drukrij = index.isValid() ? index.row() : -1;
    m_opKnop = opKnop(index, plek);
    if (index.isValid()) {
        setCurrentIndex(index);
        setFocus(Qt::MouseFocusReason);
    }
    toonKnop(m_opKnop ? index.row() : -1, m_opKnop);
}

void Meerknoplijst::mouseMoveEvent(QMouseEvent* gebeurtenis) {
    const QPoint plek = gebeurtenis->position().toPoint();
    if (gebeurtenis->buttons() & Qt::LeftButton) {
        if (m_neer && !m_opKnop && kanSlepen() && Sleepvlak::isSlepen(*m_neer, plek)) {
            // Forgotten before the drag starts, so it starts once and a release after it is no
            // click.
            m_neer.reset();
            sleep(std::exchange(m_drukrij, -1)); // the rows may change under the drag
        }
        return;
    }
    const QModelIndex index = indexAt(plek);
    toonKnop(opKnop(index, plek) ? index.row() : -1, false);
}

void Meerknoplijst::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
    if (gebeurtenis->button() != Qt::LeftButton) {
        QListView::mouseReleaseEvent(gebeurtenis);
        return;
    }
    const QPoint plek = gebeurtenis->position().toPoint();
    const QModelIndex index = indexAt(plek);
    const bool klik = m_neer && index.isValid() && index.row() == m_drukrij;
    const bool vanKnop = std::exchange(m_opKnop, false);
    // Press and release must both hit the button of the same row. Pressed on row 3's button and
    // released on its text, nothing is called; pressed on the text and released on the button, it
    // counts as a click on the row.
    const bool knop = klik && vanKnop && opKnop(index, plek);
    m_neer.reset();
    m_drukrij = -1;
    // The pointer still over the button keeps it lit.
    toonKnop(knop ? index.row() : -1, false);
    if (knop)
        meerGeklikt(index, meerknop(index));
    else if (klik && !vanKnop)
        rijGeklikt(index);
}

void Meerknoplijst::leaveEvent(QEvent* gebeurtenis) {
    toonKnop(-1, false);
    QListView::leaveEvent(gebeurtenis);
}

void Meerknoplijst::toonKnop(int rij, bool ingedrukt) {
    if (rij == m_knoprij && ingedrukt == m_ingedrukt)
        return;
    const int was = std::exchange(m_knoprij, rij);
    m_ingedrukt = ingedrukt;
    toonMeerknop(rij, ingedrukt);
    // The row lit before may be gone from the model by now, hence the check of its number.
    for (const int r : {was, rij})
        if (r >= 0 && model() && r < model()->rowCount())
            viewport()->update(meerknop(model()->index(r, 0)));
}
