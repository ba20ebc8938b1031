/*
 * Paints portable strokes with QPainter and works out how large a picture they need. For a picture
 * the bytes become a `Pentekening`, then strokes in sheet points, whose bounds give the sheet area
 * and so the pixel size; staff lines go down first and the strokes over them in list order.
 * `tekeningPng` builds on the `tekeningbeeld` that takes bytes, and that one on the one that takes
 * a drawing already read; an empty result passes straight through.
 */
#include "Tekenen/Tekeningbeeld.h"

#include "Kern/Materiaal/Notenbalk.h"
#include "Kern/Materiaal/Tekening.h"
#include "Tekenen/Tekenen.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

QPen streekpen(const QColor& kleur, double breedte) {
    QPen pen(kleur, breedte, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    return pen;
}

QColor metDekking(QColor kleur, double dekking) {
    // Multiplies the colour's own alpha: 0.5 at an opacity of 0.5 gives 0.25. The clamp is needed
    // because the opacity comes unchecked from the drawing.
    kleur.setAlphaF(static_cast<float>(std::clamp(kleur.alphaF() * dekking, 0.0, 1.0)));
    return kleur;
}

void tekenLijnen(QPainter& schilder, double links, double rechts, double van, double tot,
                 const QColor& kleur) {
    QPainterPath pad;
    for (const double y : Notenbalk::lijnhoogtes(van, tot)) {
        pad.moveTo(links, y);
        pad.lineTo(rechts, y);
    }
    schilder.strokePath(pad, QPen(kleur, 0.75));
}

} // namespace

QColor tekenkleur(const QString& kleur) {
    const Pentekening::Kleur k = Tekenen::leesKleur(kleur);
    return QColor::fromRgbF(static_cast<float>(k.rood), static_cast<float>(k.groen),
                            static_cast<float>(k.blauw), static_cast<float>(k.alfa));
}

void tekenNotenbalk(QPainter& schilder, double breedte, double hoogte) {
    tekenLijnen(schilder, Notenbalk::zijmarge, breedte - Notenbalk::zijmarge, 0, hoogte,
                Beeldkleuren().lijnen);
}

void tekenStreek(const Tekenstreken::Streek& streek, QPainter& schilder) {
    const QList<Tekenstreken::Punt>& p = streek.punten;
    if (p.isEmpty())
        return;
    const QColor kleur = tekenkleur(streek.kleur);
    schilder.save();
    if (p.size() == 1) {
        schilder.setPen(Qt::NoPen);
        schilder.setBrush(metDekking(kleur, p[0].dekking));
        const double r = p[0].breedte / 2;
        schilder.drawEllipse(QPointF(p[0].x, p[0].y), r, r);
    } else if (streek.gereedschap == QStringLiteral("stift")) {
        // Each inner point is a control point and the curve passes through the midpoints: with (0,
        // 0), (10, 10) and (20, 0), it bends toward (10, 10), reaches (15, 5) and goes straight on
        // to the last point. Two points skip the loop and give a straight line.
        QPainterPath pad(QPointF(p[0].x, p[0].y));
        for (qsizetype i = 1; i + 1 < p.size(); ++i)
            pad.quadTo(QPointF(p[i].x, p[i].y),
                       QPointF((p[i].x + p[i + 1].x) / 2, (p[i].y + p[i + 1].y) / 2));
        pad.lineTo(p.last().x, p.last().y);
        // One path stroked once at the mean width, so a translucent marker does not darken where
        // it crosses itself; the points' own opacity plays no part.
        double breedte = 0;
        for (const Tekenstreken::Punt& punt : p)
            breedte += punt.breedte;
        schilder.strokePath(pad, streekpen(kleur, breedte / static_cast<double>(p.size())));
    } else {
        // Width and opacity follow the pen by segment, each the mean of its two ends: widths 2 and
        // 4 draw a line of 3.
        for (qsizetype i = 1; i < p.size(); ++i) {
            schilder.setPen(streekpen(metDekking(kleur, (p[i - 1].dekking + p[i].dekking) / 2),
                                      (p[i - 1].breedte + p[i].breedte) / 2));
            schilder.drawLine(QPointF(p[i - 1].x, p[i - 1].y), QPointF(p[i].x, p[i].y));
        }
    }
    schilder.restore();
}

QRectF strekengrenzen(const QList<Tekenstreken::Streek>& streken) {
    // The first point sets the box; starting from zeros would stretch it to the origin.
    bool leeg = true;
    double links = 0, boven = 0, rechts = 0, onder = 0;
    for (const Tekenstreken::Streek& streek : streken)
        for (const Tekenstreken::Punt& p : streek.punten) {
            const double r = std::max(p.breedte, 0.0) / 2;
            links = leeg ? p.x - r : std::min(links, p.x - r);
            boven = leeg ? p.y - r : std::min(boven, p.y - r);
            rechts = leeg ? p.x + r : std::max(rechts, p.x + r);
            onder = leeg ? p.y + r : std::max(onder, p.y + r);
            leeg = false;
        }
    return leeg ? QRectF() : QRectF(QPointF(links, boven), QPointF(rechts, onder));
}

std::optional<QImage> tekeningbeeld(const QByteArray& data, bool witBlad, double schaal,
                                    const Beeldkleuren& kleuren) {
    const std::optional<Pentekening> tekening = Pentekening::lees(data);
    if (!tekening)
        return std::nullopt;
    return tekeningbeeld(*tekening, witBlad, schaal, kleuren);
}

std::optional<QImage> tekeningbeeld(const Pentekening& tekening, bool witBlad, double schaal,
                                    const Beeldkleuren& kleuren) {
    // Written this way so that NaN is refused too.
    if (!(schaal > 0))
        return std::nullopt;
    const Tekenstreken streken = Tekenen::streken(tekening);
    const QRectF grenzen = strekengrenzen(streken.streken);
    if (grenzen.isEmpty())
        return std::nullopt;
    const QRectF vlak = Tekening::beeldgrenzen(grenzen);
    // A drawing larger than the longest side is scaled down to fit it, never cut off.
    const double zijde = std::max(vlak.width(), vlak.height()) * schaal;
    if (!std::isfinite(zijde))
        return std::nullopt;
    // At 16384 pixels for the longest side the factor is 0.5, which brings it to 8192; smaller
    // pictures keep their scale.
    schaal *= std::min(1.0, grootsteBeeldzijde / zijde);
    const auto pixels = [schaal](double punten) {
        return static_cast<int>(std::clamp(std::ceil(punten * schaal), 1.0, double(grootsteBeeldzijde)));
    };
    QImage beeld(pixels(vlak.width()), pixels(vlak.height()), QImage::Format_ARGB32_Premultiplied);
    if (beeld.isNull())
        return std::nullopt;
    beeld.fill(kleuren.achtergrond);
    QPainter schilder(&beeld);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.scale(schaal, schaal);
    // Applied to points before the scale: with a left edge of -10 and a scale of 2, x = 0 lands on
    // pixel 20.
    schilder.translate(-vlak.topLeft());
    if (!witBlad)
        tekenLijnen(schilder, Notenbalk::zijmarge, vlak.right() - Notenbalk::zijmarge, vlak.top(),
                    vlak.bottom(), kleuren.lijnen);
    for (const Tekenstreken::Streek& streek : streken.streken)
        tekenStreek(streek, schilder);
    // The painter must let go of the image before it is moved into the result.
    schilder.end();
    return beeld;
}

std::optional<QByteArray> tekeningPng(const QByteArray& data, bool witBlad, double schaal) {
    const std::optional<QImage> beeld = tekeningbeeld(data, witBlad, schaal);
    if (!beeld)
        return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !beeld->save(&buffer, "PNG"))
        return std::nullopt;
    return png;
}
