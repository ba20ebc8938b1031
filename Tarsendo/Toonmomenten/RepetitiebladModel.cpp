/*
 * Holds a piano rehearsal while it is being edited, apart from the store, and turns it into an
 * activity on saving. The setters change the working copy and emit gewijzigd through werk;
 * opgebouwd combines that copy with the chosen recital, and bewaar writes the result unless
 * something it depends on was deleted meanwhile. Removing an hour or a pupil touches only the
 * copy, whereas removing the rehearsal itself goes straight to the store.
 */
#include "Tarsendo/Toonmomenten/RepetitiebladModel.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Tarsendo/Toonmomenten/Uurdeelnemers.h"

using namespace Qt::StringLiterals;

const QString RepetitiebladModel::leeghint =
    u"Voeg de uren toe waarop je met de pianist kunt repeteren, en zet er de leerlingen in."_s;
const QString RepetitiebladModel::notitieuitleg =
    u"Wat je hier schrijft, komt op het ouderportaal en in de activiteitenmail."_s;
const QString RepetitiebladModel::bestaatNietMeer = u"Deze pianorepetitie bestaat niet meer."_s;
const QString RepetitiebladModel::toonmomentBestaatNietMeer = u"Dit toonmoment bestaat niet meer."_s;

namespace {

// Holds for hours and pupils, whose removal reaches the store only with bewaar. The question about
// the whole rehearsal leaves this sentence out.
const QString uitlegNaBewaar = u"Pas na Bewaar is het voorgoed."_s;

// Returns a copy, so the caller keeps no reference into the store's list. An empty id means that
// nothing was chosen, and gives nullopt without a search.
std::optional<Activiteit> activiteitMetId(const Administratie& administratie, const QString& id) {
    if (id.isEmpty())
        return std::nullopt;
    for (const Activiteit& activiteit : administratie.activiteiten())
        if (activiteit.id == id)
            return activiteit;
    return std::nullopt;
}

} // namespace

RepetitiebladModel::RepetitiebladModel(Administratie& administratie, std::optional<Activiteit> bestaande,
                                       std::optional<QString> toonmomentId, std::optional<QString> inplannen,
                                       Kalender kalender, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_bestaande(std::move(bestaande))
    , m_kalender(std::move(kalender)) {
    // A recital passed in goes before the one the rehearsal already has. With neither, the id is
    // empty, which stands for no recital.
    m_toonmomentId = toonmomentId ? *toonmomentId
                                  : (m_bestaande ? m_bestaande->toonmomentId.value_or(QString()) : QString());
    // Remembers which ids existed on opening. bewaar needs this to tell a recital that was deleted
    // meanwhile from an id that was unknown from the start.
    for (const Activiteit& activiteit : m_administratie.activiteiten())
        m_gezien.insert(activiteit.id);
    if (m_bestaande) {
        m_dag = m_bestaande->datum;
        m_plaats = m_bestaande->plaats;
        m_academieId = m_bestaande->academieId;
        m_notitie = m_bestaande->notitie;
        m_uren = m_bestaande->uren;
        // The defaults below are for a new rehearsal only, and so is planning in a participant
        // through inplannen.
        return;
    }
    const std::optional<Activiteit> toonmoment = gekozenToonmoment();
    // A recital whose date is still to follow gives no usable day, so the rehearsal then starts on
    // today, as it does without a recital.
    m_dag = toonmoment && !toonmoment->datumVolgt ? toonmoment->datum : m_administratie.klok().nu();
    const QList<Academie>& academies = m_administratie.academies();
    // With a single academy there is nothing to choose. With none or several, the store's current
    // choice is taken, which may be absent.
    m_academieId =
        academies.size() == 1 ? std::optional(academies.first().id) : m_administratie.gekozenAcademie();
    if (inplannen) {
        // There are no hours yet, so the one added here is the first. The signal this sends
        // reaches nobody, since nothing can be connected during construction.
        voegUurToe();
        m_uren.first().inschrijvingIds = {*inplannen};
    }
}

QString RepetitiebladModel::titel() const {
    return isNieuw() ? u"Pianorepetitie toevoegen"_s : u"Pianorepetitie wijzigen"_s;
}

QString RepetitiebladModel::ondertitel() const {
    const std::optional<Activiteit> toonmoment = gekozenToonmoment();
    return toonmoment ? u"Voor "_s + toonmoment->weergavetitel() : u"Zonder toonmoment"_s;
}

QString RepetitiebladModel::bewaarknop() const {
    return isNieuw() ? u"Voeg toe"_s : u"Bewaar"_s;
}

// Looked up anew on each call, so a renamed recital shows its new title and a deleted one gives
// nullopt, even though m_toonmomentId still holds its id.
std::optional<Activiteit> RepetitiebladModel::gekozenToonmoment() const {
    return activiteitMetId(m_administratie, m_toonmomentId);
}

QList<Keuze> RepetitiebladModel::toonmomentkeuzes() const {
    QList<Keuze> keuzes;
    for (const Activiteit& toonmoment : Activiteitgegevens::toonmomenten(m_administratie))
        keuzes.append({toonmoment.weergavetitel(), toonmoment.id});
    // An empty string here, where the academies use an invalid QVariant, because m_toonmomentId is
    // a plain string without a separate value for none.
    keuzes.append({u"Geen toonmoment"_s, QString()});
    return keuzes;
}

void RepetitiebladModel::zetToonmomentId(const QString& id) {
    // The sheet writes the model's values back into its fields after each change. Ignoring an
    // equal value, here and in the setters below, keeps that from going round in circles.
    if (id == m_toonmomentId)
        return;
    m_toonmomentId = id;
    // A recital made after the sheet was opened is not in m_gezien yet. Adding it on choosing lets
    // bewaar notice its deletion too.
    if (gekozenToonmoment())
        m_gezien.insert(id);
    werk();
}

void RepetitiebladModel::zetDag(const QDateTime& dag) {
    if (dag == m_dag)
        return;
    m_dag = dag;
    werk();
}

void RepetitiebladModel::zetPlaats(const QString& plaats) {
    if (plaats == m_plaats)
        return;
    m_plaats = plaats;
    werk();
}

void RepetitiebladModel::zetNotitie(const QString& notitie) {
    if (notitie == m_notitie)
        return;
    m_notitie = notitie;
    werk();
}

void RepetitiebladModel::zetAcademieId(const std::optional<QString>& id) {
    if (id == m_academieId)
        return;
    m_academieId = id;
    werk();
}

// With a recital, opgebouwd takes over that recital's academy, so there is nothing to ask. With
// fewer than two academies there is no real choice either.
bool RepetitiebladModel::toontAcademie() const {
    return !gekozenToonmoment() && m_administratie.academies().size() >= 2;
}

QList<Keuze> RepetitiebladModel::academiekeuzes() const {
    QList<Keuze> keuzes;
    for (const Academie& academie : m_administratie.academies())
        keuzes.append({academie.naam, academie.id});
    keuzes.append({u"Algemeen"_s, QVariant()});
    return keuzes;
}

void RepetitiebladModel::voegUurToe() {
    QDateTime begin;
    if (!m_uren.isEmpty()) {
        // Hours follow on from each other: after one from 14:00 to 15:00 comes one from 15:00 to
        // 16:00. It is the last hour in the list that counts, not the latest.
        begin = m_uren.last().einde;
    } else {
        // The first hour starts at two in the afternoon on the chosen day. If the calendar cannot
        // give that moment, the chosen day's own time is used.
        begin = m_kalender.tijdstip(m_kalender.dag(m_dag), QTime(14, 0));
        if (!begin.isValid())
            begin = m_dag;
    }
    m_uren.append(Repetitieuur{nieuweUuid(), begin, begin.addSecs(3600), {}});
    werk();
}

// The pointer goes into m_uren and is good only until that list changes, so callers use it at once
// and do not keep it. An unknown id gives null.
Repetitieuur* RepetitiebladModel::uur(const QString& uurId) {
    for (Repetitieuur& uur : m_uren)
        if (uur.id == uurId)
            return &uur;
    return nullptr;
}

void RepetitiebladModel::zetBegin(const QString& uurId, const QDateTime& begin) {
    if (Repetitieuur* u = uur(uurId); u && u->begin != begin) {
        u->begin = begin;
        werk();
    }
}

void RepetitiebladModel::zetEinde(const QString& uurId, const QDateTime& einde) {
    if (Repetitieuur* u = uur(uurId); u && u->einde != einde) {
        u->einde = einde;
        werk();
    }
}

void RepetitiebladModel::plaatsIn(const QString& uurId, const QString& deelnemerId) {
    // A participant can be in an hour only once. Being in another hour is no obstacle here.
    if (Repetitieuur* u = uur(uurId); u && !u->inschrijvingIds.contains(deelnemerId)) {
        u->inschrijvingIds.append(deelnemerId);
        werk();
    }
}

std::optional<Verwijdering> RepetitiebladModel::haalWeg(const QString& uurId) {
    const Repetitieuur* u = uur(uurId);
    if (!u)
        return std::nullopt;
    // Finds the hour by id when it runs, because the list may have changed between the question
    // and the answer. A pointer or index kept from now could then be wrong.
    auto weg = [this, uurId] {
        m_uren.removeIf([&](const Repetitieuur& uur) { return uur.id == uurId; });
        werk();
    };
    const qsizetype n = u->inschrijvingIds.size();
    // Nobody is in the hour, so it goes without a question. After this call u points to a removed
    // hour and must not be used any more.
    if (n == 0) {
        weg();
        return std::nullopt;
    }
    return Verwijdering::maak(u"dit uur"_s, weg, u"weghalen"_s, u"Haal weg"_s,
                              u"Er staan "_s + Uurdeelnemers::aantal(n, u"leerling"_s, u"leerlingen"_s) +
                                  u" in. "_s + uitlegNaBewaar);
}

// The removal looks up hour and participant again on confirmation. If either has gone by then,
// nothing changes and no signal is sent.
Verwijdering RepetitiebladModel::haalUitUur(const QString& uurId, const QString& deelnemerId) {
    return Verwijdering::maak(
        naam(deelnemerId) + u" uit dit uur"_s,
        [this, uurId, deelnemerId] {
            if (Repetitieuur* u = uur(uurId); u && u->inschrijvingIds.removeAll(deelnemerId) > 0)
                werk();
        },
        u"halen"_s, u"Haal weg"_s, uitlegNaBewaar);
}

// Candidates are the recital's participants, or without a recital this school year's enrolments of
// active pupils. A pupil with two enrolments is then a candidate twice, since an hour holds
// enrolment ids and not pupil ids.
QStringList RepetitiebladModel::ongeplaatst() const {
    QStringList kandidaten;
    if (gekozenToonmoment()) {
        for (const Toonprogramma& programma :
             Activiteitgegevens::deelnemersprogrammas(m_administratie, m_toonmomentId))
            kandidaten.append(programma.inschrijvingId);
    } else {
        QSet<QString> actief;
        for (const Leerling& leerling : Leerlinggegevens::actieveLeerlingen(m_administratie))
            actief.insert(leerling.id);
        // Each name is looked up once and kept beside its id, instead of again for each comparison
        // while sorting.
        QList<std::pair<QString, QString>> rij;
        for (const Inschrijving& inschrijving : m_administratie.inschrijvingen())
            if (inschrijving.schooljaar == m_administratie.schooljaar() &&
                actief.contains(inschrijving.leerlingId))
                rij.append(
                    {inschrijving.id, Leerlinggegevens::deelnemernaam(m_administratie, inschrijving.id)});
        // A stable sort, so pupils with equal names keep the store's order and do not change
        // places between two refreshes.
        Sorteren::stabiel(rij,
                          [](const auto& a, const auto& b) { return Sorteren::opNaam(a.second, b.second); });
        for (const auto& [id, naam] : std::as_const(rij))
            kandidaten.append(id);
    }
    return Uurdeelnemers::ongeplaatst(kandidaten, m_uren);
}

QString RepetitiebladModel::naam(const QString& deelnemerId) const {
    return Uurdeelnemers::kiesnaam(m_administratie, deelnemerId);
}

QString RepetitiebladModel::aantaltekst(const Repetitieuur& uur) {
    return Uurdeelnemers::aantal(uur.inschrijvingIds.size(), u"leerling"_s, u"leerlingen"_s);
}

std::optional<QString> RepetitiebladModel::nietIngeplandTekst() const {
    const QStringList over = ongeplaatst();
    // Without hours everyone would be listed as not planned in, so the line stays away until there
    // is at least one hour.
    if (m_uren.isEmpty() || over.isEmpty())
        return std::nullopt;
    return u"Nog niet ingepland: "_s + Uurdeelnemers::namen(over, m_administratie);
}

QString RepetitiebladModel::menuleegtekst() const {
    return gekozenToonmoment() ? u"Iedereen van het toonmoment staat al ingepland"_s
                               : u"Iedereen staat al ingepland"_s;
}

// Gives nullopt without hours, as the date, the end and possibly the school year are derived from
// them.
std::optional<Activiteit> RepetitiebladModel::opgebouwd() const {
    if (m_uren.isEmpty())
        return std::nullopt;
    Activiteit repetitie;
    // Starting from a copy keeps the id and whatever else the activity holds that is not set
    // below.
    if (m_bestaande)
        repetitie = *m_bestaande;
    else
        repetitie.id = nieuweUuid();
    // urenOpDag works on an activity's own hours, so a temporary one carries them. The result lies
    // on the chosen day, while m_uren keeps the hours as entered.
    Activiteit verplaatst;
    verplaatst.uren = m_uren;
    QList<Repetitieuur> uren = verplaatst.urenOpDag(m_kalender.dag(m_dag), m_kalender);

    const std::optional<Activiteit> toonmoment = gekozenToonmoment();
    repetitie.soort = Activiteit::Soort::pianorepetitie;
    repetitie.titel = toonmoment ? u"Pianorepetitie "_s + toonmoment->weergavetitel() : u"Pianorepetitie"_s;
    repetitie.schooljaar =
        toonmoment ? toonmoment->schooljaar : Activiteit::schooljaarVan(uren.first().begin);
    repetitie.datum = uren.first().begin;
    QDateTime laatste = uren.first().einde;
    // The last hour in the list need not end last: with hours ending at 15:00, 17:00 and 16:00 the
    // rehearsal ends at 17:00.
    for (const Repetitieuur& uur : std::as_const(uren))
        laatste = qMax(laatste, uur.einde);
    repetitie.einde = laatste;
    repetitie.heleDag = false;
    repetitie.plaats = Bijsnijden::tekens(m_plaats, u" \t");
    repetitie.notitie = Bijsnijden::witruimteEnRegeleinden(m_notitie);
    // The recital's academy goes before the one chosen in the sheet, even when the recital has
    // none.
    repetitie.academieId = toonmoment ? toonmoment->academieId : m_academieId;
    repetitie.toonmomentId = toonmoment ? std::optional(toonmoment->id) : std::nullopt;
    repetitie.uren = uren;
    return repetitie;
}

bool RepetitiebladModel::bewaar() {
    const std::optional<Activiteit> repetitie = opgebouwd();
    if (!repetitie)
        return false;
    // Saving what was deleted meanwhile would bring it back.
    std::optional<QString> melding;
    // A missing rehearsal is reported before a missing recital. A recital id that was not seen in
    // the store does not block saving; opgebouwd has then already left the link out.
    if (m_bestaande && !activiteitMetId(m_administratie, m_bestaande->id))
        melding = bestaatNietMeer;
    else if (!m_toonmomentId.isEmpty() && m_gezien.contains(m_toonmomentId) && !gekozenToonmoment())
        melding = toonmomentBestaatNietMeer;
    if (melding) {
        // The message reaches the sheet through gewijzigd, and the entered data stays in the
        // model.
        m_melding = melding;
        emit gewijzigd();
        return false;
    }
    m_administratie.bewaarActiviteit(*repetitie);
    return true;
}

std::optional<Verwijdering> RepetitiebladModel::verwijder() {
    if (!m_bestaande)
        return std::nullopt;
    // The id is captured by value, so the removal does not depend on m_bestaande when it runs.
    // klaar follows it and closes the sheet, which has nothing left to edit.
    return Verwijdering::maak(u"deze pianorepetitie"_s, [this, id = m_bestaande->id] {
        m_administratie.verwijderToonmoment(id);
        emit klaar();
    });
}

// The setters and the hour changes all report through here, after the new value is in place,
// because listeners read the model straight away.
void RepetitiebladModel::werk() {
    emit gewijzigd();
}
