#include "Tarsendo/Venster/Eenkopie.h"

#include "Wolk/Cborinhoud.h"

#include <QCborArray>
#include <QCborMap>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A message is a big-endian length and one CBOR map with "versie"; a request also has "argumenten".
constexpr qint64 versie = 1;
constexpr quint32 grootsteBericht = 64 * 1024;
// A peer that has not sent a whole request by then is dropped.
constexpr auto verzoektijd = 3s;
// One try of a later start: a copy that hangs must leave room to try again.
constexpr auto pogingstijd = 2s;

QByteArray bericht(QCborMap kaart) {
    kaart.insert(u"versie"_s, versie);
    const QByteArray inhoud = kaart.toCborValue().toCbor();
    QByteArray uit(4, Qt::Uninitialized);
    qToBigEndian(static_cast<quint32>(inhoud.size()), uit.data());
    return uit + inhoud;
}

enum class Stand { onvolledig, onleesbaar, klaar };

Stand leesBericht(const QByteArray& buffer, QCborMap& uit) {
    if (buffer.size() < 4)
        return Stand::onvolledig;
    const quint32 lengte = qFromBigEndian<quint32>(buffer.constData());
    if (lengte > grootsteBericht)
        return Stand::onleesbaar;
    const qsizetype einde = 4 + static_cast<qsizetype>(lengte);
    if (buffer.size() < einde)
        return Stand::onvolledig;
    // One message per connection: anything after it is not ours.
    if (buffer.size() > einde)
        return Stand::onleesbaar;
    std::optional<QCborMap> kaart = Cborinhoud::leesKaart(buffer.mid(4, lengte));
    if (!kaart || kaart->value(u"versie"_s).toInteger(-1) != versie)
        return Stand::onleesbaar;
    uit = std::move(*kaart);
    return Stand::klaar;
}

std::optional<QStringList> argumentenVan(const QCborMap& kaart) {
    const QCborValue waarde = kaart.value(u"argumenten"_s);
    if (!waarde.isArray())
        return std::nullopt;
    QStringList argumenten;
    for (const QCborValue& argument : waarde.toArray()) {
        if (!argument.isString())
            return std::nullopt;
        argumenten << argument.toString();
    }
    return argumenten;
}

QString datamap() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The lock guards the data, so it lies beside them: a start from another session (another runtime
// folder, or none) still finds it.
QString standaardSlot() {
    return datamap() + u"/palvaro.lock"_s;
}

// The runtime folder is the user's own (0700). The name follows the data folder, so a copy on other
// data never takes this socket for a stale one.
QString standaardSocket() {
    QString map = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (map.isEmpty())
        map = datamap();
    const QByteArray sleutel =
        QCryptographicHash::hash(datamap().toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return map + u"/palvaro-"_s + QString::fromLatin1(sleutel);
}

int millis(QDeadlineTimer tot) {
    return static_cast<int>(std::max<qint64>(0, tot.remainingTime()));
}

} // namespace

Eenkopie::Eenkopie(QObject* ouder) : Eenkopie(standaardSlot(), standaardSocket(), ouder) {}

Eenkopie::Eenkopie(const QString& slotpad, const QString& socketnaam, QObject* ouder)
    : QObject(ouder), m_slot(slotpad), m_socketnaam(socketnaam) {
    // A copy may run for weeks: only a dead owner makes the lock stale, never its age.
    m_slot.setStaleLockTime(0);
}

Eenkopie::~Eenkopie() {
    // The socket goes before the lock, so a new first copy never meets a live socket.
    delete m_server;
    m_server = nullptr;
}

Eenkopie::Uitkomst Eenkopie::begin(const QStringList& argumenten) {
    QDir().mkpath(QFileInfo(m_slot.fileName()).absolutePath());
    const QDeadlineTimer einde(m_wachttijd);
    for (;;) {
        // Tried again on every round: the running copy may be closing.
        if (m_slot.tryLock(0)) {
            luister();
            return Uitkomst::eerste;
        }
        if (m_slot.error() != QLockFile::LockFailedError) {
            qWarning().noquote() << u"[Eenkopie] Het slot %1 kan niet gemaakt worden."_s.arg(
                m_slot.fileName());
            return Uitkomst::geenSlot;
        }
        const auto rest = std::chrono::milliseconds(millis(einde));
        if (draagOver(argumenten, std::clamp<std::chrono::milliseconds>(rest, 100ms, pogingstijd)))
            return Uitkomst::overgedragen;
        if (einde.hasExpired())
            return Uitkomst::onbereikbaar;
        QThread::msleep(static_cast<unsigned long>(std::min(200, millis(einde))));
    }
}

QString Eenkopie::melding(Uitkomst uitkomst) {
    switch (uitkomst) {
    case Uitkomst::onbereikbaar:
        return u"Palvaro draait al, maar reageert niet. Sluit het andere venster of probeer het zo opnieuw."_s;
    case Uitkomst::geenSlot:
        return u"Palvaro kan niet starten: de map met je gegevens op deze computer is niet beschrijfbaar."_s;
    case Uitkomst::eerste:
    case Uitkomst::overgedragen:
        break;
    }
    return {};
}

bool Eenkopie::draagOver(const QStringList& argumenten, std::chrono::milliseconds tijd) {
    const QDeadlineTimer einde(tijd);
    QLocalSocket verbinding;
    verbinding.connectToServer(m_socketnaam);
    if (!verbinding.waitForConnected(millis(einde)))
        return false;
    verbinding.write(bericht(QCborMap{{u"argumenten"_s, QCborArray::fromStringList(argumenten)}}));
    while (verbinding.bytesToWrite() > 0)
        if (!verbinding.waitForBytesWritten(millis(einde)))
            return false;
    QByteArray buffer;
    QCborMap antwoord;
    for (;;) {
        buffer += verbinding.readAll();
        const Stand stand = leesBericht(buffer, antwoord);
        if (stand != Stand::onvolledig)
            return stand == Stand::klaar;
        if (einde.hasExpired())
            return false;
        // The copy closes the connection right after its answer; what came before still counts.
        if (!verbinding.waitForReadyRead(millis(einde))) {
            buffer += verbinding.readAll();
            return leesBericht(buffer, antwoord) == Stand::klaar;
        }
    }
}

void Eenkopie::luister() {
    // This copy holds the lock, so a socket left at the name belongs to a copy that died.
    QLocalServer::removeServer(m_socketnaam);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketnaam)) {
        qWarning().noquote() << u"[Eenkopie] Een latere start kan deze kopie niet bereiken: "_s +
                                    m_server->errorString();
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* verbinding = m_server->nextPendingConnection())
            ontvang(verbinding);
    });
}

void Eenkopie::ontvang(QLocalSocket* verbinding) {
    auto laatVallen = [verbinding] {
        verbinding->abort();
        verbinding->deleteLater();
    };
    connect(verbinding, &QLocalSocket::disconnected, verbinding, &QObject::deleteLater);
    auto* wekker = new QTimer(verbinding);
    wekker->setSingleShot(true);
    connect(wekker, &QTimer::timeout, verbinding, laatVallen);
    wekker->start(verzoektijd);

    auto buffer = std::make_shared<QByteArray>();
    connect(verbinding, &QLocalSocket::readyRead, this, [this, verbinding, buffer, wekker, laatVallen] {
        *buffer += verbinding->readAll();
        QCborMap kaart;
        const Stand stand = leesBericht(*buffer, kaart);
        if (stand == Stand::onvolledig)
            return;
        const std::optional<QStringList> argumenten =
            stand == Stand::klaar ? argumentenVan(kaart) : std::nullopt;
        if (!argumenten) {
            qWarning().noquote() << u"[Eenkopie] Een onleesbaar verzoek is genegeerd."_s;
            laatVallen();
            return;
        }
        wekker->stop();
        disconnect(verbinding, &QLocalSocket::readyRead, this, nullptr);
        verbinding->write(bericht(QCborMap{}));
        // Leaves once the answer is written.
        verbinding->disconnectFromServer();
        emit verzoek(*argumenten);
    });
}
