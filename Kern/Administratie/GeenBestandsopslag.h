/*
 * Stands in for a real file store: four of the path methods answer an empty string, the other
 * three build a path, and the transfers finish without error whatever path they get.
 */
#pragma once

#include "Kern/Administratie/Bestandsopslag.h"

// A file store that keeps nothing: uploads and deletions succeed, downloads give empty data.
class GeenBestandsopslag : public Bestandsopslag {
public:
    using Bestandsopslag::laadOp;
    using Bestandsopslag::partituurpad;

    // An empty path is harmless to the transfers below, as none of them looks at its path.
    QString partituurpad(const QString&, const QString&, const QString&) const override { return {}; }
    QString tekeningpad(const QString&, const QString&) const override { return {}; }
    QString bijlagepad(const QString&, const QString&, const QString&) const override { return {}; }
    QString opnamepad(const QString&, const QString&) const override { return {}; }
    QString jaarplanbijlagepad(const QString& a, const QString& b, const QString& extensie) const override;
    QString programmabijlagepad(const QString& a, const QString& b, const QString& extensie) const override;
    QString fotopad(const QString& leerlingId, const QString& fotoId) const override;

    QCoro::Task<> laadOp(QByteArray data, QString pad, QString inhoudstype, Voortgang voortgang) override;
    // Empty bytes are a normal result here, not an exception, so a caller that needs content has
    // to check for emptiness itself.
    QCoro::Task<QByteArray> haalOp(QString pad) override;
    QCoro::Task<> wis(QString pad) override;
};
