/*
 * Turns an academy and its parts into CBOR maps and back, and answers questions about its
 * structure, such as which years or options a `doelgroep` has. Each part writes itself with
 * `naarDocument` and is read by a static `lees`; the academy's own pair calls those of its parts,
 * so the keys in both directions have to stay equal. An optional field without a value is left out
 * of the map. The look-ups compare codes and ids through `zelfdeTekst` and return copies, so
 * changing a result does not change the academy.
 */
#include "Kern/Academies/Academie.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Tekstgelijkheid.h"
#include "Kern/Opslagvorm/Documentschrijver.h"
#include "Kern/Opslagvorm/Leesregels.h"

#include <QCborArray>

#include <algorithm>

using namespace Qt::StringLiterals;

// The same text closes the list below; change the two together.
const QString Academie::Instrument::groepsvakken = u"Groepsvakken"_s;
const QStringList Academie::Instrument::vakgroepen = {u"Toetsen"_s, u"Snaren"_s,        u"Tokkel"_s,
                                                      u"Hout"_s,    u"Koper"_s,         u"Slagwerk"_s,
                                                      u"Zang"_s,    u"Jazz-pop-rock"_s, u"Groepsvakken"_s};

namespace {

// This helper and the ones below read required keys. Optional ones are read from `lezer` directly,
// without them.
QString tekst(const Documentlezer& lezer, const QString& sleutel) {
    return lezer.verplichteTekst(sleutel);
}

bool waarheid(const Documentlezer& lezer, const QString& sleutel) {
    return lezer.verplichteWaarheid(sleutel);
}

// `lezer.teksten` gives an optional list; `verplicht` turns it into a plain one and gets the key
// along for its message.
QStringList teksten(const Documentlezer& lezer, const QString& sleutel) {
    return lezer.verplicht(lezer.teksten(sleutel), sleutel);
}

// The element type follows from `lees`: with `&Richting::lees` the result is a list of `Richting`.
template <class Lezer>
auto lijst(const Documentlezer& lezer, const QString& sleutel, Lezer&& lees) {
    return lezer.verplicht(lezer.lijst(sleutel, std::forward<Lezer>(lees)), sleutel);
}

// The same for one nested part, such as `lesvorm`.
template <class Lezer>
auto record(const Documentlezer& lezer, const QString& sleutel, Lezer&& lees) {
    return lezer.verplicht(lezer.record(sleutel, std::forward<Lezer>(lees)), sleutel);
}

// Gives the raw value, for callers that check its shape themselves. Only an undefined value counts
// as missing: a null passes here and then fails the caller's `isMap` or `isString`.
QCborValue vereist(const Documentlezer& lezer, const QString& sleutel) {
    const QCborValue waarde = lezer.waarde(sleutel);
    if (waarde.isUndefined())
        lezer.fout(u"de sleutel ontbreekt"_s, sleutel);
    return waarde;
}

} // namespace

// --- Afzender, Vestiging

bool Academie::Afzender::isLeeg(const QString& naam, const QString& email) {
    // Both have to be empty after trimming; a name without an email, or the reverse, is not
    // `leeg`.
    return Bijsnijden::witruimte(naam).isEmpty() && Bijsnijden::witruimte(email).isEmpty();
}

QCborMap Academie::Afzender::naarDocument() const {
    return QCborMap{{u"naam"_s, naam}, {u"email"_s, email}};
}

Academie::Afzender Academie::Afzender::lees(const Documentlezer& lezer) {
    // The values go in by position, here and in the other short `lees` methods: two texts swapped
    // would still compile. Braces evaluate from left to right, so the keys are read in this order.
    return Afzender{tekst(lezer, u"naam"_s), tekst(lezer, u"email"_s)};
}

QCborMap Academie::Vestiging::naarDocument() const {
    QCborMap map{{u"id"_s, id}, {u"naam"_s, naam}};
    if (adres)
        map.insert(u"adres"_s, *adres);
    return map;
}

Academie::Vestiging Academie::Vestiging::lees(const Documentlezer& lezer) {
    // `adres` may be absent, so it is read without the helper, matching the condition in
    // `naarDocument`.
    return Vestiging{tekst(lezer, u"id"_s), tekst(lezer, u"naam"_s), lezer.tekst(u"adres"_s)};
}

// --- Structure

QCborMap Academie::Doelgroep::naarDocument() const {
    return QCborMap{{u"code"_s, code}, {u"naam"_s, naam}};
}

Academie::Doelgroep Academie::Doelgroep::lees(const Documentlezer& lezer) {
    return Doelgroep{tekst(lezer, u"code"_s), tekst(lezer, u"naam"_s)};
}

QCborMap Academie::Richting::naarDocument() const {
    return QCborMap{{u"code"_s, code}, {u"naam"_s, naam}};
}

Academie::Richting Academie::Richting::lees(const Documentlezer& lezer) {
    return Richting{tekst(lezer, u"code"_s), tekst(lezer, u"naam"_s)};
}

// `leerjaren` holds a list of years under each `doelgroep`, so it becomes a map of arrays inside
// the map. A `doelgroep` without years keeps its key, with an empty array.
QCborMap Academie::GraadDefinitie::naarDocument() const {
    QCborMap jaren;
    for (auto it = leerjaren.constBegin(); it != leerjaren.constEnd(); ++it) {
        QCborArray lijst;
        for (const Leerjaar& leerjaar : it.value())
            lijst.append(leerjaar.naarWaarde());
        jaren.insert(it.key(), lijst);
    }
    QCborMap map;
    map.insert(u"graad"_s, graad);
    map.insert(u"naam"_s, naam);
    map.insert(u"leerjaren"_s, jaren);
    map.insert(u"richtingen"_s, Documentschrijver::lijst(richtingen));
    return map;
}

Academie::GraadDefinitie Academie::GraadDefinitie::lees(const Documentlezer& lezer) {
    GraadDefinitie g;
    g.graad = lezer.verplichtGeheel(u"graad"_s);
    g.naam = tekst(lezer, u"naam"_s);
    // The shape is checked layer by layer: a map, then text keys with arrays, then texts within
    // these. All three report under `leerjaren`, the key that the document has at this level.
    const QCborValue jaren = vereist(lezer, u"leerjaren"_s);
    if (!jaren.isMap())
        lezer.fout(u"verwacht een map van leerjaren"_s, u"leerjaren"_s);
    const QCborMap kaart = jaren.toMap();
    for (auto it = kaart.constBegin(); it != kaart.constEnd(); ++it) {
        // An empty map or an empty array passes. Whether a key is the code of a known `doelgroep`
        // is not looked at here.
        if (!it.key().isString() || !it.value().isArray())
            lezer.fout(u"verwacht een map van leerjaren"_s, u"leerjaren"_s);
        QList<Leerjaar> lijst;
        for (const QCborValue& waarde : it.value().toArray()) {
            if (!waarde.isString())
                lezer.fout(u"verwacht een leerjaar als tekst"_s, u"leerjaren"_s);
            lijst.append(Leerjaar::uitWaarde(waarde));
        }
        g.leerjaren.insert(it.key().toString(), lijst);
    }
    // Within the loop a local list hides the helper of the same name; out here `lijst` is the
    // helper again.
    g.richtingen = lijst(lezer, u"richtingen"_s, &Richting::lees);
    return g;
}

QCborMap Academie::Optie::naarDocument() const {
    QCborMap map;
    map.insert(u"code"_s, code);
    map.insert(u"naam"_s, naam);
    map.insert(u"doelgroepen"_s, QCborArray::fromStringList(doelgroepen));
    map.insert(u"vanafLeerjaar"_s, vanafLeerjaar.naarWaarde());
    return map;
}

Academie::Optie Academie::Optie::lees(const Documentlezer& lezer) {
    Optie o;
    o.code = tekst(lezer, u"code"_s);
    o.naam = tekst(lezer, u"naam"_s);
    o.doelgroepen = teksten(lezer, u"doelgroepen"_s);
    const QCborValue vanaf = vereist(lezer, u"vanafLeerjaar"_s);
    // Checked before the conversion, so that a number or a null is reported under its own key.
    if (!vanaf.isString())
        lezer.fout(u"verwacht een leerjaar als tekst"_s, u"vanafLeerjaar"_s);
    o.vanafLeerjaar = Leerjaar::uitWaarde(vanaf);
    return o;
}

QCborMap Academie::Instrument::naarDocument() const {
    return QCborMap{{u"naam"_s, naam}, {u"vakgroep"_s, vakgroep}};
}

Academie::Instrument Academie::Instrument::lees(const Documentlezer& lezer) {
    return Instrument{tekst(lezer, u"naam"_s), tekst(lezer, u"vakgroep"_s)};
}

// --- Settings

QCborMap Academie::Lesvorm::naarDocument() const {
    QCborMap map;
    map.insert(u"individueel"_s, individueel);
    map.insert(u"groepslessen"_s, groepslessen);
    map.insert(u"vakkenPerLeerling"_s, vakkenPerLeerling);
    return map;
}

Academie::Lesvorm Academie::Lesvorm::lees(const Documentlezer& lezer) {
    // Two truth values side by side: swapped they would still compile, so keep them in the order
    // of the fields.
    return Lesvorm{waarheid(lezer, u"individueel"_s), waarheid(lezer, u"groepslessen"_s),
                   lezer.verplichtGeheel(u"vakkenPerLeerling"_s)};
}

QCborMap Academie::Lestype::naarDocument() const {
    QCborMap map;
    map.insert(u"code"_s, code);
    map.insert(u"naam"_s, naam);
    map.insert(u"standaard"_s, standaard);
    return map;
}

Academie::Lestype Academie::Lestype::lees(const Documentlezer& lezer) {
    return Lestype{tekst(lezer, u"code"_s), tekst(lezer, u"naam"_s), waarheid(lezer, u"standaard"_s)};
}

QCborMap Academie::Rapportage::Periode::naarDocument() const {
    return QCborMap{{u"code"_s, code}, {u"naam"_s, naam}};
}

Academie::Rapportage::Periode Academie::Rapportage::Periode::lees(const Documentlezer& lezer) {
    return Periode{tekst(lezer, u"code"_s), tekst(lezer, u"naam"_s)};
}

QCborMap Academie::Rapportage::Onderdeel::naarDocument() const {
    QCborMap map;
    map.insert(u"code"_s, code);
    map.insert(u"naam"_s, naam);
    map.insert(u"standaard"_s, standaard);
    // An empty text is still written; only an absent `inhoud` leaves the key out.
    if (inhoud)
        map.insert(u"inhoud"_s, *inhoud);
    return map;
}

Academie::Rapportage::Onderdeel Academie::Rapportage::Onderdeel::lees(const Documentlezer& lezer) {
    return Onderdeel{tekst(lezer, u"code"_s), tekst(lezer, u"naam"_s), waarheid(lezer, u"standaard"_s),
                     lezer.tekst(u"inhoud"_s)};
}

// Keeps the order of `onderdelen`. When none is marked the result is empty: there is no falling
// back on the first, as `standaardLestype` does.
QList<Academie::Rapportage::Onderdeel> Academie::Rapportage::standaardOnderdelen() const {
    QList<Onderdeel> uit;
    for (const Onderdeel& o : onderdelen) {
        if (o.standaard)
            uit.append(o);
    }
    return uit;
}

QCborMap Academie::Rapportage::naarDocument() const {
    QCborMap map;
    map.insert(u"eigenModel"_s, eigenModel);
    map.insert(u"periodes"_s, Documentschrijver::lijst(periodes));
    map.insert(u"onderdelen"_s, Documentschrijver::lijst(onderdelen));
    map.insert(u"formaten"_s, QCborArray::fromStringList(formaten));
    return map;
}

// Reads the nested parts through their own `lees`, while `formaten` is a plain list of texts, just
// as `naarDocument` writes them.
Academie::Rapportage Academie::Rapportage::lees(const Documentlezer& lezer) {
    Rapportage r;
    r.eigenModel = waarheid(lezer, u"eigenModel"_s);
    r.periodes = lijst(lezer, u"periodes"_s, &Periode::lees);
    r.onderdelen = lijst(lezer, u"onderdelen"_s, &Onderdeel::lees);
    r.formaten = teksten(lezer, u"formaten"_s);
    return r;
}

QCborMap Academie::KenmerkType::naarDocument() const {
    QCborMap map;
    map.insert(u"code"_s, code);
    map.insert(u"naam"_s, naam);
    if (soort)
        map.insert(u"soort"_s, *soort);
    map.insert(u"veldtype"_s, veldtype.naarWaarde());
    map.insert(u"gevoelig"_s, gevoelig);
    // An empty list of `keuzes` is written as an empty array, so the document keeps it apart from
    // no list at all.
    if (keuzes)
        map.insert(u"keuzes"_s, QCborArray::fromStringList(*keuzes));
    return map;
}

Academie::KenmerkType Academie::KenmerkType::lees(const Documentlezer& lezer) {
    KenmerkType k;
    k.code = tekst(lezer, u"code"_s);
    k.naam = tekst(lezer, u"naam"_s);
    k.soort = lezer.tekst(u"soort"_s);
    const QCborValue veldtype = vereist(lezer, u"veldtype"_s);
    // The type travels as text, here as well as in the list of `KenmerkInstelling`.
    if (!veldtype.isString())
        lezer.fout(u"verwacht een veldtype als tekst"_s, u"veldtype"_s);
    k.veldtype = Veldtype::uitWaarde(veldtype);
    k.gevoelig = waarheid(lezer, u"gevoelig"_s);
    // Both `soort` and `keuzes` are read without the helpers, since `naarDocument` may have left
    // them out.
    k.keuzes = lezer.teksten(u"keuzes"_s);
    return k;
}

QCborMap Academie::KenmerkInstelling::naarDocument() const {
    // A `Veldtype` becomes one bare value and not a map, so this array is filled by hand;
    // `Documentschrijver::lijst` serves the parts that have a `naarDocument`.
    QCborArray types;
    for (const Veldtype& v : veldtypes)
        types.append(v.naarWaarde());
    QCborMap map;
    map.insert(u"eigenVeldenToegestaan"_s, eigenVeldenToegestaan);
    map.insert(u"veldtypes"_s, types);
    map.insert(u"voorgedefinieerd"_s, Documentschrijver::lijst(voorgedefinieerd));
    return map;
}

Academie::KenmerkInstelling Academie::KenmerkInstelling::lees(const Documentlezer& lezer) {
    KenmerkInstelling k;
    k.eigenVeldenToegestaan = waarheid(lezer, u"eigenVeldenToegestaan"_s);
    // The list is read as texts first and converted one by one, so `Veldtype::naarWaarde` has to
    // keep giving texts for this to read back what was written.
    for (const QString& t : teksten(lezer, u"veldtypes"_s))
        k.veldtypes.append(Veldtype::uitTekst(t));
    k.voorgedefinieerd = lijst(lezer, u"voorgedefinieerd"_s, &KenmerkType::lees);
    return k;
}

// --- The academy

QString Academie::afkorting() const {
    // Only spaces separate words, and several in a row count as one. "Academie voor Muziek" has
    // three words and gives "AV", from the first two; "Muziek" has one and gives "MU". A hyphen
    // does not split: "Kunst-atelier" also gives its first two letters, "KU".
    const QStringList woorden = naam.split(u' ', Qt::SkipEmptyParts);
    if (woorden.size() >= 2)
        return (Leesregels::eersteTekens(woorden[0], 1) + Leesregels::eersteTekens(woorden[1], 1)).toUpper();
    return Leesregels::eersteTekens(naam, 2).toUpper();
}

std::optional<QString> Academie::geldigAfzenderadres() const {
    // Without an `afzender` the text is empty, holds no `@` and so gives nothing, by the same
    // check as an address without one. The trimmed text is what the caller gets, not the stored
    // one.
    const QString adres = Bijsnijden::witruimte(afzender ? afzender->email : QString());
    if (!adres.contains(u'@'))
        return std::nullopt;
    return adres;
}

std::optional<Academie::Vestiging> Academie::vestigingMetId(const std::optional<QString>& vestigingId) const {
    // `vestigingen` is optional itself and has to be checked before the loop dereferences it. No
    // id, no list and an unknown id all give the same answer: nothing.
    if (!vestigingId || !vestigingen)
        return std::nullopt;
    for (const Vestiging& v : *vestigingen) {
        if (zelfdeTekst(v.id, *vestigingId))
            return v;
    }
    return std::nullopt;
}

// Nothing in the same cases as `vestigingMetId`.
std::optional<QString> Academie::naamVanVestiging(const std::optional<QString>& vestigingId) const {
    if (const std::optional<Vestiging> v = vestigingMetId(vestigingId))
        return v->naam;
    return std::nullopt;
}

// When two definitions share a `graad`, the earlier one counts. `leerjarenVanGraad` and
// `richtingenVanGraad` both build on this choice.
std::optional<Academie::GraadDefinitie> Academie::definitieVanGraad(qint64 graad) const {
    for (const GraadDefinitie& g : graden) {
        if (g.graad == graad)
            return g;
    }
    return std::nullopt;
}

QList<Leerjaar> Academie::leerjarenVanGraad(qint64 graad, const QString& doelgroep) const {
    const std::optional<GraadDefinitie> definitie = definitieVanGraad(graad);
    if (!definitie)
        return {};
    // Walks the keys instead of looking one up, because `zelfdeTekst` decides here what is equal,
    // as in the other look-ups, and not the container's own comparison. An unknown `graad` and an
    // unknown `doelgroep` both give an empty list.
    for (auto it = definitie->leerjaren.constBegin(); it != definitie->leerjaren.constEnd(); ++it) {
        if (zelfdeTekst(it.key(), doelgroep))
            return it.value();
    }
    return {};
}

QList<Academie::Richting> Academie::richtingenVanGraad(qint64 graad) const {
    const std::optional<GraadDefinitie> definitie = definitieVanGraad(graad);
    // The empty list is written with its type, because both branches of the conditional need a
    // common one.
    return definitie ? definitie->richtingen : QList<Richting>();
}

// Joins the years of one `doelgroep` over all `graden`. With two years in the first `graad` and
// three in the second the result has five; a `graad` that lacks the `doelgroep` adds none.
QList<Leerjaar> Academie::leerjarenVoorDoelgroep(const QString& doelgroep) const {
    QList<Leerjaar> uit;
    for (const GraadDefinitie& g : graden) {
        for (auto it = g.leerjaren.constBegin(); it != g.leerjaren.constEnd(); ++it) {
            if (zelfdeTekst(it.key(), doelgroep)) {
                uit.append(it.value());
                // Leaves only the loop over this `graad`'s keys; the next `graad` is still
                // searched.
                break;
            }
        }
    }
    // The `graden` may stand in any order, so the joined list is sorted by the order of `Leerjaar`
    // itself. Years that compare equal all stay, in the order of their `graden`.
    std::stable_sort(uit.begin(), uit.end());
    return uit;
}

QList<Academie::Optie> Academie::beschikbareOpties(const QString& doelgroep, const Leerjaar& leerjaar) const {
    QList<Optie> uit;
    for (const Optie& o : opties) {
        // An option that names no `doelgroepen` is for nobody: `any_of` over an empty list is
        // false.
        const bool voorDoelgroep =
            std::any_of(o.doelgroepen.cbegin(), o.doelgroepen.cend(),
                        [&doelgroep](const QString& code) { return zelfdeTekst(code, doelgroep); });
        // Not before the starting year means that year itself and all later ones: an option from
        // the third year on is left out for the second and offered in the third and the fourth.
        if (voorDoelgroep && !(leerjaar < o.vanafLeerjaar))
            uit.append(o);
    }
    return uit;
}

std::optional<Academie::Lestype> Academie::standaardLestype() const {
    // The first marked type wins: of A, B and C with B and C marked, this gives B. With none
    // marked it gives A, the first of the list.
    for (const Lestype& t : lestypes) {
        if (t.standaard)
            return t;
    }
    // `first()` may not be called on an empty list, so that case has to leave before it.
    if (lestypes.isEmpty())
        return std::nullopt;
    return lestypes.first();
}

// An unknown code gives nothing; a caller that wants a fallback can ask `standaardLestype`.
std::optional<Academie::Lestype> Academie::lestypeMetCode(const QString& code) const {
    for (const Lestype& t : lestypes) {
        if (zelfdeTekst(t.code, code))
            return t;
    }
    return std::nullopt;
}

// Searches only the predefined types held in `kenmerken`.
std::optional<Academie::KenmerkType> Academie::kenmerkTypeMetCode(const QString& code) const {
    for (const KenmerkType& t : kenmerken.voorgedefinieerd) {
        if (zelfdeTekst(t.code, code))
            return t;
    }
    return std::nullopt;
}

// A new field needs a line here and one in `lees`, under the same key. The five optional ones are
// written only when they have a value: `domein`, `nogToeTeVoegen`, `vestigingen`, `kleur` and
// `afzender`.
QCborMap Academie::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"naam"_s, naam);
    if (domein)
        map.insert(u"domein"_s, *domein);
    map.insert(u"vakgroepen"_s, QCborArray::fromStringList(vakgroepen));
    map.insert(u"doelgroepen"_s, Documentschrijver::lijst(doelgroepen));
    map.insert(u"graden"_s, Documentschrijver::lijst(graden));
    if (nogToeTeVoegen)
        map.insert(u"nogToeTeVoegen"_s, QCborArray::fromStringList(*nogToeTeVoegen));
    map.insert(u"opties"_s, Documentschrijver::lijst(opties));
    map.insert(u"instrumenten"_s, Documentschrijver::lijst(instrumenten));
    map.insert(u"lesvorm"_s, lesvorm.naarDocument());
    map.insert(u"lestypes"_s, Documentschrijver::lijst(lestypes));
    map.insert(u"rapportage"_s, rapportage.naarDocument());
    map.insert(u"kenmerken"_s, kenmerken.naarDocument());
    if (vestigingen)
        map.insert(u"vestigingen"_s, Documentschrijver::lijst(*vestigingen));
    if (kleur)
        map.insert(u"kleur"_s, *kleur);
    if (afzender)
        map.insert(u"afzender"_s, afzender->naarDocument());
    return map;
}

Academie Academie::lees(const Documentlezer& lezer) {
    Academie a;
    a.id = tekst(lezer, u"id"_s);
    a.naam = tekst(lezer, u"naam"_s);
    // The optional fields are read from `lezer` without the helpers. Reading one through a helper
    // would make its key required, although `naarDocument` leaves it out when there is no value.
    a.domein = lezer.tekst(u"domein"_s);
    a.vakgroepen = teksten(lezer, u"vakgroepen"_s);
    a.doelgroepen = lijst(lezer, u"doelgroepen"_s, &Doelgroep::lees);
    a.graden = lijst(lezer, u"graden"_s, &GraadDefinitie::lees);
    a.nogToeTeVoegen = lezer.teksten(u"nogToeTeVoegen"_s);
    a.opties = lijst(lezer, u"opties"_s, &Optie::lees);
    a.instrumenten = lijst(lezer, u"instrumenten"_s, &Instrument::lees);
    a.lesvorm = record(lezer, u"lesvorm"_s, &Lesvorm::lees);
    a.lestypes = lijst(lezer, u"lestypes"_s, &Lestype::lees);
    a.rapportage = record(lezer, u"rapportage"_s, &Rapportage::lees);
    a.kenmerken = record(lezer, u"kenmerken"_s, &KenmerkInstelling::lees);
    // Stays optional: `vestigingMetId` treats no list at all like an unknown id.
    a.vestigingen = lezer.lijst(u"vestigingen"_s, &Vestiging::lees);
    a.kleur = lezer.tekst(u"kleur"_s);
    a.afzender = lezer.record(u"afzender"_s, &Afzender::lees);
    return a;
}
