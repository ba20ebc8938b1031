/*
 * Builds a row of a fixed triangle and a caption that takes the remaining width, and hands the
 * caption back through the reference so that its text can be set later.
 */
#include "Tarsendo/Onderdelen/Waarschuwingsrij.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

using namespace Qt::StringLiterals;

QWidget* waarschuwingsrij(const QString& naam, QLabel*& tekst, qreal verhouding) {
    auto* rij = new QWidget;
    rij->setObjectName(naam);
    auto* lagen = new QHBoxLayout(rij);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(6);
    auto* teken = new QLabel;
    teken->setPixmap(Iconen::beeld(u"exclamationmark.triangle"_s, Palet::oranje(), 12, verhouding));
    teken->setFixedSize(12, 12);
    // Top-aligned, so the triangle stays beside the first line when the caption wraps.
    lagen->addWidget(teken, 0, Qt::AlignTop);
    tekst = tekstlabel({}, Letters::caption(), Palet::oranje(), true);
    lagen->addWidget(tekst, 1);
    // The explicit hide keeps the row hidden when the parent it is placed in is shown.
    rij->hide();
    return rij;
}
