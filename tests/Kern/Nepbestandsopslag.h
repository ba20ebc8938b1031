// A file store for the store's tests: keeps files in memory at their paths, records every transfer
// in the repository's log (so that the order of document and file calls shows), and fails the
// paths it is told to.
#pragma once

#include "Nepbewaarplaats.h"

#include "Kern/Administratie/Bestandsopslag.h"

#include <QMap>
#include <QSet>

class Nepbestandsopslag : public Bestandsopslag {
public:
    explicit Nepbestandsopslag(std::shared_ptr<Nepgegevens> gegevens) : g(std::move(gegevens)) {}

    std::shared_ptr<Nepgegevens> g;
    QMap<QString, QByteArray> bestanden;
    QSet<QString> faaltOp;

    using Bestandsopslag::laadOp;
    using Bestandsopslag::partituurpad;
    QString partituurpad(const QString& w, const QString& b, const QString& e) const override {
        return pad(u"werken"_s, w, b) + u'.' + e;
    }
    QString tekeningpad(const QString& a, const QString& b) const override {
        return pad(u"tekeningen"_s, a, b) + u".tekening"_s;
    }
    QString bijlagepad(const QString& a, const QString& b, const QString& e) const override {
        return pad(u"bijlagen"_s, a, b) + u'.' + e;
    }
    QString opnamepad(const QString& a, const QString& b) const override {
        return pad(u"opnames"_s, a, b) + u".m4a"_s;
    }
    QString jaarplanbijlagepad(const QString& a, const QString& b, const QString& e) const override {
        return pad(u"jaarplannen"_s, a, b) + u'.' + e;
    }
    QString programmabijlagepad(const QString& a, const QString& b, const QString& e) const override {
        return pad(u"toonprogrammas"_s, a, b) + u'.' + e;
    }
    QString fotopad(const QString& a, const QString& b) const override {
        return pad(u"fotos"_s, a, b) + u".jpg"_s;
    }
    QCoro::Task<> laadOp(QByteArray data, QString p, QString, Voortgang) override {
        g->log.append(u"laadOp "_s + p);
        if (faaltOp.contains(p))
            throw Nepfout("opladen mislukt");
        bestanden.insert(p, data);
        co_return;
    }
    // Paths whose bytes come from this computer's copy rather than out of storage.
    QSet<QString> lokaal;
    QCoro::Task<Opgehaald> haalOpMetHerkomst(QString p) override {
        QCoro::Task<QByteArray> halen = haalOp(p);
        QByteArray data = co_await halen;
        co_return Opgehaald{std::move(data), !lokaal.contains(p)};
    }
    QCoro::Task<QByteArray> haalOp(QString p) override {
        g->log.append(u"haalOp "_s + p);
        if (faaltOp.contains(p) || !bestanden.contains(p))
            throw Nepfout("ophalen mislukt");
        co_return bestanden.value(p);
    }
    QCoro::Task<> wis(QString p) override {
        g->log.append(u"wis "_s + p);
        if (faaltOp.contains(p))
            throw Nepfout("wissen mislukt");
        bestanden.remove(p);
        co_return;
    }

private:
    static QString pad(const QString& soort, const QString& a, const QString& b) {
        return u"leerkrachten/L1/"_s + soort + u'/' + a + u'/' + b;
    }
};
