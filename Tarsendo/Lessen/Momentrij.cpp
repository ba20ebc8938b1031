/*
 * Lays out a checkbox, a time label and a names label that takes the spare width, and turns a left
 * click released inside the row into a click on the checkbox, so listeners need only the
 * checkbox's own signals.
 */
#include "Tarsendo/Lessen/Momentrij.h"

#include "Tarsendo/Onderdelen/Afkaplabel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

Momentrij::Momentrij(const Lesmoment& moment, const QString& tijd, const QString& mensen, bool gekozen,
                     bool verplaatst, QWidget* ouder)
    : QWidget(ouder) {
    auto* lagen = new QHBoxLayout(this);
    lagen->setContentsMargins(0, 2, 0, 2);
    lagen->setSpacing(8);
    m_vinkje = new QCheckBox;
    m_vinkje->setObjectName(u"vink:"_s + moment.id());
    // Set before a caller can reach the box, so the starting tick is never heard as a change.
    m_vinkje->setChecked(gekozen);
    lagen->addWidget(m_vinkje);
    auto* tijdlabel = tekstlabel(tijd, Letters::vasteBreedte(Letters::Stijl::callout), Palet::primair());
    tijdlabel->setObjectName(u"tijd"_s);
    lagen->addWidget(tijdlabel);
    // One line: a long list of names is cut off rather than wrapped.
    auto* namen = afkaplabel(mensen, Letters::callout(), Palet::primair());
    namen->setObjectName(u"mensen"_s);
    lagen->addWidget(namen, 1);
    if (verplaatst) {
        auto* label = tekstlabel(u"verplaatst"_s, Letters::caption(), Palet::secundair());
        label->setObjectName(u"verplaatst"_s);
        lagen->addWidget(label);
    }
    // Disabling the row disables its children and stops its mouse events, so neither the box nor
    // mouseReleaseEvent can tick a moved moment.
    setEnabled(!verplaatst);
}

void Momentrij::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
    if (gebeurtenis->button() == Qt::LeftButton && rect().contains(gebeurtenis->position().toPoint()))
        m_vinkje->click();
}
