#pragma once

#include <QImage>
#include <QList>
#include <QRectF>

// Finds faces in an image; photos are made on worker threads, so a search may run on any thread.
class Gezichtzoeker {
public:
    virtual ~Gezichtzoeker() = default;
    // The faces as boxes normalised to the image (both axes 0 to 1, origin at the bottom-left), in the
    // order the detector lists them; empty when there are none or the search failed.
    virtual QList<QRectF> zoek(const QImage& beeld) const = 0;
};
