#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Activiteiten/Repetitieuur.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Opslagvorm/Documentlezer.h"
#include "Kern/Opslagvorm/Recordhash.h"

#include <QCborMap>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// One entry of the teacher's calendar: a technical test, a recital, a piano rehearsal or any other
// activity, entered by the teacher or taken over from a followed calendar; stored as
// activiteiten/{id}.
struct Activiteit {
    enum class Soort { technischeProef, toonmoment, pianorepetitie, andere };

    QString id;
    Schooljaar schooljaar;
    Soort soort = Soort::andere;
    QString titel;
    QDateTime datum; // the start; the first day of a multi-day activity
    std::optional<QDateTime> einde;
    bool heleDag = false;
    QString plaats;
    std::optional<QString> academieId;
    QString inspeellokaal;
    QString notitie;
    bool notitieThuis = false; // the families see the note too
    std::optional<QDateTime> herinnerOp;
    bool herinneringWeg = false;
    std::optional<QString> bron; // the followed calendar it came from
    bool verborgen = false;
    std::optional<QString> eigenTitel;
    bool lesvrij = false;
    QStringList lesvrijVoor;
    bool verdwenen = false;
    bool datumVolgt = false;
    bool metProgramma = false;
    std::optional<QString> agendaId;     // own agenda
    std::optional<QString> toonmomentId; // the recital a piano rehearsal prepares
    QList<Repetitieuur> uren;

    // Kinds.
    static QList<Soort> alleSoorten();
    static QList<Soort> kiesbareSoorten(); // toonmoment, technischeProef, andere
    static QString ruweWaarde(Soort soort);
    // Exact; nothing for a text that names no kind.
    static std::optional<Soort> uitRuweWaarde(const QString& tekst);
    static QString naam(Soort soort);
    static QString menunaam(Soort soort);
    static QString bladnaam(Soort soort);
    static QString symbool(Soort soort);
    static bool heeftAltijdProgramma(Soort soort);

    static const QString toonmomentenuitleg;

    // The school year that holds `datum` in the Brussels calendar.
    static Schooljaar schooljaarVan(const QDateTime& datum);

    // Days and texts. `kalender` decides where days begin and end and, here, also the words; the
    // texts without one are the teacher's own, in the computer's calendar.
    QDateTime eersteDag(const Kalender& kalender) const;
    QDateTime laatsteDag(const Kalender& kalender) const;
    bool isMeerdaags(const Kalender& kalender) const;
    bool isMeerdaagsOfHeleDag() const;
    bool duurtNogOp(const QDateTime& dag, const Kalender& kalender) const;
    // Whether it covers the Brussels day that starts at `dagbegin`: first and last day included, also
    // while its date is still to follow.
    bool valtOp(const QDateTime& dagbegin) const;
    QString datumtekst(const Kalender& kalender) const;
    // "Datum volgt" while the date is not fixed, else `datumtekst`.
    QString datumomschrijving(const Kalender& kalender = Kalender::vanHetSysteem()) const;
    // Nothing for a whole-day activity, else the hour of `datum`.
    std::optional<QString> tijdtekst(const Kalender& kalender = Kalender::vanHetSysteem()) const;
    QString wanneertekst(const QDateTime& vandaag, const Kalender& kalender) const;
    QString weergavetitel() const;
    bool heeftEigenTitel() const;
    // The trimmed note as far as families may read it: when it is meant for home, for a piano
    // rehearsal, or from a followed calendar; nothing for a blank note or one for the teacher alone.
    std::optional<QString> notitieVoorThuis() const;

    // The words by which a shown title looks like a day without lessons, in the order they are tried.
    static const QStringList lesvrijeTrefwoorden;
    // Whether `weergavetitel`, in lower case, holds one of them, also inside a longer word.
    bool lijktLesvrij() const;

    // Reminders.
    bool herinneringGeldt(const QDateTime& dag, const Kalender& kalender) const;
    bool herinneringBlijftWeg(const std::optional<QDateTime>& nieuw, const Kalender& kalender) const;
    static QDateTime standaardHerinnering(const QDateTime& datum, const QDateTime& vandaag,
                                          const Kalender& kalender);
    // The Brussels day of a date picked in the teacher's calendar, never after the activity's own day.
    static QDateTime herinneringsdag(const QDateTime& gekozen, const Activiteit& activiteit,
                                     const Kalender& gebruiker = Kalender::vanHetSysteem());

    // Programmes, search, order.
    bool heeftProgramma() const;
    // It reaches a family only through the pupil's own programme or slot: a test, a recital, a piano
    // rehearsal, or any activity with a programme.
    bool alleenVoorDeelnemers() const;
    bool staatBijToonmomenten() const { return heeftProgramma() && !bron; }
    bool komtUitAgenda() const { return bron.has_value(); }
    bool pastBijZoekterm(const QString& zoek) const;
    static bool komtVoor(const Activiteit& a, const Activiteit& b);

    // Slots. The first in stored order holding one of the participants (also known as `uurVoor`).
    std::optional<Repetitieuur> uurVan(const QSet<QString>& deelnemerIds) const;
    // The slots moved onto `dag` at their own clock times (seconds 0), sorted by begin, equal begins in
    // stored order. Changes nothing stored.
    QList<Repetitieuur> urenOpDag(QDate dag, const Kalender& kalender) const;
    static void sorteerUrenOpBegin(QList<Repetitieuur>& uren);
    // Place and academy, warm-up room, note: the lines under a recital's title.
    QStringList programmagegevens(const std::optional<QString>& academietekst) const;

    // The optionals only when present; the kind as its raw value.
    QCborMap naarDocument() const;
    // Only `id` is required. Without `datum` a fixed moment, so that every read of one document gives
    // the same record: the first day of the stored school year, else 1 January 1970 in Brussels.
    // Without `schooljaar` the school year of `datum`; an unknown kind is `andere`. Throws Leesfout.
    static Activiteit lees(const Documentlezer& lezer);

    bool operator==(const Activiteit&) const = default;
};

inline size_t qHash(const Activiteit& record, size_t seed = 0) {
    return recordhash(record, seed);
}
