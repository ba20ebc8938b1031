/*
 * Turns the pupils of one academy into CSV text: a heading row from `kolommen`, then a row per
 * pupil in order of family name. Each row combines the pupil with its enrolment of the school year
 * and shows names for the codes the academy knows. A stored address is split over four cells only
 * if `adresregel`, which the import also uses, joins them back into the same text. Cells and
 * headings are tied together by position alone.
 */
#include "Kern/Leerlingen/Leerlingexporttekst.h"

#include "Kern/Academies/Academie.h"
#include "Kern/Academies/Schooljaar.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Csvtekst.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Leerlingen/Leerlingimport.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Accepts any Unicode number character, such as a superscript two, and not only 0 to 9.
bool isCijfer(char32_t teken) {
    return QChar::isNumber(teken);
}

} // namespace

bool alleenCijfers(QStringView tekst) {
    // Works on whole code points, so a character stored as two UTF-16 units is judged as one. An
    // empty text gives true.
    const QList<uint> tekens = tekst.toUcs4();
    return std::all_of(tekens.begin(), tekens.end(), [](uint t) { return isCijfer(t); });
}

namespace Leerlingimport {

QString contactwaarden(const Leerling& leerling, Contactgegeven::Soort soort) {
    QStringList waarden;
    for (const Contactgegeven& c : leerling.contact) {
        if (c.soort == soort)
            waarden.append(c.waarde);
    }
    return waarden.join(u"; "_s);
}

QStringList adresdelen(const std::optional<QString>& adres) {
    // Every return gives exactly four cells, because a shorter list would shift the columns after
    // the address.
    if (!adres || adres->isEmpty())
        return {QString(), QString(), QString(), QString()};
    const qsizetype komma = adres->indexOf(u',');
    // Only the first comma splits; later ones stay in the place part.
    QStringList stukken =
        komma < 0 ? QStringList{*adres} : QStringList{adres->left(komma), adres->mid(komma + 1)};
    stukken.removeAll(QString());
    const QStringList geheel{*adres, QString(), QString(), QString()};
    // Reached when the address is nothing but a comma: both pieces are empty and have been
    // removed, so `stukken[0]` below would not exist.
    if (stukken.isEmpty())
        return geheel;
    const QString straatdeel = Bijsnijden::tekens(stukken[0], u" \t");
    const QString plaatsdeel = stukken.size() > 1 ? Bijsnijden::tekens(stukken[1], u" \t") : QString();

    QString straat = straatdeel;
    QString nummer;
    const qsizetype spatie = straatdeel.lastIndexOf(u' ');
    // The last word is the number if it starts with a number character: "Lange Straat 12A" gives
    // "Lange Straat" and "12A", while "Kerkstraat 12 b" stays whole as the street. The size test
    // keeps `front()` from being called on an empty list.
    if (spatie >= 0 && spatie + 1 < straatdeel.size()) {
        const QStringView na = QStringView(straatdeel).sliced(spatie + 1);
        if (isCijfer(na.toUcs4().front())) {
            straat = straatdeel.left(spatie);
            nummer = na.toString();
        }
    }

    QString postcode;
    QString gemeente;
    const qsizetype eerste = plaatsdeel.indexOf(u' ');
    // "9000 Gent" gives "9000" and "Gent"; "Sint Niklaas" is all town, because "Sint" is not a
    // number. A lone "9000" is a postcode, and an empty place part takes that same branch and
    // leaves both cells empty.
    if (eerste >= 0 && alleenCijfers(QStringView(plaatsdeel).first(eerste))) {
        postcode = plaatsdeel.left(eerste);
        gemeente = plaatsdeel.mid(eerste + 1);
    } else if (alleenCijfers(plaatsdeel)) {
        postcode = plaatsdeel;
    } else {
        gemeente = plaatsdeel;
    }

    // The split is a guess and this checks it. If joining the parts does not give back the exact
    // stored text, for instance because trimmed spaces are lost, the whole address goes into the
    // street cell.
    if (adresregel(straat, nummer, postcode, gemeente) != *adres)
        return geheel;
    return {straat, nummer, postcode, gemeente};
}

QString exporttekst(const QList<Leerling>& leerlingen, const QList<Inschrijving>& inschrijvingen,
                    const Academie& academie, const Schooljaar& schooljaar) {
    QStringList kop;
    for (const Kolomveld& k : kolommen())
        kop.append(k.sleutel);
    QList<QStringList> tabel{kop};

    // Sorts pointers, so no pupil is copied. Unlike `Leerling::gesorteerd` it looks at the family
    // name only, and pupils with the same one keep the order they were given in.
    QList<const Leerling*> volgorde;
    for (const Leerling& l : leerlingen)
        volgorde.append(&l);
    std::stable_sort(volgorde.begin(), volgorde.end(), [](const Leerling* a, const Leerling* b) {
        return Naamvolgorde::vergelijk(a->familienaam, b->familienaam) < 0;
    });

    // The app keeps a picked date as the start of that day in Brussels, an import a GMT midnight:
    // the Brussels calendar day is the day meant in both.
    const Kalender kalender = belgischeKalender();
    for (const Leerling* l : volgorde) {
        if (l->academieId != academie.id)
            continue;
        // Takes the first enrolment of this pupil in this school year. Without one, year, group
        // and option stay empty and the instrument comes from the pupil itself.
        const auto inschrijving =
            std::find_if(inschrijvingen.begin(), inschrijvingen.end(), [&](const Inschrijving& i) {
                return i.leerlingId == l->id && i.schooljaar == schooljaar;
            });
        const Inschrijving* ins = inschrijving == inschrijvingen.end() ? nullptr : &*inschrijving;

        QString doelgroep;
        QString optie;
        if (ins && ins->doelgroep) {
            // Starts as the code, so a group the academy does not list is still exported.
            doelgroep = *ins->doelgroep;
            for (const Academie::Doelgroep& d : academie.doelgroepen) {
                if (d.code == *ins->doelgroep) {
                    doelgroep = d.naam;
                    break;
                }
            }
        }
        if (ins && ins->optie) {
            for (const Academie::Optie& o : academie.opties) {
                if (o.code == *ins->optie) {
                    optie = o.naam;
                    break;
                }
            }
        }

        // The order must follow `kolommen`: ten cells here, then four for the address and three at
        // the end. A column added there needs its cell at the same place here.
        QStringList rij{academie.naam,
                        l->familienaam,
                        l->voornaam,
                        l->geboortedatum ? kalender.dag(*l->geboortedatum).toString(u"dd/MM/yyyy"_s)
                                         : QString(),
                        ins ? ins->instrument : l->instrument.value_or(QString()),
                        ins && ins->leerjaar ? ins->leerjaar->tekst() : QString(),
                        doelgroep,
                        optie,
                        contactwaarden(*l, Contactgegeven::Soort::email),
                        contactwaarden(*l, Contactgegeven::Soort::telefoon)};
        rij.append(adresdelen(l->adres));
        // The id lets an import of this text find the stored pupil again.
        rij.append({l->vereniging.value_or(QString()), l->notitie.value_or(QString()), l->id});
        tabel.append(rij);
    }
    return csvTekst(tabel);
}

} // namespace Leerlingimport
