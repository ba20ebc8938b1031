#pragma once

#include "Wolk/Wolkfout.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>

class Aanmeldclient;
class Opslagdienst;
class Opslagverwijzing;
struct Wolkconfiguratie;

// File storage by path. The embedded backend keeps a folder tree under the data folder that mirrors
// the paths, with each file's content type beside it; an account reaches only leerkrachten/{uid}/….
// With a cloud configuration the files live in the project's storage bucket, whose rules decide.
class Opslagclient : public QObject {
    Q_OBJECT
public:
    Opslagclient(QString map, Aanmeldclient* aanmelding, QObject* ouder = nullptr);
    Opslagclient(const Wolkconfiguratie& wolk, Aanmeldclient* aanmelding, QObject* ouder = nullptr);

    // Throws Wolkfout (invalid argument) for a path with a refused segment.
    Opslagverwijzing verwijzing(const QString& pad);

    // How long a transfer may retry before it fails with retry-limit-exceeded; the embedded backend
    // never needs to retry, but keeps the settings for callers that set them.
    void zetMaximaleHerhaaltijd(double uploadSeconden, double downloadSeconden, double bewerkingSeconden);
    double maximaleUploadtijd() const { return m_upload; }
    double maximaleDownloadtijd() const { return m_download; }
    double maximaleBewerkingstijd() const { return m_bewerking; }

private:
    friend class Opslagverwijzing;
    friend class Serverinzage;

    // The embedded storage's file of `pad` under the data folder `map`, in the tree `boom`.
    static QString bestand(const QString& map, const QString& pad, const QString& boom);
    QString bestand(const QString& pad, const QString& boom) const { return bestand(m_map, pad, boom); }
    // The embedded storage's read, with no access check: the caller has made it.
    static QByteArray leesIngebouwd(const QString& map, const QString& pad, qint64 maximum);
    void controleerToegang(const QString& pad) const;

    QString m_map;
    QPointer<Aanmeldclient> m_aanmelding;
    double m_upload = 600;
    double m_download = 600;
    double m_bewerking = 120;
    Opslagdienst* m_dienst = nullptr;
};

// One object in file storage.
class Opslagverwijzing {
public:
    // Called with the bytes written so far and the total.
    using Voortgang = std::function<void(qint64 klaar, qint64 totaal)>;

    const QString& pad() const { return m_pad; }

    // Replaces the object atomically and keeps its content type.
    QCoro::Task<> laadOp(QByteArray gegevens, QString inhoudstype, Voortgang voortgang = {}) const;
    // Fails with download-size-exceeded when the object is larger than `maximum` bytes.
    QCoro::Task<QByteArray> haalOp(qint64 maximum) const;
    QCoro::Task<QString> inhoudstype() const;
    QCoro::Task<> verwijder() const;

private:
    friend class Opslagclient;
    Opslagverwijzing(Opslagclient* client, QString pad);

    Opslagclient& client() const;

    QPointer<Opslagclient> m_client;
    QString m_pad;
};
