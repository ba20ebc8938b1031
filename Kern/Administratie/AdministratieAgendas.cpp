#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Lijsten.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Lessen/Lesvrij.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QStringList academieIds(const QList<Academie>& academies) {
    QStringList ids;
    for (const Academie& academie : academies)
        ids.append(academie.id);
    return ids;
}

std::optional<Activiteit> activiteitMetId(const QList<Activiteit>& activiteiten, const QString& id) {
    const auto plek = std::find_if(activiteiten.cbegin(), activiteiten.cend(),
                                   [&](const Activiteit& a) { return a.id == id; });
    if (plek == activiteiten.cend())
        return std::nullopt;
    return *plek;
}

// TIJDELIJK until the record's own reminder day lands.
QDateTime herinneringsdagTijdelijk(const QDateTime& gekozen, const Activiteit& activiteit,
                                   const Kalender& gebruiker) {
    const Kalender brussel = belgischeKalender();
    const QDateTime dag = brussel.zelfdeDagUit(gekozen, gebruiker);
    return std::min(dag, brussel.beginVanDag(activiteit.datum));
}

} // namespace

// Calendar activities ----------------------------------------------------------------------------

void Administratie::bewaarActiviteit(const Activiteit& activiteit) {
    wijzigActiviteiten([&](QList<Activiteit>& lijst) { Lijsten::zetOpId(lijst, activiteit); });
    opAchtergrond([activiteit](Bewaarplaats& b) { return b.bewaarActiviteit(activiteit); },
                  u"Activiteit "_s + Weergave::aangehaald(activiteit.weergavetitel()));
}

QList<Activiteit> Administratie::gedateerdeActiviteiten() const {
    QList<Activiteit> gedateerd;
    for (const Activiteit& activiteit : activiteiten())
        if (!activiteit.datumVolgt)
            gedateerd.append(activiteit);
    std::stable_sort(gedateerd.begin(), gedateerd.end(),
                     [](const Activiteit& a, const Activiteit& b) { return a.datum < b.datum; });
    return gedateerd;
}

QList<Activiteit> Administratie::herinneringenOp(const QDateTime& dag) const {
    const Kalender brussel = belgischeKalender();
    QList<Activiteit> uit;
    for (const Activiteit& activiteit : gedateerdeActiviteiten())
        if (activiteit.herinneringGeldt(dag, brussel))
            uit.append(activiteit);
    return uit;
}

void Administratie::zetHerinnering(const QString& activiteitId, const std::optional<QDateTime>& gekozen,
                                   const Kalender& gebruiker) {
    std::optional<Activiteit> activiteit = activiteitMetId(activiteiten(), activiteitId);
    if (!activiteit)
        return;
    activiteit->herinnerOp =
        gekozen ? std::optional(herinneringsdagTijdelijk(*gekozen, *activiteit, gebruiker)) : std::nullopt;
    activiteit->herinneringWeg = false;
    bewaarActiviteit(*activiteit);
}

void Administratie::wisselHerinnering(const QString& activiteitId) {
    std::optional<Activiteit> activiteit = activiteitMetId(activiteiten(), activiteitId);
    if (!activiteit)
        return;
    if (activiteit->herinnerOp)
        activiteit->herinnerOp.reset();
    else
        activiteit->herinnerOp =
            Activiteit::standaardHerinnering(activiteit->datum, klok().nu(), belgischeKalender());
    activiteit->herinneringWeg = false;
    bewaarActiviteit(*activiteit);
}

void Administratie::herinneringWegklikken(const QString& activiteitId) {
    std::optional<Activiteit> activiteit = activiteitMetId(activiteiten(), activiteitId);
    if (!activiteit)
        return;
    activiteit->herinneringWeg = true;
    bewaarActiviteit(*activiteit);
}

void Administratie::zetVerborgen(bool verborgen, const QString& activiteitId) {
    std::optional<Activiteit> activiteit = activiteitMetId(activiteiten(), activiteitId);
    if (!activiteit || !activiteit->bron)
        return;
    // A day without lessons stays in sight.
    if (verborgen && activiteit->lesvrij)
        return;
    activiteit->verborgen = verborgen;
    bewaarActiviteit(*activiteit);
}

void Administratie::hernoemActiviteit(const std::optional<QString>& titel, const QString& activiteitId) {
    std::optional<Activiteit> activiteit = activiteitMetId(activiteiten(), activiteitId);
    if (!activiteit || !activiteit->bron)
        return;
    const QString naam = Bijsnijden::witruimteEnRegeleinden(titel.value_or(QString()));
    if (naam.isEmpty() || naam == Bijsnijden::witruimteEnRegeleinden(activiteit->titel)) {
        if (!activiteit->eigenTitel)
            return;
        activiteit->eigenTitel.reset();
    } else {
        if (activiteit->eigenTitel == naam)
            return;
        activiteit->eigenTitel = naam;
    }
    bewaarActiviteit(*activiteit);
}

qint64 Administratie::aantalVerborgen(const QString& agendaId) const {
    return std::ranges::count_if(activiteiten(),
                                 [&](const Activiteit& a) { return a.bron == agendaId && a.verborgen; });
}

void Administratie::toonVerborgenWeer(const QString& agendaId) {
    QStringList ids;
    for (const Activiteit& activiteit : activiteiten())
        if (activiteit.bron == agendaId && activiteit.verborgen)
            ids.append(activiteit.id);
    for (const QString& id : std::as_const(ids))
        zetVerborgen(false, id);
}

// Lesson-free days -------------------------------------------------------------------------------

QList<Activiteit> Administratie::lesvrijeKandidaten(const QString& agendaId) const {
    QList<Activiteit> kandidaten;
    for (const Activiteit& activiteit : gedateerdeActiviteiten())
        if (activiteit.bron == agendaId && activiteit.isMeerdaagsOfHeleDag())
            kandidaten.append(activiteit);
    return kandidaten;
}

QStringList Administratie::academieIdsVan(const Activiteit& activiteit) const {
    const QStringList alle = academieIds(academies());
    const QSet<QString> betrokken = Lesvrij::betrokkenAcademies(activiteit, agendas(), eigenagendas(), alle);
    QStringList ids;
    for (const QString& id : alle)
        if (betrokken.contains(id))
            ids.append(id);
    return ids;
}

QSet<QString> Administratie::lesvrijeAcademies(const Activiteit& activiteit) const {
    if (!activiteit.lesvrij)
        return {};
    return Lesvrij::lesvrijeAcademies(activiteit, agendas(), eigenagendas(), academieIds(academies()));
}

bool Administratie::kanLesvrijZijn(const Activiteit& activiteit) const {
    return activiteit.isMeerdaagsOfHeleDag() && !academies().isEmpty();
}

void Administratie::zetLesvrij(bool lesvrij, const QString& activiteitId) {
    std::optional<Activiteit> activiteit = activiteitMetId(activiteiten(), activiteitId);
    if (!activiteit || activiteit->lesvrij == lesvrij)
        return;
    if (lesvrij) {
        if (!kanLesvrijZijn(*activiteit))
            return;
        // A day without lessons stays in sight.
        activiteit->verborgen = false;
    }
    activiteit->lesvrij = lesvrij;
    bewaarActiviteit(*activiteit);
}

void Administratie::zetLesvrijVoor(const QStringList& academieIds, const QString& activiteitId) {
    std::optional<Activiteit> activiteit = activiteitMetId(activiteiten(), activiteitId);
    if (!activiteit)
        return;
    const QStringList eigen = academieIdsVan(*activiteit);
    QStringList voor;
    for (const QString& id : eigen)
        if (academieIds.contains(id))
            voor.append(id);
    if (voor.size() == eigen.size())
        voor.clear();
    if (voor == activiteit->lesvrijVoor)
        return;
    activiteit->lesvrijVoor = voor;
    bewaarActiviteit(*activiteit);
}

void Administratie::bewaarLesvrijeKeuzes(const QMap<QString, QSet<QString>>& keuzes) {
    for (auto keuze = keuzes.cbegin(); keuze != keuzes.cend(); ++keuze) {
        const std::optional<Activiteit> activiteit = activiteitMetId(activiteiten(), keuze.key());
        if (!activiteit)
            continue;
        QStringList gekozen;
        for (const QString& id : academieIdsVan(*activiteit))
            if (keuze.value().contains(id))
                gekozen.append(id);
        if (gekozen.isEmpty()) {
            zetLesvrij(false, keuze.key());
            continue;
        }
        zetLesvrij(true, keuze.key());
        zetLesvrijVoor(gekozen, keuze.key());
    }
}
