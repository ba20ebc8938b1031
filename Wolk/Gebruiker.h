#pragma once

#include <QList>
#include <QString>

// The signed-in account as the sign-in client knows it.
struct Gebruiker {
    // One way of signing in linked to the account ("password", "google.com", "apple.com").
    struct Provider {
        QString providerId;
        QString email;
        bool operator==(const Provider&) const = default;
    };

    QString uid;
    QString email;
    QString weergavenaam;
    QList<Provider> providers;

    bool operator==(const Gebruiker&) const = default;
};
