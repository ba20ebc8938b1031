/*
 * Paints a message-box button itself, as a capsule whose colours depend on whether it is enabled,
 * default, pressed, hovered or destructive. gevuld makes the central choice and inkt, vulling and
 * rand follow it, so white text goes together with an accent or red background and no border.
 */
#include "Tarsendo/Onderdelen/Vraagknop.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
constexpr qreal hoogte = 28;
constexpr qreal minimumbreedte = 84;
} // namespace

Vraagknop::Vraagknop(const QString& tekst, QMessageBox::ButtonRole rol, QWidget* ouder)
    : QPushButton(tekst, ouder), m_rol(rol) {
    setFont(Letters::body(QFont::Medium));
    setCursor(Qt::PointingHandCursor);
    // Repaints as the pointer comes and goes; the hover itself is read from `underMouse`.
    setAttribute(Qt::WA_Hover);
}

bool Vraagknop::gevuld() const {
    if (!isEnabled())
        return false;
    // An enabled default button is filled at rest too; a destructive one that isn't the default
    // fills only under the pointer or while pressed.
    return isDefault() || (destructief() && (underMouse() || isDown()));
}

QColor Vraagknop::inkt() const {
    if (!isEnabled())
        return Palet::tertiair();
    if (gevuld())
        return Qt::white;
    return destructief() ? Palet::rood() : Palet::primair();
}

QColor Vraagknop::vulling() const {
    if (!gevuld())
        return Palet::kaartvlak();
    QColor vlak = destructief() ? Palet::rood() : Palet::systeemaccent();
    return isDown() ? Vorm::helderheid(vlak, -0.08) : vlak;
}

QColor Vraagknop::rand() const {
    // An invalid colour makes Vorm::capsule leave the border out.
    if (gevuld())
        return {};
    return destructief() ? Vorm::metDekking(Palet::rood(), 0.6) : Palet::randlijn();
}

QSize Vraagknop::sizeHint() const {
    const qreal tekst = QFontMetricsF(font()).horizontalAdvance(text());
    // Text 40 wide would give 72, so the minimum of 84 applies; text 100 wide gives 132.
    return QSizeF(qMax(minimumbreedte, tekst + 32), hoogte).toSize();
}

void Vraagknop::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    // One pixel in on each side: the focus ring is 2 wide along the full rectangle and drawn
    // first, so its outer pixel stays outside the capsule painted over it.
    const QRectF vak = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The keyboard focus as a ring around the capsule, as the input boxes show it.
    if (hasFocus() && !isDefault())
        Vorm::capsule(schilder, QRectF(rect()), {}, Vorm::metDekking(Palet::systeemaccent(), 0.5), 2);
    Vorm::capsule(schilder, vak, vulling(), rand());
    schilder.setPen(inkt());
    schilder.setFont(font());
    schilder.drawText(vak, Qt::AlignCenter, text());
}
