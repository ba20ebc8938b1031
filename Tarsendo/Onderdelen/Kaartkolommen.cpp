#include "Tarsendo/Onderdelen/Kaartkolommen.h"

#include <QBoxLayout>
#include <QResizeEvent>

namespace {

QWidget* kolom(const QList<QWidget*>& kaarten) {
    auto* kolom = new QWidget;
    auto* lagen = new QVBoxLayout(kolom);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(Kaartkolommen::tussenruimte);
    for (QWidget* kaart : kaarten)
        lagen->addWidget(kaart);
    // Side by side the shorter column keeps its cards at the top.
    lagen->addStretch(1);
    return kolom;
}

} // namespace

Kaartkolommen::Kaartkolommen(bool naastElkaar, const QList<QWidget*>& links, const QList<QWidget*>& rechts,
                             QWidget* ouder)
    : QWidget(ouder), m_naastElkaar(!naastElkaar), m_links(kolom(links)), m_rechts(kolom(rechts)) {
    m_lagen = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_lagen->setContentsMargins(0, 0, 0, 0);
    m_lagen->setSpacing(tussenruimte);
    m_lagen->addWidget(m_links, 1, Qt::AlignTop);
    m_lagen->addWidget(m_rechts, 1, Qt::AlignTop);
    // Never taller than the cards: extra height would open a gap between stacked columns.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    zetNaastElkaar(naastElkaar);
}

void Kaartkolommen::zetNaastElkaar(bool naastElkaar) {
    if (naastElkaar == m_naastElkaar)
        return;
    m_naastElkaar = naastElkaar;
    m_lagen->setDirection(naastElkaar ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Side by side both columns take half of the width; stacked each is as tall as its cards.
    m_lagen->setStretchFactor(m_links, naastElkaar ? 1 : 0);
    m_lagen->setStretchFactor(m_rechts, naastElkaar ? 1 : 0);
}

QSize Kaartkolommen::sizeHint() const {
    QSize maat = QWidget::sizeHint();
    if (width() > 0 && hasHeightForWidth())
        maat.setHeight(heightForWidth(width()));
    return maat;
}

void Kaartkolommen::resizeEvent(QResizeEvent* gebeurtenis) {
    QWidget::resizeEvent(gebeurtenis);
    // Another width is another height to hold at most.
    if (gebeurtenis->size().width() != gebeurtenis->oldSize().width())
        updateGeometry();
}
