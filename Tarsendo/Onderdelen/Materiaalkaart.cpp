#include "Tarsendo/Onderdelen/Materiaalkaart.h"

#include "Tarsendo/Onderdelen/Infoknop.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Symbooltegel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// The card's own content: the header above what the card holds, 10 points apart.
QWidget* kolomMet(Kaartkop* kop, QWidget* inhoud) {
    auto* kolom = new QWidget;
    auto* lagen = new QVBoxLayout(kolom);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(10);
    lagen->addWidget(kop);
    lagen->addWidget(inhoud);
    return kolom;
}

} // namespace

Materiaalkaart::Materiaalkaart(Voorkeuren& voorkeuren, const Kop& kop, QWidget* rechts, QWidget* inhoud,
                               QWidget* ouder)
    : Kaartsectie(std::nullopt, QString(), kolomMet(new Kaartkop(kop.titel, kop.symbool, rechts), inhoud),
                  nullptr, ouder)
    // The header is the first of the card content's own children (the content comes after it).
    , m_kaartkop(Blokkaart::inhoud()->findChild<Kaartkop*>()) {
    auto* rij = qobject_cast<QHBoxLayout*>(m_kaartkop->layout());
    // Right after the title: the explanation's button, or else the count.
    if (kop.uitlegAchterNaam && kop.uitleg) {
        m_infoknop = new Infoknop(voorkeuren, *kop.uitleg);
        rij->insertWidget(2, m_infoknop);
    } else if (kop.aantal >= 1) {
        m_aantal =
            tekstlabel(QString::number(kop.aantal), Letters::caption(QFont::Medium), Palet::tertiair());
        rij->insertWidget(2, m_aantal);
    }
    if (!kop.symboolInVlak)
        if (auto* tegel = m_kaartkop->findChild<Symbooltegel*>())
            tegel->zetKaal(true, Palet::secundair());
}

void Materiaalkaart::zetAchtergrond(const std::optional<QColor>& kleur) {
    m_achtergrond = kleur;
    update();
}

void Materiaalkaart::zetGemikt(bool gemikt) {
    if (m_gemikt == gemikt)
        return;
    m_gemikt = gemikt;
    update();
}

void Materiaalkaart::paintEvent(QPaintEvent* gebeurtenis) {
    if (!m_achtergrond && !m_gemikt) {
        Kaartsectie::paintEvent(gebeurtenis);
        return;
    }
    // The card's shape as the plain card draws it (its shadow room below), in the own colour; a drag
    // over it rings it in the accent colour.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF kaart = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -4.5);
    QPainterPath vorm;
    vorm.addRoundedRect(kaart, 13, 13);
    p.fillPath(vorm, m_gemikt ? Palet::accentvlak() : m_achtergrond.value_or(Palet::kaartvlak()));
    p.setPen(m_gemikt ? QPen(Palet::accent(), 2) : QPen(Palet::randlijn(), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(vorm);
}
