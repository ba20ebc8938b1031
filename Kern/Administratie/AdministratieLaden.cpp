/*
 * Loads the records into memory and reports usage and file traffic. A first load shows a snapshot
 * from the cache, if there is a usable one, and then reads the repository itself; both snapshots
 * pass through neemMomentopnameOver, which sets only the lists that differ. The object can
 * disappear while a read is awaited, so laad checks a QPointer after its awaits before it touches
 * members again. The watchers for lessons and timetables start only after the repository was read.
 * Reports of usage and traffic run on their own, and their failures are swallowed.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Account/Verkeer.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Kern/Basis/Vrijgeven.h"

#include <QScopeGuard>
#include <QTimeZone>

using namespace Qt::StringLiterals;

// The repository is taken as a shared pointer by value, so it stays alive for as long as this
// coroutine is suspended.
QCoro::Task<Administratie::Momentopname> Administratie::laadMomentopname(std::shared_ptr<Bewaarplaats> b) {
    // All eight reads start at once; they are taken back in this order.
    auto academies = b->haalAcademies();
    auto leerlingen = b->haalLeerlingen();
    auto inschrijvingen = b->haalInschrijvingen();
    auto lesuren = b->haalLesuren();
    auto lessen = b->haalLessen();
    auto activiteiten = b->haalActiviteiten();
    auto repertoire = b->haalRepertoire();
    auto instellingen = b->haalBibliotheekinstellingen();
    Momentopname opname;
    std::exception_ptr fout;
    try {
        opname.academies = co_await std::move(academies);
        opname.leerlingen = co_await std::move(leerlingen);
        opname.inschrijvingen = co_await std::move(inschrijvingen);
        opname.lesuren = co_await std::move(lesuren);
        opname.lessen = co_await std::move(lessen);
        opname.activiteiten = co_await std::move(activiteiten);
        opname.repertoire = co_await std::move(repertoire);
    } catch (...) {
        // A handler cannot contain co_await, so the exception is kept here and thrown again once
        // the settings read has ended.
        fout = std::current_exception();
    }
    // The settings read is awaited also after a failure, so that nothing is left running.
    try {
        // No stored settings is a normal outcome that yields the standard lists. Only a read that
        // throws marks them as not read.
        std::optional<Bibliotheekinstellingen> gelezen = co_await std::move(instellingen);
        opname.bibliotheeklijsten = gelezen.value_or(Bibliotheekinstellingen());
    } catch (...) {
        opname.bibliotheeklijstenGelezen = false;
    }
    if (fout)
        std::rethrow_exception(fout);
    co_return opname;
}

void Administratie::neemMomentopnameOver(const Momentopname& opname) {
    m_neemtMomentopnameOver = true;
    // Runs on leaving the method, also by an exception. The flag is cleared before the signal goes
    // out, so its receivers already see the takeover as finished.
    const auto klaar = qScopeGuard([this] {
        m_neemtMomentopnameOver = false;
        emit momentopnameOvergenomen();
    });
    // A setter is called only for a list that differs. When the repository holds the same as the
    // cache did, the second takeover sets none of these lists again.
    if (academies() != opname.academies)
        zetAcademies(opname.academies);
    if (leerlingen() != opname.leerlingen)
        zetLeerlingen(opname.leerlingen);
    if (inschrijvingen() != opname.inschrijvingen)
        zetInschrijvingen(opname.inschrijvingen);
    if (lesuren() != opname.lesuren)
        zetLesuren(opname.lesuren);
    if (lessen() != opname.lessen) {
        // The year in view before goes once the new one is set, off this thread.
        QList<Les> vorige = lessen();
        zetLessen(opname.lessen);
        geefVrijOpAchtergrond(std::move(vorige));
    }
    if (activiteiten() != opname.activiteiten)
        zetActiviteiten(opname.activiteiten);
    if (repertoire() != opname.repertoire)
        zetRepertoire(opname.repertoire);
    // Standard lists that stand in for unreadable settings never replace what is known.
    if (opname.bibliotheeklijstenGelezen) {
        // Set also when the lists turn out equal: what counts is that the settings were really
        // read.
        m_bibliotheeklijstenBekend = true;
        if (bibliotheeklijsten() != opname.bibliotheeklijsten)
            zetBibliotheeklijsten(opname.bibliotheeklijsten);
    }
}

// The remembered count is kept per user. Without a user the key is just "archief.".
static QString archiefsleutel(const std::optional<Leerkracht>& gebruiker) {
    return u"archief."_s + (gebruiker ? gebruiker->id : QString());
}

std::optional<qint64> Administratie::leesArchieftelling() const {
    return m_voorkeuren.geheel(archiefsleutel(m_gebruiker));
}

// An empty count removes the entry, so that no old number stays behind.
void Administratie::schrijfArchieftelling(std::optional<qint64> aantal) {
    if (aantal)
        m_voorkeuren.zet(archiefsleutel(m_gebruiker), QCborValue(*aantal));
    else
        m_voorkeuren.verwijder(archiefsleutel(m_gebruiker));
}

// Collects the pupils enrolled in the current or next school year, leaving out the year in view.
// With the current year in view only the next one is read; with an older year in view both are.
QCoro::Task<QSet<QString>>
Administratie::leerlingenInAndereJaren(std::shared_ptr<Bewaarplaats> bewaarplaats) {
    QPointer<Administratie> zelf(this);
    QList<Schooljaar> jaren;
    for (const Schooljaar& jaar : huidigEnVolgendSchooljaar())
        if (jaar != m_schooljaar)
            jaren.append(jaar);
    QSet<QString> ids;
    for (const Schooljaar& jaar : std::as_const(jaren)) {
        try {
            const std::shared_ptr<Bewaarplaats> vanJaar = bewaarplaats->voorSchooljaar(jaar);
            QCoro::Task<QList<Inschrijving>> taak = vanJaar->haalInschrijvingen();
            const QList<Inschrijving> gevonden = co_await taak;
            // Only enrolments that carry this year themselves count, whatever else the read
            // returned.
            for (const Inschrijving& inschrijving : gevonden)
                if (inschrijving.schooljaar == jaar)
                    ids.insert(inschrijving.leerlingId);
        } catch (...) {
            // A year that cannot be read counts as having no enrolments.
        }
        // The owner is gone, so reading another year has no use; what was found so far is
        // returned.
        if (!zelf)
            co_return ids;
    }
    co_return ids;
}

// Loads in two passes: the cache on a first load, then the repository. Calling it again when
// already loaded skips the cache, so newer records in memory are not replaced by older ones.
QCoro::Task<> Administratie::laad() {
    QPointer<Administratie> zelf(this);
    startWachters(true);
    // Kept from before the first await, because the user can switch years during the reads.
    const Schooljaar jaar = schooljaar();
    // Which year's records the lists now hold, as `laadInschrijvingenVanSchooljaar` asks.
    const auto genomen = [this, jaar] {
        m_jaarInGeheugen = jaar == schooljaar() ? std::nullopt : std::optional<Schooljaar>(jaar);
    };

    if (!geladen()) {
        if (const std::shared_ptr<Bewaarplaats> cache = m_bewaarplaats->uitCache()) {
            std::optional<Momentopname> opname;
            try {
                QCoro::Task<Momentopname> lezen = laadMomentopname(cache);
                opname = co_await lezen;
            } catch (...) {
            }
            if (!zelf)
                co_return;
            // A cache without academies counts as empty: loading then waits for the repository
            // instead of showing nothing as if it were the data.
            if (opname && !opname->academies.isEmpty()) {
                neemMomentopnameOver(*opname);
                genomen();
                // The count remembered from an earlier load stands in until the repository has
                // counted.
                if (const auto onthouden = leesArchieftelling();
                    onthouden && *onthouden != aantalGearchiveerd())
                    zetAantalGearchiveerd(*onthouden);
                QCoro::Task<QSet<QString>> andere = leerlingenInAndereJaren(cache);
                QSet<QString> anderJaar = co_await andere;
                if (!zelf)
                    co_return;
                zetIngeschrevenInEenAnderJaar(std::move(anderJaar));
                // From here the cached records count as loaded, while the repository is still to
                // be read.
                zetGeladen(true);
            }
        }
    }

    // One repository for the rest of the load, even if the member is replaced during an await.
    const std::shared_ptr<Bewaarplaats> bewaarplaats = m_bewaarplaats;
    std::optional<Momentopname> opname;
    QString fout;
    try {
        QCoro::Task<Momentopname> lezen = laadMomentopname(bewaarplaats);
        opname = co_await lezen;
    } catch (...) {
        fout = laadfouttekst(std::current_exception(), u"Je gegevens konden niet geladen worden"_s);
    }
    if (!zelf)
        co_return;
    // After a failed read the lists keep what they held, perhaps from the cache. Loading still
    // counts as done, with the error set next to it.
    if (!opname) {
        zetLaadfout(fout);
        zetGeladen(true);
        meldGebruik();
        co_return;
    }

    neemMomentopnameOver(*opname);
    genomen();
    // A failed count does not fail the load: the number known before stays, both in memory and in
    // the preferences.
    try {
        QCoro::Task<qint64> tellen = bewaarplaats->telLeerlingen();
        const qint64 gearchiveerd = co_await tellen;
        if (!zelf)
            co_return;
        if (gearchiveerd != aantalGearchiveerd())
            zetAantalGearchiveerd(gearchiveerd);
        schrijfArchieftelling(gearchiveerd);
    } catch (...) {
    }
    if (!zelf)
        co_return;
    zetArchiefGeladen(false);
    QCoro::Task<QSet<QString>> andere = leerlingenInAndereJaren(bewaarplaats);
    QSet<QString> anderJaar = co_await andere;
    if (!zelf)
        co_return;
    if (anderJaar != ingeschrevenInEenAnderJaar())
        zetIngeschrevenInEenAnderJaar(std::move(anderJaar));
    startLessenwachter();
    startRoosterwachters();

    // Walks over a copy, since saving can change the list. Enrolments of the year in view are
    // saved again when the name they carry is no longer the pupil's.
    const QList<Inschrijving> voorNamen = inschrijvingen();
    for (const Inschrijving& inschrijving : voorNamen) {
        if (inschrijving.schooljaar != schooljaar())
            continue;
        const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId);
        if (leerling && inschrijving.leerlingnaam != leerling->volledigeNaam())
            bewaarInschrijving(inschrijving);
    }
    // Clears an error left by an earlier attempt, now that everything needed has been read.
    zetLaadfout(std::nullopt);
    zetGeladen(true);
    meldGebruik();
}

Gebruik Administratie::gebruikscijfers() const {
    return Gebruik::bereken(m_klok.nu(), m_werken, m_leerlingen.size(), m_academies.size(), m_lesuren.size());
}

static QDateTime inBrussel(const QDateTime& moment) {
    return moment.toTimeZone(QTimeZone("Europe/Brussels"));
}

// Sends device and figures on the first call of a day, and later that day only the part that
// changed. If neither changed, nothing is sent.
void Administratie::meldGebruik() {
    const QDateTime nu = m_klok.nu();
    Toestel toestel = Toestel::ditToestel(m_voorkeuren, nu);
    Gebruik cijfers = gebruikscijfers();
    // The day is the one in Brussels, wherever the device is. 23:30 UTC on 1 June is 01:30 there
    // on 2 June, so it belongs to 2 June.
    const QDateTime vandaag = inBrussel(nu).date().startOfDay(QTimeZone("Europe/Brussels"));
    bool toestelSturen = true;
    bool cijfersSturen = true;
    // Later on the same day only what changed goes out again.
    if (gemeldGebruik && gemeldGebruik->dag == vandaag) {
        toestelSturen =
            toestel.naam != gemeldGebruik->toestel.naam || toestel.versie != gemeldGebruik->toestel.versie;
        cijfersSturen = cijfers.verschiltVan(gemeldGebruik->cijfers);
        if (!toestelSturen && !cijfersSturen)
            return;
    }
    // Remembered before sending and regardless of the outcome, so a report that fails is not
    // repeated that day unless something changes.
    gemeldGebruik = GemeldGebruik{vandaag, toestel, cijfers};
    meldGebruikAan(m_bewaarplaats, toestelSturen ? std::optional<Toestel>(toestel) : std::nullopt,
                   cijfersSturen ? std::optional<Gebruik>(cijfers) : std::nullopt);
}

QCoro::Task<> Administratie::meldGebruikAan(std::shared_ptr<Bewaarplaats> bewaarplaats,
                                            std::optional<Toestel> toestel, std::optional<Gebruik> cijfers) {
    // Nothing waits for these reports and every failure is ignored.
    if (toestel) {
        // Each report has its own try, so a failed device report does not hold back the figures.
        try {
            QCoro::Task<> taak = bewaarplaats->bewaarToestel(*toestel);
            co_await taak;
        } catch (...) {
        }
    }
    if (cijfers) {
        try {
            QCoro::Task<> taak = bewaarplaats->bewaarGebruik(*cijfers);
            co_await taak;
        } catch (...) {
        }
    }
}

// Counts the size of a file towards the month, in the Belgian calendar. Borrowed files are left
// out, and a file of unknown size counts as 0 bytes.
void Administratie::telBestandsverkeer(const Werk::Bestand& bestand, bool geleend) {
    if (geleend)
        return;
    const QString maand = Verkeer::maandsleutel(m_klok.nu(), belgischeKalender());
    telVerkeerAan(m_bewaarplaats, bestand.bytes.value_or(0), maand);
}

// The parameters are taken by value because the caller does not wait and its own values are gone
// when this resumes.
QCoro::Task<> Administratie::telVerkeerAan(std::shared_ptr<Bewaarplaats> bewaarplaats, qint64 bytes,
                                           QString maand) {
    try {
        QCoro::Task<> taak = bewaarplaats->telVerkeer(bytes, maand);
        co_await taak;
    } catch (...) {
    }
}
