/*
 * Brings pupils' earlier school years and the archived pupils into the lists held in memory, and
 * tracks which pupils are also enrolled in another year. The loaders are coroutines that hold the
 * store in a local shared pointer and check a QPointer after waiting, because the object may be
 * destroyed meanwhile. What they read is merged by id, so a record already in memory wins over the
 * one just read. A loaded flag set at the end of a successful load makes later calls return at
 * once.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Klok.h"
#include "Kern/Basis/LeesbareFout.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

// With a running school year that starts in 2024 this gives 2024 and 2025, whatever year is open
// in m_schooljaar.
QList<Schooljaar> Administratie::huidigEnVolgendSchooljaar() const {
    const Schooljaar lopend = lopendSchooljaar(m_klok.nu());
    return {lopend, Schooljaar{lopend.startJaar + 1}};
}

// With 2024 both running and open, an enrolment for 2025 marks its pupil, while one for 2023 or
// 2024 changes nothing.
void Administratie::noteerInschrijvingInAnderJaar(const Inschrijving& inschrijving) {
    if (inschrijving.schooljaar == m_schooljaar ||
        !huidigEnVolgendSchooljaar().contains(inschrijving.schooljaar))
        return;
    if (!m_ingeschrevenInEenAnderJaar.contains(inschrijving.leerlingId))
        wijzigIngeschrevenInEenAnderJaar([&](QSet<QString>& ids) { ids.insert(inschrijving.leerlingId); });
}

// The pupil stays marked while another enrolment of theirs still justifies it. The enrolment
// itself is skipped by id, so the result is the same whether or not it has already left
// m_inschrijvingen.
void Administratie::vergeetInschrijvingInAnderJaar(const Inschrijving& inschrijving) {
    if (inschrijving.schooljaar == m_schooljaar ||
        !m_ingeschrevenInEenAnderJaar.contains(inschrijving.leerlingId))
        return;
    const QList<Schooljaar> jaren = huidigEnVolgendSchooljaar();
    for (const Inschrijving& ander : std::as_const(m_inschrijvingen))
        if (ander.leerlingId == inschrijving.leerlingId && ander.id != inschrijving.id &&
            ander.schooljaar != m_schooljaar && jaren.contains(ander.schooljaar))
            return;
    wijzigIngeschrevenInEenAnderJaar([&](QSet<QString>& ids) { ids.remove(inschrijving.leerlingId); });
}

// The records of `gelezen` whose id is not in `bestaand`, each id once.
template <typename T>
static QList<T> nogNietIn(const QList<T>& bestaand, const QList<T>& gelezen) {
    QSet<QString> ids;
    ids.reserve(bestaand.size() + gelezen.size());
    for (const T& record : bestaand)
        ids.insert(record.id);
    QList<T> uit;
    for (const T& record : gelezen)
        if (!ids.contains(record.id)) {
            // Remembering the id here also drops a second record with the same id within
            // `gelezen`.
            ids.insert(record.id);
            uit.append(record);
        }
    return uit;
}

// Two calls for one pupil may overlap, since the pupil is marked as loaded at the end; the merge
// by id then keeps records from appearing twice.
QCoro::Task<> Administratie::laadGeschiedenis(QString leerlingId) {
    if (m_geschiedenisGeladen.contains(leerlingId))
        co_return;
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    Geschiedenis geschiedenis;
    try {
        QCoro::Task<Geschiedenis> taak = bewaarplaats->haalGeschiedenis(leerlingId);
        geschiedenis = co_await taak;
    } catch (...) {
        // The pupil is not marked as loaded after a failure, so a later call tries again.
        if (zelf)
            zelf->zetLaadfout(
                laadfouttekst(std::current_exception(),
                              u"De vorige schooljaren van deze leerling konden niet geladen worden"_s));
        co_return;
    }
    if (!zelf)
        co_return;
    // Each record is looked up in the array as it is now: what is there already keeps its version. The
    // others are added in one change per kind, so that readers rebuild once.
    if (const QList<Inschrijving> nieuw = nogNietIn(m_inschrijvingen, geschiedenis.inschrijvingen);
        !nieuw.isEmpty())
        wijzigInschrijvingen([&](QList<Inschrijving>& lijst) { lijst.append(nieuw); });
    if (const QList<Les> nieuw = nogNietIn(m_lessen, geschiedenis.lessen); !nieuw.isEmpty())
        wijzigLessen([&](QList<Les>& lijst) { lijst.append(nieuw); });
    if (const QList<RepertoireItem> nieuw = nogNietIn(m_repertoire, geschiedenis.repertoire);
        !nieuw.isEmpty())
        wijzigRepertoire([&](QList<RepertoireItem>& lijst) { lijst.append(nieuw); });
    // Marked after the lists are filled, and also when nothing new was found, so that an empty
    // history is not read again.
    wijzigGeschiedenisGeladen([&](QSet<QString>& ids) { ids.insert(leerlingId); });
}

QCoro::Task<> Administratie::laadArchief() {
    if (m_archiefGeladen)
        co_return;
    QPointer<Administratie> zelf(this);
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    QList<Leerling> gearchiveerd;
    try {
        QCoro::Task<QList<Leerling>> taak = bewaarplaats->haalLeerlingenOpStatus();
        gearchiveerd = co_await taak;
    } catch (...) {
        co_return; // read again at the next request
    }
    if (!zelf)
        co_return;
    if (const QList<Leerling> nieuw = nogNietIn(m_leerlingen, gearchiveerd); !nieuw.isEmpty())
        wijzigLeerlingen([&](QList<Leerling>& lijst) { lijst.append(nieuw); });
    zetArchiefGeladen(true);
}

QCoro::Task<> Administratie::werkArchiefBij() {
    QPointer<Administratie> zelf(this);
    const bool wasGeladen = m_archiefGeladen;
    // Must be cleared before laadArchief is called below, which would otherwise return without
    // reading.
    zetArchiefGeladen(false);
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    try {
        QCoro::Task<qint64> taak = bewaarplaats->telLeerlingen();
        const qint64 aantal = co_await taak;
        if (!zelf)
            co_return;
        if (aantal != m_aantalGearchiveerd)
            zetAantalGearchiveerd(aantal);
        schrijfArchieftelling(aantal);
    } catch (...) {
        // The old count stays.
    }
    // Also reached after a failed count: an archive that was loaded before is read again
    // regardless.
    if (!zelf || !wasGeladen)
        co_return;
    QCoro::Task<> archief = laadArchief();
    co_await archief;
}

qint64 Administratie::pasSjablonenToe(qint64 totaal, const QList<Jaarplansjabloon>& sjablonen,
                                      Jaarplan& plan) {
    for (const Jaarplansjabloon& sjabloon : sjablonen)
        totaal += ::neemSjabloonOver(plan, sjabloon);
    return totaal;
}

// `fout` must hold an exception. A LeesbareFout gives its own message without `wat`; otherwise a
// detail "timeout" gives "wat: timeout" and a blank detail gives "wat.".
QString Administratie::laadfouttekst(std::exception_ptr fout, const QString& wat) {
    try {
        std::rethrow_exception(fout);
    } catch (const LeesbareFout& leesbaar) {
        return leesbaar.melding();
    } catch (const std::exception& e) {
        // The detail of an error without a Dutch message of its own follows a sentence that says what failed.
        const QString detail = QString::fromUtf8(e.what()).trimmed();
        return detail.isEmpty() ? wat + u'.' : wat + u": "_s + detail;
    } catch (...) {
        return wat + u'.';
    }
}
