#include "Kern/Lessen/Lessenexport.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Csvtekst.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Lessen/Afdrukkeuze.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace Lessenexport {

namespace {

std::optional<Lesuur> groepsuurVan(const Les& les, const Lessenbron& bron) {
    const std::optional<QString> lesuurId = les.groepslesuurId();
    return lesuurId ? bron.lesuur(*lesuurId) : std::nullopt;
}

QString naamVanLes(const Les& les, const Lessenbron& bron) {
    if (les.isGroepsles())
        return naamVanGroepsuur(groepsuurVan(les, bron));
    return leerlingnaam(les.inschrijvingId, bron);
}

QStringList repertoireregels(const Les& les, const Lessenbron& bron) {
    QStringList regels;
    for (const QString& id : les.repertoireIds) {
        const auto item = std::find_if(bron.repertoire.cbegin(), bron.repertoire.cend(),
                                       [&](const RepertoireItem& r) { return r.id == id; });
        if (item != bron.repertoire.cend())
            regels.append(bron.titel(*item));
    }
    for (const QString& id : les.werkIds) {
        const auto titel = bron.werktitels.constFind(id);
        if (titel != bron.werktitels.constEnd())
            regels.append(*titel);
    }
    return regels;
}

QString afwezigen(const Les& les, const Lessenbron& bron) {
    QStringList namen;
    for (const QString& id : les.afwezig)
        namen.append(leerlingnaam(id, bron));
    // Plain code-unit order, unlike the notes: capitals before small letters.
    std::stable_sort(namen.begin(), namen.end());
    return namen.join(u", "_s);
}

} // namespace

QStringList kolommen() {
    return {u"Datum"_s,       u"Schooljaar"_s,   u"Leerling"_s,       u"Vak"_s,
            u"Leerjaar"_s,    u"Academie"_s,     u"Ging niet door"_s, u"Lesinhoud"_s,
            u"Opdrachten"_s,  u"Op te volgen"_s, u"Niet vergeten"_s,  u"Woordje voor de mail"_s,
            u"Toonladders"_s, u"Techniek"_s,     u"Repertoire"_s,     u"Notities"_s,
            u"Afwezig"_s,     u"Gemaild"_s};
}

QString csv(const Lessenbron& bron, const std::optional<QString>& academieId,
            const std::optional<Periode>& periode, const Kalender& kalender) {
    QList<QStringList> tabel{kolommen()};
    tabel.append(rijen(bron, academieId, periode, kalender));
    return csvTekst(tabel);
}

QList<QStringList> rijen(const Lessenbron& bron, const std::optional<QString>& academieId,
                         const std::optional<Periode>& periode, const Kalender& kalender) {
    QList<std::pair<Les, QString>> paren;
    for (const Les& les : lessen(bron, academieId, periode, kalender))
        paren.append({les, naamVanLes(les, bron)});
    std::stable_sort(paren.begin(), paren.end(), [](const auto& a, const auto& b) {
        return komtVoor(a.first, a.second, b.first, b.second);
    });
    QList<QStringList> uit;
    uit.reserve(paren.size());
    for (const auto& [les, naam] : std::as_const(paren))
        uit.append(rij(les, naam, bron, kalender));
    return uit;
}

QList<Les> lessen(const Lessenbron& bron, const std::optional<QString>& academieId,
                  const std::optional<Periode>& periode, const Kalender& kalender) {
    QList<Les> uit;
    for (const Les& les : bron.lessen)
        if (hoortInExport(les, bron, academieId, periode, kalender))
            uit.append(les);
    return uit;
}

QStringList rij(const Les& les, const QString& naam, const Lessenbron& bron, const Kalender& kalender) {
    const std::optional<Inschrijving> inschrijving =
        les.isGroepsles() ? std::nullopt : bron.inschrijving(les.inschrijvingId);
    QString vak;
    if (les.isGroepsles()) {
        if (const std::optional<Lesuur> uur = groepsuurVan(les, bron))
            vak = naamVanGroepsuur(uur);
    } else if (inschrijving) {
        vak = inschrijving->instrument;
    }
    const QString eigenAcademie = academieId(les, bron);
    const auto academie = std::find_if(bron.academies.cbegin(), bron.academies.cend(),
                                       [&](const Academie& a) { return a.id == eigenAcademie; });
    const std::optional<QDateTime> gemaild = les.laatstGemaildOp();
    return {datumtekst(les.datum, kalender),
            les.schooljaar.label(),
            naam,
            vak,
            inschrijving ? inschrijving->leerjaartekst().value_or(QString()) : QString(),
            academie != bron.academies.cend() ? academie->naam : QString(),
            les.afgelast ? les.afgelast->omschrijving() : QString(),
            les.lesinhoud,
            les.opdrachten,
            les.opTeVolgen,
            les.herinnering,
            les.mailbericht,
            les.toonladders.join(u", "_s),
            les.techniek.join(u", "_s),
            repertoireregels(les, bron).join(u'\n'),
            notitieregels(les, bron).join(u'\n'),
            afwezigen(les, bron),
            gemaild ? datumtekst(*gemaild, kalender) : QString()};
}

QString bestandsnaam(const std::optional<Schooljaar>& jaar, const std::optional<Academie>& academie,
                     const std::optional<Periode>& periode, const Kalender& kalender) {
    QStringList delen{u"lessen"_s};
    // The abbreviation comes from a name typed or received: it may not leave the folder.
    if (academie)
        delen.append(Afdrukkeuze::alsBestandsnaam(academie->afkorting().toLower()));
    if (periode)
        delen.append(periodedeel(*periode, kalender));
    else if (!jaar)
        delen.append(u"alle-jaren"_s);
    else
        delen.append(jaar->kortLabel());
    delen.removeAll(QString());
    return delen.join(u'-');
}

bool hoortInExport(const Les& les, const Lessenbron& bron, const std::optional<QString>& academieId,
                   const std::optional<Periode>& periode, const Kalender& kalender) {
    if (!les.heeftInhoud())
        return false;
    if (periode &&
        (les.datum < kalender.beginVanDag(periode->van) || les.datum >= eindeVanPeriode(*periode, kalender)))
        return false;
    return !academieId || Lessenexport::academieId(les, bron) == *academieId;
}

bool komtVoor(const Les& a, const QString& naamA, const Les& b, const QString& naamB) {
    if (a.datum != b.datum)
        return a.datum < b.datum;
    return Naamvolgorde::vergelijk(naamA, naamB) < 0;
}

QDateTime eindeVanPeriode(const Periode& periode, const Kalender& kalender) {
    return kalender.beginVanDag(kalender.dag(periode.tot).addDays(1));
}

QString academieId(const Les& les, const Lessenbron& bron) {
    if (les.isGroepsles()) {
        const std::optional<Lesuur> uur = groepsuurVan(les, bron);
        return uur ? uur->academieId : QString();
    }
    const std::optional<Inschrijving> inschrijving = bron.inschrijving(les.inschrijvingId);
    if (!inschrijving)
        return {};
    const std::optional<Leerling> leerling = bron.leerling(inschrijving->leerlingId);
    return leerling ? leerling->academieId : QString();
}

QString leerlingnaam(const QString& inschrijvingId, const Lessenbron& bron) {
    const std::optional<Inschrijving> inschrijving = bron.inschrijving(inschrijvingId);
    if (!inschrijving)
        return u"?"_s;
    if (const std::optional<Leerling> leerling = bron.leerling(inschrijving->leerlingId))
        return leerling->weergavenaam();
    return inschrijving->leerlingnaam.value_or(u"?"_s);
}

QStringList notitieregels(const Les& les, const Lessenbron& bron) {
    QList<std::pair<QString, QString>> regels;
    for (auto it = les.notities.cbegin(); it != les.notities.cend(); ++it)
        if (!Bijsnijden::witruimteEnRegeleinden(it.value()).isEmpty())
            regels.append({leerlingnaam(it.key(), bron), it.value()});
    std::stable_sort(regels.begin(), regels.end(), [](const auto& a, const auto& b) {
        return Naamvolgorde::vergelijk(a.first, b.first) < 0;
    });
    QStringList uit;
    for (const auto& [naam, tekst] : std::as_const(regels))
        uit.append(naam + u": "_s + tekst);
    return uit;
}

QString datumtekst(const QDateTime& moment, const Kalender& kalender) {
    const QDate dag = kalender.dag(moment);
    return QString::asprintf("%04d-%02d-%02d", dag.year(), dag.month(), dag.day());
}

QString periodedeel(const Periode& periode, const Kalender& kalender) {
    return datumtekst(periode.van, kalender) + u"-tot-"_s + datumtekst(periode.tot, kalender);
}

} // namespace Lessenexport
