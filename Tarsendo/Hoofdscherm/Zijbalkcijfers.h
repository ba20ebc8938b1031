#pragma once

#include <QDateTime>

class Administratie;
class Kalender;

// The numbers the sidebar shows, all worked out anew from the store at each rendering.
struct Zijbalkcijfers {
    qint64 vandaag = 0;              // lesson hours today
    qint64 alleLessen = 0;           // lessons with content, every school year
    qint64 leswijzigingen = 0;       // lines of the lesson-change screen
    qint64 activiteiten = 0;         // coming activities not hidden
    qint64 toonmomenten = 0;         // own recitals still to come
    qint64 alleWerken = 0;           // own works and the borrowed ones not hidden or taken over
    qint64 favorieten = 0;           // own works marked as favourite
    qint64 eigenMateriaal = 0;       // own teaching material
    qint64 leerlingmateriaal = 0;    // drawings, attachments and recordings of pupils' own lessons
    qint64 delingenDoorMij = 0;      // colleagues reading along in this library
    qint64 geleendeBibliotheken = 0; // libraries read along in
    qint64 alleLeerlingen = 0;       // active pupils
    qint64 ongelezenBerichten = 0;   // unread messages from families
    qint64 gearchiveerd = 0;
    qint64 onvolledigeLeerlingen = 0;
    qint64 ontbrekendeLessen = 0;
    qint64 lesmomenten = 0; // weekly lesson hours of the school year in view

    // `kalender` is the user's own calendar for "today".
    static Zijbalkcijfers tel(const Administratie& administratie, const QDateTime& nu,
                              const Kalender& kalender);

    bool operator==(const Zijbalkcijfers&) const = default;
};
