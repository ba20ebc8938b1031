/*
 * Tries the bytes as templates first and moves on to own goals only when that ends in an error
 * other than `leeg`; the first reading or refusal found is returned at once.
 */
#include "Kern/Jaarplannen/Rekenbladlezing.h"

namespace Rekenbladlezing {

Uitkomst lees(const QByteArray& bytes, const Doelenbron& doelenbron, const QStringList& rubrieknamen) {
    Jaarplansjabloonbestand::Uitkomst sjablonen = Jaarplansjabloonbestand::lees(bytes, doelenbron);
    if (auto* inlezing = std::get_if<Jaarplansjabloonbestand::Inlezing>(&sjablonen))
        return std::move(*inlezing);
    if (auto* weigering = std::get_if<Lijstweigering>(&sjablonen))
        return std::move(*weigering);
    if (std::get<Jaarplansjabloonbestand::Fout>(sjablonen) == Jaarplansjabloonbestand::Fout::leeg)
        return Jaarplansjabloonbestand::Fout::leeg;

    Eigendoelenbestand::Uitkomst doelen = Eigendoelenbestand::lees(bytes, rubrieknamen);
    if (auto* inlezing = std::get_if<Eigendoelenbestand::Inlezing>(&doelen))
        return std::move(*inlezing);
    if (auto* weigering = std::get_if<Lijstweigering>(&doelen))
        return std::move(*weigering);
    const Eigendoelenbestand::Fout fout = std::get<Eigendoelenbestand::Fout>(doelen);
    // Here neither reader got through: `onleesbaar` becomes the answer for an unknown spreadsheet,
    // while other errors of the goals reader are passed on unchanged.
    if (fout == Eigendoelenbestand::Fout::onleesbaar)
        return OnbekendRekenblad();
    return fout;
}

} // namespace Rekenbladlezing
