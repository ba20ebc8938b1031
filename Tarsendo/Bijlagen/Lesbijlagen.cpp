#include "Tarsendo/Bijlagen/Lesbijlagen.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Onderdeelstandin.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Lesbijlagen::Lesbijlagen(Administratie&, Lesbladstaat& staat, QWidget* ouder)
    : QWidget(ouder), m_staat(&staat) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->addWidget(new Blokkaart(onderdeelstandin(u"Bijlagen"_s, u"doc.text"_s)));
}

Lesbladstaat* Lesbijlagen::staat() const {
    return m_staat;
}
