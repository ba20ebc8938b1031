/*
 * Selects pupils by academy and enrolment, turns them into CSV bytes in memory and writes those to
 * a chosen path. For enrolled pupils exporteer goes straight to maak; for all pupils haalEnMaak
 * first fetches the archived ones and then continues there. The result waits in m_bestand,
 * announced by gewijzigd, until bewaar writes it and emits bewaard. Between start and end of a
 * fetch m_bezig is true, which blocks a second export.
 */
#include "Tarsendo/Exporteren/LeerlingenexportModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Bewaarplaats.h"
#include "Kern/Leerlingen/Leerlingexporttekst.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Afdrukkeuze.h"
#include "Kern/Lessen/Lessenbron.h"
#include "Tarsendo/Onderdelen/Verbindingszin.h"

#include <QPointer>
#include <QSet>

#include <utility>

using namespace Qt::StringLiterals;

LeerlingenexportModel::LeerlingenexportModel(Administratie& administratie, Archiefhaler archiefhaler,
                                             QObject* ouder)
    : QObject(ouder), m_administratie(administratie), m_archiefhaler(std::move(archiefhaler)) {
    if (!m_archiefhaler)
        m_archiefhaler = [&administratie]() -> QCoro::Task<QList<Leerling>> {
            // This shared pointer lives in the coroutine, so the store stays alive until the fetch
            // has ended, even if the administration lets go of it meanwhile.
            const std::shared_ptr<Bewaarplaats> bewaarplaats = administratie.bewaarplaats();
            QCoro::Task<QList<Leerling>> taak = bewaarplaats->haalLeerlingenOpStatus();
            co_return co_await std::move(taak);
        };
    // Pupils, enrolments and academies all affect the count and the choices, so a change in any of
    // them has to redraw the sheet.
    connect(&administratie, &Administratie::leerlingenGewijzigd, this, &LeerlingenexportModel::gewijzigd);
    connect(&administratie, &Administratie::inschrijvingenGewijzigd, this, &LeerlingenexportModel::gewijzigd);
    connect(&administratie, &Administratie::academiesGewijzigd, this, &LeerlingenexportModel::gewijzigd);
}

// An academy that still exists is kept. Otherwise the one in view is taken, then the first in the
// list, then an empty id: with nothing in view and academies A and B, it becomes A.
void LeerlingenexportModel::kiesStandaardAcademie() {
    if (m_administratie.academieMetId(m_academieId))
        return;
    const std::optional<QString> inBeeld = m_administratie.gekozenAcademie();
    const QList<Academie> academies = m_administratie.academies();
    m_academieId = inBeeld ? *inBeeld : academies.isEmpty() ? QString() : academies.first().id;
    emit gewijzigd();
}

void LeerlingenexportModel::zetAcademieId(const QString& academieId) {
    if (academieId == m_academieId)
        return;
    m_academieId = academieId;
    emit gewijzigd();
}

void LeerlingenexportModel::zetSelectie(Selectie selectie) {
    if (selectie == m_selectie)
        return;
    m_selectie = selectie;
    emit gewijzigd();
}

QString LeerlingenexportModel::ingeschrevenTekst() const {
    return u"Ingeschreven voor "_s + m_administratie.schooljaar().label();
}

// Keeps the order of the input. Of three pupils, two at the chosen academy and one of those
// enrolled, "allemaal" gives two and "ingeschreven" one.
QList<Leerling> LeerlingenexportModel::meegaandUit(const QList<Leerling>& leerlingen) const {
    // Collected once before the loop, so each pupil costs one lookup instead of a search through
    // the enrolments.
    const QSet<QString> ingeschreven = Leerlinggegevens::ingeschrevenLeerlingIds(m_administratie);
    QList<Leerling> uit;
    for (const Leerling& leerling : leerlingen)
        if (leerling.academieId == m_academieId &&
            (m_selectie == Selectie::allemaal || ingeschreven.contains(leerling.id)))
            uit.append(leerling);
    return uit;
}

QList<Leerling> LeerlingenexportModel::meegaand() const {
    return meegaandUit(m_administratie.leerlingen());
}

// Counts the pupils the administration holds now, without fetching anything. One gives the
// singular and twelve gives "12 leerlingen gaan mee."; at zero the selection decides which reason
// is given.
QString LeerlingenexportModel::telzin() const {
    const qsizetype n = meegaand().size();
    if (n == 1)
        return u"1 leerling gaat mee."_s;
    if (n > 1)
        return QString::number(n) + u" leerlingen gaan mee."_s;
    if (m_selectie == Selectie::allemaal)
        return u"Deze school heeft nog geen leerlingen."_s;
    return u"Niemand van deze school is ingeschreven voor "_s + m_administratie.schooljaar().label() + u'.';
}

QString LeerlingenexportModel::bestandsnaam() const {
    const std::optional<Academie> academie = m_administratie.academieMetId(m_academieId);
    // With an unknown academy the name still works out, beginning with "leerlingen-export-".
    const QString afkorting = academie ? academie->afkorting().toLower() : u"export"_s;
    return Afdrukkeuze::alsBestandsnaam(u"leerlingen-"_s + afkorting + u'-' +
                                        m_administratie.schooljaar().kortLabel());
}

void LeerlingenexportModel::exporteer() {
    if (m_bezig || !m_administratie.academieMetId(m_academieId))
        return;
    // Enrolled pupils are taken from what the administration already holds, so this path finishes
    // without waiting and never sets m_bezig.
    if (m_selectie == Selectie::ingeschreven) {
        maak(meegaand());
        return;
    }
    // Must be set before the fetch starts: a QCoro task runs at once and could be finished when
    // the call returns, and setting it afterwards would then leave it true for good.
    m_bezig = true;
    emit gewijzigd();
    haalEnMaak();
}

QCoro::Task<> LeerlingenexportModel::haalEnMaak() {
    QPointer<LeerlingenexportModel> zelf(this);
    // Stays empty when the fetch fails, which keeps a failure apart from an empty list, the valid
    // answer that nobody is archived.
    std::optional<QList<Leerling>> gearchiveerd;
    try {
        QCoro::Task<QList<Leerling>> taak = m_archiefhaler();
        gearchiveerd = co_await std::move(taak);
    } catch (...) {
    }
    // The sheet may have been closed during the wait; from here on everything goes through this
    // pointer.
    if (!zelf)
        co_return;
    // Reset before the outcome is handled, so that whoever reacts to the signals below finds the
    // model idle again.
    zelf->m_bezig = false;
    if (!gearchiveerd) {
        // A file without the archived pupils would look complete while it is not.
        zelf->m_melding = Verbindingszin::waar(archieffout, &zelf->m_administratie);
        emit zelf->gewijzigd();
        co_return;
    }
    // Merged before filtering, so a pupil present in both lists is written once: ids 1 and 2 held
    // plus 2 and 3 fetched give 1, 2 and 3. The filter then also drops fetched pupils of other
    // academies.
    zelf->maak(zelf->meegaandUit(Lessenbron::uniekOpId(zelf->m_administratie.leerlingen() + *gearchiveerd)));
}

void LeerlingenexportModel::maak(const QList<Leerling>& leerlingen) {
    // Looked up again, because the academy can have been removed while the archived pupils were
    // being fetched.
    const std::optional<Academie> academie = m_administratie.academieMetId(m_academieId);
    if (!academie)
        return;
    const QList<Inschrijving> inschrijvingen =
        Leerlinggegevens::eenInschrijvingPerLeerlingEnJaar(m_administratie, m_administratie.inschrijvingen());
    // Only bytes in memory so far; nothing is written to disk until bewaar gets a path.
    m_bestand = Uitvoerbestand{
        Leerlingimport::exporttekst(leerlingen, inschrijvingen, *academie, m_administratie.schooljaar())
            .toUtf8(),
        Uitvoerbestand::csv};
    emit gewijzigd();
}

void LeerlingenexportModel::bewaar(const std::optional<QString>& pad) {
    if (!m_bestand || !pad)
        return;
    QString fout;
    if (!m_bestand->schrijf(*pad, &fout)) {
        // The reason given by the write itself comes first; the general sentence is for a failure
        // without one. The file stays in memory.
        m_melding = fout.isEmpty() ? u"Het bestand kon niet bewaard worden."_s : fout;
        emit gewijzigd();
        return;
    }
    // Dropped before the signal, because the sheet opens a save panel whenever it is told of a
    // change and finds a file here. bewaard comes last, as it closes the sheet.
    m_bestand.reset();
    emit gewijzigd();
    emit bewaard();
}

void LeerlingenexportModel::wisMelding() {
    m_melding.reset();
    emit gewijzigd();
}
