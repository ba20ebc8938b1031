#include "Kern/Basis/Privekopie.h"

#include "Kern/Basis/Bestandsfout.h"
#include "Kern/Basis/Padsegment.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

constexpr QFileDevice::Permissions alleenEigenaar =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// A folder only this user can enter: made so from the start, and refused when it is a link or another
// user's (who could read what is put in it, or have put something there first).
void eigenMap(const QString& map) {
    if (!QFileInfo::exists(map) && !QDir().mkdir(map, alleenEigenaar) && !QFileInfo::exists(map))
        throw Bestandsfout(map, u"de map kon niet worden gemaakt"_s);
    const QFileInfo info(map);
    bool vanGebruiker = info.isDir() && !info.isSymLink();
#ifdef Q_OS_UNIX
    vanGebruiker = vanGebruiker && info.ownerId() == ::geteuid();
#endif
    if (!vanGebruiker)
        throw Bestandsfout(map, u"de map is niet van deze gebruiker"_s);
    const QFileDevice::Permissions anderen = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther;
    if ((info.permissions() & anderen) && !QFile::setPermissions(map, alleenEigenaar))
        throw Bestandsfout(map, u"de map kon niet worden afgeschermd"_s);
}

} // namespace

QString Privekopie::segment(QString naam, const QString& achter) {
    for (QChar& teken : naam) {
        if (teken == u'/' || teken == u'\\' || teken == u'\0')
            teken = u'-';
    }
    const qsizetype ruimte = 255 - 7 - achter.toUtf8().size();
    while (!naam.isEmpty() && naam.toUtf8().size() > ruimte) {
        naam.chop(1);
        if (!naam.isEmpty() && naam.back().isHighSurrogate())
            naam.chop(1);
    }
    return naam;
}

QString Privekopie::schrijf(const QByteArray& gegevens, const QString& submap, const QString& map,
                            const QString& naam, const QString& achter, const QString& mapfout) {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!Padsegment::isVeilig(submap))
        throw Bestandsfout(cache, u"de map heeft geen bruikbare naam"_s);
    const QDir basis(cache + u'/' + submap);
    // The id names a folder of its own; one that could climb out of it or name several is refused.
    if (!Padsegment::isVeilig(map))
        throw Bestandsfout(basis.filePath(map), mapfout);
    const QString eigen = basis.filePath(map);
    const QString bestand = eigen + u'/' + segment(naam, achter) + achter;
    if (!QDir().mkpath(cache))
        throw Bestandsfout(cache, u"de map kon niet worden gemaakt"_s);
    eigenMap(basis.path());
    eigenMap(eigen);
    QSaveFile uit(bestand);
    // Pupils' work is for this user's eyes only.
    if (!uit.open(QIODevice::WriteOnly) ||
        !uit.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw Bestandsfout(bestand, uit.errorString());
    if (uit.write(gegevens) != gegevens.size() || !uit.commit())
        throw Bestandsfout(bestand, uit.errorString());
    return bestand;
}
