/*
 * Loads, stores and removes pupil photos across memory, the local copy and the file store. Loading
 * tries them in that order and fills the nearer places from the store. A new photo is uploaded
 * before it enters memory, so a failed upload leaves no photo behind that only this device knows.
 * In memory the photos are keyed by the id of the photo, not by that of the pupil.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Apart.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Leerlingen/Leerlingfoto.h"

#include <QPointer>

#include <QCoro/QCoroFuture>

#include <memory>

using namespace Qt::StringLiterals;

// The pupil is taken by value, as the coroutine can outlive the caller's record. Does nothing
// without a photo id or when the photo is already in memory.
QCoro::Task<> Administratie::laadLeerlingfoto(Leerling leerling) {
    if (!leerling.foto || leerling.foto->isEmpty() || fotos().contains(*leerling.foto))
        co_return;
    const QString id = *leerling.foto;
    if (const std::optional<QByteArray> lokaal = Leerlingfoto::leesLokaal(id)) {
        wijzigFotos([&](FotosPerLeerling& fotos) { fotos.insert(id, *lokaal); });
        co_return;
    }
    const std::shared_ptr<Bestandsopslag> opslag = m_bestanden;
    if (!opslag)
        co_return;
    QPointer<Administratie> zelf(this);
    QByteArray data;
    try {
        const QString pad = opslag->fotopad(leerling.id, id);
        data = co_await opslag->haalOp(pad);
    } catch (const std::exception&) {
        co_return; // offline or gone: the next showing tries again
    }
    // An empty download is not stored, so a later call can try again.
    if (!zelf || data.isEmpty())
        co_return;
    zelf->wijzigFotos([&](FotosPerLeerling& fotos) { fotos.insert(id, data); });
    Leerlingfoto::bewaarLokaal(data, id);
}

// Gives the id of the stored photo, or nothing after setting the error text. Linking the id to the
// pupil is left to the caller.
QCoro::Task<std::optional<QString>> Administratie::maakLeerlingfoto(QByteArray data, QString leerlingId) {
    QPointer<Administratie> zelf(this);
    // Without a photo maker this refusal simply stands.
    Leerlingfoto::Uitkomst uitkomst = Leerlingfoto::Weigering::geenBeeld;
    if (m_fotomaker) {
        // On a worker thread: decoding a large image must not stop the window.
        QFuture<Leerlingfoto::Uitkomst> werk =
            apart([maker = m_fotomaker, data = std::move(data)]() -> Leerlingfoto::Uitkomst {
                try {
                    return maker(data);
                } catch (const std::exception&) {
                    return Leerlingfoto::Weigering::geenBeeld;
                }
            });
        uitkomst = co_await werk;
    }
    if (!zelf)
        co_return std::nullopt;
    // Points into uitkomst, which lives in the coroutine, so it stays valid during the upload.
    const QByteArray* foto = std::get_if<QByteArray>(&uitkomst);
    if (!foto || foto->isEmpty()) {
        const Leerlingfoto::Weigering waarom =
            foto ? Leerlingfoto::Weigering::geenBeeld : std::get<Leerlingfoto::Weigering>(uitkomst);
        zelf->zetLaadfout(Leerlingfoto::melding(waarom));
        co_return std::nullopt;
    }
    const QString id = nieuweUuid();
    // Without a file store the upload is skipped and the photo is kept in memory and locally.
    if (const std::shared_ptr<Bestandsopslag> opslag = m_bestanden) {
        try {
            co_await opslag->laadOp(*foto, opslag->fotopad(leerlingId, id), Leerlingfoto::inhoudstype);
        } catch (const std::exception& fout) {
            if (zelf)
                zelf->zetLaadfout(u"De foto kon niet bewaard worden: "_s + QString::fromUtf8(fout.what()));
            co_return std::nullopt;
        }
    }
    if (!zelf)
        co_return std::nullopt;
    zelf->wijzigFotos([&](FotosPerLeerling& fotos) { fotos.insert(id, *foto); });
    Leerlingfoto::bewaarLokaal(*foto, id);
    co_return id;
}

void Administratie::verwijderLeerlingfoto(const QString& id, const QString& leerlingId) {
    if (id.isEmpty())
        return;
    if (fotos().contains(id))
        wijzigFotos([&](FotosPerLeerling& fotos) { fotos.remove(id); });
    Leerlingfoto::wisLokaal(id);
    // An id from a stored record that is no plain name could point at another file in the store.
    if (!m_bestanden || id.startsWith(u'.') || id.contains(u'/') || id.contains(u'\\'))
        return;
    // The path is built from the same two ids as at the upload.
    wisBestand(m_bestanden, m_bestanden->fotopad(leerlingId, id));
}
