#pragma once

#include "Tarsendo/Onderdelen/Avatar.h"

#include "Kern/Leerlingen/Leerling.h"

#include <QPointer>

#include <optional>

class Administratie;

// The image of a photo key: from the process-wide cache, else decoded from the store's `fotos`;
// nothing without a key or data, or when the data is no image.
QImage fotobeeld(const std::optional<QString>& foto, const Administratie& administratie);

// The avatar of a pupil: the initials of the full name, or the stored photo, which it has the store
// load when it comes on screen and again whenever the pupil's photo key changes; it redraws as soon as
// the store holds the data. Without a pupil it shows "?" and loads nothing.
class LeerlingAvatar : public Avatar {
    Q_OBJECT

public:
    LeerlingAvatar(Administratie* administratie, std::optional<Leerling> leerling, qreal maat,
                   bool gekozen = false, QWidget* ouder = nullptr);

    const std::optional<Leerling>& leerling() const { return m_leerling; }
    void zetLeerling(std::optional<Leerling> leerling);

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    std::optional<QString> sleutel() const;
    void werkBeeldBij();
    void laad();

    QPointer<Administratie> m_administratie;
    std::optional<Leerling> m_leerling;
};
