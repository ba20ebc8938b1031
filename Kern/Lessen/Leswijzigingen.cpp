#include "Kern/Lessen/Leswijzigingen.h"

#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Weergave.h"
#include "Kern/Lessen/Verzendwoorden.h"

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace Leswijzigingen {

QString leerlingentekst(qint64 aantal) {
    return aantal == 1 ? u"1 leerling"_s : QString::number(aantal) + u" leerlingen"_s;
}

QString bereikzin(const Ontvangers& bereik, const std::optional<QString>& wachtreden) {
    if (bereik.leerlingen < 1)
        return u"Niemand heeft een adres om te mailen."_s;
    QString zin = wachtreden
                      ? u"Ze is voor de ouders van "_s + leerlingentekst(bereik.leerlingen)
                      : u"De ouders van "_s + leerlingentekst(bereik.leerlingen) + u" krijgen een mail"_s;
    // Plural also for one address: the count is what matters here.
    if (bereik.adressen != bereik.leerlingen)
        zin += u" ("_s + QString::number(bereik.adressen) + u" adressen)"_s;
    return zin + u'.';
}

QString verwittigtekst(const QString& uitleg, bool mailen, const std::optional<Ontvangers>& bereik,
                       const QString& wat, const std::optional<QString>& wachtreden) {
    const QString eerste =
        wachtreden && !wat.isEmpty() ? Verzendwoorden::naarHetPostvak(wat, 1, *wachtreden) : uitleg;
    if (mailen && bereik)
        return eerste + u' ' + bereikzin(*bereik, wachtreden);
    return eerste;
}

Verplaatsbegin verplaatsbegin(const Administratie& administratie, const Verplaatsverzoek& verzoek) {
    const std::optional<Lesuur> uur = administratie.lesuurMetId(verzoek.moment.lesuurId);
    if (!uur)
        return {};
    return {uur->beginMinuut, uur->beginMinuut + uur->duurMinuten, uur->lokaal.value_or(QString())};
}

QString verplaatsomschrijving(const Administratie& administratie, const Verplaatsverzoek& verzoek,
                              const Kalender& kalender) {
    const std::optional<Lesuur> uur = administratie.lesuurMetId(verzoek.moment.lesuurId);
    if (!uur)
        return {};
    QString wie = uur->vak ? u"De groepsles"_s : u"Het lesuur"_s;
    if (verzoek.inschrijvingId && !uur->vak)
        if (const std::optional<Inschrijving> inschrijving =
                administratie.inschrijvingMetId(*verzoek.inschrijvingId))
            if (const std::optional<Leerling> leerling =
                    administratie.leerlingMetId(inschrijving->leerlingId))
                wie = u"De les van "_s + leerling->weergavenaam();
    return wie + u" van "_s +
           kalender.locale().toString(kalender.dag(verzoek.moment.datum), u"dddd d MMMM"_s) + u" om "_s +
           uur->begintijd() +
           u" gaat niet door; op de nieuwe dag komt een inhaalles met dezelfde leerlingen."_s;
}

qint64 verplaatsduur(qint64 beginMinuut, std::optional<qint64> eindMinuut, std::optional<qint64> oudeDuur) {
    const qint64 einde = eindMinuut.value_or(beginMinuut + oudeDuur.value_or(60));
    return std::max<qint64>(einde - beginMinuut, 15);
}

bool eindigtOpDag(qint64 beginMinuut, qint64 duurMinuten) {
    return beginMinuut >= 0 && beginMinuut + duurMinuten <= 24 * 60;
}

qint64 gevolgdEinde(qint64 oudBegin, qint64 einde, qint64 nieuwBegin, std::optional<qint64> oudeDuur) {
    const qint64 lengte = einde > oudBegin ? einde - oudBegin : oudeDuur.value_or(60);
    return nieuwBegin + lengte;
}

std::optional<QString> verplaatsweigering(qint64 beginMinuut, std::optional<qint64> eindMinuut,
                                          std::optional<qint64> oudeDuur) {
    if (eindMinuut && *eindMinuut <= beginMinuut)
        return u"Het einde moet na het begin liggen."_s;
    if (!eindigtOpDag(beginMinuut, verplaatsduur(beginMinuut, eindMinuut, oudeDuur)))
        return u"De les loopt dan over middernacht."_s;
    return std::nullopt;
}

QList<Les::Afgelasting::Reden> afwezigheidsredenen() {
    using Reden = Les::Afgelasting::Reden;
    QList<Reden> redenen = Les::Afgelasting::alleRedenen();
    redenen.removeIf([](Reden r) { return r == Reden::leerlingZiek || r == Reden::lesverplaatsing; });
    return redenen;
}

QString mensen(const Administratie& administratie, const Lesuur& lesuur, const QDateTime& datum) {
    if (lesuur.vak)
        return administratie.groepsuurnaam(lesuur);
    QStringList namen;
    for (const Inschrijving& lid : administratie.inschrijvingenVanLesuur(lesuur.id, datum))
        if (const std::optional<Leerling> leerling = administratie.leerlingMetId(lid.leerlingId))
            namen.append(leerling->weergavenaam());
    return namen.join(u", "_s);
}

bool isVerplaatst(const Administratie& administratie, const Lesmoment& moment) {
    const std::optional<Les::Afgelasting> afgelasting = administratie.afgelastingVan(moment);
    return afgelasting && afgelasting->naarLesuurId;
}

QSet<QString> standaardVinken(const Administratie& administratie, const QList<Lesmoment>& momenten,
                              const std::optional<Lesmoment>& alleen, Les::Afgelasting::Reden reden) {
    if (alleen && momenten.contains(*alleen))
        return {alleen->id()};
    QSet<QString> metReden;
    QSet<QString> zonder;
    for (const Lesmoment& moment : momenten) {
        const std::optional<Les::Afgelasting> afgelasting = administratie.afgelastingVan(moment);
        if (!afgelasting)
            zonder.insert(moment.id());
        else if (afgelasting->reden == reden)
            metReden.insert(moment.id());
    }
    return metReden.isEmpty() ? zonder : metReden;
}

QList<std::pair<QDate, QList<Lesmoment>>> perDag(const QList<Lesmoment>& momenten, const Kalender& kalender) {
    std::map<QDate, QList<Lesmoment>> dagen;
    for (const Lesmoment& moment : momenten)
        dagen[kalender.dag(moment.datum)].append(moment);
    return {dagen.begin(), dagen.end()};
}

QString dagkop(const QDate& dag, const Kalender& kalender) {
    return Weergave::metHoofdletter(kalender.locale().toString(dag, u"dddd d MMMM"_s));
}

} // namespace Leswijzigingen
