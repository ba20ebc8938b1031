#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// The computer's time zone for one test; the one it had comes back after.
class Tijdzone {
public:
    explicit Tijdzone(const QByteArray& zone)
        : m_vorige(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~Tijdzone() {
        if (m_had)
            qputenv("TZ", m_vorige);
        else
            qunsetenv("TZ");
        tzset();
    }
    Tijdzone(const Tijdzone&) = delete;
    Tijdzone& operator=(const Tijdzone&) = delete;

private:
    QByteArray m_vorige;
    bool m_had;
};
