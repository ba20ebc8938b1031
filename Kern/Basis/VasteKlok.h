#pragma once

#include "Kern/Basis/Klok.h"

// A clock that stands still until it is set or moved on. Setting or moving it lets the same time
// pass on `verstreken`; `zetMuurklok` changes only the wall clock, as a teacher setting it by hand.
class VasteKlok : public Klok {
public:
    explicit VasteKlok(QDateTime moment) : m_moment(std::move(moment)) {}

    QDateTime nu() const override { return m_moment; }
    qint64 verstreken() const override { return m_verstreken; }
    void zet(QDateTime moment) {
        m_verstreken += m_moment.msecsTo(moment);
        m_moment = std::move(moment);
    }
    void verzet(qint64 seconden) { zet(m_moment.addSecs(seconden)); }
    void zetMuurklok(QDateTime moment) { m_moment = std::move(moment); }

private:
    QDateTime m_moment;
    qint64 m_verstreken = 0;
};
