/*
 * Draws two pill buttons on the base button Getekendeknop, one coloured through Palet and one in
 * plain black or white. Both are 30 high with a corner radius of 15, so their ends are half
 * circles. Each measures its label in sizeHint() with the same font and spacing it draws with, so
 * those two methods must change together.
 */
#include "Tarsendo/Onderdelen/Merkknop.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QPainter>

// Built at the first call and kept for the rest of the run, so painting doesn't make a font each
// time.
QFont merkletters() {
    static const QFont f = Letters::systeem(12);
    return f;
}

QFont kleineMerkletters() {
    static const QFont f = Letters::systeem(11);
    return f;
}

Merkknop::Merkknop(const QString& tekst, bool vol, bool breed, QWidget* ouder)
    : Getekendeknop(tekst, {}, ouder), m_vol(vol), m_breed(breed) {
    if (breed)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Disabled is tested first because gevuld() is then false too: white text would be lost on the
// pale surface.
QColor Merkknop::inkt() const {
    if (!isEnabled())
        return Palet::secundair();
    return m_vol ? QColor(Qt::white) : Palet::primair();
}

QSize Merkknop::sizeHint() const {
    return {qRound(labelmaat(merkletters(), 5).width()) + 30, 30};
}

void Merkknop::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    QColor vlak = gevuld() ? Palet::systeemaccent() : Palet::quinair();
    if (ingedrukt())
        vlak = Vorm::helderheid(vlak, -0.08);
    Vorm::afgerond(schilder, rect(), 15, vlak, gevuld() ? QColor() : Palet::quaternair());
    tekenLabel(schilder, rect(), merkletters(), inkt(), 5);
}

Merklabel::Merklabel(const QString& symbool, const QString& tekst, const QFont& letters, QWidget* ouder)
    : Getekendeknop(tekst, symbool, ouder), m_letters(letters) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize Merklabel::sizeHint() const {
    return {qRound(labelmaat(m_letters, 5).width()) + 30, 30};
}

void Merklabel::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    // Judged by the widget's own palette, not the application's.
    const bool donker = Palet::donker(palette());
    Vorm::afgerond(schilder, rect(), 15, donker ? Qt::white : Qt::black, {});
    tekenLabel(schilder, rect(), m_letters, donker ? Qt::black : Qt::white, 5);
}
