/*
 * Lays out one row of a material list and draws the separator above it. An outer column reserves a
 * point on top for that separator and holds the row line, in which the leading part comes first
 * and the trailing view last. Whether there is a drag source decides what takes the spare width:
 * the leading part or a spacer. zetEerste later changes the reserved point and the painting
 * together.
 */
#include "Tarsendo/Onderdelen/Materiaalrij.h"

#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

Afkaplabel* regel(const QString& tekst, const QFont& letters, const QColor& kleur, Qt::TextElideMode wijze) {
    Afkaplabel* label = afkaplabel(tekst, letters, kleur);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->zetAfkapwijze(wijze);
    label->zetVolleTip(false);
    return label;
}

} // namespace

Materiaalrij::Materiaalrij(const QString& titel, const std::optional<QString>& ondertitel, bool eerste,
                           const std::optional<QString>& titeluitleg, std::optional<Sleepbron> sleep,
                           QWidget* links, QWidget* rechts, QWidget* ouder)
    : QWidget(ouder), m_eerste(eerste) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setSpacing(0);
    // The separator's line is drawn in the point of room above the row line.
    kolom->setContentsMargins(0, eerste ? 0 : 1, 0, 0);

    auto* lijn = new QWidget;
    lijn->setMinimumHeight(kleinsteHoogte);
    auto* rij = new QHBoxLayout(lijn);
    rij->setContentsMargins(12, 6, 12, 6);
    rij->setSpacing(10);
    kolom->addWidget(lijn);

    m_voorstuk = new QWidget;
    m_voorstuk->setObjectName(u"voorstuk"_s);
    auto* voor = new QHBoxLayout(m_voorstuk);
    voor->setContentsMargins(0, 0, 0, 0);
    voor->setSpacing(10);
    if (links)
        voor->addWidget(links);
    auto* tekst = new QVBoxLayout;
    tekst->setSpacing(1);
    // Cut in the middle, so the end of a long title stays readable; the second line loses its end
    // instead.
    m_titel = regel(titel, Letters::body(QFont::Medium), Palet::primair(), Qt::ElideMiddle);
    m_titel->setObjectName(u"titel"_s);
    if (titeluitleg)
        m_titel->setToolTip(platteTip(*titeluitleg));
    tekst->addWidget(m_titel);
    // An empty second line counts as none: the pointer stays null.
    if (ondertitel && !ondertitel->isEmpty()) {
        m_ondertitel = regel(*ondertitel, Letters::caption(), Palet::secundair(), Qt::ElideRight);
        m_ondertitel->setObjectName(u"ondertitel"_s);
        tekst->addWidget(m_ondertitel);
    }
    voor->addLayout(tekst);

    if (sleep) {
        // The whole leading part, also the room right of the title, is dragged and clicked.
        voor->addStretch(0);
        m_voorstuk->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        rij->addWidget(m_voorstuk, 1);
        m_sleepvlak = new Sleepvlak(m_voorstuk, std::move(*sleep));
    } else {
        rij->addWidget(m_voorstuk, 0);
        // Takes the room the leading part leaves, which keeps `rechts` at the right edge.
        rij->addSpacerItem(new QSpacerItem(8, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    }
    if (rechts)
        rij->addWidget(rechts);
}

void Materiaalrij::zetEerste(bool eerste) {
    if (eerste == m_eerste)
        return;
    m_eerste = eerste;
    // With the row line at its least height of 44, the row is 45 high below another and 44 as the
    // first.
    layout()->setContentsMargins(0, eerste ? 0 : 1, 0, 0);
    update();
}

void Materiaalrij::paintEvent(QPaintEvent*) {
    if (m_eerste)
        return;
    QPainter p(this);
    p.setPen(QPen(Palet::scheiding(), 1));
    // Half a point down, the pen of width 1 covers just the point from 0 to 1 that the margin
    // keeps free.
    p.drawLine(QPointF(lijninsprong, 0.5), QPointF(width() - lijninsprong, 0.5));
}
