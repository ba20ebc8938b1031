/*
 * Answers questions about one enrolment, stores it and takes hours out of it. `lesuurIds` holds
 * the hours as they are now; `lesuurIdsOp` works back from them through `lesuurwissels` to an
 * earlier day, and a proposal takes precedence over them in `voorgesteldLesuurId`. `naarDocument`
 * leaves out absent values and `lees` turns a missing key back into an absent value, so both must
 * agree on every key.
 */
#include "Kern/Leerlingen/Inschrijving.h"

#include "Kern/Academies/Academie.h"
#include "Kern/Opslagvorm/Documentschrijver.h"

#include <QCborArray>

using namespace Qt::StringLiterals;

bool Inschrijving::isVolwassene() const {
    return doelgroep && doelgroep->toLower().startsWith(u"volwassen"_s);
}

std::optional<QString> Inschrijving::voorgesteldLesuurId() const {
    // A proposal decides even when it names no hour: the result is then empty and does not fall
    // back on `lesuurIds`.
    if (voorstel)
        return voorstel->lesuurId;
    if (lesuurIds.isEmpty())
        return std::nullopt;
    return lesuurIds.first();
}

std::optional<QString> Inschrijving::eersteLesuurIdIn(const QSet<QString>& ids) const {
    for (const QString& id : lesuurIds) {
        if (ids.contains(id))
            return id;
    }
    return std::nullopt;
}

QStringList Inschrijving::lesuurIdsOp(const QDate& dag) const {
    QStringList ids = lesuurIds;
    // Works on a copy, and from the newest change back, because each change can only be undone
    // from the state it left behind. If A became B and then B became C, a day before both goes
    // from C to B and then to A.
    for (auto wissel = lesuurwissels.crbegin(); wissel != lesuurwissels.crend(); ++wissel)
        if (wissel->geldtNietOp(dag))
            wissel->maakOngedaan(ids);
    return ids;
}

std::optional<QString> Inschrijving::leerjaartekst() const {
    if (!leerjaar)
        return std::nullopt;
    return leerjaar->tekstMetV(isVolwassene());
}

std::optional<qint64> Inschrijving::graad() const {
    if (!leerjaar)
        return std::nullopt;
    return leerjaar->graad;
}

QStringList Inschrijving::ontbrekendeGegevens() const {
    QStringList uit;
    // Only presence is tested here, so a target group holding an empty text counts as filled in;
    // the subject is no optional, and there an empty text means missing.
    if (!doelgroep)
        uit.append(u"doelgroep"_s);
    if (!leerjaar)
        uit.append(u"leerjaar"_s);
    if (instrument.isEmpty())
        uit.append(u"vak"_s);
    return uit;
}

QCborMap Inschrijving::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"leerlingId"_s, leerlingId);
    map.insert(u"schooljaar"_s, schooljaar.naarWaarde());
    if (leerjaar)
        map.insert(u"leerjaar"_s, leerjaar->naarWaarde());
    if (doelgroep)
        map.insert(u"doelgroep"_s, *doelgroep);
    if (richting)
        map.insert(u"richting"_s, *richting);
    if (optie)
        map.insert(u"optie"_s, *optie);
    map.insert(u"instrument"_s, instrument);
    map.insert(u"lesuurIds"_s, QCborArray::fromStringList(lesuurIds));
    map.insert(u"jaarplan"_s, jaarplan.naarDocument());
    map.insert(u"lesmomenten"_s, Documentschrijver::lijst(lesmomenten));
    if (voorstel)
        map.insert(u"voorstel"_s, voorstel->naarDocument());
    if (leerlingnaam)
        map.insert(u"leerlingnaam"_s, *leerlingnaam);
    if (!lesuurwissels.isEmpty())
        map.insert(u"lesuurwissels"_s, Documentschrijver::lijst(lesuurwissels));
    return map;
}

Inschrijving Inschrijving::lees(const Documentlezer& lezer) {
    Inschrijving i;
    i.id = lezer.verplichteTekst(u"id"_s);
    i.leerlingId = lezer.tekst(u"leerlingId"_s).value_or(QString());
    // The fallback depends on the moment of reading, so a document without this key can give
    // another school year when it is read again later.
    if (std::optional<Schooljaar> jaar = lezer.schooljaar(u"schooljaar"_s))
        i.schooljaar = *jaar;
    else
        i.schooljaar = lezer.schooljaarVanNu();
    if (const std::optional<QString> tekst = lezer.tekst(u"leerjaar"_s))
        i.leerjaar = Leerjaar::uitTekst(*tekst);
    i.doelgroep = lezer.tekst(u"doelgroep"_s);
    i.richting = lezer.tekst(u"richting"_s);
    i.optie = lezer.tekst(u"optie"_s);
    i.instrument = lezer.tekst(u"instrument"_s).value_or(QString());
    i.lesuurIds = lezer.teksten(u"lesuurIds"_s).value_or(QStringList());
    i.jaarplan = lezer.record(u"jaarplan"_s, &Jaarplan::lees).value_or(Jaarplan());
    i.lesmomenten = lezer.lijst(u"lesmomenten"_s, &Lesmomentkeuze::lees).value_or(QList<Lesmomentkeuze>());
    i.voorstel = lezer.record(u"voorstel"_s, &Lesuurvoorstel::lees);
    i.leerlingnaam = lezer.tekst(u"leerlingnaam"_s);
    // Only a help for the days before a change: never worth losing the enrolment over.
    if (lezer.waarde(u"lesuurwissels"_s).isArray())
        i.lesuurwissels = lezer.elk(u"lesuurwissels"_s, &Lesuurwissel::lees).value_or(QList<Lesuurwissel>());
    return i;
}

std::optional<Leerjaar> volgendLeerjaar(const Inschrijving& inschrijving, const Academie& academie) {
    const QList<Leerjaar> jaren =
        inschrijving.doelgroep ? academie.leerjarenVoorDoelgroep(*inschrijving.doelgroep) : QList<Leerjaar>();
    if (!inschrijving.leerjaar)
        return std::nullopt;
    // Takes the first larger year in list order, so the academy's list has to ascend for this to
    // be the next one. With 2.1, 2.2 and 3.1, an enrolment in 2.2 gets 3.1 and one in 3.1 keeps
    // 3.1. Its own year need not be in the list, and without a target group the list is empty and
    // the year stays.
    for (const Leerjaar& jaar : jaren)
        if (*inschrijving.leerjaar < jaar)
            return jaar;
    return inschrijving.leerjaar;
}

void Inschrijving::verwijderLesuren(const QSet<QString>& ids) {
    lesuurIds.removeIf([&](const QString& id) { return ids.contains(id); });
    lesmomenten.removeIf([&](const Lesmomentkeuze& keuze) { return ids.contains(keuze.lesuurId); });
    // A proposal is read before `lesuurIds`, so one that names a removed hour would keep
    // presenting that hour. A proposal without an hour stays, and so do the year plan and
    // `lesuurwissels`.
    if (voorstel && voorstel->lesuurId && ids.contains(*voorstel->lesuurId))
        voorstel.reset();
}
