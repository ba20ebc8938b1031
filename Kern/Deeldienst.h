#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <optional>

// Links into the product's web site and every mail to families. The mails never throw: each returns
// a failure text, or none when the mail was sent or stored to leave later (then `laatsteWacht` says
// which).
class Deeldienst {
public:
    virtual ~Deeldienst() = default;

    // The page of a share link; none when no valid address can be formed.
    virtual std::optional<QUrl> deellinkadres(const QString& id) const = 0;
    virtual std::optional<QUrl> voorwaardenlink() const = 0;

    virtual QCoro::Task<std::optional<QString>> stuurPartituur(QString linkId, QString adres,
                                                               std::optional<QString> voornaam,
                                                               std::optional<QString> bericht,
                                                               std::optional<QString> academieId) = 0;
    virtual QCoro::Task<std::optional<QString>> stuurLesmail(QStringList adressen, QString onderwerp,
                                                             QString tekst, QStringList linkIds,
                                                             bool huiswerk,
                                                             std::optional<QString> academieId) = 0;
    virtual QCoro::Task<std::optional<QString>> stuurRoostermail(QStringList bcc, QString onderwerp,
                                                                 QString tekst,
                                                                 std::optional<QString> academieId) = 0;
    virtual QCoro::Task<std::optional<QString>> stuurGroepslesmail(QStringList bcc, QString onderwerp,
                                                                   QString tekst, QStringList linkIds,
                                                                   bool huiswerk,
                                                                   std::optional<QString> academieId) = 0;
    virtual QCoro::Task<std::optional<QString>>
    stuurOuderportaaluitnodiging(QStringList bcc, QString onderwerp, QString tekst,
                                 std::optional<QString> academieId) = 0;
    virtual QCoro::Task<std::optional<QString>> antwoordOuder(QString berichtId, QString tekst,
                                                              QString omschrijving) = 0;
    virtual QCoro::Task<std::optional<QString>> stuurActiviteitenmail(QStringList activiteitIds,
                                                                      QString bericht,
                                                                      std::optional<QString> academieId,
                                                                      QString omschrijving) = 0;
    virtual QCoro::Task<std::optional<QString>> stuurLeswijzigingen(QList<QMap<QString, QString>> momenten,
                                                                    QString bericht, bool doorgaan,
                                                                    QString omschrijving) = 0;
    // Whether the last mail handed over only waits to leave.
    virtual bool laatsteWacht() const = 0;
};
