#pragma once

#include "Kern/Administratie/Bestandsopslag.h"
#include "Wolk/Wolkfout.h"

#include <QPointer>

#include <memory>
#include <optional>

class Aanmeldclient;
class Opslagclient;
class Verbinding;

// The files of one teacher in cloud file storage. Uploads and deletions never fail for being offline:
// they go to the file queue; a download is answered from this computer's copy when there is one.
// Every transfer refuses a path outside the teacher's own folders before anything happens.
class Partituuropslag : public Bestandsopslag {
public:
    // What the file store needs of the persistent file queue.
    class Wachtrij {
    public:
        virtual ~Wachtrij() = default;
        // Both throw when the job cannot be stored.
        virtual QCoro::Task<> laadOpLater(QByteArray data, QString pad, QString inhoudstype) = 0;
        virtual QCoro::Task<> wisLater(QString pad) = 0;
        // The local copy of the path, or else the newest waiting upload of it.
        virtual QCoro::Task<std::optional<QByteArray>> lokaleKopie(QString pad) = 0;
        virtual QCoro::Task<> bewaarLokaal(QByteArray data, QString pad) = 0;
        // Drops the waiting uploads and the local copy of the path; false when an upload was waiting.
        virtual QCoro::Task<bool> schrap(QString pad) = 0;
        virtual bool isTijdelijk(const Wolkfout& fout) const = 0;
    };

    // The most bytes one download asks for.
    static constexpr qint64 maximaleDownload = 26'214'400;

    // `wachtrij` empty: the application's file queue.
    Partituuropslag(QString leerkrachtId, Opslagclient* opslag, Aanmeldclient* aanmelding,
                    std::shared_ptr<Wachtrij> wachtrij, Verbinding* verbinding);

    const QString& leerkrachtId() const { return m_leerkrachtId; }

    QString partituurpad(const QString& werkId, const QString& bestandId,
                         const QString& extensie) const override;
    QString tekeningpad(const QString& a, const QString& b) const override;
    QString tekeningbeeldpad(const QString& a, const QString& b) const override;
    QString bijlagepad(const QString& a, const QString& b, const QString& extensie) const override;
    QString opnamepad(const QString& a, const QString& b) const override;
    QString jaarplanbijlagepad(const QString& a, const QString& b, const QString& extensie) const override;
    QString programmabijlagepad(const QString& a, const QString& b, const QString& extensie) const override;
    QString fotopad(const QString& leerlingId, const QString& fotoId) const override;

    QCoro::Task<> laadOp(QByteArray data, QString pad, QString inhoudstype, Voortgang voortgang) override;
    QCoro::Task<bool> laadOpOfWacht(QByteArray data, QString pad, QString inhoudstype,
                                    Voortgang voortgang) override;
    QCoro::Task<QByteArray> haalOp(QString pad) override;
    // From storage only when neither this computer's copy nor a waiting upload has the path.
    QCoro::Task<Opgehaald> haalOpMetHerkomst(QString pad) override;
    QCoro::Task<> wis(QString pad) override;

    using Bestandsopslag::laadOp;
    using Bestandsopslag::partituurpad;

    // Throws Bestandsfout unless `pad` is leerkrachten/{own id}/{a known folder}/{a}/{b}, with no
    // segment empty, "." or "..", nor holding "\" or NUL.
    void controleerPad(const QString& pad) const;

private:
    QString pad(const QString& map, const QString& a, const QString& b) const;
    bool isOffline() const;
    std::shared_ptr<Wachtrij> wachtrij() const;

    QString m_leerkrachtId;
    QPointer<Opslagclient> m_opslag;
    QPointer<Aanmeldclient> m_aanmelding;
    std::shared_ptr<Wachtrij> m_wachtrij;
    QPointer<Verbinding> m_verbinding;
};
