#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The cloud project the clients talk to, read from the configuration file "wolk.json". The optional
// map "emulatoren" points one or more services at local stand-ins ("host:poort"), spoken to without
// TLS; the tests use it.
struct Wolkconfiguratie {
    QString projectId;
    QString apiSleutel;
    QString opslagemmer;
    QString googleClientId;
    QString databankEmulator;
    QString aanmeldEmulator;
    QString opslagEmulator;

    // None when the file does not exist; throws Wolkfout (invalid argument) when it cannot be used.
    static std::optional<Wolkconfiguratie> lees(const QString& bestand);

    // "projects/{project}/databases/(default)".
    QString databanknaam() const;
    // Where the document database answers: "host:poort", and whether TLS is used.
    QString databankdoel() const;
    bool databankBeveiligd() const { return databankEmulator.isEmpty(); }

    // The sign-in service's method ("accounts:signUp", …) and the token exchange, with the API key.
    QUrl aanmeldadres(const QString& methode) const;
    QUrl tokenadres() const;
    // The object list of the storage bucket; objects are addressed below it.
    QUrl opslagadres() const;
};
