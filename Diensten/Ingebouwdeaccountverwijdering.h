#pragma once

#include <QString>

#include <QCoro/QCoroTask>

class Wolkapp;

// The server's account deletion ("verwijderAccount") for the embedded default, on this computer: the
// signed-in teacher's local account goes, then the documents and the stored files of that account.
// The sign-in ends with the account; the session signs out after it as after the server's answer.
class Ingebouwdeaccountverwijdering {
public:
    explicit Ingebouwdeaccountverwijdering(Wolkapp& wolk) : m_wolk(wolk) {}

    // Throws what the sign-in client refuses (nobody signed in, a sign-in too long ago), or a
    // Functiefout when the data could not all be removed.
    QCoro::Task<> voerUit();

private:
    Wolkapp& m_wolk;
};
