/*
 * Prepares requests for lesson hours from the administration: who can be asked, which hours are
 * offered, what the mail says and the finished request. maakLesmomentvraag() brings these
 * together: it takes one participant, collects the academy's offer, lets lesmomentvraagmail() fill
 * in the mail and copies subject and text into the request. The functions only read the
 * administration; the new request is handed back to the caller and not stored here. They work with
 * the administration's current school year, so a participant list and a request made from it
 * should belong to the same year.
 */
#include "Kern/Lessen/Lesmomentvragen.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Kern/Ouderportaal/Mailkop.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace Lesmomentvragen {

namespace {

// Within each pupil the enrolments keep the order of the list that was passed in.
QHash<QString, QList<Inschrijving>> perLeerling(const QList<Inschrijving>& inschrijvingen) {
    QHash<QString, QList<Inschrijving>> uit;
    for (const Inschrijving& inschrijving : inschrijvingen)
        uit[inschrijving.leerlingId].append(inschrijving);
    return uit;
}

// The name of the hour's branch at its academy; empty when it has none or the academy lacks it.
QString plaatsVan(const Administratie& administratie, const Lesuur& lesuur, bool* gevonden) {
    *gevonden = false;
    // `gevonden` tells a branch whose name is empty from no branch at all, as both return an empty
    // text.
    if (!lesuur.vestiging)
        return {};
    const std::optional<Academie> academie = administratie.academieMetId(lesuur.academieId);
    if (!academie)
        return {};
    for (const Academie::Vestiging& vestiging : academie->alleVestigingen())
        if (vestiging.id == *lesuur.vestiging) {
            *gevonden = true;
            return vestiging.naam;
        }
    return {};
}

} // namespace

QList<Lesmomentvraagdeelnemer> lesmomentvraagdeelnemers(const Administratie& administratie,
                                                        const QString& academieId) {
    const QHash<QString, QList<Inschrijving>> individueel =
        perLeerling(administratie.roosterbareInschrijvingen(academieId));
    QList<Inschrijving> groepsinschrijvingen;
    // No filter on `academieId` here: group subjects count from every academy, while the
    // individual enrolments above come from the chosen one.
    for (const Inschrijving& inschrijving : administratie.inschrijvingen())
        if (inschrijving.schooljaar == administratie.schooljaar() && !inschrijving.instrument.isEmpty() &&
            administratie.isGroepsvak(inschrijving))
            groepsinschrijvingen.append(inschrijving);
    const QHash<QString, QList<Inschrijving>> groep = perLeerling(groepsinschrijvingen);

    QList<Leerling> leerlingen;
    // Individual enrolments decide who is listed; an active pupil who follows group subjects only
    // does not appear.
    for (const Leerling& leerling : administratie.leerlingen())
        if (leerling.actief && individueel.contains(leerling.id))
            leerlingen.append(leerling);
    Volgordes::sorteerLeerlingen(leerlingen);

    QList<Lesmomentvraagdeelnemer> uit;
    uit.reserve(leerlingen.size());
    for (const Leerling& leerling : std::as_const(leerlingen)) {
        Lesmomentvraagdeelnemer deelnemer;
        deelnemer.id = leerling.id;
        deelnemer.naam = leerling.weergavenaam();
        deelnemer.voornaam = leerling.voornaam;
        deelnemer.inschrijvingen = individueel.value(leerling.id);
        // Sorted here because this order carries through to vakken(), the subjects in the mail and
        // the enrolment ids in the request.
        Volgordes::sorteerInschrijvingenOpVak(deelnemer.inschrijvingen);
        deelnemer.adressen = leerling.mailcontacten();
        deelnemer.vraag = Lesdagen::lesmomentvraagVanLeerling(administratie, leerling.id);
        for (const Inschrijving& inschrijving : groep.value(leerling.id))
            deelnemer.groepsvakken.append(inschrijving.instrument);
        Volgordes::sorteerTeksten(deelnemer.groepsvakken);
        uit.append(std::move(deelnemer));
    }
    return uit;
}

// Gathers names from two sources: the subjects set on this academy's hours of the current year,
// and the group subjects of its participants, which may come from other academies.
QStringList groepsvakkenMetVastUur(const Administratie& administratie, const QString& academieId) {
    QStringList namen;
    for (const Lesuur& lesuur : administratie.lesuren())
        if (lesuur.academieId == academieId && lesuur.schooljaar == administratie.schooljaar() && lesuur.vak)
            namen.append(*lesuur.vak);
    for (const Lesmomentvraagdeelnemer& deelnemer : lesmomentvraagdeelnemers(administratie, academieId))
        namen.append(deelnemer.groepsvakken);
    QStringList uit;
    QSet<QString> gezien;
    // Names are compared exactly, so two spellings that differ in capitals both stay in the list.
    for (const QString& naam : std::as_const(namen))
        if (!naam.isEmpty() && !gezien.contains(naam)) {
            gezien.insert(naam);
            uit.append(naam);
        }
    Volgordes::sorteerTeksten(uit);
    return uit;
}

// Names the place of an hour only when the offer covers different places. That is known only after
// all hours have been seen, hence two passes, with `plaatsen` holding one entry per hour in the
// same order as `uren`.
QList<Lesmomentvraag::Aanbod> lesmomentaanbod(const Administratie& administratie, const QString& academieId) {
    const QList<Lesuur> uren = administratie.lesurenVanAcademie(academieId);
    QList<std::optional<QString>> plaatsen;
    QSet<QString> namen;
    for (const Lesuur& uur : uren) {
        bool gevonden = false;
        const QString naam = plaatsVan(administratie, uur, &gevonden);
        // An hour without a known branch counts as the name "". Two hours at "Centrum" give one
        // name and no places; add an hour without a branch and there are two names, so the first
        // two show "Centrum" and the third still has no place.
        namen.insert(naam);
        plaatsen.append(gevonden ? std::optional(naam) : std::nullopt);
    }
    QList<Lesmomentvraag::Aanbod> aanbod;
    aanbod.reserve(uren.size());
    for (qsizetype i = 0; i < uren.size(); ++i)
        aanbod.append(
            Lesmomentvraag::Aanbod::vanLesuur(uren.at(i), namen.size() >= 2 ? plaatsen.at(i) : std::nullopt));
    return aanbod;
}

Lesmomentvraagmail lesmomentvraagmail(const Administratie& administratie,
                                      const Lesmomentvraagdeelnemer& deelnemer, const QString& academieId,
                                      const std::optional<QUrl>& link, const QDateTime& vervaltOp,
                                      const QString& bericht) {
    const std::optional<Academie> academie = administratie.academieMetId(academieId);
    const std::optional<Leerkracht>& gebruiker = administratie.gebruiker();
    // The values follow the order of the fields in Lesmomentvraagmail. School, message and
    // signature are all texts, so a swap would compile and end up in the wrong place in the mail.
    return Lesmomentvraagmail{deelnemer.voornaam,
                              deelnemer.vakken(),
                              administratie.schooljaar(),
                              academie ? academie->naam : QString(),
                              link,
                              vervaltOp,
                              bericht,
                              gebruiker ? gebruiker->naam : QString()};
}

// Gives nothing when there is no user, no offered hour, no usable address or no enrolment. These
// tests come before the id is made, so a request that is returned has at least one of each.
std::optional<Lesmomentvraag> maakLesmomentvraag(const Administratie& administratie,
                                                 const Lesmomentvraagdeelnemer& deelnemer,
                                                 const QString& academieId, const QStringList& adressen,
                                                 const QDateTime& vervaltOp, const QString& bericht,
                                                 const QDateTime& gevraagdOp) {
    const std::optional<Leerkracht>& gebruiker = administratie.gebruiker();
    if (!gebruiker)
        return std::nullopt;
    QList<Lesmomentvraag::Aanbod> aanbod = lesmomentaanbod(administratie, academieId);
    QStringList naar;
    // Entries that Mailkop::adres turns into an empty text are dropped, so the request can go to
    // fewer addresses than were passed in.
    for (const QString& adres : adressen)
        if (QString getrimd = Mailkop::adres(adres); !getrimd.isEmpty())
            naar.append(std::move(getrimd));
    if (aanbod.isEmpty() || naar.isEmpty() || deelnemer.inschrijvingen.isEmpty())
        return std::nullopt;

    Lesmomentvraag vraag;
    // The id must exist before the mail is made, because the link in the text is built from it.
    vraag.id = nieuweUuid();
    const Lesmomentvraagmail mail =
        lesmomentvraagmail(administratie, deelnemer, academieId, administratie.vragen()->vraaglink(vraag.id),
                           vervaltOp, bericht);
    vraag.leerkrachtId = gebruiker->id;
    vraag.academieId = academieId;
    vraag.leerlingId = deelnemer.id;
    for (const Inschrijving& inschrijving : deelnemer.inschrijvingen)
        vraag.inschrijvingIds.append(inschrijving.id);
    vraag.schooljaar = administratie.schooljaar();
    vraag.voornaam = deelnemer.voornaam;
    // Subjects and school are taken from the mail, so the request records the same values that its
    // text was made from.
    vraag.vakken = mail.vakken;
    vraag.school = mail.school;
    vraag.leerkracht = gebruiker->naam;
    // `aanbod` and `naar` are given away from here on; the tests for empty lists had to come
    // first.
    vraag.aanbod = std::move(aanbod);
    vraag.adressen = std::move(naar);
    vraag.onderwerp = mail.onderwerp();
    // The text is fixed at this moment, with the deadline written in the computer's time zone.
    // Later changes to the pupil, school or teacher do not alter it.
    vraag.tekst = mail.tekst();
    vraag.gevraagdOp = gevraagdOp;
    vraag.vervaltOp = vervaltOp;
    return vraag;
}

} // namespace Lesmomentvragen
