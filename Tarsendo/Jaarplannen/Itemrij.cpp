#include "Tarsendo/Jaarplannen/Itemrij.h"

#include "Tarsendo/Jaarplannen/Doelcode.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int scheidingsdikte = 1;

QToolButton* symboolknop(const QString& symbool, const QString& tip) {
    auto* knop = new QToolButton;
    knop->setIcon(Iconen::icoon(symbool, Palet::secundair()));
    knop->setIconSize({14, 14});
    knop->setAutoRaise(true);
    knop->setToolTip(tip);
    knop->setCursor(Qt::PointingHandCursor);
    return knop;
}

QLabel* symboollabel(const QString& symbool, const QColor& kleur, int maat) {
    auto* label = new QLabel;
    label->setPixmap(Iconen::beeld(symbool, kleur, maat, qApp->devicePixelRatio()));
    label->setFixedSize(maat, maat);
    return label;
}

// The period as a capsule, never cut short or wrapped.
QLabel* periodepil(const QString& periode) {
    auto* pil = new QLabel;
    zetTekst(pil, periode);
    pil->setFont(Letters::caption());
    const int hoogte = pil->fontMetrics().height() + 4;
    pil->setStyleSheet(u"QLabel { color: %1; background: %2; border-radius: %3px; padding: 2px 8px; }"_s.arg(
        Palet::accent().name(), Palet::accentvlak().name(), QString::number(hoogte / 2)));
    pil->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return pil;
}

} // namespace

Itemrij::Itemrij(const ItemrijModel& rij, Acties acties, QWidget* ouder)
    : QWidget(ouder), m_rij(rij), m_acties(std::move(acties)) {
    setObjectName(u"itemrij"_s);
    setAcceptDrops(true);
    setAttribute(Qt::WA_Hover);
    auto* regel = new QHBoxLayout(this);
    regel->setContentsMargins(6, 9 + (m_rij.eerste() ? 0 : scheidingsdikte), 6, 9);
    regel->setSpacing(10);

    if (m_rij.toontTik()) {
        QLabel* tik =
            symboollabel(m_rij.tiksymbool(), m_rij.geselecteerd() ? Palet::accent() : Palet::tertiair(), 16);
        tik->setObjectName(u"tik"_s);
        regel->addWidget(tik, 0, Qt::AlignTop);
    }

    auto* teksten = new QVBoxLayout;
    teksten->setSpacing(4);
    m_titel = tekstlabel(m_rij.titel(), Letters::callout(QFont::Medium),
                         m_rij.titelGedempt() ? Palet::secundair() : Palet::primair(), true);
    m_titel->setObjectName(u"titel"_s);
    m_titel->setToolTip(m_rij.titeltip());
    teksten->addWidget(m_titel);
    if (m_rij.ondertitel()) {
        m_ondertitel = tekstlabel(*m_rij.ondertitel(), Letters::vasteBreedte(Letters::Stijl::caption),
                                  Palet::secundair());
        m_ondertitel->setObjectName(u"ondertitel"_s);
        m_ondertitel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        teksten->addWidget(m_ondertitel);
    }
    if (!m_rij.doelen().isEmpty()) {
        auto* codes = new QWidget;
        codes->setObjectName(u"doelcodes"_s);
        auto* stroom = new Stroom(4, codes);
        stroom->setContentsMargins(0, 0, 0, 0);
        for (const Onderwijsdoel& doel : m_rij.doelen())
            stroom->addWidget(new Doelcode(doel, m_rij.geselecteerd()));
        codes->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        teksten->addWidget(codes);
    }
    regel->addLayout(teksten, 1);

    if (!m_rij.periode().isEmpty()) {
        QLabel* pil = periodepil(m_rij.periode());
        pil->setObjectName(u"periode"_s);
        regel->addWidget(pil, 0, Qt::AlignTop);
    }
    if (m_rij.toontKnoppen()) {
        m_knoppen = new QWidget;
        m_knoppen->setObjectName(u"rijknoppen"_s);
        auto* groep = new QHBoxLayout(m_knoppen);
        groep->setContentsMargins(0, 0, 0, 0);
        groep->setSpacing(6);
        m_omhoog = symboolknop(u"chevron.up"_s, ItemrijModel::hogerTip);
        m_omhoog->setEnabled(m_rij.kanOmhoog());
        m_omlaag = symboolknop(u"chevron.down"_s, ItemrijModel::lagerTip);
        m_omlaag->setEnabled(m_rij.kanOmlaag());
        m_weg = symboolknop(u"minus.circle"_s, ItemrijModel::wegTip);
        for (QToolButton* knop : {m_omhoog, m_omlaag, m_weg})
            groep->addWidget(knop);
        connect(m_omhoog, &QToolButton::clicked, this, [this] { m_acties.verplaats(-1); });
        connect(m_omlaag, &QToolButton::clicked, this, [this] { m_acties.verplaats(+1); });
        connect(m_weg, &QToolButton::clicked, this, [this] { m_acties.verwijder(); });
        m_knoppen->setGraphicsEffect(new QGraphicsOpacityEffect(m_knoppen));
        regel->addWidget(m_knoppen, 0, Qt::AlignTop);
        QLabel* chevron = symboollabel(u"chevron.right"_s, Palet::tertiair(), 10);
        regel->addWidget(chevron, 0, Qt::AlignVCenter);
        zetErboven(false);
    }
}

void Itemrij::zetLanding(bool landing) {
    if (landing == m_landing)
        return;
    m_landing = landing;
    update();
}

void Itemrij::zetErboven(bool erboven) {
    m_erboven = erboven;
    if (m_knoppen)
        static_cast<QGraphicsOpacityEffect*>(m_knoppen->graphicsEffect())->setOpacity(erboven ? 1.0 : 0.3);
}

void Itemrij::enterEvent(QEnterEvent* gebeurtenis) {
    zetErboven(true);
    QWidget::enterEvent(gebeurtenis);
}

void Itemrij::leaveEvent(QEvent* gebeurtenis) {
    zetErboven(false);
    QWidget::leaveEvent(gebeurtenis);
}

void Itemrij::mousePressEvent(QMouseEvent* gebeurtenis) {
    if (gebeurtenis->button() == Qt::LeftButton)
        m_drukpunt = gebeurtenis->position().toPoint();
    QWidget::mousePressEvent(gebeurtenis);
}

void Itemrij::mouseMoveEvent(QMouseEvent* gebeurtenis) {
    if (m_drukpunt && (gebeurtenis->buttons() & Qt::LeftButton) &&
        (gebeurtenis->position().toPoint() - *m_drukpunt).manhattanLength() >=
            QApplication::startDragDistance()) {
        m_drukpunt.reset();
        if (m_acties.sleep)
            m_acties.sleep(); // may delete this row once the drop changed the items
        return;
    }
    QWidget::mouseMoveEvent(gebeurtenis);
}

void Itemrij::mouseReleaseEvent(QMouseEvent* gebeurtenis) {
    const bool klik = m_drukpunt && gebeurtenis->button() == Qt::LeftButton &&
                      rect().contains(gebeurtenis->position().toPoint());
    m_drukpunt.reset();
    if (klik && m_acties.open) {
        m_acties.open();
        return;
    }
    QWidget::mouseReleaseEvent(gebeurtenis);
}

void Itemrij::dragEnterEvent(QDragEnterEvent* gebeurtenis) {
    if (!gebeurtenis->mimeData()->hasText())
        return;
    gebeurtenis->acceptProposedAction();
    if (m_acties.richtOp)
        m_acties.richtOp(true);
}

void Itemrij::dragLeaveEvent(QDragLeaveEvent*) {
    if (m_acties.richtOp)
        m_acties.richtOp(false);
}

void Itemrij::dropEvent(QDropEvent* gebeurtenis) {
    if (m_acties.landt && m_acties.landt({gebeurtenis->mimeData()->text()}))
        gebeurtenis->acceptProposedAction();
    else
        gebeurtenis->ignore();
}

void Itemrij::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    schilder.setRenderHint(QPainter::Antialiasing);
    const int boven = m_rij.eerste() ? 0 : scheidingsdikte;
    if (!m_rij.eerste())
        schilder.fillRect(QRect(6, 0, width() - 12, scheidingsdikte), Palet::scheiding());
    if (m_rij.geselecteerd()) {
        QColor vulling = Palet::accentvlak();
        vulling.setAlphaF(0.6);
        QPainterPath vorm;
        vorm.addRoundedRect(QRectF(rect().adjusted(0, boven, 0, 0)), 7, 7);
        schilder.fillPath(vorm, vulling);
    }
    if (m_landing) {
        QPainterPath streep;
        streep.addRoundedRect(QRectF(0, 0, width(), 2), 1, 1);
        schilder.fillPath(streep, Palet::accent());
    }
}

void Itemrij::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    kortOndertitelIn();
}

void Itemrij::kortOndertitelIn() {
    if (!m_ondertitel || !m_rij.ondertitel())
        return;
    // One line: what does not fit ends in "…".
    m_ondertitel->setText(m_ondertitel->fontMetrics().elidedText(
        ingekort(*m_rij.ondertitel()), Qt::ElideRight, std::max(0, m_ondertitel->width())));
}
