#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class Aanmeldclient;

// Where and as whom the cloud functions of the project are called: one POST with a JSON body per
// call, the teacher's ID token as bearer, 60 seconds at most, and only status 200 counts as success.
struct Serverfunctie {
    // The functions' region and the form of their host; the project's identifier fills in the second.
    static inline const QString regio = QStringLiteral("europe-west1");
    static inline const QString hostvorm = QStringLiteral("https://%1-%2.cloudfunctions.net");

    // The base address without a trailing "/"; none without a cloud project.
    std::optional<QString> basisadres;
    QPointer<Aanmeldclient> aanmelding;
    // Everything is on this computer: no server runs that could do the work.
    bool zonderWolk = false;
    int tijdslimietMs = 60'000;

    // For the application's default cloud app.
    static Serverfunctie standaard();
};

// Calls the function `naam` with `inhoud` and returns the reply object (empty when the reply is no
// object). Throws Functiefout for what it finds itself, Wolkfout for a failed transport or token.
QCoro::Task<QJsonObject> roepServerfunctieAan(QString naam, QJsonObject inhoud, bool alsLeerkracht,
                                              Serverfunctie adres = Serverfunctie::standaard());
// The same, always as the signed-in teacher, and the reply's bytes unread.
QCoro::Task<QByteArray> roepServerfunctieAanRuw(QString naam, QJsonObject inhoud,
                                                Serverfunctie adres = Serverfunctie::standaard());
// The same, always as the signed-in teacher; a failure is the returned text, none means status 200.
QCoro::Task<std::optional<QString>>
roepServerfunctieAanMetMelding(QString naam, QJsonObject inhoud,
                               Serverfunctie adres = Serverfunctie::standaard());
std::optional<QString> functiesBasisadres();
// What a reply with an HTTP status means: nothing for 200, else its "fout" text, else (no object, no
// text, or an empty one that would show an empty alert) "De server gaf {status}.".
std::optional<QString> antwoordfout(int status, const QByteArray& inhoud);
// The text under "fout" of a reply object, when there is one.
std::optional<QString> foutUitAntwoord(const std::optional<QJsonObject>& antwoord);
