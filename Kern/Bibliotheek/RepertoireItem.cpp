/*
 * Keeps the parts of a repertoire item consistent, puts them into words and moves the item to and
 * from a CBOR document. The texts build on each other: titelVoorWerk uses titelMetDelen, which
 * uses delentekst, which sorts by the work's opsomming. normaliseer derives the status from the
 * finished parts, and deelsAf reads those same lists, so it belongs after a change to either list.
 */
#include "Kern/Bibliotheek/RepertoireItem.h"

#include "Kern/Basis/Tijdwaarde.h"

#include <QCborArray>
#include <QSet>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

// Sorts by position in volgorde. Names not found there share the highest key and go last, in the
// order they had: with volgorde A, B, C the list X, C, A becomes A, C, X. An empty volgorde
// changes nothing.
void sorteerVolgensVolgorde(QStringList& namen, const QStringList& volgorde) {
    const auto sleutel = [&](const QString& naam) {
        const qsizetype plaats = volgorde.indexOf(naam);
        return plaats < 0 ? std::numeric_limits<qsizetype>::max() : plaats;
    };
    std::stable_sort(namen.begin(), namen.end(),
                     [&](const QString& a, const QString& b) { return sleutel(a) < sleutel(b); });
}

// True only between the extremes: not without parts, not with none finished and not with all
// finished.
bool RepertoireItem::deelsAf() const {
    return !delen.isEmpty() && !afgewerkteDelen.isEmpty() && afgewerkteDelen.size() < delen.size();
}

QStringList RepertoireItem::gesorteerdeDelen(const std::optional<Werk>& werk) const {
    QStringList namen = delen;
    sorteerVolgensVolgorde(namen, werk ? werk->opsomming : QStringList());
    return namen;
}

std::optional<QString> RepertoireItem::delentekst(const std::optional<Werk>& werk) const {
    if (delen.isEmpty())
        return std::nullopt;
    QStringList namen = gesorteerdeDelen(werk);
    if (deelsAf()) {
        // Marks go on after the sorting, which needs the bare names to find them in opsomming.
        // When every part is finished no mark appears, since deelsAf is then false.
        for (QString& naam : namen) {
            if (afgewerkteDelen.contains(naam))
                naam += u" (afgewerkt)"_s;
        }
    }
    return namen.join(u", "_s);
}

// With one of three parts finished this reads "1 van 3 af"; otherwise the status gives the text.
QString RepertoireItem::standtekst() const {
    if (deelsAf())
        return QString::number(afgewerkteDelen.size()) + u" van "_s + QString::number(delen.size()) +
               u" af"_s;
    return RepertoireStatussen::tekst(status);
}

// The work's own title goes before the title stored in the item, which serves when no work is
// given.
QString RepertoireItem::titelMetDelen(const std::optional<Werk>& werk) const {
    QString regel = werk ? werk->titel : titel.value_or(u"Onbekend werk"_s);
    if (const std::optional<QString> tekst = delentekst(werk))
        regel += u" \u00B7 "_s + *tekst;
    return regel;
}

QString RepertoireItem::titelVoorWerk(const QList<RepertoireItem>& items, const std::optional<Werk>& werk,
                                      const QString& werkId) {
    QList<RepertoireItem> gekozen;
    for (const RepertoireItem& item : items) {
        if (item.werkId == werkId)
            gekozen.append(item);
    }
    // A single item keeps its marks for finished parts; the merged text for several items further
    // down leaves them out.
    if (gekozen.size() == 1)
        return gekozen.first().titelMetDelen(werk);

    QString regel;
    if (werk) {
        regel = werk->titel;
    } else {
        const auto metTitel = std::find_if(gekozen.begin(), gekozen.end(),
                                           [](const RepertoireItem& i) { return i.titel.has_value(); });
        regel = metTitel != gekozen.end() ? *metTitel->titel : u"Onbekend werk"_s;
    }
    // One item without parts stands for the work as a whole, so naming the parts of the others
    // would mislead. The test for empty is needed because all_of is true for an empty list.
    const bool allemaalDelen =
        !gekozen.isEmpty() &&
        std::all_of(gekozen.begin(), gekozen.end(), [](const auto& i) { return !i.delen.isEmpty(); });
    if (!allemaalDelen)
        return regel;
    QStringList namen;
    for (const RepertoireItem& item : gekozen) {
        for (const QString& deel : item.delen) {
            if (!namen.contains(deel))
                namen.append(deel);
        }
    }
    sorteerVolgensVolgorde(namen, werk ? werk->opsomming : QStringList());
    return regel + u" \u00B7 "_s + namen.join(u", "_s);
}

// Cleans afgewerkteDelen first, dropping names that are not in delen and repeats, because the
// status below rests on a comparison of counts alone.
void RepertoireItem::normaliseer(const QDateTime& nu) {
    QStringList af;
    for (const QString& deel : std::as_const(afgewerkteDelen)) {
        if (delen.contains(deel) && !af.contains(deel))
            af.append(deel);
    }
    afgewerkteDelen = af;
    // Without parts there is nothing to derive the status from, so it stays as it was set.
    if (delen.isEmpty()) {
        afgewerkteDelen.clear();
        return;
    }
    // Counts different names, as the cleaned list holds each name once: delen A, A, B with A and B
    // finished is 2 against 2, so afgewerkt.
    const qsizetype verschillend = QSet<QString>(delen.begin(), delen.end()).size();
    if (afgewerkteDelen.size() == verschillend) {
        status = RepertoireStatus::afgewerkt;
        // A date already present stays, so running this again does not move it.
        if (!afgewerkt)
            afgewerkt = nu;
    } else {
        status = RepertoireStatus::inStudie;
    }
}

// An optional field without a value gets no key, while both lists are written even when empty.
QCborMap RepertoireItem::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"inschrijvingId"_s, inschrijvingId);
    map.insert(u"schooljaar"_s, schooljaar.naarWaarde());
    map.insert(u"werkId"_s, werkId);
    map.insert(u"status"_s, RepertoireStatussen::ruweWaarde(status));
    map.insert(u"delen"_s, QCborArray::fromStringList(delen));
    map.insert(u"afgewerkteDelen"_s, QCborArray::fromStringList(afgewerkteDelen));
    if (begonnen)
        map.insert(u"begonnen"_s, Tijdwaarde::schrijf(*begonnen));
    if (afgewerkt)
        map.insert(u"afgewerkt"_s, Tijdwaarde::schrijf(*afgewerkt));
    if (uitvoering)
        map.insert(u"uitvoering"_s, *uitvoering);
    if (opmerking)
        map.insert(u"opmerking"_s, *opmerking);
    if (titel)
        map.insert(u"titel"_s, *titel);
    if (componist)
        map.insert(u"componist"_s, *componist);
    if (groepsuurId)
        map.insert(u"groepsuurId"_s, *groepsuurId);
    return map;
}

// Takes the values as stored and does not call normaliseer.
RepertoireItem RepertoireItem::lees(const Documentlezer& lezer) {
    RepertoireItem r;
    r.id = lezer.verplichteTekst(u"id"_s);
    r.inschrijvingId = lezer.verplichteTekst(u"inschrijvingId"_s);
    const std::optional<Schooljaar> jaar = lezer.schooljaar(u"schooljaar"_s);
    // fout must not return here, as jaar is dereferenced right after.
    if (!jaar)
        lezer.fout(u"de sleutel ontbreekt"_s, u"schooljaar"_s);
    r.schooljaar = *jaar;
    r.werkId = lezer.verplichteTekst(u"werkId"_s);
    const std::optional<QString> status = lezer.tekst(u"status"_s);
    r.status = status ? RepertoireStatussen::uitOpgeslagenTekst(*status) : RepertoireStatus::inStudie;
    // The list delen goes before the single deel, which becomes a list of one.
    const std::optional<QStringList> delen = lezer.teksten(u"delen"_s);
    const std::optional<QString> deel = lezer.tekst(u"deel"_s);
    if (delen)
        r.delen = *delen;
    else if (deel)
        r.delen = QStringList{*deel};
    // Needs delen and status to be read already: without a list of finished parts, an item stored
    // as afgewerkt counts all its parts as finished.
    if (const std::optional<QStringList> af = lezer.teksten(u"afgewerkteDelen"_s))
        r.afgewerkteDelen = *af;
    else if (status && r.status == RepertoireStatus::afgewerkt)
        r.afgewerkteDelen = r.delen;
    r.begonnen = lezer.tijdstip(u"begonnen"_s);
    r.afgewerkt = lezer.tijdstip(u"afgewerkt"_s);
    r.uitvoering = lezer.tekst(u"uitvoering"_s);
    r.opmerking = lezer.tekst(u"opmerking"_s);
    r.titel = lezer.tekst(u"titel"_s);
    r.componist = lezer.tekst(u"componist"_s);
    r.groepsuurId = lezer.tekst(u"groepsuurId"_s);
    return r;
}
