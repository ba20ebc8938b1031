#include "Tarsendo/Venster/Vensterplaatser.h"

#include "Kern/Basis/Voorkeuren.h"

#include <QCborArray>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

Vensterplaatser::Vensterplaatser(QWidget* venster, Vensterstart start, Voorkeuren& voorkeuren,
                                 std::function<bool()> toontTabbalk)
    : QObject(venster)
    , m_venster(venster)
    , m_start(std::move(start))
    , m_voorkeuren(voorkeuren)
    , m_toontTabbalk(std::move(toontTabbalk)) {
    m_rust.setSingleShot(true);
    m_rust.setInterval(rustMs);
    connect(&m_rust, &QTimer::timeout, this, &Vensterplaatser::bewaar);
    venster->installEventFilter(this);
}

std::optional<QSize> Vensterplaatser::bewaardeMaat(const Voorkeuren& voorkeuren, const Vensterstart& start) {
    const QCborValue waarde = voorkeuren.waarde(start.kadersleutel());
    if (!waarde.isArray())
        return std::nullopt;
    const QCborArray getallen = waarde.toArray();
    if (getallen.size() != 2)
        return std::nullopt;
    for (const QCborValue& getal : getallen)
        if (!getal.isDouble() && !getal.isInteger())
            return std::nullopt;
    // A size from a damaged file: only one a window can have on these screens, generously (the window
    // may have been made on a larger screen than any there is now), is taken; none that no int holds.
    QRect bureau;
    for (const QScreen* scherm : QGuiApplication::screens())
        bureau |= scherm->availableGeometry();
    const auto zijde = [](double waarde, int ruimte) -> std::optional<int> {
        const double rond = std::round(waarde);
        if (!(rond >= 1 && rond <= 2.0 * std::max(ruimte, 1)))
            return std::nullopt;
        return static_cast<int>(rond);
    };
    const std::optional<int> breedte = zijde(getallen.at(0).toDouble(), bureau.width());
    const std::optional<int> hoogte = zijde(getallen.at(1).toDouble(), bureau.height());
    if (!breedte || !hoogte)
        return std::nullopt;
    return QSize(*breedte, *hoogte);
}

void Vensterplaatser::bewaarMaat(Voorkeuren& voorkeuren, const Vensterstart& start, double breedte,
                                 double hoogte) {
    voorkeuren.zet(start.kadersleutel(), QCborArray{std::round(breedte), std::round(hoogte)});
}

bool Vensterplaatser::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // Sizes set while the window opens are not the teacher's.
    if (object == m_venster && gebeurtenis->type() == QEvent::Resize && m_venster->isVisible())
        m_rust.start();
    return false;
}

void Vensterplaatser::bewaar() {
    if (!m_venster || (m_toontTabbalk && m_toontTabbalk()))
        return;
    bewaarMaat(m_voorkeuren, m_start, m_venster->width(), m_venster->height());
}
