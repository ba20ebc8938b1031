#pragma once

#include <QString>
#include <QWidget>

// With PALVARO_AFDRUKMAP set, a test saves a picture of what a widget shows, to look at.
inline void afdruk(QWidget& w, const QString& naam) {
    if (qEnvironmentVariableIsSet("PALVARO_AFDRUKMAP"))
        w.grab().save(qEnvironmentVariable("PALVARO_AFDRUKMAP") + u'/' + naam + QStringLiteral(".png"));
}
