#pragma once

#include "Kern/Bibliotheek/Partiturenvak.h"
#include "Tarsendo/Bibliotheek/PartiturenlezenModel.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"

#include <QAbstractButton>
#include <QColor>
#include <QPainter>

// The ink of a tab's count and title while it has rows.
inline QColor vakkleur(Partiturenlezen::Vak vak) {
    using Vak = Partiturenlezen::Vak;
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

// One tab of the review: its count, title and subtitle on a card, filled while it is the tab shown.
class Vakknop : public QAbstractButton {
    Q_OBJECT

public:
    explicit Vakknop(Partiturenlezen::Vak vak, QWidget* ouder = nullptr)
        : QAbstractButton(ouder), m_vak(vak) {
        setObjectName(QStringLiteral("vak:") + Partiturenlezen::ruweWaarde(vak));
        setToolTip(QStringLiteral("Toon enkel deze"));
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    Partiturenlezen::Vak vak() const { return m_vak; }
    int aantal() const { return m_aantal; }
    bool gekozen() const { return m_gekozen; }
    void zet(int aantal, bool gekozen) {
        if (aantal == m_aantal && gekozen == m_gekozen)
            return;
        m_aantal = aantal;
        m_gekozen = gekozen;
        setAccessibleName(PartiturenlezenModel::vaktitel(m_vak) + QStringLiteral(": ") +
                          QString::number(aantal));
        update();
    }

    QSize sizeHint() const override {
        return {120, 6 + QFontMetrics(telletters()).height() + 1 + QFontMetrics(titelletters()).height() + 1 +
                         QFontMetrics(onderletters()).height() + 6};
    }
    QSize minimumSizeHint() const override { return {80, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor rand = m_gekozen ? Palet::accent() : Palet::randlijn();
        if (m_gekozen)
            rand.setAlphaF(0.35);
        p.setPen(QPen(rand, 1));
        p.setBrush(m_gekozen ? Palet::gekozenvlak() : Palet::kaartvlak());
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
        const QColor inkt = m_aantal > 0 ? vakkleur(m_vak) : Palet::tertiair();
        const QRect vak = rect().adjusted(8, 6, -8, -6);
        int y = vak.top();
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

private:
    static QFont telletters() {
        QFont f = Letters::vasteBreedte(Letters::Stijl::title3);
        f.setWeight(QFont::DemiBold);
        return f;
    }
    static QFont titelletters() { return Letters::caption(QFont::Medium); }
    static QFont onderletters() {
        QFont f = Letters::vasteBreedte(Letters::Stijl::caption2);
        f.setWeight(QFont::Medium);
        return f;
    }

    Partiturenlezen::Vak m_vak;
    int m_aantal = -1;
    bool m_gekozen = false;
};
