#pragma once

#include "Diensten/Aanmelding.h"

#include <QPointer>

class Wolkapp;

// The sign-in service on the default cloud app's sign-in client (or the given app's). On the
// embedded backend the accounts are local: no mail can be sent and Google is not available.
class FirebaseAanmelding : public Aanmelding {
public:
    explicit FirebaseAanmelding(Wolkapp* app = nullptr) : m_app(app) {}

    QCoro::Task<std::optional<Gebruiker>> huidigeGebruiker() override;
    QCoro::Task<bool> bestaatNog() override;
    QCoro::Task<Gebruiker> meldAanMetGoogle() override;
    QCoro::Task<Gebruiker> meldAanMetEmail(QString email, QString wachtwoord) override;
    QCoro::Task<Gebruiker> registreerMetEmail(QString email, QString wachtwoord) override;
    QCoro::Task<> stuurWachtwoordmail(QString naar) override;
    QCoro::Task<> meldAfEnWis() override;
    QCoro::Task<Aanmeldmethoden> aanmeldmethoden() override;
    QCoro::Task<> voegWachtwoordToe(QString email, QString wachtwoord) override;

    // How long sign-out waits for pending writes.
    static constexpr int wachttijdMs = 5000;
    // Shown for the password mail when the accounts are local.
    static QString geenWachtwoordmail();

private:
    Wolkapp* app() const;
    Wolkapp& vereistApp() const;

    QPointer<Wolkapp> m_app;
};
