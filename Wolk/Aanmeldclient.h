#pragma once

#include "Wolk/Accountbestand.h"
#include "Wolk/Gebruiker.h"
#include "Wolk/Identiteitsdienst.h"
#include "Wolk/Wolkfout.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QSet>

#include <QCoro/QCoroTask>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class Sleutelbos;

// Sign-in with e-mail and password. The embedded backend keeps local accounts in the data folder:
// per account a random salt and a slow key derivation of the password (PBKDF2-HMAC-SHA256), never the
// password itself. With a cloud configuration the cloud's sign-in service holds the accounts; the
// tokens live in memory and the refresh token in the keyring, never in a file. Either way the
// signed-in account is remembered across restarts.
class Aanmeldclient : public QObject {
    Q_OBJECT
public:
    using Toestandsluisteraar = std::function<void(const std::optional<Gebruiker>&)>;

    // The rounds of the key derivation for new passwords; tests may lower them. A key of fewer
    // rounds is derived again at its next sign-in.
    static constexpr int standaardRondes = 600000;
    // How long a sign-in counts as recent for changing the password or deleting the account.
    static constexpr int recentSeconden = 300;

    // An ID token this close to its end is refreshed before it is handed out.
    static constexpr int vernieuwMargeSeconden = 300;

    explicit Aanmeldclient(QString map, int rondes = standaardRondes, QObject* ouder = nullptr);
    // Against the cloud's sign-in service; the signed-in account is read back from `sleutelbos`.
    Aanmeldclient(const Wolkconfiguratie& wolk, std::unique_ptr<Sleutelbos> sleutelbos,
                  QObject* ouder = nullptr);
    ~Aanmeldclient() override;

    bool isCloud() const { return m_dienst != nullptr; }
    // Whether the signed-in account of the previous run has been read back (at once without a cloud).
    bool isHersteld() const { return m_hersteld; }

    std::optional<Gebruiker> huidigeGebruiker() const { return m_gebruiker; }
    QString huidigeUid() const { return m_gebruiker ? m_gebruiker->uid : QString(); }

    QCoro::Task<Gebruiker> maakAccount(QString email, QString wachtwoord);
    QCoro::Task<Gebruiker> meldAan(QString email, QString wachtwoord);
    // External identity providers ("google.com", "apple.com"): not configured here.
    QCoro::Task<Gebruiker> meldAanMetProvider(QString providerId);
    // A sign-in proved by an outside provider: its ID token with the raw nonce (Apple) or the access
    // token (Google), and the name it shared. Only with a cloud account.
    struct Providerbewijs {
        QString providerId;
        QString idToken;
        QString nonce;
        QString accessToken;
        QString naam;
    };
    QCoro::Task<Gebruiker> meldAanMetBewijs(Providerbewijs bewijs);
    QCoro::Task<> trekProviderIn(QString providerId, QString autorisatiecode);
    // Signs out at once; the local data stay.
    void meldAf();

    // Proves the password again, for the operations that need a recent sign-in.
    QCoro::Task<> herbevestig(QString email, QString wachtwoord);
    QCoro::Task<> wijzigWachtwoord(QString nieuwWachtwoord);
    // Adds a password to the signed-in account; refused when it has one.
    QCoro::Task<> koppelWachtwoord(QString email, QString wachtwoord);
    QCoro::Task<> verwijderAccount();

    // An opaque token of this sign-in; with `vernieuw` it checks that the account still exists.
    QCoro::Task<QString> idToken(bool vernieuw = false);

    // Called once soon after registration and at every change of the signed-in account, on the main thread.
    qint64 voegToestandsluisterToe(Toestandsluisteraar luisteraar);
    void verwijderToestandsluister(qint64 id);

signals:
    void gebruikerGewijzigd();
    void hersteld();

private:
    using Account = Accountbestand::Account;

    void laad();
    // Writes `accounts` with `aangemeld` signed in and takes over what the file then holds; memory
    // changes only once the file is written.
    void bewaar(const QString& aangemeld, const QHash<QString, Account>& accounts,
                const QSet<QString>& gewijzigd);
    // Without a cloud written to the file first: a sign-in the file refuses does not happen.
    void zetGebruiker(std::optional<Gebruiker> gebruiker);
    // Takes the account as signed in and tells the listeners.
    void wisselGebruiker(std::optional<Gebruiker> gebruiker);
    Gebruiker gebruikerVan(const QString& uid) const;
    QString uidVanAdres(const QString& email) const;
    static QFuture<QByteArray> leidAf(const QString& wachtwoord, const QByteArray& zout, int rondes);
    void vereisRecent() const;
    void controleerPogingen(const QString& adres);
    void meldToestand(qint64 id);

    QCoro::Task<> herstel();
    QCoro::Task<Gebruiker> neemSessie(Identiteitsdienst::Sessie sessie);
    // Waits for the service's answer to a sign-up or sign-in and takes its session.
    QCoro::Task<Gebruiker> neemSessieVan(QCoro::Task<Identiteitsdienst::Sessie> stap);
    QCoro::Task<> bewaarSessie();
    QCoro::Task<> vergeetSessie();
    QCoro::Task<QString> cloudToken(bool vernieuw);
    QCoro::Task<Gebruiker> cloudGebruiker(QString idToken, QString uid, QString email);

    Accountbestand m_bestand;
    int m_rondes;
    QHash<QString, Account> m_accounts;
    // What this copy changed since it last wrote; the rest is taken from the file.
    QSet<QString> m_gewijzigd;
    QSet<QString> m_verwijderd;
    std::optional<Gebruiker> m_gebruiker;
    QString m_token;
    QDateTime m_recentAangemeld;
    QHash<QString, QList<QDateTime>> m_mislukt;
    QHash<QString, QDateTime> m_geblokkeerdTot;
    std::map<qint64, Toestandsluisteraar> m_luisteraars;
    qint64 m_volgende = 1;

    Identiteitsdienst* m_dienst = nullptr;
    std::unique_ptr<Sleutelbos> m_sleutelbos;
    Identiteitsdienst::Sessie m_sessie;
    bool m_hersteld = true;
    bool m_vernieuwt = false;
    quint64 m_vernieuwingen = 0;
    QList<qint64> m_naHerstel;
};
