#pragma once

#include "Tarsendo/Jaarplannen/Itemrij.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class Doelenbron;
class ItemkolomModel;
class ItemlijstModel;
class Itemrijen;
class QDrag;
class QHBoxLayout;
class QLabel;
class QListView;
class QMimeData;
class QShortcut;
class QVBoxLayout;

// The list face of the items column: the bar, then a list view of the items in their order with the
// end zone under the last row, or the invitation to begin. A click opens a row (ticks it in selection
// mode), its buttons move it or remove it, Return or Space opens the current row; rows are dragged as
// plain text (one id, or the ticked ids) and take drops before themselves, the end zone to the end.
class Itemlijst : public QWidget {
    Q_OBJECT

public:
    static constexpr int eindzonehoogte = 14;

    Itemlijst(ItemkolomModel& kolom, const Doelenbron* doelen, QWidget* ouder = nullptr);
    ~Itemlijst() override;

    ItemlijstModel& model() const { return *m_model; }
    Itemrijen* rijen() const { return m_rijen; }
    QListView* weergave() const;
    Itemrij& rijtekening() const { return *m_rij; }
    // In the view's viewport: a row, one of its buttons (null in selection mode), and the strip under
    // the last row that takes drops to the end (null without items).
    QRect rijvak(const QString& id) const;
    QRect knop(const QString& id, Itemrij::Knop soort) const;
    QRect eindzone() const;
    QMessageBox* vraag() const { return m_vraag; }

    // What a drag of the row carries.
    QMimeData* sleepgegevens(const QString& id) const;
    // The picture under the pointer while it is dragged.
    QPixmap sleepbeeld(const QString& id) const;
    // The drag, made whole, is started through this, so tests can watch it without a real drag.
    std::function<void(QDrag* drag)> begin;

private:
    class Weergave;

    void werkBij();
    void bouwBalk();
    void toonInhoud();
    void sleep(const QString& id);
    void toonAlfabetvraag();

    ItemkolomModel& m_kolom;
    ItemlijstModel* m_model;
    Itemrijen* m_rijen;
    Itemrij* m_rij;
    QWidget* m_balk;
    QHBoxLayout* m_balklaag;
    Weergave* m_weergave;
    QWidget* m_leeg;
    QLabel* m_leegtekst;
    QWidget* m_sjabloon;
    QShortcut* m_klaar;
    QPointer<QMessageBox> m_vraag;
};
