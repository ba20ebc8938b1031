#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// What a lesson mail says: built for one mail from the lesson and what the teacher adds, then
// turned into its subject, its body and an address for the teacher's own mail program. Never stored.
struct Lesmail {
    // One shared file in the mail.
    struct Verwijzing {
        QString titel;
        QString omschrijving;
        QString adres;

        bool operator==(const Verwijzing&) const = default;
    };

    QString voornaam; // empty for a group lesson
    QString vak;
    QDateTime datum;
    QString opdrachten; // empty when they do not go along
    QString bericht;
    QString notitie;
    QList<Verwijzing> links;
    std::optional<QDateTime> vervaltOp;
    QString ondertekening;
    std::optional<QString> portaal; // the parent portal, when the family can use it

    // "14 oktober": the lesson's day in Brussels.
    QString datumtekst() const;
    // "Piano van 14 oktober — Lotte", on one line (`Mailkop::onderwerp`).
    QString onderwerp() const;
    QString tekst() const;
    // Assignments, a message, a note or a link: greeting, signature and portal do not count.
    bool heeftInhoud() const;
    // mailto: with subject and body (`Mailtoadres::maak`, which leaves out an address that is not one);
    // nothing without content.
    std::optional<QUrl> mailtoLink(const QStringList& naar, const QStringList& bcc = {}) const;
};

inline size_t qHash(const Lesmail::Verwijzing& v, size_t seed = 0) {
    return qHashMulti(seed, v.titel, v.omschrijving, v.adres);
}
