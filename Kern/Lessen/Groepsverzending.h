#pragma once

#include "Kern/Administratie/Groepsuitkomst.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesmail.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;

// Who gets which mail about a group lesson: one mail to every family in bcc, and a mail of its own
// for each pupil whose note goes along. Built afresh from the current choices, never stored.
struct Groepsverzending {
    struct Persoonlijk {
        QString inschrijvingId;
        QString voornaam;     // empty when the pupil is not found
        QStringList adressen; // never empty
        QString notitie;      // trimmed, never empty
        bool operator==(const Persoonlijk&) const = default;
    };

    QStringList bcc;
    QList<Persoonlijk> persoonlijk;

    bool operator==(const Groepsverzending&) const = default;

    // `gekozen` get the mail; of those in `metNotitie` a non-blank note goes along in a mail of their
    // own. A family that asked for no lesson mail gets none; `extra` addresses that are not blank go
    // in bcc. Every address is trimmed (`Mailkop::adres`) and appears once, ignoring case; one that is
    // no address stays, for `adresfout` to name.
    static Groepsverzending maak(const Les& les, const QString& lesuurId, const QSet<QString>& gekozen,
                                 const QSet<QString>& metNotitie, const QStringList& extra,
                                 const Administratie& administratie);
    // The enrolments whose note, trimmed, is not empty.
    static QSet<QString> standaardNotitieIds(const Les& les);
    static Lesmail persoonlijkeLesmail(Lesmail lesmail, const Persoonlijk& persoonlijk);

    // `bcc`, then the addresses of each personal mail.
    QStringList alleAdressen() const;
    bool isLeeg() const { return bcc.isEmpty() && persoonlijk.isEmpty(); }
    // The refusal of the first of `alleAdressen` that is not one address (`Mailkop::adresfout`).
    std::optional<QString> adresfout() const;

    // The personal mails first, then the bcc mail when the mail has content; stops at the first
    // refusal, answering the records of what left before it. `overslaan` holds the parts (an
    // enrolment id, or an empty text for the bcc mail) that already left and are not sent again.
    QCoro::Task<Groepsuitkomst> verstuur(Lesmail lesmail, QStringList linkIds,
                                         std::optional<QString> academieId, Administratie& administratie,
                                         std::function<void()> voortgang = {},
                                         QSet<QString> overslaan = {}) const;
    // The same, bound as the sender the store's group send takes.
    Groepsuitkomst::Verzender verzender(Lesmail lesmail, QStringList linkIds,
                                        std::optional<QString> academieId, Administratie& administratie,
                                        std::function<void()> voortgang = {}) const;
};
