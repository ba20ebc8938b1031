// The run of the pupil import, what the done step says, and the file of the rows not imported.
#include "Tarsendo/Importeren/ImportschermModel.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Deelsbewaard.h"
#include "Kern/Basis/Csvtekst.h"
#include "Kern/Basis/LeesbareFout.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// The error's own Dutch message where it has one.
QString beschrijving(std::exception_ptr fout) {
    // An exception_ptr can only be read by throwing it again. The handlers are tried from top to
    // bottom, so the message meant for the user is taken before the general what() text.
    try {
        std::rethrow_exception(fout);
    } catch (const LeesbareFout& leesbaar) {
        return leesbaar.melding();
    } catch (const std::exception& e) {
        const QString tekst = QString::fromUtf8(e.what()).trimmed();
        return tekst.isEmpty() ? u"onbekende fout."_s : tekst;
    } catch (...) {
        return u"onbekende fout."_s;
    }
}

// Only exactly 1 takes the singular: 1 gives "1 leerling bijgewerkt", 0 gives "0 leerlingen
// aangemaakt".
QString leerlingen(qsizetype aantal, const QString& wat) {
    return aantal == 1 ? u"1 leerling "_s + wat : QString::number(aantal) + u" leerlingen "_s + wat;
}

} // namespace

// Runs as a coroutine: everything it needs is copied before the wait, and what comes after touches
// the model only through a guarded pointer. It returns without a signal when kanImporteren says
// no.
QCoro::Task<> ImportschermModel::importeer() {
    if (!kanImporteren())
        co_return;
    // What runs is what the button showed: later changes in the sheet do not reach it.
    const QList<Leerlingimport::Ingelezen> rijen = teMaken();
    const QList<Leerlingimport::Bijwerking> bijwerkingen = m_resultaat.bijwerkingen;
    // Counts all new rows, also those teMaken holds back, so the difference can be reported
    // afterwards.
    const qsizetype nieuwe = m_resultaat.nieuwe.size();
    const Schooljaar jaar = gekozenSchooljaar();
    // Makes kanImporteren false, so a second run cannot start during the wait, and keeps the
    // enrolments this run stores from setting off a reload.
    m_bezig = true;
    m_voortgang.reset();
    // Only the button and the bar change while it saves: the step is not drawn again for it.
    emit voortgangGewijzigd();

    // The model can be destroyed while the coroutine is suspended; the QPointer is then null,
    // whereas `this` would dangle.
    QPointer<ImportschermModel> zelf(this);
    const auto gevorderd = [zelf](qsizetype klaar, qsizetype totaal) {
        if (!zelf)
            return;
        zelf->m_voortgang = std::pair(klaar, totaal);
        emit zelf->voortgangGewijzigd();
    };
    std::optional<QString> fout;
    bool deels = false;
    try {
        // The lists are locals of the coroutine, so they live until the save has ended.
        QCoro::Task<qint64> opslag = m_administratie.importeerLeerlingen(rijen, bijwerkingen, gevorderd);
        // A failure of the save is thrown again at this await, which is why it stands inside the
        // try.
        co_await opslag;
    } catch (const Deelsbewaard& bewaard) {
        // Part of the rows went in, so the retry must start from freshly read enrolments.
        deels = true;
        const QString wat = bewaard.melding();
        fout = u"Het inlezen is maar voor een deel doorgekomen: "_s + wat +
               (wat.endsWith(u'.') ? u""_s : u"."_s) +
               u" Wat bewaard is, staat bij je leerlingen; het voorbeeld toont nu wat nog ontbreekt. Probeer "
               u"het opnieuw."_s;
    } catch (...) {
        fout = u"Het inlezen is niet doorgekomen: "_s + beschrijving(std::current_exception()) +
               u" Er is niets bewaard; probeer het opnieuw."_s;
    }
    // A closed sheet hears nothing.
    if (!zelf)
        co_return;
    // Cleared for success and failure alike, before listeners are told.
    zelf->m_bezig = false;
    zelf->m_voortgang.reset();
    // The step is left as it was, so the preview stays open for another try.
    if (fout) {
        zelf->m_fout = fout;
        // What landed is in the store now: read again, so nothing goes in twice.
        if (deels)
            zelf->startLaden();
        zelf->herbereken();
        zelf->meld();
        co_return;
    }
    zelf->m_aangemaakt = rijen.size();
    zelf->m_nieuweInschrijvingen.clear();
    for (const Leerlingimport::Ingelezen& rij : rijen)
        if (rij.inschrijving)
            zelf->m_nieuweInschrijvingen.append(rij.inschrijving->id);
    zelf->m_bijgewerkt = bijwerkingen.size();
    // With 5 new rows held back for lack of an Id, rijen is empty and 5 - 0 = 5 are reported; when
    // they were created too, this is 0.
    zelf->m_overgeslagenZonderId = nieuwe - rijen.size();
    if (!rijen.isEmpty())
        zelf->m_gekozen = rijen.first().leerling.id;
    else if (!bijwerkingen.isEmpty())
        zelf->m_gekozen = bijwerkingen.first().leerling.id;
    else
        zelf->m_gekozen.reset();
    // The year copied at the start, since the chosen year can change during the wait.
    zelf->m_importjaar = jaar;
    zelf->m_stap = Stap::gedaan;
    zelf->meld();
}

// Never empty: with nothing updated the created line appears even at 0. With 2 updated and 0
// created only the updated line remains.
QStringList ImportschermModel::gedaanregels() const {
    QStringList regels;
    if (m_bijgewerkt >= 1)
        regels.append(leerlingen(m_bijgewerkt, u"bijgewerkt"_s));
    if (m_aangemaakt >= 1 || m_bijgewerkt == 0)
        regels.append(leerlingen(m_aangemaakt, u"aangemaakt"_s));
    return regels;
}

std::optional<QString> ImportschermModel::inschrijvingsregel() const {
    if (!schrijfIn || m_aangemaakt < 1)
        return std::nullopt;
    return u"Elk met een inschrijving voor "_s + m_importjaar.label() + u'.';
}

QStringList ImportschermModel::bijregels() const {
    QStringList regels;
    if (!m_resultaat.dubbels.isEmpty())
        regels.append(QString::number(m_resultaat.dubbels.size()) +
                      u" overgeslagen (bestond al of stond dubbel)"_s);
    if (m_overgeslagenZonderId >= 1)
        regels.append(QString::number(m_overgeslagenZonderId) + u" overgeslagen (geen Id in het bestand)"_s);
    if (!m_resultaat.ongeldig.isEmpty())
        regels.append(QString::number(m_resultaat.ongeldig.size()) + u" ongeldig (genegeerd)"_s);
    return regels;
}

// Each row is padded to the widest one so that the reason lands in the same column. With 4
// columns, a row of 2 cells gets 2 empty ones and its reason comes fifth.
void ImportschermModel::bewaarNietMee() {
    const qsizetype breedte = aantalKolommen();
    const auto opgevuld = [breedte](QStringList cellen) {
        while (cellen.size() < breedte)
            cellen.append(QString());
        return cellen;
    };
    QList<QStringList> tabel;
    if (m_kopregel && !m_raster.isEmpty())
        tabel.append(opgevuld(m_raster.first()) << u"Reden"_s);
    for (const NietMee& rij : nietMee())
        tabel.append(opgevuld(rij.cellen) << rij.reden);
    m_teBewaren = Csvbestand{csvTekst(tabel)};
    m_bestandsnaamVoorstel = u"leerlingen-niet-geimporteerd"_s;
    meld();
}
