/*
 * Edits, copies and imports year plan templates, and turns the bytes of a spreadsheet into saved
 * records or a message for the user. An import runs from leesRekenbladIn to the reader, whose
 * result is one kind of content or a refusal; templates then go through bewaarIngelezenSjablonen
 * and goals through voegEigenDoelenToe. Templates are matched on the search form of their name
 * first and on id second, so a sheet read again replaces what it brought before. The list in
 * memory is replaced in one go, while the repository gets its writes in the background, one per
 * template.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Lijsten.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Kern/Jaarplannen/Jaarplangegevens.h"
#include "Kern/Jaarplannen/Jaarplansjabloonbestand.h"
#include "Kern/Jaarplannen/Rekenbladlezing.h"

using namespace Qt::StringLiterals;

// The callback works on a copy, which is then compared with the stored template, so a change that
// alters nothing causes no save. An unknown id does nothing.
void Administratie::wijzigJaarplansjabloon(const QString& id, const Sjabloonwijziging& wijziging) {
    for (const Jaarplansjabloon& gevonden : jaarplansjablonen()) {
        if (gevonden.id != id)
            continue;
        Jaarplansjabloon sjabloon = gevonden;
        wijziging(sjabloon);
        if (!(sjabloon == gevonden))
            bewaarJaarplansjabloon(sjabloon);
        // Leave at once: the save may have changed the list this loop walks over.
        return;
    }
}

Jaarplansjabloon Administratie::kopieerJaarplansjabloon(const Jaarplansjabloon& bron) {
    Jaarplansjabloon kopie = bron;
    kopie.id = nieuweUuid();
    // The points get new ids too, so that copy and source share none.
    for (Jaarplanpunt& punt : kopie.punten)
        punt.id = nieuweUuid();
    if (Jaarplangegevens::jaarplansjabloonMetNaam(*this, bron.naam)) {
        kopie.naam = bron.naam + u" (kopie)"_s;
        // With "Plan" and "Plan (kopie)" both taken this tries "Plan (kopie 2)", then 3, until a
        // name is free. The number is filled into the suffix alone, so a "%1" in the source's name
        // stays as it is.
        for (qint64 nummer = 2; Jaarplangegevens::jaarplansjabloonMetNaam(*this, kopie.naam); ++nummer)
            kopie.naam = bron.naam + u" (kopie %1)"_s.arg(nummer);
    }
    // The copy gets files of its own, so that it outlives its source; they are listed once copied.
    kopie.bijlagen.clear();
    kopie.bijlagedoelen.clear();
    // Saved without attachments first, since the files are then copied to this id. The returned
    // value therefore lists none.
    bewaarJaarplansjabloon(kopie);
    if (!bron.bijlagen.isEmpty())
        kopieerBijlagenNaarSjabloon(bron.bijlagen, u"sjabloon-"_s + bron.id, bron.bijlagedoelen, kopie.id);
    return kopie;
}

std::pair<qint64, qint64> Administratie::bewaarIngelezenSjablonen(const QList<Jaarplansjabloon>& sjablonen) {
    const Schrijfronde ronde(*this);
    qint64 nieuw = 0;
    qint64 vervangen = 0;
    QList<Jaarplansjabloon> lijst = jaarplansjablonen();
    // Looked up through indexes built once: the first template of each name (the list is in name
    // order) and of each id. A template read earlier from the same sheet counts as an own one.
    QHash<QString, qsizetype> perNaam;
    for (qsizetype i = 0; i < lijst.size(); ++i)
        if (const QString naam = zoekvorm(lijst.at(i).naam); !perNaam.contains(naam))
            perNaam.insert(naam, i);
    QHash<QString, qsizetype> perId = Lijsten::plaatsPerId(lijst);
    QStringList volgorde; // the ids to write, each once, in the order first saved
    QSet<QString> gezien;
    for (Jaarplansjabloon sjabloon : sjablonen) {
        const QString naam = zoekvorm(sjabloon.naam);
        qsizetype plek = -1;
        if (const auto bestaand = perNaam.constFind(naam); bestaand != perNaam.cend()) {
            // A sheet carries no works or attachments: those of the template it replaces stay.
            plek = *bestaand;
            const Jaarplansjabloon& oud = lijst.at(plek);
            // Taking over the id makes the write land on the existing record instead of adding a
            // second one under the same name.
            sjabloon.id = oud.id;
            sjabloon.werken = oud.werken;
            sjabloon.werkdoelen = oud.werkdoelen;
            sjabloon.bijlagen = oud.bijlagen;
            sjabloon.bijlagedoelen = oud.bijlagedoelen;
            ++vervangen;
        } else {
            // No template has this name, but one may have the id: it is then overwritten in its
            // place, and still counted as new. A result of -1 means neither matched.
            plek = perId.value(sjabloon.id, -1);
            ++nieuw;
        }
        if (plek < 0) {
            plek = lijst.size();
            lijst.append(sjabloon);
            perId.insert(sjabloon.id, plek);
        } else {
            lijst[plek] = sjabloon;
        }
        // From here a later template of the same name finds this one. Two templates "A" read into
        // an empty list give nieuw 1 and vervangen 1, and a single write with the contents of the
        // second.
        if (!perNaam.contains(naam))
            perNaam.insert(naam, plek);
        if (!gezien.contains(sjabloon.id)) {
            gezien.insert(sjabloon.id);
            volgorde.append(sjabloon.id);
        }
    }
    if (sjablonen.isEmpty())
        return {nieuw, vervangen};
    // The whole list once in name order, and each saved template written once, as it ended.
    QList<Jaarplansjabloon> teSchrijven;
    teSchrijven.reserve(volgorde.size());
    // The positions in perId date from before the sort, so these copies must be taken before it
    // runs and before the list is moved away.
    for (const QString& id : std::as_const(volgorde))
        teSchrijven.append(lijst.at(perId.value(id)));
    Volgordes::sorteerJaarplansjablonen(lijst);
    wijzigJaarplansjablonen([&](QList<Jaarplansjabloon>& oud) { oud = std::move(lijst); });
    // The task holds its own copy of the template, because it can run after this loop and its list
    // are gone.
    for (const Jaarplansjabloon& sjabloon : std::as_const(teSchrijven))
        opAchtergrond([sjabloon](Bewaarplaats& b) { return b.bewaarJaarplansjabloon(sjabloon); },
                      u"Jaarplansjabloon "_s + Weergave::aangehaald(sjabloon.naam));
    return {nieuw, vervangen};
}

namespace {

// Only exactly 1 takes the singular; 0 would take the plural, though the callers below skip zero
// counts.
QString aantalTekst(qint64 aantal, const QString& enkelvoud, const QString& meervoud) {
    return u"%1 %2"_s.arg(aantal).arg(aantal == 1 ? enkelvoud : meervoud);
}

} // namespace

std::variant<Rekenbladinlezing, QString> Administratie::leesRekenbladIn(const QByteArray& bytes) {
    // Without a goals source of its own the store reads against one that knows no goals.
    Doelenbron zonderDoelen;
    const Doelenbron& bron = m_doelenbron ? *m_doelenbron : zonderDoelen;
    Rekenbladlezing::Uitkomst uitkomst = Rekenbladlezing::lees(bytes, bron);
    if (const auto* sjablonen = std::get_if<Jaarplansjabloonbestand::Inlezing>(&uitkomst)) {
        const auto [nieuw, vervangen] = bewaarIngelezenSjablonen(sjablonen->sjablonen);
        // Two new templates and one replaced give the parts "2 sjablonen ingelezen" and "1
        // vervangen"; a count of zero adds no part.
        QStringList delen;
        if (nieuw > 0)
            delen.append(aantalTekst(nieuw, u"sjabloon"_s, u"sjablonen"_s) + u" ingelezen"_s);
        if (vervangen > 0)
            delen.append(u"%1 vervangen"_s.arg(vervangen));
        return Rekenbladinlezing{Jaarplansjabloonbestand::meldingszin(delen), sjablonen->waarschuwingen,
                                 std::nullopt};
    }
    if (const auto* doelen = std::get_if<Eigendoelenbestand::Inlezing>(&uitkomst)) {
        const Doeleninlezing telling = voegEigenDoelenToe(doelen->doelen);
        QStringList delen;
        if (telling.ingelezen > 0)
            delen.append(aantalTekst(telling.ingelezen, u"eigen leerplandoel"_s, u"eigen leerplandoelen"_s) +
                         u" ingelezen"_s);
        if (telling.bijgewerkt > 0)
            delen.append(u"%1 bijgewerkt"_s.arg(telling.bijgewerkt));
        // The first goal of the sheet goes back with the message; it stays empty when the sheet
        // held none.
        std::optional<Onderwijsdoel> eerste;
        if (!doelen->doelen.isEmpty())
            eerste = doelen->doelen.first();
        return Rekenbladinlezing{Jaarplansjabloonbestand::meldingszin(delen), doelen->waarschuwingen, eerste};
    }
    // From here on the sheet was refused, and the answer is the text alternative of the result.
    if (const auto* fout = std::get_if<Jaarplansjabloonbestand::Fout>(&uitkomst))
        return Jaarplansjabloonbestand::beschrijving(*fout);
    if (const auto* fout = std::get_if<Eigendoelenbestand::Fout>(&uitkomst))
        return Eigendoelenbestand::beschrijving(*fout);
    if (const auto* weigering = std::get_if<Lijstweigering>(&uitkomst))
        return weigering->melding();
    // The last alternative is taken without a test: a new kind of outcome needs its own branch
    // above, or std::get throws here.
    return std::get<OnbekendRekenblad>(uitkomst).melding();
}
