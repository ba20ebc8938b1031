#include "Tarsendo/Venster/Vensterplaatser.h"

#include "Kern/Basis/Voorkeuren.h"

#include <QCborArray>
#include <QCborMap>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// All screens together.
QRect bureau() {
    QRect vlak;
    for (const QScreen* scherm : QGuiApplication::screens())
        vlak |= scherm->availableGeometry();
    return vlak;
}

// A size from a damaged file: only one a window can have on these screens, generously (the window may
// have been made on a larger screen than any there is now), is taken; none that no int holds.
std::optional<int> zijde(const QCborValue& waarde, int ruimte) {
    if (!waarde.isDouble() && !waarde.isInteger())
        return std::nullopt;
    const double rond = std::round(waarde.toDouble());
    if (!(rond >= 1 && rond <= 2.0 * std::max(ruimte, 1)))
        return std::nullopt;
    return static_cast<int>(rond);
}

// A place: any whole number a screen's coordinates could reach, however far off it lies now.
std::optional<int> plek(const QCborValue& waarde) {
    if (!waarde.isDouble() && !waarde.isInteger())
        return std::nullopt;
    const double rond = std::round(waarde.toDouble());
    if (!(std::abs(rond) <= 1 << 24))
        return std::nullopt;
    return static_cast<int>(rond);
}

// The screen's area that `kader` overlaps most; the primary screen's when it overlaps none.
QRect schermVoor(const QRect& kader) {
    QRect beste;
    qint64 meeste = 0;
    for (const QScreen* scherm : QGuiApplication::screens()) {
        const QRect samen = kader & scherm->availableGeometry();
        const qint64 oppervlak = qint64(samen.width()) * samen.height();
        if (!samen.isEmpty() && oppervlak > meeste) {
            meeste = oppervlak;
            beste = scherm->availableGeometry();
        }
    }
    if (beste.isNull())
        if (const QScreen* eerste = QGuiApplication::primaryScreen())
            beste = eerste->availableGeometry();
    return beste;
}

} // namespace

Vensterplaatser::Vensterplaatser(QWidget* venster, Voorkeuren& voorkeuren)
    : Vensterplaatser(venster, std::nullopt, voorkeuren, {}) {
    if (const std::optional<Kader> kader = bewaardKader(voorkeuren)) {
        venster->setGeometry(kader->normaal);
        // Shown maximised; the frame above stays what un-maximising gives back.
        if (kader->gemaximaliseerd)
            venster->setWindowState(venster->windowState() | Qt::WindowMaximized);
    }
    // Quitting while a move still settles keeps it too; a window that closes says so itself.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            if (m_rust.isActive())
                bewaar();
        });
}

Vensterplaatser::Vensterplaatser(QWidget* venster, Vensterstart start, Voorkeuren& voorkeuren,
                                 std::function<bool()> toontTabbalk)
    : Vensterplaatser(venster, std::optional(std::move(start)), voorkeuren, std::move(toontTabbalk)) {}

Vensterplaatser::Vensterplaatser(QWidget* venster, std::optional<Vensterstart> start, Voorkeuren& voorkeuren,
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
    const QRect alles = bureau();
    const std::optional<int> breedte = zijde(getallen.at(0), alles.width());
    const std::optional<int> hoogte = zijde(getallen.at(1), alles.height());
    if (!breedte || !hoogte)
        return std::nullopt;
    return QSize(*breedte, *hoogte);
}

void Vensterplaatser::bewaarMaat(Voorkeuren& voorkeuren, const Vensterstart& start, double breedte,
                                 double hoogte) {
    voorkeuren.zet(start.kadersleutel(), QCborArray{std::round(breedte), std::round(hoogte)});
}

QString Vensterplaatser::kadersleutel() {
    return u"vensterkader.startvenster"_s;
}

std::optional<Vensterplaatser::Kader> Vensterplaatser::bewaardKader(const Voorkeuren& voorkeuren) {
    const QCborValue waarde = voorkeuren.waarde(kadersleutel());
    if (!waarde.isMap())
        return std::nullopt;
    const QCborMap kaart = waarde.toMap();
    const QRect alles = bureau();
    const std::optional<int> x = plek(kaart.value(u"x"_s));
    const std::optional<int> y = plek(kaart.value(u"y"_s));
    const std::optional<int> breedte = zijde(kaart.value(u"breedte"_s), alles.width());
    const std::optional<int> hoogte = zijde(kaart.value(u"hoogte"_s), alles.height());
    if (!x || !y || !breedte || !hoogte)
        return std::nullopt;
    QRect normaal(*x, *y, *breedte, *hoogte);
    // Within the screens there are now: a screen taken away or made smaller leaves no window out of
    // reach.
    const QRect scherm = schermVoor(normaal);
    if (!scherm.isEmpty()) {
        normaal.setSize(normaal.size().boundedTo(scherm.size()));
        normaal.moveLeft(std::clamp(normaal.left(), scherm.left(), scherm.right() + 1 - normaal.width()));
        normaal.moveTop(std::clamp(normaal.top(), scherm.top(), scherm.bottom() + 1 - normaal.height()));
    }
    return Kader{normaal, kaart.value(u"gemaximaliseerd"_s).toBool(false)};
}

void Vensterplaatser::bewaarKader(Voorkeuren& voorkeuren, const Kader& kader) {
    voorkeuren.zet(kadersleutel(), QCborMap{{u"x"_s, kader.normaal.x()},
                                            {u"y"_s, kader.normaal.y()},
                                            {u"breedte"_s, kader.normaal.width()},
                                            {u"hoogte"_s, kader.normaal.height()},
                                            {u"gemaximaliseerd"_s, kader.gemaximaliseerd}});
}

bool Vensterplaatser::eventFilter(QObject* object, QEvent* gebeurtenis) {
    if (object != m_venster)
        return false;
    switch (gebeurtenis->type()) {
    case QEvent::Resize:
        // Sizes set while the window opens are not the teacher's.
        if (m_venster->isVisible())
            m_rust.start();
        break;
    case QEvent::Move:
    case QEvent::WindowStateChange:
        if (!m_start && m_venster->isVisible())
            m_rust.start();
        break;
    case QEvent::Close:
        if (!m_start) {
            m_rust.stop();
            bewaar();
        }
        break;
    case QEvent::Hide:
        // A window taken away without closing (deleted as the program ends) keeps its last move too.
        if (!m_start && m_rust.isActive()) {
            m_rust.stop();
            bewaar();
        }
        break;
    default:
        break;
    }
    return false;
}

void Vensterplaatser::bewaar() {
    if (!m_venster)
        return;
    if (m_start) {
        if (!m_toontTabbalk || !m_toontTabbalk())
            bewaarMaat(m_voorkeuren, *m_start, m_venster->width(), m_venster->height());
        return;
    }
    // A minimised window is remembered as it would come back.
    const Qt::WindowStates stand = m_venster->windowState();
    const bool anders = stand & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
    const QRect normaal = anders ? m_venster->normalGeometry() : m_venster->geometry();
    if (normaal.isEmpty())
        return;
    bewaarKader(m_voorkeuren, Kader{normaal, (stand & Qt::WindowMaximized) != 0});
}
