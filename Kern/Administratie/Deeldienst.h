#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <optional>

// Links into the product's web site and every mail to families. A mail requirement answers nothing
// when the mail left or waits in the outbox for the network, else the reason as a Dutch sentence;
// it never throws.
class Deeldienst {
public:
    using Antwoord = std::optional<QString>;
    // One lesson moment of a change notice: "lesuurId", "datum" and perhaps "inschrijvingId".
    using Moment = QMap<QString, QString>;

    virtual ~Deeldienst() = default;

    // The page of a share link, or nothing when no address can be formed.
    virtual std::optional<QUrl> deellinkadres(const QString& linkId) const = 0;
    virtual std::optional<QUrl> voorwaardenlink() const = 0;

    virtual QCoro::Task<Antwoord> stuurPartituur(QString linkId, QString naar,
                                                 std::optional<QString> voornaam,
                                                 std::optional<QString> bericht,
                                                 std::optional<QString> academieId) = 0;
    virtual QCoro::Task<Antwoord> stuurLesmail(QStringList naar, QString onderwerp, QString tekst,
                                               QStringList linkIds, bool metOpdrachten,
                                               std::optional<QString> academieId) = 0;
    virtual QCoro::Task<Antwoord> stuurRoostermail(QStringList bcc, QString onderwerp, QString tekst,
                                                   std::optional<QString> academieId) = 0;
    virtual QCoro::Task<Antwoord> stuurGroepslesmail(QStringList bcc, QString onderwerp, QString tekst,
                                                     QStringList linkIds, bool metOpdrachten,
                                                     std::optional<QString> academieId) = 0;
    virtual QCoro::Task<Antwoord> stuurOuderportaaluitnodiging(QStringList bcc, QString onderwerp,
                                                               QString tekst,
                                                               std::optional<QString> academieId) = 0;
    virtual QCoro::Task<Antwoord> antwoordOuder(QString berichtId, QString tekst, QString omschrijving) = 0;
    virtual QCoro::Task<Antwoord> stuurActiviteitenmail(QStringList activiteitIds, QString bericht,
                                                        std::optional<QString> academieId,
                                                        QString omschrijving) = 0;
    virtual QCoro::Task<Antwoord> stuurLeswijzigingen(QList<Moment> momenten, QString bericht, bool doorgaan,
                                                      QString omschrijving) = 0;

    // The last job handed over only got queued because there is no network.
    virtual bool laatsteWacht() const = 0;
};
