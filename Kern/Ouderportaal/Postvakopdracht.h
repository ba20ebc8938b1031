#pragma once

#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QDateTime>
#include <QString>

#include <optional>

// One job of the mail outbox: a document of the teacher's collection `postvak` that the server's
// mail worker picks up, delivers and writes its outcome into.
struct Postvakopdracht {
    // Progress of a job that sends several mails, written by the worker.
    struct Voortgang {
        qint64 gedaan = 0;
        qint64 totaal = 0;

        bool operator==(const Voortgang&) const = default;
    };

    // `soort` is one of these; other texts are kept as they are.
    static inline const QString vraagLesmomenten = QStringLiteral("vraagLesmomenten");
    static inline const QString stuurPartituur = QStringLiteral("stuurPartituur");
    static inline const QString stuurLesmail = QStringLiteral("stuurLesmail");
    static inline const QString stuurRoostermail = QStringLiteral("stuurRoostermail");
    static inline const QString antwoordOuder = QStringLiteral("antwoordOuder");
    static inline const QString stuurActiviteitenmail = QStringLiteral("stuurActiviteitenmail");
    static inline const QString stuurLeswijzigingen = QStringLiteral("stuurLeswijzigingen");

    // `stand` goes from "wacht" through "bezig" to "verstuurd" or "mislukt".
    static inline const QString wacht = QStringLiteral("wacht");
    static inline const QString bezig = QStringLiteral("bezig");
    static inline const QString verstuurd = QStringLiteral("verstuurd");
    static inline const QString mislukt = QStringLiteral("mislukt");

    // The longest description the teacher sees, in user-perceived characters.
    static constexpr qsizetype langsteOmschrijving = 300;

    QString soort;
    QCborMap inhoud; // the payload, written unchanged
    QString omschrijving;
    QString stand = wacht;
    QDateTime aangemaaktOp;
    // Written by the worker only.
    std::optional<QDateTime> begonnenOp;
    std::optional<Voortgang> voortgang;
    std::optional<QString> fout;

    // A new job as the application writes it: waiting, made now, its description cut to 300
    // characters.
    static Postvakopdracht nieuw(QString soort, QCborMap inhoud, const QString& omschrijving,
                                 const QDateTime& nu);

    // The five keys of the application, then the worker's keys that are present.
    QCborMap naarDocument() const;
    // Missing texts are "", a missing payload an empty map, a missing state "wacht", a missing
    // creation time the moment of reading. Throws Leesfout.
    static Postvakopdracht lees(const Documentlezer& lezer);

    bool operator==(const Postvakopdracht&) const = default;
};
