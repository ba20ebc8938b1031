#pragma once

#include "Bewaren/Bewaarstand.h"
#include "Bewaren/Rustwachter.h"
#include "Kern/Basis/Wekker.h"

#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>

// Saves an editor's copy of what the teacher edits once it has stayed unchanged for a quiet time,
// and at once when the editor or its window hides, closes or stops being active, when the
// application quits and when this object is destroyed, so no typing is lost. The value the editor
// starts with is its starting point and is not saved; a value equal to the last one saved never is.
//
// Declare it after everything the save action uses: its destructor may still save.
template <class Waarde>
class BewaarNaRust {
public:
    using Bewaar = std::function<void(const Waarde&)>;

    BewaarNaRust(Waarde begin, Bewaar bewaar, QVariant sleutel = 0, double seconden = 1.0,
                 Wekker& wekker = Wekker::systeem())
        : m_waarde(std::move(begin))
        , m_sleutel(std::move(sleutel))
        , m_bewaar(std::move(bewaar))
        , m_wachter(std::make_unique<Rustwachter>(std::chrono::milliseconds(qRound64(seconden * 1000)),
                                                  wekker, [this] { bewaarNu(); })) {
        m_stand.onthoud(m_waarde);
    }
    ~BewaarNaRust() { bewaarNu(); }

    BewaarNaRust(const BewaarNaRust&) = delete;
    BewaarNaRust& operator=(const BewaarNaRust&) = delete;

    const Waarde& waarde() const { return m_waarde; }
    const QVariant& sleutel() const { return m_sleutel; }
    const Bewaarstand<Waarde>& stand() const { return m_stand; }
    bool wachtend() const { return m_wachter->wachtend(); }

    // The editor's copy changed.
    void zetWaarde(Waarde waarde) {
        if (waarde == m_waarde)
            return;
        m_waarde = std::move(waarde);
        m_wachter->stop();
        if (m_stand.leeg())
            m_stand.onthoud(m_waarde);
        else if (m_stand.verschiltVan(m_waarde))
            m_wachter->wacht();
    }

    // The editor now shows another record, saved by `bewaar` when given (its copy of the record's id,
    // for instance). What is still pending of the old record is saved first, through the old action:
    // key and action change in one call so no caller can save one record through another's action.
    // The new record's value is its starting point, so its first edit is saved.
    void zetSleutel(QVariant sleutel, Waarde huidige, Bewaar bewaar = {}) {
        if (sleutel == m_sleutel) {
            zetWaarde(std::move(huidige));
        } else {
            bewaarNu();
            m_wachter->stop();
            m_sleutel = std::move(sleutel);
            m_waarde = std::move(huidige);
            m_stand.onthoud(m_waarde);
        }
        if (bewaar)
            m_bewaar = std::move(bewaar);
    }

    // Saves at once when this object (the editor, its window) hides, closes or is deactivated.
    void volg(QObject* object) { m_wachter->volg(object); }

    void bewaarNu() {
        m_wachter->stop();
        if (!m_stand.verschiltVan(m_waarde))
            return;
        m_stand.onthoud(m_waarde);
        if (m_bewaar)
            m_bewaar(m_waarde);
    }

private:
    Waarde m_waarde;
    QVariant m_sleutel;
    Bewaar m_bewaar;
    Bewaarstand<Waarde> m_stand;
    std::unique_ptr<Rustwachter> m_wachter;
};

// Shorthand with the quiet time and key every screen uses.
template <class Waarde>
std::unique_ptr<BewaarNaRust<Waarde>> bewaarNaRust(Waarde begin, typename BewaarNaRust<Waarde>::Bewaar bewaar,
                                                   QVariant sleutel = 0, double seconden = 1.0,
                                                   Wekker& wekker = Wekker::systeem()) {
    return std::make_unique<BewaarNaRust<Waarde>>(std::move(begin), std::move(bewaar), std::move(sleutel),
                                                  seconden, wekker);
}
