/*
 * Works out the texts and flags for one pupil's row from the store. The inner functions take an
 * enrolment list that was already fetched, and the public functions of the same name fetch it
 * through `roosterinschrijvingen` and pass it on. `inhoud` fetches once and shares the list, so
 * the parts of a row built from it agree with each other. Nothing is changed or remembered between
 * calls.
 */
#include "Tarsendo/Leerlingen/Rijteksten.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace Rijteksten {

namespace {

using Inschrijvingen = QList<Inschrijving>;

// Looks no further than the first enrolment. If that one has no subject and the second has
// "Piano", the result is the pupil's own field, not "Piano".
std::optional<QString> eersteVak(const Leerling& leerling, const Inschrijvingen& e) {
    if (!e.isEmpty() && !e.first().instrument.isEmpty())
        return e.first().instrument;
    return leerling.instrument;
}

QString ondertitel(const Administratie& administratie, const Leerling& leerling, Regel regel,
                   const Inschrijvingen& e) {
    // When nothing is missing this rule gives no text, and the row falls through to the standard
    // line at the end.
    if (regel == Regel::ontbrekend) {
        const QStringList ontbrekend = Leerlinggegevens::ontbrekendVoorLeerling(administratie, leerling);
        if (!ontbrekend.isEmpty())
            return u"Nog toe te wijzen: "_s + ontbrekend.join(u", "_s);
    }
    if (regel == Regel::kortNaastElkaar) {
        QStringList stukken;
        // With no enrolment or just one, the pupil's own subject can fill the gap. From two on,
        // each enrolment speaks for itself and that field is not used.
        if (e.size() < 2) {
            stukken.append(Weergave::inEenRegel(
                {eersteVak(leerling, e).value_or(QString()),
                 e.isEmpty() ? QString() : e.first().leerjaartekst().value_or(QString())},
                u" - "_s));
        } else {
            for (const Inschrijving& i : e)
                stukken.append(
                    Weergave::inEenRegel({i.instrument, i.leerjaartekst().value_or(QString())}, u" - "_s));
        }
        const QString tekst = Weergave::inEenRegel(stukken);
        return tekst.isEmpty() ? u"Nog niets ingevuld"_s : tekst;
    }
    // An individual subject says more about the pupil than a group subject.
    const Inschrijving* gekozen = nullptr;
    // The first pass takes the first named subject that is no group subject, the second any named
    // subject. "Koor" as a group subject followed by "Piano" gives "Piano"; "Koor" alone gives
    // "Koor". The pointer refers to an element of `e`, which must stay unchanged while it is in
    // use.
    for (const Inschrijving& i : e)
        if (!i.instrument.isEmpty() && !administratie.isGroepsvak(i)) {
            gekozen = &i;
            break;
        }
    if (!gekozen)
        for (const Inschrijving& i : e)
            if (!i.instrument.isEmpty()) {
                gekozen = &i;
                break;
            }
    if (gekozen)
        return Weergave::inEenRegel({gekozen->instrument, gekozen->leerjaartekst().value_or(QString())});
    // Reached only when no enrolment names a subject, so this comes down to the pupil's own field;
    // an absent and an empty text both end as "Geen vak".
    const std::optional<QString> vak = eersteVak(leerling, e);
    return vak && !vak->isEmpty() ? *vak : u"Geen vak"_s;
}

std::optional<QString> zonderLesuur(const Inschrijvingen& e) {
    QStringList vakken;
    for (const Inschrijving& i : e)
        if (i.lesuurIds.isEmpty())
            vakken.append(i.instrument.isEmpty() ? u"Een vak"_s : i.instrument);
    if (vakken.isEmpty())
        return std::nullopt;
    // Counts all enrolments, not just those without an hour. A single enrolment needs no subject
    // name, but with two of which only "Piano" lacks an hour, the text is "Piano zit nog in geen
    // lesuur". An empty list has already returned without a warning.
    if (e.size() < 2)
        return u"Zit nog in geen lesuur"_s;
    return vakken.join(u", "_s) + u" zit nog in geen lesuur"_s;
}

// Differs from the public overload only in its parameter types; passing the store instead of a
// list would fetch the enrolments again.
bool isGrijs(const Leerling& leerling, const Inschrijvingen& e) {
    return leerling.actief && e.isEmpty();
}

std::optional<QString> grijsUitleg(const Administratie& administratie, const Leerling& leerling,
                                   const Inschrijvingen& e) {
    // Tied to `isGrijs`, so the explanation is present exactly when the row is grey.
    if (!isGrijs(leerling, e))
        return std::nullopt;
    return u"Niet ingeschreven voor "_s + Leerlinggegevens::roosterschooljaar(administratie).label();
}

Inschrijvingen roosterinschrijvingen(const Administratie& administratie, const Leerling& leerling) {
    return Leerlinggegevens::inschrijvingenInRoosterjaar(administratie, leerling.id);
}

} // namespace

Inhoud inhoud(const Administratie& administratie, const Leerling& leerling, Regel regel,
              const QDateTime& nu) {
    const Inschrijvingen e = roosterinschrijvingen(administratie, leerling);
    Inhoud uit;
    uit.naam = leerling.weergavenaam();
    // Tested on the full name, because the display name already holds a placeholder for a pupil
    // without one and would not be empty.
    uit.naamloos = leerling.volledigeNaam().isEmpty();
    uit.ondertitel = ondertitel(administratie, leerling, regel, e);
    uit.zonderLesuur = zonderLesuur(e);
    // The only part that depends on the time; the caller supplies the moment.
    uit.lopendKenmerk = !leerling.kenmerkenOp(nu).isEmpty();
    uit.grijs = isGrijs(leerling, e);
    uit.grijsUitleg = grijsUitleg(administratie, leerling, e);
    return uit;
}

QString ondertitel(const Administratie& administratie, const Leerling& leerling, Regel regel) {
    return ondertitel(administratie, leerling, regel, roosterinschrijvingen(administratie, leerling));
}

std::optional<QString> zonderLesuur(const Administratie& administratie, const Leerling& leerling) {
    return zonderLesuur(roosterinschrijvingen(administratie, leerling));
}

std::optional<QString> eersteVak(const Administratie& administratie, const Leerling& leerling) {
    return eersteVak(leerling, roosterinschrijvingen(administratie, leerling));
}

bool isGrijs(const Administratie& administratie, const Leerling& leerling) {
    return isGrijs(leerling, roosterinschrijvingen(administratie, leerling));
}

std::optional<QString> grijsUitleg(const Administratie& administratie, const Leerling& leerling) {
    return grijsUitleg(administratie, leerling, roosterinschrijvingen(administratie, leerling));
}

} // namespace Rijteksten
