/*
 * Shows one list of pupils in two ways: the painted cell passes on the size of the list, and the
 * balloon lists the pupils in a grid, one row each in list order.
 */
#include "Tarsendo/Bibliotheek/Repertoirecel.h"

#include "Tarsendo/Bibliotheek/Celtekst.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

void Repertoirecel::teken(QPainter& schilder, const QRectF& vak, bool gekozen) const {
    // An empty list hands over an empty string instead of "0"; three pupils hand over "3".
    Celtekst::tekenOfStreep(schilder, vak, bijWie.isEmpty() ? QString() : QString::number(bijWie.size()),
                            Letters::body(), Palet::secundair(), gekozen);
}

QWidget* Repertoirecel::ballon() const {
    if (!heeftBallon())
        return nullptr;
    // Created without a parent, so whoever asked for the balloon owns it; the labels go with it.
    auto* inhoud = new QWidget;
    auto* rooster = new QGridLayout(inhoud);
    rooster->setContentsMargins(12, 12, 12, 12);
    rooster->setHorizontalSpacing(14);
    rooster->setVerticalSpacing(4);
    QFont vast = Letters::vasteBreedte(Letters::Stijl::body);
    for (int i = 0; i < bijWie.size(); ++i) {
        const Repertoirelid& lid = bijWie[i];
        rooster->addWidget(Celtekst::label(lid.naam, Letters::callout(), Palet::primair()), i, 0);
        rooster->addWidget(
            Celtekst::label(lid.leerjaar.value_or(Celtekst::streep.toString()), vast, Palet::secundair()), i,
            1);
        rooster->addWidget(Celtekst::label(lid.status, Letters::callout(), Palet::secundair()), i, 2);
    }
    return inhoud;
}
