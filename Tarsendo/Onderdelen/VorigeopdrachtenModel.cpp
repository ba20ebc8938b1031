/*
 * Derives the label and button text from an earlier lesson and guards the take-over callback.
 */
#include "Tarsendo/Onderdelen/VorigeopdrachtenModel.h"

using namespace Qt::StringLiterals;

VorigeopdrachtenModel::VorigeopdrachtenModel(Les vorige, bool alOvergenomen, std::function<void()> overnemen,
                                             Kalender kalender)
    : m_vorige(std::move(vorige))
    , m_alOvergenomen(alOvergenomen)
    , m_overnemen(std::move(overnemen))
    , m_kalender(std::move(kalender)) {}

QString VorigeopdrachtenModel::label() const {
    return u"Opdrachten van "_s + m_kalender.locale().toString(m_kalender.dag(m_vorige.datum), u"d MMMM"_s);
}

QString VorigeopdrachtenModel::knoptekst() const {
    return m_alOvergenomen ? u"Staat al in deze les"_s : u"Overnemen in deze les"_s;
}

// Checks the flag itself, since the Return key gets here even when the button is disabled. An
// empty callback is skipped, because calling an empty std::function throws.
void VorigeopdrachtenModel::neemOver() const {
    if (m_alOvergenomen || !m_overnemen)
        return;
    m_overnemen();
}
