#pragma once

#include "Kern/Administratie/Verzendantwoord.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <optional>

// Links into the product's web site and every mail to families. A mail requirement answers whether the
// mail left, waits in the outbox, or why it failed (a Dutch sentence); it never throws. `voortgang`
// hears the server's progress of the job.
class Deeldienst {
public:
    using Antwoord = Verzendantwoord;
    using Voortgang = Verzendantwoord::Voortgang;
    // One lesson moment of a change notice: "lesuurId", "datum" and perhaps "inschrijvingId".
    using Moment = QMap<QString, QString>;

    virtual ~Deeldienst() = default;

    // The page of a share link, or nothing when no address can be formed.
    virtual std::optional<QUrl> deellinkadres(const QString& linkId) const = 0;
    virtual std::optional<QUrl> voorwaardenlink() const = 0;

    virtual QCoro::Task<Antwoord> stuurPartituur(QString linkId, QString naar,
                                                 std::optional<QString> voornaam,
                                                 std::optional<QString> bericht,
                                                 std::optional<QString> academieId,
                                                 Voortgang voortgang = {}) = 0;
    virtual QCoro::Task<Antwoord> stuurLesmail(QStringList naar, QString onderwerp, QString tekst,
                                               QStringList linkIds, bool metOpdrachten,
                                               std::optional<QString> academieId,
                                               Voortgang voortgang = {}) = 0;
    virtual QCoro::Task<Antwoord> stuurRoostermail(QStringList bcc, QString onderwerp, QString tekst,
                                                   std::optional<QString> academieId,
                                                   Voortgang voortgang = {}) = 0;
    virtual QCoro::Task<Antwoord> stuurGroepslesmail(QStringList bcc, QString onderwerp, QString tekst,
                                                     QStringList linkIds, bool metOpdrachten,
                                                     std::optional<QString> academieId,
                                                     Voortgang voortgang = {}) = 0;
    virtual QCoro::Task<Antwoord> stuurOuderportaaluitnodiging(QStringList bcc, QString onderwerp,
                                                               QString tekst,
                                                               std::optional<QString> academieId,
                                                               Voortgang voortgang = {}) = 0;
    virtual QCoro::Task<Antwoord> antwoordOuder(QString berichtId, QString tekst, QString omschrijving,
                                                Voortgang voortgang = {}) = 0;
    virtual QCoro::Task<Antwoord> stuurActiviteitenmail(QStringList activiteitIds, QString bericht,
                                                        std::optional<QString> academieId,
                                                        QString omschrijving, Voortgang voortgang = {}) = 0;
    virtual QCoro::Task<Antwoord> stuurLeswijzigingen(QList<Moment> momenten, QString bericht, bool doorgaan,
                                                      QString omschrijving, Voortgang voortgang = {}) = 0;

    // The last job handed over only got queued. Read it at once after a send: another send may change
    // it; a send's own outcome is in its answer.
    virtual bool laatsteWacht() const = 0;
    // Why a queued mail does not leave once the computer is online (the clause of
    // `Verzendantwoord::wachtreden`); none where the network is all it waits for.
    virtual std::optional<QString> wachtreden() const { return std::nullopt; }
    // Why a page of a share link opens nothing (a sentence); none where the links work.
    virtual std::optional<QString> linkreden() const { return std::nullopt; }
};
