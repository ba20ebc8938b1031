#include "Tarsendo/Jaarplannen/Jaarplanbladkop.h"

#include "Tarsendo/Jaarplannen/JaarplanbladModel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

Jaarplanbladkop::Jaarplanbladkop(JaarplanbladModel& model, QWidget* ouder) : QWidget(ouder), m_model(model) {
    setObjectName(u"standin:Jaarplankop"_s);
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(10);
    m_naam = tekstlabel({}, Letters::stijl(Letters::Stijl::title3, QFont::DemiBold), Palet::primair());
    m_naam->setObjectName(u"naam"_s);
    rij->addWidget(m_naam, 1);
    m_importeer = new Pilknop(u"Sjabloon importeren"_s, u"square.and.arrow.down"_s, {});
    m_importeer->setObjectName(u"sjabloonImporteren"_s);
    m_bewaar = new Pilknop(u"Sjabloon bewaren"_s, u"square.and.arrow.up"_s, {});
    m_bewaar->setObjectName(u"sjabloonBewaren"_s);
    rij->addWidget(m_importeer);
    rij->addWidget(m_bewaar);
    connect(m_importeer, &QAbstractButton::clicked, &m_model, &JaarplanbladModel::vraagSjabloonImport);
    connect(m_bewaar, &QAbstractButton::clicked, &m_model, &JaarplanbladModel::vraagSjabloonBewaren);
    connect(&m_model, &JaarplanbladModel::gewijzigd, this, &Jaarplanbladkop::werkBij);
    werkBij();
}

void Jaarplanbladkop::werkBij() {
    m_naam->setText(ingekort(m_model.naam()));
}
