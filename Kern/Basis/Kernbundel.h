#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// The data files that ship inside the core (the academy template, the official curriculum goals,
// the sample year-plan templates): the folder "Kern_Kern.bundle" compiled into the library.
class Kernbundel {
public:
    // The core's own bundle, looked up once and kept for the life of the process. A build without it
    // is broken: the program stops with "unable to find bundle named Kern_Kern".
    static const Kernbundel& gedeeld();

    // A bundle over any folder (tests use their own).
    explicit Kernbundel(QString map);

    const QString& map() const { return m_map; }

    // The address of the named file with that extension, or nothing when the bundle lacks it.
    std::optional<QString> adres(QStringView naam, QStringView extensie) const;

    // The whole file. Throws DecodeerFout::ontbrekendeBron with "naam.extensie" when it is missing,
    // and std::runtime_error when it cannot be read.
    QByteArray lees(QStringView naam, QStringView extensie) const;

private:
    QString m_map;
};
