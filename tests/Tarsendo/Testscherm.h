#pragma once

#include <QFile>
#include <QRect>
#include <QString>
#include <QTemporaryFile>
#include <QtGlobal>

// Before the application is made (a test's `initMain`): the offscreen platform's one screen becomes
// `vlak`, so the test sees the screen of a teacher's computer rather than the platform's 800 × 800.
// On a real display nothing changes.
inline void zetTestscherm(const QRect& vlak) {
    static QTemporaryFile scherm;
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !scherm.open())
        return;
    scherm.write(
        QStringLiteral(R"({"screens": [{"name": "scherm", "x": %1, "y": %2, "width": %3, "height": %4}]})")
            .arg(vlak.x())
            .arg(vlak.y())
            .arg(vlak.width())
            .arg(vlak.height())
            .toUtf8());
    scherm.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(scherm.fileName()));
}
