#pragma once

#include "Wolk/Wolkconfiguratie.h"
#include "Wolk/Wolkfout.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <QCoro/QCoroTask>

#include <functional>

class Aanmeldclient;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// The cloud's file storage over its REST interface: objects of one bucket by path, each request
// with the signed-in account's ID token. Transient failures (no connection, a busy or failing server)
// are tried again with growing pauses until the operation's retry time is spent; then the operation
// fails with the retry-limit code.
class Opslagdienst : public QObject {
    Q_OBJECT
public:
    using Voortgang = std::function<void(qint64 klaar, qint64 totaal)>;

    Opslagdienst(Wolkconfiguratie configuratie, Aanmeldclient* aanmelding, QObject* ouder = nullptr);

    QCoro::Task<> laadOp(QString pad, QByteArray gegevens, QString inhoudstype, Voortgang voortgang,
                         double herhaalSeconden);
    QCoro::Task<QByteArray> haalOp(QString pad, qint64 maximum, double herhaalSeconden);
    QCoro::Task<QString> inhoudstype(QString pad, double herhaalSeconden);
    QCoro::Task<> verwijder(QString pad, double herhaalSeconden);

private:
    enum class Werkwijze { opladen, ophalen, lezen, verwijderen };
    struct Antwoord {
        int status = 0;
        QByteArray inhoud;
    };

    QUrl objectadres(const QString& pad) const;
    // One request, tried again while it fails for a passing reason.
    QCoro::Task<Antwoord> vraag(Werkwijze wijze, QUrl adres, QString pad, QByteArray gegevens,
                                QString inhoudstype, Voortgang voortgang, qint64 maximum,
                                double herhaalSeconden);
    QCoro::Task<Antwoord> probeer(Werkwijze wijze, const QUrl& adres, const QByteArray& gegevens,
                                  const QString& inhoudstype, const Voortgang& voortgang, qint64 maximum);
    static Wolkfout foutVoor(int status, const QString& pad, const QByteArray& inhoud);

    Wolkconfiguratie m_configuratie;
    QPointer<Aanmeldclient> m_aanmelding;
    QNetworkAccessManager* m_netwerk;
};
