#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"
#include "Kern/Opslagvorm/Recordhash.h"

#include <QCborMap>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One e-mail address or phone number of a pupil or the family.
struct Contactgegeven {
    enum class Soort { email, telefoon };

    QString id;
    Soort soort = Soort::email;
    QString label;        // whose entry it is, as the teacher writes it
    QString waarde;       // the address or number
    bool voorMail = true; // receives the lesson mails
    bool portaal = false; // has access to the parent portal
    std::optional<QDateTime> portaalUitgenodigd;

    // "E-mailadres", "Telefoon".
    static QString omschrijving(Soort soort);
    // "email", "telefoon".
    static QString ruweWaarde(Soort soort);
    // The labels offered for an entry: "Leerling", "Mama", "Papa", "Ouders", "Thuis", "Werk", "Andere".
    static const QStringList& labelkeuzes();
    // Whether the text, trimmed of white space and line breaks, is one address name@domain: one "@",
    // before it dot-separated parts of letters, digits and the atom signs of RFC 5322, after it two
    // or more dot-separated labels of letters, digits and inner hyphens. White space, control
    // characters, commas, semicolons, angle brackets and quotes never stand in one. Only such an
    // address may be given access to the parent portal or go into a mail (`Mailkop`).
    static bool isMailadres(const QString& tekst);

    // The value as addresses are compared: white space and line breaks trimmed, lower case.
    QString adressleutel() const;
    // "label — waarde", or the value alone without a label.
    QString weergavetekst() const;
    // Turning portal access off also forgets the invitation; turning it on leaves the date alone.
    void zetPortaal(bool aan);

    // The e-mail entries in their order, then all others in theirs.
    static QList<Contactgegeven> mailEerst(const QList<Contactgegeven>& lijst);
    // Appends the entry and puts the e-mail entries first: how an entry is added to a pupil.
    static void voegToe(QList<Contactgegeven>& lijst, Contactgegeven nieuw);

    // Every key in order; `portaalUitgenodigd` only when present.
    QCborMap naarDocument() const;
    // Every key may be missing or null: `soort` email, texts "", `voorMail` true, `portaal` false; an
    // entry without id gets one derived from its place. `soort` "email" is email, every other text
    // telefoon, and a value that is no text makes the entry unreadable. Throws Leesfout.
    static Contactgegeven lees(const Documentlezer& lezer);

    bool operator==(const Contactgegeven&) const = default;
};

inline size_t qHash(const Contactgegeven& record, size_t seed = 0) {
    return recordhash(record, seed);
}
