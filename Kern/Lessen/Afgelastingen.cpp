/*
 * Works out whether lessons on a date are cancelled and with which words. Each answer goes back to
 * one lookup of an enrolment's lesson on that date. For a group hour that is the group's own
 * lesson; for another hour the answers of the enrolled pupils are combined, strictly for the yes
 * or no and more loosely for the text.
 */
#include "Kern/Lessen/Afgelastingen.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Lessen/Lesdagen.h"

#include <QStringList>

#include <algorithm>

namespace Afgelastingen {

namespace {

std::optional<Les::Afgelasting> afgelastingVan(const Administratie& administratie, const QString& id,
                                               const QDateTime& datum) {
    const std::optional<Les> les = Lesdagen::lesVanInschrijvingOpDatum(administratie, id, datum);
    // No lesson on that date and a lesson that is not cancelled give the same empty result.
    return les ? les->afgelast : std::nullopt;
}

bool isGroepsuur(const Administratie& administratie, const QString& lesuurId) {
    const std::optional<Lesuur> lesuur = administratie.lesuurMetId(lesuurId);
    // Having a subject is what marks a group hour; an unknown id counts as no group hour.
    return lesuur && lesuur->vak;
}

} // namespace

bool isLesAfgelastOpDatum(const Administratie& administratie, const Inschrijving& inschrijving,
                          const QDateTime& datum) {
    return afgelastingVan(administratie, inschrijving.id, datum).has_value();
}

bool isLesuurAfgelastOpDatum(const Administratie& administratie, const QString& lesuurId,
                             const QDateTime& datum) {
    // The group lesson is stored under an enrolment id derived from the hour's id, so the same
    // lookup serves both kinds.
    if (isGroepsuur(administratie, lesuurId))
        return afgelastingVan(administratie, Les::groepsinschrijvingId(lesuurId), datum).has_value();
    const QList<Inschrijving> leden = administratie.inschrijvingenVanLesuur(lesuurId, datum);
    // `all_of` is true for an empty list, so without the first test an hour with no pupils would
    // count as cancelled.
    return !leden.isEmpty() && std::all_of(leden.cbegin(), leden.cend(), [&](const Inschrijving& i) {
        return isLesAfgelastOpDatum(administratie, i, datum);
    });
}

std::optional<QString> afgelastingstekst(const Administratie& administratie, const Inschrijving& inschrijving,
                                         const QDateTime& datum) {
    const std::optional<Les::Afgelasting> afgelast = afgelastingVan(administratie, inschrijving.id, datum);
    return afgelast ? std::optional(afgelast->omschrijving()) : std::nullopt;
}

std::optional<QString> afgelastingstekstVanLesuur(const Administratie& administratie, const QString& lesuurId,
                                                  const QDateTime& datum) {
    if (isGroepsuur(administratie, lesuurId)) {
        const std::optional<Les::Afgelasting> afgelast =
            afgelastingVan(administratie, Les::groepsinschrijvingId(lesuurId), datum);
        return afgelast ? std::optional(afgelast->omschrijving()) : std::nullopt;
    }
    QStringList teksten;
    // Pupils whose lesson goes on add no text. With one of three cancelled, the hour still gets
    // that text, although `isLesuurAfgelastOpDatum` gives false for it.
    for (const Inschrijving& inschrijving : administratie.inschrijvingenVanLesuur(lesuurId, datum))
        if (const std::optional<QString> tekst = afgelastingstekst(administratie, inschrijving, datum);
            tekst && !teksten.contains(*tekst))
            teksten.append(*tekst);
    // Equal texts were added once, so a size of one means that the cancelled lessons agree; two
    // different texts give nothing.
    if (teksten.size() != 1)
        return std::nullopt;
    return teksten.first();
}

} // namespace Afgelastingen
