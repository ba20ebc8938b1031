#pragma once

#include "Kern/Basis/LeesbareFout.h"

#include <QByteArray>
#include <QString>

#include <exception>

// An unreadable study year, or a data file missing from the core's resource bundle.
class DecodeerFout : public std::exception, public LeesbareFout {
public:
    enum class Geval { ongeldigLeerjaar, ontbrekendeBron };

    // The text is kept exactly as it was read.
    static DecodeerFout ongeldigLeerjaar(const QString& tekst);
    // The file name of the missing resource, for example "academie.json".
    static DecodeerFout ontbrekendeBron(const QString& bestandsnaam);

    Geval geval() const { return m_geval; }
    const QString& tekst() const { return m_tekst; }

    QString melding() const override;
    // The text form is the message itself.
    const char* what() const noexcept override { return m_what.constData(); }

    bool operator==(const DecodeerFout& ander) const {
        return m_geval == ander.m_geval && m_tekst == ander.m_tekst;
    }

private:
    DecodeerFout(Geval geval, QString tekst);

    Geval m_geval;
    QString m_tekst;
    QByteArray m_what;
};
