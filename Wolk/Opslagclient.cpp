/*
 * Stores, reads and deletes files by path, either in a local folder tree or through a cloud
 * service object. The constructor used settles which: `m_dienst` is set only by the cloud one, and
 * the operations of a reference branch on it first. The cloud branch copies what it needs and
 * awaits the service; the local branch checks that the path belongs to the signed-in account and
 * then works on disk. Locally an object is two files at the same relative path, its bytes under
 * `bestanden` and its content type under `inhoudstypen`.
 */
#include "Wolk/Opslagclient.h"

#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentpad.h"
#include "Wolk/Opslagdienst.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {
// Written in pieces so that progress can be reported.
constexpr qint64 stukgrootte = 256 * 1024;

Wolkfout nietGevonden(const QString& pad) {
    return Wolkfout::opslag(Wolkfout::objectNietGevonden, u"Het bestand %1 bestaat niet."_s.arg(pad));
}
} // namespace

Opslagclient::Opslagclient(QString map, Aanmeldclient* aanmelding, QObject* ouder)
    : QObject(ouder), m_map(std::move(map)), m_aanmelding(aanmelding) {}

Opslagclient::Opslagclient(const Wolkconfiguratie& wolk, Aanmeldclient* aanmelding, QObject* ouder)
    : QObject(ouder), m_aanmelding(aanmelding), m_dienst(new Opslagdienst(wolk, aanmelding, this)) {}

Opslagverwijzing Opslagclient::verwijzing(const QString& pad) {
    // The split is done only for its exception: a bad path fails here, before any operation, and
    // the reference keeps the path as given.
    Documentpad::segmenten(pad, Wolkfout::opslagOngeldigArgument);
    return {this, pad};
}

void Opslagclient::zetMaximaleHerhaaltijd(double uploadSeconden, double downloadSeconden,
                                          double bewerkingSeconden) {
    m_upload = uploadSeconden;
    m_download = downloadSeconden;
    m_bewerking = bewerkingSeconden;
}

QString Opslagclient::bestand(const QString& map, const QString& pad, const QString& boom) {
    // Checked again: nothing built from a path leaves the folder.
    const QStringList delen = Documentpad::segmenten(pad, Wolkfout::opslagOngeldigArgument);
    // With map /d, path leerkrachten/u1/a.pdf and tree bestanden this gives
    // /d/opslag/bestanden/leerkrachten/u1/a.pdf.
    return map + u"/opslag/"_s + boom + u'/' + delen.join(u'/');
}

QByteArray Opslagclient::leesIngebouwd(const QString& map, const QString& pad, qint64 maximum) {
    QFile bestand(Opslagclient::bestand(map, pad, u"bestanden"_s));
    // A folder at this place counts as a missing file, not as a read error.
    if (!QFileInfo(bestand.fileName()).isFile() || !bestand.open(QIODevice::ReadOnly)) {
        throw nietGevonden(pad);
    }
    // Tested before reading, so an oversized file is not loaded; a file of exactly `maximum` bytes
    // passes.
    if (bestand.size() > maximum) {
        throw Wolkfout::opslag(Wolkfout::downloadTeGroot,
                               u"Het bestand %1 is groter dan %2 bytes."_s.arg(pad).arg(maximum));
    }
    return bestand.readAll();
}

void Opslagclient::controleerToegang(const QString& pad) const {
    const QString uid = m_aanmelding ? m_aanmelding->huidigeUid() : QString();
    if (uid.isEmpty()) {
        throw Wolkfout::opslag(Wolkfout::opslagNietAangemeld, u"Er is niemand aangemeld."_s);
    }
    // For account u1, leerkrachten/u1/a.pdf has three parts and passes; leerkrachten/u1 alone and
    // leerkrachten/u2/a.pdf are refused.
    const QStringList delen = pad.split(u'/');
    if (delen.size() < 3 || delen.at(0) != u"leerkrachten"_s || delen.at(1) != uid) {
        throw Wolkfout::opslag(Wolkfout::opslagGeenToegang, u"Geen toegang tot %1."_s.arg(pad));
    }
}

Opslagverwijzing::Opslagverwijzing(Opslagclient* client, QString pad)
    : m_client(client), m_pad(std::move(pad)) {}

Opslagclient& Opslagverwijzing::client() const {
    // The guarded pointer is null once the client has been destroyed, so a reference that outlives
    // it fails with the cancelled code instead of touching it.
    if (!m_client) {
        throw Wolkfout::opslag(Wolkfout::opslagGeannuleerd, u"De bestandsopslag is afgesloten."_s);
    }
    return *m_client;
}

QCoro::Task<> Opslagverwijzing::laadOp(QByteArray gegevens, QString inhoudstype, Voortgang voortgang) const {
    Opslagclient& c = client();
    if (c.m_dienst) {
        // Everything the request needs is taken now: this reference may be gone when it resumes.
        QPointer<Opslagdienst> dienst = c.m_dienst;
        const QString pad = m_pad;
        const double herhaal = c.m_upload;
        co_await dienst->laadOp(pad, gegevens, inhoudstype, voortgang, herhaal);
        co_return;
    }
    c.controleerToegang(m_pad);
    const QString doel = c.bestand(m_pad, u"bestanden"_s);
    const QString type = c.bestand(m_pad, u"inhoudstypen"_s);
    const auto mislukt = [&](const QString& wat) {
        return Wolkfout::opslag(Wolkfout::opslagOnbekend,
                                u"Het bestand %1 kon niet bewaard worden: %2"_s.arg(m_pad, wat));
    };
    // Happens when the path is also the beginning of another object's path, as a/b is of a/b/c.
    if (QFileInfo(doel).isDir()) {
        throw mislukt(u"op die plaats staat een map"_s);
    }
    if (!QDir().mkpath(QFileInfo(doel).absolutePath()) || !QDir().mkpath(QFileInfo(type).absolutePath())) {
        throw mislukt(u"de map kon niet gemaakt worden"_s);
    }
    // QSaveFile writes to a temporary file; a throw before `commit` drops it and leaves the old
    // object in place.
    QSaveFile bestand(doel);
    if (!bestand.open(QIODevice::WriteOnly)) {
        throw mislukt(bestand.errorString());
    }
    const qint64 totaal = gegevens.size();
    if (voortgang) {
        voortgang(0, totaal);
    }
    // 600000 bytes go out as 262144, 262144 and 75712, reported as 262144, 524288 and 600000;
    // empty data skips the loop and leaves just the report of 0 out of 0.
    for (qint64 klaar = 0; klaar < totaal;) {
        const qint64 stuk = std::min(stukgrootte, totaal - klaar);
        if (bestand.write(gegevens.constData() + klaar, stuk) != stuk) {
            throw mislukt(bestand.errorString());
        }
        klaar += stuk;
        if (voortgang) {
            voortgang(klaar, totaal);
        }
    }
    // Committed before the bytes, so a new object does not show up without its type.
    QSaveFile typebestand(type);
    if (!typebestand.open(QIODevice::WriteOnly) || typebestand.write(inhoudstype.toUtf8()) < 0 ||
        !typebestand.commit()) {
        throw mislukt(typebestand.errorString());
    }
    if (!bestand.commit()) {
        throw mislukt(bestand.errorString());
    }
    co_return;
}

QCoro::Task<QByteArray> Opslagverwijzing::haalOp(qint64 maximum) const {
    Opslagclient& c = client();
    if (c.m_dienst) {
        QPointer<Opslagdienst> dienst = c.m_dienst;
        const QString pad = m_pad;
        const double herhaal = c.m_download;
        const QByteArray inhoud = co_await dienst->haalOp(pad, maximum, herhaal);
        co_return inhoud;
    }
    c.controleerToegang(m_pad);
    co_return Opslagclient::leesIngebouwd(c.m_map, m_pad, maximum);
}

QCoro::Task<QString> Opslagverwijzing::inhoudstype() const {
    Opslagclient& c = client();
    if (c.m_dienst) {
        QPointer<Opslagdienst> dienst = c.m_dienst;
        const QString pad = m_pad;
        const double herhaal = c.m_bewerking;
        const QString type = co_await dienst->inhoudstype(pad, herhaal);
        co_return type;
    }
    c.controleerToegang(m_pad);
    // The bytes decide whether an object exists; a type file alone does not count.
    if (!QFileInfo(c.bestand(m_pad, u"bestanden"_s)).isFile()) {
        throw nietGevonden(m_pad);
    }
    QFile bestand(c.bestand(m_pad, u"inhoudstypen"_s));
    if (!bestand.open(QIODevice::ReadOnly)) {
        // An object whose type file cannot be opened has an empty type, not an error.
        co_return QString();
    }
    co_return QString::fromUtf8(bestand.readAll());
}

QCoro::Task<> Opslagverwijzing::verwijder() const {
    Opslagclient& c = client();
    if (c.m_dienst) {
        QPointer<Opslagdienst> dienst = c.m_dienst;
        const QString pad = m_pad;
        const double herhaal = c.m_bewerking;
        co_await dienst->verwijder(pad, herhaal);
        co_return;
    }
    c.controleerToegang(m_pad);
    const QString doel = c.bestand(m_pad, u"bestanden"_s);
    if (!QFileInfo(doel).isFile()) {
        throw nietGevonden(m_pad);
    }
    if (!QFile::remove(doel)) {
        throw Wolkfout::opslag(Wolkfout::opslagOnbekend,
                               u"Het bestand %1 kon niet verwijderd worden."_s.arg(m_pad));
    }
    // Last and unchecked: with the bytes gone, a type file left behind is not seen by
    // `inhoudstype`.
    QFile::remove(c.bestand(m_pad, u"inhoudstypen"_s));
    co_return;
}
