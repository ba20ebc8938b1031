#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

class Doelenbron;
class ItemkolomModel;
class ItemlijstModel;
class Itemrij;
class QHBoxLayout;
class QMessageBox;
class QMimeData;
class QScrollArea;
class QShortcut;

// The list face of the items column: the bar, the rows in the items' order with the end zone under
// them, or the invitation to begin. Rows are dragged as plain text: one id, or the ticked ids.
class Itemlijst : public QWidget {
    Q_OBJECT

public:
    Itemlijst(ItemkolomModel& kolom, const Doelenbron* doelen, QWidget* ouder = nullptr);

    ItemlijstModel& model() const { return *m_model; }
    QList<Itemrij*> rijen() const;
    Itemrij* rij(const QString& id) const { return m_rijen.value(id); }
    // The strip under the last row that takes drops to the end; null without items.
    QWidget* eindzone() const { return m_eindzone; }
    QMessageBox* vraag() const { return m_vraag; }

    // What a drag of the row carries.
    QMimeData* sleepgegevens(const QString& id) const;
    // The picture under the pointer while it is dragged.
    QPixmap sleepbeeld(const QString& id) const;

private:
    void werkBij();
    void bouwBalk();
    void bouwInhoud();
    void toonLanding();
    void sleep(const QString& id);
    void toonAlfabetvraag();

    ItemkolomModel& m_kolom;
    ItemlijstModel* m_model;
    QWidget* m_balk;
    QHBoxLayout* m_balklaag;
    QScrollArea* m_schuif;
    QShortcut* m_klaar;
    QHash<QString, Itemrij*> m_rijen;
    QPointer<QWidget> m_eindzone;
    QPointer<QMessageBox> m_vraag;
};
