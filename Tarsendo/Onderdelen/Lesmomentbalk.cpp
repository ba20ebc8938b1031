/*
 * Lays out a bar from left to right: the given controls, a stretch that pushes the rest to the
 * right, an optional note and the help button. The button starts hidden and follows zetHulp, which
 * stores the action and shows or hides the button in one go. Both widgets paint themselves with
 * the colours of Palet.
 */
#include "Tarsendo/Onderdelen/Lesmomentbalk.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

Balkvraagteken::Balkvraagteken(QWidget* ouder) : Getekendeknop({}, u"questionmark"_s, ouder) {
    setToolTip(u"Help (Ctrl+?)"_s);
    setAccessibleName(u"Help"_s);
    setVisible(false);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_hulp)
            m_hulp();
    });
}

void Balkvraagteken::zetHulp(std::function<void()> hulp) {
    m_hulp = std::move(hulp);
    setVisible(bool(m_hulp));
}

void Balkvraagteken::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    Vorm::capsule(schilder, rect(),
                  ingedrukt() ? Vorm::helderheid(Palet::kaartvlak(), -0.06) : Palet::kaartvlak(),
                  Palet::randlijn());
    // A symbol of 12 with 7 on either side fills the 26 of sizeHint.
    Iconen::teken(schilder, QRectF(7, 7, 12, 12), symbool(), Palet::primair());
}

Lesmomentbalk::Lesmomentbalk(QWidget* links, bool bewaartVanzelf, QWidget* ouder) : Voetbalk(ouder) {
    setFixedHeight(45);
    setAutoFillBackground(false);
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(20, 0, 20, 0);
    rij->setSpacing(10);
    if (links)
        rij->addWidget(links);
    rij->addStretch(1);
    // Without the note m_notitie stays null, so callers of notitie() must expect that.
    if (bewaartVanzelf) {
        m_notitie = new QLabel(u"Bewaart vanzelf"_s);
        m_notitie->setTextFormat(Qt::PlainText);
        m_notitie->setFont(Letters::stijl(Letters::Stijl::caption, QFont::Normal, true));
        QPalette p = m_notitie->palette();
        p.setColor(QPalette::WindowText, Palet::tertiair());
        m_notitie->setPalette(p);
        rij->addWidget(m_notitie);
    }
    m_vraagteken = new Balkvraagteken;
    rij->addWidget(m_vraagteken);
}

void Lesmomentbalk::voegRechtsToe(QWidget* knop) {
    // The cast relies on the constructor having installed a QHBoxLayout.
    auto* rij = static_cast<QHBoxLayout*>(layout());
    // A new control lands directly before the help button, so controls added in the order A, B
    // read A, B, help.
    rij->insertWidget(rij->indexOf(m_vraagteken), knop);
}

void Lesmomentbalk::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    // The bar material: the window colour with a touch of the card surface, a line on top.
    QColor vlak = Palet::tweedevlak();
    vlak.setAlphaF(0.96);
    schilder.fillRect(rect(), vlak);
    schilder.fillRect(QRect(0, 0, width(), 1), Palet::scheiding());
}
