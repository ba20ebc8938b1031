// The store's writes: applied to this computer's file at once, set aside while another program holds
// its write lock (`DocumentdatabankUitgesteld.cpp`), queued for a backend that answers later, and the
// waits for them.
#include "Wolk/Documentdatabank.h"

#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentopslag.h"
#include "Wolk/Wolkbackend.h"

#include <QCborArray>
#include <QCborValue>
#include <QDateTime>
#include <QPointer>
#include <QTimer>

#include <QCoro/QCoroTimer>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

// A batch as the queue and the file of kept writes hold it.
QByteArray Documentdatabank::batchbytes(const Mutatiebatch& batch) {
    QCborArray cbor;
    for (const Mutatie& m : batch) {
        cbor.append(m.alsCbor());
    }
    return QCborValue(cbor).toCbor();
}

// The file a batch writes alone: the account's, unless it writes a shared collection too (then
// both, locked at the start as before). What it takes from the file of kept writes is this
// connection's alone to write.
QString Documentdatabank::eigenBestandVan(const Mutatiebatch& batch) {
    for (const Mutatie& m : batch) {
        if (Documentopslag::isGedeeld(m.collectie)) {
            return {};
        }
    }
    return u"main"_s;
}

void Documentdatabank::meldLater(Voltooiing voltooiing, std::optional<Wolkfout> fout) {
    if (!voltooiing) {
        return;
    }
    QTimer::singleShot(0, this,
                       [voltooiing = std::move(voltooiing), fout = std::move(fout)] { voltooiing(fout); });
}

// How long a write from the window waits for another connection's write lock before it is set aside
// and tried again from the event loop; an index build of this program hands it over sooner.
constexpr int schrijfwachtMs = 40;

void Documentdatabank::schrijf(Mutatiebatch batch, Voltooiing voltooiing) {
    // While the writes that waited are stored off the window's thread, it goes behind them at once: the
    // store's use would wait for their commit here, on the window's thread. Stored after them, from there.
    const bool achterOpname =
        m_opnameLoopt && m_opslag && (m_aanmelding ? m_aanmelding->huidigeUid() : QString()) == m_uid;
    try {
        if (batch.size() > Schrijfbatch::maximum) {
            throw Wolkfout::databank(
                Wolkfout::ongeldigArgument,
                u"Een batch mag hoogstens %1 bewerkingen bevatten."_s.arg(Schrijfbatch::maximum));
        }
        if (achterOpname) {
            controleerOpen();
        } else {
            opslag();
        }
    } catch (const Wolkfout& fout) {
        meldLater(std::move(voltooiing), fout);
        return;
    }
    Openstaand nieuw{0, std::move(batch), std::move(voltooiing), ++m_volgorde};
    // Behind those that wait already: the writes keep their order.
    if (!achterOpname && m_uitgesteld.isEmpty() && bewaar(nieuw, schrijfwachtMs) != Bewaring::bezet) {
        return;
    }
    m_uitgesteld.append(std::move(nieuw));
    // The window shows it as kept: on disk at once, beside the store, so that a crash or a power cut
    // while the lock lasts loses nothing. (That commit holds the file beside the store's lock: once it
    // ended, the write is stored, or set aside if the lock is taken again.)
    if (!achterOpname) {
        stelApart();
    }
    vernieuwLuisteraars();
    planUitgesteld();
}

// A failure other than a busy store reaches the batch's completion, as does its success.
Documentdatabank::Bewaring Documentdatabank::bewaar(Openstaand& batch, int wachtMs) {
    Documentopslag* o = nullptr;
    try {
        o = &opslag();
    } catch (const Wolkfout& fout) {
        meldLater(std::move(batch.voltooiing), fout);
        return Bewaring::mislukt;
    }
    // A write kept beside the store leaves that file in the commit that stores it: never twice. Another
    // connection on the account that took its row out stored it in that commit; this one leaves it.
    const auto uitDeApartGezette = [&batch, o] {
        return batch.uitgesteldRij == 0 || o->haalUitUitgesteld(batch.uitgesteldRij);
    };
    if (!m_backend->bevestigtMeteen()) {
        // Kept in the queue and shown at once; the backend answers later.
        try {
            if (!o->probeerBegin(wachtMs, eigenBestandVan(batch.batch))) {
                return Bewaring::bezet;
            }
            if (!uitDeApartGezette()) {
                o->draaiTerug();
                meldLater(std::move(batch.voltooiing), std::nullopt);
                return Bewaring::bewaard;
            }
            batch.nummer = o->zetInWachtrij(batchbytes(batch.batch));
            o->bevestig();
        } catch (const Wolkfout& fout) {
            o->draaiTerug();
            vergeetApartGezette(*o, batch, fout);
            meldLater(std::move(batch.voltooiing), fout);
            return Bewaring::mislukt;
        }
        const qint64 nummer = batch.nummer;
        m_openstaand.append(std::move(batch));
        vernieuwLuisteraars();
        m_backend->verstuur(nummer, m_openstaand.last().batch);
        return Bewaring::bewaard;
    }
    QList<Wolkbackend::Wijziging> wijzigingen;
    try {
        // Applied and acknowledged in one transaction: a queue entry would be gone again at its commit.
        if (!o->probeerBegin(wachtMs, eigenBestandVan(batch.batch))) {
            return Bewaring::bezet;
        }
        if (uitDeApartGezette()) {
            wijzigingen = m_backend->verwerk(*o, m_uid, batch.batch, QDateTime::currentDateTimeUtc());
        }
        o->bevestig();
    } catch (const Wolkfout& fout) {
        o->draaiTerug();
        vergeetApartGezette(*o, batch, fout);
        meldLater(std::move(batch.voltooiing), fout);
        return Bewaring::mislukt;
    }
    verwerkWijzigingen(wijzigingen);
    meldLater(std::move(batch.voltooiing), std::nullopt);
    planIndexbouw();
    return Bewaring::bewaard;
}

void Documentdatabank::wachtOpOpenstaandeWijzigingen(Voltooiing klaar) {
    if (m_beeindigd) {
        meldLater(std::move(klaar),
                  Wolkfout::databank(Wolkfout::voorwaardeNietVervuld, u"De databank is afgesloten."_s));
        return;
    }
    if (!heeftOpenstaande()) {
        meldLater(std::move(klaar), std::nullopt);
        return;
    }
    m_wachters.append({m_uitgesteld.isEmpty() ? m_openstaand.last().volgorde : m_uitgesteld.last().volgorde,
                       std::move(klaar)});
}

QCoro::Task<> Documentdatabank::openstaandeWijzigingenVerzonden() {
    controleerOpen();
    if (!heeftOpenstaande()) {
        co_return;
    }
    auto klaar = std::make_shared<bool>(false);
    wachtOpOpenstaandeWijzigingen([klaar](const std::optional<Wolkfout>&) { *klaar = true; });
    QPointer<Documentdatabank> zelf(this);
    while (!*klaar && zelf && !zelf->m_beeindigd) {
        co_await QCoro::sleepFor(std::chrono::milliseconds(10));
    }
}

void Documentdatabank::meldWachters() {
    qint64 oudste = std::numeric_limits<qint64>::max();
    for (const QList<Openstaand>* lijst : {&m_openstaand, &m_uitgesteld}) {
        for (const Openstaand& batch : *lijst) {
            oudste = std::min(oudste, batch.volgorde);
        }
    }
    for (qsizetype i = 0; i < m_wachters.size();) {
        if (m_wachters.at(i).first < oudste) {
            meldLater(m_wachters.takeAt(i).second, std::nullopt);
        } else {
            ++i;
        }
    }
}

void Documentdatabank::bevestig(qint64 nummer, const std::optional<Wolkfout>& fout) {
    qsizetype plaats = -1;
    for (qsizetype i = 0; i < m_openstaand.size(); ++i) {
        if (m_openstaand.at(i).nummer == nummer) {
            plaats = i;
        }
    }
    if (plaats < 0 || !m_opslag) {
        return;
    }
    Openstaand batch = m_openstaand.takeAt(plaats);
    std::optional<Wolkfout> uitkomst = fout;
    Documentopslag& o = *m_opslag;
    o.begin();
    try {
        if (!uitkomst) {
            m_backend->verwerk(o, m_uid, batch.batch, QDateTime::currentDateTimeUtc());
        }
        o.haalUitWachtrij(nummer);
        o.bevestig();
    } catch (const Wolkfout& geweigerd) {
        // Refused: nothing of the batch stays, locally too.
        o.draaiTerug();
        o.begin();
        o.haalUitWachtrij(nummer);
        o.bevestig();
        uitkomst = geweigerd;
    }
    vernieuwLuisteraars();
    meldLater(std::move(batch.voltooiing), uitkomst);
    meldWachters();
}

QList<const Documentdatabank::Openstaand*> Documentdatabank::alleOpenstaande() const {
    QList<const Openstaand*> uit;
    uit.reserve(m_openstaand.size() + m_uitgesteld.size());
    for (const QList<Openstaand>* lijst : {&m_openstaand, &m_uitgesteld}) {
        for (const Openstaand& batch : *lijst) {
            uit.append(&batch);
        }
    }
    return uit;
}

std::optional<QCborMap> Documentdatabank::metOpenstaande(const QString& collectie, const QString& id,
                                                         std::optional<QCborMap> basis) const {
    for (const Openstaand* batch : alleOpenstaande()) {
        for (const Mutatie& m : batch->batch) {
            if (m.collectie == collectie && m.id == id) {
                try {
                    basis = m.pasToe(basis, QDateTime());
                } catch (const Wolkfout&) {
                    // The server will refuse it; locally it changes nothing.
                }
            }
        }
    }
    return basis;
}

bool Documentdatabank::isOpenstaand(const QString& collectie, const QString& id) const {
    for (const Openstaand* batch : alleOpenstaande()) {
        for (const Mutatie& m : batch->batch) {
            if (m.collectie == collectie && m.id == id) {
                return true;
            }
        }
    }
    return false;
}
