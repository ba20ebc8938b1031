#include "Tarsendo/Lesmail/Groepsmailblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Groepsmailblad::Groepsmailblad(Administratie& administratie, Lesuur lesuur, Lesbladstaat& staat,
                               Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, QWidget* ouder)
    : QDialog(ouder)
    , m_administratie(&administratie)
    , m_lesuur(std::move(lesuur))
    , m_staat(&staat)
    , m_tekeningbeeld(std::move(tekeningbeeld))
    , m_bewaarBericht(std::move(bewaarBericht)) {
    setObjectName(u"groepsmailblad"_s);
    setWindowTitle(naam);
    setMinimumWidth(420);
    auto* lagen = new QVBoxLayout(this);
    lagen->setSpacing(6);
    lagen->addStretch(1);
    lagen->addWidget(
        tekstlabel(naam, Letters::stijl(Letters::Stijl::title3, QFont::DemiBold), Palet::primair()), 0,
        Qt::AlignHCenter);
    lagen->addWidget(tekstlabel(u"Dit scherm volgt nog."_s, Letters::callout(), Palet::tertiair()), 0,
                     Qt::AlignHCenter);
    lagen->addStretch(1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    auto* sluit = new Bladknop(u"Sluit"_s, true);
    knoppen->addWidget(sluit);
    lagen->addLayout(knoppen);
    connect(sluit, &QAbstractButton::clicked, this, &QDialog::reject);
}

Groepsmailblad* Groepsmailblad::open(Administratie& administratie, Lesuur lesuur, Lesbladstaat& staat,
                                     Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht,
                                     QWidget* ouder) {
    auto* blad = new Groepsmailblad(administratie, std::move(lesuur), staat, std::move(tekeningbeeld),
                                    std::move(bewaarBericht), ouder);
    blad->setAttribute(Qt::WA_DeleteOnClose);
    blad->setWindowModality(Qt::WindowModal);
    blad->show();
    return blad;
}
