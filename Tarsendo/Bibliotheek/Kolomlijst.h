#pragma once

#include "Tarsendo/Bibliotheek/Kolomrijcel.h"

#include <QListView>
#include <QPointer>

#include <functional>
#include <optional>

class Bibliotheekkolommodel;
class QDrag;
class QMenu;

// The works of the library column as a list that draws only the rows in view. A row is shaded while the
// pointer is over it and dragged by its whole area (its id under the application's own type) while
// its work is not on the repertoire; its add control puts the work on the repertoire or opens the
// parts menu, its file control opens the file or a menu of them; the context menu, Space or Enter
// and the menu key reach the same from the keyboard.
class Kolomlijst : public QListView {
    Q_OBJECT

public:
    explicit Kolomlijst(Bibliotheekkolommodel& model, QWidget* ouder = nullptr);

    // Where a row's control lies in the viewport; empty when the row is not listed or has none.
    QRect knopvak(const QString& sleutel, Kolomrijcel::Knop knop) const;
    // A row's context menu as it would open; the caller owns it.
    QMenu* maakContextmenu(const QString& sleutel, QWidget* ouder) const;

    // The drag, made whole, is started through this, so tests can watch it without a real drag.
    std::function<void(QDrag* drag)> begin;

protected:
    void mousePressEvent(QMouseEvent* gebeurtenis) override;
    void mouseMoveEvent(QMouseEvent* gebeurtenis) override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    void leaveEvent(QEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;
    void contextMenuEvent(QContextMenuEvent* gebeurtenis) override;
    bool viewportEvent(QEvent* gebeurtenis) override;

private:
    QString sleutelVan(const QModelIndex& index) const;
    // The pointer at `punt` (viewport): the row it shades, the control drawn raised and the pointer shape.
    void zweef(const QPoint& punt);
    void zweefNietMeer();
    // What pressing a control does: the action, or its menu opened below it.
    void druk(const QString& sleutel, Kolomrijcel::Knop knop);
    void sleep(const QModelIndex& index);

    Kolomrijcel* m_cel;
    QPointer<Bibliotheekkolommodel> m_model;
    std::optional<QString> m_zweeft;
    std::optional<std::pair<QString, Kolomrijcel::Knop>> m_zweefknop;
    // A left press: where, on which row and on which control.
    std::optional<QPoint> m_neer;
    QString m_neerSleutel;
    std::optional<Kolomrijcel::Knop> m_neerKnop;
    bool m_sleept = false;
};
