// The writes that wait for another program's write lock: kept in the file beside the store the moment
// they wait, stored in one commit off the window's thread once the lock goes, and kept for the next
// opening when the store closes first.
#include "Wolk/Documentdatabank.h"

#include "Wolk/Documentopslag.h"
#include "Wolk/Documentpad.h"
#include "Wolk/Wolkbackend.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QScopedValueRollback>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// How long the writes that wait when the store closes, and are in memory only, still wait for it.
constexpr int laatsteWachtMs = 5000;
// The most writes of the batches that waited one commit stores: the window waits for it.
constexpr qsizetype maximumSamen = 2000;
// How soon, and how long, the writes that wait try the store again.
constexpr int opnieuwMs = 20;
constexpr int opnieuwWachtMs = 10;

} // namespace

// The writes that wait and are not yet in the file beside the store go there, synced: another
// program's lock on the store does not hold that file. One that cannot go stays in memory and is
// tried again when the store closes.
void Documentdatabank::stelApart() {
    if (!m_opslag) {
        return;
    }
    herstelBestandErnaast();
    QList<Openstaand*> nieuw;
    QList<QByteArray> bytes;
    for (Openstaand& batch : m_uitgesteld) {
        if (batch.uitgesteldRij == 0) {
            nieuw.append(&batch);
            bytes.append(batchbytes(batch.batch));
        }
    }
    if (nieuw.isEmpty()) {
        return;
    }
    try {
        const QList<qint64> rijen = m_opslag->stelUit(bytes);
        for (qsizetype i = 0; i < nieuw.size(); ++i) {
            nieuw[i]->uitgesteldRij = rijen.at(i);
        }
    } catch (const Wolkfout& fout) {
        qWarning().noquote() << u"[Wolk] wachtende wijzigingen niet apart bewaard: "_s + fout.melding();
        // Not on disk: a crash before the lock goes would lose them. Said where failed saves are said.
        for (Openstaand* batch : std::as_const(nieuw)) {
            if (!std::exchange(batch->nietApartGemeld, true)) {
                const QString pad = Documentpad::vermeldbaar(batch->batch.value(0).pad());
                QTimer::singleShot(0, this, [this, pad] { emit nietApartBewaard(pad); });
            }
        }
    }
}

// A sync or clean-up tool on the data folder may delete the file beside the store, or put another in its
// place, while writes wait in it. A write whose row that file still held was stored by nobody: it is in
// memory only again, for a new file to take; one whose row was taken out was stored by another
// connection on the account, in the commit that took it. Whether any is in memory only now.
bool Documentdatabank::herstelBestandErnaast() {
    if (!m_opslag || m_uitgesteld.isEmpty()) {
        return false;
    }
    std::optional<QSet<qint64>> rijen;
    try {
        rijen = m_opslag->verlorenUitgesteld();
    } catch (const Wolkfout& fout) {
        // Their stores then fail, and say so.
        qWarning().noquote() << u"[Wolk] wachtende wijzigingen niet nagekeken: "_s + fout.melding();
        return false;
    }
    if (!rijen) {
        return false;
    }
    qsizetype terug = 0;
    qsizetype elders = 0;
    for (qsizetype i = 0; i < m_uitgesteld.size();) {
        Openstaand& batch = m_uitgesteld[i];
        if (batch.uitgesteldRij == 0 || rijen->contains(batch.uitgesteldRij)) {
            terug += batch.uitgesteldRij != 0 ? 1 : 0;
            batch.uitgesteldRij = 0;
            ++i;
            continue;
        }
        meldLater(std::move(batch.voltooiing), std::nullopt);
        m_uitgesteld.removeAt(i);
        ++elders;
    }
    const QString naam =
        QFileInfo(Documentopslag::uitgesteldbestand(accountbestand(m_map, m_uid))).fileName();
    qWarning().noquote()
        << u"[Wolk] Het bestand met de wachtende wijzigingen (%1) is weggehaald of vervangen; "
           u"%2 ervan gaan in een nieuw."_s.arg(naam, QString::number(terug));
    if (elders > 0) {
        vernieuwLuisteraars();
        meldWachters();
    }
    return terug > 0;
}

void Documentdatabank::planUitgesteld() {
    if (m_uitstelGepland) {
        return;
    }
    m_uitstelGepland = true;
    QTimer::singleShot(opnieuwMs, this, [this] {
        m_uitstelGepland = false;
        bewaarUitgesteld(opnieuwWachtMs);
    });
}

// In order, until the store is busy again; a write that fails otherwise is undone for the readers and
// its completion hears why. They wait for as long as the database is open.
void Documentdatabank::bewaarUitgesteld(int wachtMs, bool elders) {
    if (m_opnameLoopt) {
        // Its outcome goes on from here.
        return;
    }
    if (herstelBestandErnaast()) {
        stelApart();
    }
    bool iets = false;
    // Once the commit of them all failed, the rest of this pass goes one by one, each its own outcome.
    bool eenVoorEen = std::exchange(m_opnameMislukt, false);
    while (!m_uitgesteld.isEmpty()) {
        if (!eenVoorEen && m_backend->bevestigtMeteen()) {
            // One as many: on a slow disk its commit over the account's file and the file beside it
            // would be the window's longest wait.
            if (elders && !m_rondtAf && !m_backend->isExtern() && m_opslag) {
                if (beginOpname(wachtMs)) {
                    return;
                }
                break;
            }
            if (m_uitgesteld.size() > 1) {
                const std::optional<qsizetype> samen = bewaarSamen(wachtMs);
                if (!samen) {
                    break;
                }
                if (*samen > 0) {
                    m_uitgesteld.remove(0, *samen);
                    iets = true;
                    continue;
                }
                eenVoorEen = true;
            }
        }
        if (bewaar(m_uitgesteld.first(), wachtMs) == Bewaring::bezet) {
            break;
        }
        m_uitgesteld.removeFirst();
        iets = true;
    }
    if (iets) {
        vernieuwLuisteraars();
        meldWachters();
    }
    if (m_uitgesteld.isEmpty() && m_opslag) {
        m_opslag->ruimUitgesteldOp();
    }
    // Made while others were stored off the window's thread, and the lock is taken again.
    if (std::any_of(m_uitgesteld.cbegin(), m_uitgesteld.cend(),
                    [](const Openstaand& b) { return b.uitgesteldRij == 0 && !b.nietApartGemeld; })) {
        stelApart();
    }
    if (!m_uitgesteld.isEmpty() && !m_beeindigd) {
        planUitgesteld();
    }
}

// The writes that waited, in one transaction: on a slow disk the syncs of a commit over the account's
// file and the file beside it cost most, and a commit each froze the window for as many. Each keeps
// its own outcome in a savepoint of its own, and goes in only where its row leaves the file beside the
// store in this commit. None when the store is busy still; throws Wolkfout when the commit failed and
// nothing went.
std::optional<QList<Documentdatabank::Uitkomst>>
Documentdatabank::bewaarInEen(Documentopslag& o, Wolkbackend& backend, const QString& uid,
                              const QList<Wachtend>& wachtend, const QString& alleen, int wachtMs) {
    QList<Uitkomst> uitkomsten;
    uitkomsten.reserve(wachtend.size());
    try {
        if (!o.probeerBegin(wachtMs, alleen)) {
            return std::nullopt;
        }
        const QDateTime nu = QDateTime::currentDateTimeUtc();
        for (const Wachtend& w : wachtend) {
            Uitkomst uit;
            o.begin();
            bool hier = true;
            try {
                // A file beside the store that is gone or another says nothing of a row: all of it fails,
                // and the window's connection, which holds the file the rows were put in, sees to them.
                hier = w.rij == 0 || o.haalUitUitgesteld(w.rij);
            } catch (const Wolkfout&) {
                o.draaiTerug();
                throw;
            }
            try {
                if (hier) {
                    uit.wijzigingen = backend.verwerk(o, uid, w.batch, nu);
                }
                o.bevestig();
            } catch (const Wolkfout& fout) {
                o.draaiTerug();
                // SQLite rolled all of it back itself (a full disk): it failed as a whole, for this reason.
                if (o.transactieVerloren()) {
                    throw;
                }
                // Failed otherwise than on the lock: not tried again, at the next opening neither.
                if (w.rij != 0) {
                    o.haalUitUitgesteld(w.rij);
                }
                uit.fout = fout;
            }
            uitkomsten.append(std::move(uit));
        }
        o.bevestig();
    } catch (const Wolkfout&) {
        o.draaiTerug();
        throw;
    }
    return uitkomsten;
}

// The first of those that wait that one commit stores: up to 2,000 operations; and the file the commit
// locks at its start ("main", or every file when one writes a shared collection).
QList<Documentdatabank::Wachtend> Documentdatabank::wachtende(QString& alleen) const {
    QList<Wachtend> samen;
    qsizetype mutaties = 0;
    alleen = u"main"_s;
    for (const Openstaand& batch : m_uitgesteld) {
        if (!samen.isEmpty() && mutaties + batch.batch.size() > maximumSamen) {
            break;
        }
        mutaties += batch.batch.size();
        samen.append({batch.uitgesteldRij, batch.batch});
        if (eigenBestandVan(batch.batch).isEmpty()) {
            alleen.clear();
        }
    }
    return samen;
}

// Gives how many went (each its completion), none when the store is busy still, and 0 when the commit
// failed and nothing went.
std::optional<qsizetype> Documentdatabank::bewaarSamen(int wachtMs) {
    if (!m_opslag) {
        return 0;
    }
    QString alleen;
    const QList<Wachtend> samen = wachtende(alleen);
    std::optional<QList<Uitkomst>> uitkomsten;
    try {
        uitkomsten = bewaarInEen(*m_opslag, *m_backend, m_uid, samen, alleen, wachtMs);
    } catch (const Wolkfout& fout) {
        qWarning().noquote() << u"[Wolk] wachtende wijzigingen niet samen bewaard: "_s +
                                    Documentpad::zonderGedeeldeSleutels(fout.melding());
        return 0;
    }
    if (!uitkomsten) {
        return std::nullopt;
    }
    meldUitkomsten(*uitkomsten);
    return uitkomsten->size();
}

void Documentdatabank::meldUitkomsten(QList<Uitkomst>& uitkomsten) {
    for (qsizetype i = 0; i < uitkomsten.size(); ++i) {
        Openstaand& batch = m_uitgesteld[i];
        Uitkomst& uit = uitkomsten[i];
        if (uit.fout) {
            qWarning().noquote() << u"[Wolk] apart bewaarde wijziging niet bewaard: "_s +
                                        Documentpad::zonderGedeeldeSleutels(uit.fout->melding());
        } else {
            verwerkWijzigingen(uit.wijzigingen);
        }
        meldLater(std::move(batch.voltooiing), std::move(uit.fout));
    }
    planIndexbouw();
}

// The writes that waited, one or many, go in off the window's thread, on a connection of their own: there the
// commit syncs as long as it takes while the window answers. Once the window's connection found the lock
// free; the store's readers wait for the outcome (`opslag`), so that no read sees them both stored and still
// pending. Whether it started.
bool Documentdatabank::beginOpname(int wachtMs) {
    QString alleen;
    QList<Wachtend> samen = wachtende(alleen);
    try {
        if (!m_opslag->probeerBegin(wachtMs, alleen)) {
            return false;
        }
        m_opslag->draaiTerug();
    } catch (const Wolkfout&) {
        // The window's own try says why.
        return false;
    }
    m_opnameStop->store(false);
    m_opnameLoopt = true;
    m_opname = QtConcurrent::run(m_opnamepoel,
                                 [account = accountbestand(m_map, m_uid), gedeeld = gedeeldbestand(m_map),
                                  uid = m_uid, backend = m_backend.get(), stop = m_opnameStop,
                                  samen = std::move(samen), alleen]() -> Opnameuitslag {
                                     Opnameuitslag uit;
                                     try {
                                         const std::unique_ptr<Documentopslag> o =
                                             Documentopslag::voorUitgesteld(account, gedeeld, stop.get());
                                         uit.uitkomsten =
                                             bewaarInEen(*o, *backend, uid, samen, alleen, 60000);
                                     } catch (const Wolkfout& fout) {
                                         uit.fout = fout;
                                     }
                                     return uit;
                                 });
    // Only its own outcome: one a read took already may have a successor under way, not to wait for.
    auto* wachter = new QFutureWatcher<Opnameuitslag>(this);
    connect(wachter, &QFutureWatcher<Opnameuitslag>::finished, this,
            [this, wachter, nummer = ++m_opnamenummer] {
                wachter->deleteLater();
                if (nummer == m_opnamenummer) {
                    neemOpnameOp();
                }
            });
    wachter->setFuture(m_opname);
    return true;
}

void Documentdatabank::neemOpnameOp() {
    if (!m_opnameLoopt) {
        return;
    }
    m_opname.waitForFinished();
    Opnameuitslag uit = m_opname.result();
    m_opname = {};
    m_opnameLoopt = false;
    if (uit.fout) {
        qWarning().noquote() << u"[Wolk] wachtende wijzigingen niet samen bewaard: "_s +
                                    Documentpad::zonderGedeeldeSleutels(uit.fout->melding());
        // The window's connection next, one by one: each its own outcome.
        m_opnameMislukt = true;
    } else if (uit.uitkomsten) {
        meldUitkomsten(*uit.uitkomsten);
        m_uitgesteld.remove(0, uit.uitkomsten->size());
        m_vernieuwNaOpname = true;
        meldWachters();
        if (m_uitgesteld.isEmpty() && m_opslag) {
            m_opslag->ruimUitgesteldOp();
        }
    }
    if (std::exchange(m_vernieuwNaOpname, false)) {
        vernieuwLuisteraars();
    }
    if (!m_uitgesteld.isEmpty() && !m_beeindigd && !m_rondtAf) {
        planUitgesteld();
    }
}

void Documentdatabank::rondUitgesteldAf() {
    if (m_uitgesteld.isEmpty() || !m_opslag) {
        return;
    }
    const QScopedValueRollback vast(m_rondtAf, true);
    // The writes off the window's thread first: their wait for the lock ends, their commit does not.
    if (m_opnameLoopt) {
        m_opnameStop->store(true);
        neemOpnameOp();
    }
    // On disk first, synced: an end that cuts the wait below short (the session's, a second signal)
    // loses nothing.
    stelApart();
    // What is in that file is safe there: one try without a wait. Only what stayed in memory waits.
    const bool opSchijf = std::all_of(m_uitgesteld.cbegin(), m_uitgesteld.cend(),
                                      [](const Openstaand& batch) { return batch.uitgesteldRij != 0; });
    bewaarUitgesteld(opSchijf ? 0 : laatsteWachtMs);
    qsizetype bewaard = 0;
    for (Openstaand& batch : m_uitgesteld) {
        if (batch.uitgesteldRij != 0) {
            ++bewaard;
            meldLater(std::move(batch.voltooiing), std::nullopt);
            continue;
        }
        qCritical().noquote()
            << u"[Wolk] Niet bewaard: %1 wijziging(en) van %2, het bestand bleef bezet."_s.arg(
                   QString::number(batch.batch.size()), Documentpad::vermeldbaar(batch.batch.value(0).pad()));
        meldLater(std::move(batch.voltooiing),
                  Wolkfout::databank(Wolkfout::intern,
                                     u"De gegevens op deze computer konden niet bewerkt worden: "
                                     u"database is locked"_s));
    }
    if (bewaard > 0) {
        qWarning().noquote()
            << u"[Wolk] %1 wijziging(en) wachtten nog op het slot van een ander programma; ze "
               u"staan apart naast de gegevens en gaan bij de volgende opening erin."_s.arg(bewaard);
    }
    m_uitgesteld.clear();
    meldWachters();
}

// A write that failed otherwise than on the lock is not tried again, at the next opening neither.
void Documentdatabank::vergeetApartGezette(Documentopslag& o, const Openstaand& batch, const Wolkfout& fout) {
    if (batch.uitgesteldRij == 0) {
        return;
    }
    qWarning().noquote() << u"[Wolk] apart bewaarde wijziging niet bewaard: "_s +
                                Documentpad::zonderGedeeldeSleutels(fout.melding());
    try {
        o.begin();
        o.haalUitUitgesteld(batch.uitgesteldRij);
        o.bevestig();
    } catch (const Wolkfout&) {
        o.draaiTerug();
    }
}
