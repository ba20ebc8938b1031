#pragma once

#include "Kern/Basis/LeesbareFout.h"

#include <QByteArray>
#include <QString>

#include <exception>

// A failure of a cloud function that the caller found itself; its message is fit to show.
class Functiefout : public std::exception, public LeesbareFout {
public:
    explicit Functiefout(QString melding) : m_melding(std::move(melding)), m_what(m_melding.toUtf8()) {}

    QString melding() const override { return m_melding; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_melding;
    QByteArray m_what;
};
