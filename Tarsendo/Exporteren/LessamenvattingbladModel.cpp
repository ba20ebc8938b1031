/*
 * Holds the choice of pupil and period and fetches a summary for it asynchronously. Each real
 * change of the choice first emits gewijzigd and then starts a fetch; the answer is taken over
 * only if the choice is still the same, and announced with a second gewijzigd. Exporting turns the
 * summary at hand into a PDF that waits in the model until bewaarAfdruk is called with the outcome
 * of the save panel. Failures become a message that stays until wisMelding.
 */
#include "Tarsendo/Exporteren/LessamenvattingbladModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Samenvattingafdruk.h"
#include "Tarsendo/Onderdelen/Blokprinter.h"

#include <QPointer>
#include <QSet>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

// m_tot copies m_van, which works because m_van is declared first in the class. Both are
// provisional: verschijn sets the real period.
LessamenvattingbladModel::LessamenvattingbladModel(Administratie& administratie,
                                                   std::optional<QString> leerlingId, Opvrager opvrager,
                                                   QObject* ouder)
    : QObject(ouder)
    , m_administratie(administratie)
    , m_leerlingId(std::move(leerlingId))
    , m_opvrager(std::move(opvrager))
    , m_van(administratie.klok().nu())
    , m_tot(m_van) {
    // The default fetcher holds the store by reference, so the store must outlive the model, as
    // m_administratie already requires.
    if (!m_opvrager)
        m_opvrager = [&administratie](Opvraging vraag) {
            return Lessamenvatting::opvragen(vraag.leerlingId, vraag.van, vraag.tot, administratie);
        };
    // The picker follows the store while the sheet is open.
    connect(&administratie, &Administratie::leerlingenGewijzigd, this, &LessamenvattingbladModel::gewijzigd);
    connect(&administratie, &Administratie::inschrijvingenGewijzigd, this,
            &LessamenvattingbladModel::gewijzigd);
}

QList<Leerling> LessamenvattingbladModel::aangebodenLeerlingen() const {
    const QSet<QString> ingeschreven = Leerlinggegevens::ingeschrevenLeerlingIds(m_administratie);
    QList<Leerling> uit;
    for (const Leerling& leerling : m_administratie.leerlingen())
        if (ingeschreven.contains(leerling.id))
            uit.append(leerling);
    // A stable sort keeps pupils with equal display names in the store's order, so the picker
    // doesn't shuffle them between updates.
    std::ranges::stable_sort(uit, [](const Leerling& a, const Leerling& b) {
        return Naamvolgorde::vergelijk(a.weergavenaam(), b.weergavenaam()) < 0;
    });
    return uit;
}

void LessamenvattingbladModel::verschijn() {
    if (!m_gekozen.isEmpty())
        return;
    const QList<Leerling> aangeboden = aangebodenLeerlingen();
    // The caller's proposal counts only if that pupil is among those offered; otherwise the first
    // of the list is taken. With an empty list nothing is chosen, and the next appearance tries
    // again.
    const auto voorgesteld = std::ranges::find_if(aangeboden, [this](const Leerling& leerling) {
        return m_leerlingId && leerling.id == *m_leerlingId;
    });
    if (voorgesteld != aangeboden.end())
        m_gekozen = voorgesteld->id;
    else if (!aangeboden.isEmpty())
        m_gekozen = aangeboden.first().id;
    const Schooljaar jaar = m_administratie.schooljaar();
    const QDateTime nu = m_administratie.klok().nu();
    // The fields are set directly instead of through the setters, so that one fetch starts and not
    // three. For a school year already over the period ends on its last day, for the current one
    // it ends now.
    m_van = jaar.eersteDag();
    m_tot = jaar.laatsteDag() < nu ? jaar.laatsteDag() : nu;
    emit gewijzigd();
    haal();
}

void LessamenvattingbladModel::zetGekozen(const QString& leerlingId) {
    if (leerlingId == m_gekozen)
        return;
    m_gekozen = leerlingId;
    emit gewijzigd();
    haal();
}

void LessamenvattingbladModel::zetVan(const QDateTime& van) {
    if (van == m_van)
        return;
    m_van = van;
    emit gewijzigd();
    haal();
}

void LessamenvattingbladModel::zetTot(const QDateTime& tot) {
    if (tot == m_tot)
        return;
    m_tot = tot;
    emit gewijzigd();
    haal();
}

QString LessamenvattingbladModel::lessenzin() const {
    return m_samenvatting ? Samenvattingafdruk::lessenzin(*m_samenvatting) : QString();
}

void LessamenvattingbladModel::haal() {
    if (m_gekozen.isEmpty())
        return;
    haalOp(opvraging());
}

// The query is passed by value, so it lives on in the coroutine while the fields change. The model
// can be destroyed during the wait; after it, members are reached only through the QPointer.
// Example: choose A, then B before A's answer arrives, and that answer is dropped; go back to A in
// time and it is accepted after all, since queries are compared by content.
QCoro::Task<> LessamenvattingbladModel::haalOp(Opvraging vraag) {
    QPointer<LessamenvattingbladModel> zelf(this);
    QCoro::Task<Lessamenvatting::Antwoord> taak = m_opvrager(vraag);
    Lessamenvatting::Antwoord antwoord = co_await std::move(taak);
    // A later choice wins over an answer that comes in late.
    if (!zelf || zelf->opvraging() != vraag)
        co_return;
    // Both parts are replaced before the signal, so the remark about missing lessons always
    // belongs to the summary shown.
    zelf->m_samenvatting = std::move(antwoord.samenvatting);
    zelf->m_volledig = antwoord.volledig;
    emit zelf->gewijzigd();
}

void LessamenvattingbladModel::exporteer() {
    if (!m_samenvatting)
        return;
    const std::optional<Pdfbestand> pdf = Blokprinter::pdf(Samenvattingafdruk::afdrukblokken(*m_samenvatting),
                                                           Samenvattingafdruk::voettekst(*m_samenvatting));
    if (!pdf) {
        m_melding = Blokprinter::mislukt;
        emit gewijzigd();
        return;
    }
    // The name is set before the signal, because the sheet reads name and printout in the same
    // update.
    m_afdruknaam = Samenvattingafdruk::bestandsnaam(*m_samenvatting);
    m_afdruk = Uitvoerbestand{pdf->data, Uitvoerbestand::pdf};
    emit gewijzigd();
}

void LessamenvattingbladModel::bewaarAfdruk(const std::optional<QString>& pad) {
    if (!m_afdruk)
        return;
    // The printout is taken out before writing and signalling; if it were still there, the sheet
    // could ask again where to save it. Without a path nothing is written and no message appears.
    const Uitvoerbestand afdruk = *std::exchange(m_afdruk, std::nullopt);
    if (pad && !afdruk.schrijf(*pad))
        m_melding = Blokprinter::nietBewaard;
    emit gewijzigd();
}

void LessamenvattingbladModel::wisMelding() {
    m_melding.reset();
    emit gewijzigd();
}
