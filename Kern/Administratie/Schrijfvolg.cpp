/*
 * Counts the writes still open and merges their answers, waking the waiting task on every answer
 * and on closing so that it checks again. The function a write gets shares one point, which passes
 * on the first answer, or an unanswered one when its last copy goes.
 */
#include "Kern/Administratie/Schrijfvolg.h"

struct Schrijfvolg::Punt {
    std::shared_ptr<Schrijfvolg> volg;
    bool beantwoord = false;

    void geef(const Bevestiging& antwoord) {
        if (std::exchange(beantwoord, true))
            return;
        volg->eind(antwoord);
    }
    ~Punt() {
        if (!beantwoord)
            volg->eind(Bevestiging::vanOnbeantwoord());
    }
};

Schrijfvolg::Schrijfvolg() : m_wekker(Asyncstroom<int>::maak()) {}

std::shared_ptr<Schrijfvolg> Schrijfvolg::maak() {
    return std::shared_ptr<Schrijfvolg>(new Schrijfvolg);
}

Schrijfvolg::Antwoord Schrijfvolg::wachtOp() {
    ++m_lopend;
    auto punt = std::make_shared<Punt>();
    punt->volg = shared_from_this();
    return [punt](const Bevestiging& antwoord) { punt->geef(antwoord); };
}

void Schrijfvolg::sluit() {
    m_gesloten = true;
    m_wekker.second.geef(0);
}

void Schrijfvolg::eind(const Bevestiging& antwoord) {
    m_samen.voegToe(antwoord);
    --m_lopend;
    m_wekker.second.geef(0);
}

QCoro::Task<Bevestiging> Schrijfvolg::afgewacht() {
    // The frame's own reference keeps the object alive across the waits, even when the caller lets
    // go of it.
    const std::shared_ptr<Schrijfvolg> zelf = shared_from_this();
    // A count of 0 is not enough before closing: the next write may still have to join.
    while (!zelf->m_gesloten || zelf->m_lopend > 0) {
        QCoro::Task<std::optional<int>> gewekt = zelf->m_wekker.first.volgende();
        co_await std::move(gewekt);
    }
    const Bevestiging samen = zelf->m_samen;
    co_return samen;
}
