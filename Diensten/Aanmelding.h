#pragma once

#include "Diensten/AppleBewijs.h"
#include "Kern/Account/Aanmeldmethoden.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

// The sign-in service the session talks to.
class Aanmelding {
public:
    // The signed-in user; a missing value is the empty text.
    struct Gebruiker {
        QString uid;
        QString email;
        QString naam;
        bool operator==(const Gebruiker&) const = default;
    };

    virtual ~Aanmelding() = default;

    virtual QCoro::Task<std::optional<Gebruiker>> huidigeGebruiker() = 0;
    // False only when the account is gone or may no longer be used; a network failure answers true.
    virtual QCoro::Task<bool> bestaatNog() = 0;
    virtual QCoro::Task<Gebruiker> meldAanMetApple(AppleBewijs bewijs) = 0;
    // Apple's page over a window of the application; `metNaam` also asks the name and the address.
    // Fails with Aanmeldingafgebroken when the teacher cancels.
    virtual QCoro::Task<AppleBewijs> vraagAppleViaWeb(bool metNaam) = 0;
    virtual QCoro::Task<Gebruiker> meldAanMetGoogle() = 0;
    virtual QCoro::Task<Gebruiker> meldAanMetEmail(QString email, QString wachtwoord) = 0;
    virtual QCoro::Task<Gebruiker> registreerMetEmail(QString email, QString wachtwoord) = 0;
    virtual QCoro::Task<> stuurWachtwoordmail(QString naar) = 0;
    // Signs out of the sign-in client at once; touches nothing else.
    virtual void meldAf() = 0;
    // Waits a while for pending writes, then signs out and, with a cloud, removes the local copies;
    // never fails. False when writes could not be sent yet: they stay on this computer.
    virtual QCoro::Task<bool> meldAfEnWis() = 0;
    virtual QCoro::Task<Aanmeldmethoden> aanmeldmethoden() = 0;
    virtual QCoro::Task<> voegWachtwoordToe(QString email, QString wachtwoord) = 0;
    // Asks the server to mail the signed-in account's new address for confirmation; without a cloud
    // there is no one to send it, which it says.
    virtual QCoro::Task<> stuurBevestigingsmail() = 0;
    virtual QCoro::Task<> trekAppleIn(QString autorisatiecode) = 0;
};
