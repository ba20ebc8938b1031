/*
 * Words the message for an unreadable stored value, naming its place when one is given.
 */
#include "Kern/Basis/Leesfout.h"

#include "Kern/Basis/Weergave.h"

using namespace Qt::StringLiterals;

Leesfout::Leesfout(QString plek, QString reden) : m_plek(std::move(plek)), m_reden(std::move(reden)) {
    // Stored, since what() returns a pointer that must outlast the call.
    m_what = melding().toUtf8();
}

QString Leesfout::melding() const {
    if (m_plek.isEmpty())
        return u"Een opgeslagen gegeven is onleesbaar: "_s + m_reden;
    return u"Het opgeslagen gegeven "_s + Weergave::aangehaald(m_plek) + u" is onleesbaar: "_s + m_reden;
}
