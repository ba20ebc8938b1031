#include "Kern/Lessen/Lesdagen.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Weekdag.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace Lesdagen {

namespace {

qint64 afstand(const Lesuur& lesuur, qint64 minuut) {
    const qint64 einde = lesuur.beginMinuut + lesuur.duurMinuten;
    if (minuut < lesuur.beginMinuut)
        return lesuur.beginMinuut - minuut;
    if (minuut < einde)
        return 0;
    return minuut - einde + 1;
}

bool isLeeg(const QString& tekst) {
    return tekst.trimmed().isEmpty();
}

} // namespace

std::optional<Lesuur> lesuurBijMoment(const Administratie& administratie, const QDateTime& moment,
                                      const Kalender& kalender) {
    const QTime tijd = moment.toTimeZone(kalender.tijdzone()).time();
    const qint64 minuut = tijd.hour() * 60 + tijd.minute();
    std::optional<Lesuur> beste;
    qint64 besteAfstand = std::numeric_limits<qint64>::max();
    for (const Lesuur& lesuur : administratie.lesurenOpDatum(moment, kalender)) {
        if (administratie.inschrijvingenVanLesuur(lesuur.id).isEmpty())
            continue;
        const qint64 a = afstand(lesuur, minuut);
        if (a < besteAfstand) {
            besteAfstand = a;
            beste = lesuur;
        }
    }
    return beste;
}

std::optional<QString> selectieOpMoment(const Administratie& administratie, const QDateTime& moment,
                                        const Kalender& kalender) {
    const std::optional<Lesuur> lesuur = lesuurBijMoment(administratie, moment, kalender);
    if (!lesuur)
        return std::nullopt;
    if (lesuur->vak)
        return Les::groepsinschrijvingId(lesuur->id);
    const QList<Inschrijving> leden = administratie.inschrijvingenVanLesuur(lesuur->id);
    if (leden.isEmpty())
        return std::nullopt;
    for (const Inschrijving& lid : leden) {
        const std::optional<Les> les = lesVanInschrijvingOpDatum(administratie, lid.id, moment);
        if (!les || !les->isAfgelast())
            return lid.id;
    }
    return leden.first().id;
}

std::optional<Les> lesVanInschrijvingOpDatum(const Administratie& administratie,
                                             const QString& inschrijvingId, const QDateTime& datum) {
    const Kalender kalender = belgischeKalender();
    const QDate dag = kalender.dag(datum);
    for (const Les& les : administratie.lessen())
        if (les.inschrijvingId == inschrijvingId && kalender.dag(les.datum) == dag)
            return les;
    return std::nullopt;
}

bool heeftLesOpDatum(const Administratie& administratie, const Inschrijving& inschrijving,
                     const QDateTime& datum, const Kalender& kalender) {
    const QDate dag = kalender.dag(datum);
    for (const Les& les : administratie.lessen())
        if (les.inschrijvingId == inschrijving.id && kalender.dag(les.datum) == dag)
            return true;
    const Weekdag weekdag = Weekdagen::vanDatum(datum, kalender);
    for (const Lesuur& lesuur : administratie.lesuren()) {
        if (lesuur.eenmaligOp) {
            if (kalender.dag(*lesuur.eenmaligOp) == dag &&
                (inschrijving.lesuurIds.contains(lesuur.id) || lesuur.deelnemers.contains(inschrijving.id)))
                return true;
            continue;
        }
        if (inschrijving.lesuurIds.contains(lesuur.id) && lesuur.weekdag == weekdag &&
            !administratie.lesvrijeReden(lesuur.academieId, datum, kalender))
            return true;
    }
    return false;
}

std::optional<std::pair<Inschrijving, QDateTime>> volgendeLesdag(const Administratie& administratie,
                                                                 const QList<Inschrijving>& inschrijvingen,
                                                                 const QDateTime& start,
                                                                 const Kalender& kalender) {
    const QDate eerste = kalender.dag(start);
    for (int i = 0; i < 8; ++i) {
        const QDateTime dag = kalender.beginVanDag(eerste.addDays(i));
        const Weekdag weekdag = Weekdagen::vanDatum(dag, kalender);
        for (const Inschrijving& inschrijving : inschrijvingen)
            for (const QString& id : inschrijving.lesuurIds) {
                const std::optional<Lesuur> lesuur = administratie.lesuurMetId(id);
                if (lesuur && lesuur->weekdag == weekdag)
                    return std::pair{inschrijving, dag};
            }
    }
    return std::nullopt;
}

Les lesVoorBlad(const Administratie& administratie, const QString& inschrijvingId, const QDateTime& datum) {
    if (std::optional<Les> bewaard = lesVanInschrijvingOpDatum(administratie, inschrijvingId, datum))
        return *bewaard;
    const Kalender kalender = belgischeKalender();
    Les les;
    les.id = Les::lesIdVoorDatum(inschrijvingId, datum, kalender);
    les.inschrijvingId = inschrijvingId;
    les.datum = datum;
    les.schooljaar = administratie.schooljaar();
    if (const std::optional<QString> uur = Les::groepslesuurIdUit(inschrijvingId)) {
        if (const std::optional<Lesuur> lesuur = administratie.lesuurMetId(*uur))
            les.schooljaar = lesuur->schooljaar;
    } else if (const std::optional<Inschrijving> inschrijving =
                   administratie.inschrijvingMetId(inschrijvingId)) {
        les.schooljaar = inschrijving->schooljaar;
    }
    // The newest earlier lesson per field, each field on its own.
    const QDate dag = kalender.dag(datum);
    std::optional<Les> metInhoud;
    std::optional<Les> metOpvolging;
    for (const Les& eerder : administratie.lessen()) {
        if (eerder.inschrijvingId != inschrijvingId || eerder.isAfgelast() ||
            kalender.dag(eerder.datum) >= dag)
            continue;
        if (!eerder.lesinhoud.isEmpty() && (!metInhoud || eerder.datum > metInhoud->datum))
            metInhoud = eerder;
        if (!eerder.opTeVolgen.isEmpty() && (!metOpvolging || eerder.datum > metOpvolging->datum))
            metOpvolging = eerder;
    }
    if (metInhoud)
        les.lesinhoud = metInhoud->lesinhoud;
    if (metOpvolging)
        les.opTeVolgen = metOpvolging->opTeVolgen;
    return les;
}

QList<Lesmomentvraag> ingevuldeLesmomentvragen(const Administratie& administratie) {
    QList<Lesmomentvraag> gevonden;
    for (const Lesmomentvraag& vraag : administratie.lesmomentvragen())
        if (vraag.schooljaar == administratie.schooljaar() && !vraag.ingetrokken && !vraag.overgenomenOp &&
            vraag.antwoord)
            gevonden.append(vraag);
    return gevonden;
}

bool kanActiviteitenMailen(const Administratie& administratie, const Klok& klok) {
    return !administratie.academies().isEmpty() &&
           administratie.schooljaar().startJaar == Schooljaar::startJaarVoor(klok.nu(), belgischeKalender());
}

QList<Les> dagmailregels(const Administratie& administratie, const QDateTime& datum,
                         const Kalender& kalender) {
    const QDate dag = kalender.dag(datum);
    QList<Les> regels;
    for (const Les& les : administratie.lessen()) {
        if (kalender.dag(les.datum) != dag || !les.mails.isEmpty())
            continue;
        const bool tekst = !isLeeg(les.mailbericht);
        const bool stukken = !administratie.lesmailstukkenVanLes(les).isEmpty();
        if (const std::optional<QString> uur = les.groepslesuurId()) {
            if (!administratie.lesuurMetId(*uur))
                continue;
            const bool notitie = std::any_of(les.notities.cbegin(), les.notities.cend(),
                                             [](const QString& notitie) { return !isLeeg(notitie); });
            if (tekst || stukken || notitie)
                regels.append(les);
        } else if (administratie.inschrijvingMetId(les.inschrijvingId) && (tekst || stukken)) {
            regels.append(les);
        }
    }
    return regels;
}

} // namespace Lesdagen
