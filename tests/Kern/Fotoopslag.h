// A file store holding a few photos by path, noting every download and deletion it is asked for;
// uploads fail while told to.
#pragma once

#include "Kern/Administratie/GeenBestandsopslag.h"

#include <QMap>
#include <QStringList>

#include <stdexcept>

// Keeps uploaded bytes and content types in public maps keyed by path, which a test can fill
// beforehand and read afterwards.
class Fotoopslag : public GeenBestandsopslag {
public:
    // Leerling "l1" and foto "f2" give "fotos/l1/f2.jpg".
    QString fotopad(const QString& leerlingId, const QString& fotoId) const override {
        return QStringLiteral("fotos/") + leerlingId + u'/' + fotoId + QStringLiteral(".jpg");
    }
    // The request is noted before the lookup, so a failed download is listed too.
    QCoro::Task<QByteArray> haalOp(QString pad) override {
        gevraagd.append(pad);
        if (!bestanden.contains(pad))
            throw std::runtime_error("niet bereikbaar");
        co_return bestanden.value(pad);
    }
    // The failure comes before either insert, so a refused upload changes neither map.
    QCoro::Task<> laadOp(QByteArray data, QString pad, QString inhoudstype, Voortgang) override {
        if (faaltOpladen)
            throw std::runtime_error("geen verbinding");
        bestanden.insert(pad, data);
        inhoudstypes.insert(pad, inhoudstype);
        co_return;
    }
    // Wiping an absent path still succeeds and is noted.
    QCoro::Task<> wis(QString pad) override {
        gewist.append(pad);
        bestanden.remove(pad);
        co_return;
    }
    using GeenBestandsopslag::laadOp;
    QMap<QString, QByteArray> bestanden;
    QMap<QString, QString> inhoudstypes;
    QStringList gevraagd;
    QStringList gewist;
    bool faaltOpladen = false;
};
