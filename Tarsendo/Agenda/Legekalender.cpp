/*
 * Builds the whole notice in its constructor: symbol, title and, if given, explanation stacked in
 * one middle column. The column's maximum width and the stretches around it together keep it
 * centred and below the fixed space at the top, whatever the size of the widget.
 */
#include "Tarsendo/Agenda/Legekalender.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Placeholder.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Legekalender::Legekalender(const QString& symbool, const QString& titel, const std::optional<QString>& uitleg,
                           QWidget* ouder)
    : QWidget(ouder) {
    setObjectName(u"legekalender"_s);
    auto* buiten = new QVBoxLayout(this);
    buiten->setContentsMargins(0, bovenruimte, 0, 0);
    buiten->setSpacing(0);

    auto* midden = new QWidget;
    midden->setMaximumWidth(breedte);
    midden->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* stapel = new QVBoxLayout(midden);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(12);

    m_symbool = new QLabel;
    m_symbool->setObjectName(u"symbool"_s);
    m_symbool->setFixedSize(58, 58);
    // Drawn for the pixel ratio of the screen, so that the circle keeps its size of 58 and stays
    // sharp on a dense display.
    m_symbool->setPixmap(Placeholder::symboolInCirkel(symbool, 58, devicePixelRatioF()));
    stapel->addWidget(m_symbool, 0, Qt::AlignHCenter);

    auto* teksten = new QVBoxLayout;
    teksten->setSpacing(4);
    m_titel = tekstlabel(titel, Letters::callout(QFont::DemiBold), Palet::primair(), true);
    m_titel->setObjectName(u"titel"_s);
    m_titel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    teksten->addWidget(m_titel);
    if (uitleg) {
        // Wraps over as many lines as it needs, never cut off.
        m_uitleg = tekstlabel(*uitleg, Letters::caption(), Palet::secundair(), true);
        m_uitleg->setObjectName(u"uitleg"_s);
        m_uitleg->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        teksten->addWidget(m_uitleg);
    }
    stapel->addLayout(teksten);

    // As wide as the room allows up to the limit, centred: a long explanation wraps within it.
    auto* rij = new QHBoxLayout;
    rij->addStretch(1);
    // The weight of 1000 against 1 and 1 gives the column nearly all the width until it meets its
    // maximum. In 300 it gets about 299; in 800 it stops at 360 and the stretches take 220 each.
    rij->addWidget(midden, 1000);
    rij->addStretch(1);
    buiten->addLayout(rij);
    // Takes the height left over; without it the row would be spread over the full height and the
    // content would not stay at the top.
    buiten->addStretch(1);
}
