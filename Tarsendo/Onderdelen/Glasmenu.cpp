/*
 * Builds a toolbar button that toggles its own menu and lets callers fill it with entries. Both
 * ways of adding an entry make the same kind of menu action and differ in what its trigger does:
 * one goes through `kies`, the other calls the action directly. The size hint and the painting
 * reserve the same room for the label and the arrow, so they have to change together.
 */
#include "Tarsendo/Onderdelen/Glasmenu.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Keuzelijst.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QPainter>
#include <QTimer>

using namespace Qt::StringLiterals;

Glasmenu::Glasmenu(const QString& titel, const QString& symbool, bool alleenSymbool, QWidget* ouder)
    : Getekendeknop(titel, symbool, ouder)
    , m_alleenSymbool(alleenSymbool)
    , m_menu(new Keuzelijst(this, 210)) {
    setFont(Letters::body());
    setAccessibleName(titel);
    // Without a visible title the tooltip is what tells the user what the button is for.
    if (alleenSymbool)
        setToolTip(platteTip(titel));
    connect(this, &QAbstractButton::clicked, this, &Glasmenu::open);
}

bool Glasmenu::isOpen() const {
    return m_menu->isVisible();
}

void Glasmenu::open() {
    if (isOpen())
        m_menu->close();
    else
        m_menu->openOnder(this);
}

void Glasmenu::kies(std::function<void()> actie) {
    m_menu->close();
    // No context object: the action runs even when the button is gone by then.
    QTimer::singleShot(0, [actie = std::move(actie)] { actie(); });
}

QAction* Glasmenu::maakKeuze(const QString& titel, const QString& symbool) {
    return m_menu->addAction(symbool.isEmpty() ? QIcon() : Iconen::icoon(symbool, Palet::primair()),
                             menutekst(titel));
}

QAction* Glasmenu::voegToe(const QString& titel, const QString& symbool, std::function<void()> actie) {
    auto* a = maakKeuze(titel, symbool);
    // The entry keeps its action and hands `kies` a copy at each trigger, so it can be chosen
    // again and again.
    connect(a, &QAction::triggered, this, [this, actie = std::move(actie)] { kies(actie); });
    return a;
}

QAction* Glasmenu::voegDirectToe(const QString& titel, const QString& symbool, std::function<void()> actie) {
    auto* a = maakKeuze(titel, symbool);
    Keuzelijst::houdOpen(a);
    connect(a, &QAction::triggered, this, [actie = std::move(actie)] { actie(); });
    return a;
}

QSize Glasmenu::sizeHint() const {
    if (m_alleenSymbool)
        return {32, 28};
    // Gap (5), arrow (9) and two margins (24) come on top of the label: a label of 80 gives 118,
    // and `paintEvent` takes the same 38 off again.
    return {qRound(labelmaat(font(), 5).width()) + 5 + 9 + 24, 28};
}

void Glasmenu::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    // Glass: a translucent surface with a faint light edge.
    QColor vlak = Vorm::metDekking(Palet::kaartvlak(), 0.7);
    if (erboven())
        vlak = Vorm::metDekking(Palet::kaartvlak(), 0.95);
    if (ingedrukt())
        vlak = Vorm::helderheid(Palet::kaartvlak(), -0.08);
    Vorm::capsule(schilder, rect(), vlak, Palet::quaternair());
    const QColor inkt = isEnabled() ? Palet::primair() : Palet::tertiair();
    if (m_alleenSymbool) {
        // Centred in the button: at 32 by 28 the symbol starts at (9, 7).
        Iconen::teken(schilder, QRectF((width() - 14) / 2.0, (height() - 14) / 2.0, 14, 14), symbool(), inkt);
        return;
    }
    const QRectF label(12, 0, width() - 24 - 5 - 9, height());
    tekenLabel(schilder, label, font(), inkt, 5);
    Iconen::teken(schilder, QRectF(width() - 12 - 9, (height() - 9) / 2.0, 9, 9), u"chevron.down", inkt);
}
