#pragma once

#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

// The sign-in page of an outside provider, shown over a window of the application: it opens the
// address and hands back the address the provider answered with, once it starts with `terug`.
// Fails with Aanmeldingafgebroken when the teacher cancels, and with Aanmeldfout geenVenster when
// it cannot start.
class Websessie {
public:
    virtual ~Websessie() = default;
    virtual QCoro::Task<QUrl> open(QUrl adres, QString terug) = 0;
};
