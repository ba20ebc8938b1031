/*
 * Draws an academy's abbreviation on a tinted circle. The constructor looks the academy up once
 * and stores text and colour, and `paintEvent` works from those alone, so a renamed academy shows
 * only in a new badge.
 */
#include "Tarsendo/Lesmomenten/Lesmomentrondje.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

Lesmomentrondje::Lesmomentrondje(const Administratie& administratie, const Lesuur& uur, qreal maat,
                                 QWidget* ouder)
    : QWidget(ouder), m_maat(maat) {
    const std::optional<Academie> academie = administratie.academieMetId(uur.academieId);
    m_tekst = tekst(academie);
    m_kleur = academiekleur(academie ? std::optional(Academieschets::van(*academie)) : std::nullopt);
    setToolTip(platteTip(academie ? academie->naam : QString()));
    setFixedSize(sizeHint());
}

QString Lesmomentrondje::tekst(const std::optional<Academie>& academie) {
    return academie ? academie->afkorting() : u"?"_s;
}

QSize Lesmomentrondje::sizeHint() const {
    // Rounded up so a fractional diameter still fits: 28.5 gives a square of 29, in which
    // `paintEvent` centres the circle with 0.25 to spare on each side.
    const int zijde = int(std::ceil(m_maat));
    return {zijde, zijde};
}

void Lesmomentrondje::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF vak((width() - m_maat) / 2, (height() - m_maat) / 2, m_maat, m_maat);
    // Only this copy becomes translucent; the letters are drawn in the unchanged `m_kleur`.
    QColor vlak = m_kleur;
    vlak.setAlphaF(vlakdekking);
    p.setPen(Qt::NoPen);
    p.setBrush(vlak);
    p.drawEllipse(vak);
    p.setFont(Letters::systeem(letterverhouding * m_maat, QFont::DemiBold));
    p.setPen(m_kleur);
    p.drawText(vak, Qt::AlignCenter, m_tekst);
}
