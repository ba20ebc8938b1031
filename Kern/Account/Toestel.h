#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QDateTime>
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

    // This computer's record (platform "Linux"): the identifier made and kept on first use, the host name
    // ("Computer" when there is none), the application's version ("?" when unknown), seen `nu`.
    static Toestel ditToestel(Voorkeuren& voorkeuren, const QDateTime& nu);

    QCborMap naarDocument() const;
    // Every key is required. Throws Leesfout.
    static Toestel lees(const Documentlezer& lezer);

    bool operator==(const Toestel&) const = default;
};
