/*
 * Builds the storage paths of one teacher's files and moves the bytes between cloud storage, this
 * computer and the file queue. Each transfer first passes controleerPad, then works through the
 * queue object: a download looks for a local copy before it asks storage, and an upload or
 * deletion is handed to the queue when offline or when storage fails with an error the queue calls
 * temporary. Other storage errors reach the caller, except that a missing object is translated on
 * download and accepted on deletion.
 */
#include "Diensten/Partituuropslag.h"

#include "Diensten/BestandNietBereikbaar.h"
#include "Diensten/Bestandswachtrij.h"
#include "Diensten/Verbinding.h"
#include "Kern/Basis/BestandOntbreekt.h"
#include "Kern/Basis/Bestandsfout.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentpad.h"
#include "Wolk/Opslagclient.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The folders controleerPad accepts as third segment. A path builder that uses a new folder needs
// it listed here too, or every transfer of its paths is refused.
const QStringList mappen{u"werken"_s,      u"tekeningen"_s,     u"bijlagen"_s, u"opnames"_s,
                         u"jaarplannen"_s, u"toonprogrammas"_s, u"fotos"_s};

} // namespace

Partituuropslag::Partituuropslag(QString leerkrachtId, Opslagclient* opslag, Aanmeldclient* aanmelding,
                                 std::shared_ptr<Wachtrij> wachtrij, Verbinding* verbinding)
    : m_leerkrachtId(std::move(leerkrachtId))
    , m_opslag(opslag)
    , m_aanmelding(aanmelding)
    , m_wachtrij(std::move(wachtrij))
    , m_verbinding(verbinding) {}

QString Partituuropslag::pad(const QString& map, const QString& a, const QString& b) const {
    return u"leerkrachten/"_s + m_leerkrachtId + u'/' + map + u'/' + a + u'/' + b;
}

QString Partituuropslag::partituurpad(const QString& werkId, const QString& bestandId,
                                      const QString& extensie) const {
    return pad(u"werken"_s, werkId, bestandId + u'.' + extensie);
}
QString Partituuropslag::tekeningpad(const QString& a, const QString& b) const {
    return pad(u"tekeningen"_s, a, b + u".tekening"_s);
}
QString Partituuropslag::tekeningbeeldpad(const QString& a, const QString& b) const {
    return pad(u"tekeningen"_s, a, b + u".png"_s);
}
QString Partituuropslag::bijlagepad(const QString& a, const QString& b, const QString& extensie) const {
    return pad(u"bijlagen"_s, a, b + u'.' + extensie);
}
QString Partituuropslag::opnamepad(const QString& a, const QString& b) const {
    return pad(u"opnames"_s, a, b + u".m4a"_s);
}
QString Partituuropslag::jaarplanbijlagepad(const QString& a, const QString& b,
                                            const QString& extensie) const {
    return pad(u"jaarplannen"_s, a, b + u'.' + extensie);
}
QString Partituuropslag::programmabijlagepad(const QString& a, const QString& b,
                                             const QString& extensie) const {
    return pad(u"toonprogrammas"_s, a, b + u'.' + extensie);
}
QString Partituuropslag::fotopad(const QString& leerlingId, const QString& fotoId) const {
    return pad(u"fotos"_s, leerlingId, fotoId + u".jpg"_s);
}

void Partituuropslag::controleerPad(const QString& pad) const {
    // For teacher t1, "leerkrachten/t1/fotos/l1/f1.jpg" splits into the five segments required. A
    // slash inside an id would make six, so such a path is refused and cannot reach another
    // folder.
    const QStringList delen = pad.split(u'/');
    bool goed = delen.size() == 5 && delen[0] == u"leerkrachten"_s && delen[1] == m_leerkrachtId &&
                mappen.contains(delen[2]);
    for (const QString& deel : delen)
        goed = goed && Documentpad::geldigSegment(deel);
    if (!goed)
        throw Bestandsfout(pad, u"dit is geen geldige plaats in de opslag van deze leerkracht"_s);
}

bool Partituuropslag::isOffline() const {
    // Without a connection object, or once it is destroyed, the store counts as online and simply
    // tries the transfer.
    return m_verbinding && m_verbinding->stand() == Verbinding::Stand::offline;
}

std::shared_ptr<Partituuropslag::Wachtrij> Partituuropslag::wachtrij() const {
    // Without a queue of its own the store uses the application's file queue, made at first use.
    return m_wachtrij ? m_wachtrij : Bestandswachtrij::gedeeldeWachtrij();
}

QCoro::Task<> Partituuropslag::laadOp(QByteArray data, QString pad, QString inhoudstype,
                                      Voortgang voortgang) {
    QCoro::Task<bool> opladen =
        laadOpOfWacht(std::move(data), std::move(pad), std::move(inhoudstype), std::move(voortgang));
    // The flag that tells a queued upload from a finished one is dropped here; callers who need it
    // use laadOpOfWacht.
    co_await opladen;
}

QCoro::Task<bool> Partituuropslag::laadOpOfWacht(QByteArray data, QString pad, QString inhoudstype,
                                                 Voortgang voortgang) {
    controleerPad(pad);
    // A job queued for nobody would never run: refuse it now.
    if (!m_aanmelding || m_aanmelding->huidigeUid() != m_leerkrachtId)
        throw Wolkfout::opslag(Wolkfout::opslagNietAangemeld,
                               u"Er is niemand aangemeld: het bestand kan niet bewaard worden."_s);
    // The local shared pointer keeps the queue alive across every co_await below.
    const std::shared_ptr<Wachtrij> rij = wachtrij();
    if (isOffline()) {
        QCoro::Task<> later = rij->laadOpLater(data, pad, inhoudstype);
        co_await later;
        co_return true;
    }
    // A catch handler cannot contain co_await, so the error is carried out of it and handled
    // afterwards.
    std::optional<Wolkfout> fout;
    try {
        const Opslagverwijzing verwijzing = m_opslag->verwijzing(pad);
        const Opslagverwijzing::Voortgang melder = [voortgang](qint64 klaar, qint64 totaal) {
            // An unknown or zero total gives no report, which also avoids dividing by zero; 50 of
            // 200 bytes reports 0.25.
            if (voortgang && totaal > 0)
                voortgang(double(klaar) / double(totaal));
        };
        QCoro::Task<> taak = verwijzing.laadOp(data, inhoudstype, melder);
        co_await taak;
    } catch (const Wolkfout& f) {
        fout = f;
    }
    // The local copy is written only once storage has accepted the file, so a refused upload
    // leaves none behind.
    if (!fout) {
        QCoro::Task<> bewaren = rij->bewaarLokaal(data, pad);
        co_await bewaren;
        co_return false;
    }
    // A lasting refusal goes to the caller, since repeating it later would not help; a temporary
    // one ends like the offline case, queued and answered with true.
    if (!rij->isTijdelijk(*fout))
        throw *fout;
    QCoro::Task<> later = rij->laadOpLater(data, pad, inhoudstype);
    co_await later;
    co_return true;
}

QCoro::Task<QByteArray> Partituuropslag::haalOp(QString pad) {
    QCoro::Task<Opgehaald> halen = haalOpMetHerkomst(std::move(pad));
    Opgehaald opgehaald = co_await halen;
    co_return std::move(opgehaald.data);
}

QCoro::Task<Bestandsopslag::Opgehaald> Partituuropslag::haalOpMetHerkomst(QString pad) {
    controleerPad(pad);
    const std::shared_ptr<Wachtrij> rij = wachtrij();
    QCoro::Task<std::optional<QByteArray>> kopie = rij->lokaleKopie(pad);
    std::optional<QByteArray> lokaal = co_await kopie;
    // The local copy wins even when online; false tells the caller that the bytes did not come
    // from storage.
    if (lokaal)
        co_return Opgehaald{std::move(*lokaal), false};
    // Tested only after the local lookup, so files already on this computer still open without a
    // connection.
    if (isOffline())
        throw BestandNietBereikbaar();
    QByteArray data;
    try {
        const Opslagverwijzing verwijzing = m_opslag->verwijzing(pad);
        QCoro::Task<QByteArray> halen = verwijzing.haalOp(maximaleDownload);
        data = co_await halen;
    } catch (const Wolkfout& f) {
        // Only a missing object becomes BestandOntbreekt; every other storage error passes
        // unchanged, so a caller can tell a lost file from a failed transfer.
        if (f.domein() == Wolkfout::opslagdomein() && f.code() == Wolkfout::objectNietGevonden)
            throw BestandOntbreekt();
        throw;
    }
    // Kept for the next request, which lokaleKopie can then answer. The data is passed without a
    // move because the result below still needs it.
    QCoro::Task<> bewaren = rij->bewaarLokaal(data, pad);
    co_await bewaren;
    co_return Opgehaald{std::move(data), true};
}

QCoro::Task<> Partituuropslag::wis(QString pad) {
    controleerPad(pad);
    const std::shared_ptr<Wachtrij> rij = wachtrij();
    // A waiting upload is dropped, but an older copy may already be in storage: it goes too, so no
    // stale file stays behind.
    QCoro::Task<bool> schrappen = rij->schrap(pad);
    co_await schrappen;
    if (isOffline()) {
        QCoro::Task<> later = rij->wisLater(pad);
        co_await later;
        co_return;
    }
    // As in laadOpOfWacht, the error leaves the handler first because the queueing below needs
    // co_await.
    std::optional<Wolkfout> fout;
    try {
        const Opslagverwijzing verwijzing = m_opslag->verwijzing(pad);
        QCoro::Task<> wissen = verwijzing.verwijder();
        co_await wissen;
    } catch (const Wolkfout& f) {
        fout = f;
    }
    // An object that is already gone is the wanted end state, so deleting the same path twice
    // succeeds.
    if (!fout || (fout->domein() == Wolkfout::opslagdomein() && fout->code() == Wolkfout::objectNietGevonden))
        co_return;
    if (!rij->isTijdelijk(*fout))
        throw *fout;
    QCoro::Task<> later = rij->wisLater(pad);
    co_await later;
}
