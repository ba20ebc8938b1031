/*
 * Sorts the data rows of a pupil file into updates, duplicates, refusals and new pupils.
 * `leesRijen` first indexes the known pupils, enrolments and academies, then takes the rows from
 * top to bottom; each row ends in exactly one of the four result lists. A row with an id goes to
 * `werkLeerlingBij`; the others pass the checks on name, academy, duplicates and required values
 * in that order, and the first that fails decides the reason. The indexes change along the way, so
 * earlier rows influence later ones and the row order matters.
 */
#include "Kern/Leerlingen/Leerlingrijen.h"

#include "Kern/Academies/Academie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Leerlingen/Leerlingimport.h"
#include "Kern/Leerlingen/Leerlingwaarden.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace Leerlingimport {

namespace {

// One pupil under a name key: its birth date, and whether it came from this file.
struct Naamregel {
    std::optional<QDateTime> geboortedatum;
    bool uitBestand = false;
};

using Naamregister = QHash<QString, QList<Naamregel>>;

QString aangehaald(const QString& tekst) {
    return u"\u2018"_s + tekst + u"\u2019"_s;
}

// Empty parts are dropped before joining, so a missing first name with "Peeters" gives "Peeters"
// without a leading space.
QString samen(QStringList delen, const QString& tussen) {
    delen.removeAll(QString());
    return delen.join(tussen);
}

// The option the cell names, when the academy has it and it is open to the group and year; else a
// warning.
std::optional<QString> leesOptie(const QString& cel, const Academie& academie, const QString& doelgroep,
                                 const Leerjaar& leerjaar, QStringList& waarschuwingen) {
    const QString gezocht = zoekvorm(cel);
    for (const Academie::Optie& o : academie.opties) {
        if (zoekvorm(o.code) != gezocht && zoekvorm(o.naam) != gezocht)
            continue;
        // The first option that matches by code or name settles the outcome: if it is closed to
        // this group and year, later options with the same name are not tried.
        if (academie.beschikbareOpties(doelgroep, leerjaar).contains(o))
            return o.code;
        waarschuwingen.append(o.naam + u" kan nog niet in "_s + leerjaar.tekst());
        return std::nullopt;
    }
    waarschuwingen.append(aangehaald(cel) + u" is geen optie van deze academie"_s);
    return std::nullopt;
}

} // namespace

QString Ingelezen::samenvatting() const {
    if (!inschrijving)
        return {};
    QStringList delen;
    if (!inschrijving->instrument.isEmpty())
        delen.append(inschrijving->instrument);
    if (inschrijving->leerjaar)
        delen.append(inschrijving->leerjaar->tekst());
    return delen.join(u" \u00B7 "_s);
}

// Splitting and joining removes repeated and outer spaces. The border between the two names is
// lost on purpose of the comparison: "Jan Peter" + "Smit" and "Jan" + "Peter Smit" give the same
// key.
QString naamsleutel(const QString& voornaam, const QString& familienaam) {
    return zoekvorm(QString(voornaam + u' ' + familienaam)).split(u' ', Qt::SkipEmptyParts).join(u' ');
}

Resultaat leesRijen(const QList<QStringList>& rijen, const QList<qsizetype>& toewijzing,
                    const QList<Academie>& academies, const Schooljaar& schooljaar, bool schrijfIn,
                    const QList<Leerling>& leerlingen, const QList<Inschrijving>& inschrijvingen,
                    qsizetype eersteRegelnummer) {
    Resultaat uit;
    if (rijen.isEmpty())
        return uit;

    // Indexes made once, so a file of thousands of rows stays one pass.
    QHash<QString, Inschrijving> inschrijvingPerLeerling;
    for (const Inschrijving& i : inschrijvingen) {
        // If a pupil has several enrolments in the year, the first in the list is the one an
        // update builds on.
        if (i.schooljaar == schooljaar && !inschrijvingPerLeerling.contains(i.leerlingId))
            inschrijvingPerLeerling.insert(i.leerlingId, i);
    }
    QHash<QString, Leerling> leerlingPerId;
    Naamregister register_;
    for (const Leerling& l : leerlingen) {
        if (!leerlingPerId.contains(l.id))
            leerlingPerId.insert(l.id, l);
        // The academy id is part of the key, so a namesake at another academy is no duplicate.
        // Pupils sharing a key are collected in one list, because the birth date may still tell
        // them apart.
        register_[l.academieId + u'|' + naamsleutel(l.voornaam, l.familienaam)].append(
            {l.geboortedatum, false});
    }
    QHash<QString, qsizetype> academiePerId;
    for (qsizetype i = 0; i < academies.size(); ++i) {
        if (!academiePerId.contains(academies[i].id))
            academiePerId.insert(academies[i].id, i);
    }

    for (qsizetype r = 0; r < rijen.size(); ++r) {
        const QStringList& rij = rijen[r];
        // With `eersteRegelnummer` 2 the row at index 0 is reported as row 2 and the one at index
        // 3 as row 5.
        const qsizetype regelnummer = eersteRegelnummer + r;
        const auto c = [&](const QString& sleutel) { return cel(sleutel, toewijzing, rij); };

        const QString academietekst = c(u"Academie"_s);
        const std::optional<Academie> academie = zoekAcademie(academietekst, academies);
        QString voornaam = c(u"Voornaam"_s);
        QString familienaam = c(u"Familienaam"_s);
        // A full name may sit in the family name column: "Peeters, An" becomes family name
        // "Peeters" and first name "An". The split is at the first comma and happens just when the
        // first name is empty; "Peeters," leaves the first name empty and is refused further down.
        if (voornaam.isEmpty()) {
            const qsizetype komma = familienaam.indexOf(u',');
            if (komma >= 0) {
                voornaam = Bijsnijden::tekens(QStringView(familienaam).sliced(komma + 1), u" \t");
                familienaam = Bijsnijden::tekens(QStringView(familienaam).first(komma), u" \t");
            }
        }
        const QString naam = voornaam + u' ' + familienaam;

        // The id is handled before the name checks, so an update row may leave its name cells
        // empty. An unknown id is refused and does not fall through to the making of a new pupil.
        if (const QString id = c(u"Id"_s); !id.isEmpty()) {
            uit.heeftIdKolom = true;
            const auto gevonden = leerlingPerId.constFind(id);
            if (gevonden == leerlingPerId.cend()) {
                uit.ongeldig.append({regelnummer, samen({voornaam, familienaam}, u" "_s),
                                     u"id "_s + aangehaald(id) + u" hoort bij geen enkele leerling"_s});
                continue;
            }
            const Leerling& leerling = *gevonden;
            std::optional<Academie> eigen;
            if (const auto a = academiePerId.constFind(leerling.academieId); a != academiePerId.cend())
                eigen = academies[*a];
            std::optional<Inschrijving> inschrijving;
            if (const auto i = inschrijvingPerLeerling.constFind(leerling.id);
                i != inschrijvingPerLeerling.cend())
                inschrijving = *i;
            Bijwerking bijwerking = werkLeerlingBij(leerling, regelnummer, eigen, schooljaar, schrijfIn,
                                                    inschrijving, toewijzing, rij);
            // A different academy in the row does not move the pupil; it just adds a warning.
            if (academie && eigen && academie->id != eigen->id)
                bijwerking.waarschuwingen.append(u"de rij noemt "_s + aangehaald(academietekst) +
                                                 u"; de leerling blijft bij "_s + eigen->naam);
            // A later row for the same pupil goes on from this one: its changes and the enrolment it
            // made stay, and the pupil gets one enrolment in the year.
            leerlingPerId.insert(id, bijwerking.leerling);
            if (bijwerking.inschrijving)
                inschrijvingPerLeerling.insert(leerling.id, *bijwerking.inschrijving);
            // The inserts above copy from `bijwerking`, so moving it into the result has to come
            // last.
            uit.bijwerkingen.append(std::move(bijwerking));
            continue;
        }

        // With no name to show, the refusal lists the filled cells so that the row can be
        // recognised.
        if (voornaam.isEmpty() && familienaam.isEmpty()) {
            QStringList gevuld;
            for (const QString& cel : rij) {
                if (!cel.isEmpty())
                    gevuld.append(cel);
            }
            uit.ongeldig.append({regelnummer, gevuld.join(u" \u00B7 "_s), u"geen naam gevonden"_s});
            continue;
        }
        if (voornaam.isEmpty()) {
            uit.ongeldig.append({regelnummer, familienaam, u"geen voornaam"_s});
            continue;
        }
        if (familienaam.isEmpty()) {
            uit.ongeldig.append({regelnummer, voornaam, u"geen familienaam"_s});
            continue;
        }
        // Rows that were refused for a name, or that carry an id, have left the loop by now and
        // are not in these two counts. Unknown academies are counted per literal cell text, so two
        // spellings get separate entries.
        if (!academie) {
            if (academietekst.isEmpty()) {
                uit.ongeldig.append({regelnummer, naam, u"geen academie"_s});
                ++uit.zonderAcademie;
            } else {
                uit.ongeldig.append(
                    {regelnummer, naam, u"academie "_s + aangehaald(academietekst) + u" bestaat niet"_s});
                ++uit.onbekendeAcademies[academietekst];
            }
            continue;
        }

        QStringList waarschuwingen;
        const std::optional<QDateTime> geboortedatum =
            leesGeboortedatum(c(u"Geboortedatum"_s), waarschuwingen);
        const QString sleutel = academie->id + u'|' + naamsleutel(voornaam, familienaam);
        if (const auto lijst = register_.constFind(sleutel); lijst != register_.cend()) {
            // The stored pupils were registered before any row was read, so when both a stored
            // pupil and an earlier row fit, the reason names the academy.
            const auto gelijke = std::find_if(lijst->begin(), lijst->end(), [&](const Naamregel& regel) {
                return geboortedatumPast(regel.geboortedatum, geboortedatum);
            });
            if (gelijke != lijst->end()) {
                uit.dubbels.append({regelnummer, naam,
                                    gelijke->uitBestand ? u"staat hoger in dit bestand"_s
                                                        : u"staat al in "_s + academie->naam});
                continue;
            }
        }

        const std::optional<QString> vak = leesVak(c(u"Vak"_s), academie, waarschuwingen);
        const std::optional<QString> doelgroep = leesDoelgroep(c(u"Doelgroep"_s), academie, waarschuwingen);
        const std::optional<Leerjaar> leerjaar =
            leesLeerjaar(c(u"Leerjaar"_s), academie, doelgroep, waarschuwingen);
        QStringList ontbreekt;
        if (!vak)
            ontbreekt.append(u"vak"_s);
        if (!doelgroep)
            ontbreekt.append(u"doelgroep"_s);
        if (!leerjaar)
            ontbreekt.append(u"leerjaar"_s);
        // The warnings gathered so far explain why a value was not accepted and become part of the
        // reason. Below this check `vak`, `doelgroep` and `leerjaar` are known to hold a value and
        // are dereferenced freely.
        if (!ontbreekt.isEmpty()) {
            QStringList reden{u"geen "_s + ontbreekt.join(u", "_s)};
            reden.append(waarschuwingen);
            uit.ongeldig.append({regelnummer, naam, reden.join(u"; "_s)});
            continue;
        }

        // Registered only after every check has passed, so a refused row does not turn a corrected
        // copy further down into a duplicate.
        register_[sleutel].append({geboortedatum, true});

        Ingelezen nieuw;
        nieuw.regelnummer = regelnummer;
        Leerling& l = nieuw.leerling;
        l.id = nieuweUuid();
        l.academieId = academie->id;
        l.voornaam = voornaam;
        l.familienaam = familienaam;
        l.geboortedatum = geboortedatum;
        l.contact = contactgegevens(c(u"E-mailadressen"_s), c(u"Telefoonnummers"_s));
        l.adres = adresregel(c(u"Straat"_s), c(u"Nummer"_s), c(u"Postcode"_s), c(u"Gemeente"_s));
        l.instrument = vak;
        if (const QString notitie = c(u"Notitie"_s); !notitie.isEmpty())
            l.notitie = notitie;
        l.actief = true;
        if (const QString vereniging = c(u"Vereniging"_s); !vereniging.isEmpty())
            l.vereniging = vereniging;

        // Target group, study year and option are stored on the enrolment alone. Without enrolling
        // they are not kept, though the first two are still required, and the option cell is not
        // read.
        if (schrijfIn) {
            Inschrijving i;
            i.id = nieuweUuid();
            i.leerlingId = l.id;
            i.schooljaar = schooljaar;
            i.leerjaar = leerjaar;
            i.doelgroep = doelgroep;
            i.instrument = *vak;
            if (const QString optie = c(u"Optie"_s); !optie.isEmpty())
                i.optie = leesOptie(optie, *academie, *doelgroep, *leerjaar, waarschuwingen);
            nieuw.inschrijving = i;
        }
        // Copied after the option was read, because that step can still add a warning.
        nieuw.waarschuwingen = waarschuwingen;
        uit.nieuwe.append(std::move(nieuw));
    }
    return uit;
}

} // namespace Leerlingimport
