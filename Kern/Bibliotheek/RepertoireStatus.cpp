/*
 * Turns a repertoire status into its storage key or its display label, and reads keys back either
 * strictly or leniently.
 */
#include "Kern/Bibliotheek/RepertoireStatus.h"

using namespace Qt::StringLiterals;

QList<RepertoireStatus> RepertoireStatussen::alle() {
    return {RepertoireStatus::inStudie, RepertoireStatus::afgewerkt};
}

QString RepertoireStatussen::ruweWaarde(RepertoireStatus status) {
    // A choice between two: a third status would silently be written as "afgewerkt", and `tekst`
    // would label it the same way.
    return status == RepertoireStatus::inStudie ? u"inStudie"_s : u"afgewerkt"_s;
}

std::optional<RepertoireStatus> RepertoireStatussen::uitRuweWaarde(const QString& tekst) {
    if (tekst == u"inStudie"_s)
        return RepertoireStatus::inStudie;
    if (tekst == u"afgewerkt"_s)
        return RepertoireStatus::afgewerkt;
    return std::nullopt;
}

RepertoireStatus RepertoireStatussen::uitOpgeslagenTekst(const QString& tekst) {
    // Empty text also reads as finished.
    return tekst == u"inStudie"_s ? RepertoireStatus::inStudie : RepertoireStatus::afgewerkt;
}

QString RepertoireStatussen::tekst(RepertoireStatus status) {
    return status == RepertoireStatus::inStudie ? u"In studie"_s : u"Afgewerkt"_s;
}
