/*
 * Declares the service that sends mails and requests to families, builds links into the product's
 * web site and has subscribed calendars refreshed, behind three interfaces of the administration.
 * The sending methods return a task that ends in a Verzendantwoord and take an optional progress
 * callback, while opdracht takes a job in one common form: a kind, a CBOR payload and a
 * description. The outbox, connection monitor and cloud functions come in through the constructor,
 * so that others can take the place of the application's.
 */
#pragma once

#include "Diensten/Postvak.h"
#include "Diensten/Serverfunctie.h"
#include "Kern/Administratie/Agendadienst.h"
#include "Kern/Administratie/Deeldienst.h"
#include "Kern/Administratie/Lesmomentvraagdienst.h"
#include "Kern/Basis/Productsite.h"

#include <QPointer>

#include <functional>

// Named without its definition, since the header holds it by pointer; code that calls into it
// needs the full type.
class Verbinding;

// Mails and requests to families as jobs of the outbox, links into the product's web site, and the
// refresh of subscribed calendars by the server.
class Firebasedeeldienst : public Deeldienst, public Lesmomentvraagdienst, public Agendadienst {
public:
    // The most requests in one outbox job.
    static constexpr qsizetype vragenPerOpdracht = 50;

    // Empty arguments: the application's outbox, connection monitor and cloud functions.
    explicit Firebasedeeldienst(Postvak* postvak = nullptr, Verbinding* verbinding = nullptr,
                                std::function<Serverfunctie()> functies = {},
                                QString siteadres = Productsite::adres());

    // The links are optional: a caller has to test for an absent address before it opens or mails
    // one.
    std::optional<QUrl> deellinkadres(const QString& id) const override;
    std::optional<QUrl> voorwaardenlink() const override;
    std::optional<QUrl> privacylink() const;
    std::optional<QUrl> vraaglink(const QString& id) const override;

    // Strings, lists and the callback are taken by value, here and in the other sending methods: a
    // coroutine keeps its own copy of such parameters, where a reference could dangle once the
    // task is suspended and the caller has gone on.
    QCoro::Task<Verzendantwoord> stuurPartituur(QString linkId, QString adres,
                                                std::optional<QString> voornaam,
                                                std::optional<QString> bericht,
                                                std::optional<QString> academieId,
                                                Voortgang voortgang = {}) override;
    QCoro::Task<Verzendantwoord> stuurLesmail(QStringList adressen, QString onderwerp, QString tekst,
                                              QStringList linkIds, bool huiswerk,
                                              std::optional<QString> academieId,
                                              Voortgang voortgang = {}) override;
    QCoro::Task<Verzendantwoord> stuurRoostermail(QStringList bcc, QString onderwerp, QString tekst,
                                                  std::optional<QString> academieId,
                                                  Voortgang voortgang = {}) override;
    QCoro::Task<Verzendantwoord> stuurGroepslesmail(QStringList bcc, QString onderwerp, QString tekst,
                                                    QStringList linkIds, bool huiswerk,
                                                    std::optional<QString> academieId,
                                                    Voortgang voortgang = {}) override;
    QCoro::Task<Verzendantwoord> stuurOuderportaaluitnodiging(QStringList bcc, QString onderwerp,
                                                              QString tekst,
                                                              std::optional<QString> academieId,
                                                              Voortgang voortgang = {}) override;
    QCoro::Task<Verzendantwoord> antwoordOuder(QString berichtId, QString tekst, QString omschrijving,
                                               Voortgang voortgang = {}) override;
    QCoro::Task<Verzendantwoord> stuurActiviteitenmail(QStringList activiteitIds, QString bericht,
                                                       std::optional<QString> academieId,
                                                       QString omschrijving,
                                                       Voortgang voortgang = {}) override;
    QCoro::Task<Verzendantwoord> stuurLeswijzigingen(QList<QMap<QString, QString>> momenten, QString bericht,
                                                     bool doorgaan, QString omschrijving,
                                                     Voortgang voortgang = {}) override;
    bool laatsteWacht() const override;
    std::optional<QString> wachtreden() const override;
    std::optional<QString> linkreden() const override;

    QCoro::Task<Verzendantwoord> stuurLesmomentvragen(QList<Lesmomentvraag> vragen,
                                                      Verzendantwoord::Voortgang voortgang = {}) override;

    QCoro::Task<std::optional<QString>> werkAgendasBij(std::optional<QString> agendaId,
                                                       bool dwingen) override;

    // The payload of one request.
    static QCborMap vraaginhoud(const Lesmomentvraag& vraag);

private:
    // Gives a mutable outbox from a const method, as the service points to it and does not contain
    // it.
    Postvak& postvak() const;
    std::optional<QUrl> link(const QString& pad) const;
    QCoro::Task<Verzendantwoord> opdracht(QString soort, QCborMap inhoud, QString omschrijving,
                                          Voortgang voortgang);

    // A QPointer does not own its object and turns null when that object is destroyed, so test it
    // again after a suspension.
    QPointer<Postvak> m_postvak;
    QPointer<Verbinding> m_verbinding;
    // A factory instead of an instance: a call gives a Serverfunctie by value, so none is kept
    // between calls.
    std::function<Serverfunctie()> m_functies;
    QString m_siteadres;
};
