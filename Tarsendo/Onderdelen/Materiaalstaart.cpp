/*
 * Puts a length label and a menu button side by side, and hands the button's menu to the caller's
 * function whenever it is about to open. The label starts without text; the caller reaches it
 * through duur().
 */
#include "Tarsendo/Onderdelen/Materiaalstaart.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Ringknop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

Materiaalstaart::Materiaalstaart(std::function<void(QMenu*)> vul, QWidget* ouder) : QWidget(ouder) {
    auto* lagen = new QHBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(8);
    m_duur = new QLabel;
    m_duur->setObjectName(u"duur"_s);
    m_duur->setTextFormat(Qt::PlainText);
    m_duur->setFont(Letters::vasteBreedte(Letters::Stijl::caption));
    QPalette inkt = m_duur->palette();
    inkt.setColor(QPalette::WindowText, Palet::secundair());
    m_duur->setPalette(inkt);
    lagen->addWidget(m_duur);
    auto* menuknop = new Ringknop;
    menuknop->setObjectName(u"menuknop"_s);
    menuknop->setAccessibleName(u"Meer"_s);
    menuknop->setAutoRaise(true);
    menuknop->setIcon(Iconen::icoon(u"ellipsis.circle", Palet::secundair()));
    menuknop->setIconSize(QSize(16, 16));
    menuknop->setPopupMode(QToolButton::InstantPopup);
    // Takes away the arrow Qt draws on a tool button with a menu.
    menuknop->setStyleSheet(u"QToolButton::menu-indicator { image: none; width: 0; }"_s);
    auto* menu = new QMenu(menuknop);
    // The same menu comes back at each opening and nothing empties it here, so `vul` has to clear
    // its earlier entries before it adds new ones.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, vul = std::move(vul)] { vul(menu); });
    menuknop->setMenu(menu);
    lagen->addWidget(menuknop);
}
