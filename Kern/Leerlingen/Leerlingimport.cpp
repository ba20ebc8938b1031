/*
 * Defines the columns of the pupil CSV file and recognises them under the headings a file happens
 * to use. `kolommen` is the source for the template columns; the heading test and the proposed
 * assignment work on a list of such columns that the caller passes. Headings and names are both
 * brought to the form of `zoekvorm` before they are compared. The order of the columns matters: an
 * earlier column claims a heading first, and the template's sample row follows that order by
 * position.
 */
#include "Kern/Leerlingen/Leerlingimport.h"

#include "Kern/Basis/Csvtekst.h"
#include "Kern/Basis/Zoekvorm.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace Leerlingimport {

namespace {

// The key first, then the synonyms, each in search form.
QStringList namen(const Kolomveld& kolom) {
    QStringList uit{zoekvorm(kolom.sleutel)};
    for (const QString& s : kolom.synoniemen)
        uit.append(zoekvorm(s));
    return uit;
}

} // namespace

const QList<Kolomveld>& kolommen() {
    // Built at the first call and then shared by reference. The flag is true for exactly the six
    // columns whose text in `uitleg` starts with "Verplicht", so the two have to change together.
    static const QList<Kolomveld> lijst{
        {u"Academie"_s, true, {u"school"_s, u"instelling"_s, u"academie naam"_s}},
        {u"Familienaam"_s,
         true,
         {u"naam"_s, u"achternaam"_s, u"last name"_s, u"lastname"_s, u"surname"_s, u"family name"_s}},
        {u"Voornaam"_s, true, {u"first name"_s, u"firstname"_s, u"given name"_s, u"roepnaam"_s}},
        {u"Geboortedatum"_s,
         false,
         {u"geboorte"_s, u"geboren"_s, u"geb"_s, u"geb.datum"_s, u"birthdate"_s, u"date of birth"_s}},
        {u"Vak"_s, true, {u"instrument"_s, u"hoofdvak"_s, u"hoofdinstrument"_s}},
        {u"Leerjaar"_s, true, {u"jaar"_s, u"studiejaar"_s, u"graad en jaar"_s, u"niveau"_s}},
        {u"Doelgroep"_s, true, {u"categorie"_s, u"leeftijdsgroep"_s, u"type leerling"_s}},
        {u"Optie"_s, false, {u"keuze"_s, u"specialisatie"_s}},
        {u"E-mailadressen"_s,
         false,
         {u"e-mailadres"_s, u"e-mail"_s, u"email"_s, u"mail"_s, u"emailadres"_s, u"e-mail leerling"_s,
          u"e-mail ouder"_s, u"e-mail ouders"_s, u"mail ouders"_s, u"contactmail"_s}},
        {u"Telefoonnummers"_s,
         false,
         {u"telefoon"_s, u"gsm"_s, u"tel"_s, u"telefoonnummer"_s, u"mobiel"_s, u"nummer"_s,
          u"telefoon ouder"_s, u"gsm ouder"_s, u"gsm ouders"_s}},
        {u"Straat"_s,
         false,
         {u"adres"_s, u"straatnaam"_s, u"straat en nummer"_s, u"adresregel"_s, u"woonadres"_s}},
        {u"Nummer"_s, false, {u"huisnummer"_s, u"nr"_s, u"nr."_s, u"busnummer"_s, u"huisnr"_s}},
        {u"Postcode"_s, false, {u"pc"_s, u"zip"_s, u"postnummer"_s}},
        {u"Gemeente"_s, false, {u"plaats"_s, u"stad"_s, u"woonplaats"_s, u"city"_s, u"deelgemeente"_s}},
        {u"Vereniging"_s, false, {u"harmonie"_s, u"fanfare"_s, u"koor"_s, u"club"_s, u"aangesloten bij"_s}},
        {u"Notitie"_s, false, {u"opmerking"_s, u"opmerkingen"_s, u"nota"_s, u"bemerking"_s}},
        {u"Id"_s, false, {u"identificatie"_s, u"sleutel"_s, u"documentid"_s}},
    };
    return lijst;
}

const QList<Kolomveld>& sjabloonkolommen() {
    static const QList<Kolomveld> lijst = [] {
        QList<Kolomveld> uit;
        for (const Kolomveld& k : kolommen()) {
            // "Id" refers to an existing pupil, which a newly filled-in template does not have.
            // Sixteen of the seventeen columns remain.
            if (k.sleutel != u"Id"_s)
                uit.append(k);
        }
        return uit;
    }();
    return lijst;
}

QString uitleg(const QString& sleutel) {
    static const QHash<QString, QString> teksten{
        {u"Academie"_s,
         u"Verplicht. De school waar deze leerling bij hoort, voluit of afgekort. Een rij zonder "
         u"academie, of met een die we niet kennen, gaat er niet in."_s},
        {u"Familienaam"_s,
         u"Verplicht. Staat er \u00E9\u00E9n naamkolom, zoals \u201CVoorbeeld, Lotte\u201D, dan splitsen we die."_s},
        {u"Voornaam"_s,
         u"Verplicht. Is de cel leeg maar staat er \u201CVoorbeeld, Lotte\u201D bij de familienaam, "
         u"dan komt hij daaruit."_s},
        {u"Geboortedatum"_s, u"3/4/2010, 03-04-2010 of 2010-04-03. Dag v\u00F3\u00F3r maand."_s},
        {u"Vak"_s, u"Verplicht. Het hoofdvak, meestal het instrument. Wordt vergeleken met de vakken van de "
                   u"academie; groepsvakken voeg je daarna toe op de fiche."_s},
        {u"Leerjaar"_s, u"Verplicht. Zoals 3.2."_s},
        {u"Doelgroep"_s,
         u"Verplicht. Jongeren of Volwassenen; een lege cel of iets anders houdt de rij tegen."_s},
        {u"Optie"_s, u"Podium, Podium+, Jongtalent of Liefhebber."_s},
        {u"E-mailadressen"_s, u"Meerdere adressen in \u00E9\u00E9n cel mogen, gescheiden door een komma of "
                              u"een puntkomma. Ze krijgen "
                              u"het label Andere; op de fiche maak je er Leerling of Ouder van."_s},
        {u"Telefoonnummers"_s, u"Meerdere nummers in \u00E9\u00E9n cel mogen, gescheiden door een komma of "
                               u"een puntkomma. Ze krijgen "
                               u"het label Andere; op de fiche maak je er Leerling of Ouder van."_s},
        {u"Vereniging"_s, u"Waar de leerling nog speelt: een harmonie, een fanfare, een koor."_s},
        {u"Notitie"_s, u"Vrije tekst."_s},
        {u"Id"_s, u"Uit een export. Staat hier iets, dan werkt de rij die leerling bij."_s},
    };
    static const QString adres =
        u"Worden samengevoegd tot \u00E9\u00E9n adresregel, zoals \u201CDorpsstraat 7, "
        u"9999 Voorbeeldegem\u201D. Een kolom mag ontbreken."_s;
    // The four address columns share one text and are not in the table, so they are caught before
    // the lookup. For a key that is in neither place, `value` returns an empty string.
    if (sleutel == u"Straat"_s || sleutel == u"Nummer"_s || sleutel == u"Postcode"_s ||
        sleutel == u"Gemeente"_s)
        return adres;
    return teksten.value(sleutel);
}

bool lijktOpKopregel(const QStringList& rij, const QList<Kolomveld>& kolommen) {
    QSet<QString> bekend;
    for (const Kolomveld& k : kolommen) {
        for (const QString& naam : namen(k))
            bekend.insert(naam);
    }
    // One cell that equals a key or synonym as a whole is enough. A name inside a longer cell does
    // not count here, unlike in the second pass of `voorgesteldeToewijzing`.
    for (const QString& cel : rij) {
        if (bekend.contains(zoekvorm(cel)))
            return true;
    }
    return false;
}

QList<qsizetype> voorgesteldeToewijzing(const QStringList& kop, const QList<Kolomveld>& kolommen) {
    QStringList koppen;
    koppen.reserve(kop.size());
    for (const QString& cel : kop)
        koppen.append(zoekvorm(cel));
    // Holds for each column the index of its heading, or -1 for none. Together with `genomen` this
    // keeps a heading from serving two columns.
    QList<qsizetype> toewijzing(kolommen.size(), -1);
    QList<bool> genomen(koppen.size(), false);
    // A heading with an empty search form is never free, so an unnamed column in the file stays
    // unassigned.
    const auto vrij = [&](qsizetype i) { return !genomen[i] && !koppen[i].isEmpty(); };

    // Whole matches go first for all columns, before any partial one. With the headings "Voornaam"
    // and "Familienaam" both find their own column here. If partial matches came first, the column
    // Familienaam would take "Voornaam", because that contains its synonym "naam".
    for (qsizetype k = 0; k < kolommen.size(); ++k) {
        const QStringList n = namen(kolommen[k]);
        for (qsizetype i = 0; i < koppen.size(); ++i) {
            if (vrij(i) && n.contains(koppen[i])) {
                toewijzing[k] = i;
                genomen[i] = true;
                break;
            }
        }
    }
    // What is still open may now match on a part: "Naam van de leerling" equals no name, but
    // contains "naam" and goes to Familienaam. The leftmost free heading that contains one of the
    // names wins.
    for (qsizetype k = 0; k < kolommen.size(); ++k) {
        if (toewijzing[k] >= 0)
            continue;
        const QStringList n = namen(kolommen[k]);
        // The `break` below leaves only the loop over the names; the test on `toewijzing[k]` in
        // this condition is what ends the search through the headings.
        for (qsizetype i = 0; i < koppen.size() && toewijzing[k] < 0; ++i) {
            if (!vrij(i))
                continue;
            for (const QString& naam : n) {
                // Every string contains the empty one, so without this test a name with an empty
                // search form would claim the first free heading.
                if (!naam.isEmpty() && koppen[i].contains(naam)) {
                    toewijzing[k] = i;
                    genomen[i] = true;
                    break;
                }
            }
        }
    }
    return toewijzing;
}

QString voorbeeld() {
    return u"Academie;Familienaam;Voornaam;Vak;Leerjaar;Doelgroep\n"
           u"Voorbeeldegem;Peeters;Lotte;Trompet;3.2;Jongeren\n"
           u"Voorbeeldegem;Janssens;Milan;Piano;1.2;Jongeren"_s;
}

QString sjabloon() {
    QStringList kop;
    for (const Kolomveld& k : sjabloonkolommen())
        kop.append(k.sleutel);
    // The sixteen values stand in the order of `sjabloonkolommen` and are tied to it only by
    // position. A column added or moved in `kolommen` needs the same change here, or the sample
    // values end up under the wrong headings.
    return csvTekst({kop,
                     {u"Academie Voorbeeldegem"_s, u"Peeters"_s, u"Lotte"_s, u"03/04/2010"_s, u"Trompet"_s,
                      u"3.2"_s, u"Jongeren"_s, u"Podium"_s, u"lotte@voorbeeld.be; ouders@voorbeeld.be"_s,
                      u"0470 12 34 56; 053 12 34 56"_s, u"Dorpsstraat"_s, u"7"_s, u"9999"_s,
                      u"Voorbeeldegem"_s, u"Harmonie Sint-Cecilia"_s, u"speelt ook gitaar"_s}});
}

std::optional<QString> adresregel(const QString& straat, const QString& nummer, const QString& postcode,
                                  const QString& gemeente) {
    const auto samen = [](QStringList delen, const QString& tussen) {
        // Empty parts go out before joining, at both levels, so no separator is left hanging:
        // "Dorpsstraat", "7", "" and "Voorbeeldegem" give "Dorpsstraat 7, Voorbeeldegem". A null
        // QString equals an empty one, so this removes both kinds. `adresdelen` has to yield parts
        // that give the same address here, so it depends on these separators.
        delen.removeAll(QString());
        return delen.join(tussen);
    };
    const QString regel =
        samen({samen({straat, nummer}, u" "_s), samen({postcode, gemeente}, u" "_s)}, u", "_s);
    if (regel.isEmpty())
        return std::nullopt;
    return regel;
}

} // namespace Leerlingimport
