#include "Tarsendo/Ouderportaal/Ouderberichtstrook.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Onderdeelstandin.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Ouderberichtstrook::Ouderberichtstrook(Administratie& administratie, const QString& leerlingId,
                                       QWidget* ouder)
    : QWidget(ouder), m_administratie(&administratie), m_leerlingId(leerlingId) {
    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->addWidget(new Blokkaart(onderdeelstandin(u"Bericht van thuis"_s, u"envelope"_s)));
    connect(&administratie, &Administratie::ouderberichtenGewijzigd, this, &Ouderberichtstrook::toon);
    toon();
}

bool Ouderberichtstrook::heeftBericht() const {
    if (!m_administratie || m_leerlingId.isEmpty())
        return false;
    const QList<Ouderbericht> berichten = m_administratie->ouderberichten();
    return std::any_of(berichten.begin(), berichten.end(),
                       [this](const Ouderbericht& b) { return b.leerlingId == m_leerlingId; });
}

void Ouderberichtstrook::toon() {
    // Shown with its parent; never as a window of its own.
    if (!heeftBericht())
        hide();
    else if (!isWindow())
        show();
}
