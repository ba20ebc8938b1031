#pragma once

#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Wolk/Serverinzage.h"

#include <QPointer>

#include <functional>

class Aanmeldclient;
class Documentdatabank;

// Sharing on the embedded default. No server runs, but the accounts of this computer share one
// database and one file storage: a colleague's shared score is read here, after the checks the
// server makes, as the server would read it; a code is redeemed here as the server would. No mail
// leaves this computer.
class Ingebouwdedelingsdienst : public GeenDelingsdienst {
public:
    using Databankbron = std::function<Documentdatabank&()>;

    static inline const QString nietAangemeld = QStringLiteral("je bent niet aangemeld.");
    static inline const QString geenCollega = QStringLiteral("de collega is onbekend.");
    static inline const QString nietInBibliotheek =
        QStringLiteral("het bestand ligt niet in de bibliotheek van de collega.");
    static inline const QString nietMeerGedeeld =
        QStringLiteral("de collega deelt de bibliotheek niet meer.");
    static inline const QString nietMeerInBibliotheek =
        QStringLiteral("het bestand staat niet meer in de bibliotheek van de collega.");
    static inline const QString werkPrive = QStringLiteral("de collega deelt dit werk niet meer.");
    static inline const QString werkOnleesbaar =
        QStringLiteral("het werk van de collega kan niet gelezen worden.");
    static inline const QString nietInOpslag = QStringLiteral("het bestand staat niet (meer) in de opslag.");
    static inline const QString teGroot = QStringLiteral("het bestand is groter dan 25 MB.");
    static inline const QString codeNietAangemeld = QStringLiteral("Je bent niet aangemeld.");
    static inline const QString codeOnbekend =
        QStringLiteral("Die code kennen we niet, of een collega heeft ze al gebruikt.");
    static inline const QString eigenCode =
        QStringLiteral("Dat is je eigen code: geef ze aan de collega die wil meelezen.");

    // `databank` empty: the default app's. `inzage`: the reads of the embedded default's server.
    Ingebouwdedelingsdienst(Aanmeldclient* aanmelding, Databankbron databank, Serverinzage inzage);

    // Only while the signed-in account is recorded in leerkrachten/{eigenaarId}/meelezers, for a file that a
    // work of the owner lists, not private, at leerkrachten/{eigenaarId}/werken/{work id}/{file}. Every
    // failure is a Delingsfout.
    QCoro::Task<QByteArray> haalGeleendePartituur(QString eigenaarId, QString opslagPad) override;
    // In one transaction over the shared database and the owner's: finds the unused share with the
    // code, refuses one's own, records the signed-in account as its recipient and as a reader in
    // leerkrachten/{owner}/meelezers. The owner's name; every failure is a Delingsfout.
    QCoro::Task<QString> neemCodeOp(QString code) override;

private:
    QString neemOp(const QString& code, const QString& uid, const QString& naam) const;
    QCoro::Task<QByteArray> haal(QString eigenaarId, QString opslagPad);
    QString huidigeUid() const;
    // The checks on the owner's work and the read of the file; throws.
    QByteArray leesWerkbestand(const QString& eigenaarId, const QString& werkId,
                               const QString& opslagPad) const;

    QPointer<Aanmeldclient> m_aanmelding;
    Databankbron m_databank;
    Serverinzage m_inzage;
};
