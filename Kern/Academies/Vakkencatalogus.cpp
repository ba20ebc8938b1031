/*
 * Holds the subject catalogue as one table and answers searches on it. `families` is the source;
 * `alleVakken` flattens it and `vind` indexes that flat list, each built on first use and kept for
 * the run, so an edit to the table reaches them all. `zoek` is the lenient search, by part of a
 * name, family or group and by synonym, while `vind` accepts a whole name only. The group subjects
 * stand outside the table, so neither search returns them.
 */
#include "Kern/Academies/Vakkencatalogus.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Zoekvorm.h"

#include <QSet>

using namespace Qt::StringLiterals;

// Anything but `klassiek` falls to the second text. A third direction would need its own branch,
// or `richtingUit` could not tell it from jazz-pop-rock.
QString Vakkencatalogus::ruweWaarde(Richting richting) {
    return richting == Richting::klassiek ? u"Klassiek"_s : u"Jazz-pop-rock"_s;
}

// Compares with the output of `ruweWaarde` instead of holding the texts a second time. A direction
// missing from `alleRichtingen` could be written but not read back.
std::optional<Vakkencatalogus::Richting> Vakkencatalogus::richtingUit(const QString& ruw) {
    for (const Richting r : alleRichtingen()) {
        if (ruw == ruweWaarde(r))
            return r;
    }
    return std::nullopt;
}

QList<Vakkencatalogus::Richting> Vakkencatalogus::alleRichtingen() {
    return {Richting::klassiek, Richting::jazzPopRock};
}

// Each subject takes the group of its family, so "Viool" comes out with the group "Snaren". The
// direction itself is not carried over.
QList<Academie::Instrument> Vakkencatalogus::Familie::instrumenten() const {
    QList<Academie::Instrument> uit;
    uit.reserve(vakken.size());
    for (const QString& vak : vakken)
        uit.append(Academie::Instrument{vak, vakgroep});
    return uit;
}

// Names double as keys: `vind` compares them folded and `zoek` drops repeats by them, so "Gitaar"
// and "Gitaar JPR" must stay distinct. A family's name and its group may differ, as with
// "Strijkinstrumenten" and "Snaren", and the four jazz-pop-rock families share one group.
const QList<Vakkencatalogus::Familie>& Vakkencatalogus::families() {
    static const QList<Familie> lijst = {
        {u"Toetsinstrumenten"_s,
         Richting::klassiek,
         u"Toetsen"_s,
         {u"Piano"_s, u"Orgel"_s, u"Accordeon"_s, u"Bandoneon"_s, u"Klavecimbel"_s, u"Klavierklas"_s}},
        {u"Strijkinstrumenten"_s,
         Richting::klassiek,
         u"Snaren"_s,
         {u"Viool"_s, u"Altviool"_s, u"Cello"_s, u"Contrabas"_s}},
        {u"Tokkelinstrumenten"_s, Richting::klassiek, u"Tokkel"_s, {u"Gitaar"_s, u"Harp"_s, u"Mandoline"_s}},
        {u"Houtblazers"_s, Richting::klassiek, u"Hout"_s, {u"Dwarsfluit"_s,
                                                           u"Piccolo"_s,
                                                           u"Altfluit"_s,
                                                           u"Basfluit"_s,
                                                           u"Blokfluit"_s,
                                                           u"Basblokfluit"_s,
                                                           u"Hobo"_s,
                                                           u"Engelse hoorn"_s,
                                                           u"Klarinet"_s,
                                                           u"Kleine klarinet"_s,
                                                           u"Altklarinet"_s,
                                                           u"Basklarinet"_s,
                                                           u"Fagot"_s,
                                                           u"Contrafagot"_s,
                                                           u"Sopraninosaxofoon"_s,
                                                           u"Sopraansaxofoon"_s,
                                                           u"Altsaxofoon"_s,
                                                           u"Tenorsaxofoon"_s,
                                                           u"Baritonsaxofoon"_s,
                                                           u"Bassaxofoon"_s}},
        {u"Koperblazers"_s,
         Richting::klassiek,
         u"Koper"_s,
         {u"Trompet"_s, u"Piccolotrompet"_s, u"Hoorn"_s, u"Althoorn"_s, u"Bugel"_s, u"Kornet"_s,
          u"Trombone"_s, u"Bastrombone"_s, u"Eufonium"_s, u"Bariton"_s, u"Bastuba"_s}},
        {u"Slagwerk"_s,
         Richting::klassiek,
         u"Slagwerk"_s,
         {u"Slagwerk"_s, u"Melodisch slagwerk"_s, u"Orkestslagwerk"_s, u"Ritmisch slagwerk"_s}},
        {u"Zang"_s, Richting::klassiek, u"Zang"_s, {u"Zang"_s, u"Stemvorming"_s}},
        {u"Snaar- en tokkelinstrumenten"_s,
         Richting::jazzPopRock,
         u"Jazz-pop-rock"_s,
         {u"Gitaar JPR"_s, u"Basgitaar JPR"_s, u"Contrabas JPR"_s}},
        {u"Toetsen en slagwerk"_s,
         Richting::jazzPopRock,
         u"Jazz-pop-rock"_s,
         {u"Keyboard JPR"_s, u"Piano JPR"_s, u"Ritmisch slagwerk JPR"_s, u"Melodisch slagwerk JPR"_s}},
        {u"Blazers"_s,
         Richting::jazzPopRock,
         u"Jazz-pop-rock"_s,
         {u"Trompet JPR"_s, u"Trombone JPR"_s, u"Bastrombone JPR"_s, u"Bastuba JPR"_s, u"Hoorn JPR"_s,
          u"Bugel JPR"_s, u"Kornet JPR"_s, u"Eufonium JPR"_s, u"Klarinet JPR"_s, u"Dwarsfluit JPR"_s,
          u"Sopraansaxofoon JPR"_s, u"Altsaxofoon JPR"_s, u"Tenorsaxofoon JPR"_s, u"Baritonsaxofoon JPR"_s}},
        {u"Zang en andere"_s,
         Richting::jazzPopRock,
         u"Jazz-pop-rock"_s,
         {u"Zang JPR"_s, u"Mondharmonica JPR"_s, u"Accordeon JPR"_s, u"Viool JPR"_s, u"Altviool JPR"_s,
          u"Cello JPR"_s}},
    };
    return lijst;
}

const QList<Academie::Instrument>& Vakkencatalogus::alleVakken() {
    static const QList<Academie::Instrument> lijst = [] {
        QList<Academie::Instrument> uit;
        for (const Familie& familie : families())
            uit.append(familie.instrumenten());
        return uit;
    }();
    return lijst;
}

// Keys are compared with the folded query as they stand, so a new key must already be in the form
// `zoekvorm` gives. The values must repeat catalogue names letter for letter; a misspelt one would
// never match in `zoek`.
const QHash<QString, QStringList>& Vakkencatalogus::synoniemen() {
    static const QHash<QString, QStringList> tabel = {
        {u"drums"_s, {u"Ritmisch slagwerk"_s, u"Ritmisch slagwerk JPR"_s}},
        {u"drum"_s, {u"Ritmisch slagwerk"_s, u"Ritmisch slagwerk JPR"_s}},
        {u"elektrische gitaar"_s, {u"Gitaar JPR"_s}},
        {u"basgitaar"_s, {u"Basgitaar JPR"_s}},
        {u"marimba"_s, {u"Melodisch slagwerk"_s}},
        {u"xylofoon"_s, {u"Melodisch slagwerk"_s}},
        {u"vibrafoon"_s, {u"Melodisch slagwerk"_s, u"Melodisch slagwerk JPR"_s}},
        {u"tuba"_s, {u"Bastuba"_s, u"Bastuba JPR"_s}},
        {u"fluit"_s, {u"Dwarsfluit"_s, u"Blokfluit"_s}},
        {u"sax"_s, {u"Altsaxofoon"_s, u"Tenorsaxofoon"_s, u"Sopraansaxofoon"_s, u"Baritonsaxofoon"_s}},
        {u"saxofoon"_s, {u"Altsaxofoon"_s, u"Tenorsaxofoon"_s, u"Sopraansaxofoon"_s, u"Baritonsaxofoon"_s}},
        {u"klavier"_s, {u"Piano"_s}},
        {u"keyboard"_s, {u"Keyboard JPR"_s}},
        {u"stem"_s, {u"Zang"_s, u"Stemvorming"_s, u"Zang JPR"_s}},
        {u"zingen"_s, {u"Zang"_s, u"Zang JPR"_s}},
    };
    return tabel;
}

const QStringList& Vakkencatalogus::groepsmusiceervakken() {
    static const QStringList vakken{u"Groepsmusiceren instrumentaal"_s, u"Groepsmusiceren vocaal"_s};
    return vakken;
}

QList<Academie::Instrument> Vakkencatalogus::zoek(const QString& tekst) {
    const QString q = zoekvorm(tekst);
    if (q.isEmpty())
        return alleVakken();
    // Synonyms only collect names here. The walk over the families below puts them out, which
    // keeps catalogue order although the hash has none.
    QSet<QString> viaSynoniem;
    for (auto it = synoniemen().constBegin(); it != synoniemen().constEnd(); ++it) {
        // The prefix test runs both ways: "dru" finds "drum" and "drums" while the word is still
        // being typed, and "drumstel" still finds "drum". A longer word can bring neighbours
        // along: "stemvorming" begins with "stem", so it also yields "Zang" and "Zang JPR".
        if (it.key().startsWith(q) || q.startsWith(it.key())) {
            for (const QString& vak : it.value())
                viaSynoniem.insert(vak);
        }
    }
    QList<Academie::Instrument> uit;
    QSet<QString> gehad;
    for (const Familie& familie : families()) {
        // A hit on the family's name or group takes in all its subjects: "koper" gives the eleven
        // brass subjects, though none has that word in its name.
        const bool familieRaak = zoekvorm(familie.naam).contains(q) || zoekvorm(familie.vakgroep).contains(q);
        for (const Academie::Instrument& vak : familie.instrumenten()) {
            // Each name occurs once in the present table, so the set matters only if a subject is
            // ever listed in two families; the earlier one then supplies the group.
            if ((familieRaak || viaSynoniem.contains(vak.naam) || zoekvorm(vak.naam).contains(q)) &&
                !gehad.contains(vak.naam)) {
                gehad.insert(vak.naam);
                uit.append(vak);
            }
        }
    }
    return uit;
}

namespace {

// Makes "gitaarjpr" and "Gitaar JPR" the same key. Both the query and the index in `vind` must
// pass through it.
QString zonderSpaties(const QString& tekst) {
    QString uit = zoekvorm(tekst);
    uit.remove(u' ');
    return uit;
}

} // namespace

std::optional<Academie::Instrument> Vakkencatalogus::vind(const QString& naam) {
    const QString k = zonderSpaties(naam);
    if (k.isEmpty())
        return std::nullopt;
    // The catalogue's names folded once: an import looks up a subject for every row. The first of
    // the same folded name wins, as a walk over the list would find it.
    static const QHash<QString, qsizetype> plaatsen = [] {
        QHash<QString, qsizetype> uit;
        const QList<Academie::Instrument>& vakken = alleVakken();
        for (qsizetype i = 0; i < vakken.size(); ++i)
            if (const QString k = zonderSpaties(vakken.at(i).naam); !uit.contains(k))
                uit.insert(k, i);
        return uit;
    }();
    // The index holds positions in `alleVakken`; they stay valid because that list never changes
    // once built.
    const auto plaats = plaatsen.constFind(k);
    if (plaats == plaatsen.cend())
        return std::nullopt;
    return alleVakken().at(*plaats);
}

// A prefix test, so names that `groepsvak` has lengthened are still recognised.
bool Vakkencatalogus::isGroepsmusiceren(const QString& naam) {
    return zoekvorm(naam).startsWith(u"groepsmusiceren");
}

Academie::Instrument Vakkencatalogus::groepsvak(const QString& naam, const QString& toevoeging) {
    // Trimmed before the test, so an addition of blanks alone leaves no trailing space.
    // "Groepsmusiceren vocaal" with " koor " becomes "Groepsmusiceren vocaal koor"; the base name
    // is used as given.
    const QString extra = Bijsnijden::witruimte(toevoeging);
    return Academie::Instrument{extra.isEmpty() ? naam : naam + u' ' + extra,
                                Academie::Instrument::groepsvakken};
}
