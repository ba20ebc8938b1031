#include "Kern/Administratie/Administratie.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// The local copy of a photo key, or nothing for a key that is no plain file name (keys come from
// stored documents and must not lead outside the folder).
std::optional<QString> fotobestand(const QString& sleutel) {
    if (sleutel.isEmpty() || sleutel.startsWith(u'.') || sleutel.contains(u'/') || sleutel.contains(u'\\'))
        return std::nullopt;
    return Administratie::leerlingfotomap() + u'/' + sleutel + u".jpg"_s;
}

} // namespace

QString Administratie::leerlingfotomap() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/Leerlingfotos"_s;
}

QCoro::Task<> Administratie::laadLeerlingfoto(Leerling leerling) {
    if (!leerling.foto || leerling.foto->isEmpty() || fotos().contains(*leerling.foto))
        co_return;
    const QString sleutel = *leerling.foto;
    const std::optional<QString> bestand = fotobestand(sleutel);
    if (bestand) {
        QFile lokaal(*bestand);
        if (lokaal.open(QIODevice::ReadOnly)) {
            const QByteArray data = lokaal.readAll();
            if (!data.isEmpty()) {
                wijzigFotos([&](FotosPerLeerling& fotos) { fotos.insert(sleutel, data); });
                co_return;
            }
        }
    }
    const std::shared_ptr<Bestandsopslag> opslag = m_bestanden;
    if (!opslag)
        co_return;
    QPointer<Administratie> zelf(this);
    QByteArray data;
    try {
        const QString pad = opslag->fotopad(leerling.id, sleutel);
        data = co_await opslag->haalOp(pad);
    } catch (const std::exception&) {
        co_return; // offline or gone: the next showing tries again
    }
    if (!zelf || data.isEmpty() || zelf->fotos().contains(sleutel))
        co_return;
    zelf->wijzigFotos([&](FotosPerLeerling& fotos) { fotos.insert(sleutel, data); });
    if (bestand && QDir().mkpath(leerlingfotomap())) {
        QSaveFile kopie(*bestand);
        if (kopie.open(QIODevice::WriteOnly) && kopie.write(data) == data.size())
            kopie.commit();
    }
}

void Administratie::vergeetLeerlingfoto(const std::optional<QString>& sleutel) {
    if (!sleutel || sleutel->isEmpty())
        return;
    if (fotos().contains(*sleutel))
        wijzigFotos([&](FotosPerLeerling& fotos) { fotos.remove(*sleutel); });
    if (const std::optional<QString> bestand = fotobestand(*sleutel))
        QFile::remove(*bestand);
}
