#include "Kern/Leerlingen/Leerlinggegevens.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Lijstregels.h"
#include "Kern/Administratie/Volgordes.h"

#include <QSet>

#include <utility>

using namespace Qt::StringLiterals;

namespace Leerlinggegevens {

QList<Inschrijving> inschrijvingenInSchooljaar(const Administratie& administratie, const Schooljaar& jaar) {
    QList<Inschrijving> uit;
    QSet<QString> ids;
    for (const Inschrijving& inschrijving : administratie.inschrijvingen()) {
        if (inschrijving.schooljaar == jaar) {
            uit.append(inschrijving);
            ids.insert(inschrijving.id);
        }
    }
    if (jaar == administratie.schooljaar())
        return uit;
    const std::optional<Roosterjaar>& nevenrooster = administratie.nevenrooster();
    if (nevenrooster && nevenrooster->schooljaar == jaar)
        for (const Inschrijving& inschrijving : nevenrooster->inschrijvingen)
            if (!ids.contains(inschrijving.id))
                uit.append(inschrijving);
    return uit;
}

QList<Inschrijving> inschrijvingenVanLeerlingInSchooljaar(const Administratie& administratie,
                                                          const QString& leerlingId, const Schooljaar& jaar) {
    QList<Inschrijving> uit;
    for (const Inschrijving& inschrijving : administratie.inschrijvingen())
        if (inschrijving.leerlingId == leerlingId && inschrijving.schooljaar == jaar)
            uit.append(inschrijving);
    Volgordes::sorteerInschrijvingen(administratie, uit);
    return uit;
}

QList<Inschrijving> inschrijvingenVanLeerlingInRoosterjaar(const Administratie& administratie,
                                                           const QString& leerlingId) {
    QList<Inschrijving> uit;
    for (const Inschrijving& inschrijving :
         inschrijvingenInSchooljaar(administratie, roosterschooljaar(administratie)))
        if (inschrijving.leerlingId == leerlingId)
            uit.append(inschrijving);
    Volgordes::sorteerInschrijvingen(administratie, uit);
    return uit;
}

Schooljaar roosterschooljaar(const Administratie& administratie) {
    return administratie.nevenrooster() ? administratie.nevenrooster()->schooljaar
                                        : administratie.schooljaar();
}

QList<Inschrijving> eenInschrijvingPerLeerlingEnJaar(const Administratie& administratie,
                                                     QList<Inschrijving> lijst) {
    Volgordes::sorteerInschrijvingen(administratie, lijst);
    QSet<QString> gezien;
    return Lijstregels::eenPerLeerlingEnJaar(lijst, gezien);
}

QString deelnemernaam(const Administratie& administratie, const QString& deelnemerId) {
    if (const std::optional<QString> lesuurId = Les::groepslesuurIdUit(deelnemerId))
        return naamVanGroepsuur(administratie.lesuurMetId(*lesuurId));
    const std::optional<Inschrijving> inschrijving = administratie.inschrijvingMetId(deelnemerId);
    if (!inschrijving)
        return u"?"_s;
    const std::optional<Leerling> leerling = administratie.leerlingMetId(inschrijving->leerlingId);
    if (!leerling)
        return u"?"_s;
    return leerling->weergavenaam();
}

std::optional<QString> gedeeldGroepsvak(const Administratie& administratie,
                                        const QStringList& inschrijvingIds) {
    QList<Inschrijving> bekend;
    for (const QString& id : inschrijvingIds)
        if (const std::optional<Inschrijving> inschrijving = administratie.inschrijvingMetId(id))
            bekend.append(*inschrijving);
    if (bekend.isEmpty() || !administratie.isGroepsvak(bekend.first()))
        return std::nullopt;
    const QString vak = bekend.first().instrument;
    for (const Inschrijving& inschrijving : std::as_const(bekend))
        if (inschrijving.instrument != vak)
            return std::nullopt;
    return vak;
}

Overgang overgangVanLeerling(const Administratie& administratie, const QString& leerlingId,
                             const std::optional<Schooljaar>& gegeven) {
    const Schooljaar jaar = gegeven.value_or(administratie.schooljaar());
    const std::optional<Leerling> leerling = administratie.leerlingMetId(leerlingId);
    if (!leerling)
        return Overgang::nietIngeschreven();
    const std::optional<Academie> academie = administratie.academieMetId(leerling->academieId);
    if (!academie)
        return Overgang::nietIngeschreven();
    if (!inschrijvingenVanLeerlingInSchooljaar(administratie, leerlingId, Schooljaar{jaar.startJaar + 1})
             .isEmpty())
        return Overgang::staatAlIngeschreven();
    const QList<Inschrijving> nu = inschrijvingenVanLeerlingInSchooljaar(administratie, leerlingId, jaar);
    if (nu.isEmpty())
        return Overgang::nietIngeschreven();
    return Overgang::gaatMee(volgendLeerjaar(nu.first(), *academie));
}

Vakkeuze vakkeuzeVoorLesuur(const Administratie& administratie, const QString& leerlingId,
                            const Lesuur& lesuur) {
    const QList<Inschrijving> eigen =
        inschrijvingenVanLeerlingInSchooljaar(administratie, leerlingId, administratie.schooljaar());
    if (eigen.isEmpty())
        return Vakkeuze::geen();
    for (const Inschrijving& inschrijving : eigen)
        if (inschrijving.lesuurIds.contains(lesuur.id) || lesuur.deelnemers.contains(inschrijving.id))
            return Vakkeuze::een(inschrijving);
    QList<Inschrijving> passend;
    for (const Inschrijving& inschrijving : eigen)
        if (lesuur.vak ? inschrijving.instrument == *lesuur.vak : !administratie.isGroepsvak(inschrijving))
            passend.append(inschrijving);
    if (passend.size() == 1)
        return Vakkeuze::een(passend.first());
    if (passend.size() > 1)
        return Vakkeuze::meerdere(passend);
    return lesuur.vak ? Vakkeuze::nietIngeschreven(*lesuur.vak) : Vakkeuze::geen();
}

QList<Leerling> actieveLeerlingen(const Administratie& administratie) {
    QList<Leerling> uit;
    for (const Leerling& leerling : administratie.leerlingen())
        if (leerling.actief)
            uit.append(leerling);
    Volgordes::sorteerLeerlingen(uit);
    return uit;
}

QList<Inschrijving> alleInschrijvingenVanLeerling(const Administratie& administratie,
                                                  const QString& leerlingId) {
    QList<Inschrijving> uit;
    for (const Inschrijving& inschrijving : administratie.inschrijvingen())
        if (inschrijving.leerlingId == leerlingId)
            uit.append(inschrijving);
    Volgordes::sorteerInschrijvingenOpSchooljaar(uit);
    return uit;
}

QList<Inschrijving> inschrijvingenVanLeerling(const Administratie& administratie, const QString& leerlingId) {
    return inschrijvingenVanLeerlingInSchooljaar(administratie, leerlingId, administratie.schooljaar());
}

std::optional<Inschrijving> eersteInschrijvingVanLeerling(const Administratie& administratie,
                                                          const QString& leerlingId, const Schooljaar& jaar) {
    const QList<Inschrijving> eigen = inschrijvingenVanLeerlingInSchooljaar(administratie, leerlingId, jaar);
    if (eigen.isEmpty())
        return std::nullopt;
    return eigen.first();
}

QList<Groepsadres> mailadressenVanGroepsuur(const Administratie& administratie, const QString& lesuurId) {
    QList<Groepsadres> uit;
    for (const Inschrijving& inschrijving : administratie.inschrijvingenVanLesuur(lesuurId)) {
        const std::optional<Leerling> leerling = administratie.leerlingMetId(inschrijving.leerlingId);
        uit.append(Groepsadres{inschrijving, leerling, leerling ? leerling->mailadressen() : QStringList()});
    }
    return uit;
}

} // namespace Leerlinggegevens
