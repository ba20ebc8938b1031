#pragma once

#include "Kern/Hulp/Startstap.h"
#include "Tarsendo/Hoofdscherm/Startacties.h"
#include "Tarsendo/Onderdelen/Ballon.h"

#include <QPointer>
#include <QRect>

#include <optional>

class Administratie;
class QAbstractButton;
class QScrollArea;
class QVBoxLayout;
class StappenplanModel;
class Stappenplanvoorkeuren;
class Wekker;

// The step plan "Aan de slag" in its popover beside the sidebar's card: the seven steps with their
// state, the open step's explanation and buttons. The list follows the store while it is open.
class Stappenplan : public Ballon {
    Q_OBJECT

public:
    // The popover's own width; its arrow stands out of it, towards the card.
    static constexpr int breedte = 400;
    static constexpr int pijlbreedte = 9;
    // Its margin inside, and what it keeps clear of its window's top and bottom edges.
    static constexpr int marge = 18;

    // The room it keeps to beside the card: within the card's window, as a sheet is, its margin clear of
    // the top and bottom edges, and within the screen; sideways only the screen's edges count.
    static QRect ruimte(const QWidget* kaart);

    Stappenplan(const Administratie& administratie, Startacties acties, Stappenplanvoorkeuren& voorkeuren,
                Wekker& wekker, QWidget* ouder);

    // Opens beside the card, to its right, with a fresh state: the next step to do is open.
    void toonNaast(QWidget* kaart);

    StappenplanModel& model() const { return *m_model; }
    // The header of a step's row, to click; the button of the open step with this text.
    QAbstractButton* rij(Startstap stap) const;
    QAbstractButton* knop(const QString& tekst) const;

    // As tall as its wrapped texts need at its fixed width.
    QSize sizeHint() const override;
    // Where the rows scroll when the screen is lower than the plan.
    QScrollArea* rolvlak() const { return m_rol; }
    // The tip of its arrow, on the screen.
    QPoint pijlpunt() const;

protected:
    bool event(QEvent* gebeurtenis) override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;
    void paintEvent(QPaintEvent*) override;

private:
    void bouw();
    // Its whole height, on the card's screen (a window's own adjusting stops at two thirds of it);
    // on a lower screen the rows scroll, the open step in view.
    void pasMaatAan();
    QWidget* uitleg(Startstap stap);
    // What is open before a click: the drawing after it moves from there.
    void voorDeKlik();

    const Administratie& m_administratie;
    StappenplanModel* m_model;
    QScrollArea* m_rol;
    QPointer<QWidget> m_openstap;
    QPointer<QWidget> m_kaart;
    std::optional<std::optional<Startstap>> m_voorDeKlik;
    int m_pijlhoogte = 0;
    bool m_bouwGepland = false;
};
