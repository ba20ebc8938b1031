#pragma once

#include "Kern/Basis/LeesbareFout.h"

#include <QByteArray>
#include <QString>

#include <exception>

// A stored value that cannot be read as the record it should hold: not a map, a required key
// missing, or a key holding another type than its record expects. Callers treat every such failure
// alike: the record is left out, the stored document stays as it is.
class Leesfout : public std::exception, public LeesbareFout {
public:
    // `plek` is where the value was found (a document path, followed by the keys and list positions
    // inside it); `reden` says what was wrong, for the console.
    Leesfout(QString plek, QString reden);

    const QString& plek() const { return m_plek; }
    const QString& reden() const { return m_reden; }

    QString melding() const override;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_plek;
    QString m_reden;
    QByteArray m_what;
};
