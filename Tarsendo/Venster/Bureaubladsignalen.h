#pragma once

#include "Tarsendo/Venster/Systeemsignalen.h"

// The system's signals on a Linux desktop: the login manager's sleep on the system bus, the screen
// saver of the desktop on the session bus, and the application's own activation. Without a bus the
// bus signals simply never come.
class Bureaubladsignalen : public Systeemsignalen {
    Q_OBJECT
public:
    explicit Bureaubladsignalen(QObject* ouder = nullptr);

private slots:
    void voorSlaap(bool begint);
    void schermbeveiliging(bool actief);

private:
    bool m_actief = true;
};
