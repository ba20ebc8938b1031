/*
 * Animates one fraction, m_deel, from which the preferred height, the height for a width and the
 * optional opacity follow. Each step calls updateGeometry so that the parent layout can grant a
 * new height, while schik keeps the content at its full height and the widget's own edge cuts it
 * off. The animation starts in the constructor and runs once, in one direction.
 */
#include "Tarsendo/Onderdelen/Vouwvak.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>

Vouwvak::Vouwvak(QWidget* inhoud, bool open, bool vervaagt, QWidget* ouder)
    : QWidget(ouder), m_inhoud(inhoud), m_deel(open ? 0.0 : 1.0) {
    inhoud->setParent(this);
    QSizePolicy beleid(QSizePolicy::Preferred, QSizePolicy::Preferred);
    beleid.setHeightForWidth(true);
    setSizePolicy(beleid);
    if (!open)
        inhoud->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (vervaagt) {
        m_dekking = new QGraphicsOpacityEffect(inhoud);
        m_dekking->setOpacity(m_deel);
        inhoud->setGraphicsEffect(m_dekking);
    }
    auto* beweging = new QVariantAnimation(this);
    beweging->setDuration(duur);
    beweging->setEasingCurve(QEasingCurve::OutCubic);
    beweging->setStartValue(m_deel);
    beweging->setEndValue(open ? 1.0 : 0.0);
    connect(beweging, &QVariantAnimation::valueChanged, this, [this](const QVariant& deel) {
        m_deel = deel.toReal();
        if (m_dekking)
            m_dekking->setOpacity(m_deel);
        updateGeometry();
        schik();
    });
    connect(beweging, &QVariantAnimation::finished, this, [this, open] {
        if (!open) {
            hide();
        } else if (m_dekking) {
            // Drawn straight again once it stands: the effect paints through a picture of its own.
            m_inhoud->setGraphicsEffect(nullptr);
            // Removing the effect also deletes it, so the pointer has to be cleared; dekking then
            // reports 1.
            m_dekking = nullptr;
        }
    });
    beweging->start(QAbstractAnimation::DeleteWhenStopped);
}

qreal Vouwvak::dekking() const {
    return m_dekking ? m_dekking->opacity() : 1.0;
}

QSize Vouwvak::sizeHint() const {
    const QSize vol = m_inhoud->sizeHint();
    // At a fraction of 0.25, content 200 high asks for 50.
    return {vol.width(), qRound(vol.height() * m_deel)};
}

QSize Vouwvak::minimumSizeHint() const {
    // A minimum height of 0 lets a layout fold the widget away completely, whatever minimum the
    // content has.
    return {m_inhoud->minimumSizeHint().width(), 0};
}

int Vouwvak::volleHoogte(int breedte) const {
    // Content without a height for its width, or one that answers below 0, falls back on its size
    // hint.
    const int h = m_inhoud->hasHeightForWidth() ? m_inhoud->heightForWidth(breedte) : -1;
    return h >= 0 ? h : m_inhoud->sizeHint().height();
}

void Vouwvak::schik() {
    m_inhoud->setGeometry(0, 0, width(), volleHoogte(width()));
}
