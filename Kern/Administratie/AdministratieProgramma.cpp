#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Bibliotheek/Repertoiregegevens.h"
#include "Kern/Lessen/Les.h"

#include <functional>

using namespace Qt::StringLiterals;

std::optional<Programmastuk> Administratie::nieuwProgrammastuk(const QString& werkId,
                                                               const QString& deelnemerId,
                                                               const QString& tekst,
                                                               const QList<Programmastuk::Rol>& rollen) {
    const std::optional<QString> eigenId = eigenWerkId(werkId);
    if (!eigenId)
        return std::nullopt;
    const std::optional<Werk> werk = werkMetId(*eigenId);
    if (!werk)
        return std::nullopt;
    // A text that names no part of the work puts the whole work on the repertoire.
    const QString deel = Bijsnijden::witruimte(tekst);
    const bool isDeel = !deel.isEmpty() && werk->opsomming.contains(deel);

    Programmastuk stuk;
    stuk.id = nieuweUuid();
    stuk.werkId = *eigenId;
    stuk.tekst = tekst;
    stuk.rollen = rollen;

    if (const std::optional<QString> lesuurId = Les::groepslesuurIdUit(deelnemerId)) {
        if (isDeel)
            voegDelenToeAanGroepsuur({deel}, *eigenId, *lesuurId);
        else
            voegWerkToeAanGroepsuur(*eigenId, *lesuurId);
        return stuk;
    }

    const Repertoiredoel doel = Repertoiredoel::inschrijving(deelnemerId);
    if (isDeel)
        voegDelenToe({deel}, *eigenId, deelnemerId);
    else if (Repertoiregegevens::itemsVanWerk(*this, *eigenId, doel).isEmpty())
        nieuwRepertoireItem(*eigenId, deelnemerId, std::nullopt, {});
    QList<RepertoireItem> items = Repertoiregegevens::itemsVanWerk(*this, *eigenId, doel);
    if (items.isEmpty())
        return std::nullopt;
    // The oldest item, the one further parts are merged into.
    Volgordes::sorteerRepertoire(items, std::less<QDateTime>());
    stuk.repertoireId = items.first().id;
    return stuk;
}
