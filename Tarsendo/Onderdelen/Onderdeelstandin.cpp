/*
 * Builds placeholder content for a card and for a sheet from plain layouts. The widgets are made
 * without a parent and get one when their layout takes them in, so Qt deletes them along with the
 * card or sheet.
 */
#include "Tarsendo/Onderdelen/Onderdeelstandin.h"

#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QWidget* onderdeelstandin(const QString& titel, const QString& symbool, QWidget* ouder) {
    auto* inhoud = new QWidget(ouder);
    inhoud->setObjectName(u"standin:"_s + titel);
    auto* lagen = new QVBoxLayout(inhoud);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(6);
    lagen->addWidget(new Kaartkop(titel, symbool));
    lagen->addWidget(tekstlabel(u"Dit onderdeel volgt nog."_s, Letters::callout(), Palet::tertiair()));
    return inhoud;
}

// The sheet must not have a layout yet, because Qt refuses a second one on the same widget.
void vulStandinblad(QDialog& blad, const QString& naam) {
    blad.setWindowTitle(naam);
    blad.setMinimumWidth(420);
    auto* lagen = new QVBoxLayout(&blad);
    lagen->setSpacing(6);
    lagen->addStretch(1);
    lagen->addWidget(
        tekstlabel(naam, Letters::stijl(Letters::Stijl::title3, QFont::DemiBold), Palet::primair()), 0,
        Qt::AlignHCenter);
    lagen->addWidget(tekstlabel(u"Dit scherm volgt nog."_s, Letters::callout(), Palet::tertiair()), 0,
                     Qt::AlignHCenter);
    // Equal stretches above and below the texts keep them in the middle and push the button row to
    // the bottom.
    lagen->addStretch(1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    auto* sluit = new Bladknop(u"Sluit"_s, true);
    knoppen->addWidget(sluit);
    lagen->addLayout(knoppen);
    QObject::connect(sluit, &QAbstractButton::clicked, &blad, &QDialog::reject);
}
