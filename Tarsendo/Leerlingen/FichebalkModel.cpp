/*
 * Holds what the action bar of a pupil's record is asking or has open, and carries out the answers
 * on the administration. A request sets a field, the answer or a closing window empties it, and
 * gewijzigd makes the bar read the fields again. A confirmed enrolment for next year moves on from
 * m_inschrijfVolgendJaar to m_vraagLesmomenten and, if the user agrees, to m_lesmomentenVoor.
 * Archiving, restoring and deleting first save or drop the waiting edit of the working copy, and
 * close the record last, because that takes the bar and this model along.
 */
#include "Tarsendo/Leerlingen/FichebalkModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Tarsendo/Leerlingen/LeerlingficheModel.h"
#include "Tarsendo/Leerlingen/Leerlingkopie.h"
#include "Tarsendo/Venster/Werkplek.h"

#include <QPointer>
#include <QStringList>

#include <utility>

using namespace Qt::StringLiterals;

FichebalkModel::FichebalkModel(LeerlingficheModel& fiche, QObject* ouder) : QObject(ouder), m_fiche(fiche) {
    // Subjects, enrolment years and the active state are not stored here but read from the record
    // when asked, so its changes have to be passed on for the bar to ask again.
    connect(&fiche, &LeerlingficheModel::gewijzigd, this, &FichebalkModel::gewijzigd);
}

QList<Inschrijving> FichebalkModel::vakken() const {
    return Leerlinggegevens::inschrijvingenVanLeerlingInSchooljaar(
        m_fiche.administratie(), m_fiche.leerling().id, m_fiche.getoondJaar());
}

FichebalkModel::Jaarplan FichebalkModel::jaarplan() const {
    const qsizetype n = vakken().size();
    // One enrolment opens its plan directly, two or more lead to a choice, and with none the bar
    // hides the button.
    return n == 0 ? Jaarplan::geen : n == 1 ? Jaarplan::enkel : Jaarplan::perVak;
}

QString FichebalkModel::jaarplanhulp() const {
    const QString jaar = m_fiche.getoondJaar().label();
    switch (jaarplan()) {
    case Jaarplan::geen:
        break;
    case Jaarplan::enkel:
        return u"Wat je in "_s + jaar + u" met deze leerling doet"_s;
    case Jaarplan::perVak:
        return u"Wat je in "_s + jaar + u" per vak met deze leerling doet"_s;
    }
    return {};
}

QString FichebalkModel::vaknaam(const Inschrijving& inschrijving) {
    return inschrijving.instrument.isEmpty() ? zonderVak : inschrijving.instrument;
}

void FichebalkModel::kiesJaarplan() {
    const QList<Inschrijving> lijst = vakken();
    if (lijst.size() == 1) {
        openJaarplan(lijst.first());
    } else if (lijst.size() > 1) {
        m_kiestJaarplan = true;
        emit gewijzigd();
    }
}

void FichebalkModel::sluitJaarplankeuze() {
    // The popover calls this whenever it hides, also when the model ended the choice itself; the
    // guard stops that round from signalling again.
    if (!std::exchange(m_kiestJaarplan, false))
        return;
    emit gewijzigd();
}

void FichebalkModel::openJaarplan(const Inschrijving& inschrijving) {
    // The choice ends first, so the popover goes even when no plan can be opened below.
    sluitJaarplankeuze();
    Werkplek* werkplek = m_fiche.werkplek();
    if (!werkplek)
        return;
    // The year-plan window keeps the store alive: only the workspace's shared store can go along.
    const std::shared_ptr<Administratie>& administratie = werkplek->actief();
    // Compared by address: when the workspace has moved on to another administration, nothing
    // opens.
    if (administratie.get() == &m_fiche.administratie())
        werkplek->openJaarplan(administratie, inschrijving);
}

QList<Schooljaar> FichebalkModel::inschrijfjaren() const {
    const Administratie& a = m_fiche.administratie();
    QList<Schooljaar> jaren;
    // Of the current and the next school year, those in which the pupil has no enrolment yet
    // remain; a pupil enrolled only in the current one gets a single button, for the next.
    for (const Schooljaar& jaar : a.huidigEnVolgendSchooljaar())
        if (!Leerlinggegevens::eersteInschrijvingVanLeerling(a, m_fiche.leerling().id, jaar))
            jaren.append(jaar);
    return jaren;
}

QString FichebalkModel::inschrijfknop(const Schooljaar& jaar) {
    return u"Inschrijven voor "_s + jaar.label();
}

void FichebalkModel::schrijfInVoor(const Schooljaar& jaar) {
    // The current year is enrolled at once. Another year only sets the question here, and
    // bevestigInschrijving does the work after a yes.
    if (jaar != Schooljaar::vanVandaag(m_fiche.klok())) {
        m_inschrijfVolgendJaar = jaar;
        emit gewijzigd();
        return;
    }
    Administratie& a = m_fiche.administratie();
    const QString id = m_fiche.leerling().id;
    const bool teruggezet = haalTerug();
    a.schrijfLeerlingIn(id, jaar);
    // Last: closing the record takes this bar along.
    if (teruggezet)
        m_fiche.sluitFiche();
}

QString FichebalkModel::inschrijftitel() const {
    if (!m_inschrijfVolgendJaar)
        return {};
    return u"Inschrijven voor het schooljaar "_s + m_inschrijfVolgendJaar->label() + u'?';
}

QString FichebalkModel::inschrijfbericht() const {
    if (!m_inschrijfVolgendJaar)
        return {};
    return m_fiche.naam() + u" krijgt een inschrijving voor "_s + m_inschrijfVolgendJaar->label() +
           u". Het lesuur kies je later: een lesuur hoort bij één schooljaar en gaat niet mee."_s;
}

void FichebalkModel::sluitInschrijving() {
    if (!m_inschrijfVolgendJaar)
        return;
    m_inschrijfVolgendJaar.reset();
    emit gewijzigd();
}

void FichebalkModel::zetTerugVoorInschrijving() {
    if (haalTerug())
        m_fiche.sluitFiche();
}

// A waiting edit is written first: saved later, it would archive the pupil again.
bool FichebalkModel::haalTerug() {
    // The result tells the caller whether to close the record afterwards: an active pupil is left
    // alone and the record stays open.
    if (isActief())
        return false;
    m_fiche.bewaarNu();
    m_fiche.administratie().haalLeerlingUitArchief(m_fiche.leerling().id);
    // The working copy gets the same state as the store, so a save between now and the closing of
    // the record does not write the pupil back as archived.
    m_fiche.kopie().wijzig([](Leerling& l) { l.actief = true; });
    return true;
}

void FichebalkModel::bevestigInschrijving(const Schooljaar& jaar) {
    // Emptied before anything below can signal, or the bar could still find the question that was
    // just answered.
    m_inschrijfVolgendJaar.reset();
    Administratie& a = m_fiche.administratie();
    const QString id = m_fiche.leerling().id;
    // The record closes after a restore; that comes last, once the enrolment is made.
    const bool teruggezet = haalTerug();
    // This call takes today's school year, not the next one, and goes first; only when it yields
    // no enrolment is the pupil enrolled for jaar directly.
    std::optional<Inschrijving> nieuw =
        a.inschrijvingVoorVolgendJaar(id, Schooljaar::vanVandaag(m_fiche.klok()));
    if (!nieuw)
        nieuw = a.schrijfLeerlingIn(id, jaar);
    m_vraagLesmomenten = nieuw;
    emit gewijzigd();
    if (teruggezet)
        m_fiche.sluitFiche();
}

bool FichebalkModel::isActief() const {
    return m_fiche.leerling().actief;
}

void FichebalkModel::vraagArchiveren() {
    m_archiveer = true;
    emit gewijzigd();
}

void FichebalkModel::sluitArchiveren() {
    if (!std::exchange(m_archiveer, false))
        return;
    emit gewijzigd();
}

QString FichebalkModel::archieftitel() const {
    return m_fiche.naam() + u" archiveren?"_s;
}

QString FichebalkModel::archiefbericht() const {
    const Administratie& a = m_fiche.administratie();
    QStringList uren;
    // Goes through the pupil's enrolments without looking at the year, unlike vakken(), so a
    // lesson hour outside the shown year is named as well. Several hours are joined with "en".
    for (const Inschrijving& inschrijving : a.inschrijvingen()) {
        if (inschrijving.leerlingId != m_fiche.leerling().id)
            continue;
        for (const Lesuur& lesuur : a.lesurenVanInschrijving(inschrijving))
            uren.append(a.academieEnVestiging(lesuur) + u" · "_s + lesuur.tijdvak());
    }
    const QString urentekst = uren.isEmpty() ? u"Er is geen lesmoment."_s
                                             : u"Het lesmoment "_s + uren.join(u" en "_s) + u" komt vrij."_s;
    return m_fiche.naam() + u" verdwijnt uit de lijsten en uit het rooster. "_s + urentekst +
           u" De lessen blijven bewaard, en je kunt de leerling terugzetten."_s;
}

// A waiting edit is written first: saved later, it would bring the pupil back as active.
void FichebalkModel::bevestigArchiveren() {
    // Cleared first, so that a refresh set off by the steps below finds no question to open. There
    // is no signal of its own, as the record closes.
    m_archiveer = false;
    m_fiche.bewaarNu();
    m_fiche.administratie().archiveerLeerling(m_fiche.leerling().id);
    m_fiche.sluitFiche();
}

// A waiting edit is written first: saved later, it would archive the pupil again.
void FichebalkModel::zetTerug() {
    m_fiche.bewaarNu();
    m_fiche.administratie().haalLeerlingUitArchief(m_fiche.leerling().id);
    m_fiche.sluitFiche();
}

QString FichebalkModel::lesmomenttitel() const {
    return u"Wil je de mogelijke lesmomenten van "_s + m_fiche.leerling().voornaam + u" ingeven?"_s;
}

QString FichebalkModel::lesmomentbericht() const {
    if (!m_vraagLesmomenten)
        return {};
    const QString voornaam = m_fiche.leerling().voornaam;
    return u"Duid aan wanneer "_s + voornaam + u" in "_s + m_vraagLesmomenten->schooljaar.label() +
           u" kan komen, en wat de voorkeur heeft. De app stelt dan meteen een lesuur voor."_s;
}

void FichebalkModel::geefLesmomentenIn() {
    if (!m_vraagLesmomenten)
        return;
    // The id is taken before the question is emptied, and one signal covers both, so the bar goes
    // from question to picker in a single refresh.
    m_lesmomentenVoor = m_vraagLesmomenten->id;
    m_vraagLesmomenten.reset();
    emit gewijzigd();
}

void FichebalkModel::later() {
    if (!m_vraagLesmomenten)
        return;
    m_vraagLesmomenten.reset();
    emit gewijzigd();
}

void FichebalkModel::sluitLesmomentkiezer() {
    if (!m_lesmomentenVoor)
        return;
    m_lesmomentenVoor.reset();
    emit gewijzigd();
}

void FichebalkModel::vraagVerwijderingAan() {
    const QString id = m_fiche.leerling().id;
    // The action carries its own copy of the id, because the bar calls sluitVerwijdering before a
    // confirmation runs and m_verwijdering is empty by then. The QPointer makes it do nothing once
    // the model has gone.
    m_verwijdering =
        Verwijdering::maak(m_fiche.naam() + Leerlinggegevens::verwijderoverzicht(m_fiche.administratie(), id),
                           [zelf = QPointer(this), id] {
                               if (zelf)
                                   zelf->verwijder(id);
                           });
    emit gewijzigd();
}

void FichebalkModel::sluitVerwijdering() {
    // The bar calls this each time its deletion question is found closed; without the guard every
    // such call would signal and set off another refresh.
    if (!m_verwijdering)
        return;
    m_verwijdering.reset();
    emit gewijzigd();
}

// The copy is forgotten first: a waiting save would write the pupil again, and that write could
// reach the repository after the deletion and bring the pupil back.
void FichebalkModel::verwijder(const QString& id) {
    m_verwijdering.reset();
    m_fiche.vergeet();
    m_fiche.administratie().verwijderLeerling(id);
    m_fiche.sluitFiche();
}
