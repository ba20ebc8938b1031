/*
 * Lays out one row: the title on the left, and after a stretch the button for today and the pair
 * of arrows. The three buttons are connected straight to the signals, and no period is kept here.
 * Whether the period holds today is read in the constructor alone, where it settles both the
 * button's look and whether it can be pressed.
 */
#include "Tarsendo/Agenda/Kalenderkop.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The two arrows in one capsule, with a hairline between them.
class Pijlenpaar : public QWidget {
public:
    Pijlenpaar() { setAttribute(Qt::WA_StyledBackground, false); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        // Half a pixel inwards, so the outline of 1 falls on whole pixels and is not cut off at
        // the widget's edge.
        const QRectF vak = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        schilder.setPen(QPen(Palet::randlijn(), 1));
        schilder.setBrush(Palet::kaartvlak());
        schilder.drawRoundedRect(vak, vak.height() / 2, vak.height() / 2);
        // Fills the gap of 1 that the layout leaves between the arrows. At 61 wide (30 + 1 + 30)
        // the line runs from x = 30 to 31, and at 24 high from y = 5 to 19.
        schilder.fillRect(QRectF(width() / 2.0 - 0.5, (height() - 14) / 2.0, 1, 14), Palet::randlijn());
    }
};

// Made without a parent; the layout it is added to gives it one. The button shows no text, so the
// hint doubles as its accessible name.
QToolButton* pijl(const QString& symbool, const QString& hulp) {
    auto* knop = new QToolButton;
    knop->setAutoRaise(true);
    knop->setIcon(Iconen::icoon(symbool, Palet::secundair()));
    knop->setIconSize(QSize(13, 13));
    knop->setFixedSize(30, 24);
    knop->setToolTip(hulp);
    knop->setAccessibleName(hulp);
    knop->setCursor(Qt::PointingHandCursor);
    knop->setStyleSheet(u"QToolButton { border: none; background: transparent; }"_s);
    return knop;
}

} // namespace

Kalenderkop::Kalenderkop(const QString& titel, bool toontVandaag, QWidget* ouder) : QWidget(ouder) {
    setObjectName(u"kalenderkop"_s);
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(8);
    m_titel = tekstlabel(titel, Letters::stijl(Letters::Stijl::title3, QFont::DemiBold), Palet::primair());
    m_titel->setObjectName(u"titel"_s);
    rij->addWidget(m_titel);
    rij->addStretch(1);
    // A fixed gap that remains when a long title has pressed the stretch down to nothing.
    rij->addSpacing(8);
    m_vandaag =
        new Pilknop(u"Vandaag"_s, QString(), {.gevuld = true, .rood = false, .sterkeRand = !toontVandaag});
    m_vandaag->setObjectName(u"vandaag"_s);
    // A disabled button sends no clicks, so `vandaag` is not emitted while the period already
    // holds today. The strong edge above follows the same flag.
    m_vandaag->setEnabled(!toontVandaag);
    rij->addWidget(m_vandaag);
    auto* paar = new Pijlenpaar;
    auto* pijlen = new QHBoxLayout(paar);
    pijlen->setContentsMargins(0, 0, 0, 0);
    pijlen->setSpacing(1);
    m_vorige = pijl(u"chevron.left"_s, u"Vorige"_s);
    m_vorige->setObjectName(u"vorige"_s);
    m_volgende = pijl(u"chevron.right"_s, u"Volgende"_s);
    m_volgende->setObjectName(u"volgende"_s);
    pijlen->addWidget(m_vorige);
    pijlen->addWidget(m_volgende);
    rij->addWidget(paar);
    connect(m_vandaag, &QAbstractButton::clicked, this, &Kalenderkop::vandaag);
    connect(m_vorige, &QAbstractButton::clicked, this, &Kalenderkop::vorige);
    connect(m_volgende, &QAbstractButton::clicked, this, &Kalenderkop::volgende);
}
