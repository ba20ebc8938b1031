#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Uuid.h"

#include <QDir>
#include <QFile>
#include <QPointer>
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

QCoro::Task<std::optional<QString>> Administratie::bewaarLeerlingfoto(QByteArray data, QString leerlingId) {
    const std::optional<QByteArray> foto = m_fotomaker ? m_fotomaker(data) : std::optional(data);
    if (!foto || foto->isEmpty()) {
        zetLaadfout(u"Van dit bestand kon geen foto gemaakt worden."_s);
        co_return std::nullopt;
    }
    const QString sleutel = nieuweUuid();
    QPointer<Administratie> zelf(this);
    if (const std::shared_ptr<Bestandsopslag> opslag = m_bestanden) {
        try {
            co_await opslag->laadOp(*foto, opslag->fotopad(leerlingId, sleutel), u"image/jpeg"_s);
        } catch (const std::exception& fout) {
            if (zelf)
                zelf->zetLaadfout(u"De foto kon niet bewaard worden: "_s + QString::fromUtf8(fout.what()));
            co_return std::nullopt;
        }
    }
    if (!zelf)
        co_return std::nullopt;
    zelf->wijzigFotos([&](FotosPerLeerling& fotos) { fotos.insert(sleutel, *foto); });
    if (const std::optional<QString> bestand = fotobestand(sleutel);
        bestand && QDir().mkpath(leerlingfotomap())) {
        QSaveFile kopie(*bestand);
        if (kopie.open(QIODevice::WriteOnly) && kopie.write(*foto) == foto->size())
            kopie.commit();
    }
    co_return sleutel;
}

void Administratie::verwijderLeerlingfoto(const QString& sleutel, const QString& leerlingId) {
    vergeetLeerlingfoto(sleutel);
    // A key from a stored document that is no plain name could point at another file in the store.
    if (!m_bestanden || !fotobestand(sleutel))
        return;
    wisBestand(m_bestanden, m_bestanden->fotopad(leerlingId, sleutel));
}
