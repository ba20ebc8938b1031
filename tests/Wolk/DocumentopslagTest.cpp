#include "Wolk/Documentopslag.h"

#include <QCborMap>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// A file layer over the system's that remembers what a file held before each truncation that was
// not synced yet: a power cut at that moment finds the old length, and so the old bytes, on disk.
namespace Stroomuitval {

sqlite3_vfs* systeem = nullptr;
sqlite3_vfs laag;
sqlite3_io_methods methoden;
QHash<QString, QByteArray> nietGesyncteInkorting;

struct Bestand {
    sqlite3_file basis;
    QString* pad;
    sqlite3_file* echt() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

Bestand* bestand(sqlite3_file* f) {
    return reinterpret_cast<Bestand*>(f);
}

int sluit(sqlite3_file* f) {
    const int rc = bestand(f)->echt()->pMethods->xClose(bestand(f)->echt());
    delete bestand(f)->pad;
    return rc;
}
int lees(sqlite3_file* f, void* buf, int n, sqlite3_int64 plek) {
    return bestand(f)->echt()->pMethods->xRead(bestand(f)->echt(), buf, n, plek);
}
int schrijf(sqlite3_file* f, const void* buf, int n, sqlite3_int64 plek) {
    return bestand(f)->echt()->pMethods->xWrite(bestand(f)->echt(), buf, n, plek);
}
int grootte(sqlite3_file* f, sqlite3_int64* uit) {
    return bestand(f)->echt()->pMethods->xFileSize(bestand(f)->echt(), uit);
}
int kortIn(sqlite3_file* f, sqlite3_int64 lengte) {
    Bestand* b = bestand(f);
    sqlite3_int64 was = 0;
    b->echt()->pMethods->xFileSize(b->echt(), &was);
    if (was > lengte && !nietGesyncteInkorting.contains(*b->pad)) {
        QByteArray inhoud(qsizetype(was), '\0');
        b->echt()->pMethods->xRead(b->echt(), inhoud.data(), int(was), 0);
        nietGesyncteInkorting.insert(*b->pad, inhoud);
    }
    return b->echt()->pMethods->xTruncate(b->echt(), lengte);
}
int sync(sqlite3_file* f, int vlaggen) {
    nietGesyncteInkorting.remove(*bestand(f)->pad);
    return bestand(f)->echt()->pMethods->xSync(bestand(f)->echt(), vlaggen);
}
int vergrendel(sqlite3_file* f, int niveau) {
    return bestand(f)->echt()->pMethods->xLock(bestand(f)->echt(), niveau);
}
int ontgrendel(sqlite3_file* f, int niveau) {
    return bestand(f)->echt()->pMethods->xUnlock(bestand(f)->echt(), niveau);
}
int vergrendeld(sqlite3_file* f, int* uit) {
    return bestand(f)->echt()->pMethods->xCheckReservedLock(bestand(f)->echt(), uit);
}
int bestandsopdracht(sqlite3_file* f, int op, void* arg) {
    return bestand(f)->echt()->pMethods->xFileControl(bestand(f)->echt(), op, arg);
}
int sectorgrootte(sqlite3_file* f) {
    return bestand(f)->echt()->pMethods->xSectorSize(bestand(f)->echt());
}
int kenmerken(sqlite3_file* f) {
    return bestand(f)->echt()->pMethods->xDeviceCharacteristics(bestand(f)->echt());
}

int open(sqlite3_vfs*, sqlite3_filename naam, sqlite3_file* f, int vlaggen, int* uitvlaggen) {
    Bestand* b = bestand(f);
    std::memset(b, 0, sizeof(Bestand));
    const int rc = systeem->xOpen(systeem, naam, b->echt(), vlaggen, uitvlaggen);
    if (b->echt()->pMethods == nullptr) {
        return rc;
    }
    b->pad = new QString(naam ? QString::fromUtf8(naam) : QString());
    b->basis.pMethods = &methoden;
    return rc;
}

void installeer() {
    systeem = sqlite3_vfs_find(nullptr);
    laag = *systeem;
    laag.zName = "stroomuitval";
    laag.szOsFile = int(sizeof(Bestand)) + systeem->szOsFile;
    laag.xOpen = open;
    laag.pNext = nullptr;
    methoden = {};
    // Version 1: no shared memory and no memory mapping, so every change passes through here.
    methoden.iVersion = 1;
    methoden.xClose = sluit;
    methoden.xRead = lees;
    methoden.xWrite = schrijf;
    methoden.xTruncate = kortIn;
    methoden.xSync = sync;
    methoden.xFileSize = grootte;
    methoden.xLock = vergrendel;
    methoden.xUnlock = ontgrendel;
    methoden.xCheckReservedLock = vergrendeld;
    methoden.xFileControl = bestandsopdracht;
    methoden.xSectorSize = sectorgrootte;
    methoden.xDeviceCharacteristics = kenmerken;
    sqlite3_vfs_register(&laag, 1);
}

void verwijder() {
    sqlite3_vfs_unregister(&laag);
    sqlite3_vfs_register(systeem, 1);
}

// Copies the folder as a power cut now would leave it on disk.
void kopieerNaUitval(const QString& van, const QString& naar) {
    QDir().mkpath(naar);
    for (const QString& naam : QDir(van).entryList(QDir::Files)) {
        const QString bron = van + u'/' + naam;
        QFile::copy(bron, naar + u'/' + naam);
        if (nietGesyncteInkorting.contains(bron)) {
            QFile doel(naar + u'/' + naam);
            QVERIFY(doel.open(QIODevice::WriteOnly | QIODevice::Truncate));
            doel.write(nietGesyncteInkorting.value(bron));
        }
    }
}

} // namespace Stroomuitval

const QString lessen = u"leerkrachten/u1/lessen"_s;

} // namespace

class DocumentopslagTest : public QObject {
    Q_OBJECT

private slots:
    // A power cut right after a commit returned keeps that commit: the journal's truncation that
    // marks it done must be on disk before the write is acknowledged.
    void bevestigdeSchrijfactieOverleeftStroomuitval() {
        QTemporaryDir map;
        const QString account = map.filePath(u"voor/account.sqlite"_s);
        const QString gedeeld = map.filePath(u"voor/gedeeld.sqlite"_s);
        Stroomuitval::installeer();
        Stroomuitval::nietGesyncteInkorting.clear();
        {
            Documentopslag opslag(account, gedeeld);
            opslag.begin();
            opslag.schrijf(lessen, u"L1"_s, std::nullopt, QCborMap{{u"onderwerp"_s, u"eerste"_s}});
            opslag.bevestig();
            opslag.begin();
            opslag.schrijf(lessen, u"L1"_s, QCborMap{{u"onderwerp"_s, u"eerste"_s}},
                           QCborMap{{u"onderwerp"_s, u"bevestigd"_s}});
            opslag.bevestig();
        }
        Stroomuitval::verwijder();
        Stroomuitval::kopieerNaUitval(map.filePath(u"voor"_s), map.filePath(u"na"_s));

        Documentopslag opslag(map.filePath(u"na/account.sqlite"_s), map.filePath(u"na/gedeeld.sqlite"_s));
        const std::optional<QCborMap> les = opslag.lees(lessen, u"L1"_s);
        QVERIFY(les);
        QCOMPARE(les->value(u"onderwerp"_s).toString(), u"bevestigd"_s);
    }

    // Another connection cannot take the write lock between a transaction's start and its first
    // write, so the transaction never fails halfway on "database is locked".
    void transactieNeemtSchrijfslotBijBegin() {
        QTemporaryDir map;
        const QByteArray account = map.filePath(u"account.sqlite"_s).toUtf8();
        Documentopslag opslag(QString::fromUtf8(account), map.filePath(u"gedeeld.sqlite"_s));
        sqlite3* ander = nullptr;
        QCOMPARE(sqlite3_open(account.constData(), &ander), SQLITE_OK);

        opslag.begin();
        QCOMPARE(sqlite3_exec(ander, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_BUSY);
        opslag.schrijf(lessen, u"L1"_s, std::nullopt, QCborMap{{u"onderwerp"_s, u"x"_s}});
        opslag.bevestig();

        QCOMPARE(sqlite3_exec(ander, "BEGIN IMMEDIATE; COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(ander);

        // Nested transactions still undo only their own part.
        opslag.begin();
        opslag.begin();
        opslag.schrijf(lessen, u"L2"_s, std::nullopt, QCborMap{{u"onderwerp"_s, u"y"_s}});
        opslag.draaiTerug();
        opslag.bevestig();
        QVERIFY(opslag.lees(lessen, u"L1"_s));
        QVERIFY(!opslag.lees(lessen, u"L2"_s));
    }
};

QTEST_GUILESS_MAIN(DocumentopslagTest)
#include "DocumentopslagTest.moc"
