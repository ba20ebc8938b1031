/*
 * Helpers for windows and sheets, plus a widget that draws the application icon. Measuring and
 * full screen both start from referentievenster, so with a sheet open they work on the window
 * behind it.
 */
#include "Tarsendo/Platform.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QIcon>
#include <QPainter>
#include <QStandardPaths>

namespace Platform {

// Proposes the name inside the download folder, or the bare name if the system reports no such
// folder. Cancelling yields an empty path and thus no value; nothing is written here.
std::optional<QString> vraagBewaarlocatie(QWidget* ouder, const QString& naam) {
    const QString map = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString pad = QFileDialog::getSaveFileName(ouder, {}, map.isEmpty() ? naam : map + u'/' + naam);
    if (pad.isEmpty())
        return std::nullopt;
    return pad;
}

// Goes up one step only: for a dialog on top of another dialog it gives the lower one. It is null
// when no window of the application is active, so callers have to check.
QWidget* referentievenster() {
    QWidget* venster = QApplication::activeWindow();
    if (auto* blad = qobject_cast<QDialog*>(venster); blad && blad->parentWidget())
        return blad->parentWidget()->window();
    return venster;
}

std::optional<int> beschikbareBladhoogte() {
    if (QWidget* venster = referentievenster())
        return venster->height();
    return std::nullopt;
}

std::optional<int> beschikbareBladbreedte() {
    if (QWidget* venster = referentievenster())
        return venster->width();
    return std::nullopt;
}

void vasteBladmaat(QWidget* blad, std::optional<int> breedte, std::optional<int> hoogte) {
    if (breedte)
        blad->setFixedWidth(*breedte);
    if (hoogte)
        blad->setFixedHeight(*hoogte);
}

void vastHoogtebereik(QWidget* blad, int vloer, int dak) {
    // A floor above the ceiling gives way: 500 and 400 become a fixed height of 400, while 300 and
    // 400 leave that range open.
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
}

void Appmerk::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QApplication::windowIcon().paint(&p, rect(), Qt::AlignCenter);
}
