/*
 * Lays out one slot as a row of two labels, filled once from the given Rij, which is not kept.
 */
#include "Tarsendo/Toonmomenten/Uurrij.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

Uurrij::Uurrij(const Uurdeelnemers::Rij& rij, const QColor& kleur, QWidget* ouder) : QWidget(ouder) {
    setObjectName(u"uurrij"_s);
    // Mouse events skip the row and its labels and reach the widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* lagen = new QHBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(8);
    m_tijdvak = tekstlabel(rij.tijdvak, Letters::stijl(Letters::Stijl::callout, QFont::Normal, true),
                           palette().color(QPalette::WindowText));
    m_tijdvak->setObjectName(u"tijdvak"_s);
    // A fixed width lines up the second column across rows: it starts at 110 + 8 = 118 pixels.
    m_tijdvak->setFixedWidth(110);
    lagen->addWidget(m_tijdvak, 0, Qt::AlignTop);
    m_deelnemers = tekstlabel(rij.deelnemers, Letters::callout(), kleur, true);
    m_deelnemers->setObjectName(u"deelnemers"_s);
    lagen->addWidget(m_deelnemers, 1, Qt::AlignTop);
}
