// A mail service that answers each lesson mail with the next answer of its list (sent when the list
// is empty), remembers every job, and gives share-link pages under its address.
#pragma once

#include "Kern/Administratie/GeenDeeldienst.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QPromise>
#include <QTimer>
#include <QUrl>

class Nepdeeldienst : public GeenDeeldienst {
public:
    struct Opdracht {
        QString soort; // "lesmail", "groepslesmail", "portaal" or "activiteitenmail" (ids in `linkIds`, the
                       // message in `tekst`, the description in `onderwerp`)
        QStringList naar;
        QString onderwerp;
        QString tekst;
        QStringList linkIds;
        bool metOpdrachten = false;
        std::optional<QString> academieId;
    };

    QList<Verzendantwoord> antwoorden;
    QList<Opdracht> opdrachten;
    std::optional<QString> site = QStringLiteral("https://portaal.test/link/");
    bool wacht = false;
    std::optional<QString> reden;    // why a queued mail waits beyond the network
    std::optional<QString> geenSite; // why the links open nothing
    int vertraging = 0;              // ms each lesson mail takes before it answers
    // While `opgehouden`, each lesson mail waits at `poort` until the test finishes it.
    bool opgehouden = false;
    QPromise<void> poort;

    std::optional<QUrl> deellinkadres(const QString& linkId) const override {
        if (!site)
            return std::nullopt;
        return QUrl(*site + linkId);
    }
    QCoro::Task<Antwoord> stuurLesmail(QStringList naar, QString onderwerp, QString tekst,
                                       QStringList linkIds, bool metOpdrachten,
                                       std::optional<QString> academieId, Voortgang = {}) override {
        const Verzendantwoord antwoord =
            neem({QStringLiteral("lesmail"), naar, onderwerp, tekst, linkIds, metOpdrachten, academieId});
        if (vertraging > 0) {
            QTimer klok;
            klok.setSingleShot(true);
            klok.start(vertraging);
            co_await klok;
        }
        if (opgehouden)
            co_await poort.future();
        co_return antwoord;
    }
    QCoro::Task<Antwoord> stuurGroepslesmail(QStringList bcc, QString onderwerp, QString tekst,
                                             QStringList linkIds, bool metOpdrachten,
                                             std::optional<QString> academieId, Voortgang = {}) override {
        co_return neem(
            {QStringLiteral("groepslesmail"), bcc, onderwerp, tekst, linkIds, metOpdrachten, academieId});
    }
    QCoro::Task<Antwoord> stuurActiviteitenmail(QStringList activiteitIds, QString bericht,
                                                std::optional<QString> academieId, QString omschrijving,
                                                Voortgang = {}) override {
        co_return neem({QStringLiteral("activiteitenmail"),
                        {},
                        omschrijving,
                        bericht,
                        activiteitIds,
                        false,
                        academieId});
    }
    QCoro::Task<Antwoord> stuurOuderportaaluitnodiging(QStringList bcc, QString onderwerp, QString tekst,
                                                       std::optional<QString> academieId,
                                                       Voortgang = {}) override {
        co_return neem({QStringLiteral("portaal"), bcc, onderwerp, tekst, {}, false, academieId});
    }
    bool laatsteWacht() const override { return wacht; }
    std::optional<QString> wachtreden() const override { return reden; }
    std::optional<QString> linkreden() const override { return geenSite; }

private:
    Verzendantwoord neem(Opdracht opdracht) {
        opdrachten.append(std::move(opdracht));
        const Verzendantwoord antwoord =
            antwoorden.isEmpty() ? Verzendantwoord::vertrokken() : antwoorden.takeFirst();
        wacht = antwoord.gelukt() && antwoord.wacht;
        return antwoord;
    }
};
