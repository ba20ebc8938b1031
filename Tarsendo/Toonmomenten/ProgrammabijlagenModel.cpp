/*
 * Follows one programme in the store and carries out the attachment actions on it. `m_programma`
 * is a copy that `volgStore` replaces after a change, and the rows are read from that copy. Work
 * that runs later, adding and removing, gets its own copy of the programme and a guarded pointer
 * to the store, so it does not depend on this model still being there.
 */
#include "Tarsendo/Toonmomenten/ProgrammabijlagenModel.h"

#include "Kern/Activiteiten/Activiteitgegevens.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Materiaal/Bijlagesoort.h"

#include <QPointer>

namespace {

// Recital and participant together find a programme; what the programme calls `inschrijvingId` is
// the key's `deelnemerId`.
Programmasleutel sleutelVan(const Toonprogramma& programma) {
    return {.activiteitId = programma.activiteitId, .deelnemerId = programma.inschrijvingId};
}

} // namespace

ProgrammabijlagenModel::Bestanden ProgrammabijlagenModel::Bestanden::schijf() {
    return {Bijlagebestanden::schijf(Bijlagesoort::programmakopieen)};
}

ProgrammabijlagenModel::ProgrammabijlagenModel(Administratie& administratie, Toonprogramma programma,
                                               Bestanden bestanden, QObject* ouder)
    : Bijlagenmodel(administratie, std::move(bestanden), ouder), m_programma(std::move(programma)) {
    connect(&administratie, &Administratie::toonprogrammasGewijzigd, this,
            &ProgrammabijlagenModel::volgStore);
}

// The store's signal does not say which programme changed. Comparing the whole value keeps this
// card still when another participant's programme was saved.
void ProgrammabijlagenModel::volgStore() {
    const Toonprogramma bewaard = Activiteitgegevens::programmaVoor(administratie(), sleutelVan(m_programma));
    if (bewaard == m_programma)
        return;
    m_programma = bewaard;
    emit gewijzigd();
}

QString ProgrammabijlagenModel::titel(const Les::Bijlage& bijlage) {
    return Bijlagetaken::titel(bijlage);
}

QString ProgrammabijlagenModel::ondertitel(const Les::Bijlage& bijlage) {
    return Bijlagetaken::ondertitel(bijlage);
}

bool ProgrammabijlagenModel::isAanvaard(const QString& pad) {
    return Bijlagesoort::isAanvaard(Bijlagesoort::soortVanBestand(pad));
}

// The returned function keeps the programme as it is now, so a file goes to the programme it was
// chosen for. An empty optional means that the store is gone and no upload was started.
Bijlagetaken::Opladen ProgrammabijlagenModel::opladen() const {
    return [administratie = QPointer<Administratie>(&administratie()), programma = m_programma](
               QByteArray data, QString naam, QString soort) -> std::optional<QCoro::Task<>> {
        if (!administratie)
            return std::nullopt;
        return Bijlagetaken::zonderUitkomst(
            administratie->voegProgrammabijlageToe(std::move(data), programma, naam, soort));
    };
}

QCoro::Task<std::optional<QByteArray>> ProgrammabijlagenModel::haal(const Les::Bijlage& bijlage) {
    return administratie().haalProgrammabijlage(bijlage, m_programma);
}

void ProgrammabijlagenModel::zetNaam(const Les::Bijlage& bijlage, const QString& naam) {
    const Programmasleutel sleutel = sleutelVan(m_programma);
    // `programmaVoor` also gives a programme for someone who does not take part; the ticking of
    // participants relies on that. Without this check, a rename after removal would save such a
    // programme and put the participant back.
    if (!Activiteitgegevens::neemtDeel(administratie(), sleutel))
        return;
    // Starts from the stored programme and not from `m_programma`, so that saving the name does
    // not write back an older copy. If the attachment is no longer in it, nothing is saved.
    Toonprogramma huidig = Activiteitgegevens::programmaVoor(administratie(), sleutel);
    for (Les::Bijlage& b : huidig.bijlagen) {
        if (b.id == bijlage.id) {
            b.naam = naam;
            administratie().bewaarToonprogramma(huidig);
            break;
        }
    }
}

std::function<QCoro::Task<Bevestiging>()>
ProgrammabijlagenModel::verwijderaar(const Les::Bijlage& bijlage) const {
    // Both branches must give a task, so without a store a small coroutine is started that returns
    // a default `Bevestiging`. It captures nothing, which matters because the lambda itself is
    // gone once the expression ends.
    return [administratie = QPointer<Administratie>(&administratie()), bijlage, programma = m_programma] {
        return administratie ? administratie->verwijderProgrammabijlage(bijlage, programma)
                             : []() -> QCoro::Task<Bevestiging> { co_return Bevestiging{}; }();
    };
}
