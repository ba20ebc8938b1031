#pragma once

#include "Kern/Administratie/Bevestiging.h"
#include "Kern/Basis/Asyncstroom.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

// Follows writes until each has answered. Every write joins with `wachtOp` and answers once through
// the function it got; a function dropped without a call counts as unanswered, so a write whose
// answer will never come (its database gone) is never waited for in vain.
class Schrijfvolg : public std::enable_shared_from_this<Schrijfvolg> {
public:
    using Antwoord = std::function<void(const Bevestiging&)>;

    static std::shared_ptr<Schrijfvolg> maak();

    // One more write to wait for.
    Antwoord wachtOp();
    // No write joins any more.
    void sluit();
    // Once closed and every write that joined answered: what they answered, together.
    QCoro::Task<Bevestiging> afgewacht();

private:
    struct Punt;
    Schrijfvolg();
    void eind(const Bevestiging& antwoord);

    qint64 m_lopend = 0;
    bool m_gesloten = false;
    Bevestiging m_samen;
    std::pair<Asyncstroom<int>, Asyncstroom<int>::Bron> m_wekker;
};
