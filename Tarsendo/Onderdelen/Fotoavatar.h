#pragma once

#include "Kern/Administratie/Bevestiging.h"
#include "Tarsendo/Onderdelen/Avatar.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <functional>
#include <optional>

class Administratie;

// What the editable avatar needs of the pupil record screen and the store, filled in by that screen.
struct Fotodiensten {
    // Stores the image data as the pupil's new photo; answers the new photo key, or nothing (the store
    // then reports why).
    std::function<QCoro::Task<std::optional<QString>>(QByteArray data)> bewaarFoto;
    // Sets the pupil's photo key (empty: no photo) and hands the pupil to the repository at the call;
    // answers how the repository answered that write (nothing at all: the pupil was not written).
    std::function<QCoro::Task<Bevestiging>(std::optional<QString> sleutel)> zetFoto;
    // Removes a photo that no pupil refers to any more.
    std::function<void(const QString& sleutel)> verwijderFoto;
    // Tells the teacher why a chosen file was not taken.
    std::function<void(const QString& melding)> meldFout;

    // The store's photo operations for that pupil, with the screen's way of setting the key.
    static Fotodiensten
    vanStore(Administratie& administratie, const QString& leerlingId,
             std::function<QCoro::Task<Bevestiging>(std::optional<QString> sleutel)> zetFoto);
};

// The logic of the editable avatar: taking a new photo and removing it.
class Fotowissel : public QObject {
    Q_OBJECT

public:
    Fotowissel(std::optional<QString> foto, Fotodiensten diensten, QObject* ouder = nullptr);

    const std::optional<QString>& foto() const { return m_foto; }
    void zetFotoVanBuiten(std::optional<QString> foto) { m_foto = std::move(foto); }
    bool bezig() const { return m_bezig; }

    // Takes the data as the new photo. A second photo while one is being uploaded is refused (false).
    // The new photo shows once the pupil with its key is handed over; the old one is removed only
    // once the repository accepted that write. Refused, the old one comes back, the new one goes and
    // the teacher is told (false).
    QCoro::Task<bool> neemFoto(QByteArray data);
    // Takes the image file as the new photo. A file that cannot be read or is larger than
    // `Leerlingfoto::grootsteBestand` changes nothing, and the teacher is told why.
    QCoro::Task<bool> neemBestand(QString pad);
    // The photo's file goes once the pupil without it was accepted; refused, it comes back.
    QCoro::Task<void> verwijderFoto();

signals:
    void bezigGewijzigd(bool bezig);
    void fotoGewijzigd();

private:
    void zetBezig(bool bezig);
    // What becomes of the photos `oud` and `nieuw` once the pupil's write was answered.
    static QCoro::Task<bool> naBewaren(QPointer<Fotowissel> zelf, Fotodiensten diensten,
                                       QCoro::Task<Bevestiging> bewaard, std::optional<QString> oud,
                                       std::optional<QString> nieuw);

    std::optional<QString> m_foto;
    Fotodiensten m_diensten;
    bool m_bezig = false;
};

// The editable avatar of the pupil record: a click or the context menu chooses an image file, an image
// file can be dropped on it, and the context menu removes the photo.
class Fotoavatar : public QWidget {
    Q_OBJECT

public:
    Fotoavatar(const QString& naam, qreal maat, Fotowissel* wissel, QWidget* ouder = nullptr);

    Avatar* avatar() const { return m_avatar; }
    Fotowissel* wissel() const { return m_wissel; }
    void zetBeeld(QImage beeld) { m_avatar->zetFoto(std::move(beeld)); }

    QSize sizeHint() const override { return m_avatar->sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dragLeaveEvent(QDragLeaveEvent*) override;
    void dropEvent(QDropEvent*) override;
    bool event(QEvent*) override;

private:
    void kies();
    void werkTipBij();

    Avatar* m_avatar;
    Fotowissel* m_wissel;
    bool m_erboven = false;
    bool m_gemikt = false;
};
