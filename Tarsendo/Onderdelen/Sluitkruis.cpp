/*
 * Draws a round close button and runs the caller's callback on a click. Escape goes through the
 * button's shortcut and so ends in the same clicked signal. metKop builds a row with a head widget
 * and such a button beside it.
 */
#include "Tarsendo/Onderdelen/Sluitkruis.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Sluitkruis::Sluitkruis(std::function<void()> sluit, QWidget* ouder) : Getekendeknop({}, u"xmark"_s, ouder) {
    setToolTip(u"Sluiten (Esc)"_s);
    setAccessibleName(u"Sluiten"_s);
    setShortcut(QKeySequence(Qt::Key_Escape));
    // The callback is called without a test, so it must not be empty.
    connect(this, &QAbstractButton::clicked, this, [sluit = std::move(sluit)] { sluit(); });
}

QWidget* Sluitkruis::metKop(QWidget* kop, std::function<void()> sluit) {
    // The row has no parent yet: the caller must place it. It becomes the parent of `kop` and the
    // button.
    auto* rij = new QWidget;
    auto* lagen = new QHBoxLayout(rij);
    lagen->setContentsMargins(0, 0, 14, 0);
    lagen->addWidget(kop, 1);
    auto* kruis = new Sluitkruis(std::move(sluit));
    kruis->setObjectName(u"sluit"_s);
    auto* kolom = new QVBoxLayout;
    kolom->setContentsMargins(0, 14, 0, 0);
    kolom->addWidget(kruis);
    // The stretch takes the height left over, so the cross stays at the top beside a taller head.
    kolom->addStretch(1);
    lagen->addLayout(kolom);
    return rij;
}

void Sluitkruis::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    // A glass disc: a translucent fill with a faint ring.
    const QRectF vak = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor vlak =
        erboven() ? Vorm::metDekking(Palet::primair(), 0.12) : Vorm::metDekking(Palet::primair(), 0.07);
    // Pressed goes before hovered: the tint is 0.07 at rest, 0.12 under the pointer and 0.18 while
    // held down.
    if (ingedrukt())
        vlak = Vorm::metDekking(Palet::primair(), 0.18);
    Vorm::capsule(schilder, vak, vlak, Palet::quaternair());
    Iconen::teken(schilder, QRectF(vak.center() - QPointF(5.5, 5.5), QSizeF(11, 11)), symbool(),
                  Palet::secundair());
}
