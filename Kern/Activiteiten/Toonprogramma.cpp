/*
 * Creates, reads and writes the programme of one participant at one recital. The id is normally
 * made from the activity and participant ids, both for a new programme and when a document has
 * none, so the same pair gives the same id.
 */
#include "Kern/Activiteiten/Toonprogramma.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Opslagvorm/Documentschrijver.h"

#include <QCborArray>

using namespace Qt::StringLiterals;

Toonprogramma Toonprogramma::nieuw(const QString& activiteitId, const QString& inschrijvingId,
                                   Schooljaar schooljaar) {
    Toonprogramma p;
    p.id = maakId(activiteitId, inschrijvingId);
    p.schooljaar = schooljaar;
    p.activiteitId = activiteitId;
    p.inschrijvingId = inschrijvingId;
    return p;
}

// "a1" and "groep-7" give "a1_groep-7". The order of the arguments matters: swapped, they give
// another id.
QString Toonprogramma::maakId(const QString& activiteitId, const QString& deelnemerId) {
    return activiteitId + u'_' + deelnemerId;
}

// A note of only spaces and line breaks counts as empty; the ids and school year do not count at
// all.
bool Toonprogramma::isLeeg() const {
    return stukken.isEmpty() && bijlagen.isEmpty() && Bijsnijden::witruimteEnRegeleinden(notitie).isEmpty();
}

QCborMap Toonprogramma::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"schooljaar"_s, schooljaar.naarWaarde());
    map.insert(u"activiteitId"_s, activiteitId);
    map.insert(u"inschrijvingId"_s, inschrijvingId);
    map.insert(u"stukken"_s, Documentschrijver::lijst(stukken));
    map.insert(u"bijlagen"_s, Documentschrijver::lijst(bijlagen));
    map.insert(u"notitie"_s, notitie);
    return map;
}

Toonprogramma Toonprogramma::lees(const Documentlezer& lezer) {
    Toonprogramma p;
    // Kept aside until the end, because the fallback id needs the two ids read in between. An id
    // that is present wins, even if it differs from what `maakId` would give.
    const std::optional<QString> id = lezer.tekst(u"id"_s);
    // A document without a readable value here falls back on the reader's current school year, so
    // what it yields depends on when it is read.
    p.schooljaar = lezer.schooljaar(u"schooljaar"_s).value_or(lezer.schooljaarVanNu());
    p.activiteitId = lezer.tekst(u"activiteitId"_s).value_or(QString());
    p.inschrijvingId = lezer.tekst(u"inschrijvingId"_s).value_or(QString());
    p.stukken = lezer.lijst(u"stukken"_s, &Programmastuk::lees).value_or(QList<Programmastuk>());
    p.bijlagen = lezer.elk(u"bijlagen"_s, &Les::Bijlage::lees).value_or(QList<Les::Bijlage>());
    p.notitie = lezer.tekst(u"notitie"_s).value_or(QString());
    p.id = id.value_or(maakId(p.activiteitId, p.inschrijvingId));
    return p;
}
