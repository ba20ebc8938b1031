/*
 * Builds one attachment row from an `Inhoud`, paints its tint or separating line and turns mouse
 * input into the two callbacks it was given. The constructor lays out all the parts once; only the
 * choice, the first-row flag and the margin are kept from the contents, because painting needs
 * them later. The spinner starts hidden and is reached through `wiel()`, so the holder of the row
 * decides when it shows.
 */
#include "Tarsendo/Bijlagen/Bijlagerij.h"

#include "Kern/Materiaal/Bijlagesoort.h"
#include "Tarsendo/Bijlagen/Bijlagetaken.h"
#include "Tarsendo/Jaarplannen/Doelcode.h"
#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Draaiwiel.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Ringknop.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Symbooltegel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The goal codes start under the title: past the tile and its spacing.
constexpr int codeinsprong = 30 + 10;
} // namespace

// `menu` already runs here, for the round button, and again at each right click, so it must be
// callable from the start; `klik` waits for the first click.
Bijlagerij::Bijlagerij(const Inhoud& inhoud, std::function<void()> klik, std::function<QMenu*(QWidget*)> menu,
                       QWidget* ouder)
    : QWidget(ouder)
    , m_eerste(inhoud.eerste)
    , m_gekozen(inhoud.gekozen)
    , m_rand(inhoud.rand)
    , m_klik(std::move(klik))
    , m_menu(std::move(menu)) {
    setObjectName(u"bijlage"_s);
    setProperty("gekozen", m_gekozen);
    setCursor(Qt::PointingHandCursor);
    setToolTip(platteTip(inhoud.uitleg));
    auto* kolom = new QVBoxLayout(this);
    // The margin keeps the contents in the text column while the row itself, and with it the tint,
    // reaches further. With `rand` 12, a row 300 wide has its contents from 12 to 288.
    kolom->setContentsMargins(m_rand, 0, m_rand, 0);
    kolom->setSpacing(0);
    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(0, 8, 0, 8);
    rij->setSpacing(10);
    rij->addWidget(new Symbooltegel(Bijlagesoort::symbool(inhoud.bijlage.soort), {30, 14, 7}));
    auto* tekst = new QVBoxLayout;
    tekst->setSpacing(1);
    QLabel* titel = afkaplabel(Bijlagetaken::titel(inhoud.bijlage), Letters::body(), Palet::primair());
    titel->setObjectName(u"titel"_s);
    tekst->addWidget(titel);
    QLabel* ondertitel =
        tekstlabel(Bijlagetaken::ondertitel(inhoud.bijlage), Letters::caption(), Palet::secundair());
    ondertitel->setObjectName(u"ondertitel"_s);
    tekst->addWidget(ondertitel);
    // The text takes the spare width, which pushes the spinner, the mark and the menu button to
    // the right edge.
    rij->addLayout(tekst, 1);
    m_wiel = new Draaiwiel;
    m_wiel->setObjectName(u"haaltOp"_s);
    m_wiel->setFixedSize(16, 16);
    // A hidden widget takes no room in the layout, so the text has that width until the spinner
    // shows.
    m_wiel->hide();
    rij->addWidget(m_wiel);
    if (m_gekozen) {
        QLabel* keuze = tekstlabel(Bijlagetaken::keuzetekst, Letters::vasteBreedte(Letters::Stijl::caption),
                                   Palet::accent());
        keuze->setObjectName(u"keuze"_s);
        rij->addWidget(keuze);
    }
    auto* knop = new Ringknop;
    knop->setObjectName(u"bijlagemenu"_s);
    knop->setAutoRaise(true);
    knop->setFixedSize(24, 24);
    knop->setIcon(QIcon(Iconen::beeld(u"ellipsis.circle", Palet::secundair(), 16, devicePixelRatioF())));
    knop->setAccessibleName(u"Meer voor "_s + Bijlagetaken::titel(inhoud.bijlage));
    knop->setPopupMode(QToolButton::InstantPopup);
    knop->setStyleSheet(u"QToolButton::menu-indicator { image: none; width: 0; }"_s);
    // `setMenu` does not take ownership of the menu; the button goes along so that the callback
    // can make it the parent.
    knop->setMenu(m_menu(knop));
    rij->addWidget(knop);
    kolom->addLayout(rij);
    // Without goals no widget is made, so the row keeps its plain height. With `rand` 12 the codes
    // start at 12 + 40 = 52, the same place as the title.
    if (!inhoud.doelen.isEmpty()) {
        auto* codes = new QWidget;
        codes->setObjectName(u"doelen"_s);
        auto* stroom = new Stroom(4, codes);
        stroom->setContentsMargins(codeinsprong, 0, 0, 8);
        for (const Onderwijsdoel& doel : inhoud.doelen)
            stroom->addWidget(new Doelcode(doel, m_gekozen));
        kolom->addWidget(codes);
    }
}

void Bijlagerij::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_gekozen) {
        p.setRenderHint(QPainter::Antialiasing);
        QColor vlak = Palet::accentvlak();
        vlak.setAlphaF(0.7f);
        p.setPen(Qt::NoPen);
        p.setBrush(vlak);
        p.drawRoundedRect(QRectF(rect()), 7, 7);
    } else if (!m_eerste) {
        p.setPen(QPen(Palet::scheiding(), 1));
        // A line one wide centred on 0.5 covers just the top pixel row.
        p.drawLine(QPointF(m_rand, 0.5), QPointF(width() - m_rand, 0.5));
    }
}

void Bijlagerij::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
    // A press that is dragged off the row and released elsewhere does not count as a click.
    if (gebeurtenis->button() == Qt::LeftButton && rect().contains(gebeurtenis->position().toPoint()))
        m_klik();
}

void Bijlagerij::contextMenuEvent(QContextMenuEvent* gebeurtenis) {
    QMenu* menu = m_menu(this);
    // `popup` returns at once, so the menu has to outlive this call; it deletes itself on closing,
    // as each right click makes a new one.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(gebeurtenis->globalPos());
}
