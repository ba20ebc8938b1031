// A file store holding a few photos by path and noting every download it is asked for.
#pragma once

#include "Kern/Administratie/GeenBestandsopslag.h"

#include <QMap>
#include <QStringList>

#include <stdexcept>

class Fotoopslag : public GeenBestandsopslag {
public:
    QString fotopad(const QString& leerlingId, const QString& fotoId) const override {
        return QStringLiteral("fotos/") + leerlingId + u'/' + fotoId + QStringLiteral(".jpg");
    }
    QCoro::Task<QByteArray> haalOp(QString pad) override {
        gevraagd.append(pad);
        if (!bestanden.contains(pad))
            throw std::runtime_error("niet bereikbaar");
        co_return bestanden.value(pad);
    }
    QMap<QString, QByteArray> bestanden;
    QStringList gevraagd;
};
