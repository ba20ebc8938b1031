#pragma once

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>

// Where the contents of files live (scores, drawings, lesson attachments and recordings, year-plan
// and programme attachments, pupil photos); records only describe them. The path builders join
// their parts unchanged; the transfers may fail.
class Bestandsopslag {
public:
    using Voortgang = std::function<void(double)>; // a fraction from 0 to 1

    virtual ~Bestandsopslag() = default;

    virtual QString partituurpad(const QString& werkId, const QString& bestandId,
                                 const QString& extensie) const = 0;
    virtual QString tekeningpad(const QString& a, const QString& b) const = 0;
    // By default the drawing's path with ".png" appended.
    virtual QString tekeningbeeldpad(const QString& a, const QString& b) const;
    // The drawing's path with ".json" appended: its strokes.
    QString tekeningJsonPad(const QString& a, const QString& b) const;
    virtual QString bijlagepad(const QString& a, const QString& b, const QString& extensie) const = 0;
    virtual QString opnamepad(const QString& a, const QString& b) const = 0;
    virtual QString jaarplanbijlagepad(const QString& a, const QString& b, const QString& extensie) const = 0;
    virtual QString programmabijlagepad(const QString& a, const QString& b,
                                        const QString& extensie) const = 0;
    virtual QString fotopad(const QString& leerlingId, const QString& fotoId) const = 0;

    virtual QCoro::Task<> laadOp(QByteArray data, QString pad, QString inhoudstype, Voortgang voortgang) = 0;
    // The same upload, telling whether the file only waits for later (offline, or a passing network
    // failure took it to the queue): true then. By default `laadOp`, never waiting.
    virtual QCoro::Task<bool> laadOpOfWacht(QByteArray data, QString pad, QString inhoudstype,
                                            Voortgang voortgang);
    virtual QCoro::Task<QByteArray> haalOp(QString pad) = 0;
    // A download and where its bytes came from: only bytes that came out of storage are traffic.
    struct Opgehaald {
        QByteArray data;
        bool uitOpslag = true; // false: this computer's copy or a waiting upload
    };
    // By default `haalOp`, its bytes counted as from storage.
    virtual QCoro::Task<Opgehaald> haalOpMetHerkomst(QString pad);
    virtual QCoro::Task<> wis(QString pad) = 0;

    // The score path with the extension "pdf".
    QString partituurpad(const QString& werkId, const QString& bestandId) const;
    // Without progress reports; failures pass unchanged.
    QCoro::Task<> laadOp(QByteArray data, QString pad, QString inhoudstype);
    // As a PDF.
    QCoro::Task<> laadPartituurOp(QByteArray data, QString pad);
};
