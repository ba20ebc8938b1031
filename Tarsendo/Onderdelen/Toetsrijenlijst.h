#pragma once

#include <QListView>

// A list of rows drawn by a delegate, without frame, selection or editing, that scrolls per pixel.
// Its current row is marked only while the keys move it: from a Tab into the list or a key in it on,
// until a click (which calls `zetToetsfocus(false)`). Return and Enter open the current row.
class Toetsrijenlijst : public QListView {
public:
    explicit Toetsrijenlijst(QWidget* ouder = nullptr);

protected:
    // Marks or unmarks the current row in the delegate; the list repaints.
    virtual void markeerToetsfocus(bool aan) = 0;
    virtual void openHuidige(const QModelIndex& index) = 0;
    // The keys that open the current row.
    virtual bool opent(int toets) const { return toets == Qt::Key_Return || toets == Qt::Key_Enter; }

    void zetToetsfocus(bool aan);

    void focusInEvent(QFocusEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;
};
