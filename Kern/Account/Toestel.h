#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QDateTime>
#include <QHashFunctions>
#include <QString>

class Voorkeuren;

// One computer on which the teacher uses the application; stored as toestellen/{id}. The
// application only writes it.
struct Toestel {
    QString id; // this computer's identifier, kept in the preferences under "toestelId"
    QString naam;
    QString platform;
    QString versie;
    QDateTime laatstGezien;

    // This computer's record, seen `nu`: the identifier (an upper-case UUID) made and kept on first use,
    // shared by every account on this computer; the computer's name; platform "Linux", the
    // platform this build runs on; the application's version, "?" when it has none.
    static Toestel ditToestel(Voorkeuren& voorkeuren, const QDateTime& nu);
    // The name for display: PRETTY_HOSTNAME of the machine-info text (shell quoting undone), else the
    // host name, else "Computer".
    static QString computernaam(const QString& machineInfo, const QString& hostnaam);

    QCborMap naarDocument() const;
    // Every key is required. Throws Leesfout.
    static Toestel lees(const Documentlezer& lezer);

    bool operator==(const Toestel&) const = default;
};

inline size_t qHash(const Toestel& t, size_t seed = 0) {
    return qHashMulti(seed, t.id, t.naam, t.platform, t.versie, t.laatstGezien);
}
