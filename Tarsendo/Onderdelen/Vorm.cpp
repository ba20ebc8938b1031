/*
 * Builds rounded paths and paints them, with the capsule as the case where the radius is half the
 * shorter side. The painting functions reuse the path functions and restore the painter's state
 * afterwards; the colour helpers return changed copies.
 */
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QPainter>

namespace Vorm {

QPainterPath afgerond(const QRectF& vak, qreal straal) {
    QPainterPath pad;
    // Capped at half the shorter side: a radius of 20 in a box of 30 by 24 becomes 12.
    const qreal r = qMin(straal, qMin(vak.width(), vak.height()) / 2);
    pad.addRoundedRect(vak, r, r);
    return pad;
}

QPainterPath capsule(const QRectF& vak) {
    return afgerond(vak, qMin(vak.width(), vak.height()) / 2);
}

void afgerond(QPainter& schilder, const QRectF& vak, qreal straal, const QColor& vulling, const QColor& rand,
              qreal randbreedte) {
    schilder.save();
    schilder.setRenderHint(QPainter::Antialiasing);
    if (vulling.isValid() && vulling.alpha() > 0)
        schilder.fillPath(afgerond(vak, straal), vulling);
    if (rand.isValid() && rand.alpha() > 0 && randbreedte > 0) {
        const qreal h = randbreedte / 2;
        schilder.setPen(QPen(rand, randbreedte));
        schilder.setBrush(Qt::NoBrush);
        schilder.drawPath(afgerond(vak.adjusted(h, h, -h, -h), qMax<qreal>(0, straal - h)));
    }
    schilder.restore();
}

void capsule(QPainter& schilder, const QRectF& vak, const QColor& vulling, const QColor& rand,
             qreal randbreedte) {
    afgerond(schilder, vak, qMin(vak.width(), vak.height()) / 2, vulling, rand, randbreedte);
}

QColor metDekking(QColor kleur, qreal dekking) {
    // Multiplies the existing alpha rather than replacing it: 0.5 with a factor of 0.6 gives 0.3.
    kleur.setAlphaF(kleur.alphaF() * dekking);
    return kleur;
}

QColor helderheid(QColor kleur, qreal verschil) {
    const qreal a = kleur.alphaF();
    kleur.setRedF(qBound<qreal>(0, kleur.redF() + verschil, 1));
    kleur.setGreenF(qBound<qreal>(0, kleur.greenF() + verschil, 1));
    kleur.setBlueF(qBound<qreal>(0, kleur.blueF() + verschil, 1));
    kleur.setAlphaF(a);
    return kleur;
}

} // namespace Vorm
