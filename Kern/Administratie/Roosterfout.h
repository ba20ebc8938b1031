#pragma once

#include "Kern/Basis/LeesbareFout.h"

#include <QByteArray>
#include <QString>

#include <exception>

// The failure of a timetable operation, with a Dutch sentence to show as it is.
class Roosterfout : public std::exception, public LeesbareFout {
public:
    explicit Roosterfout(QString melding) : m_melding(std::move(melding)), m_what(m_melding.toUtf8()) {}

    QString melding() const override { return m_melding; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_melding;
    QByteArray m_what;
};
