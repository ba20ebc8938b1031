#pragma once

#include "Tarsendo/Toonmomenten/RepetitieoverzichtModel.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>

class Administratie;

// The piano rehearsals of a recital as cards, read-only: day and place, each hour with its pupils.
// A click anywhere on a card hands its rehearsal to `open`. Names follow the store.
class Repetitieoverzicht : public QWidget {
    Q_OBJECT

public:
    using Open = std::function<void(const Activiteit&)>;

    Repetitieoverzicht(Administratie& administratie, QList<Activiteit> repetities, Open open,
                       QWidget* ouder = nullptr);

    void zetRepetities(QList<Activiteit> repetities);
    // The cards in order.
    QList<QAbstractButton*> kaarten() const { return m_kaarten; }

private:
    void toon();

    Administratie& m_administratie;
    QList<Activiteit> m_repetities;
    Open m_open;
    QList<QAbstractButton*> m_kaarten;
};
