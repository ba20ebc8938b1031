#pragma once

#include "Diensten/AppleBewijs.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

class Websessie;

// Sign in with Apple through Apple's web page: the product's site receives Apple's answer and hands
// it back to the application at an address of its own scheme.
namespace AppleViaWeb {

struct Instellingen {
    QString clientId;        // the web sign-in's identifier with Apple
    QString site;            // the product's web site, without a trailing slash
    QString terugschema;     // the application's own scheme
    QString autorisatiepunt; // Apple's authorize endpoint, without its path

    static Instellingen standaard();
};

// Apple's authorize address with the query in its fixed order; "scope" only `metNaam`.
QUrl autorisatieadres(const Instellingen& instellingen, bool metNaam, const QString& state,
                      const QString& raweNonce);
// The query of an answer: only parameters with a value; of a repeated name the first counts.
QList<QPair<QString, QString>> antwoordvelden(const QUrl& terug);
// The proof in Apple's answer, or the failure it reports. Throws Aanmeldingafgebroken or Aanmeldfout.
AppleBewijs leesAntwoord(const QUrl& terug, const QString& state, const QString& raweNonce);

// A fresh nonce and state, the page in `sessie`, and the proof from its answer.
QCoro::Task<AppleBewijs> vraagBewijs(bool metNaam, Websessie& sessie, Instellingen instellingen);

} // namespace AppleViaWeb
