/*
 * Keeps the choices of an export and turns them into a CSV file in memory, which is written only
 * once a path is known. Setters store a value and emit gewijzigd, after which listeners read the
 * derived state again. exporteer starts a coroutine that leaves either a file with its name or a
 * message; bewaar then takes that file and writes it. Both coroutines can outlast the model, so
 * they check a QPointer after waiting.
 */
#include "Tarsendo/Exporteren/LessenexportbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Lessen/Exportkeuze.h"
#include "Tarsendo/Onderdelen/Verbindingszin.h"

#include <QPointer>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

// m_jaar is declared before m_van and m_tot, so it is already set when they take their bounds from
// it; another declaration order would read an empty optional. The store is held by reference, here
// and in the default functions, and must outlive the model.
LessenexportbladModel::LessenexportbladModel(Administratie& administratie, Haler haler, Jarenvraag jarenvraag,
                                             QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_haler(std::move(haler))
    , m_jarenvraag(std::move(jarenvraag))
    , m_jaren{administratie.schooljaar()}
    , m_jaar(administratie.schooljaar())
    , m_van(m_jaar->eersteDag())
    , m_tot(m_jaar->laatsteDag()) {
    if (!m_haler)
        m_haler = [&administratie](std::optional<Schooljaar> jaar) {
            return Lessenbron::haal(jaar, administratie);
        };
    if (!m_jarenvraag)
        m_jarenvraag = [&administratie] {
            return administratie.inschrijvingenPerSchooljaar(administratie.klok().nu());
        };
    // The count, the academies and kanExporteren are read from the store at each call, so a change
    // there only has to be passed on.
    connect(&administratie, &Administratie::lessenGewijzigd, this, &LessenexportbladModel::gewijzigd);
    connect(&administratie, &Administratie::academiesGewijzigd, this, &LessenexportbladModel::gewijzigd);
}

void LessenexportbladModel::verschijn() {
    // exchange sets the flag and returns its old value, so just the first call gets past this. The
    // flag stays set when the question fails: it is not asked again.
    if (std::exchange(m_verschenen, true))
        return;
    vraagJaren();
}

QCoro::Task<> LessenexportbladModel::vraagJaren() {
    // The model may be destroyed during the wait; from then on members are reached through this
    // pointer after a check.
    QPointer<LessenexportbladModel> zelf(this);
    QList<std::pair<Schooljaar, qint64>> antwoord;
    try {
        QCoro::Task<QList<std::pair<Schooljaar, qint64>>> taak = m_jarenvraag();
        antwoord = co_await std::move(taak);
    } catch (...) {
        // Without the answer the year in view and all years are still offered.
        co_return;
    }
    if (!zelf)
        co_return;
    const Schooljaar inBeeld = zelf->m_administratie.schooljaar();
    // The year in view goes in first, so it is offered even without enrolments, and contains keeps
    // it from appearing twice. With 2025 in view and the answer 2023: 0, 2024: 12, 2025: 30, the
    // sorted list is 2025, 2024.
    QList<Schooljaar> jaren{inBeeld};
    for (const auto& [jaar, aantal] : antwoord)
        if (aantal > 0 && !jaren.contains(jaar))
            jaren.append(jaar);
    std::ranges::sort(jaren, std::greater<>());
    zelf->m_jaren = jaren;
    emit zelf->gewijzigd();
}

void LessenexportbladModel::zetJaar(const std::optional<Schooljaar>& jaar) {
    // Choosing the same year again returns here, so days set by hand are kept.
    if (jaar == m_jaar)
        return;
    m_jaar = jaar;
    // For all years both days stay as they were, though toontPeriode is then false. The days are
    // set before the signal, so listeners never see a new year with old days.
    if (m_jaar) {
        m_van = m_jaar->eersteDag();
        m_tot = m_jaar->laatsteDag();
    }
    emit gewijzigd();
}

void LessenexportbladModel::zetVan(const QDateTime& van) {
    if (van == m_van)
        return;
    m_van = van;
    emit gewijzigd();
}

void LessenexportbladModel::zetTot(const QDateTime& tot) {
    if (tot == m_tot)
        return;
    m_tot = tot;
    emit gewijzigd();
}

QList<Academie> LessenexportbladModel::academies() const {
    return m_administratie.academies();
}

void LessenexportbladModel::zetAcademieId(const std::optional<QString>& academieId) {
    if (academieId == m_academieId)
        return;
    m_academieId = academieId;
    emit gewijzigd();
}

std::optional<Lessenexport::Periode> LessenexportbladModel::periode() const {
    return Exportkeuze::periode(m_jaar, m_van, m_tot);
}

QString LessenexportbladModel::telzin() const {
    const Schooljaar inBeeld = m_administratie.schooljaar();
    // Only the year in view is counted from the store. An empty m_jaar, all years, never equals
    // it, so that case passes 0 as well, and telzin gets both years to tell the cases apart.
    const qint64 aantal =
        m_jaar == inBeeld ? Exportkeuze::aantal(m_administratie, m_academieId, periode()) : 0;
    return Exportkeuze::telzin(m_jaar, inBeeld, periode(), aantal);
}

bool LessenexportbladModel::kanExporteren() const {
    if (m_bezig)
        return false;
    return m_jaar != m_administratie.schooljaar() ||
           Exportkeuze::aantal(m_administratie, m_academieId, periode()) > 0;
}

void LessenexportbladModel::exporteer() {
    if (m_bezig)
        return;
    // Set before the coroutine starts: a fetch that finishes at once clears the flag inside
    // haalEnMaak, and setting it afterwards would leave the model busy.
    m_bezig = true;
    emit gewijzigd();
    haalEnMaak();
}

void LessenexportbladModel::annuleer() {
    if (!m_bezig)
        return;
    // Makes the running fetch stale: it started with round 0, finds 1 on its return and stops. A
    // new export can start meanwhile and carries round 1.
    ++m_ronde;
    m_bezig = false;
    emit gewijzigd();
}

QCoro::Task<> LessenexportbladModel::haalEnMaak() {
    QPointer<LessenexportbladModel> zelf(this);
    const quint64 ronde = m_ronde;
    // The choices are copied before the wait, so that a change during the fetch cannot give the
    // file contents of one choice and the name of another.
    const std::optional<Schooljaar> jaar = m_jaar;
    const std::optional<QString> academieId = m_academieId;
    const std::optional<Lessenexport::Periode> gekozen = periode();
    std::optional<Lessenbron> bron;
    try {
        QCoro::Task<Lessenbron> taak = m_haler(jaar);
        bron = co_await std::move(taak);
    } catch (...) {
    }
    // A stale round also leaves m_bezig alone, since that flag may by now belong to a newer
    // export.
    if (!zelf || zelf->m_ronde != ronde)
        co_return;
    zelf->m_bezig = false;
    // An exception from the fetch is swallowed above and shows up here as an empty source.
    if (!bron) {
        zelf->m_melding = Verbindingszin::waar(ophaalfout, &zelf->m_administratie);
    } else {
        const Kalender& kalender = belgischeKalender();
        zelf->m_bestand = Uitvoerbestand{Lessenexport::csv(*bron, academieId, gekozen, kalender).toUtf8(),
                                         Uitvoerbestand::csv};
        zelf->m_bestandsnaam = Exportkeuze::bestandsnaam(zelf->m_administratie, jaar, academieId, gekozen);
    }
    emit zelf->gewijzigd();
}

void LessenexportbladModel::bewaar(const std::optional<QString>& pad) {
    if (!m_bestand)
        return;
    // Taken out of the member before anything is emitted, so listeners to gewijzigd do not find
    // the same file again and a second call does nothing.
    const Uitvoerbestand bestand = *std::exchange(m_bestand, std::nullopt);
    QString fout;
    if (pad && !bestand.schrijf(*pad, &fout))
        m_melding = fout.isEmpty() ? u"Het bestand kon niet bewaard worden."_s : fout;
    emit gewijzigd();
    // A cancelled panel gives no path and so no bewaard. A message that is still set holds it back
    // too, so an earlier one has to be cleared with wisMelding first.
    if (pad && !m_melding)
        emit bewaard();
}

void LessenexportbladModel::wisMelding() {
    m_melding.reset();
    emit gewijzigd();
}
