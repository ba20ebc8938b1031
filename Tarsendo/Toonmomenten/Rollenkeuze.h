#pragma once

#include "Kern/Activiteiten/Programmastuk.h"

#include <QList>
#include <QWidget>

#include <functional>

class Pilknop;

// The roles of one piece as a row of pills in their fixed order, each checkable; a pill that is on
// is checked for assistive technology too.
class Rollenkeuze : public QWidget {
    Q_OBJECT

public:
    using Rol = Programmastuk::Rol;

    Rollenkeuze(const QList<Rol>& rollen, std::function<void(Rol)> wissel, QWidget* ouder = nullptr);

    // In the order plichtwerk, keuzewerk, geheugenwerk.
    const QList<Pilknop*>& pillen() const { return m_pillen; }

private:
    QList<Pilknop*> m_pillen;
};
