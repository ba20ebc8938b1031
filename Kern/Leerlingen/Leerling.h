#pragma once

#include "Kern/Leerlingen/Contactgegeven.h"
#include "Kern/Leerlingen/Kenmerk.h"
#include "Kern/Opslagvorm/Documentlezer.h"
#include "Kern/Opslagvorm/Recordhash.h"

#include <QCborMap>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class Kalender;
class Klok;

// One pupil of the teacher, at one academy.
struct Leerling {
    QString id;
    QString academieId;
    QString voornaam;
    QString familienaam;
    std::optional<QDateTime> geboortedatum;
    QList<Contactgegeven> contact;
    std::optional<QString> adres;
    std::optional<QString> instrument;
    std::optional<QString> notitie;
    bool actief = true; // false: archived
    QList<Kenmerk> kenmerken;
    std::optional<QString> foto; // id of the current photo in the file store
    std::optional<QString> vereniging;

    // First and family name, an empty part left out, parts not trimmed.
    QString volledigeNaam() const;
    // The full name, or "Naamloze leerling".
    QString weergavenaam() const;
    // Natural, locale-aware order of the display names, then of the family names.
    static bool komtVoor(const Leerling& a, const Leerling& b);
    static QList<Leerling> gesorteerd(QList<Leerling> leerlingen);

    QList<Contactgegeven> emailcontacten() const;
    QList<Contactgegeven> telefooncontacten() const;
    // E-mail entries whose value is not blank (white space trimmed, line breaks kept).
    QList<Contactgegeven> mailcontacten() const;
    // Those of `mailcontacten` that receive mails.
    QList<Contactgegeven> mailontvangers() const;
    // The values of `mailcontacten`, untrimmed.
    QStringList mailadressen() const;
    // The addresses of `mailontvangers` that mails can go to: trimmed, lower-cased, only those that are
    // one address (`Contactgegeven::isMailadres`), each once, in contact order.
    QStringList bruikbareMailadressen() const;

    // The addresses with parent-portal access: e-mail entries with the portal ticked whose value is an
    // address (`Contactgegeven::isMailadres`); trimmed, lower-cased, each once, in contact order.
    QStringList portaaladressen() const;
    // Those of them that no entry with portal access has been invited on yet.
    QStringList nietUitgenodigdePortaaladressen() const;
    // The invitation moment of the first portal entry with this (normalised) address, which may have
    // none; none without such an entry.
    std::optional<QDateTime> portaalUitgenodigdOp(const QString& adres) const;
    // Marks the portal entries with one of these (trimmed, lower-cased) addresses as invited on
    // `datum`; whether any entry changed.
    bool markeerPortaalUitgenodigd(const QSet<QString>& adressen, const QDateTime& datum);

    // Whole calendar years from the birth date to the moment in that calendar; negative before it.
    std::optional<qint64> leeftijdOp(const QDateTime& moment, const Kalender& kalender) const;
    // The same month and day as the birth date, at an age above 0.
    bool isJarigOp(const QDateTime& moment, const Kalender& kalender) const;
    // "Jarig vandaag — wordt 12" or "Jarig op deze dag — wordt 12".
    QString verjaardagstekst(const QDateTime& moment, const Kalender& kalender, const Klok& klok) const;

    QList<Kenmerk> kenmerkenOp(const QDateTime& moment) const;
    // Without the sensitive ones: what may be shown outside the record itself.
    QList<Kenmerk> zichtbareKenmerkenOp(const QDateTime& moment) const;

    // Every key in order; absent optionals left out.
    QCborMap naarDocument() const;
    // `id` is required; names and academy "" , lists empty, `actief` true, optionals absent.
    // `contact` and `kenmerken` are plain lists: one bad entry fails the pupil. Throws Leesfout.
    static Leerling lees(const Documentlezer& lezer);

    bool operator==(const Leerling&) const = default;
};

inline size_t qHash(const Leerling& record, size_t seed = 0) {
    return recordhash(record, seed);
}
