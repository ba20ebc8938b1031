#include "Tarsendo/Toonmomenten/Rollenkeuze.h"

#include "Tarsendo/Onderdelen/Pilknop.h"

#include <QHBoxLayout>

Rollenkeuze::Rollenkeuze(const QList<Rol>& rollen, std::function<void(Rol)> wissel, QWidget* ouder)
    : QWidget(ouder) {
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(6);
    for (const Rol rol : Programmastuk::alleRollen()) {
        const bool aan = rollen.contains(rol);
        auto* pil = new Pilknop(Programmastuk::ruweWaarde(rol), QString(),
                                Pilknop::Stijl{.gevuld = aan, .rood = false, .sterkeRand = aan});
        pil->setObjectName(Programmastuk::ruweWaarde(rol));
        pil->setCheckable(true);
        pil->setChecked(aan);
        pil->setCursor(Qt::PointingHandCursor);
        connect(pil, &QAbstractButton::clicked, this, [wissel, rol] {
            if (wissel)
                wissel(rol);
        });
        rij->addWidget(pil);
        m_pillen.append(pil);
    }
    rij->addStretch(1);
}
