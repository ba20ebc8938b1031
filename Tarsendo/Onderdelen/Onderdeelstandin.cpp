#include "Tarsendo/Onderdelen/Onderdeelstandin.h"

#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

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
