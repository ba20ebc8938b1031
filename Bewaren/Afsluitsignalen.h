#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGHUP and SIGINT (a shutdown, a log-out, Ctrl+C in a terminal) into an orderly quit:
// everything still waiting to be saved is written and the event loops end, so the program closes its
// databases as at any other quit. The handler itself only writes the signal's number to a socket
// pair; the rest happens on the main thread. One at a time; its end restores the default handlers.
class Afsluitsignalen : public QObject {
    Q_OBJECT

public:
    explicit Afsluitsignalen(QObject* ouder = nullptr);
    ~Afsluitsignalen() override;

    // Whether the handlers are in place; without a socket pair the signals keep their default.
    bool actief() const { return m_melder != nullptr; }

signals:
    // Emitted before the quit, with the signal's number.
    void ontvangen(int signaal);

private:
    void verwerk();

    QSocketNotifier* m_melder = nullptr;
};
