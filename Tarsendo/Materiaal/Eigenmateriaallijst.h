#pragma once

#include "Kern/Materiaal/Materiaalstuk.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

class EigenmateriaalschermModel;
class Eigenmateriaalbeelden;
class Eigenmateriaalrij;
class Eigenmateriaalrijen;
class QDrag;
class QFrame;
class QListView;
class QMenu;
class QTimer;

// The list of pieces of the own-material screen: a card holding a list view of the visible pieces,
// each row with its thumbnail, kind and date, its length or playing position and its "Meer" button.
// A click opens the piece, Return opens the current one; a row is dragged onto a folder with a
// picture rendered ahead; its menu opens from the button, a right click or the menu key.
class Eigenmateriaallijst : public QWidget {
    Q_OBJECT

public:
    // `vraag` asks the teacher to confirm a deletion.
    Eigenmateriaallijst(EigenmateriaalschermModel& model, std::function<void(Verwijdering)> vraag,
                        QWidget* ouder = nullptr);
    ~Eigenmateriaallijst() override;

    // The names of the rows, in order.
    QStringList namen() const;
    QListView* weergave() const;
    Eigenmateriaalrijen* rijen() const { return m_rijen; }
    Eigenmateriaalbeelden& beelden() const { return *m_beelden; }
    QFrame* kaart() const { return m_kaart; }
    // Where a row's "Meer" button stands in the view's viewport.
    QRect menuknop(int rij) const;
    // The piece menu as it is at this moment.
    QMenu* maakMenu(const Materiaalstuk& stuk, QWidget* ouder);
    // The rendered drag picture of a piece, null before it is ready or without a picture.
    QPixmap sleepbeeld(const QString& id) const;

    // The drag, made whole, is started through this, so tests can watch it without a real drag.
    std::function<void(QDrag* drag)> begin;

protected:
    void changeEvent(QEvent* gebeurtenis) override;

private:
    class Weergave;

    void volg();
    void pasHoogteAan();
    void draaiWielen();
    void zetWielenVerder();
    void open(int rij);
    void toonMenu(int rij, QPoint plek);
    void sleep(int rij);
    void vulMenu(QMenu* menu, const Materiaalstuk& stuk);
    void downloaden(const Materiaalstuk& stuk);

    EigenmateriaalschermModel& m_model;
    std::function<void(Verwijdering)> m_vraag;
    Eigenmateriaalrijen* m_rijen;
    Eigenmateriaalbeelden* m_beelden;
    Eigenmateriaalrij* m_rij;
    QFrame* m_kaart;
    Weergave* m_weergave;
    QTimer* m_wiel;
    bool m_sleeptErover = false;
    int m_wielstap = 0;
};
