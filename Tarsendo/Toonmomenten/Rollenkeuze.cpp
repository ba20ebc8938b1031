#include "Tarsendo/Toonmomenten/Rollenkeuze.h"

#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

// A role pill: on, its name semibold in the accent colour on the pill surface inside a faint accent
// ring; off, quiet text inside a hairline.
class Rolpil final : public Pilknop {
public:
    using Pilknop::Pilknop;

    // Measured semibold in both states, so a pill keeps its width when switched.
    QSize sizeHint() const override {
        const QSizeF label = labelmaat(Letters::caption(QFont::DemiBold), 4);
        return QSizeF(label.width() + 16, label.height() + 6).toSize();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter schilder(this);
        schilder.setRenderHint(QPainter::Antialiasing);
        schilder.setOpacity(dekking());
        const bool aan = isChecked();
        Vorm::capsule(schilder, rect(), aan ? Palet::accentvlak() : QColor(Qt::transparent),
                      aan ? Vorm::metDekking(Palet::accent(), 0.4) : Palet::randlijn());
        tekenLabel(schilder, rect(), Letters::caption(aan ? QFont::DemiBold : QFont::Normal),
                   aan ? Palet::accent() : Palet::secundair(), 4);
    }
};

} // namespace

Rollenkeuze::Rollenkeuze(const QList<Rol>& rollen, std::function<void(Rol)> wissel, QWidget* ouder)
    : QWidget(ouder) {
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(6);
    for (const Rol rol : Programmastuk::alleRollen()) {
        const bool aan = rollen.contains(rol);
        Pilknop* pil = new Rolpil(Programmastuk::ruweWaarde(rol), QString(),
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
