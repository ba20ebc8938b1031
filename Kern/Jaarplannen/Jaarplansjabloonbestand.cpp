/*
 * Turns year-plan templates into CSV text and back. `schrijf` puts each item on its own row and
 * gives a goal by its code only where `zoekDoel` would bring that code back to the same goal, by
 * its id otherwise. `lees` skips rows until `kolomplaatsen` recognises a header, then gathers rows
 * with the same template name into one template, taking each template field from the first row
 * that yields it. Cell problems become numbered warnings and do not stop the reading. Both
 * directions use the same column names and goal lookup, so they must change together.
 */
#include "Kern/Jaarplannen/Jaarplansjabloonbestand.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Csvtekst.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Zoekvorm.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Jaarplansjabloonbestand {

namespace {

// The enumerator's value is the index into `Kolomplaatsen`: `sjabloon` is 0, `notitie` is 10. A
// twelfth column needs a larger `Kolomplaatsen` and `alleKolommen` as well.
qsizetype plaatsVan(Kolom kolom) {
    return static_cast<qsizetype>(kolom);
}

// Codes carry their letter already ("D2.3.3b", "L4.2.1"): a reference written "D2.3.3b", "2.3.3b"
// or "DL4.2.1" finds the goal, compared without that one "D".
QString codeZonderD(const QString& code) {
    return code.startsWith(u'D') ? code.mid(1) : code;
}

// `lees` passes the label through `richtingcode`, which gives the key again. Any other text is
// written as it stands.
QString richtingtekst(const QString& richting) {
    if (richting == u"creerend"_s)
        return u"Cre\u00EBrend"_s;
    if (richting == u"vertolkend"_s)
        return u"Vertolkend"_s;
    return richting;
}

// An unset target group becomes an empty cell, which `lees` skips, so "not set" survives the round
// trip and does not turn into young people.
QString doelgroeptekst(const std::optional<bool>& volwassenen) {
    if (!volwassenen)
        return QString();
    return *volwassenen ? u"Volwassenen"_s : u"Jongeren"_s;
}

// A code is written only after a trial lookup with the template's own grade and direction returns
// this very id. A goal of another grade, a code that fits two goals, or a template without a study
// year gives the id instead, which `zoekDoel` accepts without a grade.
QString doelverwijzingen(const Jaarplansjabloon& sjabloon, const QStringList& doelen,
                         const Doelenstand& stand) {
    QStringList verwijzingen;
    for (const QString& id : doelen) {
        const auto doel = stand.perId.constFind(id);
        if (doel != stand.perId.constEnd() && sjabloon.leerjaar && doel->graad == sjabloon.leerjaar->graad) {
            const QString& kort = doel->code;
            if (zoekDoel(kort, sjabloon.leerjaar->graad, sjabloon.richting, stand).id == id) {
                verwijzingen.append(kort);
                continue;
            }
        }
        verwijzingen.append(id);
    }
    return verwijzingen.join(u"; "_s);
}

// Returns nothing for a row without a Sjabloon or Sjabloonnaam cell, so that `lees` can try the
// next row. Other headers alone do not make a header row.
std::optional<Kolomplaatsen> kolomplaatsen(const QStringList& koprij) {
    const QString sjabloon = kopvorm(u"Sjabloon");
    const QString sjabloonnaam = kopvorm(u"Sjabloonnaam");
    if (std::none_of(koprij.begin(), koprij.end(), [&](const QString& kopcel) {
            const QString vorm = kopvorm(kopcel);
            return vorm == sjabloon || vorm == sjabloonnaam;
        }))
        return std::nullopt;
    Kolomplaatsen plaatsen;
    plaatsen.fill(-1);
    for (qsizetype i = 0; i < koprij.size(); ++i) {
        const QString vorm = kopvorm(koprij[i]);
        for (const Kolom kolom : alleKolommen) {
            const QStringList namen = kopnamen(kolom);
            if (std::any_of(namen.begin(), namen.end(),
                            [&](const QString& naam) { return kopvorm(naam) == vorm; })) {
                // The leftmost matching header wins: with "Vak" in column 1 and "Instrument" in
                // column 4, `vak` stays at 1 and column 4 is ignored.
                if (plaatsen[plaatsVan(kolom)] < 0)
                    plaatsen[plaatsVan(kolom)] = i;
                break;
            }
        }
    }
    return plaatsen;
}

// Covers both a column the file lacks (-1) and a row that is shorter than the header row.
QString celOp(const QStringList& rij, qsizetype plaats) {
    if (plaats < 0 || plaats >= rij.size())
        return QString();
    return Bijsnijden::witruimteEnRegeleinden(rij[plaats]);
}

QString rijmelding(qsizetype nummer, const QString& tekst) {
    return u"Rij "_s + QString::number(nummer) + u": "_s + tekst;
}

QString aangehaald(const QString& tekst) {
    return u"\u2018"_s + tekst + u"\u2019"_s;
}

} // namespace

QString koptekst(Kolom kolom) {
    switch (kolom) {
    case Kolom::sjabloon:
        return u"Sjabloon"_s;
    case Kolom::vak:
        return u"Vak"_s;
    case Kolom::leerjaar:
        return u"Leerjaar"_s;
    case Kolom::doelgroep:
        return u"Doelgroep"_s;
    case Kolom::richting:
        return u"Richting"_s;
    case Kolom::item:
        return u"Item"_s;
    case Kolom::periode:
        return u"Periode"_s;
    case Kolom::doelen:
        return u"Doelen"_s;
    case Kolom::werkvormen:
        return u"Werkvormen"_s;
    case Kolom::vrijVeld:
        return u"Vrij veld"_s;
    case Kolom::notitie:
        return u"Notitie"_s;
    }
    // Reached only for a value outside the enumeration; the switch has no default, so compilers
    // that check switches can point at a new column without a text.
    return QString();
}

std::optional<Kolom> kolomMetKoptekst(QStringView tekst) {
    for (const Kolom kolom : alleKolommen) {
        if (koptekst(kolom) == tekst)
            return kolom;
    }
    return std::nullopt;
}

// The written header comes first, so files from `schrijf` are recognised. No name may serve two
// columns, because `kolomplaatsen` stops at the first column that matches. Spaces need no separate
// entry there, as both sides go through `kopvorm`.
QStringList kopnamen(Kolom kolom) {
    QStringList namen{koptekst(kolom)};
    switch (kolom) {
    case Kolom::sjabloon:
        namen << u"Sjabloonnaam"_s;
        break;
    case Kolom::vak:
        namen << u"Instrument"_s;
        break;
    case Kolom::item:
        namen << u"Titel"_s << u"Onderdeel"_s;
        break;
    case Kolom::periode:
        namen << u"Wanneer"_s;
        break;
    case Kolom::doelen:
        namen << u"Leerplandoelen"_s << u"Doel"_s << u"Onderwijsdoelen"_s;
        break;
    case Kolom::werkvormen:
        namen << u"Werkvormen en materialen"_s << u"Materialen"_s;
        break;
    case Kolom::vrijVeld:
        namen << u"Vrijveld"_s << u"Beschrijving"_s << u"Inhoud"_s;
        break;
    case Kolom::notitie:
        namen << u"Notities"_s;
        break;
    case Kolom::leerjaar:
    case Kolom::doelgroep:
    case Kolom::richting:
        break;
    }
    return namen;
}

QString beschrijving(Fout fout) {
    switch (fout) {
    case Fout::onleesbaar:
        return u"Dit bestand heeft geen kolom Sjabloon. Begin van het voorbeeldbestand: daar staan de kolommen al in."_s;
    case Fout::leeg:
        return u"Er staan geen sjablonen in dit bestand."_s;
    }
    return QString();
}

QString schrijf(const QList<Jaarplansjabloon>& sjablonen, const Doelenbron& doelenbron) {
    // Fetched once, so all references in the file are tested against the same goals.
    const Doelenstand stand = doelenbron.stand();
    QList<QStringList> rijen;
    QStringList kop;
    for (const Kolom kolom : alleKolommen)
        kop.append(koptekst(kolom));
    rijen.append(kop);
    for (const Jaarplansjabloon& sjabloon : sjablonen) {
        const QStringList vooraan{sjabloon.naam, sjabloon.vak,
                                  sjabloon.leerjaar ? sjabloon.leerjaar->tekst() : QString(),
                                  doelgroeptekst(sjabloon.volwassenen),
                                  sjabloon.richting ? richtingtekst(*sjabloon.richting) : QString()};
        if (sjabloon.punten.isEmpty()) {
            // A template without items still needs a row to keep its fields: five cells at the
            // front, five empty ones from Item to Vrij veld, and the note make up the eleven
            // columns.
            rijen.append(vooraan + QStringList(5, QString()) + QStringList{sjabloon.notitie});
            continue;
        }
        for (qsizetype i = 0; i < sjabloon.punten.size(); ++i) {
            const Jaarplanpunt& punt = sjabloon.punten[i];
            // The note stands only on the first item's row; that is enough, since `lees` keeps the
            // first note it meets for a template. The order of the cells must follow
            // `alleKolommen`.
            rijen.append(vooraan +
                         QStringList{punt.tekst, punt.periode, doelverwijzingen(sjabloon, punt.doelen, stand),
                                     punt.werkvormen, punt.vrijVeld, i == 0 ? sjabloon.notitie : QString()});
        }
    }
    return csvTekst(rijen);
}

QString voorbeeldtekst() {
    QStringList kop;
    for (const Kolom kolom : alleKolommen)
        kop.append(koptekst(kolom));
    // The second row leaves the subject, study year and target group blank to show that rows with
    // the same name share them. Each row must keep eleven cells in the order of the header.
    return csvTekst(
        {kop,
         {u"Trompet 2.1"_s, u"Trompet"_s, u"2.1"_s, u"Jongeren"_s, QString(), u"Ademhaling en buzzen"_s,
          u"1ste trimester"_s, u"D2.3.3b; D2.3.12b"_s, u"Ademspelletjes, buzzen op het mondstuk"_s,
          u"Diepe, ontspannen inademing"_s, u"Focus: klank en plezier"_s},
         {u"Trompet 2.1"_s, QString(), QString(), QString(), QString(), u"Toonladder Do groot"_s,
          u"3de trimester"_s, u"D2.3.3b; D2.3.6"_s, u"Stap voor stap, uit het hoofd"_s, QString(), QString()},
         {u"Trompet 2.1V"_s, u"Trompet"_s, u"2.1"_s, u"Volwassenen"_s, QString(), u"Eerste lipslurs"_s,
          u"2de trimester"_s, u"D2.3.3b"_s, QString(), QString(), QString()}});
}

Uitkomst lees(const QByteArray& bytes, const Doelenbron& doelenbron) {
    std::variant<QString, Lijstweigering> tekst = lijsttekst(bytes);
    if (Lijstweigering* weigering = std::get_if<Lijstweigering>(&tekst))
        return std::move(*weigering);
    const QList<QStringList> rijen = csvRijen(std::get<QString>(tekst));
    qsizetype kop = 0;
    std::optional<Kolomplaatsen> plaatsen;
    // The increment also runs after the row that matches: a header at index 1 leaves `kop` at 2,
    // so the first data row is reported as "Rij 3". Rows above the header are passed over without
    // a warning.
    for (; kop < rijen.size() && !plaatsen; ++kop)
        plaatsen = kolomplaatsen(rijen[kop]);
    if (!plaatsen)
        return Fout::onleesbaar;

    const Doelenstand stand = doelenbron.stand();
    Inlezing inlezing;
    // Holds positions in `inlezing.sjablonen`, not pointers, because appending to a QList may move
    // its elements.
    QHash<QString, qsizetype> perNaam;
    // `kop` now stands on the first data row; rows count from 1, blank ones left out.
    for (qsizetype r = kop; r < rijen.size(); ++r) {
        const QStringList& rij = rijen[r];
        const qsizetype nummer = r + 1;
        const auto waarde = [&](Kolom kolom) { return cel(rij, *plaatsen, kolom); };
        const QString naam = waarde(Kolom::sjabloon);
        if (naam.isEmpty()) {
            inlezing.waarschuwingen.append(rijmelding(nummer, u"geen naam onder Sjabloon, overgeslagen"_s));
            continue;
        }
        // Names are the same template when their search forms are equal, also when other rows
        // stand between them. The spelling of the first row is kept.
        const QString sleutel = zoekvorm(naam);
        if (!perNaam.contains(sleutel)) {
            Jaarplansjabloon nieuw;
            nieuw.id = nieuweUuid();
            nieuw.naam = naam;
            // The size is read before the append and is therefore the index of the new template.
            perNaam.insert(sleutel, inlezing.sjablonen.size());
            inlezing.sjablonen.append(nieuw);
        }
        // Valid for this pass only: the next new template may move the list. Nothing below appends
        // to `inlezing.sjablonen`.
        Jaarplansjabloon& sjabloon = inlezing.sjablonen[perNaam.value(sleutel)];

        // The first cell with text wins; a different subject on a later row of the same template
        // is ignored without a warning.
        if (sjabloon.vak.isEmpty())
            sjabloon.vak = waarde(Kolom::vak);
        if (sjabloon.notitie.isEmpty())
            sjabloon.notitie = waarde(Kolom::notitie);
        // Read before the study year, so that "Jongeren" next to "2.1V" stays young people. A cell
        // that cannot be read leaves the field unset, so a later row can still fill it, and each
        // such row gives its own warning.
        const QString doelgroep = waarde(Kolom::doelgroep);
        if (!sjabloon.volwassenen && !doelgroep.isEmpty()) {
            sjabloon.volwassenen = leesDoelgroep(doelgroep);
            if (!sjabloon.volwassenen)
                inlezing.waarschuwingen.append(rijmelding(
                    nummer, aangehaald(doelgroep) + u" is geen doelgroep; kies Jongeren of Volwassenen"_s));
        }
        const QString richting = waarde(Kolom::richting);
        if (!sjabloon.richting && !richting.isEmpty()) {
            sjabloon.richting = richtingcode(richting);
            if (!sjabloon.richting)
                inlezing.waarschuwingen.append(rijmelding(
                    nummer, aangehaald(richting) + u" is geen richting; kies Vertolkend of Cre\u00EBrend"_s));
        }
        const QString leerjaar = waarde(Kolom::leerjaar);
        if (!sjabloon.leerjaar && !leerjaar.isEmpty()) {
            // The "V" counts only when the rest of the cell is a study year, and only on the row
            // that sets the year.
            const Leerjaarcel gelezen = leesLeerjaar(leerjaar);
            sjabloon.leerjaar = gelezen.leerjaar;
            if (!gelezen.leerjaar)
                inlezing.waarschuwingen.append(rijmelding(
                    nummer, aangehaald(leerjaar) +
                                u" is geen leerjaar. Een rekenbladprogramma maakt er soms een datum of getal "
                                u"van; zet de kolom op Tekst."_s));
            // A Doelgroep cell of this row has already spoken.
            else if (gelezen.volwassenen && !sjabloon.volwassenen)
                sjabloon.volwassenen = true;
        }

        const QString item = waarde(Kolom::item);
        // The template's fields have been taken by now, so a row without an item still counts for
        // them. This is how a template that `schrijf` wrote without items comes back.
        if (item.isEmpty())
            continue;
        Jaarplanpunt punt;
        punt.id = nieuweUuid();
        punt.tekst = item;
        punt.periode = waarde(Kolom::periode);
        punt.werkvormen = waarde(Kolom::werkvormen);
        punt.vrijVeld = waarde(Kolom::vrijVeld);
        // The grade is the one known at this row. A goal code above the first row with a study
        // year gives a warning and is not looked up again later; a goal id does not need the
        // grade.
        const std::optional<qint64> graad =
            sjabloon.leerjaar ? std::optional<qint64>(sjabloon.leerjaar->graad) : std::nullopt;
        for (const QString& verwijzing : splitsDoelen(waarde(Kolom::doelen))) {
            const Doelzoeking gevonden = zoekDoel(verwijzing, graad, sjabloon.richting, stand);
            // A goal that is not found costs only that link, the item itself is kept. Two
            // references to one goal, such as "D2.3.3b; 2.3.3b", link it once.
            if (!gevonden.id)
                inlezing.waarschuwingen.append(rijmelding(nummer, gevonden.fout));
            else if (!punt.doelen.contains(*gevonden.id))
                punt.doelen.append(*gevonden.id);
        }
        sjabloon.punten.append(punt);
    }
    if (inlezing.sjablonen.isEmpty())
        return Fout::leeg;
    return inlezing;
}

QString cel(const QStringList& rij, const Kolomplaatsen& plaatsen, Kolom kolom) {
    return celOp(rij, plaatsen[plaatsVan(kolom)]);
}

// The single letters must be the whole cell; otherwise any word with a "v" or "j" in front would
// choose a group.
std::optional<bool> leesDoelgroep(QStringView tekst) {
    const QString vorm = zoekvorm(tekst);
    if (vorm == u"v"_s || vorm.startsWith(u"volw"_s))
        return true;
    if (vorm == u"j"_s || vorm.startsWith(u"jong"_s))
        return false;
    return std::nullopt;
}

// "2,1 V" becomes "2.1 V", then "2.1V"; the letter is cut off and "2.1" goes to
// `Leerjaar::uitTekst`. The spaces must go before the test for the letter, or "2.1V " would miss
// it. The flag can be true while `leerjaar` is empty.
Leerjaarcel leesLeerjaar(QStringView tekst) {
    QString vorm = tekst.toString();
    vorm.replace(u',', u'.');
    vorm.remove(u' ');
    Leerjaarcel uit;
    if (vorm.endsWith(u'V') || vorm.endsWith(u'v')) {
        vorm.chop(1);
        uit.volwassenen = true;
    }
    uit.leerjaar = Leerjaar::uitTekst(vorm);
    return uit;
}

QStringList splitsDoelen(QStringView tekst) {
    QStringList stukken;
    QString stuk;
    const auto sluit = [&] {
        // Trims commas at the ends only: "D2.3.3b, D2.3.6" gives two clean codes because the space
        // separates them, while "2,3,6" stays whole for `zoekDoel` to read as "2.3.6". Empty
        // pieces, as between ";" and a space, are dropped.
        const QString kaal = Bijsnijden::tekens(stuk, u",");
        if (!kaal.isEmpty())
            stukken.append(kaal);
        stuk.clear();
    };
    for (const QChar teken : tekst) {
        switch (teken.unicode()) {
        case u';':
        case u' ':
        case u'\n':
        case u'\v':
        case u'\f':
        case u'\r':
        case 0x85:
        case 0x2028:
        case 0x2029:
            sluit();
            break;
        default:
            stuk.append(teken);
        }
    }
    // The last piece has no separator after it and must be closed here.
    sluit();
    return stukken;
}

Doelzoeking zoekDoel(const QString& verwijzing, std::optional<qint64> graad,
                     const std::optional<QString>& richting, const Doelenstand& stand) {
    // Ids go first and unchanged, before a leading "D" is dropped or a comma replaced. They skip
    // the checks on grade and direction.
    if (stand.perId.contains(verwijzing))
        return {verwijzing, QString()};
    // "d2,3,3b" becomes "2.3.3b" and so meets a goal with code "D2.3.3b". Apart from that first
    // letter, case counts.
    QString code = verwijzing;
    if (code.startsWith(u'D') || code.startsWith(u'd'))
        code.remove(0, 1);
    code.replace(u',', u'.');
    if (!graad)
        return {std::nullopt, aangehaald(verwijzing) +
                                  u": zonder leerjaar weet de app niet uit welke graad dit doel komt"_s};
    QStringList kandidaten;
    for (const Onderwijsdoel& doel : stand.perId) {
        // A goal without a direction fits any template, and a template without one accepts goals
        // of both directions, which can leave several candidates.
        if (doel.graad == *graad && codeZonderD(doel.code) == code &&
            (!richting || !doel.richting || doel.richting == richting))
            kandidaten.append(doel.id);
    }
    if (kandidaten.size() == 1)
        return {kandidaten.first(), QString()};
    if (kandidaten.isEmpty()) {
        const QString graadnaam = *graad == 1 ? u"1ste"_s : QString::number(*graad) + u"de"_s;
        return {std::nullopt, aangehaald(verwijzing) + u" is geen doel van de "_s + graadnaam + u" graad"_s};
    }
    // Sorted so that the message does not depend on the order in which `perId` is walked. It names
    // ids, because these can be typed in the cell to settle the choice.
    kandidaten.sort();
    return {std::nullopt,
            aangehaald(verwijzing) +
                u" bestaat in meer dan \u00E9\u00E9n richting; vul de kolom Richting in, of schrijf "_s +
                kandidaten.join(u" of "_s)};
}

QString kopvorm(QStringView tekst) {
    return zoekvorm(tekst).remove(u' ');
}

QString meldingszin(const QStringList& delen) {
    if (delen.isEmpty())
        return u"Niets nieuws ingelezen."_s;
    QString zin = delen.join(u", "_s);
    // The joined text must hold at least one character here; the check above covers only an empty
    // list. A digit in front, as in "2 sjablonen", stays as it is.
    zin[0] = zin[0].toUpper();
    return zin + u'.';
}

} // namespace Jaarplansjabloonbestand
