#pragma once

#include "Wolk/Wolkconfiguratie.h"
#include "Wolk/Wolkfout.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>

#include <QCoro/QCoroTask>

class QNetworkAccessManager;

// The cloud's sign-in service over its REST interface: accounts with e-mail and password, and the
// exchange of a refresh token for a fresh ID token. Its errors become the sign-in codes the local
// accounts report too. No token ever goes into a message or the console.
class Identiteitsdienst : public QObject {
    Q_OBJECT
public:
    struct Sessie {
        QString uid;
        QString email;
        QString idToken;
        QString vernieuwToken;
        QDateTime verloopt;
    };

    Identiteitsdienst(Wolkconfiguratie configuratie, QObject* ouder = nullptr);

    QCoro::Task<Sessie> maakAccount(QString email, QString wachtwoord);
    QCoro::Task<Sessie> meldAan(QString email, QString wachtwoord);
    // A new ID token for a refresh token; the e-mail address stays empty.
    QCoro::Task<Sessie> vernieuw(QString vernieuwToken);
    // The account behind an ID token, as the service describes it ("users"[0]).
    QCoro::Task<QJsonObject> zoekOp(QString idToken);
    // Both answer with new tokens; the old ones stop working.
    QCoro::Task<Sessie> wijzigWachtwoord(QString idToken, QString nieuwWachtwoord);
    QCoro::Task<Sessie> koppelWachtwoord(QString idToken, QString email, QString wachtwoord);
    QCoro::Task<> verwijder(QString idToken);

    // The sign-in error for the service's error text ("EMAIL_EXISTS", "WEAK_PASSWORD : …").
    static Wolkfout vertaal(const QString& bericht);

private:
    QCoro::Task<QJsonObject> vraag(QUrl adres, QByteArray inhoud, QByteArray soort);
    QCoro::Task<QJsonObject> vraagJson(QString methode, QJsonObject inhoud);
    static Sessie sessieVan(const QJsonObject& antwoord);

    Wolkconfiguratie m_configuratie;
    QNetworkAccessManager* m_netwerk;
};
