/*
 * Turns the recorder's elapsed seconds into the two texts and passes on the two ways to end. The
 * recorder is held weakly: once it is destroyed the texts read as for zero seconds and `weg` does
 * nothing.
 */
#include "Tarsendo/Opnames/OpnamemeldingModel.h"

#include "Geluid/Opnemer.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Materiaal/Geluid.h"

#include <algorithm>

using namespace Qt::StringLiterals;

OpnamemeldingModel::OpnamemeldingModel(Opnemer& opnemer, std::function<void()> stop, QObject* ouder)
    : QObject(ouder), m_opnemer(&opnemer), m_stop(std::move(stop)) {
    connect(&opnemer, &Opnemer::verstrekenGewijzigd, this, &OpnamemeldingModel::gewijzigd);
}

QString OpnamemeldingModel::opgenomenNa(double verstreken) {
    return u"Aan het opnemen — "_s + Les::duurTekst(verstreken, Les::Afronding::afgekapt);
}

// Stops at zero, so an overrun never shows a negative time. Both texts drop their fraction: with a
// limit of whole seconds, 7.6 elapsed reads as 7, and the rest as the limit minus 8.
QString OpnamemeldingModel::overNa(double verstreken) {
    return u"nog "_s +
           Les::duurTekst(std::max(0.0, Geluid::langsteOpname - verstreken), Les::Afronding::afgekapt);
}

QString OpnamemeldingModel::opgenomen() const {
    return opgenomenNa(m_opnemer ? m_opnemer->verstreken() : 0);
}

QString OpnamemeldingModel::over() const {
    return overNa(m_opnemer ? m_opnemer->verstreken() : 0);
}

void OpnamemeldingModel::stop() {
    if (m_stop)
        m_stop();
}

void OpnamemeldingModel::weg() {
    // What the stop gives is dropped; the recorder removes its file all the same.
    if (m_opnemer)
        m_opnemer->stop();
}
