#pragma once

#include "Kern/Basis/LeesbareFout.h"

#include <QByteArray>
#include <QString>

#include <exception>

// A file or folder that could not be made, written or read, or a file name built from stored data
// that would lead outside its folder.
class Bestandsfout : public std::exception, public LeesbareFout {
public:
    // `pad` is the file or folder concerned; `reden` what the file system said, in its own words.
    Bestandsfout(QString pad, QString reden);

    const QString& pad() const { return m_pad; }
    const QString& reden() const { return m_reden; }

    QString melding() const override;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_pad;
    QString m_reden;
    QByteArray m_what;
};
