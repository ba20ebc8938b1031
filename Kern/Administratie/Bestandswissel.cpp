/*
 * Turns the repository's answer to a record's write into the files to remove and the sentence for
 * the teacher.
 */
#include "Kern/Administratie/Bestandswissel.h"

using namespace Qt::StringLiterals;

QStringList Bestandswissel::teWissen(const Bevestiging& antwoord) const {
    if (antwoord.alAanvaard())
        return oud;
    if (antwoord.alGeweigerd())
        return nieuw;
    // Two accepted and one refused, or no write at all, ends here.
    return {};
}

std::optional<QString> Bestandswissel::melding(const QString& wat, const Bevestiging& antwoord) {
    const std::optional<QString> weigering = antwoord.weigering();
    if (!weigering)
        return std::nullopt;
    QString reden = weigering->trimmed();
    // The sentence gets its own full stop, so "Geen toegang.." ends with one.
    while (reden.endsWith(u'.'))
        reden.chop(1);
    QString zin =
        wat + u" kon niet bewaard worden"_s + (reden.isEmpty() ? QString() : u": "_s + reden) + u'.';
    if (antwoord.alGeweigerd())
        zin += u" Er is niets veranderd."_s;
    return zin;
}
