// Small helpers of the attachment lists' tests: an image as PNG data, a local file by name, and a
// drop of files onto a widget.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QList>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

inline QByteArray png(const QImage& beeld) {
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    return uit;
}

// A file in the tests' own "/schijf" folder, which only the fake file access knows.
inline QUrl lokaal(const QString& naam) {
    return QUrl::fromLocalFile(QStringLiteral("/schijf/") + naam);
}

// Drags the files onto the widget's centre and drops them; whether the drop was taken.
inline bool laatVallen(QWidget& doel, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint plek = doel.rect().center();
    QDragEnterEvent binnen(plek, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&doel, &binnen);
    QDropEvent val(plek, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&doel, &val);
    return val.isAccepted();
}
