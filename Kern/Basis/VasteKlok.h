#pragma once

#include "Kern/Basis/Klok.h"

// A clock that stands still until it is set or moved on.
class VasteKlok : public Klok {
public:
    explicit VasteKlok(QDateTime moment) : m_moment(std::move(moment)) {}

    QDateTime nu() const override { return m_moment; }
    void zet(QDateTime moment) { m_moment = std::move(moment); }
    void verzet(qint64 seconden) { m_moment = m_moment.addSecs(seconden); }

private:
    QDateTime m_moment;
};
