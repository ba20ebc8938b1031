#pragma once

#include "Diensten/Aanmelding.h"
#include "Diensten/AppleViaWeb.h"

#include <QPointer>

#include <memory>

class Websessie;
class Wolkapp;

// The sign-in service on the default cloud app's sign-in client (or the given app's). On the
// embedded backend the accounts are local: no mail can be sent and Google is not available.
class FirebaseAanmelding : public Aanmelding {
public:
    explicit FirebaseAanmelding(Wolkapp* app = nullptr);
    ~FirebaseAanmelding() override;

    // The window in which outside providers show their page; without one they fail with geenVenster.
    void zetWebsessie(std::shared_ptr<Websessie> websessie) { m_websessie = std::move(websessie); }
    void zetAppleInstellingen(AppleViaWeb::Instellingen instellingen) { m_apple = std::move(instellingen); }

    QCoro::Task<std::optional<Gebruiker>> huidigeGebruiker() override;
    QCoro::Task<bool> bestaatNog() override;
    QCoro::Task<Gebruiker> meldAanMetApple(AppleBewijs bewijs) override;
    QCoro::Task<AppleBewijs> vraagAppleViaWeb(bool metNaam) override;
    QCoro::Task<Gebruiker> meldAanMetGoogle() override;
    QCoro::Task<Gebruiker> meldAanMetEmail(QString email, QString wachtwoord) override;
    QCoro::Task<Gebruiker> registreerMetEmail(QString email, QString wachtwoord) override;
    QCoro::Task<> stuurWachtwoordmail(QString naar) override;
    void meldAf() override;
    QCoro::Task<bool> meldAfEnWis() override;
    QCoro::Task<Aanmeldmethoden> aanmeldmethoden() override;
    QCoro::Task<> voegWachtwoordToe(QString email, QString wachtwoord) override;
    QCoro::Task<> stuurBevestigingsmail() override;
    QCoro::Task<> trekAppleIn(QString autorisatiecode) override;

    // How long sign-out waits for pending writes.
    static constexpr int wachttijdMs = 5000;
    // Whether Apple and Google can sign in: only with a cloud account, never on the local accounts.
    static bool merkenBeschikbaar();
    // Shown for the password mail when the accounts are local.
    static QString geenWachtwoordmail();
    // The loopback port at which Google's page answers.
    static constexpr int googlepoort = 53682;

private:
    Wolkapp* app() const;
    Wolkapp& vereistApp() const;

    QPointer<Wolkapp> m_app;
    std::shared_ptr<Websessie> m_websessie;
    AppleViaWeb::Instellingen m_apple = AppleViaWeb::Instellingen::standaard();
};
