#pragma once

#include <QFile>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QtGlobal>

// Before the application is made (a test's `initMain`): the offscreen platform's screens become
// `vlakken`, the first of them the primary one, so the test sees the screens of a teacher's computer
// rather than the platform's 800 × 800. On a real display nothing changes.
inline void zetTestschermen(const QList<QRect>& vlakken) {
    static QTemporaryFile scherm;
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !scherm.open())
        return;
    QStringList schermen;
    for (int i = 0; i < vlakken.size(); ++i) {
        const QRect& vlak = vlakken.at(i);
        schermen << QStringLiteral(R"({"name": "scherm%1", "x": %2, "y": %3, "width": %4, "height": %5})")
                        .arg(i == 0 ? QString() : QString::number(i + 1))
                        .arg(vlak.x())
                        .arg(vlak.y())
                        .arg(vlak.width())
                        .arg(vlak.height());
    }
    scherm.write(QStringLiteral(R"({"screens": [%1]})").arg(schermen.join(u", ")).toUtf8());
    scherm.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(scherm.fileName()));
}

inline void zetTestscherm(const QRect& vlak) {
    zetTestschermen({vlak});
}
