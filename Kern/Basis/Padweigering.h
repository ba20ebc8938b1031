#pragma once

#include "Kern/Basis/LeesbareFout.h"

#include <QByteArray>
#include <QString>

#include <exception>

// A stored path that is not the teacher's to read (outside her folder, or a colleague's that is no
// longer shared); the Dutch reason is shown as it is.
class Padweigering : public std::exception, public LeesbareFout {
public:
    explicit Padweigering(QString melding) : m_melding(std::move(melding)), m_what(m_melding.toUtf8()) {}

    QString melding() const override { return m_melding; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_melding;
    QByteArray m_what;
};
