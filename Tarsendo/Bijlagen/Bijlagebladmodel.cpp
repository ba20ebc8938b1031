/*
 * Clamps the height of the picture sheet and passes its fetch on to the administration, keeping no
 * copy of the answer.
 */
#include "Tarsendo/Bijlagen/Bijlagebladmodel.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Venster/Bladhoogte.h"

Bijlagebladmodel::Bijlagebladmodel(Administratie& administratie, QString lesId, Les::Bijlage bijlage,
                                   QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_lesId(std::move(lesId))
    , m_bijlage(std::move(bijlage)) {}

int Bijlagebladmodel::hoogte(std::optional<int> beschikbaar) {
    return bladhoogte(beschikbaar.value_or(hoogste), laagste, hoogste);
}

QCoro::Task<std::optional<QByteArray>> Bijlagebladmodel::haalOp() {
    // The pointer turns null when the administration is destroyed, so a later call answers nothing
    // instead of following it.
    QPointer<Administratie> administratie = m_administratie;
    if (!administratie)
        co_return std::nullopt;
    co_return co_await administratie->haalBijlageOp(m_bijlage, m_lesId);
}
