#include "Tarsendo/Onderdelen/Materiaalkaart.h"

#include "Tarsendo/Onderdelen/Infoknop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Symbooltegel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Materiaalkaart::Materiaalkaart(Voorkeuren& voorkeuren, const Kop& kop, QWidget* rechts, QWidget* inhoud,
                               QWidget* ouder)
    : QWidget(ouder), m_inhoud(inhoud) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, schaduwruimte);
    kolom->setSpacing(0);

    m_kop = new QWidget;
    m_kop->setObjectName(u"kaartkop"_s);
    auto* rij = new QHBoxLayout(m_kop);
    rij->setContentsMargins(14, 11, 12, 8);
    rij->setSpacing(kop.symboolInVlak ? 8 : 7);
    if (kop.symboolInVlak) {
        m_symbool = new Symbooltegel(kop.symbool, {24, 12, 7});
    } else {
        // The plain symbol as large as the title's letters, in the ink of the text.
        const int maat = qRound(QFontMetricsF(Letters::callout()).height());
        m_symbool = new Symbooltegel(kop.symbool, {maat, maat * 0.8, 0});
        m_symbool->zetKaal(true, Palet::primair());
    }
    rij->addWidget(m_symbool);
    m_titel = tekstlabel(kop.titel, Letters::callout(QFont::DemiBold), Palet::primair());
    m_titel->setObjectName(u"titel"_s);
    rij->addWidget(m_titel);
    // Right after the title: the explanation's button, or else the count.
    if (kop.uitlegAchterNaam && kop.uitleg) {
        m_infoknop = new Infoknop(voorkeuren, *kop.uitleg);
        rij->addWidget(m_infoknop);
    } else if (kop.aantal >= 1) {
        m_aantal =
            tekstlabel(QString::number(kop.aantal),
                       Letters::stijl(Letters::Stijl::callout, QFont::Normal, true), Palet::tertiair());
        m_aantal->setObjectName(u"aantal"_s);
        rij->addWidget(m_aantal);
    }
    rij->addSpacerItem(new QSpacerItem(6, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    if (rechts)
        rij->addWidget(rechts);
    if (!kop.uitlegAchterNaam && kop.uitleg) {
        m_infoknop = new Infoknop(voorkeuren, *kop.uitleg);
        rij->addWidget(m_infoknop);
    }
    kolom->addWidget(m_kop);
    if (inhoud)
        kolom->addWidget(inhoud);
}

void Materiaalkaart::zetAchtergrond(const std::optional<QColor>& kleur) {
    m_achtergrond = kleur;
    update();
}

QColor Materiaalkaart::achtergrond() const {
    return m_achtergrond.value_or(Palet::kaartvlak());
}

void Materiaalkaart::zetGemikt(bool gemikt) {
    if (m_gemikt == gemikt)
        return;
    m_gemikt = gemikt;
    update();
}

void Materiaalkaart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF kaart = QRectF(rect()).adjusted(0, 0, 0, -schaduwruimte);
    // The shadow: a few widening, fading outlines below the card.
    p.setPen(Qt::NoPen);
    for (int i = 1; i <= 4; ++i) {
        p.setBrush(QColor(0, 0, 0, 3));
        p.drawRoundedRect(kaart.translated(0, 3).adjusted(-i * 0.5, -i * 0.5, i * 0.5, i * 0.5 - 3 + i),
                          hoekstraal, hoekstraal);
    }
    QPainterPath vorm;
    vorm.addRoundedRect(kaart, hoekstraal, hoekstraal);
    p.fillPath(vorm, achtergrond());
    // The border lies inside the outline, so a drag hovering over the card does not make it larger.
    const qreal breedte = randbreedte();
    QPen pen(m_gemikt ? Palet::accent() : Palet::randlijn(), breedte, Qt::SolidLine, Qt::FlatCap,
             Qt::MiterJoin);
    pen.setMiterLimit(10);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const qreal half = breedte / 2;
    p.drawRoundedRect(kaart.adjusted(half, half, -half, -half), hoekstraal - half, hoekstraal - half);
}
