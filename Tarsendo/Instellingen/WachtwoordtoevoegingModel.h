#pragma once

#include "Kern/Account/Leerkracht.h"

#include <QObject>
#include <QPointer>

#include <functional>

class Sessie;

// Adding an e-mail address and password to an account that signs in with Apple or Google. The password
// lives only in the fields while the sheet is shown and goes to the session once per attempt.
class WachtwoordtoevoegingModel : public QObject {
    Q_OBJECT
public:
    // The domain of Apple's private e-mail relay: such an address is no address to sign in with.
    static inline const QString relaydomein = QStringLiteral("privaterelay.appleid.com");

    WachtwoordtoevoegingModel(Sessie& sessie, const Leerkracht& leerkracht, std::function<void()> sluit,
                              QObject* ouder = nullptr);

    const QString& email() const { return m_email; }
    const QString& wachtwoord() const { return m_wachtwoord; }
    const QString& herhaling() const { return m_herhaling; }
    bool bezig() const { return m_bezig; }
    const QString& fout() const { return m_fout; }
    bool gelukt() const { return m_gelukt; }

    void zetEmail(const QString& email);
    void zetWachtwoord(const QString& wachtwoord);
    void zetHerhaling(const QString& herhaling);

    // An "@", a password of at least six user-perceived characters, and the same password again.
    bool invoerKlopt() const;
    // A repeat as long as the password or longer that differs.
    bool toonVerschil() const;
    static QString verschilhint();
    // "Klaar. …" with the address trimmed of spaces and tabs; the mail sentence only when the mail was
    // asked for.
    QString succestekst() const;

    // When the sheet comes into view: the account's address, unless it is a relay address.
    void vulAdresIn();
    void voegToe();
    void sluit();

signals:
    void gewijzigd();

private:
    QPointer<Sessie> m_sessie;
    Leerkracht m_leerkracht;
    std::function<void()> m_sluit;
    QString m_email;
    QString m_wachtwoord;
    QString m_herhaling;
    bool m_bezig = false;
    QString m_fout;
    bool m_gelukt = false;
    bool m_mailGevraagd = false;
};
