#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A help card, topic, settings page or destination that could not be read from its JSON form. Only
// our own constant texts are read this way, so the description is for the developer, in the decoder's
// words ("Invalid number of keys found, expected one.").
class Hulpleesfout : public std::exception {
public:
    enum class Soort {
        verkeerdType,     // a value of another type, or a destination without exactly one known key
        sleutelOntbreekt, // a required key is missing
        ongeldigeWaarde,  // a text that names no case
    };

    Hulpleesfout(Soort soort, QString pad, QString beschrijving);

    Soort soort() const { return m_soort; }
    // Where the value lies, keys joined by ".", e.g. "bestemming.instellingen._0"; empty at the top.
    const QString& pad() const { return m_pad; }
    const QString& beschrijving() const { return m_beschrijving; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Soort m_soort;
    QString m_pad;
    QString m_beschrijving;
    QByteArray m_what;
};
