/*
 * Builds shareable pieces from lesson files and own material, and gathers what a lesson mail can
 * offer: assignments, recordings, attachments, drawings and score files, in that order. Each
 * builder first fills in the texts and then asks the administration's file store for the path.
 * Without a file store, or when an id fails veilig, the piece is still returned but its opslagPad
 * stays empty. lesmailstukkenVanLes wraps these pieces in mail items, with titles that can differ
 * from those of the pieces.
 */
#include "Kern/Bibliotheek/Deelstukken.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Padsegment.h"
#include "Kern/Bibliotheek/Bibliotheekgegevens.h"
#include "Kern/Lessen/Lesmail.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Deelstukken {

namespace {

// "5 maart", as the lesson's mail writes it.
QString lesdatumtekst(const Les& les) {
    // A Lesmail that holds only the date lends its wording, so pieces and mail write the day
    // alike.
    Lesmail mail;
    mail.datum = les.datum;
    return mail.datumtekst();
}

// Ids from stored documents name the file only when each is one plain segment; otherwise the piece
// has no path and no link can be made to it.
bool veilig(std::initializer_list<QString> ids) {
    // One failing id rejects the whole path.
    return std::all_of(ids.begin(), ids.end(), &Padsegment::isVeilig);
}

// "/" becomes "-"; the extension is added unless the name already ends with it.
QString bestandsnaamMet(const QString& titel, const QString& extensie) {
    QString naam = titel;
    // Keeps a title from adding a folder level to the file name: "Duo 1/2" with "mp3" becomes "Duo
    // 1-2.mp3".
    naam.replace(u'/', u'-');
    if (!naam.endsWith(u'.' + extensie))
        naam += u'.' + extensie;
    return naam;
}

} // namespace

Deelstuk deelstukVanMateriaal(const Administratie& administratie, const Materiaalstuk& materiaalstuk) {
    // Own material belongs to no lesson, so this fixed folder takes the place of the lesson id in
    // the path calls below.
    const QString map = Eigenmateriaal::opslagmap.toString();
    Deelstuk stuk;
    stuk.sleutel = materiaalstuk.id;
    stuk.titel = materiaalstuk.weergavenaam();
    stuk.omschrijving = materiaalstuk.soortnaam();
    const QString extensie =
        materiaalstuk.isTekening() ? u"png"_s : materiaalstuk.alsBijlage().bestandsextensie();
    // The name as given, but a name already ending in the extension in another case keeps it.
    QString naam = stuk.titel;
    naam.replace(u'/', u'-');
    // Only the comparison is lower-cased, not the name: "Etude.PDF" with "pdf" stays as it is,
    // where bestandsnaamMet would make it "Etude.PDF.pdf".
    if (!naam.toLower().endsWith(u'.' + extensie))
        naam += u'.' + extensie;
    stuk.bestandsnaam = naam;
    if (administratie.bestanden() && veilig({materiaalstuk.id}))
        stuk.opslagPad = materiaalstuk.isTekening()
                             ? administratie.bestanden()->tekeningbeeldpad(map, materiaalstuk.id)
                             : administratie.bestanden()->bijlagepad(map, materiaalstuk.id, extensie);
    return stuk;
}

Deelstuk deelstukVanOpname(const Administratie& administratie, const Les::Opname& opname, const Les& les) {
    Deelstuk stuk;
    stuk.sleutel = les.id;
    stuk.titel = opname.naam.isEmpty() ? u"Opname van "_s + lesdatumtekst(les) : opname.naam;
    stuk.omschrijving = u"Opname uit de les van "_s + lesdatumtekst(les);
    // Every type other than "audio/mpeg", an empty one included, gets the name m4a. The type
    // affects only this name; the path below is built from the two ids.
    stuk.bestandsnaam = bestandsnaamMet(stuk.titel, opname.soort == u"audio/mpeg"_s ? u"mp3"_s : u"m4a"_s);
    if (administratie.bestanden() && veilig({les.id, opname.id}))
        stuk.opslagPad = administratie.bestanden()->opnamepad(les.id, opname.id);
    return stuk;
}

Deelstuk deelstukVanBijlage(const Administratie& administratie, const Les::Bijlage& bijlage, const Les& les) {
    Deelstuk stuk;
    stuk.sleutel = les.id;
    // The attachment's own name wins; without one the kind and lesson date make the title.
    // Whatever is neither sound nor PDF is called a scan.
    if (!bijlage.naam.isEmpty())
        stuk.titel = bijlage.naam;
    else if (bijlage.isGeluid())
        stuk.titel = u"Geluid van "_s + lesdatumtekst(les);
    else if (bijlage.isPdf())
        stuk.titel = u"Pdf van "_s + lesdatumtekst(les);
    else
        stuk.titel = u"Scan van "_s + lesdatumtekst(les);
    const QString extensie = bijlage.bestandsextensie();
    stuk.omschrijving = u"Bijlage bij de les van "_s + lesdatumtekst(les);
    stuk.bestandsnaam = bestandsnaamMet(stuk.titel, extensie);
    // The extension goes into the path together with the ids, so it has to pass the same check.
    if (administratie.bestanden() && veilig({les.id, bijlage.id, extensie}))
        stuk.opslagPad = administratie.bestanden()->bijlagepad(les.id, bijlage.id, extensie);
    return stuk;
}

Deelstuk deelstukVanTekening(const Administratie& administratie, const QString& tekeningId, const Les& les,
                             qint64 positie) {
    // A single drawing goes unnumbered. With two or more, `positie` tells them apart: an unnamed
    // second one becomes "Tekening (2)" with the file "tekening-2.png". A name given to the
    // drawing changes the title only, not the file name.
    const bool enkele = les.tekeningIds.size() < 2;
    Deelstuk stuk;
    stuk.sleutel = les.id;
    if (const std::optional<QString> naam = les.tekeningnaam(tekeningId))
        stuk.titel = *naam;
    else
        stuk.titel = enkele ? u"Tekening"_s : u"Tekening (%1)"_s.arg(positie);
    stuk.omschrijving = u"Getekend in de les van "_s + lesdatumtekst(les);
    stuk.bestandsnaam = enkele ? u"tekening.png"_s : u"tekening-%1.png"_s.arg(positie);
    if (administratie.bestanden() && veilig({les.id, tekeningId}))
        stuk.opslagPad = administratie.bestanden()->tekeningbeeldpad(les.id, tekeningId);
    return stuk;
}

QList<Lesmailstuk> lesmailstukkenVanLes(const Administratie& administratie, const Les& les) {
    QList<Lesmailstuk> stukken;
    const QString datum = lesdatumtekst(les);

    // Trimmed before the test, so assignments of nothing but white space give no item. This item
    // carries no piece, since there is no file behind it.
    const QString opdrachten = Bijsnijden::witruimteEnRegeleinden(les.opdrachten);
    if (!opdrachten.isEmpty())
        stukken.append(Lesmailstuk{Lesmailstuk::opdrachtenId, Lesmailstuk::Soort::opdrachten,
                                   u"Opdrachten voor volgende week"_s, opdrachtensamenvatting(opdrachten),
                                   std::nullopt, false});

    // An unnamed recording is listed as "Voorgespeeld", while the piece inside the item is titled
    // "Opname van 5 maart".
    for (const Les::Opname& opname : les.opnames)
        stukken.append(Lesmailstuk{opname.id, Lesmailstuk::Soort::opname,
                                   opname.naam.isEmpty() ? u"Voorgespeeld"_s : opname.naam,
                                   Les::duurTekst(opname.duur) + u" \u00B7 opgenomen op "_s + datum,
                                   deelstukVanOpname(administratie, opname, les), false});

    for (const Les::Bijlage& bijlage : les.bijlagen) {
        const QString titel = bijlage.isGeluid() ? u"Geluidsbestand"_s
                              : bijlage.isPdf()  ? u"Pdf"_s
                                                 : u"Scan"_s;
        const QString soortwoord = bijlage.isGeluid() ? u"geluid"_s : bijlage.isPdf() ? u"pdf"_s : u"beeld"_s;
        // Holds its own separator, so an attachment without a duration starts directly with the
        // kind: "pdf bij de les van 5 maart".
        const QString duur = bijlage.duur ? Les::duurTekst(*bijlage.duur) + u" \u00B7 "_s : QString();
        stukken.append(Lesmailstuk{bijlage.id, Lesmailstuk::Soort::bijlage,
                                   bijlage.naam.isEmpty() ? titel : bijlage.naam,
                                   duur + soortwoord + u" bij de les van "_s + datum,
                                   deelstukVanBijlage(administratie, bijlage, les), false});
    }

    for (qsizetype i = 0; i < les.tekeningIds.size(); ++i) {
        const QString& id = les.tekeningIds.at(i);
        // Built before the item, which takes over its title and description. Positions count from
        // 1, hence i + 1.
        const Deelstuk stuk = deelstukVanTekening(administratie, id, les, i + 1);
        stukken.append(
            Lesmailstuk{id, Lesmailstuk::Soort::tekening, stuk.titel, stuk.omschrijving, stuk, true});
    }

    // Shared by all works of the lesson: a work listed twice, or two works pointing to the same
    // stored file, yields one item, from the first work that has it.
    QSet<QString> aangeboden; // storage paths already offered
    for (const QString& werkId : les.werkIds) {
        const std::optional<std::pair<Werk, QString>> geleendWerk =
            Bibliotheekgegevens::geleendWerkMetId(administratie, werkId);
        const std::optional<QString> eigenaar =
            geleendWerk ? std::optional<QString>(geleendWerk->second) : std::nullopt;
        std::optional<Werk> werk = administratie.werkMetId(werkId);
        // The borrowed copy serves only when werkMetId finds nothing. An id that neither lookup
        // knows is skipped without a message, and the remaining works still follow.
        if (!werk && geleendWerk)
            werk = geleendWerk->first;
        if (!werk)
            continue;
        for (const Werk::Bestand& bestand : std::as_const(werk->bestanden)) {
            if (aangeboden.contains(bestand.opslagPad))
                continue;
            aangeboden.insert(bestand.opslagPad);
            // The composer joins only when filled in, so no loose separator is left after the
            // kind.
            QStringList omschrijving{Werk::Bestand::naamVan(bestand.soort)};
            if (werk->componist && !werk->componist->isEmpty())
                omschrijving.append(*werk->componist);
            // Joins both ids: work "w1" with file "b2" gives "w1-b2".
            stukken.append(Lesmailstuk{werk->id + u'-' + bestand.id, Lesmailstuk::Soort::partituur,
                                       werk->titel, omschrijving.join(u" \u00B7 "_s),
                                       maakDeelstuk(bestand, *werk, eigenaar), false});
        }
    }
    return stukken;
}

} // namespace Deelstukken
