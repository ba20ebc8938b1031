/*
 * Finds and reads files by name and extension directly in one folder, compiled in or on disk.
 * Reading goes through the same lookup as asking for the address, so both accept the same names.
 */
#include "Kern/Basis/Kernbundel.h"

#include "Kern/Basis/DecodeerFout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

using namespace Qt::StringLiterals;

Kernbundel::Kernbundel(QString map) : m_map(std::move(map)) {}

const Kernbundel& Kernbundel::gedeeld() {
    static const Kernbundel bundel = [] {
        // Resources compiled into a static library register only when the library is initialised.
        Q_INIT_RESOURCE(kernbundel);
        const QString map = u":/Kern_Kern.bundle"_s;
        if (!QFileInfo(map).isDir())
            qFatal("unable to find bundle named Kern_Kern");
        return Kernbundel(map);
    }();
    return bundel;
}

std::optional<QString> Kernbundel::adres(QStringView naam, QStringView extensie) const {
    // A slash in either part would point into another folder, and an empty name would ask for just
    // ".json".
    if (naam.isEmpty() || naam.contains(u'/') || extensie.contains(u'/'))
        return std::nullopt;
    const QString pad = QDir(m_map).filePath(naam.toString() + u'.' + extensie.toString());
    // A folder that bears the name counts as missing too.
    if (!QFileInfo(pad).isFile())
        return std::nullopt;
    return pad;
}

QByteArray Kernbundel::lees(QStringView naam, QStringView extensie) const {
    const auto pad = adres(naam, extensie);
    if (!pad)
        throw DecodeerFout::ontbrekendeBron(naam.toString() + u'.' + extensie.toString());
    QFile bestand(*pad);
    // Present but not to be opened: another type than DecodeerFout, so a handler for that one does
    // not catch it.
    if (!bestand.open(QIODevice::ReadOnly))
        throw std::runtime_error(bestand.errorString().toStdString());
    return bestand.readAll();
}
