/*
 * Describes the columns of a works table and converts between works and cells in both directions.
 * One ordered column list is the base: the template and the export take their headings from it, an
 * assignment is indexed by it, and the change list borrows its names. Reading goes by column key
 * through the assignment to a cell, whose text the helpers then turn into a list, a number, a yes
 * or no, or a name in the library's own spelling.
 */
#include "Kern/Import/Werkimport.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Csvtekst.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Basis/Stuurtekens.h"
#include "Kern/Basis/Zoekvorm.h"

#include <QHash>

#include <limits>

using namespace Qt::StringLiterals;

namespace Werkimport {

namespace {

// A missing value becomes a null string, which QString compares as equal to an empty one, so
// veranderingen sees no difference between the two.
QString ofLeeg(const std::optional<QString>& tekst) {
    return tekst.value_or(QString());
}

QString nummertekst(const std::optional<qint64>& nummer) {
    return nummer ? QString::number(*nummer) : QString();
}

QString janee(bool ja) {
    return ja ? u"ja"_s : u"nee"_s;
}

// The position found here is also the position in a Toewijzing. Keys must match exactly; an
// unknown key gives -1.
qsizetype plaatsVan(const QString& sleutel) {
    const QList<Leerlingimport::Kolomveld>& lijst = kolommen();
    for (qsizetype k = 0; k < lijst.size(); ++k)
        if (lijst[k].sleutel == sleutel)
            return k;
    return -1;
}

} // namespace

// The order is relied on elsewhere: exporttekst, sjabloon and veranderingen fill their values by
// position, and sjabloonkolommen counts on Id being last. Moving or adding a column means changing
// those as well.
const QList<Leerlingimport::Kolomveld>& kolommen() {
    static const QList<Leerlingimport::Kolomveld> lijst{
        {u"Titel"_s, true, {u"werk"_s, u"stuk"_s, u"naam"_s}},
        {u"Componist"_s, true, {u"auteur"_s, u"van"_s}},
        {u"Arrangeur"_s, false, {u"bewerking"_s, u"arr"_s}},
        {u"Graad"_s, false, {u"niveau"_s, u"moeilijkheid"_s}},
        {u"Kastnummer"_s, false, {u"nummer"_s, u"kast"_s, u"bibliotheeknummer"_s, u"nr"_s}},
        {u"Categorie"_s, false, {u"soort"_s, u"genre"_s, u"rubriek"_s}},
        {u"Tags"_s, false, {u"trefwoorden"_s, u"labels"_s, u"kenmerken"_s}},
        {u"Opsomming"_s, false, {u"delen"_s, u"deel"_s, u"beweging"_s, u"inhoud"_s}},
        {u"Favoriet"_s, false, {u"ster"_s, u"favoriet?"_s}},
        {u"Instrumenten"_s, false, {u"instrument"_s, u"bezetting"_s}},
        {u"Id"_s, false, {u"identificatie"_s, u"sleutel"_s, u"documentid"_s}},
    };
    return lijst;
}

const QList<Leerlingimport::Kolomveld>& sjabloonkolommen() {
    static const QList<Leerlingimport::Kolomveld> lijst = [] {
        QList<Leerlingimport::Kolomveld> uit = kolommen();
        // Drops Id, which only has meaning in a file that came from an export.
        uit.removeLast();
        return uit;
    }();
    return lijst;
}

// The keys repeat those of the columns; a key without an entry gives a null string.
QString uitleg(const QString& sleutel) {
    static const QHash<QString, QString> teksten{
        {u"Titel"_s, u"Verplicht. Zoals je het stuk zoekt."_s},
        {u"Componist"_s, u"Verplicht. Achternaam volstaat."_s},
        {u"Arrangeur"_s, u"Alleen wanneer het een bewerking is."_s},
        {u"Graad"_s,
         u"2e, 3e of 4e graad, of Conservatorium. Een cijfer mag ook, en een bereik als 2e-3e graad."_s},
        {u"Kastnummer"_s, u"Het nummer in de kast. Laat je het leeg, dan telt de app verder."_s},
        {u"Categorie"_s, u"Methodes, Werken, Samenspel\u2026 \u2014 jouw indeling."_s},
        {u"Tags"_s, u"Meerdere mogen, gescheiden door een komma."_s},
        {u"Opsomming"_s, u"De delen van het werk, gescheiden door een komma."_s},
        {u"Favoriet"_s, u"Ja of nee. Een x of een 1 telt als ja."_s},
        {u"Instrumenten"_s, u"Meerdere mogen, gescheiden door een komma."_s},
        {u"Id"_s, u"Uit een export. Staat hier iets, dan werkt de rij dat werk bij."_s},
    };
    return teksten.value(sleutel);
}

// The semicolon separates the cells, so the comma in "Trompet, Bugel" stays inside one cell.
QString voorbeeld() {
    return u"Titel;Componist;Graad;Categorie;Instrumenten\n"
           u"Concertino;Hansen;3e graad;Werken;Trompet\n"
           u"Arban \u2014 Method;Arban;2e graad;Methodes;Trompet, Bugel"_s;
}

QString sjabloon() {
    QStringList kop;
    for (const Leerlingimport::Kolomveld& k : sjabloonkolommen())
        kop.append(k.sleutel);
    // Each row needs ten values in column order; the empty strings hold the places of columns
    // without an example, such as Arrangeur and Kastnummer.
    return csvTekst(
        {kop,
         {u"Concertino"_s, u"Hansen"_s, QString(), u"3e graad"_s, QString(), u"Werken"_s,
          u"Examen, Met pianobegeleiding"_s, QString(), u"ja"_s, u"Trompet, Bugel"_s},
         {u"Arban \u2014 Method"_s, u"Arban"_s, QString(), u"2e graad"_s, QString(), u"Methodes"_s,
          u"Technische proef"_s, u"Eerste studies, Intervallen, Toonladders"_s, u"nee"_s, u"Trompet"_s}});
}

// Takes the list by value because it sorts it; the caller's order stays as it was.
QString exporttekst(QList<Werk> werken) {
    Sorteren::opNaamsleutel(werken, [](const Werk& w) { return w.titel; });
    QStringList kop;
    for (const Leerlingimport::Kolomveld& k : kolommen())
        kop.append(k.sleutel);
    QList<QStringList> tabel{kop};
    tabel.reserve(werken.size() + 1);
    // Eleven values in the order of kolommen, the id last. Lists are joined with ", ", which lijst
    // splits and trims again on reading.
    for (const Werk& w : std::as_const(werken))
        tabel.append({w.titel, ofLeeg(w.componist), ofLeeg(w.arrangeur), w.graadtekst(),
                      nummertekst(w.nummer), ofLeeg(w.categorie), w.tags.join(u", "_s),
                      w.opsomming.join(u", "_s), janee(w.favoriet), w.instrumenten.join(u", "_s), w.id});
    return csvTekst(tabel);
}

// With assignment {1, 0} and row {"Hansen", "Concertino"}, the key "Titel" has position 0, which
// points at cell 1 and gives "Concertino". An unknown key, a column without assignment and a row
// that is too short all give a null string, so callers need no range checks of their own.
QString cel(const QString& sleutel, const Toewijzing& toewijzing, const QStringList& rij) {
    const qsizetype k = plaatsVan(sleutel);
    if (k < 0 || k >= toewijzing.size())
        return QString();
    const qsizetype i = toewijzing[k];
    if (i < 0 || i >= rij.size())
        return QString();
    // Every works column is one line.
    return Bijsnijden::witruimte(Stuurtekens::opEenRegel(rij[i]));
}

// Tells a column that is absent from the file apart from one whose cell is empty, which cel cannot
// do. It does not look at the row, so a short row can still lack the cell.
bool isToegewezen(const QString& sleutel, const Toewijzing& toewijzing) {
    const qsizetype k = plaatsVan(sleutel);
    return k >= 0 && k < toewijzing.size() && toewijzing[k] >= 0;
}

// Semicolons count as commas, pieces are trimmed and empty ones dropped: "Trompet; Bugel,," gives
// "Trompet" and "Bugel". Duplicates stay. The copy is needed because replace changes the string in
// place.
QStringList lijst(const QString& cel) {
    QStringList namen;
    for (const QString& stuk : QString(cel).replace(u';', u',').split(u',')) {
        QString naam = Bijsnijden::witruimte(stuk);
        if (!naam.isEmpty())
            namen.append(std::move(naam));
    }
    return namen;
}

// Searches from the end: "kast 12b" gives 12 and "3-14" gives 14. A sign is not read, so a result
// is never negative.
std::optional<qint64> laatsteGetal(const QString& cel) {
    qsizetype einde = cel.size();
    // isNumber accepts more than 0–9, which is intended here: "1½" is taken as one run and then
    // rejected, where a search for plain digits would have given 1.
    while (einde > 0 && !cel[einde - 1].isNumber())
        --einde;
    if (einde == 0)
        return std::nullopt;
    qsizetype begin = einde;
    while (begin > 0 && cel[begin - 1].isNumber())
        --begin;
    // Only the digits 0–9 make a number; other numeric characters ("½", "Ⅻ") do not.
    qint64 getal = 0;
    for (qsizetype i = begin; i < einde; ++i) {
        const char16_t c = cel[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int cijfer = c - u'0';
        // Tests before multiplying, since signed overflow is undefined. With 922337203685477580
        // read so far, a final 7 just fits in qint64 and a final 8 gives nothing.
        if (getal > (std::numeric_limits<qint64>::max() - cijfer) / 10)
            return std::nullopt;
        getal = getal * 10 + cijfer;
    }
    return getal;
}

// Everything outside this set counts as no, an empty cell included. The cell is brought into
// search form first, so the entries must be in that form too.
bool isJa(const QString& cel) {
    static const QSet<QString> ja{u"ja"_s,   u"j"_s,   u"x"_s, u"1"_s,   u"waar"_s,
                                  u"true"_s, u"yes"_s, u"y"_s, u"ster"_s};
    return ja.contains(zoekvorm(cel));
}

// Prefers the spelling the settings know, then that of a new name met earlier, and only then
// records the name as new. nieuweNamen carries this memory between calls, so the same object must
// be passed along for all rows that should share one spelling.
QString naamInLijst(const QString& naam, Bibliotheekinstellingen::Lijst lijst,
                    const Bibliotheekinstellingen& instellingen, Nieuwenamen& nieuweNamen) {
    if (std::optional<QString> bestaand = instellingen.bestaandeNaam(naam, lijst))
        return *std::move(bestaand);
    QStringList& nieuw = nieuweNamen[lijst];
    const QString vorm = zoekvorm(naam);
    for (const QString& eerder : std::as_const(nieuw))
        if (zoekvorm(eerder) == vorm)
            return eerder;
    nieuw.append(naam);
    return naam;
}

// Gives one name per input name, in the same order. Two spellings of one name therefore come back
// as the same name twice.
QStringList namenInLijst(const QStringList& namen, Bibliotheekinstellingen::Lijst lijst,
                         const Bibliotheekinstellingen& instellingen, Nieuwenamen& nieuweNamen) {
    QStringList uit;
    uit.reserve(namen.size());
    for (const QString& naam : namen)
        uit.append(naamInLijst(naam, lijst, instellingen, nieuweNamen));
    return uit;
}

// Compares the works as the text a table would show, so a difference that does not appear in that
// text is not reported. The id is left out.
QList<Leerlingimport::Verandering> veranderingen(const Werk& oud, const Werk& nieuw) {
    const auto teksten = [](const Werk& w) -> QStringList {
        return {w.titel,
                ofLeeg(w.componist),
                ofLeeg(w.arrangeur),
                w.graadtekst(),
                nummertekst(w.nummer),
                ofLeeg(w.categorie),
                w.tags.join(u", "_s),
                w.opsomming.join(u", "_s),
                janee(w.favoriet),
                w.instrumenten.join(u", "_s)};
    };
    const QStringList van = teksten(oud);
    const QStringList naar = teksten(nieuw);
    QList<Leerlingimport::Verandering> uit;
    // The ten texts stand in the order of the first ten columns, which is what lets k pick the
    // heading.
    for (qsizetype k = 0; k < van.size(); ++k)
        if (van[k] != naar[k])
            uit.append({kolommen()[k].sleutel, van[k], naar[k]});
    return uit;
}

// Only parts that are filled in are joined, so no loose separators appear: a work with just
// composer Hansen and category Werken gives "Hansen · Werken".
QString Ingelezen::samenvatting() const {
    QStringList delen;
    if (werk.componist)
        delen.append(*werk.componist);
    if (const QString graad = werk.graadtekst(); !graad.isEmpty())
        delen.append(graad);
    if (werk.nummer)
        delen.append(u"nr. "_s + werk.nummerMetGraad());
    if (werk.categorie)
        delen.append(*werk.categorie);
    if (!werk.instrumenten.isEmpty())
        delen.append(werk.instrumenten.join(u", "_s));
    return delen.join(u" \u00B7 "_s);
}

} // namespace Werkimport
