/*
 * Turns a work's grades, parts, files and number into the texts, orderings and stored documents
 * that lists and searches need. Grade texts come from one shared table, and the grades of a work
 * and of its parts go through graadbereik and deelbereik, which decide what counts as a range
 * before anything is listed, compared or shown. lees and naarDocument mirror each other key by key
 * and leave the fields as they stand; normaliseer is the separate step that brings part names and
 * ranges into line. The free functions at the end group works with the same title and composer.
 */
#include "Kern/Bibliotheek/Werk.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Tekstgelijkheid.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Bibliotheek/Bestandstypen.h"
#include "Kern/Opslagvorm/Documentschrijver.h"

#include <QCborArray>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>
#include <limits>

using namespace Qt::StringLiterals;

// Grades.

QList<Werk::Graad> Werk::alleGraden() {
    return {Graad::tweede, Graad::derde, Graad::vierde, Graad::conservatorium};
}

// A QSet has no order of its own, so the sort brings the grades into enum order, which is also
// ascending level.
QList<Werk::Graad> Werk::oplopend(const QSet<Graad>& graden) {
    QList<Graad> uit(graden.begin(), graden.end());
    std::sort(uit.begin(), uit.end());
    return uit;
}

// These words are the stored form: naarDocument writes them and uitRuweWaarde compares against
// them, so changing one makes documents already stored read as having no grade there.
QString Werk::ruweWaarde(Graad graad) {
    switch (graad) {
    case Graad::tweede:
        return u"tweede"_s;
    case Graad::derde:
        return u"derde"_s;
    case Graad::vierde:
        return u"vierde"_s;
    case Graad::conservatorium:
        return u"conservatorium"_s;
    }
    // Reached only by a value outside the enum; the switch has no default so that a compiler can
    // warn when a new grade lacks a case.
    return QString();
}

// An exact, case-sensitive match for stored values: "tweede" is found, "Tweede" and "2" are not.
// Typed text goes through uitTekst instead.
std::optional<Werk::Graad> Werk::uitRuweWaarde(const QString& tekst) {
    for (Graad graad : alleGraden()) {
        if (tekst == ruweWaarde(graad))
            return graad;
    }
    return std::nullopt;
}

// Rests on the position in the enum: tweede is 0 and gives 2, conservatorium is 3 and gives 5.
// Inserting or moving a grade shifts the numbers, and with them letter, the grade texts and
// graadOrde.
qint64 Werk::getal(Graad graad) {
    return static_cast<qint64>(graad) + 2;
}

QString Werk::letter(Graad graad) {
    return graad == Graad::conservatorium ? u"C"_s : QString::number(getal(graad));
}

namespace {

QString maakGraadtekst(Werk::Graad graad) {
    return graad == Werk::Graad::conservatorium ? u"Conservatorium"_s
                                                : QString::number(Werk::getal(graad)) + u"e graad"_s;
}

// Three shapes: one grade gives "3e graad"; a range up to conservatorium keeps both texts whole,
// as "3e graad – Conservatorium"; any other range says "graad" once, so tweede and vierde give
// "2e–4e graad".
QString maakBereiktekst(Werk::Graad laag, Werk::Graad hoog) {
    if (laag == hoog)
        return maakGraadtekst(laag);
    if (hoog == Werk::Graad::conservatorium)
        return maakGraadtekst(laag) + u" \u2013 "_s + maakGraadtekst(hoog);
    return maakGraadtekst(laag).remove(u" graad"_s) + u'\u2013' + maakGraadtekst(hoog);
}

// Conservatorium has to stay the last grade, since the table size and the index in bereiktekst
// derive from it: 3 + 1 = 4 grades, 16 pairs.
constexpr int aantalGraden = int(Werk::Graad::conservatorium) + 1;

// Made once: every row of a large library asks for these, and a shared text costs no allocation.
const std::array<QString, aantalGraden * aantalGraden>& bereikteksten() {
    static const std::array<QString, aantalGraden* aantalGraden> teksten = [] {
        std::array<QString, aantalGraden * aantalGraden> uit;
        // Fills one row of four per lower grade, so derde with conservatorium lands at 1 * 4 + 3 =
        // 7. Pairs with the higher grade first are filled too, which keeps each combination of two
        // grades within the table.
        for (int laag = 0; laag < aantalGraden; ++laag)
            for (int hoog = 0; hoog < aantalGraden; ++hoog)
                uit[size_t(laag * aantalGraden + hoog)] =
                    maakBereiktekst(Werk::Graad(laag), Werk::Graad(hoog));
        return uit;
    }();
    return teksten;
}

} // namespace

// A single grade is the range from itself to itself, so it shares the same table.
QString Werk::tekst(Graad graad) {
    return bereiktekst(graad, graad);
}

QString Werk::bereiktekst(Graad laag, Graad hoog) {
    return bereikteksten()[size_t(int(laag) * aantalGraden + int(hoog))];
}

// Only the start of the folded, trimmed text counts: "3e graad" gives derde, and a whole range
// such as "2e-4e" gives its first grade, tweede. bereikUitTekst relies on that for its fallback.
// Any text starting with "c" reads as conservatorium.
std::optional<Werk::Graad> Werk::uitTekst(const QString& tekst) {
    const QString vorm = Bijsnijden::witruimteEnRegeleinden(gevouwen(tekst));
    if (vorm.isEmpty())
        return std::nullopt;
    if (vorm.startsWith(u'c'))
        return Graad::conservatorium;
    if (vorm.startsWith(u"tweede"_s) || vorm.startsWith(u'2'))
        return Graad::tweede;
    if (vorm.startsWith(u"derde"_s) || vorm.startsWith(u'3'))
        return Graad::derde;
    if (vorm.startsWith(u"vierde"_s) || vorm.startsWith(u'4'))
        return Graad::vierde;
    return std::nullopt;
}

// Reads a range written with a hyphen, a dash or " tot ". "4e tot 2e graad" splits into "4e" and
// "2e graad" and comes back as tweede to vierde, whichever end was typed first. Text that doesn't
// begin with a grade gives nothing at all.
std::optional<Werk::Graadbereik> Werk::bereikUitTekst(const QString& tekst) {
    const std::optional<Graad> geheel = uitTekst(tekst);
    if (!geheel)
        return std::nullopt;
    QStringList stukken;
    QString rest = tekst;
    // The en dash and em dash become plain hyphens, so that one split handles all three.
    rest.replace(u'\u2013', u'-').replace(u'\u2014', u'-');
    for (const QString& stuk : rest.split(u'-', Qt::SkipEmptyParts)) {
        for (const QString& deel : stuk.split(u" tot "_s)) {
            // Only spaces and tabs are trimmed here.
            qsizetype begin = 0;
            qsizetype einde = deel.size();
            while (begin < einde && (deel[begin] == u' ' || deel[begin] == u'\t'))
                ++begin;
            while (einde > begin && (deel[einde - 1] == u' ' || deel[einde - 1] == u'\t'))
                --einde;
            // Blank pieces are dropped and don't count towards the two ends: "3e - " leaves one
            // piece and reads as the single grade derde.
            if (einde > begin)
                stukken.append(deel.mid(begin, einde - begin));
        }
    }
    if (stukken.size() == 2) {
        const std::optional<Graad> a = uitTekst(stukken[0]);
        const std::optional<Graad> b = uitTekst(stukken[1]);
        if (a && b)
            return Graadbereik{std::min(*a, *b), std::max(*a, *b)};
    }
    // One piece, three or more, or two of which one is no grade: the grade at the start of the
    // whole text then stands for both ends.
    return Graadbereik{*geheel, *geheel};
}

// Files.

QString mimeSoortVoorBestandsnaam(const QString& naam) {
    return Bestandstypen::mimeSoort(naam).value_or(u"application/pdf"_s);
}

QString partituurextensie(const QString& naam) {
    // The name comes from outside: only a short plain extension may shape a storage path.
    static const QRegularExpression gewoon(u"^[a-z0-9]{1,10}$"_s);
    // suffix() takes what follows the last dot, so "lied.deel.PDF" gives "pdf"; a name without a
    // dot gives an empty text, which fails the pattern and falls back to "pdf".
    const QString extensie = QFileInfo(naam).suffix().toLower();
    return gewoon.match(extensie).hasMatch() ? extensie : u"pdf"_s;
}

QList<Werk::Bestand::Soort> Werk::Bestand::alleSoorten() {
    return {Soort::solo, Soort::begeleiding, Soort::verzameling, Soort::opname, Soort::anders};
}

// Stored words, as for the grades: lees finds the kind by comparing with these, while naamVan
// holds the names meant for display.
QString Werk::Bestand::ruweWaarde(Soort soort) {
    switch (soort) {
    case Soort::solo:
        return u"solo"_s;
    case Soort::begeleiding:
        return u"begeleiding"_s;
    case Soort::verzameling:
        return u"verzameling"_s;
    case Soort::opname:
        return u"opname"_s;
    case Soort::anders:
        return u"anders"_s;
    }
    return QString();
}

QString Werk::Bestand::naamVan(Soort soort) {
    switch (soort) {
    case Soort::solo:
        return u"Solopartij"_s;
    case Soort::begeleiding:
        return u"Begeleiding"_s;
    case Soort::verzameling:
        return u"Verzameling"_s;
    case Soort::opname:
        return u"Opname"_s;
    case Soort::anders:
        return u"Bijlage"_s;
    }
    return QString();
}

// Decided by the file name and not by `soort`, so a sound stored as begeleiding is still listened
// to, and a file of kind opname whose name isn't a sound's is still viewed.
bool Werk::Bestand::isGeluid() const {
    return Bestandstypen::isGeluid(naam);
}

QString Werk::Bestand::bekijktekst() const {
    return isGeluid() ? u"Opname beluisteren"_s : u"Partituur bekijken"_s;
}

QString Werk::Bestand::deeltekst() const {
    return isGeluid() ? u"Opname delen\u2026"_s : u"Partituur delen\u2026"_s;
}

QString Werk::Bestand::menutekst() const {
    return naam + u" \u2014 "_s + naamVan(soort) + u' ' + (isGeluid() ? u"beluisteren"_s : u"bekijken"_s);
}

QCborMap Werk::Bestand::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"naam"_s, naam);
    map.insert(u"soort"_s, ruweWaarde(soort));
    map.insert(u"opslagPad"_s, opslagPad);
    // Page count and size are left out when unknown, so that reading back gives an empty optional
    // and not a zero.
    if (aantalPaginas)
        map.insert(u"aantalPaginas"_s, *aantalPaginas);
    if (bytes)
        map.insert(u"bytes"_s, *bytes);
    return map;
}

Werk::Bestand Werk::Bestand::lees(const Documentlezer& lezer) {
    Bestand b;
    b.id = lezer.verplichteTekst(u"id"_s);
    b.naam = lezer.verplichteTekst(u"naam"_s);
    const QString soort = lezer.verplichteTekst(u"soort"_s);
    // A word that matches no kind leaves `soort` at its default, anders, without failing the file.
    for (Soort s : alleSoorten()) {
        if (soort == ruweWaarde(s))
            b.soort = s;
    }
    b.opslagPad = lezer.verplichteTekst(u"opslagPad"_s);
    b.aantalPaginas = lezer.geheel(u"aantalPaginas"_s);
    b.bytes = lezer.geheel(u"bytes"_s);
    return b;
}

QCborMap Werk::Herkomst::naarDocument() const {
    return QCborMap{{u"eigenaarId"_s, eigenaarId}, {u"werkId"_s, werkId}, {u"naam"_s, naam}};
}

Werk::Herkomst Werk::Herkomst::lees(const Documentlezer& lezer) {
    return Herkomst{lezer.verplichteTekst(u"eigenaarId"_s), lezer.verplichteTekst(u"werkId"_s),
                    lezer.verplichteTekst(u"naam"_s)};
}

bool Werk::enkelAudio(const QList<Bestand>& bestanden) {
    return std::all_of(bestanden.begin(), bestanden.end(), [](const Bestand& b) { return b.isGeluid(); });
}

QString Werk::bekijktekst(const QList<Bestand>& bestanden) {
    // The emptiness test is needed because enkelAudio holds for an empty list; without it a work
    // without files would offer a recording to listen to.
    return !bestanden.isEmpty() && enkelAudio(bestanden) ? u"Opname beluisteren"_s : u"Partituur bekijken"_s;
}

QString Werk::deeltekst(const QList<Bestand>& bestanden) {
    return !bestanden.isEmpty() && enkelAudio(bestanden) ? u"Opname delen\u2026"_s
                                                         : u"Partituur delen\u2026"_s;
}

// Selects by the stored kind, unlike enkelAudio, which goes by the file name.
QList<Werk::Bestand> Werk::opnames() const {
    QList<Bestand> uit;
    for (const Bestand& b : bestanden) {
        if (b.soort == Bestand::Soort::opname)
            uit.append(b);
    }
    return uit;
}

bool Werk::heeftBestand(Bestand::Soort soort) const {
    return std::any_of(bestanden.begin(), bestanden.end(),
                       [soort](const Bestand& b) { return b.soort == soort; });
}

bool Werk::heeftEnkelBegeleidingen() const {
    // std::all_of is true for an empty list, hence the first test: a work without files doesn't
    // count as having only accompaniments.
    return !bestanden.isEmpty() && std::all_of(bestanden.begin(), bestanden.end(), [](const Bestand& b) {
        return b.soort == Bestand::Soort::begeleiding;
    });
}

// Works on a copy, so the work itself keeps its recordings. The kind decides here: a sound file of
// another kind stays.
Werk Werk::zonderOpnames() const {
    Werk kopie = *this;
    kopie.bestanden.removeIf([](const Bestand& b) { return b.soort == Bestand::Soort::opname; });
    return kopie;
}

// Grades of the work and its parts.

namespace {

// Spells a range out with both ends included: tweede to vierde gives tweede, derde, vierde. No
// range gives an empty list, so a search for a grade in it simply fails.
QList<Werk::Graad> gradenVan(const std::optional<Werk::Graadbereik>& bereik) {
    QList<Werk::Graad> uit;
    if (!bereik)
        return uit;
    for (Werk::Graad g : Werk::alleGraden()) {
        if (g >= bereik->first && g <= bereik->second)
            uit.append(g);
    }
    return uit;
}

} // namespace

// The pair wins over `graad`, but only when both ends are present and truly ascending. With derde
// to derde and `graad` tweede, the result is tweede to tweede; with no usable pair and no `graad`
// there is no range. The other grade methods of the work build on this answer.
std::optional<Werk::Graadbereik> Werk::graadbereik() const {
    if (vanGraad && totGraad && *vanGraad < *totGraad)
        return Graadbereik{*vanGraad, *totGraad};
    if (graad)
        return Graadbereik{*graad, *graad};
    return std::nullopt;
}

QList<Werk::Graad> Werk::graden() const {
    return gradenVan(graadbereik());
}

QString Werk::graadtekst() const {
    const std::optional<Graadbereik> bereik = graadbereik();
    return bereik ? bereiktekst(bereik->first, bereik->second) : QString();
}

// The lower end weighs ten times the upper one, so works sort by lower end first: 2e–4e gives 24,
// 2e graad to conservatorium 25, a plain 3e graad 33. This works as long as getal stays below ten.
// A work without a grade gets the largest value and comes last in ascending order.
qint64 Werk::graadOrde() const {
    const std::optional<Graadbereik> bereik = graadbereik();
    if (!bereik)
        return std::numeric_limits<qint64>::max();
    return 10 * getal(bereik->first) + getal(bereik->second);
}

// Leaves the pair either wholly empty or set with the lower grade first, the state graadbereik
// accepts. One missing end, or two equal ones, clears both. `graad` isn't touched, so a caller
// that wants a single grade sets it separately.
void Werk::zetGraadbereik(std::optional<Graad> a, std::optional<Graad> b) {
    if (!a || !b || *a == *b) {
        vanGraad.reset();
        totGraad.reset();
        return;
    }
    vanGraad = std::min(*a, *b);
    totGraad = std::max(*a, *b);
}

// The entry in deelgraden is what gives a part a grade; an upper end on its own counts for
// nothing. An upper end that isn't higher is ignored, leaving the single lower grade. The lookup
// wants the exact spelling of the key, which normaliseer aligns with `opsomming`.
std::optional<Werk::Graadbereik> Werk::deelbereik(const QString& deel) const {
    const auto laag = deelgraden.constFind(deel);
    if (laag == deelgraden.constEnd())
        return std::nullopt;
    const auto hoog = deeltotgraden.constFind(deel);
    if (hoog != deeltotgraden.constEnd() && *laag < *hoog)
        return Graadbereik{*laag, *hoog};
    return Graadbereik{*laag, *laag};
}

QList<Werk::Graad> Werk::gradenVanDeel(const QString& deel) const {
    return gradenVan(deelbereik(deel));
}

std::optional<QString> Werk::deelgraadtekst(const QString& deel) const {
    const std::optional<Graadbereik> bereik = deelbereik(deel);
    if (!bereik)
        return std::nullopt;
    return bereiktekst(bereik->first, bereik->second);
}

QString Werk::deelMetGraad(const QString& deel) const {
    const std::optional<QString> graadtekst = deelgraadtekst(deel);
    return graadtekst ? deel + u" \u2014 "_s + *graadtekst : deel;
}

QStringList Werk::delenMetGraad() const {
    QStringList uit;
    for (const QString& deel : opsomming) {
        const std::optional<QString> graadtekst = deelgraadtekst(deel);
        uit.append(graadtekst ? deel + u" ("_s + *graadtekst + u')' : deel);
    }
    return uit;
}

// One piece per asked grade that has parts, lowest first. With part A at 2e–3e and part B at 3e,
// asking for tweede and derde gives "2e graad: A · 3e graad: A, B". A part with a range thus
// appears under each asked grade it covers; when none match, there is no text at all.
std::optional<QString> Werk::delenPerGraad(const QSet<Graad>& graden) const {
    QStringList regels;
    for (Graad g : oplopend(graden)) {
        QStringList namen;
        for (const QString& deel : opsomming) {
            if (gradenVanDeel(deel).contains(g))
                namen.append(deel);
        }
        if (!namen.isEmpty())
            regels.append(tekst(g) + u": "_s + namen.join(u", "_s));
    }
    if (regels.isEmpty())
        return std::nullopt;
    return regels.join(u" \u00B7 "_s);
}

// A work fits by its own range or by that of any listed part, so a collection without a grade is
// still found through its pieces.
bool Werk::pastBijGraad(Graad g) const {
    if (graden().contains(g))
        return true;
    return std::any_of(opsomming.begin(), opsomming.end(),
                       [&](const QString& deel) { return gradenVanDeel(deel).contains(g); });
}

// Numbers, search, upkeep.

QString Werk::nummerMetGraad() const {
    // Without a number the text is empty, even when there is a grade. Otherwise conservatorium
    // with 12 gives "C.12", and 12 without a grade stays "12".
    if (!nummer)
        return QString();
    if (!graad)
        return QString::number(*nummer);
    return letter(*graad) + u'.' + QString::number(*nummer);
}

QString Werk::nummertekst() const {
    if (!nummer)
        return QString();
    const std::optional<Graadbereik> bereik = graadbereik();
    // With a range the grade text no longer tells within which grade the number counts, so the
    // letter of `graad` is added: range 2e–4e, `graad` derde and number 7 give "3.7". With a
    // single grade the bare "7" is enough.
    if (bereik && bereik->first != bereik->second)
        return nummerMetGraad();
    return QString::number(*nummer);
}

// The whole term must occur as one stretch, regardless of case, so words in another order don't
// match. It may run across the space between two fields, and an empty term matches every work.
bool Werk::pastBijZoekterm(const QString& zoek) const {
    return zoektekst().contains(zoek, Qt::CaseInsensitive);
}

QString Werk::zoektekst() const {
    QStringList delen = {titel, componist.value_or(QString()), arrangeur.value_or(QString()),
                         nummerMetGraad()};
    delen += tags;
    delen += opsomming;
    return delen.join(u' ');
}

// The order matters: the lower grades are matched to the parts first, then the upper ends to the
// lower grades that remain, and only then are the two compared. Entries for parts no longer in
// `opsomming` disappear along the way.
void Werk::normaliseer() {
    // The part whose grade an entry holds, as the parts spell it; an exact spelling wins over another
    // composition of the same characters when both are present.
    const auto naarDelen = [](const QMap<QString, Graad>& kaart, const QStringList& namen) {
        QMap<QString, Graad> uit;
        for (auto it = kaart.constBegin(); it != kaart.constEnd(); ++it) {
            const auto deel = std::find_if(namen.begin(), namen.end(),
                                           [&](const QString& naam) { return zelfdeTekst(naam, it.key()); });
            // Of several keys that mean the same part, the first fills the place, and a later one
            // replaces it only when spelled exactly as the part.
            if (deel != namen.end() && (!uit.contains(*deel) || it.key() == *deel))
                uit.insert(*deel, it.value());
        }
        return uit;
    };
    deelgraden = naarDelen(deelgraden, opsomming);
    // Matching against the keys that are left, not against `opsomming`, drops an upper end whose
    // part has no lower grade.
    deeltotgraden = naarDelen(deeltotgraden, deelgraden.keys());
    // Each remaining key is present in deelgraden, so value() finds a real grade. For a part at
    // derde an upper end of vierde stays, while derde or tweede goes.
    deeltotgraden.removeIf([this](const auto& it) { return !(deelgraden.value(it.key()) < it.value()); });
    if (!(vanGraad && totGraad && *vanGraad < *totGraad)) {
        vanGraad.reset();
        totGraad.reset();
    }
}

// Stored form.

namespace {

QCborMap graadkaart(const QMap<QString, Werk::Graad>& kaart) {
    QCborMap map;
    for (auto it = kaart.constBegin(); it != kaart.constEnd(); ++it)
        map.insert(it.key(), Werk::ruweWaarde(it.value()));
    return map;
}

// A grade cell: whatever it holds, it never fails the work.
std::optional<Werk::Graad> graadcel(const QCborValue& waarde) {
    if (!waarde.isString())
        return std::nullopt;
    return Werk::uitRuweWaarde(waarde.toString());
}

// A missing key reads as an empty map. A value that isn't a map, or a key that isn't text, is
// reported through `fout`, whereas an unknown grade only loses its own entry.
QMap<QString, Werk::Graad> leesGraadkaart(const Documentlezer& lezer, const QString& sleutel) {
    const QCborValue w = lezer.waarde(sleutel);
    QMap<QString, Werk::Graad> uit;
    if (w.isUndefined())
        return uit;
    if (!w.isMap())
        lezer.fout(u"verwacht een map van graden"_s, sleutel);
    const QCborMap kaart = w.toMap();
    for (auto it = kaart.constBegin(); it != kaart.constEnd(); ++it) {
        if (!it.key().isString())
            lezer.fout(u"verwacht een map van graden"_s, sleutel);
        if (const std::optional<Werk::Graad> g = graadcel(it.value()))
            uit.insert(it.key().toString(), *g);
    }
    return uit;
}

} // namespace

// The keys must stay equal to those in lees. Both grade maps and all lists are written even when
// empty; normaliseer isn't called here.
QCborMap Werk::naarDocument() const {
    QCborMap map;
    map.insert(u"id"_s, id);
    map.insert(u"titel"_s, titel);
    if (componist)
        map.insert(u"componist"_s, *componist);
    if (arrangeur)
        map.insert(u"arrangeur"_s, *arrangeur);
    if (categorie)
        map.insert(u"categorie"_s, *categorie);
    if (graad)
        map.insert(u"graad"_s, ruweWaarde(*graad));
    if (vanGraad)
        map.insert(u"vanGraad"_s, ruweWaarde(*vanGraad));
    if (totGraad)
        map.insert(u"totGraad"_s, ruweWaarde(*totGraad));
    map.insert(u"deelgraden"_s, graadkaart(deelgraden));
    map.insert(u"deeltotgraden"_s, graadkaart(deeltotgraden));
    if (nummer)
        map.insert(u"nummer"_s, *nummer);
    map.insert(u"tags"_s, QCborArray::fromStringList(tags));
    map.insert(u"opsomming"_s, QCborArray::fromStringList(opsomming));
    map.insert(u"instrumenten"_s, QCborArray::fromStringList(instrumenten));
    map.insert(u"favoriet"_s, favoriet);
    map.insert(u"bestanden"_s, Documentschrijver::lijst(bestanden));
    if (overgenomenVan)
        map.insert(u"overgenomenVan"_s, overgenomenVan->naarDocument());
    map.insert(u"prive"_s, prive);
    return map;
}

// Takes the fields as stored, including a grade pair that forms no range; graadbereik and
// deelbereik cope with that, and tidying is left to a call of normaliseer.
Werk Werk::lees(const Documentlezer& lezer) {
    Werk w;
    w.id = lezer.verplichteTekst(u"id"_s);
    w.titel = lezer.tekst(u"titel"_s).value_or(QString());
    w.componist = lezer.tekst(u"componist"_s);
    w.arrangeur = lezer.tekst(u"arrangeur"_s);
    w.categorie = lezer.tekst(u"categorie"_s);
    w.graad = graadcel(lezer.waarde(u"graad"_s));
    w.vanGraad = graadcel(lezer.waarde(u"vanGraad"_s));
    w.totGraad = graadcel(lezer.waarde(u"totGraad"_s));
    w.deelgraden = leesGraadkaart(lezer, u"deelgraden"_s);
    w.deeltotgraden = leesGraadkaart(lezer, u"deeltotgraden"_s);
    w.nummer = lezer.geheel(u"nummer"_s);
    w.tags = lezer.teksten(u"tags"_s).value_or(QStringList());
    w.opsomming = lezer.teksten(u"opsomming"_s).value_or(QStringList());
    w.instrumenten = lezer.teksten(u"instrumenten"_s).value_or(QStringList());
    w.favoriet = lezer.waarheid(u"favoriet"_s).value_or(false);
    w.bestanden = lezer.lijst(u"bestanden"_s, &Bestand::lees).value_or(QList<Bestand>());
    w.overgenomenVan = lezer.record(u"overgenomenVan"_s, &Herkomst::lees);
    w.prive = lezer.waarheid(u"prive"_s).value_or(false);
    return w;
}

QString dubbelsleutel(const Werk& werk) {
    return zoekvorm(werk.titel) + u'|' + zoekvorm(werk.componist.value_or(QString()));
}

// Works that share their key with no other are in the result too, as groups of one, so a caller
// after duplicates has to look at the group size. The hash gives the groups in no fixed order.
QHash<QString, QList<Werk>> groepeerOpDubbelsleutel(const QList<Werk>& werken) {
    QHash<QString, QList<Werk>> groepen;
    for (const Werk& werk : werken)
        groepen[dubbelsleutel(werk)].append(werk);
    return groepen;
}
