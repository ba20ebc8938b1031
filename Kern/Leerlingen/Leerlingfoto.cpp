/*
 * Keeps JPEG copies of photos on disk, one file per id, and words the refusal of an image.
 * Reading, writing and deleting a single copy all get their path from `lokaalAdres`, which yields
 * nothing unless the application-data folder is known and the id passes `isFotoId`; no other text
 * ends up in a path. Without a path they do nothing.
 */
#include "Kern/Leerlingen/Leerlingfoto.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

using namespace Qt::StringLiterals;

QString Leerlingfoto::melding(Weigering weigering) {
    switch (weigering) {
    case Weigering::teGroot:
        // Integer division turns 80'000'000 into 80 for the first number; the side goes through
        // the locale, so 16000 is written with a group separator.
        return u"Deze afbeelding is te groot voor een foto. Kies een afbeelding van hoogstens %1 megapixels "
               u"en hoogstens %2 pixels breed of hoog."_s.arg(meestePixels / 1'000'000)
                   .arg(QLocale(QLocale::Dutch, QLocale::Belgium).toString(grootsteZijde));
    case Weigering::beschadigd:
        return u"Deze afbeelding is beschadigd of onvolledig. Kies een andere afbeelding."_s;
    case Weigering::geenBeeld:
        break;
    }
    return u"Van dit bestand kon geen foto gemaakt worden."_s;
}

std::optional<QString> Leerlingfoto::map() {
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (basis.isEmpty())
        return std::nullopt;
    return basis + u"/Leerlingfotos"_s;
}

bool Leerlingfoto::isFotoId(const QString& id) {
    // The braced and other forms QUuid also reads are no ids of ours.
    return id.size() == 36 && !QUuid::fromString(id).isNull();
}

std::optional<QString> Leerlingfoto::lokaalAdres(const QString& id) {
    const std::optional<QString> folder = map();
    if (!folder || !isFotoId(id))
        return std::nullopt;
    return *folder + u'/' + id + u".jpg"_s;
}

std::optional<QByteArray> Leerlingfoto::leesLokaal(const QString& id) {
    const std::optional<QString> adres = lokaalAdres(id);
    if (!adres)
        return std::nullopt;
    QFile bestand(*adres);
    if (!bestand.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray data = bestand.readAll();
    // `readAll` also returns empty bytes after a read error, so that case and an empty file both
    // count as no copy.
    if (data.isEmpty())
        return std::nullopt;
    return data;
}

void Leerlingfoto::bewaarLokaal(const QByteArray& jpeg, const QString& id) {
    const std::optional<QString> adres = lokaalAdres(id);
    if (!adres)
        return;
    QDir().mkpath(*map());
    // QSaveFile replaces the target only at `commit`. After a short write there is no commit, and
    // an earlier copy stays as it was.
    QSaveFile kopie(*adres);
    if (kopie.open(QIODevice::WriteOnly) && kopie.write(jpeg) == jpeg.size())
        kopie.commit();
}

void Leerlingfoto::wisLokaal(const QString& id) {
    if (const std::optional<QString> adres = lokaalAdres(id))
        QFile::remove(*adres);
}

void Leerlingfoto::wisLokaleFotos() {
    if (const std::optional<QString> folder = map())
        QDir(*folder).removeRecursively();
}
