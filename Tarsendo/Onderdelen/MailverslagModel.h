#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Les.h"

#include <optional>

// What the mail record shows: one entry per mail sent about a lesson, the newest first.
class MailverslagModel {
public:
    static inline const QString aan = QStringLiteral("Aan  "); // two spaces
    static inline const QString nietBewaard =
        QStringLiteral("Wat er in deze mail stond, is niet meer bewaard.");

    struct Regel {
        QString id;
        QString tijd;                // "Gemaild op …", or "Klaargezet op …" for a queued one
        bool klaargezet = false;     // only put in the outbox: the waiting mark
        std::optional<QString> naar; // the addresses joined, only when there are some
        // With a text: the subject (empty: left out) and the text in a card; without: the notice.
        bool bewaard = true;
        QString onderwerp;
        QString tekst;
        bool lijnErvoor = false; // every entry but the first

        bool operator==(const Regel&) const = default;
    };

    // `wachtreden` as the mail service gives it, for the mails that only got queued.
    explicit MailverslagModel(QList<Les::Verstuurd> mails, Kalender kalender = Kalender::vanHetSysteem(),
                              std::optional<QString> wachtreden = std::nullopt);

    const QList<Regel>& regels() const { return m_regels; }

private:
    QList<Regel> m_regels;
};
