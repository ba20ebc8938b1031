// A store for the share sheet's tests: signed in as T1 (juf@palvaro.test) on a repository that keeps
// the share links written (and can refuse them), a mail service that forms link pages and answers
// each score mail from its list, and academy A1 "Academie Noord".
#pragma once

#include "../../Kern/Opstelling.h"

#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenDelingsdienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Basis/NepWekker.h"
#include "Tarsendo/Bibliotheek/Deelbladmodel.h"

#include <QCoro/QCoroFuture>
#include <QMap>
#include <QPromise>

inline const QString pad = u"leerkrachten/T1/werken/W1/B1.pdf"_s;

// Keeps the links written and serves them back by key; can refuse writes.
class Linkbewaarplaats : public Nepbewaarplaats {
public:
    using Nepbewaarplaats::Nepbewaarplaats;
    QMap<QString, Deellink> links;
    bool weigert = false;
    int lezingen = 0;

    QCoro::Task<> bewaarDeellink(Deellink link) override {
        if (weigert)
            throw Nepfout("geen schrijfrecht");
        links.insert(link.id, link);
        co_return;
    }
    QCoro::Task<QList<Deellink>> haalDeellinks(QString werkId) override {
        ++lezingen;
        QList<Deellink> uit;
        for (const Deellink& link : std::as_const(links))
            if (link.werkId == werkId)
                uit.append(link);
        co_return uit;
    }
};

// Forms link pages under its site and answers each score mail with the next answer of its list.
class Partituurdienst : public GeenDeeldienst {
public:
    struct Opdracht {
        QString linkId;
        QString naar;
        std::optional<QString> voornaam;
        std::optional<QString> bericht;
        std::optional<QString> academieId;
    };
    std::optional<QString> site = u"https://palvaro.test/p/"_s;
    QList<Verzendantwoord> antwoorden;
    QList<Opdracht> opdrachten;
    // While `opgehouden`, each mail waits at `poort` until the test finishes it.
    bool opgehouden = false;
    QPromise<void> poort;
    int beantwoord = 0;
    std::optional<QString> geenSite; // the reason the pages open nothing

    std::optional<QUrl> deellinkadres(const QString& id) const override {
        if (!site)
            return std::nullopt;
        return QUrl(*site + id);
    }
    std::optional<QString> linkreden() const override { return geenSite; }
    QCoro::Task<Antwoord> stuurPartituur(QString linkId, QString naar, std::optional<QString> voornaam,
                                         std::optional<QString> bericht, std::optional<QString> academieId,
                                         Voortgang) override {
        opdrachten.append({linkId, naar, voornaam, bericht, academieId});
        if (opgehouden)
            co_await poort.future();
        ++beantwoord;
        co_return antwoorden.isEmpty() ? Verzendantwoord::vertrokken() : antwoorden.takeFirst();
    }
};

inline Deellink link(const QString& id, const QString& opslagPad, QDateTime gemaakt,
                     std::optional<QString> naar = {}) {
    Deellink l;
    l.id = id;
    l.leerkrachtId = u"T1"_s;
    l.eigenaarId = u"T1"_s;
    l.werkId = u"W1"_s;
    l.titel = u"Menuet"_s;
    l.bestandsnaam = u"Menuet.pdf"_s;
    l.opslagPad = opslagPad;
    l.gemaaktOp = gemaakt;
    l.vervaltOp = gemaakt.addSecs(Deellink::geldigheidsduur);
    l.naar = std::move(naar);
    return l;
}

struct Deelopstelling {
    Opstelling o;
    NepWekker wekker;
    std::shared_ptr<Linkbewaarplaats> bewaarplaats = std::make_shared<Linkbewaarplaats>(o.g);
    std::shared_ptr<Partituurdienst> dienst = std::make_shared<Partituurdienst>();
    std::unique_ptr<Administratie> a;

    explicit Deelopstelling(bool aangemeld = true) {
        std::optional<Leerkracht> gebruiker;
        if (aangemeld)
            gebruiker = record<Leerkracht>([](Leerkracht& l) {
                l.id = u"T1"_s;
                l.email = u"juf@palvaro.test"_s;
            });
        a = std::make_unique<Administratie>(
            bewaarplaats, gebruiker, std::make_shared<GeenBestandsopslag>(), dienst,
            std::make_shared<GeenDelingsdienst>(), std::make_shared<GeenLesmomentvraagdienst>(),
            std::make_shared<GeenAgendadienst>(), &o.doelen, o.klok, o.voorkeuren, wekker);
        a->zetAcademies({academie(u"A1"_s, u"Academie Noord"_s)});
    }

    static Deelstuk stuk(const QString& opslagPad = pad) {
        return Deelstuk{u"W1"_s, u"Menuet"_s, u"Solopartij"_s, u"Menuet.pdf"_s, opslagPad, std::nullopt};
    }

    static Leerling ann(QList<Contactgegeven> contact = {}) {
        Leerling l = leerling(u"P1"_s, u"A1"_s);
        l.contact = std::move(contact);
        return l;
    }

    std::unique_ptr<Deelbladmodel> model(std::optional<Leerling> leerling = ann(),
                                         const Deelstuk& deelstuk = stuk()) {
        return std::make_unique<Deelbladmodel>(*a, deelstuk, std::move(leerling), o.klok);
    }
};

inline Contactgegeven mail(const QString& id, const QString& waarde, const QString& label = {}) {
    return contactgegeven(id, Contactgegeven::Soort::email, waarde, false, label);
}
