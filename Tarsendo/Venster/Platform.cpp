/*
 * Measures sheets against the window behind them, toggles full screen and draws the application's
 * mark. The height and width helpers start from referentievenster and give no value without a
 * window. vasteBladmaat leaves a dimension without a value free, so it can take their results as
 * they are.
 */
#include "Tarsendo/Venster/Platform.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Schermruimte.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QPainter>

#include <algorithm>

namespace Platform {

QWidget* referentievenster() {
    QWidget* venster = QApplication::activeWindow();
    // Goes up one step only: for a dialog opened from another dialog the result is that other
    // dialog.
    if (auto* blad = qobject_cast<QDialog*>(venster); blad && blad->parentWidget())
        return blad->parentWidget()->window();
    return venster;
}

std::optional<int> beschikbareBladhoogte() {
    // A dialog is a window of its own: its title bar, as tall as the reference window's, takes room too.
    if (QWidget* venster = referentievenster()) {
        const int kader = venster->frameGeometry().height() - venster->height();
        // The frame comes off the smaller of the two: a window 800 high with a 30 frame, on a
        // screen with room for 780, gives 780 - 30 = 750.
        return std::min(venster->height(), Schermruimte::ruimte(venster).height()) - kader;
    }
    return std::nullopt;
}

std::optional<int> beschikbareBladbreedte() {
    if (QWidget* venster = referentievenster()) {
        const int kader = venster->frameGeometry().width() - venster->width();
        // Here the frame comes off the screen's room alone: a window 1200 wide with a 16 frame and
        // room for 1210 gives min(1200, 1194) = 1194.
        return std::min(venster->width(), Schermruimte::ruimte(venster).width() - kader);
    }
    return std::nullopt;
}

void vasteBladmaat(QWidget* blad, std::optional<int> breedte, std::optional<int> hoogte) {
    if (breedte)
        blad->setFixedWidth(*breedte);
    if (hoogte)
        blad->setFixedHeight(*hoogte);
}

void vastHoogtebereik(QWidget* blad, int vloer, int dak) {
    // The roof wins over a higher floor: with vloer 500 and dak 400 both bounds become 400.
    blad->setMinimumHeight(std::min(vloer, dak));
    blad->setMaximumHeight(dak);
}

void wisselVolledigScherm() {
    QWidget* venster = referentievenster();
    if (!venster)
        return;
    if (venster->isFullScreen())
        venster->showNormal();
    else
        venster->showFullScreen();
}

} // namespace Platform

Appmerk::Appmerk(int maat, QWidget* ouder) : QWidget(ouder) {
    setFixedSize(maat, maat);
    setAccessibleName({});
}

void Appmerk::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (const QIcon icoon = QApplication::windowIcon(); !icoon.isNull()) {
        icoon.paint(&p, rect(), Qt::AlignCenter);
        return;
    }
    // Without an icon of the application: a note on a warm tile.
    const QRectF vak = QRectF(rect()).adjusted(4, 4, -4, -4);
    // At a maat of 48 the tile is 40 wide, its corner radius 9 and the centred note 20 square.
    Vorm::afgerond(p, vak, vak.width() * 0.225, Palet::accentvlak(), Palet::randlijn());
    const qreal s = vak.width() * 0.5;
    Iconen::teken(p, QRectF(vak.center() - QPointF(s / 2, s / 2), QSizeF(s, s)), u"music.note",
                  Palet::accent());
}
