#include "Tarsendo/Onderdelen/Meldingspil.h"

#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vervaging.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QCache>
#include <QHBoxLayout>
#include <QPainter>

Meldingspil::Meldingspil(int tussenruimte, QWidget* ouder) : QWidget(ouder) {
    m_rij = new QHBoxLayout(this);
    m_rij->setContentsMargins(gloedruimte + binnenruimteOpzij, gloedruimte + binnenruimteBovenOnder,
                              gloedruimte + binnenruimteOpzij, gloedruimte + binnenruimteBovenOnder);
    m_rij->setSpacing(tussenruimte);
    m_rij->setAlignment(Qt::AlignVCenter);
    m_rij->setSizeConstraint(QLayout::SetFixedSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QRectF Meldingspil::capsulevak() const {
    return QRectF(rect()).adjusted(gloedruimte, gloedruimte, -gloedruimte, -gloedruimte);
}

bool Meldingspil::opCapsule(const QPointF& punt) const {
    return Vorm::capsule(capsulevak()).contains(punt);
}

// Two glows without offset, as the look asks: a close, strong one and a wide, faint one. They are
// drawn once per size and appearance; only the part outside the capsule shows.
const QImage& Meldingspil::gloed() {
    const qreal verhouding = devicePixelRatioF();
    const QColor groen = Palet::groen();
    const QString sleutel = QStringLiteral("%1x%2@%3 %4")
                                .arg(width())
                                .arg(height())
                                .arg(verhouding)
                                .arg(groen.name(QColor::HexArgb));
    if (sleutel == m_gloedsleutel)
        return m_gloed;
    m_gloedsleutel = sleutel;
    // Notices come and go with the same sizes (one per day shown, say): their glows are kept for all.
    static QCache<QString, QImage> gedeeld(24);
    if (const QImage* bewaard = gedeeld.object(sleutel)) {
        m_gloed = *bewaard;
        return m_gloed;
    }
    const QSize pixels = (QSizeF(size()) * verhouding).toSize();
    m_gloed = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_gloed.setDevicePixelRatio(verhouding);
    m_gloed.fill(Qt::transparent);
    const QPainterPath vorm = Vorm::capsule(capsulevak());
    QPainter schilder(&m_gloed);
    schilder.setRenderHint(QPainter::Antialiasing);
    struct Schaduw {
        qreal dekking;
        qreal straal;
    };
    for (const Schaduw schaduw : {Schaduw{0.55, 4}, Schaduw{0.35, 14}}) {
        QImage masker(pixels, QImage::Format_Alpha8);
        masker.setDevicePixelRatio(verhouding);
        masker.fill(Qt::transparent);
        {
            QPainter vormschilder(&masker);
            vormschilder.setRenderHint(QPainter::Antialiasing);
            vormschilder.fillPath(vorm, Qt::black);
        }
        // A shadow's radius is about twice the deviation of its blur.
        Vervaging::vervaag(masker, schaduw.straal / 2 * verhouding);
        QImage kleur(pixels, QImage::Format_ARGB32_Premultiplied);
        kleur.setDevicePixelRatio(verhouding);
        kleur.fill(Vorm::metDekking(groen, schaduw.dekking));
        {
            QPainter kleurschilder(&kleur);
            kleurschilder.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            kleurschilder.drawImage(0, 0, masker);
        }
        schilder.drawImage(0, 0, kleur);
    }
    schilder.setCompositionMode(QPainter::CompositionMode_Clear);
    schilder.fillPath(vorm, Qt::transparent);
    schilder.end();
    gedeeld.insert(sleutel, new QImage(m_gloed));
    return m_gloed;
}

void Meldingspil::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.drawImage(0, 0, gloed());
    // A translucent window-coloured fill stands in for the glass; the rim keeps it apart from what
    // lies behind it in both appearances.
    const QRectF vak = capsulevak().adjusted(0.5, 0.5, -0.5, -0.5);
    Vorm::capsule(schilder, vak, Vorm::metDekking(Palet::kaartvlak(), 0.86),
                  Vorm::metDekking(Palet::primair(), Palet::donker() ? 0.22 : 0.12), 0.5);
}
