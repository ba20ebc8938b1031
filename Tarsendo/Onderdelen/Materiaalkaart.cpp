#include "Tarsendo/Onderdelen/Materiaalkaart.h"

#include "Tarsendo/Onderdelen/Infoknop.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Symbooltegel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Keeps the header's view on the title's line while both fit there, and otherwise puts it on a line of
// its own under the title, at the trailing edge: a card on a narrow sheet is as narrow as its widest
// part, not as its whole header, and nothing of it is cut off.
class Kopschikker : public QObject {
public:
    Kopschikker(QWidget* kop, QVBoxLayout* regels, QHBoxLayout* rij, QWidget* rechts)
        : QObject(kop)
        , m_kop(kop)
        , m_regels(regels)
        , m_rij(rij)
        , m_rechts(rechts)
        , m_plek(rij->indexOf(rechts)) {
        m_onder = new QHBoxLayout;
        m_onder->setSpacing(0);
        m_onder->addStretch(1);
        regels->addLayout(m_onder);
        kop->installEventFilter(this);
        schik();
    }

    bool eventFilter(QObject*, QEvent* gebeurtenis) override {
        if (gebeurtenis->type() == QEvent::Resize || gebeurtenis->type() == QEvent::LayoutRequest)
            schik();
        return false;
    }

private:
    // What the title's line takes without the view, at its preferred and at its least width.
    std::pair<int, int> eersteRegel() const {
        int voorkeur = 0;
        int minst = 0;
        int delen = 0;
        for (int i = 0; i < m_rij->count(); ++i) {
            QLayoutItem* deel = m_rij->itemAt(i);
            if (deel->widget() == m_rechts || deel->isEmpty())
                continue;
            voorkeur += deel->sizeHint().width();
            minst += deel->minimumSize().width();
            ++delen;
        }
        const int tussen = std::max(0, delen - 1) * m_rij->spacing();
        return {voorkeur + tussen, minst + tussen};
    }

    void schik() {
        if (m_bezig)
            return;
        m_bezig = true;
        const QMargins marge = m_regels->contentsMargins();
        const int randen = marge.left() + marge.right();
        const auto [voorkeur, minst] = eersteRegel();
        // Measured as a layout measures it: a fixed size counts, a missing hint does not.
        const QWidgetItem deel(m_rechts);
        const QSize rechts = deel.sizeHint();
        m_kop->setMinimumWidth(std::max(minst, deel.minimumSize().width()) + randen);
        const bool samen = m_kop->width() >= voorkeur + m_rij->spacing() + rechts.width() + randen;
        const bool nuSamen = m_rij->indexOf(m_rechts) >= 0;
        if (samen != nuSamen) {
            if (samen) {
                m_onder->removeWidget(m_rechts);
                m_rij->insertWidget(m_plek, m_rechts);
            } else {
                m_rij->removeWidget(m_rechts);
                m_onder->addWidget(m_rechts);
            }
            m_regels->setSpacing(samen ? 0 : 6);
        }
        m_bezig = false;
    }

    QWidget* m_kop;
    QVBoxLayout* m_regels;
    QHBoxLayout* m_rij;
    QHBoxLayout* m_onder;
    QWidget* m_rechts;
    int m_plek;
    bool m_bezig = false;
};

} // namespace

Materiaalkaart::Materiaalkaart(Voorkeuren& voorkeuren, const Kop& kop, QWidget* rechts, QWidget* inhoud,
                               QWidget* ouder)
    : QWidget(ouder), m_inhoud(inhoud) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, schaduwruimte);
    kolom->setSpacing(0);

    m_kop = new QWidget;
    m_kop->setObjectName(u"kaartkop"_s);
    auto* regels = new QVBoxLayout(m_kop);
    regels->setContentsMargins(14, 11, 12, 8);
    regels->setSpacing(0);
    auto* rij = new QHBoxLayout;
    rij->setSpacing(kop.symboolInVlak ? 8 : 7);
    regels->addLayout(rij);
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
    if (rechts)
        new Kopschikker(m_kop, regels, rij, rechts);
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
