/*
 * Lays a goal's code and full text side by side and then fixes the widget to the size they need.
 * The size is worked out once, in the constructor, from the finished layout.
 */
#include "Tarsendo/Jaarplannen/Doeltekst.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>

Doeltekst::Doeltekst(const Onderwijsdoel& doel, QWidget* ouder) : QWidget(ouder) {
    m_code = ::tekstlabel(doel.code, Letters::stijl(Letters::Stijl::callout, QFont::DemiBold, true),
                          Palet::primair());
    m_code->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_tekst = ::tekstlabel(doel.tekst, Letters::callout(), Palet::primair(), true);
    m_tekst->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(12, 12, 12, 12);
    rij->setSpacing(8);
    rij->addWidget(m_code, 0, Qt::AlignTop);
    rij->addWidget(m_tekst, 1, Qt::AlignTop);

    // Fixed width, and the height the wrapped text takes in it: nothing is cut off.
    setFixedWidth(breedte);
    // The result includes the layout's margins: the text wraps in 340 less 24 for the margins, 8
    // for the spacing and the code's own width.
    setFixedHeight(rij->heightForWidth(breedte));
}
