#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Les.h"

#include <functional>

// The assignments of an earlier lesson and the one button that takes them over, without the
// drawing. The host decides whether they are in the current lesson already and does the take-over.
class VorigeopdrachtenModel {
public:
    VorigeopdrachtenModel(Les vorige, bool alOvergenomen, std::function<void()> overnemen,
                          Kalender kalender = Kalender::vanHetSysteem());

    // "Opdrachten van " and the day and month of the earlier lesson (the field label capitalises it).
    QString label() const;
    const QString& opdrachten() const { return m_vorige.opdrachten; }
    QString knoptekst() const;
    bool knopAan() const { return !m_alOvergenomen; }

    // The button and Return: nothing while the assignments are there already.
    void neemOver() const;

private:
    Les m_vorige;
    bool m_alOvergenomen;
    std::function<void()> m_overnemen;
    Kalender m_kalender;
};
