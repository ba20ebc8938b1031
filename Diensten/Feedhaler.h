#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <optional>

// Fetches a followed calendar's feed: one GET of at most 5 MiB in at most 30 seconds, of which no more
// than that is ever held in memory, also of a body that never ends. A feed's link is a secret of its
// owner, so no error text, log line or warning here names it.
class Feedhaler {
public:
    struct Antwoord {
        std::optional<QByteArray> inhoud; // none: `fout` says why
        QString fout;
    };

    static constexpr qint64 maximumBytes = 5 * 1024 * 1024;
    static constexpr int maximumMs = 30 * 1000;

    static inline const QString teGroot = QStringLiteral("De agenda is groter dan 5 MB.");
    static inline const QString teLaat = QStringLiteral("De agenda antwoordde niet binnen 30 seconden.");
    static inline const QString nietBereikbaar =
        QStringLiteral("De agenda is niet bereikbaar. Kijk de link en de internetverbinding na.");
    static inline const QString onveilig =
        QStringLiteral("De beveiligde verbinding met de agenda lukte niet.");
    // "De agenda antwoordde met fout 404."
    static QString serverfout(int status);

    // Follows redirects only to addresses as safe as the first. Never throws.
    static QCoro::Task<Antwoord> haal(QUrl adres);
};
