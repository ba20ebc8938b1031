#include "Wolk/Documentdatabank.h"

#include "Wolk/Aanmeldclient.h"
#include "Wolk/Cborinhoud.h"
#include "Wolk/Documentopslag.h"
#include "Wolk/Documentpad.h"
#include "Wolk/Ingebouwdebackend.h"
#include "Wolk/Serverinzage.h"
#include "Wolk/Toegangsregels.h"

#include <QCborArray>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMap>
#include <QThreadPool>
#include <QTimer>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Asks the server. Without it a read that may come from the cache gets nothing back, so that the
// cache answers; any other failure is thrown. (Thrown outside the handler: GCC 12 mishandles a
// throw from a handler in a coroutine.)
template <typename T>
QCoro::Task<std::optional<T>> vraagServer(QCoro::Task<T> taak, Bron bron) {
    std::optional<T> antwoord;
    std::optional<Wolkfout> fout;
    try {
        antwoord = co_await taak;
    } catch (const Wolkfout& f) {
        fout = f;
    }
    if (fout && (bron == Bron::server || fout->code() != Wolkfout::onbereikbaar)) {
        throw *fout;
    }
    co_return antwoord;
}

// A queued batch decodes whole or not at all: part of a batch is never sent.
std::optional<Mutatiebatch> alsBatch(const QByteArray& cbor) {
    const std::optional<QCborValue> waarde = Cborinhoud::lees(cbor);
    if (!waarde || !waarde->isArray()) {
        return std::nullopt;
    }
    Mutatiebatch batch;
    for (const QCborValue& m : waarde->toArray()) {
        std::optional<Mutatie> mutatie = m.isMap() ? Mutatie::uitCbor(m.toMap()) : std::nullopt;
        if (!mutatie) {
            return std::nullopt;
        }
        batch.append(std::move(*mutatie));
    }
    return batch;
}

// A damaged batch stays in the queue as it is, unsent: dropping it would lose the only copy of
// writes an expert might still recover, and sending what could be read of it would apply half.
void meldBeschadigdeBatch(qint64 nummer) {
    qWarning().noquote() << u"[Wolk] wachtende wijziging %1 is beschadigd en wordt niet verstuurd"_s.arg(
        nummer);
}

// A document in the form the store keeps it: the same bytes for the same map.
QByteArray alsBytes(const QCborMap& document) {
    return QCborValue(document).toCbor();
}

Documentmomentopname alsMomentopname(Documentdatabank* databank, const QString& collectie, const QString& id,
                                     const std::optional<QCborMap>& document, Metagegevens metagegevens) {
    if (!document) {
        return {databank, collectie, id, std::nullopt, metagegevens};
    }
    return {databank, collectie, id, alsBytes(*document), metagegevens};
}

} // namespace

struct Documentdatabank::Luisteraar {
    bool isDocument = false;
    QString collectie;
    QString id;
    QList<Zoekfilter> filters;
    // The colleague whose file answers a listener that reads along; empty for the account's own.
    QString eigenaar;
    Zoekvraag::Luisteraar opZoek;
    Documentverwijzing::Luisteraar opDocument;

    bool geladen = false;
    bool dood = false;
    // Loaded once its query's index is built, off the window's thread; after one wait it loads
    // whatever the build's outcome.
    bool wachtOpBouw = false;
    bool bouwGewacht = false;
    // With a backend elsewhere: whether the server has answered since the listener started.
    bool vanServer = false;
    // Documents the cache still matches but the server's last answer left out, until they are
    // asked for on their own.
    QSet<QString> nietOpServer;
    // The documents of the result by id, as stored (a document listener holds at most its own), and
    // those of them that carry writes not yet acknowledged. Bytes: what the caller decoded from them
    // is the caller's, and equal bytes are an equal document.
    QMap<QString, QByteArray> resultaat;
    QSet<QString> openstaand;
    bool uitCache = false;
    struct Stand {
        QMap<QString, QByteArray> resultaat;
        QSet<QString> openstaand;
        bool uitCache = false;
    };
    // The newest snapshot not yet delivered. A newer change replaces it: delivered later, an older
    // one would lack writes the caller made meanwhile and already shows.
    std::optional<Stand> wachtend;
    std::optional<Wolkfout> fout;

    bool past(const QCborMap& document) const {
        for (const Zoekfilter& f : filters) {
            if (!f.past(document)) {
                return false;
            }
        }
        return true;
    }
};

Documentdatabank::Documentdatabank(QString map, Aanmeldclient* aanmelding,
                                   std::unique_ptr<Wolkbackend> backend, QObject* ouder)
    : QObject(ouder)
    , m_map(std::move(map))
    , m_aanmelding(aanmelding)
    , m_backend(backend ? std::move(backend) : std::make_unique<Ingebouwdebackend>())
    , m_opnamepoel(new QThreadPool(this))
    , m_indexpoel(new QThreadPool(this)) {
    m_indexpoel->setMaxThreadCount(1);
    m_opnamepoel->setMaxThreadCount(1);
    m_backend->verbind(this);
    if (m_aanmelding) {
        connect(m_aanmelding, &Aanmeldclient::gebruikerGewijzigd, this, [this] {
            if (!m_beeindigd) {
                volgGebruiker();
            }
        });
    }
}

// The program's end: as `beeindig`.
Documentdatabank::~Documentdatabank() {
    sluit();
}

QString Documentdatabank::accountbestand(const QString& map, const QString& uid) {
    return map + u"/databank/accounts/"_s + uid + u".sqlite"_s;
}

QString Documentdatabank::gedeeldbestand(const QString& map) {
    return map + u"/databank/gedeeld.sqlite"_s;
}

Collectieverwijzing Documentdatabank::collectie(const QString& pad) {
    return {this, pad};
}
Documentverwijzing Documentdatabank::document(const QString& pad) {
    return {this, pad};
}
Schrijfbatch Documentdatabank::batch() {
    return Schrijfbatch(this);
}

void Documentdatabank::controleerOpen() const {
    if (m_beeindigd) {
        throw Wolkfout::databank(Wolkfout::voorwaardeNietVervuld, u"De databank is afgesloten."_s);
    }
}

void Documentdatabank::volgGebruiker() {
    const QString uid = m_aanmelding ? m_aanmelding->huidigeUid() : QString();
    if (uid == m_uid || m_rondtAf) {
        return;
    }
    // The writes that wait belong to the store they met.
    rondUitgesteldAf();
    m_opslag.reset();
    m_uid = uid;
    m_gedeeldeVersie = -1;
    // Every listener reads again as the new account, which the access rules may refuse.
    for (auto& [id, l] : m_luisteraars) {
        l->geladen = false;
        l->vanServer = false;
        l->nietOpServer.clear();
        l->wachtend.reset();
        if (m_backend->isExtern()) {
            m_backend->stopVolgen(id);
        }
    }
    if (!m_luisteraars.empty()) {
        planAflevering();
    }
}

Documentopslag& Documentdatabank::opslag() {
    controleerOpen();
    // What the writes stored meanwhile off the window's thread left first: a read never sees one of them
    // both stored and pending. Still waiting for the lock, they wait on as pending writes.
    if (m_opnameLoopt) {
        m_opnameStop->store(true);
        neemOpnameOp();
    }
    volgGebruiker();
    if (m_uid.isEmpty()) {
        throw Wolkfout::databank(Wolkfout::geenToegang, u"Er is niemand aangemeld."_s);
    }
    if (!m_opslag) {
        if (!Documentpad::geldigSegment(m_uid)) {
            throw Wolkfout::databank(Wolkfout::geenToegang, u"Dit account heeft geen geldige naam."_s);
        }
        m_opslag = std::make_unique<Documentopslag>(accountbestand(m_map, m_uid), gedeeldbestand(m_map));
        // Later: a reader of the report must not run inside the read that found the damage.
        m_opslag->zetMelder([zwak = QPointer<Documentdatabank>(this)](const QString& pad) {
            QMetaObject::invokeMethod(
                zwak,
                [zwak, pad] {
                    if (zwak) {
                        emit zwak->onleesbaarGevonden(pad);
                    }
                },
                Qt::QueuedConnection);
        });
        if (m_backend->bevestigtMeteen()) {
            verstuurWachtrij();
        } else {
            m_openstaand.clear();
            m_backend->wisVerzending();
            for (const auto& [nummer, cbor] : m_opslag->wachtrij()) {
                const std::optional<Mutatiebatch> batch = alsBatch(cbor);
                if (!batch) {
                    meldBeschadigdeBatch(nummer);
                    continue;
                }
                m_openstaand.append({nummer, *batch, {}, ++m_volgorde});
                m_backend->verstuur(nummer, *batch);
            }
        }
        laadUitgesteld();
        // A build cut off when a program ended goes on, and what the program's queries need is made.
        planIndexbouw();
    }
    return *m_opslag;
}

// Behind the queue, whose writes are older, and before anything reads: stored at once unless the lock
// is taken still, and shown as pending writes until they are. A damaged one stays in the file, unused,
// as in the queue.
void Documentdatabank::laadUitgesteld() {
    QList<QPair<qint64, QByteArray>> rijen;
    try {
        rijen = m_opslag->uitgesteld();
    } catch (const Wolkfout& fout) {
        qWarning().noquote() << u"[Wolk] apart bewaarde wijzigingen niet gelezen: "_s + fout.melding();
        return;
    }
    for (const auto& [rij, cbor] : std::as_const(rijen)) {
        std::optional<Mutatiebatch> batch = alsBatch(cbor);
        if (!batch) {
            meldBeschadigdeBatch(rij);
            continue;
        }
        m_uitgesteld.append({0, std::move(*batch), {}, ++m_volgorde, rij});
    }
    if (!m_uitgesteld.isEmpty()) {
        // Without a wait, and here, before the first read: while the lock is taken they show as pending
        // writes and are tried again from the event loop, as any write that met it.
        bewaarUitgesteld(0, false);
    } else {
        // Emptied by a commit that a power cut kept from removing it.
        m_opslag->ruimUitgesteldOp();
    }
}

// Batches left in the queue (the program stopped before they were acknowledged) go out first.
void Documentdatabank::verstuurWachtrij() {
    Documentopslag& o = *m_opslag;
    for (const auto& [nummer, cbor] : o.wachtrij()) {
        const std::optional<Mutatiebatch> batch = alsBatch(cbor);
        if (!batch) {
            meldBeschadigdeBatch(nummer);
            continue;
        }
        o.begin();
        try {
            const auto wijzigingen = m_backend->verwerk(o, m_uid, *batch, QDateTime::currentDateTimeUtc());
            o.haalUitWachtrij(nummer);
            o.bevestig();
            verwerkWijzigingen(wijzigingen);
        } catch (const Wolkfout& fout) {
            o.draaiTerug();
            o.haalUitWachtrij(nummer);
            qInfo().noquote() << u"[Firestore] wijziging geweigerd: "_s +
                                     Documentpad::zonderGedeeldeSleutels(fout.melding());
        }
    }
}

bool Documentdatabank::isHuidig(const Documentopslag* opslag, const QString& uid) const {
    return !m_beeindigd && m_opslag.get() == opslag && m_uid == uid;
}

// What the server answered becomes the cache: the documents it named, and those it said left the
// result as they are now. A document of a query that the cache still holds but the server no
// longer names may have changed or gone: its id is returned, to be asked for on its own. A document
// that a document read did not find is gone.
QStringList Documentdatabank::bewaarVanServer(const QString& collectie, const std::optional<QString>& id,
                                              const QList<Zoekfilter>& filters,
                                              const QMap<QString, QCborMap>& documenten,
                                              const Buiten& buiten) {
    Documentopslag& o = *m_opslag;
    // A damaged copy in the cache gives way to what the server holds.
    const auto leesOfVergeet = [&o, &collectie](const QString& id) -> std::optional<QCborMap> {
        try {
            return o.lees(collectie, id);
        } catch (const Wolkfout& fout) {
            if (!Documentopslag::isBeschadigd(fout)) {
                throw;
            }
        }
        o.vergeet(collectie, id);
        return std::nullopt;
    };
    QStringList onbekend;
    o.begin();
    try {
        QMap<QString, QCborMap> bekend;
        if (id) {
            if (const auto d = leesOfVergeet(*id)) {
                bekend.insert(*id, *d);
            }
        } else {
            for (const auto& d : o.zoek(collectie, filters)) {
                bekend.insert(d.id, d.inhoud);
            }
        }
        for (auto it = bekend.constBegin(); it != bekend.constEnd(); ++it) {
            if (documenten.contains(it.key()) || buiten.contains(it.key())) {
                continue;
            }
            if (id) {
                o.schrijf(collectie, it.key(), it.value(), std::nullopt);
            } else {
                onbekend.append(it.key());
            }
        }
        for (auto it = buiten.constBegin(); it != buiten.constEnd(); ++it) {
            const std::optional<QCborMap> oud = leesOfVergeet(it.key());
            if (oud != it.value()) {
                o.schrijf(collectie, it.key(), oud, it.value());
            }
        }
        for (auto it = documenten.constBegin(); it != documenten.constEnd(); ++it) {
            const std::optional<QCborMap> oud =
                bekend.contains(it.key()) ? std::optional(bekend.value(it.key())) : leesOfVergeet(it.key());
            if (oud != it.value()) {
                o.schrijf(collectie, it.key(), oud, it.value());
            }
        }
        o.bevestig();
    } catch (const Wolkfout&) {
        o.draaiTerug();
        throw;
    }
    planIndexbouw();
    return onbekend;
}

QCoro::Task<> Documentdatabank::zoekOnbekende(QString collectie, QStringList ids) {
    QPointer<Documentdatabank> zelf(this);
    const Documentopslag* o = m_opslag.get();
    const QString uid = m_uid;
    for (const QString& id : ids) {
        std::optional<QCborMap> document;
        bool gelukt = true;
        try {
            auto taak = m_backend->haalDocument(collectie, id);
            document = co_await taak;
        } catch (const Wolkfout&) {
            gelukt = false;
        }
        // Without an answer it is left as it was until the server says more.
        if (!gelukt || !zelf || !isHuidig(o, uid)) {
            co_return;
        }
        QMap<QString, QCborMap> documenten;
        if (document) {
            documenten.insert(id, *document);
        }
        try {
            bewaarVanServer(collectie, id, {}, documenten);
        } catch (const Wolkfout&) {
            co_return;
        }
    }
    vernieuwLuisteraars();
}

QCoro::Task<Documentmomentopname> Documentdatabank::leesDocument(QString pad, Bron bron) {
    Documentopslag* o = &opslag();
    const QString collectie = pad.section(u'/', 0, -2);
    const QString id = pad.section(u'/', -1);
    m_backend->controleerBron(collectie, bron);
    if (m_backend->isExtern() && bron != Bron::cache) {
        const QString uid = m_uid;
        QPointer<Documentdatabank> zelf(this);
        auto vraag = vraagServer(m_backend->haalDocument(collectie, id), bron);
        const std::optional<std::optional<QCborMap>> vanServer = co_await vraag;
        if (!zelf) {
            throw Wolkfout::databank(Wolkfout::geannuleerd, u"De databank is afgesloten."_s);
        }
        if (vanServer && isHuidig(o, uid)) {
            QMap<QString, QCborMap> documenten;
            if (*vanServer) {
                documenten.insert(id, **vanServer);
            }
            bewaarVanServer(collectie, id, {}, documenten);
            co_return alsMomentopname(this, collectie, id, metOpenstaande(collectie, id, *vanServer),
                                      {false, isOpenstaand(collectie, id)});
        }
        o = &opslag();
        bron = Bron::cache;
    }
    const std::optional<QCborMap> bekend = o->lees(collectie, id);
    m_backend->controleerLezen(m_uid, collectie, id, bekend);
    co_return alsMomentopname(this, collectie, id, metOpenstaande(collectie, id, bekend),
                              {bron == Bron::cache, isOpenstaand(collectie, id)});
}

QCoro::Task<Zoekresultaat> Documentdatabank::zoek(QString collectie, QList<Zoekfilter> filters, Bron bron) {
    co_await wachtOpIndex(collectie, filters);
    if (m_backend->isExtern() && bron != Bron::cache) {
        Documentopslag* voor = &opslag();
        const QString uid = m_uid;
        QPointer<Documentdatabank> zelf(this);
        auto vraag = vraagServer(m_backend->haalZoekvraag(collectie, filters), bron);
        const std::optional<QMap<QString, QCborMap>> vanServer = co_await vraag;
        if (!zelf) {
            throw Wolkfout::databank(Wolkfout::geannuleerd, u"De databank is afgesloten."_s);
        }
        if (vanServer && isHuidig(voor, uid)) {
            const QStringList onbekend = bewaarVanServer(collectie, std::nullopt, filters, *vanServer);
            if (!onbekend.isEmpty()) {
                co_await zoekOnbekende(collectie, onbekend);
                if (!zelf) {
                    throw Wolkfout::databank(Wolkfout::geannuleerd, u"De databank is afgesloten."_s);
                }
            }
        } else {
            bron = Bron::cache;
        }
    }
    Documentopslag& o = opslag();
    m_backend->controleerBron(collectie, bron);
    const Metagegevens meta{bron == Bron::cache, false};
    Zoekresultaat uit;
    uit.metagegevens = meta;
    if (const std::optional<QString> eigenaar = meeleesEigenaar(collectie, filters)) {
        const QMap<QString, QByteArray> documenten = leesBijEigenaar(*eigenaar, collectie, filters);
        for (auto d = documenten.constBegin(); d != documenten.constEnd(); ++d) {
            uit.documenten.append(Documentmomentopname(this, collectie, d.key(), d.value(), meta));
        }
        co_return uit;
    }
    m_backend->controleerZoeken(m_uid, collectie, filters);
    if (!heeftOpenstaande()) {
        const auto documenten = o.zoekOpgeslagen(collectie, filters);
        bewaarAntwoordenKort();
        uit.documenten.reserve(documenten.size());
        for (const auto& d : documenten) {
            uit.documenten.append(Documentmomentopname(this, collectie, d.id, d.cbor, meta));
        }
        co_return uit;
    }
    QSet<QString> openstaand;
    const QMap<QString, QByteArray> lokaal = lokaalResultaat(collectie, filters, openstaand);
    uit.metagegevens.heeftOpenstaandeWijzigingen = !openstaand.isEmpty();
    for (auto d = lokaal.constBegin(); d != lokaal.constEnd(); ++d) {
        uit.documenten.append(Documentmomentopname(this, collectie, d.key(), d.value(),
                                                   {meta.uitCache, openstaand.contains(d.key())}));
    }
    co_return uit;
}

QCoro::Task<qint64> Documentdatabank::tel(QString collectie, QList<Zoekfilter> filters) {
    if (m_backend->isExtern()) {
        opslag();
        // Offline the cache counts what it knows.
        auto vraag = vraagServer(m_backend->haalTelling(collectie, filters), Bron::standaard);
        const std::optional<qint64> aantal = co_await vraag;
        if (aantal) {
            const qint64 uit = *aantal;
            co_return uit;
        }
    }
    co_await wachtOpIndex(collectie, filters);
    Documentopslag& o = opslag();
    m_backend->controleerBron(collectie, Bron::server);
    m_backend->controleerZoeken(m_uid, collectie, filters);
    co_return o.tel(collectie, filters);
}

QMap<QString, QByteArray> Documentdatabank::lokaalResultaat(const QString& collectie,
                                                            const QList<Zoekfilter>& filters,
                                                            QSet<QString>& openstaand) {
    Documentopslag& o = opslag();
    QMap<QString, QByteArray> uit;
    // The answer comes sorted by id: each goes in at the end, without a search.
    for (const auto& d : o.zoekOpgeslagen(collectie, filters)) {
        uit.insert(uit.cend(), d.id, d.cbor);
    }
    QSet<QString> geraakt;
    for (const Openstaand* batch : alleOpenstaande()) {
        for (const Mutatie& m : batch->batch) {
            if (m.collectie == collectie) {
                geraakt.insert(m.id);
            }
        }
    }
    for (const QString& id : std::as_const(geraakt)) {
        std::optional<QCborMap> bekend;
        try {
            bekend = o.lees(collectie, id);
        } catch (const Wolkfout& fout) {
            if (!Documentopslag::isBeschadigd(fout)) {
                throw;
            }
            // Left out, as the query without pending writes leaves it out.
            uit.remove(id);
            continue;
        }
        const std::optional<QCborMap> lokaal = metOpenstaande(collectie, id, bekend);
        bool past = lokaal.has_value();
        for (const Zoekfilter& f : filters) {
            past = past && f.past(*lokaal);
        }
        if (past) {
            uit.insert(id, alsBytes(*lokaal));
            openstaand.insert(id);
        } else {
            uit.remove(id);
        }
    }
    return uit;
}

// Reads every listener's result again over the pending writes and queues a snapshot where it changed.
void Documentdatabank::vernieuwLuisteraars(const std::function<bool(const Luisteraar&)>& welke) {
    // A read would wait here for the commit of the writes stored off the window's thread; their outcome
    // refreshes every listener.
    if (m_opnameLoopt) {
        m_vernieuwNaOpname = true;
        return;
    }
    bool iets = false;
    for (auto& [id, l] : m_luisteraars) {
        if (!l->geladen || l->dood || l->fout || (welke && !welke(*l))) {
            continue;
        }
        QMap<QString, QByteArray> resultaat;
        QSet<QString> openstaand;
        try {
            if (l->isDocument) {
                const auto lokaal = metOpenstaande(l->collectie, l->id, opslag().lees(l->collectie, l->id));
                if (lokaal) {
                    resultaat.insert(l->id, alsBytes(*lokaal));
                }
                if (isOpenstaand(l->collectie, l->id)) {
                    openstaand.insert(l->id);
                }
            } else if (!l->eigenaar.isEmpty()) {
                resultaat = leesBijEigenaar(l->eigenaar, l->collectie, l->filters);
            } else {
                resultaat = lokaalResultaat(l->collectie, l->filters, openstaand);
                for (const QString& weg : std::as_const(l->nietOpServer)) {
                    if (!openstaand.contains(weg)) {
                        resultaat.remove(weg);
                    }
                }
            }
        } catch (const Wolkfout& fout) {
            l->fout = fout;
            iets = true;
            continue;
        }
        const bool uitCache = m_backend->isExtern() && !l->vanServer;
        if (resultaat != l->resultaat || openstaand != l->openstaand || uitCache != l->uitCache) {
            l->resultaat = resultaat;
            l->openstaand = openstaand;
            l->uitCache = uitCache;
            l->wachtend = Luisteraar::Stand{l->resultaat, l->openstaand, l->uitCache};
            iets = true;
        }
    }
    if (iets) {
        planAflevering();
    }
}

QCoro::Task<> Documentdatabank::beeindig() {
    sluit();
    co_return;
}

void Documentdatabank::sluit() {
    // A build under way stops at its next step rather than hold the end up, its progress kept for the
    // next opening, and leaves the lock to the last writes.
    m_indexbouwStop->store(true);
    if (!m_beeindigd) {
        rondUitgesteldAf();
    }
    m_beeindigd = true;
    for (auto& [id, l] : m_luisteraars) {
        l->dood = true;
        m_backend->stopVolgen(id);
    }
    m_backend->wisVerzending();
    m_luisteraars.clear();
    volgBestanden();
    m_opslag.reset();
}

QCoro::Task<> Documentdatabank::wisPersistentie(QString uid) {
    if (!m_beeindigd) {
        throw Wolkfout::databank(
            Wolkfout::voorwaardeNietVervuld,
            u"De lokale gegevens kunnen pas gewist worden als de databank afgesloten is."_s);
    }
    // Not from under an index being built in it.
    if (m_indexbouw.isRunning()) {
        co_await m_indexbouw;
    }
    if (!m_backend->isEnigeKopie() && Documentpad::geldigSegment(uid)) {
        const QString bestand = accountbestand(m_map, uid);
        if (!QFileInfo::exists(bestand)) {
            co_return;
        }
        {
            Documentopslag o(bestand, gedeeldbestand(m_map));
            // Writes the server never acknowledged exist nowhere else.
            if (!o.wachtrij().isEmpty() || !o.uitgesteld().isEmpty()) {
                throw Wolkfout::databank(
                    Wolkfout::voorwaardeNietVervuld,
                    u"Er staan nog wijzigingen klaar om te versturen; de gegevens op deze "
                    u"computer blijven bewaard."_s);
            }
        }
        const QString uitgesteld = Documentopslag::uitgesteldbestand(bestand);
        for (const QString& pad :
             {bestand, bestand + u"-journal"_s, uitgesteld, uitgesteld + u"-journal"_s}) {
            if (QFileInfo::exists(pad) && !QFile::remove(pad)) {
                throw Wolkfout::databank(Wolkfout::intern,
                                         u"De gegevens op deze computer konden niet gewist worden."_s);
            }
        }
    }
    co_return;
}

qint64 Documentdatabank::luisterNaarZoekvraag(const QString& collectie, const QList<Zoekfilter>& filters,
                                              Zoekvraag::Luisteraar luisteraar) {
    auto l = std::make_shared<Luisteraar>();
    l->collectie = collectie;
    l->filters = filters;
    l->opZoek = std::move(luisteraar);
    return luister(std::move(l));
}

qint64 Documentdatabank::luisterNaarDocument(const QString& pad, Documentverwijzing::Luisteraar luisteraar) {
    auto l = std::make_shared<Luisteraar>();
    l->isDocument = true;
    l->collectie = pad.section(u'/', 0, -2);
    l->id = pad.section(u'/', -1);
    l->opDocument = std::move(luisteraar);
    return luister(std::move(l));
}

qint64 Documentdatabank::luister(std::shared_ptr<Luisteraar> luisteraar) {
    const qint64 id = m_volgendeLuisteraar++;
    if (m_beeindigd) {
        luisteraar->fout =
            Wolkfout::databank(Wolkfout::voorwaardeNietVervuld, u"De databank is afgesloten."_s);
        luisteraar->geladen = true;
    }
    m_luisteraars.emplace(id, std::move(luisteraar));
    planAflevering();
    return id;
}

void Documentdatabank::verwijderLuisteraar(qint64 id) {
    const auto it = m_luisteraars.find(id);
    if (it != m_luisteraars.end()) {
        it->second->dood = true;
        m_luisteraars.erase(it);
        m_backend->stopVolgen(id);
        volgBestanden();
    }
}

bool Documentdatabank::heeftNieuwereMomentopname(qint64 id) const {
    const auto it = m_luisteraars.find(id);
    return it != m_luisteraars.end() && !it->second->dood && (!it->second->geladen || it->second->wachtend);
}

void Documentdatabank::volgOpServer(qint64 id, const Luisteraar& l) {
    m_backend->volg(id, l.collectie, l.isDocument ? l.id : QString(), l.filters);
}

// An answer kept for a listener that follows the same query is let go of soon: whatever was not
// asked again would otherwise hold a school year of documents.
void Documentdatabank::bewaarAntwoordenKort() {
    if (m_opslag && m_opslag->heeftAntwoorden()) {
        QTimer::singleShot(2000, this, [this] {
            if (m_opslag) {
                m_opslag->vergeetAntwoorden();
            }
        });
    }
}

void Documentdatabank::laadLuisteraar(Luisteraar& l) {
    l.resultaat.clear();
    l.eigenaar.clear();
    try {
        Documentopslag& o = opslag();
        l.geladen = true;
        l.openstaand.clear();
        l.uitCache = m_backend->isExtern() && !l.vanServer;
        if (l.isDocument) {
            const std::optional<QCborMap> bekend = o.lees(l.collectie, l.id);
            m_backend->controleerLezen(m_uid, l.collectie, l.id, bekend);
            const std::optional<QCborMap> lokaal = metOpenstaande(l.collectie, l.id, bekend);
            if (lokaal) {
                l.resultaat.insert(l.id, alsBytes(*lokaal));
            }
            if (isOpenstaand(l.collectie, l.id)) {
                l.openstaand.insert(l.id);
            }
        } else if (const std::optional<QString> eigenaar = meeleesEigenaar(l.collectie, l.filters)) {
            l.eigenaar = *eigenaar;
            l.resultaat = leesBijEigenaar(l.eigenaar, l.collectie, l.filters);
        } else {
            m_backend->controleerZoeken(m_uid, l.collectie, l.filters);
            if (!heeftOpenstaande()) {
                for (const auto& d : o.zoekOpgeslagen(l.collectie, l.filters, true)) {
                    l.resultaat.insert(d.id, d.cbor);
                }
            } else {
                l.resultaat = lokaalResultaat(l.collectie, l.filters, l.openstaand);
            }
        }
        l.wachtend = Luisteraar::Stand{l.resultaat, l.openstaand, l.uitCache};
    } catch (const Wolkfout& fout) {
        l.geladen = true;
        l.fout = fout;
    }
}

// A query listener whose field is not indexed yet would build it here, on the window's thread, and wait
// there for another program's lock: it waits for the build as a query does, and loads after it.
bool Documentdatabank::wachtEerstOpIndex(qint64 id, Luisteraar& l) {
    if (l.isDocument || l.bouwGewacht) {
        return false;
    }
    try {
        if (meeleesEigenaar(l.collectie, l.filters) || !opslag().mistIndex(l.collectie, l.filters)) {
            return false;
        }
    } catch (const Wolkfout&) {
        // Loading says what failed.
        return false;
    }
    l.wachtOpBouw = true;
    laadNaIndex(id, l.collectie, l.filters);
    return true;
}

QCoro::Task<> Documentdatabank::laadNaIndex(qint64 id, QString collectie, QList<Zoekfilter> filters) {
    QPointer<Documentdatabank> zelf(this);
    try {
        co_await wachtOpIndex(std::move(collectie), std::move(filters));
    } catch (const Wolkfout&) {
        // Loading then builds on the window's own connection and says what failed.
    }
    if (!zelf) {
        co_return;
    }
    const auto it = m_luisteraars.find(id);
    if (it != m_luisteraars.end()) {
        it->second->wachtOpBouw = false;
        it->second->bouwGewacht = true;
        planAflevering();
    }
}

void Documentdatabank::verwerkWijzigingen(const QList<Wolkbackend::Wijziging>& wijzigingen) {
    bool iets = false;
    // Each new document is in its stored form once, for however many listeners take it: as the store
    // wrote it, or encoded here.
    QList<QByteArray> bytes;
    bytes.reserve(wijzigingen.size());
    // By collection, in their order: each listener walks only the changes of its own.
    QHash<QString, QList<qsizetype>> perCollectie;
    for (qsizetype i = 0; i < wijzigingen.size(); ++i) {
        bytes.append(wijzigingen.at(i).bytes);
        perCollectie[wijzigingen.at(i).collectie].append(i);
    }
    for (auto& [id, l] : m_luisteraars) {
        if (!l->geladen || l->dood || l->fout) {
            continue;
        }
        const auto geraakt = perCollectie.constFind(l->collectie);
        if (geraakt == perCollectie.cend()) {
            continue;
        }
        bool veranderd = false;
        for (const qsizetype i : *geraakt) {
            const Wolkbackend::Wijziging& w = wijzigingen.at(i);
            if (l->isDocument && w.id != l->id) {
                continue;
            }
            if (w.nieuw && (l->isDocument || l->past(*w.nieuw))) {
                if (bytes.at(i).isEmpty()) {
                    bytes[i] = alsBytes(*w.nieuw);
                }
                const auto bestaand = l->resultaat.constFind(w.id);
                if (bestaand == l->resultaat.constEnd() || *bestaand != bytes.at(i)) {
                    l->resultaat.insert(w.id, bytes.at(i));
                    veranderd = true;
                }
            } else if (l->resultaat.remove(w.id) > 0) {
                veranderd = true;
            }
        }
        if (veranderd) {
            l->wachtend = Luisteraar::Stand{l->resultaat, l->openstaand, l->uitCache};
            iets = true;
        }
    }
    if (iets) {
        planAflevering();
    }
    // A share this connection ended may have been the right a listener reads along by.
    const bool delingGeraakt = std::any_of(wijzigingen.cbegin(), wijzigingen.cend(),
                                           [](const auto& w) { return w.collectie == u"delingen"_s; });
    if (delingGeraakt) {
        vernieuwLuisteraars([](const Luisteraar& l) { return !l.eigenaar.isEmpty(); });
    }
}

bool Documentdatabank::bevestigtMeteen() const {
    return m_backend->bevestigtMeteen();
}

void Documentdatabank::houdAfleveringenVast() {
    ++m_vastgehouden;
}

void Documentdatabank::laatAfleveringenGaan() {
    if (m_vastgehouden == 0 || --m_vastgehouden > 0) {
        return;
    }
    for (const auto& [id, l] : m_luisteraars) {
        if (!l->geladen || l->wachtend) {
            planAflevering();
            break;
        }
    }
}

void Documentdatabank::planAflevering() {
    if (m_afleveringGepland) {
        return;
    }
    m_afleveringGepland = true;
    QTimer::singleShot(0, this, [this] { leverAf(); });
}

void Documentdatabank::leverAf() {
    m_afleveringGepland = false;
    if (m_vastgehouden > 0) {
        // What waits stays in `wachtend`; the release plans the delivery.
        return;
    }
    if (m_aanHetAfleveren) {
        // A callback runs an event loop of its own; deliver after it returns.
        planAflevering();
        return;
    }
    m_aanHetAfleveren = true;
    QList<qint64> ids;
    for (const auto& [id, l] : m_luisteraars) {
        ids.append(id);
    }
    for (const qint64 id : std::as_const(ids)) {
        const auto it = m_luisteraars.find(id);
        if (it == m_luisteraars.end()) {
            continue;
        }
        const std::shared_ptr<Luisteraar> l = it->second;
        if (!l->geladen && (l->wachtOpBouw || wachtEerstOpIndex(id, *l))) {
            continue;
        }
        if (!l->geladen) {
            laadLuisteraar(*l);
            if (m_backend->isExtern() && !l->fout) {
                volgOpServer(id, *l);
            }
            volgBestanden();
        }
        while (!l->dood && l->wachtend) {
            const auto [resultaat, openstaand, uitCache] = *std::exchange(l->wachtend, std::nullopt);
            if (l->isDocument) {
                const auto gevonden = resultaat.constFind(l->id);
                std::optional<QByteArray> inhoud;
                if (gevonden != resultaat.constEnd()) {
                    inhoud = *gevonden;
                }
                l->opDocument(Documentmomentopname(this, l->collectie, l->id, inhoud,
                                                   {uitCache, !openstaand.isEmpty()}),
                              std::nullopt);
            } else {
                Zoekresultaat uit;
                uit.metagegevens = {uitCache, !openstaand.isEmpty()};
                uit.documenten.reserve(resultaat.size());
                for (auto d = resultaat.constBegin(); d != resultaat.constEnd(); ++d) {
                    uit.documenten.append(Documentmomentopname(this, l->collectie, d.key(), d.value(),
                                                               {uitCache, openstaand.contains(d.key())}));
                }
                l->opZoek(uit, std::nullopt);
            }
        }
        if (!l->dood && l->fout) {
            // A refused listener reports once and stops.
            l->dood = true;
            m_luisteraars.erase(id);
            if (l->isDocument) {
                l->opDocument(std::nullopt, l->fout);
            } else {
                l->opZoek(std::nullopt, l->fout);
            }
        }
    }
    m_aanHetAfleveren = false;
    for (const auto& [id, l] : m_luisteraars) {
        if (!l->geladen || l->wachtend) {
            planAflevering();
            break;
        }
    }
}

void Documentdatabank::ontvang(qint64 nummer, const QMap<QString, QCborMap>& documenten,
                               const Buiten& buiten) {
    const auto it = m_luisteraars.find(nummer);
    if (it == m_luisteraars.end() || m_beeindigd || !m_opslag) {
        return;
    }
    const std::shared_ptr<Luisteraar> l = it->second;
    if (!l->geladen || l->dood || l->fout) {
        return;
    }
    QStringList onbekend;
    try {
        onbekend = bewaarVanServer(l->collectie, l->isDocument ? std::optional(l->id) : std::nullopt,
                                   l->filters, documenten, buiten);
    } catch (const Wolkfout& fout) {
        qWarning().noquote() << u"[Firestore] de cache kon niet bijgewerkt worden: "_s + fout.melding();
        return;
    }
    l->vanServer = true;
    l->nietOpServer = QSet<QString>(onbekend.cbegin(), onbekend.cend());
    // Every listener sees the new documents, over the writes still waiting.
    vernieuwLuisteraars();
    if (!onbekend.isEmpty()) {
        zoekOnbekende(l->collectie, onbekend);
    }
}

void Documentdatabank::volgenMislukt(qint64 nummer, const Wolkfout& fout) {
    const auto it = m_luisteraars.find(nummer);
    if (it == m_luisteraars.end() || it->second->dood) {
        return;
    }
    it->second->fout = fout;
    planAflevering();
}

std::optional<QString> Documentdatabank::meeleesEigenaar(const QString& collectie,
                                                         const QList<Zoekfilter>& filters) const {
    // A server elsewhere answers such a query by its own rules.
    if (m_backend->isExtern()) {
        return std::nullopt;
    }
    return Toegangsregels::meeleesEigenaar(m_uid, collectie, filters);
}

// Read past the account's own rules, as the server reads, after the one check the server makes: the
// record of reading along, which only server code writes. Checked at every read, so that a share
// that ended ends the listener.
QMap<QString, QByteArray> Documentdatabank::leesBijEigenaar(const QString& eigenaar, const QString& collectie,
                                                            const QList<Zoekfilter>& filters) const {
    const Serverinzage inzage(m_map);
    if (!inzage.leestMee(m_uid, eigenaar)) {
        throw Wolkfout::databank(Wolkfout::geenToegang,
                                 u"Geen toegang tot %1."_s.arg(Documentpad::vermeldbaar(collectie)));
    }
    return inzage.zoek(collectie, filters);
}

// Another connection's commit reaches no listener of this one by itself: another account on this
// computer redeeming a code (the shared file) or changing the works a listener reads along in (the
// colleague's file). The files are watched while listeners need them.
void Documentdatabank::volgBestanden() {
    if (m_backend->isExtern()) {
        return;
    }
    QStringList nodig;
    bool gedeeld = false;
    for (const auto& [id, l] : m_luisteraars) {
        if (l->dood) {
            continue;
        }
        if (!l->eigenaar.isEmpty()) {
            nodig.append(accountbestand(m_map, l->eigenaar));
        }
        // Reading along rests on a share in the shared file as well.
        gedeeld = gedeeld || Documentopslag::isGedeeld(l->collectie) || !l->eigenaar.isEmpty();
    }
    if (gedeeld && QFileInfo::exists(gedeeldbestand(m_map))) {
        nodig.append(gedeeldbestand(m_map));
    }
    if (!m_bestandswachter) {
        if (nodig.isEmpty()) {
            return;
        }
        m_bestandswachter = new QFileSystemWatcher(this);
        connect(m_bestandswachter, &QFileSystemWatcher::fileChanged, this, [this] { bestandGewijzigd(); });
    }
    const QStringList gevolgd = m_bestandswachter->files();
    for (const QString& pad : gevolgd) {
        if (!nodig.contains(pad)) {
            m_bestandswachter->removePath(pad);
        }
    }
    for (const QString& pad : std::as_const(nodig)) {
        if (!gevolgd.contains(pad)) {
            m_bestandswachter->addPath(pad);
        }
    }
}

// One commit changes a file several times: the listeners read again once, from the event loop.
void Documentdatabank::bestandGewijzigd() {
    if (m_vanEldersGepland) {
        return;
    }
    m_vanEldersGepland = true;
    QTimer::singleShot(0, this, [this] {
        m_vanEldersGepland = false;
        vernieuwVanElders();
    });
}

void Documentdatabank::vernieuwVanElders() {
    if (m_beeindigd || !m_opslag) {
        return;
    }
    // This connection's own writes reached its listeners already; only another's matter. A file read
    // along in is read again as a whole: what changed in it is not known here.
    try {
        const qint64 versie = m_opslag->gedeeldeVersie();
        const bool gedeeld = versie != m_gedeeldeVersie;
        m_gedeeldeVersie = versie;
        if (gedeeld) {
            m_opslag->vergeetAntwoorden();
        }
        vernieuwLuisteraars([gedeeld](const Luisteraar& l) {
            return !l.eigenaar.isEmpty() || (gedeeld && Documentopslag::isGedeeld(l.collectie));
        });
    } catch (const Wolkfout& fout) {
        qWarning().noquote() << u"[Wolk] gegevens van elders niet gelezen: "_s + fout.melding();
    }
    // A file replaced as a whole is no longer watched.
    volgBestanden();
}
