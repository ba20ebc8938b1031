/*
 * Turns a teacher's CSV file into own goals and writes goals back as CSV. `leesBestand` guards the
 * size and hands the bytes to `lees`, which decodes them, looks for the header row and builds one
 * goal per usable row. A problem with the whole file ends in a refusal, while a problem in one
 * cell becomes a warning and the reading goes on. `voorbeeld` and `rekenblad` write the column
 * names that the header search recognises, so their output can be read in again.
 */
#include "Kern/Jaarplannen/Eigendoelenbestand.h"

#include "Kern/Jaarplannen/Doelrubriek.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Csvtekst.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Zoekvorm.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace Eigendoelenbestand {

namespace {

// The header is compared in its search form, so "Graad" and "graad" are the same. An unknown
// heading yields nothing and its column is ignored.
std::optional<Kolom> kolomVan(const QString& kopcel) {
    const QString vorm = zoekvorm(kopcel);
    if (vorm == u"graad"_s)
        return Kolom::graad;
    if (vorm == u"richting"_s)
        return Kolom::richting;
    if (vorm == u"kerncompetentie"_s || vorm == u"rubriek"_s || vorm == u"competentie"_s)
        return Kolom::kerncompetentie;
    if (vorm == u"code"_s || vorm == u"nummer"_s)
        return Kolom::code;
    if (vorm == u"tekst"_s || vorm == u"doel"_s)
        return Kolom::tekst;
    return std::nullopt;
}

// Digits only, so "2de graad" is 2; a number too long to read is no grade either.
std::optional<qint64> graadVan(const QString& cel) {
    // Digits are gathered from the whole cell, so "1 en 2" becomes 12 and is refused rather than
    // read as grade 1.
    QString cijfers;
    for (const QChar teken : cel) {
        if (teken.isDigit())
            cijfers += teken;
    }
    bool gelezen = false;
    const qint64 graad = cijfers.toLongLong(&gelezen);
    if (!gelezen || graad < 1 || graad > 4)
        return std::nullopt;
    return graad;
}

// An optional sign and the digits 0 to 9, nothing else.
std::optional<qint64> geheelGetal(QStringView tekst) {
    QStringView cijfers = tekst;
    if (cijfers.startsWith(u'+') || cijfers.startsWith(u'-'))
        cijfers = cijfers.sliced(1);
    if (cijfers.isEmpty())
        return std::nullopt;
    // `toLongLong` alone would also accept blanks around the number.
    for (const QChar teken : cijfers) {
        if (teken < u'0' || teken > u'9')
            return std::nullopt;
    }
    bool gelezen = false;
    const qint64 getal = tekst.toLongLong(&gelezen);
    return gelezen ? std::optional<qint64>(getal) : std::nullopt;
}

QString rijwaarschuwing(qsizetype rij, const QString& cel, const QString& wat) {
    return u"Rij "_s + QString::number(rij) + u": \u2018"_s + cel + u"\u2019 "_s + wat;
}

} // namespace

QString beschrijving(Fout fout) {
    switch (fout) {
    case Fout::onleesbaar:
        return u"Dit bestand heeft geen kolommen Graad en Tekst. Begin van het voorbeeldbestand: daar "
               u"staan de kolommen al in."_s;
    case Fout::leeg:
        return u"Er staan geen doelen in dit bestand."_s;
    case Fout::teGroot:
        return u"Dit bestand is groter dan 25 MB en kan niet ingelezen worden."_s;
    }
    return {};
}

// A negative position means the column has not been seen. Of two headings for one column, such as
// "Doel" and "Tekst", the leftmost counts.
std::optional<Kolommen> Kolommen::uitKoprij(const QStringList& rij) {
    Kolommen kolommen;
    for (qsizetype i = 0; i < rij.size(); ++i) {
        if (const std::optional<Kolom> kolom = kolomVan(rij[i])) {
            qsizetype& positie = kolommen.m_positie[static_cast<std::size_t>(*kolom)];
            if (positie < 0)
                positie = i;
        }
    }
    // A header cell "Graad" alone is no header: a data row may hold that word as well.
    if (kolommen.m_positie[static_cast<std::size_t>(Kolom::graad)] < 0 ||
        kolommen.m_positie[static_cast<std::size_t>(Kolom::tekst)] < 0)
        return std::nullopt;
    return kolommen;
}

QString Kolommen::waarde(Kolom kolom, const QStringList& rij) const {
    // A column the header lacks and a row that stops short both read as an empty cell, so callers
    // need no separate check.
    const qsizetype positie = m_positie[static_cast<std::size_t>(kolom)];
    if (positie < 0 || positie >= rij.size())
        return {};
    return Bijsnijden::witruimteEnRegeleinden(rij[positie]);
}

Uitkomst lees(const QByteArray& bytes, const QStringList& rubrieknamen) {
    if (bytes.size() > grootsteBestand)
        return Fout::teGroot;
    std::variant<QString, Lijstweigering> tekst = lijsttekst(bytes);
    if (Lijstweigering* weigering = std::get_if<Lijstweigering>(&tekst))
        return std::move(*weigering);
    // The CSV layer already leaves out rows of only empty cells, so a row's number counts kept rows.
    const QList<QStringList> rijen = csvRijen(std::get<QString>(tekst));
    std::optional<Kolommen> kolommen;
    qsizetype eersteRij = 0; // the row after the header
    // Rows above the header, such as a title, are passed over. The index moves on with each
    // attempt, so it ends just past the header.
    while (!kolommen && eersteRij < rijen.size())
        kolommen = Kolommen::uitKoprij(rijen[eersteRij++]);
    if (!kolommen)
        return Fout::onleesbaar;

    Inlezing inlezing;
    for (qsizetype i = eersteRij; i < rijen.size(); ++i) {
        const QStringList& rij = rijen[i];
        // Counted from 1 with the header and any rows above it included: with the header in the
        // second row, the first goal row is number 3.
        const qsizetype nummer = i + 1;
        const QString tekst = kolommen->waarde(Kolom::tekst, rij);
        // A row without text is skipped silently, even when its other cells are wrong.
        if (tekst.isEmpty())
            continue;

        const QString graadcel = kolommen->waarde(Kolom::graad, rij);
        const std::optional<qint64> graad = graadVan(graadcel);
        if (!graad) {
            inlezing.waarschuwingen.append(rijwaarschuwing(nummer, graadcel, u"is geen graad van 1 tot 4"_s));
            // Without a valid grade the row yields no goal; a wrong direction or competence below
            // only costs that one value.
            continue;
        }

        const QString richtingcel = kolommen->waarde(Kolom::richting, rij);
        std::optional<QString> richting;
        if (!richtingcel.isEmpty()) {
            richting = genormaliseerdeRichting(richtingcel);
            // The goal is kept without a direction.
            if (!richting)
                inlezing.waarschuwingen.append(rijwaarschuwing(
                    nummer, richtingcel, u"is geen richting; kies vertolkend of cre\u00EBrend"_s));
        }

        const QString competentiecel = kolommen->waarde(Kolom::kerncompetentie, rij);
        std::optional<qint64> rubriek = kerncompetentie(competentiecel, rubrieknamen);
        // An empty cell or a missing column lands here too, so it also gives a warning and the
        // first rubric.
        if (!rubriek) {
            inlezing.waarschuwingen.append(rijwaarschuwing(
                nummer, competentiecel, u"is geen kerncompetentie; het doel staat onder de eerste"_s));
            rubriek = 0;
        }

        Onderwijsdoel doel;
        // Every reading makes new ids, so reading the same file twice gives goals that do not
        // share an id.
        doel.id = u"eigen-"_s + nieuweUuid();
        doel.graad = *graad;
        doel.richting = richting;
        doel.soort = Onderwijsdoel::Soort::eigen;
        doel.rubriek = *rubriek;
        doel.code = kolommen->waarde(Kolom::code, rij);
        doel.tekst = tekst;
        inlezing.doelen.append(std::move(doel));
    }
    // When every row was dropped the answer is this error alone, and the warnings gathered so far
    // are not passed on.
    if (inlezing.doelen.isEmpty())
        return Fout::leeg;
    return inlezing;
}

Uitkomst leesBestand(const QString& pad, const QStringList& rubrieknamen) {
    // The size is checked before opening, so a file that is too large is refused without being
    // read into memory.
    const QFileInfo info(pad);
    if (info.isFile() && info.size() > grootsteBestand)
        return Fout::teGroot;
    QFile bestand(pad);
    if (!info.isFile() || !bestand.open(QIODevice::ReadOnly))
        return Fout::onleesbaar;
    // One byte past the limit tells a file that grew since it was measured.
    return lees(bestand.read(grootsteBestand + 1), rubrieknamen);
}

std::optional<qint64> kerncompetentie(QStringView tekst, const QStringList& rubrieknamen) {
    // People count from 1 and the list from 0: "3" gives 2. A number outside the list falls
    // through to the comparison by name.
    if (const std::optional<qint64> getal = geheelGetal(tekst);
        getal && *getal >= 1 && *getal <= rubrieknamen.size())
        return *getal - 1;
    const QString vorm = zoekvorm(tekst);
    // Every name begins with the empty string, so without this an empty cell would silently match
    // the first competence.
    if (vorm.isEmpty())
        return std::nullopt;
    QStringList vormen;
    vormen.reserve(rubrieknamen.size());
    for (const QString& naam : rubrieknamen)
        vormen.append(zoekvorm(naam));
    // Equality is tried on all names before any prefix, so a full name is not lost to an earlier,
    // longer name that begins with it. Among prefix matches the first in the list wins.
    if (const qsizetype gelijk = vormen.indexOf(vorm); gelijk >= 0)
        return gelijk;
    for (qsizetype i = 0; i < vormen.size(); ++i) {
        if (vormen[i].startsWith(vorm))
            return i;
    }
    return std::nullopt;
}

// The rows show both ways to name a competence, by name and by number, and that the direction may
// stay empty.
Csvbestand voorbeeld() {
    return {csvTekst({
        {u"Graad"_s, u"Richting"_s, u"Kerncompetentie"_s, u"Code"_s, u"Tekst"_s},
        {u"2"_s, QString(), u"vakdeskundigheid inzetten"_s, u"T2.1"_s,
         u"Leerlingen spelen met een ontspannen houding en een stabiele embouchure"_s},
        {u"2"_s, QString(), u"presenteren"_s, u"T2.2"_s,
         u"Leerlingen spelen een kort stuk voor publiek, met begin en einde"_s},
        {u"4"_s, u"vertolkend"_s, u"3"_s, u"T4.1"_s, u"Leerlingen bereiden zelfstandig een recital voor"_s},
    })};
}

Csvbestand rekenblad(const QList<Onderwijsdoel>& doelen, const QStringList& rubrieknamen) {
    // The ids are not written, so goals read back from this sheet are new ones. The competence
    // goes out as its name, which `kerncompetentie` finds again; a rubric outside the list goes
    // out as "Andere".
    QList<QStringList> tabel{{u"Graad"_s, u"Richting"_s, u"Kerncompetentie"_s, u"Code"_s, u"Tekst"_s}};
    tabel.reserve(doelen.size() + 1);
    for (const Onderwijsdoel& doel : doelen)
        tabel.append({QString::number(doel.graad), doel.richting ? richtingslabel(*doel.richting) : QString(),
                      ::rubrieknaam(doel.rubriek, rubrieknamen), doel.code, doel.tekst});
    return {csvTekst(tabel)};
}

} // namespace Eigendoelenbestand
