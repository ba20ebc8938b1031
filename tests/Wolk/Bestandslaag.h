// A file layer over the system's, the default for the connections opened while it is installed: every
// opening, read, write, truncation, sync and lock passes through it, and a test hooks in where it needs
// to (what a power cut would leave on disk, a slow disk, a build caught halfway).
#pragma once

#include <QString>

#include <sqlite3.h>

#include <cstring>
#include <functional>

class Bestandslaag {
public:
    struct Haken {
        // Before the file at `pad`, still whole in `echt`, is cut to `lengte`.
        std::function<void(const QString& pad, sqlite3_file* echt, sqlite3_int64 lengte)> voorInkorting;
        std::function<void(const QString& pad)> voorOpenen;
        std::function<void(const QString& pad)> voorSync;
        std::function<void()> voorLezen;
        std::function<void(const QString& pad, int bytes)> voorSchrijven;
        // An error code in place of the write (SQLITE_FULL as a full disk gives it), or SQLITE_OK.
        std::function<int(const QString& pad)> schrijffout;
        // Around asking for a lock of `niveau` (SQLITE_LOCK_SHARED …), the second with SQLite's answer.
        std::function<void(int niveau)> voorVergrendeling;
        std::function<void(int niveau, int rc)> naVergrendeling;
    };
    // Called from every thread that uses a connection: set before they open, cleared after they end.
    static Haken& haken() {
        static Haken h;
        return h;
    }

    static void installeer() {
        systeem() = sqlite3_vfs_find(nullptr);
        laag() = *systeem();
        laag().zName = "bestandslaag";
        laag().szOsFile = int(sizeof(Bestand)) + systeem()->szOsFile;
        laag().xOpen = open;
        laag().pNext = nullptr;
        sqlite3_io_methods& m = methoden();
        m = {};
        // Version 1: no shared memory and no memory mapping, so every change passes through here.
        m.iVersion = 1;
        m.xClose = sluit;
        m.xRead = lees;
        m.xWrite = schrijf;
        m.xTruncate = kortIn;
        m.xSync = sync;
        m.xFileSize = grootte;
        m.xLock = vergrendel;
        m.xUnlock = ontgrendel;
        m.xCheckReservedLock = vergrendeld;
        m.xFileControl = bestandsopdracht;
        m.xSectorSize = sectorgrootte;
        m.xDeviceCharacteristics = kenmerken;
        sqlite3_vfs_register(&laag(), 1);
    }

    static void verwijder() {
        sqlite3_vfs_unregister(&laag());
        sqlite3_vfs_register(systeem(), 1);
        haken() = {};
    }

private:
    struct Bestand {
        sqlite3_file basis;
        QString* pad;
        sqlite3_file* echt() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static sqlite3_vfs*& systeem() {
        static sqlite3_vfs* s = nullptr;
        return s;
    }
    static sqlite3_vfs& laag() {
        static sqlite3_vfs l;
        return l;
    }
    static sqlite3_io_methods& methoden() {
        static sqlite3_io_methods m;
        return m;
    }
    static Bestand* bestand(sqlite3_file* f) { return reinterpret_cast<Bestand*>(f); }
    static sqlite3_file* echt(sqlite3_file* f) { return bestand(f)->echt(); }

    static int open(sqlite3_vfs*, sqlite3_filename naam, sqlite3_file* f, int vlaggen, int* uitvlaggen) {
        if (haken().voorOpenen) {
            haken().voorOpenen(naam ? QString::fromUtf8(naam) : QString());
        }
        Bestand* b = bestand(f);
        std::memset(b, 0, sizeof(Bestand));
        const int rc = systeem()->xOpen(systeem(), naam, b->echt(), vlaggen, uitvlaggen);
        if (b->echt()->pMethods == nullptr) {
            return rc;
        }
        b->pad = new QString(naam ? QString::fromUtf8(naam) : QString());
        b->basis.pMethods = &methoden();
        return rc;
    }
    static int sluit(sqlite3_file* f) {
        const int rc = echt(f)->pMethods->xClose(echt(f));
        delete bestand(f)->pad;
        return rc;
    }
    static int lees(sqlite3_file* f, void* buf, int n, sqlite3_int64 plek) {
        if (haken().voorLezen) {
            haken().voorLezen();
        }
        return echt(f)->pMethods->xRead(echt(f), buf, n, plek);
    }
    static int schrijf(sqlite3_file* f, const void* buf, int n, sqlite3_int64 plek) {
        if (haken().voorSchrijven) {
            haken().voorSchrijven(*bestand(f)->pad, n);
        }
        if (haken().schrijffout) {
            if (const int rc = haken().schrijffout(*bestand(f)->pad); rc != SQLITE_OK) {
                return rc;
            }
        }
        return echt(f)->pMethods->xWrite(echt(f), buf, n, plek);
    }
    static int kortIn(sqlite3_file* f, sqlite3_int64 lengte) {
        if (haken().voorInkorting) {
            haken().voorInkorting(*bestand(f)->pad, echt(f), lengte);
        }
        return echt(f)->pMethods->xTruncate(echt(f), lengte);
    }
    static int sync(sqlite3_file* f, int vlaggen) {
        if (haken().voorSync) {
            haken().voorSync(*bestand(f)->pad);
        }
        return echt(f)->pMethods->xSync(echt(f), vlaggen);
    }
    static int grootte(sqlite3_file* f, sqlite3_int64* uit) {
        return echt(f)->pMethods->xFileSize(echt(f), uit);
    }
    static int vergrendel(sqlite3_file* f, int niveau) {
        if (haken().voorVergrendeling) {
            haken().voorVergrendeling(niveau);
        }
        const int rc = echt(f)->pMethods->xLock(echt(f), niveau);
        if (haken().naVergrendeling) {
            haken().naVergrendeling(niveau, rc);
        }
        return rc;
    }
    static int ontgrendel(sqlite3_file* f, int niveau) { return echt(f)->pMethods->xUnlock(echt(f), niveau); }
    static int vergrendeld(sqlite3_file* f, int* uit) {
        return echt(f)->pMethods->xCheckReservedLock(echt(f), uit);
    }
    static int bestandsopdracht(sqlite3_file* f, int op, void* arg) {
        return echt(f)->pMethods->xFileControl(echt(f), op, arg);
    }
    static int sectorgrootte(sqlite3_file* f) { return echt(f)->pMethods->xSectorSize(echt(f)); }
    static int kenmerken(sqlite3_file* f) { return echt(f)->pMethods->xDeviceCharacteristics(echt(f)); }
};
