/*
 * Translates D-Bus signals and Qt's activation state into the signals of Systeemsignalen. The
 * constructor makes the connections, after which everything arrives through the event loop.
 */
#include "Tarsendo/Venster/Bureaubladsignalen.h"

#include <QDBusConnection>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

Bureaubladsignalen::Bureaubladsignalen(QObject* ouder) : Systeemsignalen(ouder) {
    // Each signal is taken only from its own well-known sender.
    QDBusConnection systeem = QDBusConnection::systemBus();
    // SLOT is matched by text at run time, so renaming voorSlaap or changing its parameter breaks
    // this without a compile error.
    if (systeem.isConnected())
        systeem.connect(u"org.freedesktop.login1"_s, u"/org/freedesktop/login1"_s,
                        u"org.freedesktop.login1.Manager"_s, u"PrepareForSleep"_s, this,
                        SLOT(voorSlaap(bool)));
    QDBusConnection sessie = QDBusConnection::sessionBus();
    if (sessie.isConnected()) {
        // Both names lead to one slot; a desktop that signals on both makes schermVergrendeld come
        // twice.
        sessie.connect(u"org.freedesktop.ScreenSaver"_s, u"/org/freedesktop/ScreenSaver"_s,
                       u"org.freedesktop.ScreenSaver"_s, u"ActiveChanged"_s, this,
                       SLOT(schermbeveiliging(bool)));
        sessie.connect(u"org.gnome.ScreenSaver"_s, u"/org/gnome/ScreenSaver"_s, u"org.gnome.ScreenSaver"_s,
                       u"ActiveChanged"_s, this, SLOT(schermbeveiliging(bool)));
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Starts from the real state, so the first change is compared with what holds now.
        m_actief = app->applicationState() == Qt::ApplicationActive;
        // Folds the application states into active or not: going from inactive to hidden emits
        // nothing more.
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState stand) {
            const bool actief = stand == Qt::ApplicationActive;
            if (actief == m_actief)
                return;
            m_actief = actief;
            if (actief)
                emit weerActief();
            else
                emit naarAchtergrond();
        });
    }
}

// The login manager sends true before sleep and false on waking; only the first is passed on.
void Bureaubladsignalen::voorSlaap(bool begint) {
    if (begint)
        emit slaaptIn();
}

void Bureaubladsignalen::schermbeveiliging(bool actief) {
    // The desktop's screen saver also locks the screen; its start is the moment to close.
    if (actief)
        emit schermVergrendeld();
}
