/*
 * Draws an error message in a tinted box and raises an accessibility alert each time that message
 * newly reaches the user. Showing the block and changing its text while visible both end in
 * kondigAan, which also emits the text as a signal. The free function schud is separate: it
 * animates any widget sideways around its resting position.
 */
#include "Tarsendo/Onderdelen/Foutblok.h"

#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Vorm.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

Foutblok::Foutblok(const QString& tekst, QWidget* ouder) : QWidget(ouder) {
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(12, 9, 12, 9);
    rij->setSpacing(8);
    auto* symbool = new QLabel;
    symbool->setPixmap(
        Iconen::beeld(u"exclamationmark.triangle.fill"_s, Palet::rood(), 13, devicePixelRatioF()));
    rij->addWidget(symbool, 0, Qt::AlignTop);
    m_label = new QLabel(tekst);
    // Markup characters in a message appear literally instead of being interpreted.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setFont(Letters::body());
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    rij->addWidget(m_label, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(u"Fout: "_s + tekst);
}

QString Foutblok::tekst() const {
    return m_label->text();
}

void Foutblok::zetTekst(const QString& tekst) {
    if (tekst == m_label->text())
        return;
    m_label->setText(tekst);
    setAccessibleName(u"Fout: "_s + tekst);
    // A hidden block stays silent here; showEvent announces the text it holds by then.
    if (isVisible())
        kondigAan();
}

void Foutblok::showEvent(QShowEvent*) {
    kondigAan();
}

void Foutblok::kondigAan() {
    QAccessibleEvent melding(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&melding);
    emit aangekondigd(m_label->text());
}

void Foutblok::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    Vorm::afgerond(schilder, rect(), 8, Vorm::metDekking(Palet::rood(), 0.1),
                   Vorm::metDekking(Palet::rood(), 0.7));
}

qreal schudverschuiving(qreal t) {
    // Two full sine periods for t from 0 to 1: t = 0.375 gives sin(1.5π) = -1, so -10.
    return 10 * std::sin(t * std::numbers::pi * 4);
}

void schud(QWidget* doel) {
    // A second shake during the first would take a mid-swing position as rust and leave the widget
    // displaced, so the property blocks it until the animation finishes.
    if (!doel || doel->property("schudt").toBool())
        return;
    doel->setProperty("schudt", true);
    const QPoint rust = doel->pos();
    auto* animatie = new QVariantAnimation(doel);
    animatie->setStartValue(0.0);
    animatie->setEndValue(1.0);
    animatie->setDuration(400);
    QObject::connect(animatie, &QVariantAnimation::valueChanged, doel, [doel, rust](const QVariant& t) {
        doel->move(rust + QPoint(qRound(schudverschuiving(t.toDouble())), 0));
    });
    QObject::connect(animatie, &QVariantAnimation::finished, doel, [doel, rust] {
        doel->move(rust);
        doel->setProperty("schudt", false);
    });
    animatie->start(QAbstractAnimation::DeleteWhenStopped);
}
