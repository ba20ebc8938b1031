#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Lijstregels.h"
#include "Kern/Administratie/Verwijdering.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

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

bool Administratie::overlaptMetMoment(const Lesuur& lesuur, const std::optional<QString>& uitgezonderdId,
                                      Weekdag weekdag, const std::optional<QDateTime>& datum,
                                      qint64 beginMinuut, qint64 eindMinuut) const {
    if (uitgezonderdId && *uitgezonderdId == lesuur.id)
        return false;
    if (lesuur.schooljaar != schooljaar() || lesuur.weekdag != weekdag || !lesuurValtOpDatum(lesuur, datum))
        return false;
    return lesuur.beginMinuut < eindMinuut && beginMinuut < lesuur.beginMinuut + lesuur.duurMinuten;
}

// Bulk changes and missing lessons -----------------------------------------------------------------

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
        const QList<Inschrijving> eigen =
            Leerlinggegevens::inschrijvingenVanLeerlingInSchooljaar(*this, leerlingId, schooljaar());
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

QList<OntbrekendeLes> Administratie::ontbrekendeLessen(const QDateTime& nu, const Kalender& kalender) const {
    const std::optional<QDateTime> begin = kalender.datum(static_cast<int>(schooljaar().startJaar), 9, 1);
    const QDateTime nuHier = nu.toTimeZone(kalender.tijdzone());
    const qint64 minuutNu = nuHier.time().hour() * 60 + nuHier.time().minute();
    const Kalender brussel = belgischeKalender();

    // The latest moment of the hour up to now: today counts once the hour has ended.
    const auto laatsteMoment = [&](const Lesuur& lesuur) -> std::optional<QDateTime> {
        const qint64 k0 = minuutNu < lesuur.beginMinuut + lesuur.duurMinuten ? 1 : 0;
        for (qint64 k = k0; k <= 27; ++k) {
            const QDateTime dag = nuHier.addDays(-k);
            if (Weekdagen::vanDatum(dag, kalender) == lesuur.weekdag &&
                !lesvrijeReden(lesuur.academieId, dag, kalender))
                return dag;
        }
        return std::nullopt;
    };
    const auto ontbreekt = [&](const QString& houder, const QDateTime& moment) {
        if (begin && moment < *begin)
            return false;
        const QDate dag = brussel.dag(moment);
        return std::none_of(lessen().cbegin(), lessen().cend(), [&](const Les& les) {
            return les.inschrijvingId == houder && brussel.dag(les.datum) == dag;
        });
    };

    QList<Volgordes::Ontbrekend> gevonden;
    for (const Inschrijving& inschrijving : inschrijvingen()) {
        if (inschrijving.schooljaar != schooljaar())
            continue;
        std::optional<std::pair<QDateTime, qint64>> laatste;
        for (const Lesuur& lesuur : lesurenVanInschrijving(inschrijving)) {
            if (lesuur.vak)
                continue;
            const std::optional<QDateTime> moment = laatsteMoment(lesuur);
            if (moment && (!laatste || *moment > laatste->first))
                laatste = std::pair(*moment, lesuur.beginMinuut);
        }
        if (laatste && ontbreekt(inschrijving.id, laatste->first))
            gevonden.append({OntbrekendeLes(inschrijving, laatste->first), laatste->second});
    }
    for (const Lesuur& lesuur : lesuren()) {
        if (!lesuur.vak || lesuur.schooljaar != schooljaar() || lesuur.eenmaligOp ||
            inschrijvingenVanLesuur(lesuur.id).isEmpty())
            continue;
        const std::optional<QDateTime> moment = laatsteMoment(lesuur);
        if (moment && ontbreekt(Les::groepsinschrijvingId(lesuur.id), *moment))
            gevonden.append({OntbrekendeLes(lesuur, *moment), lesuur.beginMinuut});
    }
    Volgordes::sorteerOntbrekendeLessen(gevonden, Volgordes::ontbrekendeLesvolgorde(kalender));
    QList<OntbrekendeLes> uit;
    for (const auto& [les, sleutel] : std::as_const(gevonden))
        uit.append(les);
    return uit;
}

QStringList Administratie::instrumentnamenVanAcademie(const std::optional<QString>& academieId) const {
    const std::optional<Academie> academie = academieMetId(academieId);
    if (!academie)
        return {};
    QList<Academie::Instrument> instrumenten = academie->instrumenten;
    Volgordes::sorteerInstrumenten(instrumenten);
    QStringList namen;
    for (const Academie::Instrument& instrument : std::as_const(instrumenten))
        namen.append(instrument.naam);
    QSet<QString> gezien;
    namen = Lijstregels::nietLegeZonderDubbels(namen, gezien);
    Volgordes::sorteerTeksten(namen);
    return namen;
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
