#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QUrl>

#include <optional>

// A message a family sent to the teacher through the portal; stored as ouderberichten/{id}.
struct Ouderbericht {
    QString id;
    QString leerlingId;
    QString leerlingnaam;
    QString van; // the sender's address
    QString tekst;
    QDateTime op;
    std::optional<QDateTime> gelezenOp; // absent: unread
    std::optional<QDateTime> beantwoordOp;

    // "Beantwoord op 3 mrt." (day and abbreviated month in the locale); nothing while unanswered.
    std::optional<QString> beantwoordTekst(const QLocale& locale = QLocale(QLocale::Dutch,
                                                                           QLocale::Belgium)) const;
    // A mailto address that answers the message with the message quoted (`Mailtoadres::maak`: a sender
    // that is not one address is left out of it).
    std::optional<QUrl> antwoordlink() const;

    // The optionals only when present.
    QCborMap naarDocument() const;
    // The five texts and `op` are required. Throws Leesfout.
    static Ouderbericht lees(const Documentlezer& lezer);

    bool operator==(const Ouderbericht&) const = default;
};
