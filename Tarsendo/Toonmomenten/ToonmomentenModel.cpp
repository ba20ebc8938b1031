/*
 * Holds what the recitals screen shows and which sheet or deletion question is pending, and emits
 * gewijzigd when that changes. Lists and rows are not cached: they are worked out from the
 * administration on each call, so a change in the store only has to be passed on as a signal. The
 * sheet requests exclude one another because each method that sets one first calls sluitBlad(),
 * which clears them all. Deletion goes in two steps: vraagVerwijdering() prepares a question, and
 * the action inside it does the deleting.
 */
#include "Tarsendo/Toonmomenten/ToonmomentenModel.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Activiteiten/Toondeelnemer.h"
#include "Kern/Administratie/Administratie.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ToonmomentenModel::ToonmomentenModel(Administratie& administratie, Verzoeken verzoeken, const Klok& klok,
                                     Kalender kalender, QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_verzoeken(std::move(verzoeken))
    , m_klok(klok)
    , m_kalender(std::move(kalender)) {
    // The store's signals are passed straight on as gewijzigd, since the model has no copy of the
    // data to update. The clock is no part of this: passing midnight alone emits nothing.
    for (auto signaal : {&Administratie::activiteitenGewijzigd, &Administratie::toonprogrammasGewijzigd,
                         &Administratie::academiesGewijzigd, &Administratie::agendasGewijzigd,
                         &Administratie::eigenagendasGewijzigd})
        connect(&m_administratie, signaal, this, &ToonmomentenModel::gewijzigd);
}

// With a single academy there is nothing to narrow. lijst() uses the same test, so the filter
// works only where it is offered.
bool ToonmomentenModel::toontAcademiefilter() const {
    return m_administratie.academies().size() >= 2;
}

// The chosen academy stays stored while it is not applied. If the second academy goes and later
// returns, the list is whole in between and narrowed again afterwards.
QList<Activiteit> ToonmomentenModel::lijst() const {
    QList<Activiteit> alle = Activiteitgegevens::toonmomenten(m_administratie);
    // A filter chosen while there were two academies counts for nothing with fewer.
    if (!m_academie || !toontAcademiefilter())
        return alle;
    QList<Activiteit> lijst;
    for (const Activiteit& a : std::as_const(alle))
        if (Activiteitgegevens::geldtVoorAcademie(m_administratie, a, m_academie))
            lijst.append(a);
    return lijst;
}

std::optional<Activiteit> ToonmomentenModel::standaard(const QList<Activiteit>& lijst,
                                                       const std::optional<QString>& gekozen,
                                                       const QDateTime& nu) {
    // A chosen id that is not in the list, through the filter or a deletion, falls through to the
    // default below.
    if (gekozen)
        for (const Activiteit& a : lijst)
            if (a.id == *gekozen)
                return a;
    const Kalender brussel = belgischeKalender();
    // Compares with the start of the Belgian day, not with the moment itself. At 21:00 on 9 May
    // the limit is 9 May 00:00, so a recital whose last day is 9 May still counts as coming; from
    // 10 May 00:00 it no longer does.
    const QDateTime vandaag = brussel.beginVanDag(nu);
    for (const Activiteit& a : lijst)
        if (a.datumVolgt || a.laatsteDag(brussel) >= vandaag)
            return a;
    if (!lijst.isEmpty())
        return lijst.constLast();
    return std::nullopt;
}

std::optional<Activiteit> ToonmomentenModel::getoond() const {
    return standaard(lijst(), m_gekozen, m_klok.nu());
}

// The exact opposite of the test in standaard(). Change them together, or a dimmed row could be
// picked as the coming one.
bool ToonmomentenModel::voorbij(const Activiteit& activiteit) const {
    const Kalender brussel = belgischeKalender();
    return !activiteit.datumVolgt && activiteit.laatsteDag(brussel) < brussel.beginVanDag(m_klok.nu());
}

QString ToonmomentenModel::hulptekst(qsizetype aantal) {
    if (aantal == 1)
        return u"1 leerling doet mee"_s;
    return QString::number(aantal) + u" leerlingen doen mee"_s;
}

QList<ToonmomentenModel::Rij> ToonmomentenModel::rijen() const {
    const QList<Activiteit> activiteiten = lijst();
    // Worked out as for the detail, so the marked row is the recital on display even when nothing
    // was clicked.
    const std::optional<Activiteit> keuze = standaard(activiteiten, m_gekozen, m_klok.nu());
    QList<Rij> rijen;
    rijen.reserve(activiteiten.size());
    for (const Activiteit& a : activiteiten) {
        Rij rij;
        rij.id = a.id;
        rij.symbool = Activiteit::symbool(a.soort);
        rij.titel = a.weergavetitel();
        rij.datumVolgt = a.datumVolgt;
        rij.details = a.datumVolgt ? u"Datum volgt"_s
                                   : m_kalender.locale().toString(m_kalender.dag(a.datum), u"ddd d MMM"_s);
        // The place follows a missing date as well: "Datum volgt · Zaal".
        if (!a.plaats.isEmpty())
            rij.details += u" · "_s + a.plaats;
        rij.academies = Activiteitgegevens::academienamenVanActiviteit(m_administratie, a);
        rij.aantal = Activiteitgegevens::programmasVanToonmoment(m_administratie, a.id).size();
        rij.hulp = hulptekst(rij.aantal);
        rij.gekozen = keuze && keuze->id == a.id;
        rij.voorbij = voorbij(a);
        rijen.append(rij);
    }
    return rijen;
}

// The id is not checked against the list; standaard() does that on reading. An unchanged choice
// emits nothing, which spares the screen a rebuild.
void ToonmomentenModel::kies(const std::optional<QString>& id) {
    if (m_gekozen == id)
        return;
    m_gekozen = id;
    emit gewijzigd();
}

void ToonmomentenModel::zetAcademie(const std::optional<QString>& academieId) {
    if (m_academie == academieId)
        return;
    m_academie = academieId;
    emit gewijzigd();
}

// The choice is taken before the add request, because a rehearsal below is tied to the recital
// shown, and that may be the one just chosen. Either hook may be empty.
void ToonmomentenModel::beantwoord() {
    if (m_verzoeken.neemKies)
        if (const std::optional<QString> id = m_verzoeken.neemKies())
            kies(*id);
    if (!m_verzoeken.neemVerzoek)
        return;
    const std::optional<Agendaverzoek> verzoek = m_verzoeken.neemVerzoek();
    if (!verzoek || verzoek->soort == Agendaverzoek::Soort::agendas)
        return;
    if (verzoek->activiteit == Activiteit::Soort::pianorepetitie) {
        // A rehearsal goes with the recital shown over all academies, whatever the filter.
        const std::optional<Activiteit> toonmoment =
            standaard(Activiteitgegevens::toonmomenten(m_administratie), m_gekozen, m_klok.nu());
        sluitBlad();
        // Without any recital the rehearsal sheet is still requested, with no recital id.
        m_repetitieVoor = Repetitiekeuze{toonmoment ? std::optional(toonmoment->id) : std::nullopt,
                                         std::nullopt, std::nullopt};
        emit gewijzigd();
        return;
    }
    nieuw(verzoek->activiteit);
}

void ToonmomentenModel::nieuw(Activiteit::Soort soort) {
    // Closing comes first: it resets all requests and would wipe a kind set before it. The other
    // methods that open a sheet keep this order too.
    sluitBlad();
    m_nieuweSoort = soort;
    emit gewijzigd();
}

void ToonmomentenModel::sluitBlad() {
    // Read before the resets, so that closing when nothing was open emits nothing.
    const bool open = m_nieuweSoort || m_bewerken || m_programma || m_leerlingenVoor || m_repetitieVoor;
    m_nieuweSoort.reset();
    m_bewerken.reset();
    m_programma.reset();
    m_leerlingenVoor.reset();
    m_repetitieVoor.reset();
    if (open)
        emit gewijzigd();
}

void ToonmomentenModel::wijzig(const Activiteit& activiteit) {
    sluitBlad();
    m_bewerken = activiteit;
    emit gewijzigd();
}

void ToonmomentenModel::openProgramma(const QString& activiteitId, const QString& deelnemerId) {
    sluitBlad();
    m_programma = Programmakeuze{activiteitId, deelnemerId};
    emit gewijzigd();
}

void ToonmomentenModel::kiesDeelnemers(const Activiteit& toonmoment) {
    sluitBlad();
    m_leerlingenVoor = toonmoment;
    emit gewijzigd();
}

void ToonmomentenModel::openRepetitie(const QString& toonmomentId,
                                      const std::optional<Activiteit>& repetitie) {
    sluitBlad();
    m_repetitieVoor = Repetitiekeuze{toonmomentId, repetitie, std::nullopt};
    emit gewijzigd();
}

void ToonmomentenModel::bewaarNieuw(const Activiteit& activiteit) {
    // Saved before it is chosen, so that the redraw from kies() can find the new id in the list.
    m_administratie.bewaarActiviteit(activiteit);
    kies(activiteit.id);
}

void ToonmomentenModel::bewaarGewijzigd(const Activiteit& activiteit) {
    m_administratie.bewaarActiviteit(activiteit);
}

void ToonmomentenModel::vraagVerwijdering(const Activiteit& activiteit) {
    const qsizetype n = Activiteitgegevens::programmasVanToonmoment(m_administratie, activiteit.id).size();
    QString uitleg = u"Het verdwijnt ook uit Activiteiten."_s;
    if (n > 0)
        uitleg = u"Het verdwijnt ook uit Activiteiten, met de programma's van "_s +
                 Toondeelnemer::aantaltekst(n) + u". Het repertoire blijft staan."_s;
    // The question may be answered after the model is gone, so the action holds a guarded pointer
    // and its own copy of the id.
    QPointer<ToonmomentenModel> zelf(this);
    const QString id = activiteit.id;
    m_verwijdering = Verwijdering::maak(
        u"“"_s + activiteit.weergavetitel() + u"”"_s,
        [zelf, id] {
            if (!zelf)
                return;
            // Reset directly and not through kies(), which would redraw while the recital still
            // exists. The single emit after the deletion covers both changes.
            if (zelf->m_gekozen == id)
                zelf->m_gekozen.reset();
            zelf->m_administratie.verwijderToonmoment(id);
            emit zelf->gewijzigd();
        },
        u"verwijderen"_s, u"Verwijder"_s, uitleg);
    emit gewijzigd();
}

void ToonmomentenModel::neemVerwijdering() {
    // The test ends the circle with the screen: its redraw calls this again only while a deletion
    // is held.
    if (m_verwijdering) {
        m_verwijdering.reset();
        emit gewijzigd();
    }
}
