#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Lijstregels.h"
#include "Kern/Administratie/Verwijdering.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Basis/Zoekvorm.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Enrolments and group lessons ---------------------------------------------------------------------

bool Administratie::isGroepsvak(const Inschrijving& inschrijving) const {
    if (inschrijving.instrument.isEmpty())
        return false;
    const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId);
    if (!leerling)
        return false;
    if (const std::optional<Academie> academie = academieMetId(leerling->academieId)) {
        for (const Academie::Instrument& instrument : academie->instrumenten)
            if (instrument.naam == inschrijving.instrument)
                return instrument.vakgroep == Academie::Instrument::groepsvakken;
    }
    return zoekvorm(inschrijving.instrument).startsWith(u"groepsmusiceren"_s);
}

QList<Inschrijving> Administratie::inschrijvingenInSchooljaar(const Schooljaar& jaar) const {
    QList<Inschrijving> uit;
    QSet<QString> ids;
    for (const Inschrijving& inschrijving : inschrijvingen()) {
        if (inschrijving.schooljaar == jaar) {
            uit.append(inschrijving);
            ids.insert(inschrijving.id);
        }
    }
    if (jaar == schooljaar())
        return uit;
    if (m_nevenrooster && m_nevenrooster->schooljaar == jaar)
        for (const Inschrijving& inschrijving : m_nevenrooster->inschrijvingen)
            if (!ids.contains(inschrijving.id))
                uit.append(inschrijving);
    return uit;
}

QList<Inschrijving> Administratie::inschrijvingenVanLeerlingInSchooljaar(const QString& leerlingId,
                                                                         const Schooljaar& jaar) const {
    QList<Inschrijving> uit;
    for (const Inschrijving& inschrijving : inschrijvingen())
        if (inschrijving.leerlingId == leerlingId && inschrijving.schooljaar == jaar)
            uit.append(inschrijving);
    Volgordes::sorteerInschrijvingen(*this, uit);
    return uit;
}

QList<Inschrijving> Administratie::inschrijvingenVanLeerlingInRoosterjaar(const QString& leerlingId) const {
    QList<Inschrijving> uit;
    for (const Inschrijving& inschrijving : inschrijvingenInSchooljaar(roosterschooljaar()))
        if (inschrijving.leerlingId == leerlingId)
            uit.append(inschrijving);
    Volgordes::sorteerInschrijvingen(*this, uit);
    return uit;
}

Schooljaar Administratie::roosterschooljaar() const {
    return m_nevenrooster ? m_nevenrooster->schooljaar : schooljaar();
}

QList<Inschrijving> Administratie::eenInschrijvingPerLeerlingEnJaar(QList<Inschrijving> lijst) const {
    Volgordes::sorteerInschrijvingen(*this, lijst);
    QSet<QString> gezien;
    return Lijstregels::eenPerLeerlingEnJaar(lijst, gezien);
}

QString Administratie::deelnemernaam(const QString& deelnemerId) const {
    if (const std::optional<QString> lesuurId = Les::groepslesuurIdUit(deelnemerId))
        return naamVanGroepsuur(lesuurMetId(*lesuurId));
    const std::optional<Inschrijving> inschrijving = inschrijvingMetId(deelnemerId);
    if (!inschrijving)
        return u"?"_s;
    const std::optional<Leerling> leerling = leerlingMetId(inschrijving->leerlingId);
    if (!leerling)
        return u"?"_s;
    return leerling->weergavenaam();
}

QList<Toonprogramma> Administratie::programmasVanToonmoment(const QString& activiteitId) const {
    QList<Toonprogramma> uit;
    for (const Toonprogramma& programma : toonprogrammas())
        if (programma.activiteitId == activiteitId)
            uit.append(programma);
    Sorteren::stabiel(uit, [this](const Toonprogramma& a, const Toonprogramma& b) {
        return Sorteren::opNaam(deelnemernaam(a.inschrijvingId), deelnemernaam(b.inschrijvingId));
    });
    return uit;
}

std::optional<QString> Administratie::gedeeldGroepsvak(const QStringList& inschrijvingIds) const {
    QList<Inschrijving> bekend;
    for (const QString& id : inschrijvingIds)
        if (const std::optional<Inschrijving> inschrijving = inschrijvingMetId(id))
            bekend.append(*inschrijving);
    if (bekend.isEmpty() || !isGroepsvak(bekend.first()))
        return std::nullopt;
    const QString vak = bekend.first().instrument;
    for (const Inschrijving& inschrijving : std::as_const(bekend))
        if (inschrijving.instrument != vak)
            return std::nullopt;
    return vak;
}

Overgang Administratie::overgangVanLeerling(const QString& leerlingId,
                                            const std::optional<Schooljaar>& gegeven) const {
    const Schooljaar jaar = gegeven.value_or(schooljaar());
    const std::optional<Leerling> leerling = leerlingMetId(leerlingId);
    if (!leerling)
        return Overgang::nietIngeschreven();
    const std::optional<Academie> academie = academieMetId(leerling->academieId);
    if (!academie)
        return Overgang::nietIngeschreven();
    if (!inschrijvingenVanLeerlingInSchooljaar(leerlingId, Schooljaar{jaar.startJaar + 1}).isEmpty())
        return Overgang::staatAlIngeschreven();
    const QList<Inschrijving> nu = inschrijvingenVanLeerlingInSchooljaar(leerlingId, jaar);
    if (nu.isEmpty())
        return Overgang::nietIngeschreven();
    return Overgang::gaatMee(volgendLeerjaar(nu.first(), *academie));
}

// Choices and bulk changes ------------------------------------------------------------------------

Vakkeuze Administratie::vakkeuzeVoorLesuur(const QString& leerlingId, const Lesuur& lesuur) const {
    const QList<Inschrijving> eigen = inschrijvingenVanLeerlingInSchooljaar(leerlingId, schooljaar());
    if (eigen.isEmpty())
        return Vakkeuze::geen();
    for (const Inschrijving& inschrijving : eigen)
        if (inschrijving.lesuurIds.contains(lesuur.id) || lesuur.deelnemers.contains(inschrijving.id))
            return Vakkeuze::een(inschrijving);
    QList<Inschrijving> passend;
    for (const Inschrijving& inschrijving : eigen)
        if (lesuur.vak ? inschrijving.instrument == *lesuur.vak : !isGroepsvak(inschrijving))
            passend.append(inschrijving);
    if (passend.size() == 1)
        return Vakkeuze::een(passend.first());
    if (passend.size() > 1)
        return Vakkeuze::meerdere(passend);
    return lesuur.vak ? Vakkeuze::nietIngeschreven(*lesuur.vak) : Vakkeuze::geen();
}

qint64 Administratie::wijzigInschrijvingenInBulk(const QStringList& leerlingIds,
                                                 const Bulkwijziging& wijziging) {
    if (wijziging.isLeeg())
        return 0;
    const auto zet = [](std::optional<QString>& veld, const std::optional<QString>& nieuw) {
        if (nieuw)
            veld = nieuw->isEmpty() ? std::nullopt : nieuw;
    };
    qint64 bewaard = 0;
    for (const QString& leerlingId : leerlingIds) {
        const QList<Inschrijving> eigen = inschrijvingenVanLeerlingInSchooljaar(leerlingId, schooljaar());
        for (qsizetype i = 0; i < eigen.size(); ++i) {
            Inschrijving inschrijving = eigen.at(i);
            if (i == 0) {
                if (wijziging.instrument)
                    inschrijving.instrument = *wijziging.instrument;
                if (wijziging.leerjaar)
                    inschrijving.leerjaar = wijziging.leerjaar;
            }
            zet(inschrijving.doelgroep, wijziging.doelgroep);
            zet(inschrijving.richting, wijziging.richting);
            zet(inschrijving.optie, wijziging.optie);
            if (inschrijving == eigen.at(i))
                continue;
            bewaarInschrijving(inschrijving);
            ++bewaard;
        }
    }
    return bewaard;
}

void Administratie::bewaarDoelaanpassing(const Doelaanpassing& aanpassing) {
    if (aanpassing.isLeeg()) {
        wijzigDoelaanpassingen(
            [&](QList<Doelaanpassing>& lijst) { verwijderAlleMetId(lijst, aanpassing.id); });
        opAchtergrond([id = aanpassing.id](Bewaarplaats& b) { return b.verwijderDoelaanpassing(id); },
                      u"Leerplandoel "_s + Weergave::aangehaald(aanpassing.id));
        return;
    }
    const auto plek = std::find_if(doelaanpassingen().cbegin(), doelaanpassingen().cend(),
                                   [&](const Doelaanpassing& d) { return d.id == aanpassing.id; });
    if (plek == doelaanpassingen().cend())
        wijzigDoelaanpassingen([&](QList<Doelaanpassing>& lijst) { lijst.append(aanpassing); });
    else if (!(*plek == aanpassing))
        wijzigDoelaanpassingen([&](QList<Doelaanpassing>& lijst) {
            for (Doelaanpassing& d : lijst)
                if (d.id == aanpassing.id) {
                    d = aanpassing;
                    break;
                }
        });
    opAchtergrond([aanpassing](Bewaarplaats& b) { return b.bewaarDoelaanpassing(aanpassing); },
                  u"Leerplandoel "_s + Weergave::aangehaald(aanpassing.id));
}
