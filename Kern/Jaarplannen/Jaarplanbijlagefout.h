#pragma once

#include "Kern/Basis/LeesbareFout.h"

#include <QByteArray>
#include <QString>

#include <exception>

// An attachment of a year plan, a template or a recital programme that could not be kept.
class Jaarplanbijlagefout : public std::exception, public LeesbareFout {
public:
    // "“naam” is groter dan 25 MB."
    static Jaarplanbijlagefout teGroot(const QString& bestandsnaam);
    // "“naam” kon niet bewaard worden: " and the reason of the failed upload.
    static Jaarplanbijlagefout nietBewaard(const QString& bestandsnaam, const QString& reden);

    QString melding() const override { return m_melding; }
    const char* what() const noexcept override { return m_what.constData(); }

    bool operator==(const Jaarplanbijlagefout& ander) const { return m_melding == ander.m_melding; }

private:
    explicit Jaarplanbijlagefout(QString melding)
        : m_melding(std::move(melding)), m_what(m_melding.toUtf8()) {}

    QString m_melding;
    QByteArray m_what;
};
