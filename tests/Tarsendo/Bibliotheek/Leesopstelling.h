// A store with three works and a file store whose uploads a test can hold half done or fail, for the
// tests of reading a batch of files into the library.
#pragma once

#include "../../Kern/Repertoireopstelling.h"

#include "Kern/Bibliotheek/Bestandstypen.h"
#include "Tarsendo/Bibliotheek/PartiturenlezenModel.h"

#include <QFileInfo>
#include <QFuture>
#include <QPromise>

#include <QCoro/QCoroFuture>

// Holds its chosen upload half done until the test opens the gate, fails another, and keeps every
// upload for later while `offline`.
class Poortopslag : public Nepbestandsopslag {
public:
    using Nepbestandsopslag::Nepbestandsopslag;
    int wachtBij = 0; // the n-th upload, counted from 1
    int faaltBij = 0;
    QPromise<void> poort;
    int opgeladen = 0;
    bool offline = false;

    QCoro::Task<bool> laadOpOfWacht(QByteArray data, QString p, QString type, Voortgang voortgang) override {
        QCoro::Task<> opladen = laadOp(std::move(data), std::move(p), std::move(type), std::move(voortgang));
        co_await opladen;
        co_return offline;
    }

    QCoro::Task<> laadOp(QByteArray data, QString p, QString type, Voortgang voortgang) override {
        const int n = ++opgeladen;
        if (n == wachtBij) {
            voortgang(0.5);
            co_await poort.future();
        }
        if (n == faaltBij) {
            g->log.append(u"laadOp "_s + p);
            throw Nepfout("geen plaats meer");
        }
        co_await Nepbestandsopslag::laadOp(std::move(data), std::move(p), std::move(type),
                                           std::move(voortgang));
    }
};

inline Werk werk(const QString& id, const QString& titel, const std::optional<QString>& componist,
                 const QStringList& bestanden = {}) {
    Werk w;
    w.id = id;
    w.titel = titel;
    w.componist = componist;
    for (const QString& naam : bestanden) {
        Werk::Bestand b;
        b.id = naam;
        b.naam = naam;
        b.opslagPad = naam;
        w.bestanden.append(b);
    }
    return w;
}

struct Leesopstelling : Repertoireopstelling {
    std::shared_ptr<Poortopslag> poortopslag = std::make_shared<Poortopslag>(g);
    QSet<QString> onleesbaar;
    // Files that hold a plain text whatever their name says.
    QSet<QString> alleenTekst;

    Leesopstelling() {
        opslag = poortopslag;
        maak();
        store->zetWerken({werk(u"suite"_s, u"Kleine Suite"_s, u"Tervaal"_s, {u"suite.pdf"_s}),
                          werk(u"wals"_s, u"Wals 2"_s, u"Mira Loskand"_s),
                          werk(u"titelloos"_s, QString(), u"Mox"_s)});
    }

    // Sizes and contents without a disk, a PDF's or an MP4 recording's first bytes before the name;
    // every read is logged beside the uploads.
    PartiturenlezenModel::Lezer lezer() {
        return {[](const QString&) -> std::optional<qint64> { return 100; },
                [this](const QString& pad) -> std::optional<QByteArray> {
                    const QString naam = QFileInfo(pad).fileName();
                    g->log.append(u"lees "_s + naam);
                    if (onleesbaar.contains(naam))
                        return std::nullopt;
                    const QByteArray tekst = (u"inhoud van "_s + pad).toUtf8();
                    if (alleenTekst.contains(naam))
                        return tekst;
                    if (Bestandstypen::isGeluid(naam))
                        return QByteArray("\0\0\0\x18"
                                          "ftypM4A ",
                                          12) +
                               tekst;
                    return "%PDF-1.4\n" + tekst;
                }};
    }
};
