/*
 * Holds the fixed table of searchable settings cards and searches it in two stages. zoek first
 * turns each card into a help entry and lets the help's word search rank them, then leads the hits
 * back to cards through their anchors. Only when that yields nothing does it compare the folded
 * text with pieces of titles and keywords. The anchor is the link between both worlds, so it has
 * to stay unique in the table.
 */
#include "Tarsendo/Instellingen/Instellingskaart.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Hulp/Hulpzoeker.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// Caps the ranked search only; the fallback on parts of words returns every match.
constexpr qsizetype meesteTreffers = 10;

// The anchor serves as the entry's id, which is how zoek gets from a hit back to its card.
Hulpfiche alsHulpfiche(const Instellingskaart& kaart) {
    Hulpfiche fiche;
    fiche.id = kaart.anker;
    fiche.onderwerp = Hulponderwerp::instellingen;
    fiche.titel = kaart.titel;
    // The page's title too, so "academies" finds every card of that page.
    fiche.trefwoorden = kaart.trefwoorden;
    fiche.trefwoorden.append(Instellingen::titel(kaart.instelling));
    return fiche;
}

// Expects gezocht to be folded already, since only the card's side is folded here. An empty text
// is contained in every title and would match all cards, so zoek turns short texts away first.
bool houdt(const Instellingskaart& kaart, const QString& gezocht) {
    if (gevouwen(kaart.titel).contains(gezocht) ||
        gevouwen(Instellingen::titel(kaart.instelling)).contains(gezocht))
        return true;
    for (const QString& trefwoord : kaart.trefwoorden) {
        if (gevouwen(trefwoord).contains(gezocht))
            return true;
    }
    return false;
}

} // namespace

const QList<Instellingskaart>& Instellingskaart::alle() {
    using I = Instelling;
    // Built once, on the first call, and constant from then on; zoek relies on this when it keeps
    // pointers to the elements. A new card needs an anchor of its own, and its place in the list
    // decides its place among the fallback's results.
    static const QList<Instellingskaart> kaarten{
        {I::schooljaar,
         u"schooljaar.getoond"_s,
         u"Getoond schooljaar"_s,
         {u"schooljaar kiezen"_s, u"vorig jaar bekijken"_s, u"jaar wisselen"_s, u"cijfers"_s}},
        {I::schooljaar,
         u"schooljaar.overgang"_s,
         u"Naar volgend schooljaar"_s,
         {u"volgend schooljaar"_s, u"herinschrijven"_s, u"iedereen inschrijven"_s, u"jaarovergang"_s}},
        {I::schooljaar,
         u"schooljaar.jaren"_s,
         u"Schooljaren"_s,
         {u"schooljaar verwijderen"_s, u"oude jaren"_s, u"archief"_s}},
        {I::schooljaar,
         u"schooljaar.opruimen"_s,
         u"Opruimen op 31 augustus"_s,
         {u"opruimen"_s, u"gegevens bewaren"_s, u"privacy"_s, u"wissen"_s}},
        {I::academies,
         u"academies.lijst"_s,
         u"Academies"_s,
         {u"academie toevoegen"_s, u"school"_s, u"academie verwijderen"_s, u"kleur"_s}},
        {I::academies,
         u"academies.vakken"_s,
         u"Vakken"_s,
         {u"vak"_s, u"instrument"_s, u"vakgroep"_s, u"groepsvak"_s, u"groepsmusiceren"_s,
          u"specialisatiegraad"_s, u"mijn vakken"_s}},
        {I::academies,
         u"academies.vestigingen"_s,
         u"Vestigingen"_s,
         {u"vestiging"_s, u"adres"_s, u"locatie"_s, u"filiaal"_s, u"lokaal"_s, u"rooster per vestiging"_s}},
        {I::academies,
         u"academies.afzender"_s,
         u"Afzender van mails"_s,
         {u"afzender"_s, u"e-mail"_s, u"mail"_s, u"antwoordadres"_s, u"naam in de mail"_s}},
        {I::jaarplannen, u"jaarplannen.uitleg"_s, u"Zo werkt het"_s, {u"jaarplan"_s, u"uitleg"_s}},
        {I::jaarplannen,
         u"jaarplannen.sjablonen"_s,
         u"Sjablonen"_s,
         {u"sjabloon"_s, u"jaarplansjabloon"_s, u"rekenblad"_s, u"spreadsheet"_s, u"importeren"_s}},
        {I::jaarplannen,
         u"jaarplannen.doelen"_s,
         u"Leerplandoelen"_s,
         {u"doelen"_s, u"leerplan"_s, u"onderwijsdoelen"_s, u"eigen doelen"_s}},
        {I::ouderportaal,
         u"ouderportaal.portaal"_s,
         u"Het portaal"_s,
         {u"ouders"_s, u"ouderportaal"_s, u"berichten van ouders"_s, u"berichten per mail"_s}},
        {I::ouderportaal,
         u"ouderportaal.toegang"_s,
         u"Wie kan binnen"_s,
         {u"uitnodiging"_s, u"ouders uitnodigen"_s, u"toegang"_s, u"toegang geven"_s,
          u"portaal aanvinken"_s}},
        {I::ouderportaal,
         u"ouderportaal.partituren"_s,
         u"Partituren delen"_s,
         {u"partituren"_s, u"pdf"_s, u"downloaden"_s, u"bladmuziek"_s, u"auteursrecht"_s, u"repertoire"_s}},
        {I::mijnAccount, u"account.naam"_s, u"Naam"_s, {u"naam"_s, u"voornaam"_s, u"achternaam"_s}},
        {I::mijnAccount,
         u"account.aanmelden"_s,
         u"Aanmelden"_s,
         {u"wachtwoord"_s, u"e-mailadres"_s, u"aanmelden"_s, u"apple"_s, u"google"_s}},
        {I::mijnAccount,
         u"account.code"_s,
         u"Code van deze computer"_s,
         {u"code"_s, u"pincode"_s, u"computer"_s, u"ontgrendelen"_s, u"slot"_s}},
        {I::mijnAccount,
         u"account.uitleg"_s,
         u"Uitleg"_s,
         {u"tips"_s, u"uitleg opnieuw tonen"_s, u"hints"_s}},
        {I::mijnAccount, u"account.voorwaarden"_s, u"Voorwaarden"_s, {u"voorwaarden"_s, u"privacy"_s}},
        {I::mijnAccount,
         u"account.verwijderen"_s,
         u"Account verwijderen"_s,
         {u"account verwijderen"_s, u"stoppen"_s}},
    };
    return kaarten;
}

QList<Instellingskaart> Instellingskaart::zoek(QStringView tekst) {
    const QList<Instellingskaart>& kaarten = alle();
    QList<Hulpfiche> fiches;
    QHash<QString, const Instellingskaart*> perAnker;
    fiches.reserve(kaarten.size());
    for (const Instellingskaart& kaart : kaarten) {
        fiches.append(alsHulpfiche(kaart));
        // Inserting an existing key replaces its value, so with a duplicate anchor both entries
        // would lead to the later card.
        perAnker.insert(kaart.anker, &kaart);
    }

    QList<Instellingskaart> gevonden;
    // value gives a null pointer for an unknown id. The dereference rests on every entry having
    // received its place in perAnker in the loop above.
    for (const Hulpfiche& fiche : Hulpzoeker(fiches).zoek(tekst, meesteTreffers))
        gevonden.append(*perAnker.value(fiche.id));
    if (!gevonden.isEmpty())
        return gevonden;

    // Nothing by whole words or word forms: look for the text inside the titles and keywords, so a
    // few typed letters ("adr") still find a card.
    const QString gezocht = gevouwen(Bijsnijden::witruimte(tekst));
    // Counts code points rather than UTF-16 units, so one character outside the basic plane counts
    // as one, not two. Spaces around the text are trimmed before, so "a " also stops here.
    if (gezocht.toUcs4().size() < 2)
        return {};
    // For "adr" the keywords "adres", "antwoordadres" and "e-mailadres" match, which gives
    // Vestigingen, Afzender van mails and Aanmelden in that order. A piece of a page title brings
    // in all cards of that page.
    for (const Instellingskaart& kaart : kaarten) {
        if (houdt(kaart, gezocht))
            gevonden.append(kaart);
    }
    return gevonden;
}
