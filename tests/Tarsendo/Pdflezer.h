// A written PDF read back with the poppler tools.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

#include <utility>

using namespace Qt::StringLiterals;

// What a poppler tool prints for the file; fails the test when the tool is missing or fails.
inline QString poppler(const QString& programma, const QStringList& argumenten) {
    const QString pad = QStandardPaths::findExecutable(programma);
    if (pad.isEmpty()) {
        QTest::qFail(qPrintable(programma + u" ontbreekt (poppler-utils)"_s), __FILE__, __LINE__);
        return {};
    }
    QProcess proces;
    proces.start(pad, argumenten);
    if (!proces.waitForFinished(30000) || proces.exitCode() != 0) {
        QTest::qFail(qPrintable(programma + u" mislukte"_s), __FILE__, __LINE__);
        return {};
    }
    return QString::fromUtf8(proces.readAllStandardOutput());
}

// "Pages" and "Page size" of pdfinfo: the count and width × height in points.
inline std::pair<int, QSizeF> paginas(const QString& pad) {
    const QString info = poppler(u"pdfinfo"_s, {pad});
    const auto aantal = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info);
    const auto maat = QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s).match(info);
    return {aantal.captured(1).toInt(), QSizeF(maat.captured(1).toDouble(), maat.captured(2).toDouble())};
}
