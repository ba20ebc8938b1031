#include "Tarsendo/Lessen/MaakTekeningPng.h"

// Drawings cannot be rendered yet, so no drawing gives an image.
QCoro::Task<std::optional<QByteArray>> maakTekeningPng(Administratie&, QString, QString, double) {
    co_return std::nullopt;
}
