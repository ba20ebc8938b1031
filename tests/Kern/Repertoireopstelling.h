// A store for the repertoire's tests: signed in as L1 with the library settings read, a colleague's
// library whose files a sharing service hands out, and small builders for works, items and group
// hours. The repository records every save and delete in order (`schrijfacties`,
// `repertoireacties`).
#pragma once

#include "Nepbestandsopslag.h"
#include "Opstelling.h"

#include "Kern/Administratie/Delingsdienst.h"
#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Administratie/GeenDeeldienst.h"
#include "Kern/Administratie/GeenLesmomentvraagdienst.h"
#include "Kern/Basis/NepWekker.h"

#include <QMap>

#include <QCoro/QCoroTimer>

#include <algorithm>

#include <memory>

// Serves a colleague's files by their path and logs each fetch; an unknown path fails. With
// `uitgesteld` each answer comes from the event loop, so that two take-overs can meet.
class Nepdelingsdienst : public Delingsdienst {
public:
    explicit Nepdelingsdienst(std::shared_ptr<Nepgegevens> gegevens) : g(std::move(gegevens)) {}

    std::shared_ptr<Nepgegevens> g;
    QMap<QString, QByteArray> partituren;
    bool uitgesteld = false;

    QCoro::Task<QString> neemCodeOp(QString) override { throw Nepfout("geen codes"); }
    QCoro::Task<std::optional<QString>> mailCode(QString, QString) override { co_return std::nullopt; }
    QCoro::Task<QByteArray> haalGeleendePartituur(QString eigenaarId, QString opslagPad) override {
        g->log.append(u"haalGeleendePartituur "_s + eigenaarId + u' ' + opslagPad);
        if (uitgesteld)
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        if (!partituren.contains(opslagPad))
            throw Nepfout("niet gevonden");
        co_return partituren.value(opslagPad);
    }
};

struct Repertoireopstelling : Opstelling {
    std::shared_ptr<Nepbestandsopslag> opslag = std::make_shared<Nepbestandsopslag>(g);
    std::shared_ptr<Nepdelingsdienst> delingsdienst = std::make_shared<Nepdelingsdienst>(g);
    NepWekker wekker;

    Administratie& maak() {
        store = std::make_unique<Administratie>(
            std::make_shared<Nepbewaarplaats>(g), record<Leerkracht>([](Leerkracht& r) { r.id = u"L1"_s; }),
            opslag, std::make_shared<GeenDeeldienst>(), delingsdienst,
            std::make_shared<GeenLesmomentvraagdienst>(), std::make_shared<GeenAgendadienst>(), &doelen, klok,
            voorkeuren, wekker);
        Administratie::Momentopname opname;
        store->neemMomentopnameOver(opname);
        g->log.clear();
        return *store;
    }

    // The repository's saves and deletes of repertoire items, in order.
    QStringList repertoireacties() const {
        QStringList acties;
        for (const QString& actie : schrijfacties())
            if (actie.contains(u"RepertoireItem"_s))
                acties.append(actie);
        return acties;
    }

    // A group hour of academy A1 with those enrolments placed in it; one not in the store yet is made,
    // for a pupil "p-" and its id.
    void groepsuur(const QString& lesuurId, const QStringList& inschrijvingIds) {
        Administratie& a = *store;
        if (!a.lesuurMetId(lesuurId))
            a.zetLesuren(a.lesuren() + QList<Lesuur>{lesuur(lesuurId, u"A1"_s)});
        QList<Leerling> leerlingen = a.leerlingen();
        QList<Inschrijving> inschrijvingen = a.inschrijvingen();
        for (const QString& id : inschrijvingIds) {
            const auto bestaand = std::find_if(inschrijvingen.begin(), inschrijvingen.end(),
                                               [&](const Inschrijving& i) { return i.id == id; });
            if (bestaand != inschrijvingen.end()) {
                bestaand->lesuurIds.append(lesuurId);
                continue;
            }
            const QString leerlingId = u"p-"_s + id;
            if (!a.leerlingMetId(leerlingId))
                leerlingen.append(leerling(leerlingId, u"A1"_s, id));
            Inschrijving i = inschrijving(id, leerlingId, 2025, u"Samenspel"_s);
            i.lesuurIds = {lesuurId};
            inschrijvingen.append(i);
        }
        a.zetLeerlingen(leerlingen);
        a.zetInschrijvingen(inschrijvingen);
    }
};

inline Werk repertoirewerk(const QString& id, const QString& titel = u"Sonate"_s,
                           QStringList opsomming = {}) {
    Werk w;
    w.id = id;
    w.titel = titel;
    w.opsomming = std::move(opsomming);
    return w;
}

// An item of work `werkId`, begun on that day of October 2025 (0: no start date).
inline RepertoireItem repertoirestuk(const QString& id, const QString& inschrijvingId, const QString& werkId,
                                     int dag = 0, QStringList delen = {}) {
    RepertoireItem r = repertoireItem(id, inschrijvingId);
    r.werkId = werkId;
    if (dag > 0)
        r.begonnen = dagInBrussel(2025, 10, dag);
    r.delen = std::move(delen);
    return r;
}

inline Deling leendeling(const QString& eigenaarId, const QString& naam) {
    Deling d;
    d.id = u"deling-"_s + eigenaarId;
    d.eigenaarId = eigenaarId;
    d.eigenaarNaam = naam;
    d.ontvangerId = u"L1"_s;
    return d;
}
