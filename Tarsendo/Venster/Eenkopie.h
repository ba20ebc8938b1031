#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>

class QLocalServer;
class QLocalSocket;

// One running copy of the program per user and data folder. The first start holds a lock beside the
// data and listens on a local socket; a later start hands its arguments to that copy and stops, so two
// stores never write the same data.
class Eenkopie : public QObject {
    Q_OBJECT

public:
    enum class Uitkomst {
        eerste,       // this copy holds the lock and listens
        overgedragen, // the running copy took the request: stop without a window
        onbereikbaar, // a copy runs but did not answer in time
        geenSlot,     // the lock could not be made at all
    };

    // The lock in the data folder, the socket in the user's runtime folder.
    explicit Eenkopie(QObject* ouder = nullptr);
    Eenkopie(const QString& slotpad, const QString& socketnaam, QObject* ouder = nullptr);
    ~Eenkopie() override;

    // Blocks for at most the waiting time while another copy holds the lock.
    Uitkomst begin(const QStringList& argumenten);
    void zetWachttijd(std::chrono::milliseconds wachttijd) { m_wachttijd = wachttijd; }

    // The line for the terminal when this start stops without a window; empty when it need not say anything.
    static QString melding(Uitkomst uitkomst);

signals:
    // A later start's arguments (after the program's name).
    void verzoek(const QStringList& argumenten);

private:
    bool draagOver(const QStringList& argumenten, std::chrono::milliseconds tijd);
    void luister();
    void ontvang(QLocalSocket* verbinding);

    QLockFile m_slot;
    QString m_socketnaam;
    QLocalServer* m_server = nullptr;
    std::chrono::milliseconds m_wachttijd{5000};
};
