// A web server on 127.0.0.1 that answers GET requests with the bodies put in for their paths; a path
// without one gets 404. It counts the requests it read. An endless answer repeats its body for as long
// as the client reads, writing more only as the connection takes it, so the server's own memory stays
// small.
#pragma once

#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class Feedserver : public QObject {
public:
    struct Antwoord {
        QByteArray inhoud;
        int status = 200;
        bool lengteVooraf = true; // without: the body ends when the connection closes
        bool eindeloos = false;   // the body again and again, never a length nor an end
    };

    Feedserver() {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* sok = m_server.nextPendingConnection())
                bedien(sok);
        });
    }

    quint16 poort() const { return m_server.serverPort(); }
    void zet(const QByteArray& pad, Antwoord antwoord) { m_antwoorden.insert(pad, std::move(antwoord)); }
    void zet(const QByteArray& pad, const QByteArray& inhoud) { zet(pad, Antwoord{inhoud}); }
    int verzoeken() const { return m_verzoeken; }

private:
    void bedien(QTcpSocket* sok) {
        connect(sok, &QTcpSocket::disconnected, sok, &QObject::deleteLater);
        connect(sok, &QTcpSocket::readyRead, sok, [this, sok] {
            m_gelezen[sok] += sok->readAll();
            const QByteArray& verzoek = m_gelezen[sok];
            if (!verzoek.contains("\r\n\r\n"))
                return;
            ++m_verzoeken;
            const QByteArray pad = verzoek.split(' ').value(1);
            m_gelezen.remove(sok);
            const Antwoord antwoord = m_antwoorden.value(pad, Antwoord{"niet gevonden", 404});
            QByteArray kop = "HTTP/1.1 " + QByteArray::number(antwoord.status) +
                             " OK\r\nContent-Type: text/calendar\r\nConnection: close\r\n";
            if (antwoord.lengteVooraf && !antwoord.eindeloos)
                kop += "Content-Length: " + QByteArray::number(antwoord.inhoud.size()) + "\r\n";
            sok->write(kop + "\r\n");
            if (antwoord.eindeloos) {
                schrijfEindeloos(sok, antwoord.inhoud);
                return;
            }
            sok->write(antwoord.inhoud);
            sok->disconnectFromHost();
        });
    }

    static void schrijfEindeloos(QTcpSocket* sok, const QByteArray& stuk) {
        const auto vulAan = [sok, stuk] {
            while (sok->state() == QAbstractSocket::ConnectedState && sok->bytesToWrite() < (1 << 20))
                sok->write(stuk);
        };
        connect(sok, &QTcpSocket::bytesWritten, sok, vulAan);
        vulAan();
    }

    QTcpServer m_server;
    QHash<QByteArray, Antwoord> m_antwoorden;
    QHash<QTcpSocket*, QByteArray> m_gelezen;
    int m_verzoeken = 0;
};
