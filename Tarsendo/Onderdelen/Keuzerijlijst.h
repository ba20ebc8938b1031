#pragma once

#include "Tarsendo/Onderdelen/Keuzerijcel.h"
#include "Tarsendo/Onderdelen/Toetsrijenlijst.h"

class Keuzerijen;
class QKeyEvent;

// The list of a picker, however many rows it holds: a list view over `Keuzerijen`, drawn by
// `Keuzerijcel`, that only draws the rows in view and follows a new list of rows in place.
// A list of choices (`Soort::keuzes`) lights the row under the pointer or the keys, and a click or
// Enter chooses it; its keys may come from a search field above it (`stuur`). A table (`Soort::tabel`)
// or a list of lines (`Soort::regels`) takes the keys itself: the arrows go from part to part (each tick box
// and button of a row in turn), Space ticks the box or presses the button the keys are on, with its ring, and
// a click ticks or presses what it lands on; Enter and Escape are the sheet's.
class Keuzerijlijst : public Toetsrijenlijst {
    Q_OBJECT

public:
    using Soort = Keuzerijcel::Soort;

    explicit Keuzerijlijst(Soort soort, QWidget* ouder = nullptr);

    Keuzerijen* rijen() const { return m_rijen; }
    const Keuzerijcel& cel() const { return *m_cel; }
    void zet(QList<Keuzerij> rijen);
    // Never higher than its rows need, and at most `hoogte`; 0 leaves the height to the layout.
    void zetHoogstens(int hoogte);
    // The check-mark column of a list of choices.
    void zetMetVink(bool aan);

    // The id of the row the keys are on; empty without one.
    QString huidige() const;
    // Puts the keys on that row's first part and brings it into view; without such a row, on the
    // first row.
    void zetHuidige(const QString& id);
    // The part of the current row the keys are on; -1 for the row as a whole.
    int huidigDeel() const { return m_deel; }
    // The keys of a search field above a list of choices: the arrows and the page keys move the lit
    // row, Enter chooses it. True when the key is the list's (a shortcut override included, so that
    // the sheet's Return does not take it).
    bool stuur(QKeyEvent* toets);
    // Where a part of a row stands, in the viewport; empty when the row is not there.
    QRect deelvak(const QString& rijId, int deel) const;

signals:
    void gekozen(const QString& id);
    void omgezet(const QString& rijId, const QString& vinkjeId, bool aan);
    void knopGeklikt(const QString& rijId);

protected:
    void markeerToetsfocus(bool aan) override;
    void openHuidige(const QModelIndex& index) override;
    bool opent(int toets) const override;

    void focusInEvent(QFocusEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;
    void mousePressEvent(QMouseEvent* gebeurtenis) override;
    void mouseMoveEvent(QMouseEvent* gebeurtenis) override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    void mouseDoubleClickEvent(QMouseEvent* gebeurtenis) override;
    void leaveEvent(QEvent* gebeurtenis) override;
    void currentChanged(const QModelIndex& huidig, const QModelIndex& vorig) override;
    void dataChanged(const QModelIndex& van, const QModelIndex& tot, const QList<int>& rollen) override;

private:
    // Up, Down, Page Up/Down, Home and End from row `rij`, a page being `bladzijde` rows.
    void beweeg(int toets, int rij, int bladzijde);
    // One part up or down, over the rows' ends; the list scrolls along.
    void stap(int richting);
    // To that row, on its first part (or its last, coming from below).
    void naarRij(int rij, bool laatsteDeel);
    // Space: ticks the box or presses the button the keys are on.
    void doe(int rij, int deel);
    std::pair<int, int> onder(const QPoint& plek) const;
    void zetErboven(int rij, int deel);
    void houdDeelBij();
    void werkStandBij();
    void pasHoogteAan();

    Keuzerijen* m_rijen;
    Keuzerijcel* m_cel;
    int m_hoogstens = 0;
    int m_deel = -1;
    std::pair<int, int> m_erboven{-1, -1};
    std::pair<int, int> m_neer{-1, -1};
};
