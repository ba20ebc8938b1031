/*
 * Fills the Deeldienst interface for use without an account, so callers can run the same code with
 * or without one. Links come back as nullopt and mails as a failed answer with one shared notice.
 * Since no job is ever queued, the waiting state is constant.
 */
#pragma once

#include "Kern/Administratie/Deeldienst.h"

// The mail and link service without an account: it makes no links and sends nothing; every mail
// answers that sending cannot be done here, so nothing is ever shown as sent.
class GeenDeeldienst : public Deeldienst {
public:
    // Reaches the caller as the reason inside the failed answer, so it is a full Dutch sentence
    // fit to show.
    static inline const QString melding = QStringLiteral("Versturen kan hier niet.");

    // Callers must test the optional before use, as the interface already requires.
    std::optional<QUrl> deellinkadres(const QString&) const override { return std::nullopt; }
    std::optional<QUrl> voorwaardenlink() const override { return std::nullopt; }

    // The default for the progress callback is repeated because C++ takes default arguments from
    // the static type of the call; without it a call through GeenDeeldienst would have to pass
    // one.
    QCoro::Task<Antwoord> stuurPartituur(QString, QString, std::optional<QString>, std::optional<QString>,
                                         std::optional<QString>, Voortgang = {}) override;
    QCoro::Task<Antwoord> stuurLesmail(QStringList, QString, QString, QStringList, bool,
                                       std::optional<QString>, Voortgang = {}) override;
    QCoro::Task<Antwoord> stuurRoostermail(QStringList, QString, QString, std::optional<QString>,
                                           Voortgang = {}) override;
    QCoro::Task<Antwoord> stuurGroepslesmail(QStringList, QString, QString, QStringList, bool,
                                             std::optional<QString>, Voortgang = {}) override;
    QCoro::Task<Antwoord> stuurOuderportaaluitnodiging(QStringList, QString, QString, std::optional<QString>,
                                                       Voortgang = {}) override;
    QCoro::Task<Antwoord> antwoordOuder(QString, QString, QString, Voortgang = {}) override;
    QCoro::Task<Antwoord> stuurActiviteitenmail(QStringList, QString, std::optional<QString>, QString,
                                                Voortgang = {}) override;
    QCoro::Task<Antwoord> stuurLeswijzigingen(QList<Moment>, QString, bool, QString, Voortgang = {}) override;

    // A refused mail is failed, not waiting, so this stays false after a send too.
    bool laatsteWacht() const override { return false; }

private:
    // Static because the answer depends on no object: the task holds no pointer to the service.
    static QCoro::Task<Antwoord> niet();
};
