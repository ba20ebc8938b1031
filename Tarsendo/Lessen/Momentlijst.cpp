/*
 * Shows groups of lesson rows with a tick each, and passes a changed tick on as
 * gekozenGewijzigd(). toon() boils the texts and order of the rows down to one string, m_vorm.
 * While that stays equal it only corrects the ticks, so the existing rows survive; otherwise it
 * builds them all again.
 */
#include "Tarsendo/Lessen/Momentlijst.h"

#include "Tarsendo/Lessen/Momentrij.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Momentlijst::Momentlijst(QWidget* ouder) : QWidget(ouder), m_lagen(new QVBoxLayout(this)) {
    m_lagen->setContentsMargins(0, 0, 0, 0);
    m_lagen->setSpacing(0);
}

QCheckBox* Momentlijst::vinkje(const Lesmoment& moment) const {
    return findChild<QCheckBox*>(u"vink:"_s + moment.id());
}

void Momentlijst::toon(const QList<Groep>& groepen) {
    QString vorm;
    for (const Groep& groep : groepen) {
        vorm += groep.kop + u'\n';
        // The tick is not in the string, so a call in which only ticks differ takes the short path
        // below.
        for (const Regel& regel : groep.regels)
            vorm += regel.moment.id() + u'\t' + regel.tijd + u'\t' + regel.mensen + u'\t' +
                    (regel.verplaatst ? u"v"_s : u"-"_s) + u'\n';
    }
    if (vorm == m_vorm) {
        for (const Groep& groep : groepen)
            for (const Regel& regel : groep.regels)
                if (QCheckBox* vink = vinkje(regel.moment); vink && vink->isChecked() != regel.gekozen) {
                    // Keeps toggled quiet, so a tick set from outside is not reported as a choice
                    // of the user.
                    const QSignalBlocker stil(vink);
                    vink->setChecked(regel.gekozen);
                }
        return;
    }
    m_vorm = vorm;
    while (QLayoutItem* item = m_lagen->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // Deletion waits for the event loop, as a row's own toggled signal may have led here.
            // Until then the row is in no layout, so it is hidden.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    for (const Groep& groep : groepen) {
        auto* sectie = new QWidget;
        auto* lagen = new QVBoxLayout(sectie);
        lagen->setContentsMargins(0, groep.kop.isEmpty() ? 0 : 6, 0, 0);
        lagen->setSpacing(2);
        if (!groep.kop.isEmpty()) {
            auto* kop = tekstlabel(groep.kop, Letters::callout(QFont::DemiBold), Palet::primair());
            kop->setObjectName(u"dagkop"_s);
            lagen->addWidget(kop);
        }
        for (const Regel& regel : groep.regels) {
            auto* rij =
                new Momentrij(regel.moment, regel.tijd, regel.mensen, regel.gekozen, regel.verplaatst);
            // A copy for the handler, which outlives the caller's list.
            const Lesmoment moment = regel.moment;
            connect(rij->vinkje(), &QCheckBox::toggled, this,
                    [this, moment](bool aan) { emit gekozenGewijzigd(moment, aan); });
            lagen->addWidget(rij);
        }
        m_lagen->addWidget(sectie);
    }
}
