/*
 * Fetches a stored drawing and then its kind of paper from the administration and renders them as
 * PNG; a missing drawing, or an `Administratie` destroyed during the first wait, gives nothing.
 */
#include "Tekenen/MaakTekeningPng.h"

#include "Kern/Administratie/Administratie.h"
#include "Tekenen/Tekeningbeeld.h"

#include <QPointer>

QCoro::Task<std::optional<QByteArray>> maakTekeningPng(Administratie& administratie, QString lesId,
                                                       QString tekeningId, double schaal) {
    QPointer<Administratie> zelf(&administratie);
    const std::optional<QByteArray> data = co_await administratie.haalTekeningOp(lesId, tekeningId);
    if (!data || !zelf)
        co_return std::nullopt;
    const bool witBlad = co_await zelf->isWitBlad(lesId, tekeningId);
    co_return tekeningPng(*data, witBlad, schaal);
}
