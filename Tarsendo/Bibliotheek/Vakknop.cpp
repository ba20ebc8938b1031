/*
 * Paints one tab as a card with three lines of text: count, title and subtitle. The owner pushes
 * the count and the chosen state in through zet, which repaints on a real change; clicks come from
 * the base class. sizeHint and paintEvent use the same fonts, margins and gaps, so a change in one
 * needs the same change in the other.
 */
#include "Tarsendo/Bibliotheek/Vakknop.h"

#include "Tarsendo/Bibliotheek/PartiturenlezenModel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QPainter>

QColor vakkleur(Partiturenlezen::Vak vak) {
    using Vak = Partiturenlezen::Vak;
    // Without a default case a compiler can point out a value that was added but not handled; the
    // return at the end covers numbers outside the enum.
    switch (vak) {
    case Vak::alles:
        return Palet::primair();
    case Vak::zeker:
        return Palet::groen();
    case Vak::voorstel:
        return Palet::oranje();
    case Vak::nieuw:
        return Palet::systeemaccent();
    case Vak::blijftLiggen:
        return Palet::secundair();
    }
    return Palet::primair();
}

Vakknop::Vakknop(Partiturenlezen::Vak vak, QWidget* ouder) : QAbstractButton(ouder), m_vak(vak) {
    setObjectName(QStringLiteral("vak:") + Partiturenlezen::ruweWaarde(vak));
    setToolTip(QStringLiteral("Toon enkel deze"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Vakknop::zet(int aantal, bool gekozen) {
    // The count starts at -1, so a first call with 0 still gets through and sets the accessible
    // name.
    if (aantal == m_aantal && gekozen == m_gekozen)
        return;
    m_aantal = aantal;
    m_gekozen = gekozen;
    setAccessibleName(PartiturenlezenModel::vaktitel(m_vak) + QStringLiteral(": ") + QString::number(aantal));
    update();
}

QSize Vakknop::sizeHint() const {
    // With line heights of 20, 16 and 14 this gives 6 + 20 + 1 + 16 + 1 + 14 + 6 = 64.
    return {120, 6 + QFontMetrics(telletters()).height() + 1 + QFontMetrics(titelletters()).height() + 1 +
                     QFontMetrics(onderletters()).height() + 6};
}

void Vakknop::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor rand = m_gekozen ? Palet::accent() : Palet::randlijn();
    if (m_gekozen)
        rand.setAlphaF(0.35);
    p.setPen(QPen(rand, 1));
    p.setBrush(m_gekozen ? Palet::gekozenvlak() : Palet::kaartvlak());
    // Half a pixel inwards keeps the one-pixel outline wholly inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
    const QColor inkt = m_aantal > 0 ? vakkleur(m_vak) : Palet::tertiair();
    const QRect vak = rect().adjusted(8, 6, -8, -6);
    int y = vak.top();
    // Captures y by reference and moves it down after drawing, so the order of the calls is the
    // order of the lines. With a count 20 high, the title starts at 6 + 21 = 27.
    const auto regel = [&](const QString& tekst, const QFont& letters, const QColor& kleur) {
        p.setFont(letters);
        p.setPen(kleur);
        const QFontMetrics maat(letters);
        p.drawText(QRect(vak.left(), y, vak.width(), maat.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   maat.elidedText(tekst, Qt::ElideRight, vak.width()));
        y += maat.height() + 1;
    };
    regel(QString::number(m_aantal), telletters(), inkt);
    regel(PartiturenlezenModel::vaktitel(m_vak), titelletters(), inkt);
    regel(PartiturenlezenModel::vakondertitel(m_vak), onderletters(), Palet::tertiair());
}

QFont Vakknop::telletters() {
    QFont f = Letters::vasteBreedte(Letters::Stijl::title3);
    f.setWeight(QFont::DemiBold);
    return f;
}

QFont Vakknop::titelletters() {
    return Letters::caption(QFont::Medium);
}

QFont Vakknop::onderletters() {
    QFont f = Letters::vasteBreedte(Letters::Stijl::caption2);
    f.setWeight(QFont::Medium);
    return f;
}
