/*
 * Keeps a request for suitable lesson hours: it converts the request to and from its stored CBOR
 * document, derives its state, and compares the family's answer with the hours as they are now.
 * The state is not stored but worked out from the withdrawn flag, the optional fields and the
 * deadline at a given moment. The offer holds copies of the hours, so a chosen hour that has since
 * been removed can still be described. Reading and writing use the same keys, so a change to one
 * needs the same change in the other.
 */
#include "Kern/Lessen/Lesmomentvraag.h"

#include "Kern/Lessen/Lesuur.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Tijdwaarde.h"
#include "Kern/Opslagvorm/Documentschrijver.h"
#include "Kern/Opslagvorm/Leesregels.h"

#include <QCborArray>

using namespace Qt::StringLiterals;

QCborMap Lesmomentvraag::Aanbod::naarDocument() const {
    QCborMap map;
    map.insert(u"lesuurId"_s, lesuurId);
    map.insert(u"weekdag"_s, Weekdagen::naarWaarde(weekdag));
    map.insert(u"beginMinuut"_s, beginMinuut);
    map.insert(u"duurMinuten"_s, duurMinuten);
    // Without a place the key is left out altogether, and lees() then gives back an absent place
    // rather than an empty text.
    if (plaats)
        map.insert(u"plaats"_s, *plaats);
    return map;
}

Lesmomentvraag::Aanbod Lesmomentvraag::Aanbod::lees(const Documentlezer& lezer) {
    Aanbod a;
    a.lesuurId = lezer.verplichteTekst(u"lesuurId"_s);
    const auto dag = Weekdagen::uitNummer(lezer.verplichtGeheel(u"weekdag"_s));
    // fout() has to leave this function by throwing, because the next step dereferences `dag`
    // without another check.
    if (!dag)
        lezer.fout(u"geen weekdag van 1 tot 7"_s, u"weekdag"_s);
    a.weekdag = *dag;
    a.beginMinuut = lezer.verplichtGeheel(u"beginMinuut"_s);
    a.duurMinuten = lezer.verplichtGeheel(u"duurMinuten"_s);
    a.plaats = lezer.tekst(u"plaats"_s);
    return a;
}

QCborMap Lesmomentvraag::Antwoord::Keuze::naarDocument() const {
    return QCborMap{{u"lesuurId"_s, lesuurId}, {u"voorkeur"_s, voorkeur}};
}

Lesmomentvraag::Antwoord::Keuze Lesmomentvraag::Antwoord::Keuze::lees(const Documentlezer& lezer) {
    // A choice without an id does not make the whole answer unreadable: it gets the id "", which
    // gekozenLesmomenten() leaves out unless an hour carries that same id.
    return Keuze{lezer.tekst(u"lesuurId"_s).value_or(QString()),
                 lezer.waarheid(u"voorkeur"_s).value_or(false)};
}

// Trims a copy; the remark itself is kept and stored as it was typed.
std::optional<QString> Lesmomentvraag::Antwoord::getrimdeOpmerking() const {
    QString getrimd = Bijsnijden::witruimteEnRegeleinden(opmerking);
    if (getrimd.isEmpty())
        return std::nullopt;
    return getrimd;
}

QCborMap Lesmomentvraag::Antwoord::naarDocument() const {
    QCborMap map;
    map.insert(u"keuzes"_s, Documentschrijver::lijst(keuzes));
    map.insert(u"opmerking"_s, opmerking);
    map.insert(u"ingevuldOp"_s, Tijdwaarde::schrijf(ingevuldOp));
    return map;
}

Lesmomentvraag::Antwoord Lesmomentvraag::Antwoord::lees(const Documentlezer& lezer) {
    Antwoord a;
    a.keuzes = lezer.lijst(u"keuzes"_s, &Keuze::lees).value_or(QList<Keuze>());
    a.opmerking = lezer.tekst(u"opmerking"_s).value_or(QString());
    a.ingevuldOp = lezer.tijdstip(u"ingevuldOp"_s).value_or(Leesregels::verreVerleden());
    return a;
}

Lesmomentvraag::Stand Lesmomentvraag::stand(const QDateTime& moment) const {
    // The order of these tests decides the result, since several can hold at once. A withdrawn
    // request that also has an answer counts as withdrawn, and an answer keeps the state at
    // ingevuld even when the deadline has passed.
    if (ingetrokken)
        return Stand::ingetrokken;
    if (overgenomenOp)
        return Stand::overgenomen;
    if (antwoord)
        return Stand::ingevuld;
    // The comparison is strict: at exactly `vervaltOp` the request is still open, and it expires
    // just after.
    if (vervaltOp < moment)
        return Stand::vervallen;
    return Stand::gevraagd;
}

bool Lesmomentvraag::magOpnieuw(const QDateTime& moment) const {
    const Stand nu = stand(moment);
    // Only ingevuld and overgenomen refuse, so an answer that was not withdrawn blocks a new
    // request, also after the deadline.
    return nu == Stand::gevraagd || nu == Stand::vervallen || nu == Stand::ingetrokken;
}

// The labels are texts for display and do not all match the names of the states: ingevuld reads
// "na te kijken" and vervallen reads "geen antwoord".
QString Lesmomentvraag::label(Stand stand) {
    switch (stand) {
    case Stand::gevraagd:
        return u"gevraagd"_s;
    case Stand::ingevuld:
        return u"na te kijken"_s;
    case Stand::overgenomen:
        return u"overgenomen"_s;
    case Stand::vervallen:
        return u"geen antwoord"_s;
    case Stand::ingetrokken:
        return u"ingetrokken"_s;
    }
    // Reached only by a value outside the enum. Leaving out a default case lets the compiler warn
    // when a new state has no label.
    return QString();
}

QCborMap Lesmomentvraag::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"leerkrachtId"_s, leerkrachtId);
    map.insert(u"academieId"_s, academieId);
    map.insert(u"leerlingId"_s, leerlingId);
    map.insert(u"inschrijvingIds"_s, QCborArray::fromStringList(inschrijvingIds));
    map.insert(u"schooljaar"_s, schooljaar.naarWaarde());
    map.insert(u"voornaam"_s, voornaam);
    map.insert(u"vakken"_s, QCborArray::fromStringList(vakken));
    map.insert(u"school"_s, school);
    map.insert(u"leerkracht"_s, leerkracht);
    map.insert(u"aanbod"_s, Documentschrijver::lijst(aanbod));
    map.insert(u"adressen"_s, QCborArray::fromStringList(adressen));
    map.insert(u"onderwerp"_s, onderwerp);
    map.insert(u"tekst"_s, tekst);
    map.insert(u"gevraagdOp"_s, Tijdwaarde::schrijf(gevraagdOp));
    map.insert(u"vervaltOp"_s, Tijdwaarde::schrijf(vervaltOp));
    // The three optional fields are written only when set, because stand() takes the mere presence
    // of `antwoord` and `overgenomenOp` as a state.
    if (herinnerdOp)
        map.insert(u"herinnerdOp"_s, Tijdwaarde::schrijf(*herinnerdOp));
    if (antwoord)
        map.insert(u"antwoord"_s, antwoord->naarDocument());
    if (overgenomenOp)
        map.insert(u"overgenomenOp"_s, Tijdwaarde::schrijf(*overgenomenOp));
    map.insert(u"ingetrokken"_s, ingetrokken);
    return map;
}

Lesmomentvraag Lesmomentvraag::lees(const Documentlezer& lezer) {
    Lesmomentvraag v;
    v.id = lezer.verplichteTekst(u"id"_s);
    v.leerkrachtId = lezer.tekst(u"leerkrachtId"_s).value_or(QString());
    v.academieId = lezer.tekst(u"academieId"_s).value_or(QString());
    v.leerlingId = lezer.tekst(u"leerlingId"_s).value_or(QString());
    v.inschrijvingIds = lezer.teksten(u"inschrijvingIds"_s).value_or(QStringList());
    v.schooljaar = Leesregels::verplichtSchooljaar(lezer, u"schooljaar"_s);
    v.voornaam = lezer.tekst(u"voornaam"_s).value_or(QString());
    v.vakken = lezer.teksten(u"vakken"_s).value_or(QStringList());
    v.school = lezer.tekst(u"school"_s).value_or(QString());
    v.leerkracht = lezer.tekst(u"leerkracht"_s).value_or(QString());
    v.aanbod = lezer.lijst(u"aanbod"_s, &Aanbod::lees).value_or(QList<Aanbod>());
    v.adressen = lezer.teksten(u"adressen"_s).value_or(QStringList());
    v.onderwerp = lezer.tekst(u"onderwerp"_s).value_or(QString());
    v.tekst = lezer.tekst(u"tekst"_s).value_or(QString());
    v.gevraagdOp = lezer.tijdstip(u"gevraagdOp"_s).value_or(Leesregels::verreVerleden());
    // With the distant past as its deadline, a request stored without `vervaltOp` reads as
    // expired, not as open, as long as it has no answer and was neither taken over nor withdrawn.
    v.vervaltOp = lezer.tijdstip(u"vervaltOp"_s).value_or(Leesregels::verreVerleden());
    // No value_or here: a missing key must stay absent, or stand() would see a request as answered
    // or taken over that is not.
    v.herinnerdOp = lezer.tijdstip(u"herinnerdOp"_s);
    v.antwoord = lezer.record(u"antwoord"_s, &Antwoord::lees);
    v.overgenomenOp = lezer.tijdstip(u"overgenomenOp"_s);
    v.ingetrokken = lezer.waarheid(u"ingetrokken"_s).value_or(false);
    return v;
}

Lesmomentvraag::Aanbod Lesmomentvraag::Aanbod::vanLesuur(const Lesuur& lesuur,
                                                         const std::optional<QString>& plaats) {
    // The values follow the order of the fields in Aanbod. Begin and duration have the same type,
    // so swapping them would still compile.
    return Aanbod{lesuur.id, lesuur.weekdag, lesuur.beginMinuut, lesuur.duurMinuten, plaats};
}

QList<Lesmomentkeuze> Lesmomentvraag::gekozenLesmomenten(const QList<Lesuur>& lesuren) const {
    QList<Lesmomentkeuze> uit;
    if (!antwoord)
        return uit;
    // The map holds pointers into `lesuren`, which stay valid because the caller's list is not
    // changed while this method runs.
    QHash<QString, const Lesuur*> perId;
    for (const Lesuur& lesuur : lesuren) {
        // With two hours of the same id the first one counts; a plain insert would let the last
        // one win.
        if (!perId.contains(lesuur.id))
            perId.insert(lesuur.id, &lesuur);
    }
    QSet<QString> gezien;
    for (const Antwoord::Keuze& keuze : antwoord->keuzes) {
        // The first choice of an hour decides, its preference included: A preferred followed by A
        // not preferred gives A once, as preferred.
        if (gezien.contains(keuze.lesuurId))
            continue;
        gezien.insert(keuze.lesuurId);
        // value() gives a null pointer for an id that is not in the map, which is how a choice of
        // a removed hour drops out.
        if (const Lesuur* lesuur = perId.value(keuze.lesuurId))
            uit.append(Lesmomentkeuze::vanLesuur(*lesuur, keuze.voorkeur));
    }
    return uit;
}

QList<Lesmomentvraag::Aanbod> Lesmomentvraag::verdwenenKeuzes(const QList<Lesuur>& lesuren) const {
    QList<Aanbod> uit;
    if (!antwoord)
        return uit;
    QSet<QString> bestaand;
    for (const Lesuur& lesuur : lesuren)
        bestaand.insert(lesuur.id);
    QSet<QString> gekozen;
    for (const Antwoord::Keuze& keuze : antwoord->keuzes)
        gekozen.insert(keuze.lesuurId);
    // Walking the offer instead of the choices gives the offered order, and an hour chosen twice
    // appears once if it was offered once. A chosen id that is neither in the offer nor among the
    // hours shows up in neither this list nor that of gekozenLesmomenten().
    for (const Aanbod& a : aanbod) {
        if (gekozen.contains(a.lesuurId) && !bestaand.contains(a.lesuurId))
            uit.append(a);
    }
    return uit;
}
