#pragma once

#include "Diensten/Postvak.h"
#include "Diensten/Serverfunctie.h"
#include "Kern/Administratie/Agendadienst.h"
#include "Kern/Administratie/Deeldienst.h"
#include "Kern/Administratie/Lesmomentvraagdienst.h"
#include "Kern/Basis/Productsite.h"

#include <QPointer>

#include <functional>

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

    std::optional<QUrl> deellinkadres(const QString& id) const override;
    std::optional<QUrl> voorwaardenlink() const override;
    std::optional<QUrl> privacylink() const;
    std::optional<QUrl> vraaglink(const QString& id) const override;

    QCoro::Task<std::optional<QString>> stuurPartituur(QString linkId, QString adres,
                                                       std::optional<QString> voornaam,
                                                       std::optional<QString> bericht,
                                                       std::optional<QString> academieId) override;
    QCoro::Task<std::optional<QString>> stuurLesmail(QStringList adressen, QString onderwerp, QString tekst,
                                                     QStringList linkIds, bool huiswerk,
                                                     std::optional<QString> academieId) override;
    QCoro::Task<std::optional<QString>> stuurRoostermail(QStringList bcc, QString onderwerp, QString tekst,
                                                         std::optional<QString> academieId) override;
    QCoro::Task<std::optional<QString>> stuurGroepslesmail(QStringList bcc, QString onderwerp, QString tekst,
                                                           QStringList linkIds, bool huiswerk,
                                                           std::optional<QString> academieId) override;
    QCoro::Task<std::optional<QString>>
    stuurOuderportaaluitnodiging(QStringList bcc, QString onderwerp, QString tekst,
                                 std::optional<QString> academieId) override;
    QCoro::Task<std::optional<QString>> antwoordOuder(QString berichtId, QString tekst,
                                                      QString omschrijving) override;
    QCoro::Task<std::optional<QString>> stuurActiviteitenmail(QStringList activiteitIds, QString bericht,
                                                              std::optional<QString> academieId,
                                                              QString omschrijving) override;
    QCoro::Task<std::optional<QString>> stuurLeswijzigingen(QList<QMap<QString, QString>> momenten,
                                                            QString bericht, bool doorgaan,
                                                            QString omschrijving) override;
    bool laatsteWacht() const override;

    // `voortgang` hears (done, total) over all requests of the call.
    QCoro::Task<std::optional<QString>> stuurLesmomentvragen(QList<Lesmomentvraag> vragen) override;
    QCoro::Task<std::optional<QString>> stuurLesmomentvragen(QList<Lesmomentvraag> vragen,
                                                             Postvak::Voortgangsmelder voortgang);

    QCoro::Task<std::optional<QString>> werkAgendasBij(std::optional<QString> agendaId,
                                                       bool dwingen) override;

    // The payload of one request.
    static QCborMap vraaginhoud(const Lesmomentvraag& vraag);

private:
    Postvak& postvak() const;
    std::optional<QUrl> link(const QString& pad) const;
    QCoro::Task<std::optional<QString>> opdracht(QString soort, QCborMap inhoud, QString omschrijving,
                                                 Postvak::Voortgangsmelder voortgang = {});

    QPointer<Postvak> m_postvak;
    QPointer<Verbinding> m_verbinding;
    std::function<Serverfunctie()> m_functies;
    QString m_siteadres;
};
