/*
 * Supplies the school-year page with its texts, choices and rows, and carries out its actions on
 * the store: switching the shown year, counting the years and deleting one. The shown year and the
 * key figures are read from the store at each call; the counts per year, the busy flag and the
 * clean-up moment are kept here. The counts start empty and come in through herlaad, which wis
 * also runs after a deletion. The coroutines can outlast the model, so after a wait they go on
 * only if it still exists. Store signals and finished actions lead to gewijzigd, the sign to read
 * everything again.
 */
#include "Tarsendo/Instellingen/SchooljaarinstellingenModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Lesdagen.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

// The clock is held by reference and must outlive the model. The clean-up moment is taken from it
// once, here. No count is started: until the first herlaad has answered, m_jaren is empty and
// laadt() is true.
SchooljaarinstellingenModel::SchooljaarinstellingenModel(Administratie& administratie, bool metWolk,
                                                         const Klok& klok, QObject* ouder)
    : QObject(ouder)
    , m_administratie(&administratie)
    , m_metWolk(metWolk)
    , m_klok(klok)
    , m_opruiming(Administratie::volgendeOpruiming(klok.nu())) {
    // The list compiles only because these signals share one member-pointer type; a signal with
    // other arguments needs its own connect. They ask for a redraw and do not count the years
    // again.
    for (const auto signaal : {&Administratie::schooljaarGewijzigd, &Administratie::academiesGewijzigd,
                               &Administratie::leerlingenGewijzigd, &Administratie::inschrijvingenGewijzigd,
                               &Administratie::lesurenGewijzigd})
        connect(&administratie, signaal, this, &SchooljaarinstellingenModel::gewijzigd);
}

Schooljaar SchooljaarinstellingenModel::vandaag() const {
    return Schooljaar::vanVandaag(m_klok);
}

QString SchooljaarinstellingenModel::ondertitel() const {
    return u"De app toont "_s + m_administratie->schooljaar().label() + u'.';
}

QList<Keuze> SchooljaarinstellingenModel::keuzes() const {
    const Schooljaar nu = vandaag();
    // The shown year goes in whether or not it was counted, so the picker can select it before the
    // first count arrives.
    QList<Schooljaar> jaren{nu, Schooljaar{nu.startJaar + 1}, m_administratie->schooljaar()};
    for (const auto& [jaar, aantal] : m_jaren)
        jaren.append(jaar);
    std::sort(jaren.begin(), jaren.end(), std::greater<>());
    // std::unique drops equal neighbours only, so it needs the sorted list. With 2025 as both
    // today's and the shown year and counts for 2025 and 2024, the start years 2025, 2026, 2025,
    // 2025, 2024 end as 2026, 2025, 2024.
    jaren.erase(std::unique(jaren.begin(), jaren.end()), jaren.end());
    QList<Keuze> uit;
    for (const Schooljaar& jaar : std::as_const(jaren))
        uit.append({jaar == nu ? jaar.label() + u" \u00B7 nu"_s : jaar.label(), QVariant(jaar.startJaar)});
    return uit;
}

Schooljaar SchooljaarinstellingenModel::gekozen() const {
    return m_administratie->schooljaar();
}

// A choice made while another is still loading is dropped, not queued, and so is the year already
// shown. The signal goes out before and after the wait, so a view that reads bezig() can lock the
// picker in between.
QCoro::Task<> SchooljaarinstellingenModel::kies(Schooljaar jaar) {
    QPointer<SchooljaarinstellingenModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    if (m_bezig || jaar == m_administratie->schooljaar())
        co_return;
    m_bezig = true;
    emit gewijzigd();
    try {
        QCoro::Task<> taak = administratie->kiesSchooljaar(jaar);
        co_await taak;
    } catch (...) {
        // The store reports its own load failures; the picker must not stay locked.
    }
    // The page may have closed during the load, so members are reached through zelf from here on.
    // After a failed load the flag is cleared too, and since gekozen() reads the store, the picker
    // shows the year the store really holds.
    if (!zelf)
        co_return;
    zelf->m_bezig = false;
    emit zelf->gewijzigd();
}

QList<SchooljaarinstellingenModel::Kerncijfer> SchooljaarinstellingenModel::kerncijfers() const {
    const Administratie& a = *m_administratie;
    return {{u"Leerlingen"_s, QString::number(Leerlinggegevens::actieveLeerlingen(a).size())},
            {u"Lesmomenten"_s, QString::number(Lesdagen::wekelijkseLesuren(a).size())},
            {u"Academies"_s, QString::number(a.academies().size())}};
}

std::optional<QString> SchooljaarinstellingenModel::anderJaar() const {
    if (!m_administratie->toontAnderSchooljaar())
        return std::nullopt;
    return anderJaartekst;
}

QString SchooljaarinstellingenModel::overgangstitel() const {
    return u"Naar "_s + m_administratie->volgendSchooljaar().label();
}

QString SchooljaarinstellingenModel::overgangsknop() const {
    return u"Iedereen inschrijven voor "_s + m_administratie->volgendSchooljaar().label() + u"\u2026"_s;
}

// Looks at the same active pupils as the key figure Leerlingen: where that reads 0, there is
// nobody to enrol.
bool SchooljaarinstellingenModel::kanOvergaan() const {
    return !Leerlinggegevens::actieveLeerlingen(*m_administratie).isEmpty();
}

QList<SchooljaarinstellingenModel::Jaarrij> SchooljaarinstellingenModel::jaarrijen() const {
    const Schooljaar nu = vandaag();
    const QDateTime moment = m_klok.nu();
    QList<Jaarrij> rijen;
    for (const auto& [jaar, aantal] : m_jaren) {
        Jaarrij rij;
        rij.jaar = jaar;
        rij.titel = jaar.label();
        rij.ondertitel = aantal == 1 ? u"1 inschrijving"_s : QString::number(aantal) + u" inschrijvingen"_s;
        // The first match wins, so the current year reads nu even while it is also the shown one.
        // With 2025 current and 2024 shown, 2026 gets volgend, 2025 nu, 2024 getoond, and 2023 no
        // status.
        if (jaar == nu)
            rij.status = Status::nu;
        else if (jaar == m_administratie->schooljaar())
            rij.status = Status::getoond;
        else if (nu < jaar)
            rij.status = Status::volgend;
        rij.eerste = rijen.isEmpty();
        if (m_administratie->kanSchooljaarWissen(jaar, moment))
            rij.wistip = u"Wis "_s + jaar.label();
        rijen.append(rij);
    }
    return rijen;
}

QCoro::Task<> SchooljaarinstellingenModel::herlaad() {
    QPointer<SchooljaarinstellingenModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    const QDateTime moment = m_klok.nu();
    QCoro::Task<QList<std::pair<Schooljaar, qint64>>> taak =
        administratie->inschrijvingenPerSchooljaar(moment);
    QList<std::pair<Schooljaar, qint64>> jaren = co_await taak;
    // The store answers nothing when it went away meanwhile.
    if (!zelf || !administratie)
        co_return;
    // Replaces the whole list at once. A run that stopped above leaves the former counts standing
    // and sends no signal.
    zelf->m_jaren = std::move(jaren);
    emit zelf->gewijzigd();
}

Verwijdering SchooljaarinstellingenModel::wisvraag(Schooljaar jaar) {
    QPointer<SchooljaarinstellingenModel> zelf(this);
    // Without a cloud account the data live on this computer only.
    const QString overal = m_metWolk ? u", ook op je andere toestellen"_s : QString();
    // The question may be confirmed after the model is gone; the QPointer then turns the action
    // into nothing. The Task of wis is not awaited: a QCoro coroutine starts at once and runs on
    // without it.
    return Verwijdering::maak(
        u"het schooljaar "_s + jaar.label(),
        [zelf, jaar] {
            if (zelf)
                zelf->wis(jaar);
        },
        u"wissen"_s, u"Wis"_s,
        u"Alle inschrijvingen, lesmomenten, lessen en het repertoire van dat jaar verdwijnen"_s + overal +
            u". "_s + Verwijdering::standaardUitleg);
}

QCoro::Task<> SchooljaarinstellingenModel::wis(Schooljaar jaar) {
    QPointer<SchooljaarinstellingenModel> zelf(this);
    QPointer<Administratie> administratie = m_administratie;
    QCoro::Task<> taak = administratie->wisSchooljaar(jaar);
    co_await taak;
    // A refused deletion is the store's to report; the years are counted again all the same.
    if (!zelf || !administratie)
        co_return;
    // The count is awaited too, so whoever awaits wis finds the new years in jaren().
    QCoro::Task<> herladen = zelf->herlaad();
    co_await herladen;
}

QString SchooljaarinstellingenModel::opruimtekst() const {
    if (!m_metWolk)
        return u"Met een cloudaccount verdwijnen elk jaar op 31 augustus de opnames, bijlagen en tekeningen "
               u"bij de lessen van het schooljaar dat dan afloopt en de jaren ervoor, de bijlagen bij de "
               u"programma's van de toonmomenten, en naar wie en met welke tekst die lessen gemaild zijn. "
               u"Zonder cloudaccount ruimt niemand op: Palvaro bewaart je gegevens dan alleen op deze "
               u"computer."_s;
    const Kalender kalender = belgischeKalender();
    const QDate dag = kalender.dag(m_opruiming);
    // A school year is built from the year it starts in: a clean-up on 31 August 2026 gives 2025,
    // so the text names 2025–2026 as the last year to go.
    const Schooljaar betreft{dag.year() - 1};
    return u"Elk jaar op 31 augustus verdwijnen de opnames, bijlagen en tekeningen bij de lessen van het "
           u"schooljaar dat dan afloopt en de jaren ervoor, de bijlagen bij de programma's van de "
           u"toonmomenten, en naar wie en met welke tekst die lessen gemaild zijn. De volgende keer is op "_s +
           kalender.locale().toString(dag, u"d MMMM yyyy"_s) + u": dan gaat alles tot en met "_s +
           betreft.label() + u" weg."_s;
}

std::optional<QString> SchooljaarinstellingenModel::opruimvoet() const {
    // Advice on keeping a recording matters only where something is removed.
    if (!m_metWolk)
        return std::nullopt;
    return u"Wat je in een les schreef, blijft staan. Ook de meespeelopnames bij een werk in de bibliotheek "
           u"blijven: zet een opname die je wil houden dus eerst bij het werk."_s;
}
