#pragma once

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>

// With PALVARO_AFDRUKMAP set, a test saves a picture of what a widget shows, to look at.
inline void afdruk(QWidget& w, const QString& naam) {
    if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
        w.grab().save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u'/' + naam + QStringLiteral(".png"));
}

// With PALVARO_AFDRUKMAP set: a window with a sheet or popover of its own over it, as the teacher sees
// them.
inline void afdrukMetBlad(QWidget& venster, QWidget& blad, const QString& naam) {
    if (!qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
        return;
    const QRect geheel = venster.geometry().united(blad.geometry());
    QPixmap beeld(geheel.size());
    beeld.fill(Qt::darkGray);
    QPainter verf(&beeld);
    verf.drawPixmap(venster.geometry().topLeft() - geheel.topLeft(), venster.grab());
    verf.drawPixmap(blad.geometry().topLeft() - geheel.topLeft(), blad.grab());
    verf.end();
    beeld.save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u'/' + naam + QStringLiteral(".png"));
}
