// Lesson items per pupil and the coming lesson days an item can be put on.
#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Lesdagen.h"

using namespace Qt::StringLiterals;

QMap<QString, QList<Lesstuk>> Administratie::lesstukkenPerLeerling() const {
    QMap<QString, QList<Lesstuk>> perLeerling;
    for (const Les& les : lessen()) {
        if (les.isGroepsles())
            continue;
        const std::optional<Inschrijving> inschrijving = inschrijvingMetId(les.inschrijvingId);
        if (!inschrijving)
            continue;
        QList<Lesstuk> stukken;
        const auto voegToe = [&](Lesstuk::Inhoud inhoud, const QString& naam) {
            stukken.append(Lesstuk{les.id, les.inschrijvingId, les.datum, std::move(inhoud), naam});
        };
        for (const QString& tekening : les.tekeningIds)
            voegToe(Lesstuk::Inhoud::tekening(tekening), les.tekeningnaam(tekening).value_or(QString()));
        for (const Les::Bijlage& bijlage : les.bijlagen)
            voegToe(Lesstuk::Inhoud::bijlage(bijlage), bijlage.naam);
        for (const Les::Opname& opname : les.opnames)
            voegToe(Lesstuk::Inhoud::opname(opname), opname.naam);
        if (!stukken.isEmpty())
            perLeerling[inschrijving->leerlingId].append(stukken);
    }
    for (QList<Lesstuk>& stukken : perLeerling)
        Sorteren::stabiel(stukken, [](const Lesstuk& a, const Lesstuk& b) { return a.datum > b.datum; });
    return perLeerling;
}

QList<Administratie::Lesdag> Administratie::komendeLesdagen(const QString& leerlingId, const QDateTime& vanaf,
                                                            qint64 maximum, const Kalender& kalender) const {
    QList<Lesdag> dagen;
    if (maximum <= 0)
        return dagen;
    QList<Inschrijving> gehouden;
    for (const Inschrijving& inschrijving :
         Leerlinggegevens::inschrijvingenVanLeerlingInSchooljaar(*this, leerlingId, schooljaar())) {
        // One hour of a group subject leaves the whole enrolment out.
        const QList<Lesuur> uren = lesurenVanInschrijving(inschrijving);
        if (std::none_of(uren.cbegin(), uren.cend(), [](const Lesuur& uur) { return uur.vak.has_value(); }))
            gehouden.append(inschrijving);
    }
    if (gehouden.isEmpty())
        return dagen;
    const bool metVak = gehouden.size() >= 2;
    // Lessons are filed by their day in Brussels: the same date is asked there, so that the day
    // offered and the lesson it leads to are one calendar day in any time zone.
    const Kalender brussel = belgischeKalender();
    QDate dag = kalender.dag(vanaf);
    for (int i = 0; i < 60 && dag.isValid(); ++i, dag = dag.addDays(1)) {
        const QDateTime begin = kalender.beginVanDag(dag);
        const QDateTime inBrussel = brussel.beginVanDag(dag);
        for (const Inschrijving& inschrijving : std::as_const(gehouden)) {
            if (dagen.size() >= maximum)
                return dagen;
            if (Lesdagen::heeftLesOpDatum(*this, inschrijving, inBrussel, brussel))
                dagen.append(Lesdag{inschrijving.id, begin,
                                    metVak ? std::optional<QString>(inschrijving.instrument) : std::nullopt});
        }
    }
    return dagen;
}
