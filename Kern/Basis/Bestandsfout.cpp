/*
 * Composes the readable message from path and reason.
 */
#include "Kern/Basis/Bestandsfout.h"

#include "Kern/Basis/Weergave.h"

using namespace Qt::StringLiterals;

Bestandsfout::Bestandsfout(QString pad, QString reden) : m_pad(std::move(pad)), m_reden(std::move(reden)) {
    // `what()` returns a pointer into these bytes, so they must live in the object.
    m_what = melding().toUtf8();
}

QString Bestandsfout::melding() const {
    return u"Het bestand "_s + Weergave::aangehaald(m_pad) + u" kon niet worden bewaard: "_s + m_reden;
}
