/*
 * Stacks an optional header, the content and an optional footer in the empty widget that is handed
 * to Blokkaart. Without a title there is no header, the symbol goes unused and kop() returns null.
 */
#include "Tarsendo/Onderdelen/Kaartsectie.h"

#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QLabel>
#include <QVBoxLayout>

Kaartsectie::Kaartsectie(const std::optional<QString>& titel, const QString& symbool, QWidget* inhoud,
                         QWidget* voet, QWidget* ouder, int tussenruimte)
    : Blokkaart(new QWidget, ouder), m_voet(voet) {
    // Qualified, because the constructor's parameter of the same name hides the base method.
    auto* kolom = new QVBoxLayout(Blokkaart::inhoud());
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(tussenruimte);
    if (titel) {
        m_kop = new Kaartkop(*titel, symbool);
        kolom->addWidget(m_kop);
    }
    kolom->addWidget(inhoud);
    if (voet)
        kolom->addWidget(voet);
}

QWidget* Kaartsectie::voettekst(const QString& tekst) {
    return tekstlabel(tekst, Letters::callout(), Palet::secundair(), true);
}
